#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/SdlCopy.h"

namespace platform {

// The stage as last drawn, kept in a texture of its size (or, with SDL's software
// renderer, whose output keeps its pixels from frame to frame, in the output itself),
// so that what does not move
// (the backgrounds, the board's frame, the panels) is drawn once and drawn again only
// where something over or under it changed. Each frame draws again only the areas
// where its copies differ from those the canvas shows (where a copy that changed,
// came or went was and is), every copy that reaches into them in its order, and then
// copies the canvas whole onto the output.
class SdlStageCanvas {
  public:
    SdlStageCanvas() = default;
    ~SdlStageCanvas() { drop(); }
    SdlStageCanvas(const SdlStageCanvas&) = delete;
    SdlStageCanvas& operator=(const SdlStageCanvas&) = delete;

    // Shows the frame's copies, back to front over `background`, in the stage's pixels
    // of the renderer's output, with `bars` round the stage.
    void draw(SDL_Renderer* renderer, const SDL_Rect& stage, std::uint32_t bars,
              std::uint32_t background, const std::vector<SdlCopy>& frame);
    // Draws on this renderer from now on.
    void attach(SDL_Renderer* renderer);
    // Forgets what the canvas shows (its texture was lost, or may have been).
    void drop();
    // The share of the stage's pixels that the last frame drew again, from 0 to 1.
    double lastRedrawn() const { return lastRedrawn_; }

  private:
    // The output areas where the frame differs from what the canvas shows, merged where
    // they meet; the whole stage when they cover most of it.
    std::vector<SDL_Rect> changedAreas(const SDL_Rect& stage,
                                       const std::vector<SdlCopy>& frame) const;
    static bool keepsItsOutput(SDL_Renderer* renderer);
    bool fit(SDL_Renderer* renderer, const SDL_Rect& stage);
    // Draws again one area of the output, on a canvas whose pixels start at `origin`.
    static void paint(SDL_Renderer* renderer, const SDL_Rect& area, const SDL_Point& origin,
                      std::uint32_t background, const std::vector<SdlCopy>& frame);
    static void paintBars(SDL_Renderer* renderer, const SDL_Rect& stage, std::uint32_t bars);

    bool onOutput_ = false;
    SDL_Texture* texture_ = nullptr;
    SDL_Rect stage_{};
    std::vector<SdlCopy> shown_;  // what the canvas shows, in output pixels
    bool known_ = false;          // the canvas shows shown_
    double lastRedrawn_ = 1;
};

}  // namespace platform
