// One game per data folder: a second start on a folder in use is refused; the lock ends with the game.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "platform/storage/TempFolder.h"
#include "support/ProgramRunner.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProgramRun;
using testsupport::RunGame;
using testsupport::ShellQuoted;

TEST(SingleInstance, ASecondGameOnTheSameFolderIsRefusedWhileTheFirstRuns) {
    testsupport::TempFolder root;
    const fs::path folder = root.path() / "save";
    // Far more game time than the test lasts: it is stopped below.
    const std::string onFolder = " --data-dir " + ShellQuoted(folder.string());
    testsupport::RunningGame first("--headless --seconds 1000000" + onFolder, "", root.path() / "first.out");
    ASSERT_TRUE(first.started());
    // The first game logs this once it holds the folder and its scenes run.
    ASSERT_TRUE(first.WaitForOutput("Start to initialize")) << "the first game never got going";

    const ProgramRun second = RunGame("--headless --seconds 1" + onFolder);
    EXPECT_NE(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("the game is already running on that folder (" + folder.string() + ")"),
              std::string::npos)
        << second.output;
    EXPECT_TRUE(first.Running()) << "the first game goes on";

    // However the first one ends, even by kill -9, the folder is free again.
    first.Signal(SIGKILL);
    first.Finish();
    const ProgramRun third = RunGame("--headless --seconds 1" + onFolder);
    EXPECT_EQ(third.status, 0) << third.output;
}

}  // namespace
