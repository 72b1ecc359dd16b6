#include "platform/sdl/SdlSystems.h"

#include <SDL.h>
#include <signal.h>
#include <unistd.h>
#ifdef __linux__
#include <pthread.h>
#include <sys/prctl.h>
#endif

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

// SDL's video drivers that draw into memory, where no one sees the window.
constexpr std::array<std::string_view, 3> kUnseenDrivers = {"offscreen", "dummy", "evdev"};

void setDisplayHints() {
    // The game takes no typed text, so X's table of compose sequences (thousands of
    // lines, read twice while the display starts) is left unread unless the player
    // names one.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    // A still menu should not keep the display awake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The software renderer shows its frames through the window system's own
    // framebuffer; left to itself SDL would bring up OpenGL for that, which costs a
    // hundred milliseconds and as many megabytes.
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver && std::string_view(driver) == "software") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

// An X server that has lost its last client resets itself, and a connection that
// comes meanwhile fails or is shut at once: SDL then falls back to a driver that
// shows nothing. A named display is tried again for a while before the game gives up.
constexpr int kDisplayAttempts = 10;
constexpr Uint32 kDisplayRetryMs = 200;

bool displayNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

// A driver that shows nothing, chosen by the player (SDL_VIDEODRIVER), is refused at
// once.
bool unseenDriverChosen() {
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return chosen && *chosen && !SdlSystems::showsWindows(chosen);
}

#ifdef __linux__
// The process that shows the message box (SDL forks one) ends with the program: it
// asks for that right after the fork, then checks that the program, whose id this
// holds, had not ended before it asked.
pid_t boxParent = 0;
void endWithParent() {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != boxParent) _exit(1);  // the program ended during the fork
}
#endif

}  // namespace

SdlSystems::SdlSystems() {
    setDisplayHints();
    for (int attempt = 1;; ++attempt) {
        std::string cause = "SDL's video driver is \"none\"";
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            cause = SDL_GetError();
        } else if (const char* driver = SDL_GetCurrentVideoDriver()) {
            if (showsWindows(driver)) break;
            cause = std::string("SDL's video driver is \"") + driver + '"';
        }
        SDL_Quit();
        if (attempt == kDisplayAttempts || !displayNamed() || unseenDriverChosen()) {
            throw NoDisplay("no display to show the game's window on (" + cause + ")");
        }
        SDL_Delay(kDisplayRetryMs);
    }
    // Without it every sound is silent; the game runs on.
    SDL_InitSubSystem(SDL_INIT_AUDIO);
}

SdlSystems::~SdlSystems() {
    SDL_Quit();
}

bool SdlSystems::showsWindows(std::string_view videoDriver) {
    // std::find, not std::ranges::find: the web build's library has no ranges algorithms.
    return std::find(kUnseenDrivers.begin(), kUnseenDrivers.end(), videoDriver) ==
           kUnseenDrivers.end();
}

void reportFailure(const char* program, const char* what) {
    std::fprintf(stderr, "%s: %s\n", program, what);
    // SDL's own handlers, if SDL is still up, only queue a quit that nobody reads
    // while the box shows.
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGINT, SIG_DFL);
#ifdef __linux__
    boxParent = ::getpid();
    ::pthread_atfork(nullptr, nullptr, endWithParent);
#endif
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Crust Rush 2", what, nullptr);
}

}  // namespace platform
