// Offline earnings in the real program: the automation script collects after two hours in the
// background; a game quit and started again two hours later pays the absence once; and a game
// killed right after collecting has the payout and a new time of leaving on disk.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/PrintedOutput.h"
#include "support/ProgramRunner.h"
#include "support/StoredPrefs.h"

namespace fs = std::filesystem;

namespace {

using testsupport::PrintedNumber;
using testsupport::PrintedNumbers;
using testsupport::ProgramRun;
using testsupport::RunGame;
using testsupport::ShellQuoted;
using testsupport::StoredText;

// Local time is UTC in these runs, so the stored time of leaving reads as a --clock moment.
constexpr const char* kEnvironment = "TZ=UTC";
// Within a collection's frames the balance also takes a few seconds of the tyres' production.
constexpr long kProductionSlack = 200;

// The stored "MM/dd/yyyy HH:mm:ss" stamp as seconds since 1970 (UTC); -1 when it does not parse.
long long StampSeconds(const std::string& stamp) {
    std::tm tm{};
    if (std::sscanf(stamp.c_str(), "%d/%d/%d %d:%d:%d", &tm.tm_mon, &tm.tm_mday, &tm.tm_year, &tm.tm_hour,
                    &tm.tm_min, &tm.tm_sec) != 6)
        return -1;
    tm.tm_mon -= 1;
    tm.tm_year -= 1900;
    return static_cast<long long>(timegm(&tm));
}

std::string ClockArgument(long long seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return std::string(" --clock ") + text;
}

class OfflineProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("gearloft-offline-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Save() const { return "--headless --data-dir " + ShellQuoted((dir / "save").string()); }
    fs::path Prefs() const { return dir / "save" / "prefs.sqlite"; }
    std::string Script(const std::string& name, const std::string& text) const {
        std::ofstream(dir / name) << text;
        return " --script " + ShellQuoted((dir / name).string());
    }
    long long StoredStamp() const { return StampSeconds(StoredText(Prefs(), "offline_game_time")); }

    // A first game that buys the first tyre cells (offline earnings start with them) and quits.
    long long PlayFirstGame() {
        ProgramRun first = RunGame(Save() + " --clock 2026-06-01T10:00:00Z" +
                                       Script("first.txt", "wait 5\ntap TIRES/buttonView\nwait 2\nquit\n"),
                                   kEnvironment);
        EXPECT_EQ(first.status, 0) << first.output;
        const long long left = StoredStamp();
        EXPECT_GT(left, 0) << "the first game stored no time of leaving";
        return left;
    }

    fs::path dir;
};

TEST_F(OfflineProgramTest, TheScriptSeesTheBalanceGrowByTheShownAmounts) {
    const fs::path script = fs::path(GEARLOFT_TEST_DATA_DIR) / "offline.txt";
    ProgramRun run = RunGame(Save() + " --ads instant --clock 2026-06-01T10:00:00Z --script " +
                             ShellQuoted(script.string()));
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<long> plain = PrintedNumbers(run.output, "finalCellsUserCanGetTextView");
    const std::vector<long> video = PrintedNumbers(run.output, "adButtonTextView2");
    const std::vector<long> balance = PrintedNumbers(run.output, "totalUserCellsTextView");
    ASSERT_EQ(plain.size(), 2u) << run.output;
    ASSERT_EQ(video.size(), 1u) << run.output;
    ASSERT_EQ(balance.size(), 4u) << run.output;
    for (long value : plain) ASSERT_GT(value, 0) << run.output;
    ASSERT_GT(video[0], 0) << run.output;
    EXPECT_NEAR(video[0], 2 * plain[0], 1) << "the video pays twice the plain amount";
    struct Collection {
        const char* name;
        long before;
        long after;
        long shown;
    };
    for (const Collection& c : {Collection{"the video after two hours", balance[0], balance[1], video[0]},
                                Collection{"plainly after ten minutes", balance[2], balance[3], plain[1]}}) {
        SCOPED_TRACE(c.name);
        EXPECT_GE(c.after - c.before, c.shown) << run.output;
        EXPECT_LT(c.after - c.before, c.shown + kProductionSlack) << run.output;
    }
}

TEST_F(OfflineProgramTest, TwoHoursAfterAQuitTheNextStartPaysOnceAndTheStartAfterItNothing) {
    const long long left = PlayFirstGame();
    ASSERT_GT(left, 0);

    ProgramRun back = RunGame(Save() + ClockArgument(left + 7200) +
                                  Script("back.txt",
                                         "wait 5\nexpect OfflineEnergyView/content active true\n"
                                         "print offlineTimeTextView\nprint finalCellsUserCanGetTextView\n"
                                         "print totalUserCellsTextView\ntap closePopupButtonView\nwait 1.1\n"
                                         "expect OfflineEnergyView/content active false\n"
                                         "print totalUserCellsTextView\nquit\n"),
                              kEnvironment);
    ASSERT_EQ(back.status, 0) << back.output;
    EXPECT_NE(back.output.find("offlineTimeTextView\t02:00:0"), std::string::npos) << back.output;
    const long shown = PrintedNumber(back.output, "finalCellsUserCanGetTextView");
    const std::vector<long> balance = PrintedNumbers(back.output, "totalUserCellsTextView");
    ASSERT_GT(shown, 0) << back.output;
    ASSERT_EQ(balance.size(), 2u) << back.output;
    EXPECT_GE(balance[1] - balance[0], shown) << back.output;
    EXPECT_LT(balance[1] - balance[0], shown + kProductionSlack) << back.output;

    // Started again two seconds after that game quit: nothing more to pay.
    const long long leftAgain = StoredStamp();
    ASSERT_GE(leftAgain, left + 7200);
    ProgramRun again = RunGame(Save() + ClockArgument(leftAgain + 2) +
                                   Script("again.txt",
                                          "wait 5\nexpect OfflineEnergyView/content active false\n"
                                          "print totalUserCellsTextView\nquit\n"),
                               kEnvironment);
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(again.output.find("Offline earnings collected"), std::string::npos) << again.output;
    EXPECT_GE(PrintedNumber(again.output, "totalUserCellsTextView"), balance[1]) << again.output;
}

TEST_F(OfflineProgramTest, AGameKilledRightAfterCollectingKeepsThePayoutAndDoesNotPayAgain) {
    const long long left = PlayFirstGame();
    ASSERT_GT(left, 0);
    const std::string collect =
        Script("collect.txt", "wait 5\ntap closePopupButtonView\nwait 100000\nquit\n");
    {
        testsupport::RunningGame game(Save() + ClockArgument(left + 7200) + collect, kEnvironment,
                                      dir / "collect.out");
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(game.WaitForOutput("Offline earnings collected: "))
            << testsupport::FileText(dir / "collect.out");
        game.Signal(SIGKILL);
        game.Finish();
    }
    // The stamp names the collection, not the time of leaving before it.
    const long long stamp = StoredStamp();
    EXPECT_GE(stamp, left + 7200)
        << "the killed game left the old time of leaving: the absence would pay again";
    const long storedBalance = std::stol(
        StoredText(Prefs(), "user_total_cell").empty() ? "-1" : StoredText(Prefs(), "user_total_cell"));

    ProgramRun again = RunGame(Save() + ClockArgument(stamp + 2) +
                                   Script("again.txt",
                                          "wait 5\nexpect OfflineEnergyView/content active false\n"
                                          "print totalUserCellsTextView\nquit\n"),
                               kEnvironment);
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_GE(PrintedNumber(again.output, "totalUserCellsTextView"), storedBalance) << again.output;
    // The payout itself is on disk: more than the first game's cells and a few seconds of production.
    EXPECT_GT(storedBalance, 1000) << "the payout of two hours was lost";
}

TEST_F(OfflineProgramTest, AStartWithTheClockSetBackPaysNothingAndLeavesTheEarlierTime) {
    const long long left = PlayFirstGame();
    ASSERT_GT(left, 0);
    ProgramRun back =
        RunGame(Save() + ClockArgument(left - 3 * 3600) +
                    Script("back.txt", "wait 5\nexpect OfflineEnergyView/content active false\nquit\n"),
                kEnvironment);
    ASSERT_EQ(back.status, 0) << back.output;
    EXPECT_EQ(back.output.find("Offline earnings collected"), std::string::npos) << back.output;
    // The quit renewed the time of leaving with the clock as it now reads.
    EXPECT_LT(StoredStamp(), left - 3 * 3600 + 60);
}

}  // namespace
