/*
 * Tests the headless simulator from command-line parsing to whole recorded sessions. The report
 * tests run complete bot careers or feed hand-made day records, then read back the CSV and text
 * files written to a temporary folder. The replay tests play a game from a fixed seed, play its
 * session log again in a fresh folder, and compare the sounds and store files of the two runs.
 * Both kinds rest on determinism: the same seed and starting store must give the same result,
 * whatever the number of threads or the place the saves are kept. Sessions stored with the test
 * data go through the same replay path, but are checked only for broken rules.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Settings.h"
#include "platform/SessionFile.h"
#include "platform/SessionLog.h"
#include "platform/TempFolder.h"
#include "tests/support/SavedGameFiles.h"
#include "tools/sim/BalanceReport.h"
#include "tools/sim/DayBot.h"
#include "tools/sim/DayDriver.h"
#include "tools/sim/HeadlessGame.h"
#include "tools/sim/Monkey.h"
#include "tools/sim/Simulation.h"
#include "tools/sim/StartingStore.h"

namespace {

namespace fs = std::filesystem;
using platform::TempFolder;

const std::string kStore = core::settings::kStoreName;

// A file that cannot be opened gives an empty list, so the callers' size checks fail before any
// row is indexed.
std::vector<std::string> linesOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Splits at every comma with no regard for quotes, so it suits only reports whose fields hold no
// commas. A trailing empty field is dropped: "a,b," gives two fields, not three.
std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
    return fields;
}

TEST(Simulator, TheCommandLineTakesWhatItKnowsAndNamesWhatItDoesNot) {
    const sim::Options options = sim::parseOptions(
        {"--player", "monkey", "--seed", "42", "--days", "10", "--level", "30", "--out", "x"});
    EXPECT_EQ(sim::parseOptions({"--careers", "3", "--jobs", "2"}).jobs, 2);
    EXPECT_EQ(options.player, sim::Player::Monkey);
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.days, 10);
    EXPECT_EQ(options.level, 30);
    EXPECT_EQ(options.out, "x");
    // The numbers sit just outside the accepted ranges: 0 below 1, and 100 above 99. "7x" must be
    // refused whole, not read as 7, and a monkey without --days is refused although the option
    // itself is valid.
    const struct {
        std::vector<std::string> args;
        std::string says;
    } wrong[] = {
        {{"--player", "cat"}, "bot or monkey"},
        {{"--days", "0"}, "--days takes a whole number from 1"},
        {{"--level", "100"}, "--level takes a whole number from 1 to 99"},
        {{"--seed", "7x"}, "not \"7x\""},
        {{"--jobs", "0"}, "--jobs takes a whole number from 1"},
        {{"--player", "monkey"}, "the monkey needs --days"},
        {{"--out"}, "--out needs a value"},
        {{"--fast"}, "unknown option \"--fast\""},
    };
    for (const auto& c : wrong) {
        try {
            sim::parseOptions(c.args);
            // Reached only when the parser accepts bad arguments. It records the failure without
            // leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.says;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
}

// The bot's days, as crust-sim plays them: each ends, each is a row of the report,
// and the rows follow each other as a career does.
TEST(Simulator, TheBotPlaysDaysThroughAndReportsEachAsARow) {
    TempFolder out;
    // The number of careers is left at its default, and the five lines expected below (a header
    // and four days) rely on that being one career.
    sim::Options options;
    options.days = 4;
    options.out = out.path();
    options.progress = false;
    std::ostringstream said;
    ASSERT_EQ(sim::runBot(options, said), 0) << said.str();

    const std::vector<std::string> rows = linesOf(out.path() / "careers.csv");
    ASSERT_EQ(rows.size(), 5u);
    const std::vector<std::string> header = fieldsOf(rows[0]);
    // Looks columns up by header name, so reordering the report's columns does not disturb the
    // test. A name must match the header exactly, since a miss yields an index one past the last
    // field.
    auto column = [&](const std::string& name) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) -
                                        header.begin());
    };
    double cash = 0;
    for (std::size_t day = 1; day < rows.size(); ++day) {
        const std::vector<std::string> row = fieldsOf(rows[day]);
        ASSERT_EQ(row.size(), header.size());
        EXPECT_EQ(row[column("day")], std::to_string(day));
        EXPECT_GT(std::stoi(row[column("served")]), 0) << "day " << day;
        const double cashAfter = std::stod(row[column("cash_after")]);
        EXPECT_NE(cashAfter, cash) << "day " << day;  // every day's takings change the purse
        cash = cashAfter;
    }
    EXPECT_EQ(linesOf(out.path() / "levels.csv").size(), 2u);  // header and level 1
    EXPECT_TRUE(fs::exists(out.path() / "summary.txt"));
}

// Each career is played from its own seed, so careers played at once on several
// threads report what they report one after the other.
TEST(Simulator, CareersPlayedAtOnceReportWhatTheyReportOneByOne) {
    // Returns the files' lines, not their paths, because the folder object ends with each call.
    // The check inside is an EXPECT because ASSERT macros need a function returning void.
    auto report = [](int jobs) {
        TempFolder out;
        sim::Options options;
        // Fewer than ten careers keeps the career number to one digit, which the substr(1)
        // comparison below needs in order to strip it from the row.
        options.careers = 5;
        options.days = 2;
        options.level = 20;
        options.jobs = jobs;
        options.out = out.path();
        options.progress = false;
        std::ostringstream said;
        EXPECT_EQ(sim::runBot(options, said), 0) << said.str();
        std::vector<std::vector<std::string>> files;
        for (const char* file : {"careers.csv", "levels.csv", "summary.txt"}) {
            files.push_back(linesOf(out.path() / file));
        }
        return files;
    };
    const auto oneByOne = report(1);
    const std::vector<std::string>& rows = oneByOne[0];
    ASSERT_EQ(rows.size(), 1u + 5 * 2);
    // Rows must come in career order, two days each: rows 1 and 2 belong to career 0, rows 9 and
    // 10 to career 4.
    for (std::size_t row = 1; row < rows.size(); ++row) {
        EXPECT_EQ(fieldsOf(rows[row])[0], std::to_string((row - 1) / 2)) << rows[row];
    }
    // Careers from different seeds play different days: the same day's figures differ.
    EXPECT_NE(rows[1].substr(1), rows[3].substr(1));
    // Three jobs do not divide five careers evenly, and eight are more than there are careers.
    // Since summary.txt is compared too, it cannot mention timings, the folder or the job count.
    EXPECT_EQ(report(3), oneByOne);
    EXPECT_EQ(report(8), oneByOne);
}

// Percentiles interpolate between sorted neighbours at position p * (n - 1). For 1, 2, 3 the tenth
// lies at 0.2, giving 1.2, and the ninetieth at 1.8, giving 2.8. With eleven values the positions
// are the whole indices 1, 5 and 9, so the outlier 100 never shows. No values give zeros.
TEST(Simulator, TheSpreadIsTheMedianAndTheTenthAndNinetiethPercentiles) {
    const struct {
        std::vector<double> values;
        sim::Spread spread;
    } cases[] = {
        {{}, {0, 0, 0}},
        {{7}, {7, 7, 7}},
        {{3, 1, 2}, {1.2, 2, 2.8}},
        {{10, 0, 5, 5, 20, 0, 0, 5, 5, 10, 100}, {0, 5, 20}},
    };
    for (const auto& c : cases) {
        const sim::Spread got = sim::spreadOf(c.values);
        EXPECT_DOUBLE_EQ(got.p10, c.spread.p10);
        EXPECT_DOUBLE_EQ(got.median, c.spread.median);
        EXPECT_DOUBLE_EQ(got.p90, c.spread.p90);
    }
}

TEST(Simulator, TheReportCountsTheDaysEachCareerSpendsAtALevel) {
    TempFolder out;
    sim::BalanceReport report(out.path());
    auto day = [](int level, double total) {
        sim::DayRecord record;
        record.level = level;
        record.total = total;
        return record;
    };
    // Career 0 spends 2 days at level 1 and career 1 spends 4, so the spread of {2, 4} is 2.2, 3,
    // 3.8. Level 2 has {1, 2}, giving 1.1, 1.5, 1.9. The unfinished career counts in both.
    for (int level : {1, 1, 2}) report.add(0, day(level, 10));
    report.endCareer(0, true);
    for (int level : {1, 1, 1, 1, 2, 2}) report.add(1, day(level, 20));
    report.endCareer(1, false);
    const std::string summary = report.finish();
    EXPECT_NE(summary.find("careers finished: 1, unfinished: 1"), std::string::npos) << summary;
    const std::vector<std::string> levels = linesOf(out.path() / "levels.csv");
    ASSERT_EQ(levels.size(), 3u);
    const std::vector<std::string> one = fieldsOf(levels[1]), two = fieldsOf(levels[2]);
    EXPECT_EQ((std::vector<std::string>(one.begin(), one.begin() + 5)),
              (std::vector<std::string>{"1", "2", "2.2", "3", "3.8"}));
    EXPECT_EQ((std::vector<std::string>(two.begin(), two.begin() + 5)),
              (std::vector<std::string>{"2", "2", "1.1", "1.5", "1.9"}));
}

// A session played back ends as the played one did: the same store, the same sounds
// in the same order.
void expectReplayedAlike(const fs::path& session, sim::HeadlessGame& played) {
    // The replay starts in a folder of its own, so whatever store it ends with comes from the log
    // and not from the played game's files.
    TempFolder again;
    const sim::Replayed replayed =
        sim::replaySession(platform::readSessionLog(session, kStore), again.path());
    EXPECT_EQ(replayed.broken, "");
    EXPECT_EQ(replayed.sounds, played.sounds());
    // Compares files on disk, so the played game must be one that saves to its folder, not one
    // keeping its saves in memory.
    EXPECT_EQ(platform::copyStoreFiles(again.path(), kStore),
              platform::copyStoreFiles(played.saveFolder(), kStore));
}

TEST(Simulator, ARecordedDayReplaysToTheSameStoreAndSounds) {
    TempFolder folder, files;
    sim::prepareStore(folder.path(), 3);
    sim::HeadlessGame game(11, folder.path());
    game.create();
    const fs::path file = files.path() / "day.replay";
    {
        // The session is given the store folder before the day changes it, and the inner block
        // destroys it before the log is read back.
        platform::SessionFile session(file, game.seed(), folder.path(), kStore, game.input());
        sim::DayDriver driver(game);
        sim::DayBot bot(game, driver);
        driver.playDay();
        ASSERT_TRUE(bot.playDay().ended);
        bot.backToDayMenu();
    }
    // Keeps the comparison of sounds from passing on a day that hardly made any.
    ASSERT_GT(game.sounds().size(), 20u);
    expectReplayedAlike(file, game);
}

// The bot's careers keep their saves in memory: a day played so ends with the text a
// day played with files writes, while the starting store's folder stays as it was.
TEST(Simulator, ADayWithSavesInMemoryEndsAsADayWithFilesAndLeavesTheFolderAlone) {
    TempFolder onFiles, inMemory;
    sim::prepareStore(onFiles.path(), 3);
    sim::prepareStore(inMemory.path(), 3);
    // Taken before the game is built, so that even a rewrite with identical bytes would show as a
    // changed time.
    const auto before = fs::last_write_time(inMemory.path() / (kStore + ".json"));
    const auto startingStore = platform::copyStoreFiles(inMemory.path(), kStore);
    // Both games share seed 11 and equal starting stores, leaving the place of the saves as the
    // only difference.
    sim::HeadlessGame files(11, onFiles.path()), memory(11, inMemory.path(), true);
    for (sim::HeadlessGame* game : {&files, &memory}) {
        game->create();
        sim::DayDriver driver(*game);
        sim::DayBot bot(*game, driver);
        driver.playDay();
        ASSERT_TRUE(bot.playDay().ended);
        bot.backToDayMenu();
    }
    EXPECT_EQ(memory.sounds(), files.sounds());
    EXPECT_EQ(memory.game().so->committedText(),
              testing_support::readBytes(onFiles.path() / (kStore + ".json")));
    EXPECT_EQ(platform::copyStoreFiles(inMemory.path(), kStore), startingStore);
    EXPECT_EQ(fs::last_write_time(inMemory.path() / (kStore + ".json")), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(inMemory.path()), {}),
              static_cast<std::ptrdiff_t>(startingStore.size()))
        << "no other files";
}

TEST(Simulator, TheMonkeysSessionReplaysToTheSameStoreAndSounds) {
    TempFolder scratch, out;
    sim::prepareStore(scratch.path() / "store", 1);
    sim::Monkey monkey(scratch.path(), out.path(), 5, {1, 99});
    ASSERT_EQ(monkey.play(6), std::nullopt);
    EXPECT_EQ(monkey.tally().daysStarted, 6);
    EXPECT_GT(monkey.tally().events, 100);
    // The monkey is still alive here, so its log has to be readable on disk as soon as play()
    // returns.
    expectReplayedAlike(out.path() / "session.replay", monkey.game());
}

// Faults the soak found, kept as the sessions that showed them: played back, every
// rule holds throughout.
TEST(Simulator, TheSoaksFaultsStayFixed) {
    const fs::path folder = fs::path(CRUST_RUSH_TEST_DATA_DIR) / "replays";
    int replays = 0;
    // Every entry is read as a session log, so the folder may hold nothing but recordings.
    for (const auto& entry : fs::directory_iterator(folder)) {
        TempFolder store;
        const sim::Replayed replayed =
            sim::replaySession(platform::readSessionLog(entry.path(), kStore), store.path());
        EXPECT_EQ(replayed.broken, "") << entry.path().filename();
        ++replays;
    }
    // A lower bound, so an emptied folder fails while added recordings need no change here.
    EXPECT_GE(replays, 2);
}

}  // namespace
