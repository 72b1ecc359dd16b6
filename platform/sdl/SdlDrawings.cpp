/*
 * Turns named SVG files into textures of an exact pixel size, kept in a cache under a key of name,
 * size and silhouette. Requests pass through a filter that yields jobs; the jobs are cut into
 * bands of rows, rasterised on several threads, and their results stored. One path writes into
 * locked textures and needs the renderer; the other writes into plain surfaces, which a later
 * prepare uploads and removes from the premade map. A name that fails is remembered as broken, and
 * no new jobs are made for it. The maps have no lock, so calls on one object must not overlap.
 */
#include "platform/sdl/SdlDrawings.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/Threads.h"

namespace platform {

namespace {

// Drawings larger than this many pixels are made in bands, as many as there are cores.
constexpr int kBandPixels = 48'000;

// Marks, by its address, the textures whose every pixel is opaque. How a texture is
// scaled and blended the renderer decides each time it draws it.
constexpr char kOpaque = 0;

void markIfOpaque(SDL_Texture* texture, bool opaque) {
    // SDL takes a void pointer, hence the cast; only the address serves as the mark and nothing
    // writes through it.
    if (opaque) SDL_SetTextureUserData(texture, const_cast<char*>(&kOpaque));
}

}  // namespace

SdlDrawings::SdlDrawings(SDL_Renderer* renderer, std::filesystem::path artFolder)
    : renderer_(renderer), folder_(std::move(artFolder)), cache_(0) {}

bool SdlDrawings::isOpaque(SDL_Texture* texture) {
    return SDL_GetTextureUserData(texture) == &kOpaque;
}

// For example, "cheese" at 64 by 48 as a silhouette gives "cheese|64x48|white", so each size and
// look of a drawing is cached apart.
std::string SdlDrawings::keyOf(const std::string& name, int w, int h, bool silhouette) {
    return name + '|' + std::to_string(w) + 'x' + std::to_string(h) + (silhouette ? "|white" : "");
}

void SdlDrawings::prepare(const std::vector<Request>& requests, long groupPixels) {
    // The drawings made already count as used by this frame before any is made: room
    // made for the others must not destroy one that the frame shows too.
    for (const Request& r : requests) cache_.find(keyOf(r.name, r.w, r.h, r.silhouette));
    // What was made ahead goes in first; the rest is made now.
    for (const Request& r : requests) {
        const std::string key = keyOf(r.name, r.w, r.h, r.silhouette);
        auto made = premade_.find(key);
        if (made == premade_.end()) continue;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, made->second.surface.get());
        // Read before the erase, which destroys the entry and frees its surface; SDL has copied
        // the pixels into the texture by then.
        const bool opaque = made->second.opaque;
        premade_.erase(made);
        if (!texture) {
            reportBroken(r.name, SDL_GetError());
            continue;
        }
        markIfOpaque(texture, opaque);
        cache_.insert(key, texture);
    }
    // About groupPixels at a time, each group rasterised straight into its textures,
    // with room made for them first: a new screen's art never sits in memory twice.
    std::vector<Request> group;
    long pixels = 0;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        group.push_back(requests[i]);
        pixels += static_cast<long>(requests[i].w) * requests[i].h;
        // A group closes once it reaches groupPixels or the requests end, so it may overshoot by
        // its last drawing. With a limit of 1,000,000, requests of 600,000, 500,000 and 200,000
        // pixels form groups of 1,100,000 and 200,000. Requests that jobsFor will skip are counted
        // too.
        if (pixels < groupPixels && i + 1 < requests.size()) continue;
        // The filter runs per group, after the previous group's textures entered the cache, so a
        // duplicate in a later group is found there.
        makeTextures(jobsFor(group));
        group.clear();
        pixels = 0;
    }
}

void SdlDrawings::makeTextures(std::vector<Job> jobs) {
    std::size_t bytes = 0;
    // Four bytes for each ARGB8888 pixel.
    for (const Job& job : jobs) bytes += 4 * static_cast<std::size_t>(job.w) * job.h;
    cache_.makeRoom(bytes);

    std::vector<SDL_Texture*> textures;
    std::vector<Job> locked;
    for (Job& job : jobs) {
        SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STREAMING, job.w, job.h);
        void* pixels = nullptr;
        // Locking gives the memory to write to and the pitch, the bytes from one row to the next,
        // which may exceed four times the width.
        if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &job.pitch) != 0) {
            reportBroken(job.name, SDL_GetError());
            if (texture) SDL_DestroyTexture(texture);
            continue;
        }
        job.pixels = static_cast<unsigned char*>(pixels);
        // Both lists grow together and a failed job enters neither, so index i means the same
        // drawing in each.
        textures.push_back(texture);
        locked.push_back(std::move(job));
    }
    // The workers only write pixels into the locked memory; the SDL calls stay on the calling
    // thread, and unlocking waits until every band is done.
    const std::vector<bool> opaque = rasteriseAll(locked);
    for (std::size_t i = 0; i < locked.size(); ++i) {
        SDL_UnlockTexture(textures[i]);
        markIfOpaque(textures[i], opaque[i]);
        cache_.insert(locked[i].key, textures[i]);
    }
}

void SdlDrawings::premake(const std::vector<Request>& requests) {
    std::vector<Job> jobs = jobsFor(requests);
    std::vector<SurfacePtr> surfaces;
    for (Job& job : jobs) {
        surfaces.emplace_back(
            SDL_CreateRGBSurfaceWithFormat(0, job.w, job.h, 32, SDL_PIXELFORMAT_ARGB8888));
        // Returning here leaves the premade map untouched, and the surfaces already made are freed
        // with the vector.
        if (!surfaces.back()) return;  // out of memory: the frame makes them itself
        job.pixels = static_cast<unsigned char*>(surfaces.back()->pixels);
        job.pitch = surfaces.back()->pitch;
    }
    const std::vector<bool> opaque = rasteriseAll(jobs);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        premade_[jobs[i].key] = {std::move(surfaces[i]), opaque[i]};
    }
}

std::vector<SdlDrawings::Job> SdlDrawings::jobsFor(const std::vector<Request>& requests) {
    std::vector<Job> jobs;
    for (const Request& r : requests) {
        // Sizes of zero or less stop here, so the band arithmetic can rely on at least one row.
        if (broken_.count(r.name) || r.w <= 0 || r.h <= 0) continue;
        std::string key = keyOf(r.name, r.w, r.h, r.silhouette);
        if (cache_.find(key) || premade_.count(key)) continue;
        bool queued = false;
        // Two equal requests in one list would otherwise yield two textures under one key. The
        // check comes before parsing, so a duplicate is not parsed for nothing.
        for (const Job& job : jobs) queued = queued || job.key == key;
        std::shared_ptr<const SvgDrawing> drawing = queued ? nullptr : parsed(r.name);
        if (drawing) {
            jobs.push_back({std::move(key), r.name, r.w, r.h, r.silhouette, std::move(drawing)});
        }
    }
    return jobs;
}

std::vector<bool> SdlDrawings::rasteriseAll(const std::vector<Job>& jobs) {
    // Every band of every drawing, shared out among the cores.
    const int cores = static_cast<int>(workerCount());
    struct Band {
        std::size_t job;
        int top, bottom;
        bool opaque = false;
    };
    std::vector<Band> work;
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        const Job& job = jobs[j];
        // One band per 48,000 pixels, but at least one and no more than the cores or the rows, so
        // no band is empty. A 400 by 300 drawing has 120,000 pixels and gets two bands on two or
        // more cores: rows 0 to 150 and 150 to 300, the end row excluded.
        const int count = std::clamp(job.w * job.h / kBandPixels, 1, std::min(cores, job.h));
        for (int i = 0; i < count; ++i) {
            work.push_back({j, job.h * i / count, job.h * (i + 1) / count});
        }
    }
    std::atomic<std::size_t> next{0};
    auto rasteriseBands = [&] {
        // The atomic increment hands each band to exactly one thread, and a thread that finishes
        // early simply takes the next.
        for (std::size_t i; (i = next++) < work.size();) {
            Band& band = work[i];
            const Job& job = jobs[band.job];
            // Each thread writes its own rows and its own band's flag, so no lock is needed. Flags
            // in a vector<bool> would share bytes between threads.
            band.opaque =
                job.drawing->rasteriseInto(job.pixels + band.top * job.pitch, job.pitch, job.w,
                                           job.h, band.top, band.bottom, job.silhouette);
        }
    };
    std::vector<std::thread> workers;
    // Counting starts at 1 because the calling thread works too: ten bands on four cores start
    // three workers, a single band none.
    for (std::size_t i = 1; i < std::min(static_cast<std::size_t>(cores), work.size()); ++i) {
        workers.emplace_back(rasteriseBands);
    }
    rasteriseBands();
    // The workers use this function's locals by reference, and the flags may be read only once all
    // have finished.
    for (std::thread& worker : workers) worker.join();

    std::vector<bool> opaque(jobs.size(), true);
    // One band that is not opaque clears the flag for its whole drawing.
    for (const Band& band : work) opaque[band.job] = opaque[band.job] && band.opaque;
    return opaque;
}

const std::string* SdlDrawings::source(const std::string& name) {
    // The pointer stays valid as more sources are added, since an unordered_map does not move its
    // elements when it grows.
    if (auto it = sources_.find(name); it != sources_.end()) return &it->second;
    std::ifstream file(folder_ / (name + ".svg"), std::ios::binary);
    if (!file) {
        reportBroken(name, "cannot read " + (folder_ / (name + ".svg")).string());
        return nullptr;
    }
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return &sources_.emplace(name, std::move(text)).first->second;
}

std::shared_ptr<const SvgDrawing> SdlDrawings::parsed(const std::string& name) {
    const std::string* svg = source(name);
    if (!svg) return nullptr;
    // Only the text is kept between calls; the parsed drawing lives as long as the jobs that share
    // it.
    std::shared_ptr<const SvgDrawing> drawing = SvgDrawing::parse(*svg);
    if (!drawing) reportBroken(name, "it is not a drawing with a size");
    return drawing;
}

void SdlDrawings::reportBroken(const std::string& name, const std::string& why) {
    // Recorded by name alone, so a failure at one size also makes canMake refuse the others, and
    // frames stop requesting the drawing.
    broken_.insert(name);
    std::fprintf(stderr, "crust-rush: drawing '%s' cannot be shown: %s\n", name.c_str(),
                 why.c_str());
}

}  // namespace platform
