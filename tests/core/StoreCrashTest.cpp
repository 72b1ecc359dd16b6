#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <random>

#include "platform/KeyValueStore.h"
#include "platform/TempFolder.h"

namespace platform {
namespace {

using Json = KeyValueStore::Value;

constexpr const char* kStoreName = "Crash";
constexpr int kKills = 200;
// How long a child commits after it has opened the store.
constexpr int kLongestLifeUs = 20'000;
constexpr std::int64_t kOpened = -1;
// Big enough that a commit takes a while, so that kills land in every step of it.
constexpr std::size_t kTextLength = 64 * 1024;
const char* const kKeys[] = {"n", "copy", "list", "text"};

// The state of commit n: every key tells n.
Json stateOf(std::int64_t n) {
    return {{"n", n},
            {"copy", n},
            {"list", std::vector<std::int64_t>(64, n)},
            {"text", std::string(kTextLength, static_cast<char>('a' + n % 26))}};
}

Json loadedState(const KeyValueStore& store) {
    Json state = Json::object();
    for (const char* key : kKeys) {
        if (const Json* value = store.get(key)) state[key] = *value;
    }
    return state;
}

void send(int report, std::int64_t message) {
    if (::write(report, &message, sizeof message) != sizeof message) _exit(3);
}

// The child: reports that it has opened the store, then goes on from the stored
// state, committing the next state and reporting its n after each commit, until
// it is killed.
[[noreturn]] void commitUntilKilled(const std::filesystem::path& folder, int report) {
    KeyValueStore store(folder, kStoreName);
    send(report, kOpened);
    const Json* stored = store.get("n");
    for (std::int64_t n = stored ? stored->get<std::int64_t>() + 1 : 1;; ++n) {
        const Json state = stateOf(n);
        for (const auto& [key, value] : state.items()) store.set(key, value);
        if (!store.commit()) _exit(2);
        send(report, n);
    }
}

TEST(StoreCrashTest, KilledAtAnyMomentTheStoreOpensOnTheLastOrTheNextCommit) {
    platform::TempFolder folder;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> lifeUs(0, kLongestLifeUs);
    // The last commit known to be complete: the last one reported, or the one
    // found on opening (a commit can complete and its child die before reporting).
    std::int64_t committed = 0;
    int incompleteNames = 0;  // kills after which the store's name held no complete store
    for (int life = 0; life < kKills; ++life) {
        SCOPED_TRACE("life " + std::to_string(life));
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            commitUntilKilled(folder.path(), report[1]);
        }
        ::close(report[1]);
        std::int64_t message = 0;
        ASSERT_EQ(::read(report[0], &message, sizeof message), sizeof message);
        ASSERT_EQ(message, kOpened);
        ::usleep(lifeUs(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child stopped by itself, status " << status;
        while (::read(report[0], &message, sizeof message) == sizeof message) committed = message;
        ::close(report[0]);

        // The store's own name holds a complete commit, once there was one, whatever
        // the moment of the kill: a tool that copies only that name copies a store.
        const store_files::FileRead named =
            store_files::readStoreFile(folder.path() / (std::string(kStoreName) + ".json"));
        if (named.outcome == store_files::FileRead::Outcome::Read) {
            const Json state = Json::parse(named.bytes, nullptr, false);
            const bool complete = state.is_object() && state.contains("n") &&
                                  state["n"].is_number_integer() &&
                                  state == stateOf(state["n"].get<std::int64_t>());
            if (!complete) ++incompleteNames;
        } else if (committed > 0) {
            ++incompleteNames;
        }

        const KeyValueStore store(folder.path(), kStoreName);
        EXPECT_TRUE(store.movedAside().empty());
        const Json state = loadedState(store);
        if (committed == 0 && state.empty()) continue;
        ASSERT_TRUE(state.contains("n") && state["n"].is_number_integer()) << "no committed state";
        const std::int64_t n = state["n"].get<std::int64_t>();
        ASSERT_TRUE(state == stateOf(n)) << "a mixed state around n = " << n;
        ASSERT_TRUE(n == committed || n == committed + 1)
            << "loaded " << n << " after commit " << committed << " was complete";
        committed = n;
    }
    EXPECT_EQ(incompleteNames, 0) << "of " << kKills << " kills";
    // The kills landed among many commits, not only before the first.
    EXPECT_GT(committed, kKills / 4);
}

// A second process on the same store reads it but never writes it, for as long as the
// first lives; once the first has ended, the next process writes as usual.
TEST(StoreCrashTest, WhileOneProcessHoldsTheStoreAnotherNeverWritesIt) {
    platform::TempFolder folder;
    {
        KeyValueStore store(folder.path(), kStoreName);
        store.set("n", 1);
        ASSERT_TRUE(store.commit());
    }
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        ::close(report[0]);
        KeyValueStore store(folder.path(), kStoreName);
        send(report[1], kOpened);
        for (;;) ::pause();
    }
    ::close(report[1]);
    std::int64_t message = 0;
    ASSERT_EQ(::read(report[0], &message, sizeof message), sizeof message);
    ::close(report[0]);

    {
        KeyValueStore second(folder.path(), kStoreName);
        ASSERT_NE(second.get("n"), nullptr);
        EXPECT_EQ(*second.get("n"), 1);
        EXPECT_EQ(second.problem(), KeyValueStore::Problem::OpenElsewhere);
        second.set("n", 2);
        EXPECT_FALSE(second.commit());
    }
    ::kill(holder, SIGKILL);
    ASSERT_EQ(::waitpid(holder, nullptr, 0), holder);

    KeyValueStore after(folder.path(), kStoreName);
    EXPECT_EQ(*after.get("n"), 1) << "the second process wrote the store";
    after.set("n", 3);
    EXPECT_TRUE(after.commit());
    EXPECT_EQ(after.problem(), KeyValueStore::Problem::None);
}

}  // namespace
}  // namespace platform
