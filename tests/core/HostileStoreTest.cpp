// The saved game on a hostile machine: store files that are huge, deep, half broken
// or not files at all, folders that cannot be read or written, and a second copy of
// the game. Whatever the folder holds, the game starts, keeps every good key and every
// file the player had, and either saves or says that it cannot.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <optional>

#include "tests/support/FilePermissions.h"
#include "tests/support/SavedGameFiles.h"

namespace core {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;
using Problem = platform::KeyValueStore::Problem;

// What an entry of the folder is: its kind and what it holds (a file's bytes, a
// link's target).
struct Entry {
    std::string kind, holds;
    bool operator==(const Entry&) const = default;
};
using Snapshot = std::map<std::string, Entry>;  // by path under the temp folder

Snapshot snapshot(const fs::path& root) {
    Snapshot entries;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::path& path = it->path();
        const fs::file_status status = it->symlink_status(error);
        Entry entry{"other", ""};
        if (fs::is_symlink(status)) {
            entry = {"link", fs::read_symlink(path, error).string()};
        } else if (fs::is_regular_file(status)) {
            entry = {"file", readBytes(path)};
        } else if (fs::is_directory(status)) {
            entry = {"folder", ""};
        } else if (fs::is_fifo(status)) {
            entry = {"fifo", ""};
        }
        entries[fs::relative(path, root).string()] = entry;
    }
    return entries;
}

// Whether `now` is `was` moved aside: the entry itself or one of the folders it is in
// renamed to "<name>.broken-<time>".
bool movedAsideTo(const std::string& was, const std::string& now) {
    for (std::size_t end = was.find('/');; end = was.find('/', end + 1)) {
        const std::string head = was.substr(0, end) + ".broken-";
        const std::string rest = end == std::string::npos ? "" : was.substr(end);
        if (now.starts_with(head) && now.ends_with(rest) &&
            now.substr(head.size(), now.size() - head.size() - rest.size()).find('/') ==
                std::string::npos) {
            return true;
        }
        if (end == std::string::npos) return false;
    }
}

// Every entry there was is still there as it was, at its name or moved aside; but
// those named in `rotated`, which a save replaces.
void expectKept(const Snapshot& before, const Snapshot& after,
                const std::vector<std::string>& rotated = {}) {
    for (const auto& [path, entry] : before) {
        if (std::ranges::find(rotated, path) != rotated.end()) continue;
        const auto same = after.find(path);
        const bool kept = (same != after.end() && same->second == entry) ||
                          std::ranges::any_of(after, [&](const auto& now) {
                              return now.second == entry && movedAsideTo(path, now.first);
                          });
        EXPECT_TRUE(kept) << path << " (" << entry.kind << ") is gone or changed";
    }
}

std::optional<Json> storedFields(const SavedGame& saved) {
    if (!fs::exists(saved.file())) return std::nullopt;
    return Json::parse(readBytes(saved.file()), nullptr, false);
}

// The career in the store file, and the state it had one save before in the backup.
Json olderCareer() {
    Json fields = careerFields();
    fields["gameCoins"] = 11;
    fields["currentDay"] = 29;
    return fields;
}

Json careerWith(std::initializer_list<std::pair<const char*, Json>> changes) {
    Json fields = careerFields();
    for (const auto& [key, value] : changes) fields[key] = value;
    return fields;
}

// The career's text with these keys holding these texts, written as they stand.
std::string careerText(const std::vector<std::pair<std::string, std::string>>& raw) {
    Json fields = careerFields();
    for (const auto& [key, value] : raw) fields.erase(key);
    std::string text = fields.dump();
    for (const auto& [key, value] : raw) text.insert(text.size() - 1, ",\"" + key + "\":" + value);
    return text;
}

std::string deepList(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// A list just under the size limit whose numbers take twice the room once written
// back ("1e5" is written "100000.0").
std::string grownWhenWritten() {
    std::string list = "[1e5";
    while (list.size() < platform::store_files::kMostBytes * 4 / 5) list += ",1e5";
    return list + "]";
}

void makeFifo(const fs::path& path) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
}

const std::string kStore = "save/CrustRush2.json";
const std::string kBackup = "save/CrustRush2.json.bak";

struct StoreCase {
    const char* name;
    // Makes the save folder hostile; it starts with the career in the store file and
    // the older career in the backup.
    std::function<void(SavedGame&)> arrange;
    Json loads;
    // What the store tells after the next save: Problem::None when it saved.
    Problem afterSave;
    // After a failed save, sets the folder right: the save after it succeeds.
    std::function<void(SavedGame&)> mend = nullptr;
    bool needsPermissions = false;
    bool secondInstance = false;
    // The entries a save replaces; any other is kept where it was or moved aside.
    std::vector<std::string> replaced = {kStore, kBackup};
};

TEST(HostileStoreTest, TheGameStartsKeepsEveryGoodKeyAndEveryFileAndSavesOrSaysItCannot) {
    const auto writeStore = [](std::string text) {
        return [text](SavedGame& saved) { writeBytes(saved.file(), text); };
    };
    const auto setMode = [](fs::perms mode, bool parent = false) {
        return [mode, parent](SavedGame& saved) {
            fs::permissions(parent ? saved.temp() : saved.folder(), mode);
        };
    };
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec;
    const fs::perms writable = readOnly | fs::perms::owner_write;
    const auto link = [](const fs::path& target, const char* suffix = "") {
        return [target, suffix](SavedGame& saved) {
            fs::remove(saved.file(suffix));
            fs::create_symlink(target, saved.file(suffix));
        };
    };
    // The store's name a link to the career kept elsewhere, through `hops` links.
    const auto linkElsewhere = [](int hops) {
        return [hops](SavedGame& saved) {
            fs::path target = saved.temp() / "elsewhere.json";
            writeBytes(target, careerFields().dump());
            for (int hop = 1; hop < hops; ++hop) {
                const fs::path via = saved.temp() / ("via-" + std::to_string(hop));
                fs::create_symlink(target, via);
                target = via;
            }
            fs::remove(saved.file());
            fs::create_symlink(target, saved.file());
        };
    };
    const StoreCase cases[] = {
        {"100,000 nested lists under a key the game does not know",
         writeStore(careerText({{"junk", deepList(100'000)}})), careerFields(), Problem::None},
        {"100,000 nested lists in a key of the game",
         writeStore(careerText({{"stats", deepList(100'000)}})),
         careerWith({{"stats", defaultFields()["stats"]}}), Problem::None},
        {"2 MB of brackets", writeStore(std::string(2 << 20, '[')), olderCareer(), Problem::None},
        {"a good store padded over 1 MB",
         writeStore(careerText({{"pad", '"' + std::string(1 << 20, ' ') + '"'}})), olderCareer(),
         Problem::None},
        {"a key the game does not know that grows when written again",
         writeStore(careerText({{"junk", grownWhenWritten()}})), careerFields(), Problem::None},
        {"numbers beyond the double range",
         writeStore(careerText({{"gameCash", "1e400"},
                                {"gameCoins", "-1e400"},
                                {"currentXP", "1e999"},
                                {"scores", "[1e400, 0, 0]"},
                                {"tiny", "1e-400"}})),
         careerWith({{"gameCash", 100}, {"gameCoins", 5}, {"currentXP", 0}, {"scores", {0, 0, 0}}}),
         Problem::None},
        {"lone surrogates and a byte that is not UTF-8",
         writeStore(careerText({{"boosts", R"([["\ud800", "", ""], [1, 0, 2, 0, 0, 4]])"},
                                {R"(note\udc00)", "\"caf\xff\""}})),
         careerWith({{"boosts", defaultFields()["boosts"]}}), Problem::None},
        {"a FIFO as the store",
         [](SavedGame& saved) {
             fs::remove(saved.file());
             makeFifo(saved.file());
         },
         olderCareer(), Problem::None},
        {"a FIFO at the old temporary file's name",
         [](SavedGame& saved) { makeFifo(saved.file(".tmp")); }, careerFields(), Problem::None},
        {"the store a link to /dev/zero", link("/dev/zero"), olderCareer(), Problem::None},
        {"the store a link to /dev/urandom", link("/dev/urandom"), olderCareer(), Problem::None},
        // Only a store's own files take the backup's place.
        {.name = "the store a link to nothing",
         .arrange = link("/nonexistent/x.json"),
         .loads = olderCareer(),
         .afterSave = Problem::None,
         .replaced = {}},
        {.name = "the store a link to a good store elsewhere",
         .arrange = linkElsewhere(1),
         .loads = careerFields(),
         .afterSave = Problem::None,
         .replaced = {}},
        {.name = "the store a link to a link to a good store elsewhere",
         .arrange = linkElsewhere(2),
         .loads = careerFields(),
         .afterSave = Problem::None,
         .replaced = {}},
        {.name = "the backup a link to nothing",
         .arrange = link("/nonexistent/x.json", ".bak"),
         .loads = careerFields(),
         .afterSave = Problem::None,
         .replaced = {kStore}},
        {"a link at the old temporary file's name to a file of the player's",
         [](SavedGame& saved) {
             writeBytes(saved.temp() / "letter.txt", "dear diary");
             fs::create_symlink(saved.temp() / "letter.txt", saved.file(".tmp"));
         },
         careerFields(), Problem::None},
        {"a folder at the old temporary file's name",
         [](SavedGame& saved) { fs::create_directory(saved.file(".tmp")); }, careerFields(),
         Problem::None},
        {"a folder with a file in it at the backup's name",
         [](SavedGame& saved) {
             fs::remove(saved.file(".bak"));
             fs::create_directory(saved.file(".bak"));
             writeBytes(saved.file(".bak") / "photo.jpg", "pixels");
         },
         careerFields(), Problem::None},
        {"a folder at the store's name",
         [](SavedGame& saved) {
             fs::remove(saved.file());
             fs::create_directory(saved.file());
         },
         olderCareer(), Problem::None},
        {"a store that cannot be read",
         [](SavedGame& saved) { fs::permissions(saved.file(), fs::perms::none); }, olderCareer(),
         Problem::Unreadable, nullptr, true},
        {"a save folder that is not writable, then writable", setMode(readOnly), careerFields(),
         Problem::CommitFailed, setMode(writable), true},
        {"a save folder that cannot be made, then can",
         [&](SavedGame& saved) {
             fs::remove_all(saved.folder());
             setMode(readOnly, true)(saved);
         },
         defaultFields(), Problem::CommitFailed, setMode(writable, true), true},
        {"another copy of the game holds the store", nullptr, careerFields(),
         Problem::OpenElsewhere, nullptr, false, true},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        SavedGame saved;
        saved.store(careerFields());
        saved.store(olderCareer(), ".bak");
        std::optional<FilePermissionsObeyed> permissions;
        if (c.needsPermissions && !permissions.emplace().obeyed()) {
            std::cout << "[ SKIPPED  ] " << c.name
                      << ": needs permission bits obeyed, and root's override cannot be dropped\n";
            continue;
        }
        if (c.arrange) c.arrange(saved);
        const Snapshot before = snapshot(saved.temp());
        std::unique_ptr<Harness> first;
        if (c.secondInstance) {
            first = std::make_unique<Harness>(7, saved.folder());
            first->startToMenu();
        }

        GameMain& game = saved.launch();
        expectFields(game, c.loads);
        expectKept(before, snapshot(saved.temp()));

        game.gameCoins = 77;
        game.saveGame();
        EXPECT_EQ(game.so->problem(), c.afterSave);
        const platform::DisplayItem* notice = game.root().find("saveNotice");
        const bool noticeShown =
            notice && notice->visible() && !notice->get("message").text().empty();
        EXPECT_EQ(noticeShown, c.afterSave != Problem::None);
        const std::optional<Json> stored = storedFields(saved);
        if (c.afterSave == Problem::None) {
            ASSERT_TRUE(stored && stored->is_object());
            EXPECT_EQ((*stored)["gameCoins"], 77);
            // The next start can read what was saved.
            EXPECT_LE(fs::file_size(saved.file()), platform::store_files::kMostBytes);
            const Snapshot after = snapshot(saved.temp());
            expectKept(before, after, c.replaced);
            // A save that moved something aside keeps the backup there was.
            const auto backup = before.find(kBackup);
            if (std::ranges::find(c.replaced, kBackup) == c.replaced.end() &&
                backup != before.end() && backup->second.kind == "file") {
                EXPECT_TRUE(after.contains(kBackup) && after.at(kBackup) == backup->second)
                    << "the backup was replaced";
            }
        } else {
            // A save that cannot be made touches nothing.
            expectKept(before, snapshot(saved.temp()));
        }

        if (c.mend) {
            c.mend(saved);
            game.saveGame();
            EXPECT_EQ(game.so->problem(), Problem::None);
            EXPECT_FALSE(game.root().get("saveNotice").visible());
            ASSERT_TRUE(storedFields(saved));
            EXPECT_EQ((*storedFields(saved))["gameCoins"], 77);
        }
        if (first) {
            // The copy that holds the store goes on saving; the other never wrote.
            first->game().gameCoins = 55;
            first->game().saveGame();
            EXPECT_EQ((*storedFields(saved))["gameCoins"], 55);
        }
    }
}

}  // namespace
}  // namespace core
