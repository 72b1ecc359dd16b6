#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// A persistent key-value store, kept as one JSON object in "<folder>/<name>.json".
// Values are numbers, booleans, texts and nested lists.
//
// Opening reads the file, or else the backup of the last good file; a file that
// cannot be read or parsed is moved aside under a timestamped name (never deleted)
// and the store opens with what the backup holds, or empty. Committing writes a
// temporary file, flushes it, keeps the present file as the backup, renames the
// temporary file over it and flushes the folder, so that a crash at any moment
// leaves a complete old or new store. A failed commit leaves the previous file as
// it was and reports false; the next commit tries again.
class KeyValueStore {
  public:
    using Value = nlohmann::json;

    KeyValueStore(std::filesystem::path folder, std::string name);

    // The stored value under key, or nullptr.
    const Value* get(std::string_view key) const;
    void set(const std::string& key, Value value);
    bool commit();

    const std::filesystem::path& file() const { return file_; }
    const std::filesystem::path& backupFile() const { return backup_; }
    // Broken files moved aside, if any.
    const std::vector<std::filesystem::path>& movedAside() const { return movedAside_; }

  private:
    // The values of one of the store's files; nothing when it is missing or broken.
    // A broken file is moved aside.
    std::optional<Value> readFile(const std::filesystem::path& path);
    // Renames a broken file to a timestamped name beside it; false if it stays.
    bool moveAside(const std::filesystem::path& path);

    std::filesystem::path folder_, file_, backup_, temp_;
    Value values_ = Value::object();
    std::vector<std::filesystem::path> movedAside_;
    // Broken files that could not be moved aside yet. A commit moves them first, so
    // that it never replaces one.
    std::vector<std::filesystem::path> brokenInPlace_;
};

}  // namespace platform
