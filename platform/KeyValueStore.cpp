#include "platform/KeyValueStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace platform {
namespace {

namespace fs = std::filesystem;

struct FileRead {
    enum class Outcome { Read, Missing, Unreadable };
    Outcome outcome;
    std::string bytes;
};

FileRead readAll(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        return {missing ? FileRead::Outcome::Missing : FileRead::Outcome::Unreadable, {}};
    }
    FileRead read{FileRead::Outcome::Read, {}};
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count > 0) {
            read.bytes.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            read.outcome = FileRead::Outcome::Unreadable;
            break;
        }
    }
    ::close(fd);
    return read;
}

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

// Writes the file and flushes it to the disk.
bool writeDurably(const fs::path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && written;
}

// Flushes the folder's entries, so that renames in it survive a power loss.
bool syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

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

KeyValueStore::KeyValueStore(std::filesystem::path folder, std::string name)
    : folder_(std::move(folder)),
      file_(folder_ / (name + ".json")),
      backup_(folder_ / (name + ".json.bak")),
      temp_(folder_ / (name + ".json.tmp")) {
    // A folder that cannot be made shows as an empty store whose commits fail.
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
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
    values_[key] = std::move(value);
}

// The order of the steps keeps a complete committed state on the disk at every
// moment: the new file is complete and flushed before any rename; the present
// file is renamed to the backup (while the file is missing, opening takes the
// backup); then the new file is renamed in.
bool KeyValueStore::commit() {
    std::erase_if(brokenInPlace_, [this](const fs::path& path) { return moveAside(path); });
    if (!brokenInPlace_.empty()) return false;

    const auto fail = [this] {
        ::unlink(temp_.c_str());
        return false;
    };
    const std::string bytes = values_.dump(-1, ' ', false, Value::error_handler_t::replace);
    if (!writeDurably(temp_, bytes)) return fail();
    // With no present file (a first commit, or one moved aside) the backup stays.
    const bool keptBackup = ::rename(file_.c_str(), backup_.c_str()) == 0;
    if (!keptBackup && errno != ENOENT) return fail();
    if (::rename(temp_.c_str(), file_.c_str()) != 0) {
        if (keptBackup) ::rename(backup_.c_str(), file_.c_str());
        return fail();
    }
    return syncFolder(folder_);
}

std::optional<KeyValueStore::Value> KeyValueStore::readFile(const std::filesystem::path& path) {
    const FileRead read = readAll(path);
    if (read.outcome == FileRead::Outcome::Missing) return std::nullopt;
    if (read.outcome == FileRead::Outcome::Read) {
        Value values = Value::parse(read.bytes, nullptr, false);
        if (values.is_object()) return values;
    }
    if (!moveAside(path)) brokenInPlace_.push_back(path);
    return std::nullopt;
}

bool KeyValueStore::moveAside(const std::filesystem::path& path) {
    const std::string base = path.string() + ".broken-" + localTimestamp();
    fs::path target = base;
    for (int n = 1; entryExists(target); ++n) target = base + "-" + std::to_string(n);
    if (::rename(path.c_str(), target.c_str()) != 0) return false;
    movedAside_.push_back(target);
    return true;
}

}  // namespace platform
