// The real program given command lines and script lines it cannot carry out: each is refused with
// a line naming it and a non-zero exit status, never an abort or a run that quietly does nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/ProgramRunner.h"

namespace fs = std::filesystem;
using testsupport::ProgramRun;
using testsupport::RunGame;
using testsupport::ShellQuoted;

namespace {

// Runs the real game headless with arguments or scripts it has to turn down, and checks both the
// exit status and the text it prints. The fixture gives each test its own temporary folder, and
// Run points the game's environment there before starting it. Status 2 goes with a refused command
// line, status 1 with a script that could not be opened or carried out.
constexpr int kCommandLineError = 2;
constexpr int kScriptFailed = 1;

class CommandLineProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep tests running in parallel processes out
        // of each other's folder. Ids can come round again, so whatever an earlier run left there
        // is cleared first.
        dir = fs::temp_directory_path() / ("gearloft-command-line-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the game headless with `arguments`; should it start after all, its data folder (also the
    // one it would find by itself) is under the test's folder, never the player's.
    ProgramRun Run(const std::string& arguments) {
        const std::string home = (dir / "home").string();
        // The empty XDG_DATA_HOME overrides an inherited one. Neither "home" nor "env" is created
        // by the fixture, so finding one after a run means the game made it.
        return RunGame("--headless " + arguments,
                       "HOME=" + ShellQuoted(home) +
                           " XDG_DATA_HOME= GEARLOFT_DATA_DIR=" + ShellQuoted((dir / "env").string()));
    }
    std::string DataDir() const { return "--data-dir " + ShellQuoted((dir / "data").string()); }

    fs::path dir;
};

TEST_F(CommandLineProgramTest, OptionsNoRunCanCarryOutAreRefused) {
    const std::string range = "1970-01-01 to 9000-01-01 (UTC)";
    const std::string seconds = "--seconds takes 0 to 31536000 seconds (a year) of game time, not ";
    struct Case {
        std::string arguments;
        std::string message;
    };
    const Case cases[] = {
        {"--seconds inf", seconds + "'inf'"},
        {"--seconds nan", seconds + "'nan'"},
        {"--seconds 1e300", seconds + "'1e300'"},
        {"--fps nan", "--fps needs a frame rate from 1 to 1000, not 'nan'"},
        {"--data-dir ''", "--data-dir needs a folder, not an empty name"},
        {"--clock 9999-12-31T23:59:59Z",
         "--clock takes a moment from " + range + ", not '9999-12-31T23:59:59Z'"},
        {"--clock 0001-01-01T00:00:00Z",
         "--clock takes a moment from " + range + ", not '0001-01-01T00:00:00Z'"},
    };
    for (const Case& c : cases) {
        // The empty --data-dir case goes without the usual folder: with two --data-dir options on
        // one line it would be unclear which one the game judged.
        ProgramRun r = Run(c.arguments + (c.arguments.starts_with("--data-dir") ? "" : " " + DataDir()));
        EXPECT_EQ(r.status, kCommandLineError) << c.arguments << "\n" << r.output;
        EXPECT_NE(r.output.find("gearloft: " + c.message + "\n"), std::string::npos) << c.arguments << "\n"
                                                                                     << r.output;
    }
    EXPECT_FALSE(fs::exists(dir / "home")) << "a refused command line touched the default save folder";
    EXPECT_FALSE(fs::exists(dir / "env"))
        << "a refused command line touched the save folder of the environment";
}

TEST_F(CommandLineProgramTest, ScriptLinesNoRunCanCarryOutFailTheScript) {
    const std::string past = ": the clocks would leave 1970-01-01 to 9000-01-01 (UTC)";
    struct Case {
        std::string script;
        std::string failure;  // after "<script>:"
    };
    // The number that opens each failure is the script line at fault. 3000000000 does not fit a
    // signed 32-bit integer (at most 2147483647), so a count narrowed before the limit is checked
    // would show here. 315569520000 s is 10000 years, which leaves the range in a single move.
    const Case cases[] = {
        {"wait 1e300\n", "1: wait 1e300: at most 31536000 seconds (a year) at a time"},
        {"frames 1e30\n", "1: frames 1e30: at most 100000000 at a time"},
        {"frames 3000000000\n", "1: frames 3000000000: at most 100000000 at a time"},
        {"clock +1e300\n", "1: clock +1e300" + past},
        {"clock +315569520000\n", "1: clock +315569520000" + past},
        // 2026-01-01 is 220078166400 s before 9000-01-01: the first move stops three months short.
        {"frames 1\nclock +220070000000\nclock +31536000\n", "3: clock +31536000" + past},
    };
    int number = 0;
    for (const Case& c : cases) {
        const fs::path script = dir / ("script" + std::to_string(++number) + ".txt");
        // The temporary stream is closed at the end of this statement, so the whole script is on
        // disk before the game opens it.
        std::ofstream(script) << c.script;
        ProgramRun r =
            Run("--clock 2026-01-01T00:00:00Z " + DataDir() + " --script " + ShellQuoted(script.string()));
        EXPECT_EQ(r.status, kScriptFailed) << c.script << r.output;
        EXPECT_NE(r.output.find(script.string() + ":" + c.failure + "\n"), std::string::npos)
            << c.script << r.output;
    }
}

// On Linux a folder can be opened for reading and fails only when it is read, so without a check
// of its own it could pass for an empty script and a successful run.
TEST_F(CommandLineProgramTest, AFolderGivenAsTheScriptFailsTheRun) {
    const fs::path folder = dir / "scripts";
    fs::create_directories(folder);
    ProgramRun r = Run(DataDir() + " --script " + ShellQuoted(folder.string()));
    EXPECT_EQ(r.status, kScriptFailed) << r.output;
    EXPECT_NE(r.output.find(folder.string() + ": cannot open the script: it is a folder\n"),
              std::string::npos)
        << r.output;
}

}  // namespace
