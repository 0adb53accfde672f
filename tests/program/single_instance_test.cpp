// One game per data folder: a second start on a folder in use is refused; the lock ends with the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/storage/TempFolder.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using testsupport::BackgroundGame;
using testsupport::GameRun;
using testsupport::RunGameToEnd;

TEST(SingleInstance, ASecondGameOnTheSameFolderIsRefusedWhileTheFirstRuns) {
    testsupport::TempFolder root;
    const fs::path folder = root.path() / "save";
    // Far more game time than the test lasts: it is stopped below.
    BackgroundGame first({"--headless", "--seconds", "1000000", "--data-dir", folder.string()});
    ASSERT_TRUE(first.started());
    // The first game logs this once it holds the folder and its scenes run.
    ASSERT_TRUE(testsupport::WaitFor(
        [&] {
            return testsupport::FileText(folder / "log.txt").find("Start to initialize") != std::string::npos;
        },
        [&] { return first.Running(); }))
        << "the first game never got going";

    const GameRun second = RunGameToEnd({"--headless", "--seconds", "1", "--data-dir", folder.string()});
    EXPECT_NE(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("the game is already running on that folder (" + folder.string() + ")"),
              std::string::npos)
        << second.output;
    EXPECT_TRUE(first.Running()) << "the first game goes on";

    // However the first one ends, even by kill -9, the folder is free again.
    first.Kill();
    const GameRun third = RunGameToEnd({"--headless", "--seconds", "1", "--data-dir", folder.string()});
    EXPECT_EQ(third.status, 0) << third.output;
}

}  // namespace
