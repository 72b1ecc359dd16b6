#pragma once

#include <string>

#include "platform/Handler.h"

namespace platform {

// What the game asks of the app around it: ending the app, opening an address
// in the system browser, keeping the saved game, and the events that tell that the app
// lost focus (the window lost focus, or a phone sent the app to the background) and
// that the saved game has stopped or started lasting.
class AppServices {
  public:
    virtual ~AppServices() = default;
    virtual void quit() = 0;
    // Opens an http or https address; anything else is refused (returns false).
    virtual bool openUrl(const std::string& address) = 0;
    // Called after each successful commit of the saved game: makes it last where a
    // commit alone does not (a browser page copies its files to the browser's own
    // storage). On a disk the commit has done it already.
    virtual void keepSaves() {}
    // Whether the saved game lasts as committed: false while the place keepSaves copies
    // it to refuses it, until a later copy succeeds. keptSavesChanged tells when this
    // changes.
    virtual bool savesKept() const { return true; }

    Signal<> lostFocus;
    Signal<> keptSavesChanged;
};

// Whether an address may be handed to the system's opener: http(s) only, no
// control characters or spaces.
bool isOpenableUrl(const std::string& address);

}  // namespace platform
