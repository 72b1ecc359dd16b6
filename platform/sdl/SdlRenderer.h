#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/DisplayItem.h"
#include "platform/sdl/SdlCopy.h"
#include "platform/sdl/SdlDrawings.h"
#include "platform/sdl/SdlStageCanvas.h"
#include "platform/sdl/SdlText.h"

namespace platform {

// Draws a display tree onto an SDL renderer: the 480 x 800 portrait stage,
// letterboxed into the renderer's output at whatever size it has, with every drawing
// and text rasterised at the real output pixels so it is crisp at any window size.
class SdlRenderer {
  public:
    static constexpr double kStageWidth = 480;
    static constexpr double kStageHeight = 800;
    static constexpr std::uint32_t kLetterboxColor = 0x16110E;  // the bars beside the stage
    static constexpr std::uint32_t kStageColor = 0x16110E;      // under the art

    // The renderer may come later, by `attach`.
    SdlRenderer(SDL_Renderer* renderer, std::filesystem::path artFolder);
    // Draws on this renderer from now on.
    void attach(SDL_Renderer* renderer);

    // Makes now the drawings and texts the tree's next frame shows on an output of
    // outputW x outputH pixels, with no renderer attached yet and on any thread; a
    // frame drawn at that size uses them. The first frame's art is made so while the
    // window opens; its largest drawings at half size, sharpened the frame after.
    void prepareAhead(const DisplayItem& root, int outputW, int outputH);

    // Clears, draws the tree back to front and presents.
    void draw(DisplayItem& root);
    // Whether the last frame showed an item at an interim raster size because its scale
    // was changing; one more frame then draws it crisp.
    bool settling() const { return settling_; }
    // The next frame is drawn and presented even if it shows what the last one did
    // (the window's contents were lost or its size changed).
    void invalidate() {
        lastCopies_.clear();
        canvas_.drop();
    }
    // Forgets every texture (the renderer lost them, as a phone's GPU can).
    void dropTextures();

    // A point in window coordinates, or normalised to the window (finger events), on
    // the stage; false when it lies outside the stage (the point is still converted).
    bool stageFromWindow(int wx, int wy, double& sx, double& sy) const;
    bool stageFromNormalized(float fx, float fy, double& sx, double& sy) const;

  private:
    struct Letterbox {
        double x, y, scale;  // the stage's top-left and output pixels per stage unit
        SDL_Rect stage;
    };
    // Where an item's units land: the output pixel of its origin and pixels per unit.
    struct Frame {
        double x, y, sx, sy, alpha;
    };
    struct Box {
        SDL_FRect rect;
        SDL_RendererFlip flip;
    };

    Letterbox letterbox() const;
    Letterbox letterbox(int outputW, int outputH) const;
    bool stageFromOutput(double px, double py, double& sx, double& sy) const;
    void drawItem(const DisplayItem& item, const Frame& frame);
    void drawDrawing(const DisplayItem& item, const Frame& frame, const Box& box, double rx,
                     double ry, bool exact);
    void drawText(const DisplayItem& item, const Frame& frame, const Box& box, double rx, double ry,
                  bool exact);
    bool scaleChanged(const DisplayItem& item, const Frame& frame);
    bool onStage(const SDL_FRect& rect) const;
    int clampSize(double pixels) const;

    SDL_Renderer* renderer_;
    SdlDrawings drawings_;
    SdlText text_;
    int maxTextureSize_;
    double stageScale_ = 1;
    SDL_Rect stageRect_{};
    bool settling_ = false;
    // A frame's pass over the tree gathers its copies and the drawings it needs that
    // are not made yet; ahead of a frame, one pass gathers its drawings and texts.
    enum class Pass { Draw, MakeAhead } pass_ = Pass::Draw;
    std::vector<SdlDrawings::Request> requests_;
    struct TextRequest {
        std::string text;
        TextStyle style;
        int pixelSize, boxWidth;
    };
    std::vector<TextRequest> textRequests_;  // gathered ahead of a frame
    // Large drawings made ahead at half size, by drawing and size shown (with whether
    // a silhouette), to the size made; the frame that uses them settles.
    std::map<std::tuple<std::string, int, int, bool>, std::pair<int, int>> standIns_;
    // A frame whose copies are those of the last one is not drawn again: a slow
    // animation moves its items less than a pixel in most frames.
    void queueCopy(SdlCopy copy) { copies_.push_back(std::move(copy)); }
    bool showsLastFrame() const;
    std::vector<SdlCopy> copies_, lastCopies_;
    SdlStageCanvas canvas_;
    // Each drawn item's pixels per unit in the last frame and in this one.
    std::unordered_map<const DisplayItem*, std::pair<double, double>> lastScales_, scales_;
};

}  // namespace platform
