// Crust Rush 2 on the desktop (and later phones): the window, the sound and the
// game, with any failure to start shown in a message box.

#include <SDL.h>
#include <locale.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/GameMain.h"
#include "platform/Clock.h"
#include "platform/Threads.h"
#include "platform/Tweener.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlSaveFolder.h"

namespace {

// The art beside the program when it is installed, else the source tree's.
std::filesystem::path assetFolder() {
    std::filesystem::path beside;
    if (char* base = SDL_GetBasePath()) {
        beside = std::filesystem::path(base) / "assets";
        SDL_free(base);
    }
    std::error_code error;
    if (!beside.empty() && std::filesystem::is_directory(beside, error)) return beside;
    return CRUST_RUSH_ASSET_DIR;
}

std::uint64_t seedFromTime() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// The numbers in the art and the data read the same on this thread whatever the
// process's locale is meanwhile: starting the display switches it to the user's for
// a moment.
class ClassicLocaleOnThisThread {
  public:
    ClassicLocaleOnThisThread()
        : locale_(newlocale(LC_ALL_MASK, "C", nullptr)),
          previous_(locale_ ? uselocale(locale_) : nullptr) {}
    ~ClassicLocaleOnThisThread() {
        if (!locale_) return;
        uselocale(previous_);
        freelocale(locale_);
    }
    ClassicLocaleOnThisThread(const ClassicLocaleOnThisThread&) = delete;
    ClassicLocaleOnThisThread& operator=(const ClassicLocaleOnThisThread&) = delete;

  private:
    locale_t locale_;
    locale_t previous_;
};

int play() {
    const std::filesystem::path assets = assetFolder();
    const std::filesystem::path saves = platform::saveFolder("CrustRush", "CrustRush2");
    platform::SdlApp app(assets / "art");
    platform::SdlAudio audio;
    platform::Clock clock;
    platform::Tweener tweener(clock);
    std::optional<core::GameMain> game;

    // The game is built and started, and its first frame's art made, on a thread of
    // its own while the display starts on this one: the opening shows the moment the
    // window is there.
    // A build without threads does one after the other.
    std::exception_ptr failure, windowFailure;
    platform::runSideBySide(
        [&] {
            try {
                ClassicLocaleOnThisThread numbers;
                game.emplace(
                    core::Services{clock, tweener, audio, app, assets, saves, seedFromTime()});
                game->start();
                tweener.sample();
                app.prepareFirstFrame(game->root());
            } catch (...) {
                failure = std::current_exception();
            }
        },
        [&] {
            try {
                app.openWindow();
            } catch (...) {
                windowFailure = std::current_exception();
            }
        });
    if (windowFailure) std::rethrow_exception(windowFailure);
    if (failure) std::rethrow_exception(failure);
    app.run(game->root(), clock, tweener);
    return 0;
}

}  // namespace

int main(int, char*[]) {
#ifdef __GLIBC__
    // Large blocks (drawings while they are made, bands, textures) come straight from
    // the system and go back to it when freed. Left to itself glibc raises this
    // threshold after the first such free and keeps later ones in its heaps, resident.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
    try {
        return play();
    } catch (const std::exception& error) {
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Crust Rush 2", error.what(), nullptr) !=
            0) {
            std::fprintf(stderr, "crust-rush: %s\n", error.what());
        }
        return 1;
    }
}
