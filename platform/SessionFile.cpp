/*
 * Records a session to a text file as it runs: the constructor writes the seed and the store
 * copies, a listener on the input then appends each event, and end() adds the end line.
 */
#include "platform/SessionFile.h"

#include <stdexcept>

namespace platform {

SessionFile::SessionFile(const std::filesystem::path& file, std::uint64_t seed,
                         const std::filesystem::path& saveFolder, const std::string& storeName,
                         SessionInput& input)
    : path_(file), out_(file, std::ios::binary | std::ios::trunc), input_(input) {
    if (!out_) throw std::runtime_error("cannot write " + file.string());
    SessionLog log;
    log.seed = seed;
    log.store = copyStoreFiles(saveFolder, storeName);
    writeSessionHeader(out_, log);
    // Each event reaches the file at once, so that a process that dies keeps it.
    input_.listen([this](const SessionEvent& event) {
        writeSessionEvent(out_, event);
        out_.flush();
    });
}

SessionFile::~SessionFile() {
    end();
}

void SessionFile::end() {
    // The destructor calls end() too, so a second call finds the file closed and does nothing.
    if (!out_.is_open()) return;
    // The listener holds this and writes to out_, so it goes before the file is closed.
    input_.listen({});
    writeSessionEnd(out_, input_.clock().now());
    out_.close();
}

}  // namespace platform
