#include "platform/sdl/SdlDrawings.h"

#include <SDL_image.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/sdl/SdlSurface.h"

namespace platform {

namespace {

constexpr std::size_t kTextureBudgetBytes = 16u << 20;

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

// The drawing rasterised into w x h pixels, made a white silhouette if asked.
// Touches no renderer, so it may run on any thread.
SurfacePtr rasteriseSurface(const std::string& svg, int w, int h, bool silhouette) {
    SDL_RWops* in = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SurfacePtr surface(in ? IMG_LoadSizedSVG_RW(in, w, h) : nullptr);
    if (in) SDL_RWclose(in);
    if (surface && silhouette) surface = silhouetteOf(surface.get());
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
    const std::string* svg = source(name);
    if (!svg) return nullptr;
    SurfacePtr surface = rasteriseSurface(*svg, w, h, silhouette);
    SDL_Texture* made = toTexture(name, surface.get());
    return made ? cache_.insert(key, made) : nullptr;
}

void SdlDrawings::prepare(const std::vector<Request>& requests) {
    struct Job {
        const Request* request;
        const std::string* svg;
        std::string key;
        SurfacePtr surface;
    };
    std::vector<Job> jobs;
    for (const Request& r : requests) {
        if (broken_.count(r.name) || r.w <= 0 || r.h <= 0) continue;
        std::string key = keyOf(r.name, r.w, r.h, r.silhouette);
        if (cache_.find(key)) continue;
        bool queued = false;
        for (const Job& job : jobs) queued = queued || job.key == key;
        if (queued) continue;
        if (const std::string* svg = source(r.name)) jobs.push_back({&r, svg, key, nullptr});
    }
    if (jobs.size() < 2) return;  // one drawing is made where it is drawn

    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < jobs.size();) {
            const Request& r = *jobs[i].request;
            jobs[i].surface = rasteriseSurface(*jobs[i].svg, r.w, r.h, r.silhouette);
        }
    };
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    for (std::size_t i = 1; i < std::min(cores, jobs.size()); ++i) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();

    for (Job& job : jobs) {
        if (SDL_Texture* made = toTexture(job.request->name, job.surface.get())) {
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

SDL_Texture* SdlDrawings::toTexture(const std::string& name, SDL_Surface* surface) {
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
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
