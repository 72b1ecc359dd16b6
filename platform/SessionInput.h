#pragma once

#include <functional>

#include "platform/AppServices.h"
#include "platform/Clock.h"
#include "platform/DisplayItem.h"
#include "platform/SessionLog.h"
#include "platform/TouchInput.h"
#include "platform/Tweener.h"

namespace platform {

// The one way the player's input and the passing of time reach the game, in the
// window, headless and in a replay alike, so that a recorded session played back
// runs exactly as it did:
// - the clock moves only through advance();
// - every input is delivered at the clock's present millisecond, after the tweens
//   are set for that moment, so a touch lands on what is shown now;
// - every input delivered is passed to the listener, if one is set, as a
//   SessionEvent, which deliver() plays back the same way.
class SessionInput {
  public:
    using Listener = std::function<void(const SessionEvent&)>;

    SessionInput(Clock& clock, Tweener& tweener, DisplayItem& root, AppServices& app);

    void advance(Millis ms);
    void press(double stageX, double stageY);
    void move(double stageX, double stageY);
    void release();
    // The app lost focus (and any press in progress ends); the app got it back.
    void loseFocus();
    void regainFocus();

    // Plays a recorded event: the clock is advanced to its millisecond (as it was
    // before the event), then the event is delivered.
    void deliver(const SessionEvent& event);

    void listen(Listener listener) { listener_ = std::move(listener); }
    const TouchInput& touches() const { return touch_; }
    Clock& clock() { return clock_; }

  private:
    void note(SessionEvent::Kind kind, double x = 0, double y = 0);

    Clock& clock_;
    Tweener& tweener_;
    AppServices& app_;
    TouchInput touch_;
    Listener listener_;
    bool advanced_ = true;  // the clock moved since the last input
};

}  // namespace platform
