#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

namespace platform {

// Textures kept for reuse under a key, within a budget of texture memory. When the
// textures go over the budget, the least recently used ones are destroyed, but never
// one the frame being drawn has used: a frame that needs more than the budget gets
// it, and what it leaves over the budget goes at the next frame's trim.
class SdlTextureCache {
  public:
    explicit SdlTextureCache(std::size_t byteBudget) : budget_(byteBudget) {}
    ~SdlTextureCache() { clear(); }
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // A new frame: the textures the last one used may now go.
    void beginFrame() { ++frame_; }
    // The texture under the key, marked as used by this frame; nullptr if there is none.
    SDL_Texture* find(const std::string& key);
    // Takes ownership of the texture, marks it as used by this frame and returns it.
    SDL_Texture* insert(const std::string& key, SDL_Texture* texture);
    // Destroys textures of earlier frames, least recently used first, until the rest
    // fit the budget,
    void trim() { makeRoom(0); }
    // or until this many bytes more would fit it.
    void makeRoom(std::size_t bytes);
    void clear();
    void setBudget(std::size_t byteBudget) { budget_ = byteBudget; }

    std::size_t bytesUsed() const { return used_; }
    // The number the cache gave the texture when it took it, never given twice: a
    // texture made again, even at the address of a destroyed one, has a new number, so
    // whoever kept what it showed knows its pixels may differ. 0 if it is not held.
    std::uint64_t serialOf(const SDL_Texture* texture) const;

  private:
    struct Entry {
        std::string key;
        SDL_Texture* texture;
        std::size_t bytes;
        std::uint64_t frame;  // the last frame that used it
        std::uint64_t serial;
    };
    void evictOldest();

    std::size_t budget_;
    std::size_t used_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t taken_ = 0;   // the textures taken so far
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    std::unordered_map<const SDL_Texture*, std::uint64_t> serials_;
};

}  // namespace platform
