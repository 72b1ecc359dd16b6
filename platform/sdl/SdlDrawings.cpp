#include "platform/sdl/SdlDrawings.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/sdl/SdlSurface.h"
#include "platform/sdl/SvgDrawing.h"

namespace platform {

namespace {

// Drawings larger than this many pixels are made in bands, as many as there are cores.
constexpr int kBandPixels = 48'000;

}  // namespace

SdlDrawings::SdlDrawings(SDL_Renderer* renderer, std::filesystem::path artFolder)
    : renderer_(renderer), folder_(std::move(artFolder)), cache_(0) {}

std::string SdlDrawings::keyOf(const std::string& name, int w, int h, bool silhouette) {
    return name + '|' + std::to_string(w) + 'x' + std::to_string(h) + (silhouette ? "|white" : "");
}

SDL_Texture* SdlDrawings::texture(const std::string& name, int w, int h, bool silhouette) {
    if (broken_.count(name) || w <= 0 || h <= 0) return nullptr;
    const std::string key = keyOf(name, w, h, silhouette);
    if (SDL_Texture* cached = cache_.find(key)) return cached;
    prepare({{name, w, h, silhouette}});
    return cache_.find(key);
}

void SdlDrawings::prepare(const std::vector<Request>& requests) {
    // What was made ahead goes in first; the rest is made now.
    for (const Request& r : requests) {
        const std::string key = keyOf(r.name, r.w, r.h, r.silhouette);
        auto made = premade_.find(key);
        if (made == premade_.end()) continue;
        if (SDL_Texture* texture = toTexture(r.name, made->second)) cache_.insert(key, texture);
        premade_.erase(made);
    }
    for (Made& made : rasterise(requests)) {
        if (SDL_Texture* texture = toTexture(made.name, made.bands)) {
            cache_.insert(made.key, texture);
        }
    }
}

void SdlDrawings::premake(const std::vector<Request>& requests) {
    for (Made& made : rasterise(requests)) premade_[made.key] = std::move(made.bands);
}

std::vector<SdlDrawings::Made> SdlDrawings::rasterise(const std::vector<Request>& requests) {
    // A drawing to make, in one band or several.
    struct Job {
        const Request* request;
        std::shared_ptr<const SvgDrawing> drawing;
        Made made;
    };
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<Job> jobs;
    for (const Request& r : requests) {
        if (broken_.count(r.name) || r.w <= 0 || r.h <= 0) continue;
        std::string key = keyOf(r.name, r.w, r.h, r.silhouette);
        if (cache_.find(key) || premade_.count(key)) continue;
        bool queued = false;
        for (const Job& job : jobs) queued = queued || job.made.key == key;
        std::shared_ptr<const SvgDrawing> drawing = queued ? nullptr : parsed(r.name);
        if (!drawing) continue;
        const int count = std::clamp(r.w * r.h / kBandPixels, 1, std::min(cores, r.h));
        jobs.push_back(
            {&r, std::move(drawing), Made{std::move(key), r.name, std::vector<SurfacePtr>(count)}});
    }

    // Every band of every drawing, shared out among the cores.
    std::vector<std::pair<Job*, int>> work;
    for (Job& job : jobs) {
        for (int i = 0; i < static_cast<int>(job.made.bands.size()); ++i) {
            work.emplace_back(&job, i);
        }
    }
    std::atomic<std::size_t> next{0};
    auto rasteriseBands = [&] {
        for (std::size_t i; (i = next++) < work.size();) {
            auto [job, band] = work[i];
            const int count = static_cast<int>(job->made.bands.size());
            const Request& r = *job->request;
            job->made.bands[band] = job->drawing->rasterise(r.w, r.h, r.h * band / count,
                                                            r.h * (band + 1) / count, r.silhouette);
        }
    };
    std::vector<std::thread> workers;
    for (std::size_t i = 1; i < std::min(static_cast<std::size_t>(cores), work.size()); ++i) {
        workers.emplace_back(rasteriseBands);
    }
    rasteriseBands();
    for (std::thread& worker : workers) worker.join();

    std::vector<Made> made;
    for (Job& job : jobs) made.push_back(std::move(job.made));
    return made;
}

std::shared_ptr<const SvgDrawing> SdlDrawings::parsed(const std::string& name) {
    const std::string* svg = source(name);
    if (!svg) return nullptr;
    std::shared_ptr<const SvgDrawing> drawing = SvgDrawing::parse(*svg);
    if (!drawing) reportBroken(name, "it is not a drawing with a size");
    return drawing;
}

const std::string* SdlDrawings::source(const std::string& name) {
    if (auto it = sources_.find(name); it != sources_.end()) return &it->second;
    std::ifstream file(folder_ / (name + ".svg"), std::ios::binary);
    if (!file) {
        reportBroken(name, "cannot read " + (folder_ / (name + ".svg")).string());
        return nullptr;
    }
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return &sources_.emplace(name, std::move(text)).first->second;
}

SDL_Texture* SdlDrawings::toTexture(const std::string& name, std::vector<SurfacePtr>& bands) {
    const bool complete = !bands.empty() && std::all_of(bands.begin(), bands.end(),
                                                        [](const SurfacePtr& b) { return !!b; });
    SDL_Texture* texture = nullptr;
    if (complete && bands.size() == 1) {
        texture = SDL_CreateTextureFromSurface(renderer_, bands.front().get());
    } else if (complete) {
        // The bands go into the texture one after another, each freed once it is in,
        // so the whole drawing is never held twice.
        int h = 0;
        for (const SurfacePtr& band : bands) h += band->h;
        texture = SDL_CreateTexture(renderer_, bands.front()->format->format,
                                    SDL_TEXTUREACCESS_STATIC, bands.front()->w, h);
        SDL_Rect at{0, 0, 0, 0};
        for (SurfacePtr& band : bands) {
            at.w = band->w;
            at.h = band->h;
            if (texture) SDL_UpdateTexture(texture, &at, band->pixels, band->pitch);
            at.y += band->h;
            band.reset();
        }
    }
    bands.clear();
    if (!texture) {
        reportBroken(name, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void SdlDrawings::reportBroken(const std::string& name, const std::string& why) {
    broken_.insert(name);
    std::fprintf(stderr, "crust-rush: drawing '%s' cannot be shown: %s\n", name.c_str(),
                 why.c_str());
}

}  // namespace platform
