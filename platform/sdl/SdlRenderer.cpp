#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "platform/Threads.h"

namespace platform {

namespace {

constexpr int kDefaultMaxTexture = 8192;
// The most output pixels per stage unit: four times the stage's own size (1920 x 3200
// pixels) is sharp on the densest screens; a larger window letterboxes the stage at
// that size, so memory and the time of a frame stay bounded whatever the window.
constexpr double kMostStageScale = 4;
// Raster sizes of an item whose scale is changing go up in steps of 2^(1/kStepsPerOctave).
constexpr double kStepsPerOctave = 4;
constexpr std::size_t kDrawingScreensKept = 2;
constexpr double kTextScreensKept = 0.25;
// Drawings of at least this many pixels are made ahead at half their size: the first
// frame shows them a touch soft, and the next, one frame later, crisp.
constexpr int kStandInPixels = 100'000;
// Scales that differ by less than this share of the larger are one even scale.
constexpr double kUnevenScale = 1e-6;

// Pixels per unit to rasterise at while the scale changes: rounded up to a step from
// the stage's own scale, so a scale tween rasterises a handful of sizes and the
// renderer scales them down in between.
double stepped(double pixelsPerUnit, double stageScale) {
    double steps = std::ceil(std::log2(pixelsPerUnit / stageScale) * kStepsPerOctave - 1e-6);
    return stageScale * std::exp2(steps / kStepsPerOctave);
}

Uint8 alphaByte(double alpha) {
    return static_cast<Uint8>(std::lround(alpha * 255));
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::filesystem::path artFolder)
    : renderer_(nullptr),
      drawings_(nullptr, std::move(artFolder)),
      text_(nullptr),
      maxTextureSize_(kDefaultMaxTexture) {
    if (renderer) attach(renderer);
}

void SdlRenderer::attach(SDL_Renderer* renderer) {
    renderer_ = renderer;
    canvas_.attach(renderer);
    drawings_.attach(renderer);
    text_.attach(renderer);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0 &&
        info.max_texture_height > 0) {
        maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
    }
}

SdlRenderer::Letterbox SdlRenderer::letterbox() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return letterbox(w, h);
}

SdlRenderer::Letterbox SdlRenderer::letterbox(int w, int h) const {
    // Within the largest texture too, so a drawing of the whole stage fits one.
    const double most = std::min(kMostStageScale, maxTextureSize_ / kStageHeight);
    double scale = std::min({w / kStageWidth, h / kStageHeight, most});
    double x = (w - kStageWidth * scale) / 2, y = (h - kStageHeight * scale) / 2;
    int left = static_cast<int>(std::lround(x)), top = static_cast<int>(std::lround(y));
    SDL_Rect stage{left, top, static_cast<int>(std::lround(x + kStageWidth * scale)) - left,
                   static_cast<int>(std::lround(y + kStageHeight * scale)) - top};
    return {x, y, scale, stage};
}

void SdlRenderer::prepareAhead(const DisplayItem& root, int outputW, int outputH) {
    const Letterbox box = letterbox(outputW, outputH);
    if (box.scale <= 0) return;
    stageScale_ = box.scale;
    stageRect_ = box.stage;
    requests_.clear();
    textRequests_.clear();
    pass_ = Pass::MakeAhead;
    drawItem(root, {box.x, box.y, box.scale, box.scale, 1});
    pass_ = Pass::Draw;
    // Only the frame itself counts scales and settles.
    scales_.clear();
    settling_ = false;
    // The texts are rendered while the drawings are rasterised.
    runSideBySide(
        [this] {
            for (const TextRequest& t : textRequests_) {
                text_.premake(t.text, t.style, t.pixelSize, t.boxWidth);
            }
        },
        [this] { drawings_.premake(requests_); });
    textRequests_.clear();
}

bool SdlRenderer::showsLastFrame() const {
    return !lastCopies_.empty() && copies_.size() == lastCopies_.size() &&
           std::equal(copies_.begin(), copies_.end(), lastCopies_.begin(),
                      [](const SdlCopy& a, const SdlCopy& b) { return a.showsAs(b); });
}

void SdlRenderer::draw(DisplayItem& root) {
    const Letterbox box = letterbox();
    stageScale_ = box.scale;
    stageRect_ = box.stage;
    copies_.clear();

    // The textures kept: the drawings of two screens at this size and the texts of a
    // quarter of one; a frame that shows more keeps all it shows until it is no longer
    // shown. A screen left a while ago has its art made again when it is entered, in
    // the time of its largest drawing; more would keep screens the player has left
    // resident, over a megabyte each.
    const auto screenBytes = static_cast<std::size_t>(4 * box.stage.w * box.stage.h);
    drawings_.textures().setBudget(kDrawingScreensKept * screenBytes);
    text_.textures().setBudget(static_cast<std::size_t>(kTextScreensKept * screenBytes));
    drawings_.textures().beginFrame();
    text_.textures().beginFrame();

    settling_ = false;
    scales_.clear();
    if (box.scale > 0) {
        const Frame stage{box.x, box.y, box.scale, box.scale, 1};
        // One pass, unless it found drawings not made yet: they are made all at once,
        // and the frame is gathered again.
        requests_.clear();
        drawItem(root, stage);
        if (!requests_.empty()) {
            drawings_.prepare(requests_, static_cast<long>(box.stage.w) * box.stage.h);
            requests_.clear();
            copies_.clear();
            settling_ = false;
            drawItem(root, stage);
        }
    }
    std::swap(lastScales_, scales_);

    if (!showsLastFrame()) {
        canvas_.draw(renderer_, box.stage, kLetterboxColor, kStageColor, copies_);
        SDL_RenderPresent(renderer_);
    }
    std::swap(lastCopies_, copies_);
    drawings_.textures().trim();
    text_.textures().trim();
    drawings_.dropPremade();
    text_.dropPremade();
    standIns_.clear();
}

void SdlRenderer::dropTextures() {
    invalidate();
    drawings_.textures().clear();
    text_.textures().clear();
}

void SdlRenderer::drawItem(const DisplayItem& item, const Frame& parent) {
    if (!item.visible()) return;
    const Frame frame{parent.x + item.x() * parent.sx, parent.y + item.y() * parent.sy,
                      parent.sx * item.scaleX(), parent.sy * item.scaleY(),
                      parent.alpha * std::clamp(item.alpha(), 0.0, 1.0)};
    if (frame.alpha <= 0 || frame.sx == 0 || frame.sy == 0) return;

    const bool drawn = !item.drawing().empty() || (item.isText() && !item.text().empty());
    if (drawn && item.baseWidth() > 0 && item.baseHeight() > 0) {
        // A negative scale mirrors the item: its box runs left (or up) from its origin.
        const double w = item.baseWidth() * frame.sx, h = item.baseHeight() * frame.sy;
        const Box box{{static_cast<float>(w < 0 ? frame.x + w : frame.x),
                       static_cast<float>(h < 0 ? frame.y + h : frame.y),
                       static_cast<float>(std::abs(w)), static_cast<float>(std::abs(h))},
                      static_cast<SDL_RendererFlip>((w < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                                    (h < 0 ? SDL_FLIP_VERTICAL : 0))};
        const bool exact = !scaleChanged(item, frame);
        const double ax = std::abs(frame.sx), ay = std::abs(frame.sy);
        const double rx = exact ? ax : stepped(ax, stageScale_);
        const double ry = exact ? ay : stepped(ay, stageScale_);
        if (!exact) settling_ = true;
        if (onStage(box.rect)) {
            if (!item.drawing().empty()) drawDrawing(item, frame, box, rx, ry, exact);
            if (item.isText()) drawText(item, frame, box, rx, ry, exact);
        }
    }
    // The children present, back to front, with no list made.
    item.firstOfAllChildren([&](const DisplayItem& child, int state) -> DisplayItem* {
        if (state == 0 || state == item.state()) drawItem(child, frame);
        return nullptr;
    });
}

bool SdlRenderer::scaleChanged(const DisplayItem& item, const Frame& frame) {
    const std::pair scale{frame.sx, frame.sy};
    scales_[&item] = scale;
    auto last = lastScales_.find(&item);
    return last != lastScales_.end() && last->second != scale;
}

bool SdlRenderer::onStage(const SDL_FRect& rect) const {
    return rect.x < stageRect_.x + stageRect_.w && rect.y < stageRect_.y + stageRect_.h &&
           rect.x + rect.w > stageRect_.x && rect.y + rect.h > stageRect_.y;
}

int SdlRenderer::clampSize(double pixels) const {
    return static_cast<int>(std::clamp(pixels, 0.0, static_cast<double>(maxTextureSize_)));
}

void SdlRenderer::drawDrawing(const DisplayItem& item, const Frame& frame, const Box& box,
                              double rx, double ry, bool exact) {
    SDL_FRect rect = box.rect;
    if (exact) {
        // Whole pixels, so the raster lands one to one on the output.
        const float left = std::round(rect.x), top = std::round(rect.y);
        rect = {left, top, std::round(rect.x + rect.w) - left, std::round(rect.y + rect.h) - top};
    }
    int w, h;
    if (std::abs(rx - ry) > kUnevenScale * std::max(rx, ry)) {
        // Scaled more one way than the other (a gauge filling, a bar growing): the
        // drawing is made as it looks at the larger scale, its proportions kept in its
        // box, and the copy stretches it over the box shown.
        const double even = std::max(rx, ry);
        w = clampSize(std::ceil(item.baseWidth() * even));
        h = clampSize(std::ceil(item.baseHeight() * even));
    } else if (exact) {
        w = clampSize(rect.w);
        h = clampSize(rect.h);
    } else {
        w = clampSize(std::ceil(item.baseWidth() * rx));
        h = clampSize(std::ceil(item.baseHeight() * ry));
    }
    const bool silhouette = item.tint().has_value();
    if (pass_ == Pass::MakeAhead && w * h >= kStandInPixels) {
        standIns_[{item.drawing(), w, h, silhouette}] = {(w + 1) / 2, (h + 1) / 2};
    }
    const auto standIn = standIns_.find({item.drawing(), w, h, silhouette});
    if (standIn != standIns_.end()) {
        std::tie(w, h) = standIn->second;
        settling_ = pass_ != Pass::MakeAhead;
    }
    SDL_Texture* texture =
        pass_ == Pass::Draw ? drawings_.cached(item.drawing(), w, h, silhouette) : nullptr;
    if (!texture) {
        if (drawings_.canMake(item.drawing(), w, h)) {
            requests_.push_back({item.drawing(), w, h, silhouette});
        }
        return;
    }
    // A stand-in, shown for one frame, is enlarged the quick way; an opaque drawing
    // shown whole is copied without blending.
    queueCopy({texture, drawings_.textures().serialOf(texture),
               std::hash<std::string>{}(item.drawing()), rect, box.flip, alphaByte(frame.alpha),
               item.tint(),
               SdlDrawings::isOpaque(texture) && frame.alpha >= 1 ? SDL_BLENDMODE_NONE
                                                                  : SDL_BLENDMODE_BLEND,
               standIn != standIns_.end() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear});
}

void SdlRenderer::drawText(const DisplayItem& item, const Frame& frame, const Box& box, double rx,
                           double ry, bool exact) {
    const TextStyle& style = item.textStyle();
    const int pixelSize = clampSize(std::round(style.size * ry));
    const int boxWidth = clampSize(std::round(item.baseWidth() * rx));
    if (pass_ == Pass::MakeAhead)
        textRequests_.push_back({item.text(), style, pixelSize, boxWidth});
    if (pass_ != Pass::Draw) return;
    SDL_Texture* texture = text_.texture(item.text(), style, pixelSize, boxWidth);
    if (!texture) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);

    // Vertically centred in the box; across, where the alignment puts a wider text.
    const float w = static_cast<float>(tw * std::abs(frame.sx) / rx);
    const float h = static_cast<float>(th * std::abs(frame.sy) / ry);
    const double share = alignShare(style.align);
    const double across = (box.flip & SDL_FLIP_HORIZONTAL) ? 1 - share : share;
    SDL_FRect rect{static_cast<float>(box.rect.x + (box.rect.w - w) * across),
                   box.rect.y + (box.rect.h - h) / 2, w, h};
    if (exact) {
        rect.x = std::round(rect.x);
        rect.y = std::round(rect.y);
    }
    queueCopy({texture, text_.textures().serialOf(texture), std::hash<std::string>{}(item.text()),
               rect, box.flip, alphaByte(frame.alpha), std::nullopt, SDL_BLENDMODE_BLEND,
               SDL_ScaleModeLinear});
}

bool SdlRenderer::stageFromOutput(double px, double py, double& sx, double& sy) const {
    const Letterbox box = letterbox();
    if (box.scale <= 0) return false;
    sx = (px - box.x) / box.scale;
    sy = (py - box.y) / box.scale;
    return sx >= 0 && sy >= 0 && sx < kStageWidth && sy < kStageHeight;
}

bool SdlRenderer::stageFromWindow(int wx, int wy, double& sx, double& sy) const {
    // On a high-density screen the output has more pixels than the window has points.
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    if (window) SDL_GetWindowSize(window, &ww, &wh);
    const double kx = ww > 0 ? static_cast<double>(ow) / ww : 1;
    const double ky = wh > 0 ? static_cast<double>(oh) / wh : 1;
    return stageFromOutput((wx + 0.5) * kx, (wy + 0.5) * ky, sx, sy);
}

bool SdlRenderer::stageFromNormalized(float fx, float fy, double& sx, double& sy) const {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    return stageFromOutput(static_cast<double>(fx) * ow, static_cast<double>(fy) * oh, sx, sy);
}

}  // namespace platform
