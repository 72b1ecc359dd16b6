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
#include <string_view>

#include "core/GameMain.h"
#include "core/Settings.h"
#include "platform/Clock.h"
#include "platform/SessionFile.h"
#include "platform/SessionInput.h"
#include "platform/SessionLog.h"
#include "platform/TempFolder.h"
#include "platform/Threads.h"
#include "platform/Tweener.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlSaveFolder.h"
#include "platform/sdl/SdlSystems.h"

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

constexpr const char* kUsage =
    "usage: crust-rush [--record FILE | --replay FILE]\n"
    "  --record FILE  plays as usual and writes the session (its seed, the saved game it\n"
    "                 starts from and every touch) into FILE\n"
    "  --replay FILE  shows a recorded session at real speed, on a copy of its saved\n"
    "                 game (the player's own is left alone), and stands still at its end\n";

// What the command line asks for: a session recorded, or one played back.
struct Session {
    std::optional<std::filesystem::path> record;
    std::optional<platform::SessionLog> replay;
};

std::optional<Session> readArguments(int argc, char* argv[]) {
    Session session;
    if (argc == 1) return session;
    if (argc != 3) return std::nullopt;
    const std::string_view option = argv[1];
    if (option == "--record") {
        session.record = argv[2];
    } else if (option == "--replay") {
        session.replay = platform::readSessionLog(argv[2], core::settings::kStoreName);
    } else {
        return std::nullopt;
    }
    return session;
}

int play(const Session& session) {
    // Quit last, after the window and the sound device.
    std::optional<platform::SdlSystems> sdl;
    const std::filesystem::path assets = assetFolder();
    // A replay plays on a copy of the store it recorded, in a folder of its own.
    std::optional<platform::TempFolder> replayFolder;
    if (session.replay) {
        replayFolder.emplace();
        platform::restoreStoreFiles(replayFolder->path(), session.replay->store);
    }
    const std::filesystem::path saves =
        replayFolder ? replayFolder->path() : platform::saveFolder("CrustRush", "CrustRush2");
    const std::uint64_t seed = session.replay ? session.replay->seed : seedFromTime();
    platform::SdlApp app(assets / "art");
    platform::SdlAudio audio;
    platform::Clock clock;
    platform::Tweener tweener(clock);
    std::optional<core::GameMain> game;
    std::optional<platform::SessionInput> input;
    // A record starts with the store as the game found it, before the game starts.
    std::optional<platform::SessionFile> record;

    // The game is built and started on a thread of its own, touching no SDL (its
    // sounds only load, its tree is plain data), while SDL starts on this thread,
    // before any other thread touches it. Without a display the game ends here, and
    // lets go of the saved game before it says why.
    platform::runSideBySide(
        [&] {
            ClassicLocaleOnThisThread numbers;
            game.emplace(core::Services{clock, tweener, audio, app, assets, saves, seed});
            input.emplace(clock, tweener, game->root(), app);
            if (session.record) {
                record.emplace(*session.record, seed, saves, core::settings::kStoreName, *input);
            }
            game->start();
            tweener.sample();
        },
        [&] { sdl.emplace(); });
    // Then the first frame's art is made there while the window opens here: the
    // opening shows the moment the window is there.
    // A build without threads does each pair one after the other.
    platform::runSideBySide(
        [&] {
            ClassicLocaleOnThisThread numbers;
            app.prepareFirstFrame(game->root());
        },
        [&] { app.openWindow(); });
    app.run(game->root(), *input, tweener, session.replay ? &*session.replay : nullptr);
    if (record) record->end();
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
#ifdef __GLIBC__
    // Large blocks (drawings while they are made, bands, textures) come straight from
    // the system and go back to it when freed. Left to itself glibc raises this
    // threshold after the first such free and keeps later ones in its heaps, resident.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
    std::optional<Session> session;
    try {
        session = readArguments(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "crust-rush: %s\n", error.what());
        return 2;
    }
    if (!session) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    try {
        return play(*session);
    } catch (const std::exception& error) {
        platform::reportFailure("crust-rush", error.what());
        return 1;
    }
}
