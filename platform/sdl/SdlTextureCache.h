#pragma once

#include <SDL.h>

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

namespace platform {

// Textures kept for reuse under a key, within a budget of texture memory. When a
// new texture would go over the budget, the least recently used ones are destroyed.
class SdlTextureCache {
  public:
    explicit SdlTextureCache(std::size_t byteBudget) : budget_(byteBudget) {}
    ~SdlTextureCache() { clear(); }
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The texture under the key, marked as just used; nullptr if there is none.
    SDL_Texture* find(const std::string& key);
    // Takes ownership of the texture and returns it. It is never evicted by its own
    // insertion, even when it alone is over the budget.
    SDL_Texture* insert(const std::string& key, SDL_Texture* texture);
    void clear();
    // A new budget; what is over it goes at the next insertion.
    void setBudget(std::size_t byteBudget) { budget_ = byteBudget; }

    std::size_t bytesUsed() const { return used_; }

  private:
    struct Entry {
        std::string key;
        SDL_Texture* texture;
        std::size_t bytes;
    };
    void evictOldest();

    std::size_t budget_;
    std::size_t used_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace platform
