// The real game on a folder anyone may write, under a umask that takes nothing away: afterwards
// the folder is the player's alone and so is every file the game left in it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/storage/TempFolder.h"
#include "support/ProgramRunner.h"

namespace {

namespace fs = std::filesystem;

mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

TEST(OwnerOnlyFiles, TheGameMakesItsFolderAndFilesOwnerOnlyUnderAnyUmask) {
    testsupport::TempFolder root;
    const fs::path folder = root.path() / "save";
    fs::create_directory(folder);
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0);

    const testsupport::ProgramRun run = testsupport::RunGame(
        "--headless --seconds 5 --consent yes --data-dir " + testsupport::ShellQuoted(folder.string()),
        "umask 000 &&");
    ASSERT_EQ(run.status, 0) << run.output;

    EXPECT_EQ(ModeOf(folder), 0700u);
    for (const char* name : {"prefs.sqlite", "log.txt", "gearloft.lock"})
        EXPECT_TRUE(fs::exists(folder / name)) << name;
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(ModeOf(entry.path()), 0600u) << entry.path().filename();
}

}  // namespace
