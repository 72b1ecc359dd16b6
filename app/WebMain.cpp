// Crust Rush 2 in a browser: the page's canvas, the sound and the game, run one turn
// per animation frame. The page (app/web/) has read the saved game in from the
// browser's storage before main() starts, and copies it back after every save.

#include <emscripten.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/GameMain.h"
#include "platform/Clock.h"
#include "platform/SessionInput.h"
#include "platform/Tweener.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlSystems.h"

namespace {

// Where the page's files put the art and the saved game.
const std::filesystem::path kAssetFolder = "/assets";

std::filesystem::path saveFolder() {
    // Under /libsdl, which the page keeps in the browser's storage.
    char* pref = SDL_GetPrefPath("CrustRush", "CrustRush2");
    if (!pref) {
        throw std::runtime_error(std::string("there is no folder for the saved game: ") +
                                 SDL_GetError());
    }
    std::filesystem::path folder(pref);
    SDL_free(pref);
    return folder;
}

// The app as a page: a save lasts once the page has copied it to the browser's
// storage, and an address opens from the player's touch (the page holds it until the
// finger lifts).
class WebApp final : public platform::SdlApp {
  public:
    using SdlApp::SdlApp;
    void keepSaves() override { EM_ASM(Module.crustRush.keepSaves()); }
    bool savesKept() const override { return savesKept_; }
    // Called every turn: the page's copy finishes between turns.
    void followKeptSaves() {
        const bool kept = EM_ASM_INT(return Module.crustRush.state.savesKept ? 1 : 0) != 0;
        if (kept == savesKept_) return;
        savesKept_ = kept;
        keptSavesChanged.emit();
    }
    bool openUrl(const std::string& address) override {
        if (!platform::isOpenableUrl(address)) return false;
        EM_ASM(Module.crustRush.openLink(UTF8ToString($0)), address.c_str());
        return true;
    }

  private:
    bool savesKept_ = true;
};

// Sound as a page makes it: the device stays open once opened (a build without
// threads never closes it), but the browser's audio is put to sleep after a few
// seconds of silence, since it would go on mixing silence on the page's thread, and
// woken for the next sound. Sounds follow the player's touches, which the game
// handles inside the browser's own touch handler, where a phone lets sound wake.
class WebAudio final : public platform::SdlAudio {
  public:
    void play(const std::string& name) override {
        wake();
        SdlAudio::play(name);
    }
    void playMusic(const std::string& name, double fromMs) override {
        wake();
        SdlAudio::playMusic(name, fromMs);
    }
    // Called every turn.
    void sleepWhenSilent() {
        const double now = emscripten_get_now();
        if (busy()) lastHeardMs_ = now;
        if (awake_ && now - lastHeardMs_ > kSilenceMs) {
            EM_ASM(Module.crustRush.sleepSound());
            awake_ = false;
        }
    }
    // How soon a turn should come to put it to sleep.
    double msUntilSleep() const {
        return awake_ ? std::max(0.0, lastHeardMs_ + kSilenceMs - emscripten_get_now()) + 1
                      : kNoWakeMs;
    }
    // A wait that no turn needs to end: an event ends it.
    static constexpr double kNoWakeMs = 3'600'000;

  private:
    static constexpr double kSilenceMs = 4000;
    void wake() {
        lastHeardMs_ = emscripten_get_now();
        if (awake_) return;
        EM_ASM(Module.crustRush.wakeSound());
        awake_ = true;
    }
    bool awake_ = true;
    double lastHeardMs_ = 0;
};

// Everything the game runs on, for as long as the page is open: the browser calls
// each turn after main() has returned.
struct WebGame {
    platform::SdlSystems sdl;
    WebApp app{kAssetFolder / "art"};
    WebAudio audio;
    platform::Clock clock;
    platform::Tweener tweener{clock};
    std::optional<core::GameMain> game;
    std::optional<platform::SessionInput> input;
    bool atMainMenu = false;
    bool sleeping = false;  // the loop waits on a timer, not on animation frames
};

// While the page copies the saved game to the browser's storage, the game looks for
// the copy's end this often, to tell the player if it failed.
constexpr double kCopyPollMs = 500;

// A turn every animation frame while the game draws; when nothing moves, a turn only
// when the clock's next event is due or an event comes: a still menu costs a phone
// next to nothing.
void pace(WebGame& web, double waitMs) {
    if (waitMs > 0) {
        emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, static_cast<int>(waitMs));
    } else if (web.sleeping) {
        emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
    }
    web.sleeping = waitMs > 0;
}

// An event came while the loop slept: the sleep ends now, in step with the display.
void wake(WebGame& web) {
    if (!web.sleeping) return;
    web.sleeping = false;
    emscripten_pause_main_loop();
    emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
    emscripten_resume_main_loop();
}

// One turn of the game, then the pace of the next; once the game has quit ("EXIT"), the
// page says so and offers to start again.
void turn(void* state) {
    auto& web = *static_cast<WebGame*>(state);
    web.app.followKeptSaves();
    if (const std::optional<double> waitMs = web.app.turn(WebAudio::kNoWakeMs)) {
        web.audio.sleepWhenSilent();
        // The page notes when start-up has reached the main menu.
        if (!web.atMainMenu && web.game->started()) {
            web.atMainMenu = true;
            EM_ASM(Module.crustRush.shown('mainMenu'));
        }
        // Every event wakes the loop at once (onEvent): it sleeps until the clock's next
        // event, or until the sound or the copy of the saves needs a look.
        const bool copying = EM_ASM_INT(return Module.crustRush.state.copying ? 1 : 0) != 0;
        pace(web, std::min({*waitMs, web.audio.msUntilSleep(),
                            copying ? kCopyPollMs : WebAudio::kNoWakeMs}));
        return;
    }
    emscripten_cancel_main_loop();
    EM_ASM(Module.crustRush.ended());
}

}  // namespace

// The saved game's store takes a lock on its folder, which a browser's files cannot
// hold across tabs: the folder counts as locked elsewhere while another tab has the
// game open (the page asked the browser for the game's own lock before main() and
// did not get it). The store then never writes and the game tells the player, as on
// a desktop where another process holds the folder. The link wraps flock with this
// (-Wl,--wrap=flock).
extern "C" int __real_flock(int fd, int operation);
extern "C" int __wrap_flock(int fd, int operation) {
    if (EM_ASM_INT(return Module.crustRush.state.openElsewhere ? 1 : 0) != 0) {
        errno = EWOULDBLOCK;
        return -1;
    }
    return __real_flock(fd, operation);
}

// The page's word that the phone has been turned sideways (its picture asking to turn
// it upright covers the game) or upright again: the game loses its focus, as when the
// page goes out of sight, and a day pauses; then has it back. Handled as SDL's own
// focus events are.
extern "C" EMSCRIPTEN_KEEPALIVE void crustRushTurned(int sideways) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = sideways ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&event);
}

int main() {
    try {
        static WebGame web;
        const auto seed =
            static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        web.game.emplace(core::Services{web.clock, web.tweener, web.audio, web.app, kAssetFolder,
                                        saveFolder(), seed});
        web.input.emplace(web.clock, web.tweener, web.game->root(), web.app);
        web.game->start();
        web.app.openWindow();
        web.tweener.sample();
        // The largest drawings first at half size: the first frame shows sooner.
        web.app.prepareFirstFrame(web.game->root());
        web.app.begin(web.game->root(), *web.input, web.tweener);
        EM_ASM(Module.crustRush.shown('firstFrame'));
        // Opened now, so that the page's first touch can wake it (phones start it
        // asleep) and the first sound comes at once.
        web.audio.open();
        web.app.onEvent([] { wake(web); });
        emscripten_set_main_loop_arg(turn, &web, 0, false);
        return 0;
    } catch (const std::exception& error) {
        EM_ASM(Module.crustRush.failed(UTF8ToString($0)), error.what());
        return 1;
    }
}
