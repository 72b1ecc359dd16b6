#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::store_files {

// The most a store file may hold. A real store is a few kilobytes.
inline constexpr std::size_t kMostBytes = 1024 * 1024;

struct FileRead {
    enum class Outcome {
        Read,
        Missing,
        // Something is in the way: a folder, a FIFO, a device or a link to one, or a
        // file over kMostBytes. It is moved aside like a broken file.
        NotAStore,
        // A file that is there but cannot be read now (no permission, an I/O error).
        // It stays where it is.
        Unreadable,
    };
    Outcome outcome;
    std::string bytes;
};

// Reads a regular file of at most kMostBytes. Never blocks on opening (a FIFO) and
// never reads a device.
FileRead readStoreFile(const std::filesystem::path& path);

// Whether something other than a regular file has this name. A link counts, whatever
// it points at: only a store's own files are ever renamed or given a second name.
bool isInTheWay(const std::filesystem::path& path);

// Writes the bytes into a new file of its own beside `base` ("<base>.tmp-XXXXXX",
// created exclusively, so no link or FIFO of that name is followed), flushed to the
// disk; its name, or nothing when it could not be written (nothing is left behind).
std::optional<std::filesystem::path> writeTemporary(const std::filesystem::path& base,
                                                    std::string_view bytes);
// Gives the regular file `existing` a second name beside `base`, of the kind that
// writeTemporary gives; that name, or nothing when the file is missing or the file
// system has no second names for files (errno tells which).
std::optional<std::filesystem::path> linkTemporary(const std::filesystem::path& base,
                                                   const std::filesystem::path& existing);
// Whether a name in the folder is one that writeTemporary or linkTemporary gives for
// this base.
bool isTemporaryOf(const std::filesystem::path& base, const std::string& name);

// Flushes the folder's entries, so that renames in it survive a power loss.
bool syncFolder(const std::filesystem::path& folder);

// Renames the entry to "<path>.broken-<local time>" (with "-n" when that is taken);
// the new name, or nothing when it stays.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& path);

// An exclusive lock on a folder, held for the object's life, so that one process at a
// time writes the store in it. Taking it never waits.
class FolderLock {
  public:
    enum class State { Held, HeldElsewhere, NotTaken };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Tries to take the lock unless it is held; NotTaken when the folder cannot be
    // opened now. A file system without locks counts as held.
    State take(const std::filesystem::path& folder);
    State state() const { return state_; }

  private:
    int fd_ = -1;
    State state_ = State::NotTaken;
};

}  // namespace platform::store_files
