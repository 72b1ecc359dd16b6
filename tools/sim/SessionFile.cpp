/*
 * Records a headless game's session: the constructor writes the seed and starting store, a
 * listener adds the events as they come, and end() stops listening and closes the file.
 */
#include "tools/sim/SessionFile.h"

#include <stdexcept>

namespace sim {

SessionFile::SessionFile(const std::filesystem::path& file, HeadlessGame& game,
                         const std::string& storeName)
    : path_(file), out_(file, std::ios::binary | std::ios::trunc), game_(game) {
    if (!out_) throw std::runtime_error("cannot write " + file.string());
    platform::SessionLog log;
    log.seed = game.seed();
    log.store = platform::copyStoreFiles(game.saveFolder(), storeName);
    platform::writeSessionHeader(out_, log);
    game.input().listen(
        [this](const platform::SessionEvent& event) { platform::writeSessionEvent(out_, event); });
}

SessionFile::~SessionFile() {
    // The input is touched here only if the game has been built.
    if (game_.built()) game_.input().listen({});
}

void SessionFile::end() {
    // A second call finds the file closed and writes nothing.
    if (!out_.is_open()) return;
    game_.input().listen({});
    platform::writeSessionEnd(out_, game_.clock.now());
    out_.close();
}

}  // namespace sim
