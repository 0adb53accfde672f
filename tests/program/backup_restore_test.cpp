// The program keeps the player's save: a game plays long enough for a backup, its prefs.sqlite is
// then damaged in each way a disk or a crash damages it, and the next start has the balance of the
// backup back, says from which backup in its log, and tells the player once. When no backup is
// good either, the game starts fresh.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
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

// Arguments gives each run the same clock value, so the first game and the later starts are told
// the same time whatever the machine's clock says.
constexpr const char* kClock = " --clock 2026-06-01T10:00:00Z";

// Plays one long game for the whole suite and lets each test damage its own copy of the resulting
// folder. The played folder must stay untouched, because later copies and BackupBalance read from
// it. The setup asserts nothing itself; the tests look at firstRun and backupName first and print
// the first game's output if it went wrong.
class BackupRestoreProgramTest : public ::testing::Test {
protected:
    // One first game for every case: the tyres bought, five minutes and a bit of play, a backup.
    static void SetUpTestSuite() {
        root = fs::temp_directory_path() / ("gearloft-backups-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        // The waits add up to 315 seconds, just past the five minutes of play the backup needs.
        std::ofstream(root / "first.txt") << "wait 5\ntap TIRES/buttonView\nwait 310\nquit\n";
        firstRun = RunGame(Arguments(root / "played") + " --script " + ShellQuoted((root / "first.txt").string()));
        // With the error code passed in, a missing backups folder gives an empty loop instead of
        // an exception. backupName then stays empty, which both tests check.
        for (const auto& entry : fs::directory_iterator(root / "played" / "backups", error))
            backupName = entry.path().filename().string();
        // The balance is printed while the notice is still open; PrintedNumber reads it back from
        // the output. The notice must be gone after okButton.
        std::ofstream(root / "again.txt") << "wait 5\nexpect BackupRestoredView/content active true\n"
                                             "print totalUserCellsTextView\ntap okButton\nwait 1\n"
                                             "expect BackupRestoredView/content active false\nquit\n";
        std::ofstream(root / "fresh.txt") << "wait 5\nexpect BackupRestoredView/content active false\n"
                                             "print totalUserCellsTextView\nquit\n";
    }
    static void TearDownTestSuite() { fs::remove_all(root); }

    static std::string Arguments(const fs::path& folder) {
        return "--headless --consent yes --data-dir " + ShellQuoted(folder.string()) + kClock;
    }
    // A copy of the first game's folder to damage.
    fs::path CopyOfPlayed(const std::string& name) const {
        const fs::path folder = root / name;
        // Copying onto files that already exist would fail, so a leftover folder of this name goes
        // first.
        fs::remove_all(folder);
        fs::copy(root / "played", folder, fs::copy_options::recursive);
        // The copied lock file comes from the first game, so the new start must not find it.
        fs::remove(folder / "gearloft.lock");
        return folder;
    }
    // Reads the balance from the backup itself. The fraction is cut off, so 1234.7 becomes 1234
    // and the lower bound in the test never lies above the stored value. A missing balance gives
    // -1, which fails the test's check for more than 1000.
    static long BackupBalance() {
        const std::string text = StoredText(root / "played" / "backups" / backupName, "user_total_cell");
        return text.empty() ? -1 : static_cast<long>(std::stod(text));
    }

    // Static because a new fixture object is made for each test, while the first game's results
    // must outlive them all.
    static inline fs::path root;
    static inline ProgramRun firstRun;
    static inline std::string backupName;
    static inline std::error_code error;
};

TEST_F(BackupRestoreProgramTest, ADamagedSaveComesBackFromTheBackupAndTheLogSaysWhichOne) {
    ASSERT_EQ(firstRun.status, 0) << firstRun.output;
    ASSERT_FALSE(backupName.empty()) << "the first game took no backup\n" << firstRun.output;
    ASSERT_NE(firstRun.output.find("Backup " + backupName + " of the store taken (play"), std::string::npos)
        << firstRun.output;
    const long backedUp = BackupBalance();
    // Above 1000 the balance cannot be mistaken for a new game's, which the other test expects to
    // be below that.
    ASSERT_GT(backedUp, 1000) << "the backup holds a played game";

    // The first three damage the file's bytes; the last leaves a readable database without its
    // table, so a check of the file format alone would not notice it. An ASSERT_TRUE that fails
    // inside the lambda leaves only the lambda, and the loop goes on with the test marked as
    // failed.
    const std::pair<std::string, std::function<void(const fs::path&)>> damages[] = {
        {"garbage", [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << std::string(6000, '\x7f'); }},
        {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
        {"zero-length", [](const fs::path& f) { fs::resize_file(f, 0); }},
        {"missing-table", [](const fs::path& f) { ASSERT_TRUE(testsupport::RunSql(f, "DROP TABLE prefs")); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // Each damage gets a fresh copy, because the run before it has already restored its own.
        const fs::path folder = CopyOfPlayed(name);
        damage(folder / "prefs.sqlite");
        ProgramRun again =
            RunGame(Arguments(folder) + " --script " + ShellQuoted((root / "again.txt").string()));
        ASSERT_EQ(again.status, 0) << again.output;
        const std::string line = "it was restored from the backup " + backupName;
        EXPECT_NE(again.output.find(line), std::string::npos) << again.output;
        // The line has to be in the kept log as well as in what the program prints.
        EXPECT_NE(testsupport::FileText(folder / "log.txt").find(line), std::string::npos);
        const long shown = PrintedNumber(again.output, "totalUserCellsTextView");
        EXPECT_GE(shown, backedUp) << again.output;
        // With a backup of 5000, balances from 5000 to 5199 pass.
        EXPECT_LT(shown, backedUp + 200) << "only a few seconds of production on top\n" << again.output;
        EXPECT_EQ(StoredText(folder / "prefs.sqlite", "store_restored_from"), "") << "the player was told";
    }
}

TEST_F(BackupRestoreProgramTest, WithoutAGoodBackupTheGameStartsFresh) {
    ASSERT_FALSE(backupName.empty()) << firstRun.output;
    const fs::path folder = CopyOfPlayed("no-good-backup");
    std::ofstream(folder / "prefs.sqlite", std::ios::trunc) << "garbage";
    // The backup has to be spoiled too, or the start would restore it as in the test above.
    std::ofstream(folder / "backups" / backupName, std::ios::trunc) << "garbage too";
    ProgramRun fresh = RunGame(Arguments(folder) + " --script " + ShellQuoted((root / "fresh.txt").string()));
    ASSERT_EQ(fresh.status, 0) << fresh.output;
    EXPECT_NE(fresh.output.find("no backup is good; the game starts fresh"), std::string::npos) << fresh.output;
    const long shown = PrintedNumber(fresh.output, "totalUserCellsTextView");
    EXPECT_GE(shown, 0) << fresh.output;
    // The played game's backup holds more than 1000, so a balance restored by mistake would fail
    // here.
    EXPECT_LT(shown, 1000) << "a new game's balance\n" << fresh.output;
}

}  // namespace
