/*
 * Wraps the POSIX calls that read a store file, write its bytes under a temporary name, set a bad
 * one aside and lock its folder. Ordinary failures come back as values: an Outcome, false or an
 * empty optional. Both makers of temporary names and the function that recognises them build on
 * the same two constants, so a change to either reaches all three. Only FolderLock keeps anything
 * between calls, an open descriptor that carries the lock.
 */
#include "platform/StoreFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <random>

namespace platform::store_files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::string_view kUniqueTail = "XXXXXX";  // mkstemp's

// A single write may take fewer bytes than it was given, so the loop goes on with the rest. Empty
// input succeeds without a write.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// Reads to the end, or one byte past the limit.
FileRead::Outcome readBounded(int fd, std::string& bytes) {
    char buffer[64 * 1024];
    // A file of exactly kMostBytes passes this test once more, and the next read returns 0, which
    // makes it Read. One byte more ends the loop instead, which also catches a file that grows
    // after its size was checked.
    while (bytes.size() <= kMostBytes) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) return FileRead::Outcome::Read;
        if (count < 0) {
            if (errno == EINTR) continue;
            return FileRead::Outcome::Unreadable;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    return FileRead::Outcome::NotAStore;
}

// Uses lstat so that a dangling link counts as a taken name; a rename onto it would replace it.
bool entryExists(const fs::path& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

std::string localTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

FileRead readStoreFile(const fs::path& path) {
    using Outcome = FileRead::Outcome;
    // Only a regular file is opened: opening a device can act by itself (a tape
    // rewinds). What the name shows may change before the open, so the open file is
    // checked again below; the open is non-blocking, so a FIFO put there meanwhile
    // opens at once (and is then refused).
    struct stat named;
    // A failed stat is passed over here, since the open below fails too or settles the matter, and
    // its errno picks the outcome.
    if (::stat(path.c_str(), &named) == 0 && !S_ISREG(named.st_mode)) {
        return {Outcome::NotAStore, {}};
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        switch (errno) {
            case ENOENT:
            case ENOTDIR:
                return {Outcome::Missing, {}};
            case ELOOP:  // a loop of links
            case ENXIO:  // a socket
                return {Outcome::NotAStore, {}};
            default:
                return {Outcome::Unreadable, {}};
        }
    }
    // The starting outcome stands when neither branch below applies: an open file that is not
    // regular, or is too large.
    FileRead read{Outcome::NotAStore, {}};
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        read.outcome = Outcome::Unreadable;
    } else if (S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) <= kMostBytes) {
        read.outcome = readBounded(fd, read.bytes);
    }
    ::close(fd);
    // Bytes read before an error or past the limit never reach the caller.
    if (read.outcome != Outcome::Read) read.bytes.clear();
    return read;
}

bool isInTheWay(const fs::path& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

std::optional<fs::path> writeTemporary(const fs::path& base, std::string_view bytes) {
    std::string name = base.string();
    name += kTemporaryMark;
    name += kUniqueTail;
    // mkstemp replaces the six X's in place, so from here on the string holds the real name.
    const int fd = ::mkstemp(name.data());  // O_CREAT | O_EXCL, mode 0600
    if (fd < 0) return std::nullopt;
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // The close comes first in the condition so that it runs after a failed write as well; its own
    // failure also discards the file.
    if (::close(fd) != 0 || !written) {
        ::unlink(name.c_str());
        return std::nullopt;
    }
    return fs::path(name);
}

std::optional<fs::path> linkTemporary(const fs::path& base, const fs::path& existing) {
    // mkstemp's kind of name, made here: a link cannot be made over a name mkstemp took.
    static constexpr std::string_view kLetters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // The seed only makes clashes rare. Uniqueness comes from link, which refuses an existing name
    // with EEXIST.
    std::minstd_rand random(static_cast<std::uint_fast32_t>(
        std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid()));
    std::uniform_int_distribution<std::size_t> letter(0, kLetters.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = base.string();
        name += kTemporaryMark;
        for (std::size_t i = 0; i < kUniqueTail.size(); ++i) name += kLetters[letter(random)];
        if (::link(existing.c_str(), name.c_str()) == 0) return fs::path(name);
        // Only a taken name is worth another try; any other error would recur with new letters.
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

// Compares a bare entry name, so the base loses its folder first. For "store.json" the prefix has
// 15 characters, and a match has 21; the last six may be anything.
bool isTemporaryOf(const fs::path& base, const std::string& name) {
    const std::string prefix = base.filename().string() + std::string(kTemporaryMark);
    return name.size() == prefix.size() + kUniqueTail.size() && name.starts_with(prefix);
}

bool syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

std::optional<fs::path> moveAside(const fs::path& path) {
    const std::string base = path.string() + ".broken-" + localTimestamp();
    fs::path target = base;
    // The time has whole seconds, so a second move within one second gets "-1", the next "-2".
    for (int n = 1; entryExists(target); ++n) target = base + "-" + std::to_string(n);
    if (::rename(path.c_str(), target.c_str()) != 0) return std::nullopt;
    return target;
}

FolderLock::~FolderLock() {
    // Closing the descriptor releases the flock, so no separate unlock is needed.
    if (fd_ >= 0) ::close(fd_);
}

FolderLock::State FolderLock::take(const fs::path& folder) {
    // Another call while held returns before looking at the folder, so the held descriptor is not
    // overwritten. After the other two states the call tries afresh.
    if (state_ == State::Held) return state_;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return state_ = State::NotTaken;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        return state_ = State::HeldElsewhere;
    }
    fd_ = fd;
    return state_ = State::Held;
}

}  // namespace platform::store_files
