/*
 * Puts player input and clock steps into one ordered stream. Each input that counts passes through
 * note(), which samples the tweens and tells the listener, before it acts on the touches or emits
 * lostFocus. deliver() sends a recorded event through the same methods as live input.
 */
#include "platform/SessionInput.h"

#include <stdexcept>

namespace platform {

SessionInput::SessionInput(Clock& clock, Tweener& tweener, DisplayItem& root, AppServices& app)
    : clock_(clock), tweener_(tweener), app_(app), touch_(root) {}

void SessionInput::advance(Millis ms) {
    clock_.advance(ms);
    advanced_ = true;
}

void SessionInput::note(SessionEvent::Kind kind, double x, double y) {
    tweener_.sample();
    if (listener_) listener_({clock_.now(), advanced_, kind, x, y});
    advanced_ = false;
}

void SessionInput::press(double stageX, double stageY) {
    note(SessionEvent::Kind::Press, stageX, stageY);
    touch_.press(stageX, stageY);
}

void SessionInput::move(double stageX, double stageY) {
    if (!touch_.pressed()) return;  // a move between presses reaches nothing
    note(SessionEvent::Kind::Move, stageX, stageY);
    touch_.move(stageX, stageY);
}

void SessionInput::release() {
    if (!touch_.pressed()) return;
    note(SessionEvent::Kind::Release);
    touch_.release();
}

void SessionInput::loseFocus() {
    // Noted before the focus loss, so a recording holds both events; on replay the recorded
    // release has already ended the press and this call does nothing.
    release();
    note(SessionEvent::Kind::LostFocus);
    app_.lostFocus.emit();
}

void SessionInput::regainFocus() {
    note(SessionEvent::Kind::RegainedFocus);
}

void SessionInput::deliver(const SessionEvent& event) {
    // With the clock at 500, an event at 480 is refused, and so is one at 520 marked as having no
    // advance before it.
    if (event.at < clock_.now() || (!event.afterAdvance && event.at != clock_.now())) {
        throw std::runtime_error("a session event is due before the present time");
    }
    // A step of 0 ms also goes through advance(), so that the event is noted again with the same
    // mark.
    if (event.afterAdvance) advance(event.at - clock_.now());
    switch (event.kind) {
        case SessionEvent::Kind::Press:
            press(event.x, event.y);
            break;
        case SessionEvent::Kind::Move:
            move(event.x, event.y);
            break;
        case SessionEvent::Kind::Release:
            release();
            break;
        case SessionEvent::Kind::LostFocus:
            loseFocus();
            break;
        case SessionEvent::Kind::RegainedFocus:
            regainFocus();
            break;
    }
}

}  // namespace platform
