// Where the data folder is, and that it is created for its owner only.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "support/EnvGuard.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/DataFolderLock.h"

namespace {

namespace fs = std::filesystem;

// Returns the permission bits of a path, or 0 after a recorded failure when stat fails, since info
// starts zeroed.
mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0);
    // The mask drops the file type and keeps the set-id and sticky bits along with the nine
    // permission bits.
    return info.st_mode & 07777;
}

TEST(DataFolder, ChoosesTheFirstSourceThatIsSet) {
    testsupport::TempFolder root;
    const std::string r = root.path().string();
    // A nullopt field stands for a source that is not set at all.
    struct Case {
        std::optional<fs::path> override;
        std::optional<std::string> dataDir, xdg, home;
        fs::path expected;
    };
    // Each of the first four rows removes the strongest source left, giving the order override,
    // GEARLOFT_DATA_DIR, XDG_DATA_HOME, HOME. A relative XDG path is passed over. The later rows
    // use new names such as home2 and env2, so the folder check cannot succeed on a folder that an
    // earlier row created.
    const Case cases[] = {
        {r + "/cli", r + "/env", r + "/xdg", r + "/home", root.path() / "cli"},
        {std::nullopt, r + "/env", r + "/xdg", r + "/home", root.path() / "env"},
        {std::nullopt, std::nullopt, r + "/xdg", r + "/home", root.path() / "xdg" / "gearloft"},
        {std::nullopt, std::nullopt, std::nullopt, r + "/home",
         root.path() / "home" / ".local" / "share" / "gearloft"},
        {std::nullopt, "", "", r + "/home2",
         root.path() / "home2" / ".local" / "share" / "gearloft"},  // empty = unset
        {std::nullopt, std::nullopt, "relative/xdg", r + "/home3",
         root.path() / "home3" / ".local" / "share" / "gearloft"},
        {fs::path(""), r + "/env2", std::nullopt, r + "/home",
         root.path() / "env2"},  // an empty override is none
    };
    for (const Case& c : cases) {
        // Made inside the loop, so one row's variables are given up before the next row sets its
        // own.
        testsupport::EnvGuard environment(
            {{"GEARLOFT_DATA_DIR", c.dataDir}, {"XDG_DATA_HOME", c.xdg}, {"HOME", c.home}});
        const fs::path folder = platform::ResolveDataFolder(c.override);
        EXPECT_EQ(folder, c.expected);
        EXPECT_TRUE(fs::is_directory(folder)) << folder;
    }
}

TEST(DataFolder, IsCreatedForItsOwnerOnlyAndAnExistingOneIsMadeSo) {
    testsupport::TempFolder root;
    // None of the three levels exists yet, so the parents have to be created as well.
    const fs::path fresh = root.path() / "a" / "b" / "gearloft";
    EXPECT_EQ(platform::ResolveDataFolder(fresh), fresh);
    EXPECT_EQ(ModeOf(fresh), 0700u);

    const fs::path existing = root.path() / "readable";
    fs::create_directory(existing);
    // Set explicitly, because the mode create_directory gives depends on the umask.
    chmod(existing.c_str(), 0755);
    EXPECT_EQ(platform::ResolveDataFolder(existing), existing);
    EXPECT_EQ(ModeOf(existing), 0700u);
}

TEST(DataFolder, GivesAnAbsolutePathForARelativeOverride) {
    testsupport::TempFolder root;
    const fs::path before = fs::current_path();
    fs::current_path(root.path());
    const fs::path folder = platform::ResolveDataFolder(fs::path("relative") / "data/");
    // The working directory belongs to the whole process, so it is put back before any check.
    fs::current_path(before);
    EXPECT_TRUE(folder.is_absolute());
    // The temp folder may be reached through a symbolic link, hence canonical. The slash that
    // ended "data/" must be gone, as the two paths would otherwise compare unequal.
    EXPECT_EQ(folder, fs::canonical(root.path()) / "relative" / "data");
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST(DataFolder, AFileInTheWayIsAnError) {
    testsupport::TempFolder root;
    const fs::path file = root.path() / "taken";
    std::ofstream(file) << "not a folder";
    EXPECT_THROW(platform::ResolveDataFolder(file), fs::filesystem_error);
    // A path below a regular file cannot be created either.
    EXPECT_THROW(platform::ResolveDataFolder(file / "below"), fs::filesystem_error);
}

TEST(DataFolderLock, OneHolderAtATime) {
    testsupport::TempFolder root;
    // Held in an optional so that the test can release the lock midway by destroying it.
    std::optional<platform::DataFolderLock> first;
    first.emplace(root.path());
    try {
        platform::DataFolderLock second(root.path());
        ADD_FAILURE() << "a second lock on a folder in use";
    } catch (const platform::DataFolderInUse& e) {
        EXPECT_NE(std::string(e.what()).find("the game is already running on that folder (" +
                                             root.path().string() + ")"),
                  std::string::npos)
            << e.what();
    }
    first.reset();
    EXPECT_NO_THROW(platform::DataFolderLock again(root.path())) << "the lock file left behind holds nothing";
}

}  // namespace
