// Runs the real program as a player or a script would, and reads what it leaves behind.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/PrintedOutput.h"
#include "support/ProgramRunner.h"
#include "support/StoredPrefs.h"

namespace fs = std::filesystem;

namespace {

using testsupport::PrintedNumber;
using testsupport::ProgramRun;
using testsupport::RunGame;
using testsupport::ShellQuoted;
using testsupport::StoredText;

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("gearloft-program-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(ProgramTest, HeadlessRunExitsCleanlyAndLeavesAReadableStore) {
    ProgramRun r = RunGame("--headless --seconds 5 --data-dir '" + dir.string() + "'");
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(fs::exists(dir / "prefs.sqlite"));
    EXPECT_TRUE(fs::exists(dir / "log.txt"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((dir / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok");
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST_F(ProgramTest, ScriptsPrintAndAFailedExpectationExitsWithOne) {
    fs::create_directories(dir);
    // The loading scene hands over to the game scene after a few seconds.
    std::ofstream(dir / "good.txt") << "wait 5\ntap TIRES/buttonView\nframes 2\nexpect TIRES/rangeTextView text \"10\"\n"
                                       "print TIRES/rangeTextView\nquit\n";
    std::ofstream(dir / "bad.txt") << "wait 5\nexpect TIRES/rangeTextView text \"5\"\n";
    ProgramRun good = RunGame("--headless --data-dir '" + dir.string() + "' --script '" + (dir / "good.txt").string() + "'");
    EXPECT_EQ(good.status, 0) << good.output;
    EXPECT_NE(good.output.find("TIRES/rangeTextView\t10"), std::string::npos) << good.output;

    // A fresh data folder starts without the good run's cells.
    ProgramRun bad = RunGame("--headless --data-dir '" + (dir / "fresh").string() + "' --script '" + (dir / "bad.txt").string() + "'");
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.output.find("bad.txt:2: expect TIRES/rangeTextView text \"5\": it is \"0\""), std::string::npos)
        << bad.output;
}

// A game that quits and starts again on the same folder finds what it had: the cells bought for a
// part, the upgrade bought and the balance left after paying for both.
TEST_F(ProgramTest, AGameStartedAgainOnItsFolderHasItsBalancePartsAndUpgradesBack) {
    fs::create_directories(dir);
    const std::string save = "--headless --data-dir " + ShellQuoted((dir / "save").string());
    // Ten cells for the tires, ten minutes of their production, then the first upgrade (offline
    // earnings, 10k); its next price is 20k.
    std::ofstream(dir / "play.txt") << "wait 5\ntap TIRES/buttonView\nwait 600\ntap updatesScrollButton\nwait 1\n"
                                       "expect upgradesScrollView/content/buttionSmallTextView text \"10k\"\n"
                                       "tap upgradesScrollView/content/buttonView\nframes 2\n"
                                       "expect upgradesScrollView/content/buttionSmallTextView text \"20k\"\n"
                                       "quit\n";
    std::ofstream(dir / "again.txt") << "wait 5\nprint TIRES/rangeTextView\ntap updatesScrollButton\nwait 1\n"
                                        "print upgradesScrollView/content/buttionSmallTextView\n"
                                        "print totalUserCellsTextView\nquit\n";
    ProgramRun play = RunGame(save + " --clock 2026-06-01T10:00:00Z --script " + ShellQuoted((dir / "play.txt").string()));
    ASSERT_EQ(play.status, 0) << play.output;
    // What the first run saved, after paying 10k of its 11k or so.
    const std::string stored = StoredText(dir / "save" / "prefs.sqlite", "user_total_cell");
    ASSERT_FALSE(stored.empty()) << "the first run saved no balance";
    const double paidBalance = std::stod(stored);
    ASSERT_GT(paidBalance, 0);
    ASSERT_LT(paidBalance, 10000);

    // Started again right after the first run's last moment.
    ProgramRun again =
        RunGame(save + " --clock 2026-06-01T10:10:07Z --script " + ShellQuoted((dir / "again.txt").string()));
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_NE(again.output.find("TIRES/rangeTextView\t10\n"), std::string::npos) << again.output;
    EXPECT_NE(again.output.find("upgradesScrollView/content/buttionSmallTextView\t20k\n"), std::string::npos)
        << again.output;
    // The balance goes on from where it was (the tires earn under twenty cells a second, for the
    // few seconds the start takes): a fresh start would have neither.
    const long balance = PrintedNumber(again.output, "totalUserCellsTextView");
    EXPECT_GE(balance, static_cast<long>(paidBalance)) << again.output;
    EXPECT_LE(balance, paidBalance + 20 * 10) << again.output;
}

// The ready line gives wall time: a headless run makes seconds of game time in a fraction of one.
TEST_F(ProgramTest, TheReadyLineCountsWallTimeNotGameTime) {
    const auto started = std::chrono::steady_clock::now();
    ProgramRun r = RunGame("--headless --seconds 8 --data-dir " + ShellQuoted(dir.string()));
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string marker = "The game is ready, ";
    const size_t at = r.output.find(marker);
    ASSERT_NE(at, std::string::npos) << r.output;
    EXPECT_NE(r.output.find(" s of wall time after the start of the process", at), std::string::npos) << r.output;
    const double reported = std::stod(r.output.substr(at + marker.size()));
    EXPECT_LE(reported, wallSeconds) << "the line gives more time than the whole run took";
}

TEST_F(ProgramTest, TheFirstMinutesOfANewGamePlayAsTheScriptExpects) {
    const fs::path script = fs::path(GEARLOFT_TEST_DATA_DIR) / "first-minutes.txt";
    ProgramRun run = RunGame("--headless --data-dir '" + (dir / "first").string() + "' --script '" + script.string() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("totalUserCellsTextView\t"), std::string::npos) << run.output;
}

TEST_F(ProgramTest, HelpVersionAndBadOptions) {
    ProgramRun help = RunGame("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos);
    ProgramRun version = RunGame("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output.rfind("gearloft ", 0), 0u) << version.output;
    ProgramRun bad = RunGame("--warp-speed");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.output.find("unknown option '--warp-speed'"), std::string::npos);
}

}  // namespace
