/*
 * Follows one press at a time, from a finger or the left mouse button, and passes it to touch_ in
 * stage coordinates. finger_ and mouseDown_ record who holds the press; while either is set, new
 * presses are ignored until the holder lets go or cancel clears both.
 */
#include "platform/sdl/SdlPointer.h"

namespace platform {

void SdlPointer::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            finger(event.tfinger);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONUP:
            mouse(event);
            break;
        default:
            break;
    }
}

void SdlPointer::cancel() {
    touch_.release();
    finger_.reset();
    // With the holder forgotten, a late release from it is ignored and not passed on twice.
    mouseDown_ = false;
}

void SdlPointer::press(bool onStage, double x, double y) {
    // A press on the bars beside the stage touches nothing.
    if (onStage) touch_.press(x, y);
}

void SdlPointer::finger(const SDL_TouchFingerEvent& event) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;  // a mouse click copied as a finger
    double x = 0, y = 0;
    const bool onStage = renderer_.stageFromNormalized(event.x, event.y, x, y);
    if (event.type == SDL_FINGERDOWN) {
        if (finger_ || mouseDown_) return;
        // Claimed even when the finger lands on the bars, so no other pointer can press until it
        // lifts.
        finger_ = event.fingerId;
        press(onStage, x, y);
    } else if (finger_ == event.fingerId) {
        if (event.type == SDL_FINGERMOTION) {
            touch_.move(x, y);
        } else {
            touch_.release();
            finger_.reset();
        }
    }
}

void SdlPointer::mouse(const SDL_Event& event) {
    double x = 0, y = 0;
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
        // The result is ignored on purpose of the drag: x and y are also set for points beside the
        // stage, so a held press can be followed past its edge.
        renderer_.stageFromWindow(event.motion.x, event.motion.y, x, y);
        touch_.move(x, y);
        return;
    }
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        if (finger_ || mouseDown_) return;
        mouseDown_ = true;
        const bool onStage = renderer_.stageFromWindow(button.x, button.y, x, y);
        press(onStage, x, y);
    } else if (mouseDown_) {
        touch_.release();
        mouseDown_ = false;
    }
}

}  // namespace platform
