#include "platform/sdl/SdlStageCanvas.h"

#include <algorithm>
#include <string_view>

namespace platform {

namespace {

// Areas to draw again beyond this share of the stage draw it all at once.
constexpr double kMostShare = 0.6;
// Beyond this many separate areas, they are drawn as the one box around them.
constexpr std::size_t kMostAreas = 8;

void setDrawColor(SDL_Renderer* renderer, std::uint32_t rgb) {
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                           static_cast<Uint8>(rgb), 255);
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

long areaOf(const SDL_Rect& r) {
    return static_cast<long>(r.w) * r.h;
}

// Adds the area, merged with every area it meets, repeatedly, so none meet.
void addArea(std::vector<SDL_Rect>& areas, SDL_Rect area) {
    for (std::size_t i = 0; i < areas.size();) {
        if (SDL_HasIntersection(&areas[i], &area) == SDL_TRUE) {
            SDL_UnionRect(&areas[i], &area, &area);
            areas.erase(areas.begin() + static_cast<long>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    areas.push_back(area);
}

}  // namespace

void SdlStageCanvas::attach(SDL_Renderer* renderer) {
    drop();
    onOutput_ = renderer && keepsItsOutput(renderer);
}

void SdlStageCanvas::drop() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    known_ = false;
    shown_.clear();
}

bool SdlStageCanvas::keepsItsOutput(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
           std::string_view(info.name) == "software";
}

bool SdlStageCanvas::fit(SDL_Renderer* renderer, const SDL_Rect& stage) {
    if (onOutput_) {
        if (!sameRect(stage, stage_)) known_ = false;
        stage_ = stage;
        return true;
    }
    if (texture_ && stage.w == stage_.w && stage.h == stage_.h) {
        if (!sameRect(stage, stage_)) known_ = false;  // the same size, elsewhere
        stage_ = stage;
        return true;
    }
    drop();
    texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 stage.w, stage.h);
    stage_ = stage;
    return texture_ != nullptr;
}

std::vector<SDL_Rect> SdlStageCanvas::changedAreas(const SDL_Rect& stage,
                                                   const std::vector<SdlCopy>& frame) const {
    if (!known_) return {stage};
    // The copies matched in order between what is shown and the frame lie alike over
    // every pixel that no unmatched copy touches: only those pixels can differ.
    std::vector<SDL_Rect> areas;
    std::vector<bool> matched(shown_.size(), false);
    auto touch = [&](const SdlCopy& copy) {
        SDL_Rect area = copy.pixels(), onStage;
        if (SDL_IntersectRect(&area, &stage, &onStage) == SDL_TRUE) addArea(areas, onStage);
    };
    auto next = shown_.begin();
    for (const SdlCopy& copy : frame) {
        const auto found =
            std::find_if(next, shown_.end(), [&](const SdlCopy& was) { return copy.showsAs(was); });
        if (found == shown_.end()) {
            touch(copy);
            continue;
        }
        matched[static_cast<std::size_t>(found - shown_.begin())] = true;
        next = found + 1;
    }
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        if (!matched[i]) touch(shown_[i]);
    }
    long total = 0;
    SDL_Rect around = areas.empty() ? SDL_Rect{} : areas.front();
    for (const SDL_Rect& area : areas) {
        total += areaOf(area);
        SDL_UnionRect(&around, &area, &around);
    }
    if (static_cast<double>(total) > kMostShare * static_cast<double>(areaOf(stage))) {
        return {stage};
    }
    if (areas.size() > kMostAreas) return {around};
    return areas;
}

void SdlStageCanvas::paint(SDL_Renderer* renderer, const SDL_Rect& area, const SDL_Point& origin,
                           std::uint32_t background, const std::vector<SdlCopy>& frame) {
    const SDL_Rect local{area.x - origin.x, area.y - origin.y, area.w, area.h};
    SDL_RenderSetClipRect(renderer, &local);
    setDrawColor(renderer, background);
    SDL_RenderFillRect(renderer, &local);
    for (const SdlCopy& copy : frame) {
        const SDL_Rect pixels = copy.pixels();
        if (SDL_HasIntersection(&pixels, &area) != SDL_TRUE) continue;
        copy.draw(renderer, static_cast<float>(-origin.x), static_cast<float>(-origin.y));
    }
}

void SdlStageCanvas::paintBars(SDL_Renderer* renderer, const SDL_Rect& stage, std::uint32_t bars) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    setDrawColor(renderer, bars);
    const SDL_Rect around[] = {{0, 0, w, stage.y},
                               {0, stage.y + stage.h, w, h - stage.y - stage.h},
                               {0, stage.y, stage.x, stage.h},
                               {stage.x + stage.w, stage.y, w - stage.x - stage.w, stage.h}};
    for (const SDL_Rect& bar : around) {
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer, &bar);
    }
}

void SdlStageCanvas::draw(SDL_Renderer* renderer, const SDL_Rect& stage, std::uint32_t bars,
                          std::uint32_t background, const std::vector<SdlCopy>& frame) {
    const bool onTexture =
        fit(renderer, stage) && (onOutput_ || SDL_SetRenderTarget(renderer, texture_) == 0);
    if (!onTexture) {
        // No canvas to keep: the whole frame straight onto the output.
        drop();
        known_ = false;
    }
    // The canvas's pixels start at the stage's corner, unless it is the output itself.
    const SDL_Point origin =
        onTexture && !onOutput_ ? SDL_Point{stage.x, stage.y} : SDL_Point{0, 0};
    const std::vector<SDL_Rect> areas = changedAreas(stage, frame);
    // The bars round the stage: once for an output that keeps its pixels, else every frame.
    if (!(onOutput_ && known_)) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
        paintBars(renderer, stage, bars);
        if (onTexture && !onOutput_) SDL_SetRenderTarget(renderer, texture_);
    }
    long redrawn = 0;
    for (const SDL_Rect& area : areas) {
        paint(renderer, area, origin, background, frame);
        redrawn += areaOf(area);
    }
    lastRedrawn_ = areaOf(stage) > 0 ? static_cast<double>(redrawn) / areaOf(stage) : 0;
    SDL_RenderSetClipRect(renderer, nullptr);
    shown_ = frame;
    known_ = onTexture;
    if (!onTexture || onOutput_) return;
    SDL_SetRenderTarget(renderer, nullptr);
    // Pixel for pixel, so the quickest sampling is exact.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    SDL_RenderCopy(renderer, texture_, nullptr, &stage);
}

}  // namespace platform
