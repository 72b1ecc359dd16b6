#include "platform/KeyValueStore.h"

#include <cerrno>
#include <cstdio>
#include <iterator>

#include "platform/StoreText.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using store_files::FileRead;
using store_files::FolderLock;

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path folder, std::string name, Commits commits)
    : folder_(std::move(folder)),
      file_(folder_ / (name + ".json")),
      backup_(folder_ / (name + ".json.bak")),
      commits_(commits) {
    if (commits_ == Commits::ToFiles) {
        // A folder that cannot be made yet shows as an empty store; commits make it.
        std::error_code ignored;
        fs::create_directories(folder_, ignored);
        takeLock();
    }
    if (auto values = readFile(file_)) {
        values_ = std::move(*values);
    } else if (auto older = readFile(backup_)) {
        values_ = std::move(*older);
    }
}

const KeyValueStore::Value* KeyValueStore::get(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &*found;
}

void KeyValueStore::set(const std::string& key, Value value) {
    entry(key) = std::move(value);
}

KeyValueStore::Value& KeyValueStore::entry(const std::string& key) {
    setKeys_.insert(key);
    // A save sets the keys that are there already: each is found in place, where
    // indexing would make a new entry for it first and throw that away.
    if (const auto found = values_.find(key); found != values_.end()) return *found;
    return values_[key];
}

bool KeyValueStore::commit() {
    if (readOnly()) return false;
    if (commits_ == Commits::InMemory) {
        std::optional<std::string> bytes = storeText();
        problem_ = bytes ? Problem::None : Problem::CommitFailed;
        if (bytes) committedText_ = std::move(*bytes);
        return bytes.has_value();
    }
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
    const bool committed = takeLock() && writeAndRename();
    if (!readOnly()) problem_ = committed ? Problem::None : Problem::CommitFailed;
    return committed;
}

// The order of the steps keeps a complete committed state on the disk at every
// moment, and the store's own name holds one all along: the new file is complete and
// flushed before any rename; the present file takes the backup's place under a second
// name of its own; then the new file is renamed over the present one. Where the file
// system has no second names, the present file is renamed to the backup instead, and
// its name stands empty until the new file is renamed in (opening meanwhile takes the
// backup).
bool KeyValueStore::writeAndRename() {
    // Nothing that is not a good store file is ever renamed over or replaced.
    std::erase_if(brokenInPlace_, [this](const fs::path& path) { return setAside(path); });
    if (!brokenInPlace_.empty()) return false;
    for (const fs::path& path : {file_, backup_}) {
        if (store_files::isInTheWay(path) && !setAside(path)) return false;
    }

    const std::optional<std::string> bytes = storeText();
    if (!bytes) return false;
    const std::optional<fs::path> temp = store_files::writeTemporary(file_, *bytes);
    if (!temp) return false;
    const auto fail = [&temp] {
        std::remove(temp->c_str());
        return false;
    };
    // With no present file (a first commit, or one moved aside) the backup stays.
    bool renamedToBackup = false;
    if (const std::optional<fs::path> second = store_files::linkTemporary(file_, file_)) {
        const bool backedUp = std::rename(second->c_str(), backup_.c_str()) == 0;
        // Gone once renamed; left where the backup was the same file already (a commit
        // ended between its steps), for a rename between two names of one file does
        // nothing.
        std::remove(second->c_str());
        if (!backedUp) return fail();
    } else if (errno != ENOENT) {
        renamedToBackup = std::rename(file_.c_str(), backup_.c_str()) == 0;
        if (!renamedToBackup && errno != ENOENT) return fail();
    }
    if (std::rename(temp->c_str(), file_.c_str()) != 0) {
        if (renamedToBackup) std::rename(backup_.c_str(), file_.c_str());
        return fail();
    }
    return store_files::syncFolder(folder_);
}

std::optional<std::string> KeyValueStore::storeText() {
    const auto text = [this] {
        return values_.dump(-1, ' ', false, Value::error_handler_t::replace);
    };
    std::string bytes = text();
    if (bytes.size() <= store_files::kMostBytes) return bytes;
    for (auto value = values_.begin(); value != values_.end();) {
        value = setKeys_.contains(value.key()) ? std::next(value) : values_.erase(value);
    }
    bytes = text();
    if (bytes.size() <= store_files::kMostBytes) return bytes;
    return std::nullopt;
}

std::optional<KeyValueStore::Value> KeyValueStore::readFile(const std::filesystem::path& path) {
    FileRead read = store_files::readStoreFile(path);
    switch (read.outcome) {
        case FileRead::Outcome::Missing:
            return std::nullopt;
        case FileRead::Outcome::Unreadable:
            if (!readOnly()) problem_ = Problem::Unreadable;
            return std::nullopt;
        case FileRead::Outcome::Read:
            if (auto values = parseStoreText(read.bytes)) return values;
            break;
        case FileRead::Outcome::NotAStore:
            break;
    }
    if (commits_ == Commits::ToFiles && !setAside(path)) brokenInPlace_.push_back(path);
    return std::nullopt;
}

bool KeyValueStore::takeLock() {
    if (lock_.state() == FolderLock::State::Held) return true;
    switch (lock_.take(folder_)) {
        case FolderLock::State::Held:
            removeLeftTemporaries();
            return true;
        case FolderLock::State::HeldElsewhere:
            problem_ = Problem::OpenElsewhere;
            return false;
        case FolderLock::State::NotTaken:
            return false;
    }
    return false;
}

bool KeyValueStore::setAside(const std::filesystem::path& path) {
    if (lock_.state() == FolderLock::State::HeldElsewhere) return false;
    const std::optional<fs::path> target = store_files::moveAside(path);
    if (target) movedAside_.push_back(*target);
    return target.has_value();
}

void KeyValueStore::removeLeftTemporaries() {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (store_files::isTemporaryOf(file_, name) && entry.is_regular_file(error) &&
            !entry.is_symlink(error)) {
            fs::remove(entry.path(), error);
        }
    }
}

}  // namespace platform
