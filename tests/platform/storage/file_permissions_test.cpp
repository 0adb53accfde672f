// The player's files are the player's alone: the data folder is made owner-only, and every file the
// game creates in it (save, its WAL companions, log, analytics, lock) is 0600 whatever the umask.
// A folder that cannot be written is named as such.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "TempFolder.h"
#include "platform/desktop/JsonLinesAnalytics.h"
#include "platform/desktop/SqliteKeyValueStore.h"
#include "platform/engine/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/DataFolderLock.h"

namespace {

namespace fs = std::filesystem;

// The sticky bit is part of the result, which the 01777 check below depends on.
mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// Sets the process-wide umask for one scope. umask returns the mask it replaces, so one call both
// sets the new value and saves the old; the destructor restores it even when an ASSERT leaves the
// test early.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : previous_(umask(mask)) {}
    ~ScopedUmask() { umask(previous_); }

private:
    mode_t previous_;
};

class FilePermissionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrEnabled(false);
        engine::Debug::BeginCapture();
    }
    void TearDown() override {
        // The log file is let go here because root_, where it may lie, is deleted after TearDown.
        engine::Debug::SetLogFile({});
        engine::Debug::EndCapture();
        engine::Debug::SetStderrEnabled(true);
    }
    testsupport::TempFolder root_;
};

TEST_F(FilePermissionsTest, AnOpenFolderIsTightenedAndEveryFileIsCreatedOwnerOnly) {
    // A umask of 0 takes no permission away, so a mode of 0600 can come only from the code that
    // creates the file.
    const ScopedUmask anyoneMayWrite(0);
    const fs::path folder = root_.path() / "save";
    fs::create_directory(folder);
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
    ASSERT_EQ(chmod(root_.path().c_str(), 0755), 0);

    EXPECT_EQ(platform::ResolveDataFolder(folder), folder);
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ModeOf(root_.path()), 0755u) << "the parent is not the game's";
    EXPECT_TRUE(engine::Debug::CapturedContains("it is now owner-only"));

    const platform::DataFolderLock lock(folder);
    engine::Debug::SetLogFile(folder / "log.txt");
    engine::Debug::Log("a line");
    platform::desktop::JsonLinesAnalytics analytics("app_events", folder);
    analytics.LogEvent("started");
    {
        // The store stays open during these checks, since SQLite normally deletes the -wal and
        // -shm files when the last connection closes. The write and the commit come first to give
        // them a reason to exist.
        platform::SqliteKeyValueStore store(folder);
        store.SetInt("cells", 10);
        store.CommitFrame();
        for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"})
            EXPECT_EQ(ModeOf(folder / name), 0600u) << name;
    }
    for (const char* name : {"log.txt", "analytics.jsonl", "gearloft.lock", "prefs.sqlite"})
        EXPECT_EQ(ModeOf(folder / name), 0600u) << name;
}

TEST_F(FilePermissionsTest, ASharedOrForeignFolderIsLeftAsItIs) {
    const fs::path shared = root_.path() / "shared";
    fs::create_directory(shared);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);  // like /tmp
    EXPECT_EQ(platform::ResolveDataFolder(shared), shared);
    EXPECT_EQ(ModeOf(shared), 01777u);
    EXPECT_TRUE(engine::Debug::CapturedContains("it is not the game's own"));

    // A home folder given as the data folder holds the player's own things: it keeps its mode.
    const fs::path home = root_.path() / "home";
    fs::create_directory(home);
    // A file the game does not make marks the folder as someone else's. The empty folder in the
    // test above was tightened; this one must not be.
    std::ofstream(home / ".profile") << "# the player's\n";
    ASSERT_EQ(chmod(home.c_str(), 0755), 0);
    EXPECT_EQ(platform::ResolveDataFolder(home), home);
    EXPECT_EQ(ModeOf(home), 0755u);
}

// Runs `attempt` in a child process, as the user nobody when the test runs as root (for whom
// permissions do not apply), and returns what it reports.
std::string AsSomeoneWhoCannotWrite(const std::function<std::string()>& attempt) {
    // The report travels from child to parent through this pipe, because memory changed after fork
    // is not shared.
    int channel[2];
    if (pipe(channel) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string report;
        // The group is changed first: once the process has given up root, it may no longer change
        // it.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) report = "cannot become nobody";
        if (report.empty()) report = attempt();
        [[maybe_unused]] const ssize_t written = write(channel[1], report.data(), report.size());
        // Ends the child at once, without exit handlers or a second flush of output buffers copied
        // from the parent. Returning instead would run the rest of the test, and its cleanup,
        // twice.
        _exit(0);
    }
    // The parent must close its copy of the write end, or the loop below would never see the end
    // of the data.
    close(channel[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    // Waiting comes after reading; the other way round, a report larger than the pipe's buffer
    // would block both processes.
    waitpid(child, &status, 0);
    return report;
}

TEST_F(FilePermissionsTest, AFolderThatCannotBeWrittenIsNamedAsSuch) {
    const fs::path folder = root_.path() / "readonly";
    fs::create_directory(folder);
    // Others may pass through the test's folders but write nothing in `folder`.
    ASSERT_EQ(chmod(root_.path().c_str(), 0755), 0);
    // prepare runs in the test process while the folder is writable, open in the child once it is
    // not.
    struct Case {
        std::string name;
        std::function<void()> prepare;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"a new save", [] {}, [&] { platform::SqliteKeyValueStore store(folder); }},
        {"an existing save",
         [&] {
             { platform::SqliteKeyValueStore store(folder); }
             // Makes the save readable to the other user, so that the failure comes from the
             // folder and not from the file's own mode.
             chmod((folder / "prefs.sqlite").c_str(), 0644);
         },
         [&] { platform::SqliteKeyValueStore store(folder); }},
        {"the lock", [] {}, [&] { platform::DataFolderLock lock(folder); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The round before left the folder at 0555, in which prepare may be unable to create
        // anything.
        ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
        c.prepare();
        ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
        // An exception cannot cross into the parent, so either outcome is turned into text.
        const std::string report = AsSomeoneWhoCannotWrite([&] {
            try {
                c.open();
                return std::string("opened");
            } catch (const std::exception& e) {
                return std::string(e.what());
            }
        });
        EXPECT_NE(report.find("the folder " + folder.string() + " cannot be written"), std::string::npos)
            << report;
        // quick_check is SQLite's integrity test; a folder without write permission must not be
        // reported as a damaged save.
        EXPECT_EQ(report.find("quick_check"), std::string::npos) << report;
    }
    // Entries can be deleted only from a writable folder, so this lets root_ remove the save
    // inside it.
    chmod(folder.c_str(), 0755);
}

}  // namespace
