#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/StoreFiles.h"

namespace platform {

// A persistent key-value store, kept as one JSON object in "<folder>/<name>.json".
// Values are numbers, booleans, texts and nested lists.
//
// Opening reads the file, or else the backup of the last good file. Only regular
// files of at most store_files::kMostBytes are read; a value that cannot be read
// costs only its own key (see parseStoreText). A file that is broken, too large or
// not a file at all (a folder, a FIFO, a device) is moved aside under a timestamped
// name, never deleted, and the store opens with what the backup holds, or empty.
//
// One process at a time writes the store: opening takes a lock on the folder, and a
// store whose folder another process holds never writes. A store file that is there
// but cannot be read (no permission, an I/O error) is left as it is and the store
// never writes over it either; it runs on what it could read.
//
// Committing writes a new temporary file of its own, flushes it, makes the present
// file the backup (a second name for it, where the file system has them, so that the
// store's name is never empty), renames the temporary file over it and flushes the
// folder, so that a crash at any moment leaves a complete old or new store. A link at
// the store's name or the backup's (even one to a good store) is moved aside before a
// commit, never renamed over the backup nor replaced. A failed commit
// leaves the previous file as it was and reports false; the next commit tries again.
// Keys that were read but never set are written back as they were, unless they would
// make the file larger than a store may be (their numbers and texts can grow when
// written again): then they are left out, so that the next start can read the file.
//
// A store may instead commit in memory: it reads its folder as above, but never takes
// the lock, moves nothing aside and writes nothing; each commit makes the text a file
// would hold and keeps it (for a simulator playing thousands of days, to which the
// files are of no use afterwards).
class KeyValueStore {
  public:
    using Value = nlohmann::json;
    enum class Commits { ToFiles, InMemory };

    // Why the store is not saving, when it is not.
    enum class Problem {
        None,
        // The last commit could not write (a full disk, a folder that is not writable
        // or cannot be made). The next commit tries again.
        CommitFailed,
        // Another process holds the store: this one never writes it.
        OpenElsewhere,
        // A store file could not be read and is kept as it is: the store never writes.
        Unreadable,
    };

    KeyValueStore(std::filesystem::path folder, std::string name,
                  Commits commits = Commits::ToFiles);

    // The stored value under key, or nullptr.
    const Value* get(std::string_view key) const;
    void set(const std::string& key, Value value);
    // The value under key (null if there was none) for the caller to write in place;
    // the key counts as set.
    Value& entry(const std::string& key);
    bool commit();
    Problem problem() const { return problem_; }

    const std::filesystem::path& file() const { return file_; }
    const std::filesystem::path& backupFile() const { return backup_; }
    // Broken files moved aside, if any.
    const std::vector<std::filesystem::path>& movedAside() const { return movedAside_; }
    // What the last commit in memory made; empty before one, and for a store of files.
    const std::string& committedText() const { return committedText_; }

  private:
    bool readOnly() const {
        return problem_ == Problem::OpenElsewhere || problem_ == Problem::Unreadable;
    }
    // The values of one of the store's files; nothing when it is missing, broken or
    // unreadable. A broken file is moved aside.
    std::optional<Value> readFile(const std::filesystem::path& path);
    // Takes the folder's lock unless it is held; false when this store may not write.
    bool takeLock();
    // Moves a broken file or something in the way aside; false if it stays. Only the
    // process that holds the lock moves anything.
    bool setAside(const std::filesystem::path& path);
    bool writeAndRename();
    // The text to write: every value, or without the keys never set if every value
    // makes it too large to be read again. Nothing if even the set keys are too large.
    std::optional<std::string> storeText();
    // Temporary files that an ended process left behind.
    void removeLeftTemporaries();

    std::filesystem::path folder_, file_, backup_;
    Commits commits_;
    std::string committedText_;
    Value values_ = Value::object();
    // The keys set since the store was opened.
    std::set<std::string, std::less<>> setKeys_;
    Problem problem_ = Problem::None;
    store_files::FolderLock lock_;
    std::vector<std::filesystem::path> movedAside_;
    // Broken files that could not be moved aside yet. A commit moves them first, so
    // that it never replaces one.
    std::vector<std::filesystem::path> brokenInPlace_;
};

}  // namespace platform
