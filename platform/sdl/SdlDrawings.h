#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/sdl/SdlSurface.h"
#include "platform/sdl/SdlTextureCache.h"
#include "platform/sdl/SvgDrawing.h"

namespace platform {

// The art's drawings as textures: each SVG file rasterised at the pixel size it is
// shown at, either as drawn or as a white silhouette that a colour mod tints.
class SdlDrawings {
  public:
    // The renderer may come later, by `attach`.
    SdlDrawings(SDL_Renderer* renderer, std::filesystem::path artFolder);

    // Textures are made on this renderer from now on.
    void attach(SDL_Renderer* renderer) { renderer_ = renderer; }

    // The drawing rasterised into w x h pixels (keeping its proportions), if `prepare`
    // has made it, else nullptr. A drawing that cannot be loaded is reported on stderr
    // the first time.
    SDL_Texture* cached(const std::string& name, int w, int h, bool silhouette) {
        return cache_.find(keyOf(name, w, h, silhouette));
    }
    // Whether a texture of the drawing at that size could be made (it is not known to
    // be missing or broken).
    bool canMake(const std::string& name, int w, int h) const {
        return w > 0 && h > 0 && !broken_.count(name);
    }
    // The textures made so far.
    SdlTextureCache& textures() { return cache_; }
    // Whether every pixel of one of these textures is opaque: shown whole, it may be
    // copied without blending.
    static bool isOpaque(SDL_Texture* texture);

    struct Request {
        std::string name;
        int w, h;
        bool silhouette;
    };
    // Makes textures of those of the drawings that are not cached yet, rasterising them
    // side by side on worker threads, so that a new screen's art is ready in the time
    // of its largest drawing; about groupPixels of them at a time, to bound the memory
    // their pixels take on the way.
    void prepare(const std::vector<Request>& requests, long groupPixels);
    // Rasterises the drawings now, with no renderer attached and on any thread, for a
    // later `prepare` to turn into textures: the first frame's art is made while the
    // window opens.
    void premake(const std::vector<Request>& requests);
    // Forgets what was made ahead and not asked for.
    void dropPremade() { premade_.clear(); }

  private:
    // A drawing to rasterise, and where its rows go.
    struct Job {
        std::string key, name;
        int w, h;
        bool silhouette;
        std::shared_ptr<const SvgDrawing> drawing;
        unsigned char* pixels = nullptr;
        int pitch = 0;
    };
    // Jobs for the drawings neither cached nor made ahead, each once.
    std::vector<Job> jobsFor(const std::vector<Request>& requests);
    // Every job's bands rasterised side by side on worker threads; tells for each job
    // whether all its pixels came out opaque.
    static std::vector<bool> rasteriseAll(const std::vector<Job>& jobs);
    // The jobs rasterised straight into new textures, which go into the cache.
    void makeTextures(std::vector<Job> jobs);
    const std::string* source(const std::string& name);
    // The drawing parsed from its source, or nullptr (reported) when it cannot be.
    std::shared_ptr<const SvgDrawing> parsed(const std::string& name);
    static std::string keyOf(const std::string& name, int w, int h, bool silhouette);
    void reportBroken(const std::string& name, const std::string& why);

    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    std::unordered_map<std::string, std::string> sources_;  // SVG text by drawing name
    std::unordered_set<std::string> broken_;
    struct Premade {
        SurfacePtr surface;
        bool opaque;
    };
    std::unordered_map<std::string, Premade> premade_;  // by cache key
    SdlTextureCache cache_;
};

}  // namespace platform
