#pragma once

#include <stdexcept>
#include <string_view>

namespace platform {

// SDL's subsystems for a program's life: the display, then the sound, started in
// that order on the main thread before any other thread calls into SDL, and quit
// when the object goes, after every window and audio device. SDL's start-up is not
// safe across threads: its counts of started subsystems are unguarded, and starting
// the sound starts the event queue too, as starting the display does.
class SdlSystems {
  public:
    // There is no display that shows windows: SDL came up on a video driver that
    // draws into memory only (offscreen, dummy), or on none.
    struct NoDisplay : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Throws NoDisplay when there is no display to show a window on, having quit
    // SDL again; a display that is named but refuses the connection (an X server
    // resetting itself) is tried for two seconds first. Without a sound device the
    // game runs silent.
    SdlSystems();
    ~SdlSystems();
    SdlSystems(const SdlSystems&) = delete;
    SdlSystems& operator=(const SdlSystems&) = delete;

    // Whether windows on this video driver show on a screen.
    static bool showsWindows(std::string_view videoDriver);
};

// Tells why the program cannot go on: one line on stderr, then a message box where
// one can show. A SIGTERM or SIGINT while the box shows ends the program, the box's
// own process too.
void reportFailure(const char* program, const char* what);

}  // namespace platform
