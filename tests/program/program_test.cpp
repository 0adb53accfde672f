// Runs the real program as a player or a script would, and reads what it leaves behind.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

struct ProgramRun {
    int status = -1;
    std::string output;  // stdout and stderr together
};

ProgramRun RunGame(const std::string& arguments) {
    std::string command = std::string("'") + GEARLOFT_GAME_BINARY + "' " + arguments + " 2>&1";
    ProgramRun r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) r.output.append(buffer.data(), n);
    int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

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

    // A fresh data folder: the good run saved its cells.
    ProgramRun bad = RunGame("--headless --data-dir '" + (dir / "fresh").string() + "' --script '" + (dir / "bad.txt").string() + "'");
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.output.find("bad.txt:2: expect TIRES/rangeTextView text \"5\": it is \"0\""), std::string::npos)
        << bad.output;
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
