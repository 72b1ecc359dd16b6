#include "platform/sdl/SdlDrawings.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/sdl/SdlSurface.h"
#include "platform/sdl/SvgBand.h"

namespace platform {

namespace {

constexpr std::size_t kTextureBudgetBytes = 16u << 20;
// Drawings larger than this many pixels are made in bands on several cores.
constexpr int kBandPixels = 120'000;
constexpr int kMaxBands = 4;

// Every pixel turns white and keeps its alpha.
SurfacePtr silhouetteOf(SDL_Surface* surface) {
    SurfacePtr white(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!white) return nullptr;
    SDL_LockSurface(white.get());
    for (int y = 0; y < white->h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(white->pixels) + y * white->pitch);
        for (int x = 0; x < white->w; ++x) row[x] |= 0x00FFFFFF;
    }
    SDL_UnlockSurface(white.get());
    return white;
}

// The drawing rasterised into w x h pixels. Touches no renderer, so it may run on
// any thread.
SurfacePtr rasteriseSurface(const std::string& svg, int w, int h) {
    SDL_RWops* in = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SurfacePtr surface(in ? IMG_LoadSizedSVG_RW(in, w, h) : nullptr);
    if (in) SDL_RWclose(in);
    return surface;
}

}  // namespace

SdlDrawings::SdlDrawings(SDL_Renderer* renderer, std::filesystem::path artFolder)
    : renderer_(renderer), folder_(std::move(artFolder)), cache_(kTextureBudgetBytes) {}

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
    // A drawing to make, in one band or several.
    struct Job {
        const Request* request;
        std::string key;
        std::vector<std::string> bandSources;
        std::vector<SurfacePtr> bands;
    };
    std::vector<Job> jobs;
    for (const Request& r : requests) {
        if (broken_.count(r.name) || r.w <= 0 || r.h <= 0) continue;
        std::string key = keyOf(r.name, r.w, r.h, r.silhouette);
        if (cache_.find(key)) continue;
        bool queued = false;
        for (const Job& job : jobs) queued = queued || job.key == key;
        const std::string* svg = queued ? nullptr : source(r.name);
        if (!svg) continue;
        Job job{&r, std::move(key), {}, {}};
        const int count = std::clamp(r.w * r.h / kBandPixels, 1, std::min(kMaxBands, r.h));
        for (int i = 0; i < count && count > 1; ++i) {
            auto band = svgBand(*svg, r.w, r.h, r.h * i / count, r.h * (i + 1) / count);
            if (!band) break;
            job.bandSources.push_back(std::move(*band));
        }
        if (job.bandSources.size() != static_cast<std::size_t>(count)) job.bandSources = {*svg};
        job.bands.resize(job.bandSources.size());
        jobs.push_back(std::move(job));
    }

    // Every band of every drawing, shared out among the cores.
    std::vector<std::pair<Job*, std::size_t>> work;
    for (Job& job : jobs) {
        for (std::size_t i = 0; i < job.bands.size(); ++i) work.emplace_back(&job, i);
    }
    std::atomic<std::size_t> next{0};
    auto rasteriseBands = [&] {
        for (std::size_t i; (i = next++) < work.size();) {
            auto [job, band] = work[i];
            const int count = static_cast<int>(job->bands.size());
            const Request& r = *job->request;
            const int rows = count == 1 ? r.h : r.h * (band + 1) / count - r.h * band / count;
            SurfacePtr made = rasteriseSurface(job->bandSources[band], r.w, rows);
            if (made && r.silhouette) made = silhouetteOf(made.get());
            job->bands[band] = std::move(made);
        }
    };
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    for (std::size_t i = 1; i < std::min(cores, work.size()); ++i) {
        workers.emplace_back(rasteriseBands);
    }
    rasteriseBands();
    for (std::thread& worker : workers) worker.join();

    for (Job& job : jobs) {
        if (SDL_Texture* made = toTexture(job.request->name, job.bands)) {
            cache_.insert(job.key, made);
        }
    }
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
