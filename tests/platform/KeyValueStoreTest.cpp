#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "platform/KeyValueStore.h"
#include "platform/TempFolder.h"
#include "tests/support/SavedGameFiles.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using testing_support::readBytes;
using testing_support::writeBytes;

// A store committing in memory reads its folder as a store of files does (a broken
// file gives way to the backup) but leaves every file as it is, the broken one too.
TEST(KeyValueStoreInMemory, ReadsTheFolderAndKeepsEveryCommitToItself) {
    TempFolder folder;
    writeBytes(folder.path() / "s.json", "{\"coins\": 4");
    writeBytes(folder.path() / "s.json.bak", "{\"coins\": 3, \"kept\": true}");
    KeyValueStore store(folder.path(), "s", KeyValueStore::Commits::InMemory);
    ASSERT_NE(store.get("coins"), nullptr);
    EXPECT_EQ(*store.get("coins"), 3);
    EXPECT_EQ(store.committedText(), "");

    store.set("coins", 9);
    ASSERT_TRUE(store.commit());
    EXPECT_EQ(store.problem(), KeyValueStore::Problem::None);
    EXPECT_EQ(KeyValueStore::Value::parse(store.committedText()),
              KeyValueStore::Value::parse("{\"coins\": 9, \"kept\": true}"));
    EXPECT_TRUE(store.movedAside().empty());
    EXPECT_EQ(readBytes(folder.path() / "s.json"), "{\"coins\": 4");
    EXPECT_EQ(readBytes(folder.path() / "s.json.bak"), "{\"coins\": 3, \"kept\": true}");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2);

    // A value too large for a store file is refused, as a commit to files refuses it.
    store.set("kept", std::string(2 * 1024 * 1024, 'x'));
    EXPECT_FALSE(store.commit());
    EXPECT_EQ(store.problem(), KeyValueStore::Problem::CommitFailed);
}

}  // namespace
}  // namespace platform
