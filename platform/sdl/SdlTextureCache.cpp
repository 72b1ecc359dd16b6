/*
 * Keeps a list ordered by last use, a key index into it, a serial for each texture and a byte
 * total, all changed together. A lookup or insert puts its entry at the front, stamped with the
 * current frame, so eviction works from the back. Only a new frame makes the entries just used
 * evictable.
 */
#include "platform/sdl/SdlTextureCache.h"

namespace platform {

namespace {
std::size_t bytesOf(SDL_Texture* texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // Counted at 4 bytes a pixel, whatever the format: 100 x 50 gives 20000.
    return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
}
}  // namespace

SDL_Texture* SdlTextureCache::find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    // Splicing moves the node without copying it, so the iterator in the index stays valid.
    entries_.splice(entries_.begin(), entries_, it->second);
    it->second->frame = frame_;
    return it->second->texture;
}

SDL_Texture* SdlTextureCache::insert(const std::string& key, SDL_Texture* texture) {
    if (auto old = index_.find(key); old != index_.end()) {
        used_ -= old->second->bytes;
        serials_.erase(old->second->texture);
        SDL_DestroyTexture(old->second->texture);
        entries_.erase(old->second);
        index_.erase(old);
    }
    const std::size_t bytes = bytesOf(texture);
    entries_.push_front({key, texture, bytes, frame_, ++taken_});
    serials_[texture] = taken_;
    index_[key] = entries_.begin();
    used_ += bytes;
    trim();
    return texture;
}

std::uint64_t SdlTextureCache::serialOf(const SDL_Texture* texture) const {
    const auto it = serials_.find(texture);
    return it == serials_.end() ? 0 : it->second;
}

void SdlTextureCache::makeRoom(std::size_t bytes) {
    // The list is in order of use, so once the last entry belongs to this frame, so do the rest.
    while (!entries_.empty() && used_ + bytes > budget_ && entries_.back().frame != frame_) {
        evictOldest();
    }
}

void SdlTextureCache::evictOldest() {
    Entry& oldest = entries_.back();
    used_ -= oldest.bytes;
    serials_.erase(oldest.texture);
    SDL_DestroyTexture(oldest.texture);
    // The key lives in the entry, so the index lets go of it before the entry is popped.
    index_.erase(oldest.key);
    entries_.pop_back();
}

void SdlTextureCache::clear() {
    while (!entries_.empty()) evictOldest();
}

}  // namespace platform
