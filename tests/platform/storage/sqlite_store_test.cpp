// The file store: its table, frame commits, reopening, damaged files, and a kill in mid-write.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "platform/desktop/SqliteKeyValueStore.h"
#include "platform/engine/Log.h"

namespace {

using platform::SqliteKeyValueStore;
using Rows = std::vector<std::vector<std::string>>;

// A connection of another program (the sqlite3 shell, a backup tool) to the same file.
class OtherProgram {
public:
    // The create flag lets a test build a file of its own at the store's path before any store has
    // opened it. A failed open is recorded as a test failure without throwing, so the test runs
    // on.
    explicit OtherProgram(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK)
            ADD_FAILURE() << "cannot open " << file;
        // Waits up to 1000 ms for a lock that the store holds, so a short commit or checkpoint
        // does not turn into a "database is locked" failure.
        sqlite3_busy_timeout(db_, 1000);
    }
    // The v2 close accepts a null handle and also one left by a failed open, so no check is needed
    // here.
    ~OtherProgram() { sqlite3_close_v2(db_); }

    // Runs one statement and returns its rows as text, so that tests can compare numbers and
    // strings alike with literal Rows. Statements after the first would be ignored, because the
    // tail pointer passed to prepare is null; Exec is the one for scripts. An error is recorded as
    // a test failure and the rows read so far are returned.
    Rows Query(const std::string& sql) {
        Rows rows;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
            return rows;
        }
        int rc = 0;
        // The last code stays in rc after the loop: SQLITE_DONE means that the result is complete,
        // anything else that the read broke off.
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const unsigned char* text = sqlite3_column_text(stmt, c);
                // SQLite owns the text and may free it at the next step, so it is copied here. A
                // SQL NULL comes back as a null pointer and becomes the word NULL.
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
            }
            rows.push_back(std::move(row));
        }
        if (rc != SQLITE_DONE) ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
        sqlite3_finalize(stmt);
        return rows;
    }

    // Runs every statement in the string, in order, up to the first that fails. The error text is
    // allocated by SQLite and has to go back through sqlite3_free.
    void Exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << (error ? error : "?");
            sqlite3_free(error);
        }
    }

private:
    sqlite3* db_ = nullptr;
};

// Binary mode keeps the bytes as they are on disk, which the comparisons of moved files rely on. A
// file that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and a
    // store opened next sees all the bytes.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The standard fixes the output of mt19937, so a seed gives the same bytes on every run and a
// failure can be repeated.
std::string RandomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& b : bytes) b = static_cast<char>(random() & 0xff);
    return bytes;
}

// Lists the main files that the store has moved aside. Their -wal and -shm companions share the
// prefix and are skipped, so the size of the result is the number of damaged stores kept.
std::vector<std::filesystem::path> AsideFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("prefs.sqlite.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            found.push_back(entry.path());
    }
    // A directory is iterated in no particular order; sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

class SqliteStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Several tests provoke errors on purpose. Their log lines are kept off the console and
        // captured instead, so that the tests can assert on them.
        engine::Debug::SetStderrEnabled(false);
        engine::Debug::BeginCapture();
    }
    void TearDown() override {
        engine::Debug::EndCapture();
        engine::Debug::SetStderrEnabled(true);
    }
    std::filesystem::path File() const { return folder_.path() / SqliteKeyValueStore::kFileName; }

    // Belongs to the fixture, so it outlives the stores and connections that are local to a test
    // body: they close their files before the folder object is destroyed.
    testsupport::TempFolder folder_;
};

TEST_F(SqliteStoreTest, ValuesSurviveReopening) {
    {
        SqliteKeyValueStore store(folder_.path());
        store.SetInt("user_diamonds", 250);
        store.SetFloat("Sound", 0.75f);
        store.SetString("user_total_cell", "1234.50");
        store.SetString("dropped", "x");
        // Puts "dropped" into the file first, so the deletion below has to remove a stored row and
        // not merely cancel a pending write.
        store.CommitFrame();
        store.DeleteKey("dropped");
        store.SetInt("user_diamonds", 260);  // the last write of a key wins
    }                                        // quitting commits what the last frame left
    SqliteKeyValueStore reopened(folder_.path());
    EXPECT_EQ(reopened.GetInt("user_diamonds"), 260);
    // 0.75 is exact in binary, so it can be compared for equality after its trip through the file.
    EXPECT_EQ(reopened.GetFloat("Sound"), 0.75f);
    EXPECT_EQ(reopened.GetString("user_total_cell"), "1234.50");
    EXPECT_FALSE(reopened.HasKey("dropped"));
    EXPECT_FALSE(reopened.MovedAsideTo().has_value());
}

TEST_F(SqliteStoreTest, DeleteAllReachesTheFileTogetherWithLaterWritesOfTheFrame) {
    {
        SqliteKeyValueStore store(folder_.path());
        store.SetInt("old", 1);
        // The old key must be in the file before the clear, or its absence at the end would prove
        // nothing.
        store.CommitFrame();
        store.DeleteAll();
        store.SetInt("GDPR_HasUserConsented", 1);  // written back after clearing, as the progress reset does
        store.CommitFrame();
    }
    OtherProgram shell(File());
    // Exactly one row shows both halves: "old" is gone from the file, and the clear did not also
    // take the key written after it in the same frame.
    EXPECT_EQ(shell.Query("SELECT key, value FROM prefs"), (Rows{{"GDPR_HasUserConsented", "1"}}));
}

TEST_F(SqliteStoreTest, TheFileHasTheDocumentedTableInWalMode) {
    SqliteKeyValueStore store(folder_.path());
    store.SetInt("i", 3);
    store.SetFloat("f", 0.5f);
    store.SetString("t", "hello");
    store.CommitFrame();

    OtherProgram shell(File());
    // SQLite keeps the text of the CREATE statement, so the comparison below covers spacing too,
    // and a reworded statement fails it. The index that a TEXT primary key brings has the type
    // 'index' and is not counted.
    const Rows schema = shell.Query("SELECT sql FROM sqlite_master WHERE type = 'table'");
    ASSERT_EQ(schema.size(), 1u);
    EXPECT_EQ(schema[0][0],
              "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN "
              "('int','float','text')), value NOT NULL)");
    // WAL mode is recorded in the file itself, which is why another connection sees it without
    // setting it.
    EXPECT_EQ(shell.Query("PRAGMA journal_mode"), (Rows{{"wal"}}));
    // The value column has no declared type, so SQLite converts nothing and typeof shows the
    // storage class that the store wrote for each kind.
    EXPECT_EQ(
        shell.Query("SELECT key, kind, typeof(value), value FROM prefs ORDER BY key"),
        (Rows{{"f", "float", "real", "0.5"}, {"i", "int", "integer", "3"}, {"t", "text", "text", "hello"}}));
}

TEST_F(SqliteStoreTest, AFramesWritesReachOtherReadersOnlyWhenTheFrameCommits) {
    SqliteKeyValueStore store(folder_.path());
    OtherProgram shell(File());
    store.SetInt("counter", 1);
    store.SetInt("twin", 1);
    EXPECT_EQ(store.GetInt("counter"), 1);  // the game reads its own writes at once
    EXPECT_EQ(shell.Query("SELECT count(*) FROM prefs"), (Rows{{"0"}}));
    EXPECT_EQ(store.PendingChanges(), 2u);

    store.CommitFrame();
    EXPECT_EQ(store.PendingChanges(), 0u);
    EXPECT_EQ(shell.Query("SELECT key, value FROM prefs ORDER BY key"),
              (Rows{{"counter", "1"}, {"twin", "1"}}));
    // Opened while the first store is still open: the file must admit both, and the second must
    // load what the first has committed.
    SqliteKeyValueStore secondGame(folder_.path());
    EXPECT_EQ(secondGame.GetInt("twin"), 1);
}

TEST_F(SqliteStoreTest, AReaderHoldingASnapshotDoesNotStopTheGameWriting) {
    SqliteKeyValueStore store(folder_.path());
    store.SetInt("n", 1);
    store.CommitFrame();
    OtherProgram backup(File());
    // A plain BEGIN takes no snapshot yet; the first SELECT does. The query therefore has to come
    // before the store's next write, or the reader would see 2 from the start.
    backup.Exec("BEGIN");
    EXPECT_EQ(backup.Query("SELECT value FROM prefs WHERE key = 'n'"), (Rows{{"1"}}));
    store.SetInt("n", 2);
    store.CommitFrame();
    // A checkpoint cannot go past what an open snapshot still needs. The save must nevertheless
    // leave nothing pending, since the commit to the log is enough to keep the value.
    store.Save();
    EXPECT_EQ(store.PendingChanges(), 0u);
    EXPECT_EQ(backup.Query("SELECT value FROM prefs WHERE key = 'n'"), (Rows{{"1"}}));  // its snapshot
    backup.Exec("COMMIT");
    EXPECT_EQ(backup.Query("SELECT value FROM prefs WHERE key = 'n'"), (Rows{{"2"}}));
}

TEST_F(SqliteStoreTest, SaveLeavesACompleteMainFileForCopiesThatIgnoreTheWal) {
    SqliteKeyValueStore store(folder_.path());
    store.SetString("gameData", "{\"userDiamonds\":5}");
    store.Save();  // the store stays open, so its WAL file stays too
    // The copy goes to another folder so that SQLite finds no -wal file beside it. Whatever the
    // query returns comes from the main file alone.
    testsupport::TempFolder copyFolder;
    std::filesystem::copy_file(File(), copyFolder.path() / SqliteKeyValueStore::kFileName);
    OtherProgram copy(copyFolder.path() / SqliteKeyValueStore::kFileName);
    EXPECT_EQ(copy.Query("SELECT value FROM prefs WHERE key = 'gameData'"), (Rows{{"{\"userDiamonds\":5}"}}));
}

TEST_F(SqliteStoreTest, PauseCheckpointsLikeSave) {
    SqliteKeyValueStore store(folder_.path());
    store.SetInt("Notification", 1);
    // No CommitFrame or Save comes before this, so the pause itself has to commit the write and
    // fold the log into the main file.
    store.OnApplicationPause(true);
    EXPECT_EQ(store.PendingChanges(), 0u);
    testsupport::TempFolder copyFolder;
    std::filesystem::copy_file(File(), copyFolder.path() / SqliteKeyValueStore::kFileName);
    OtherProgram copy(copyFolder.path() / SqliteKeyValueStore::kFileName);
    EXPECT_EQ(copy.Query("SELECT value FROM prefs WHERE key = 'Notification'"), (Rows{{"1"}}));
}

// A save during play is out of the game's hands when it returns: the game killed at once (before the
// store's thread could checkpoint) still finds it at the next start.
TEST_F(SqliteStoreTest, ASaveDuringPlaySurvivesAKillRightAfterIt) {
    // The fork comes before either process opens the store: an SQLite connection must not be
    // carried across a fork, and a thread of the parent would not exist in the child.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        try {
            SqliteKeyValueStore store(folder_.path());
            store.SetString("user_total_cell", "1234");
            store.SetString("offline_game_time", "01/02/2027 10:00:00");
            store.SaveDuringPlay();
        } catch (...) {
            // _exit ends the child at once, so it does not return into the test runner, go on with
            // other tests or flush output buffers inherited from the parent.
            _exit(1);
        }
        raise(SIGKILL);  // no destructor, no checkpoint on close
        _exit(2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Exit codes 1 and 2 both mean that the child ended without the signal, so only a kill after
    // SaveDuringPlay has returned passes here.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child did not get as far as its save";
    SqliteKeyValueStore store(folder_.path());
    // The log left by the killed child has to be recovered as ordinary data and not taken for
    // damage.
    EXPECT_FALSE(store.MovedAsideTo().has_value());
    EXPECT_EQ(store.GetString("user_total_cell"), "1234");
    EXPECT_EQ(store.GetString("offline_game_time"), "01/02/2027 10:00:00");
}

// The checkpoint of a save during play is the store thread's: once it has run, the main file alone
// (a copy that ignores the log) holds the save.
TEST_F(SqliteStoreTest, ASaveDuringPlayIsCheckpointedByTheStoresThread) {
    SqliteKeyValueStore store(folder_.path());
    store.SetString("gameData", "{\"userDiamonds\":7}");
    // Read before the save. Taken afterwards, the count could already include the checkpoint being
    // waited for, and the loop would run until its deadline.
    const std::size_t before = store.BackgroundCheckpoints();
    store.SaveDuringPlay();
    EXPECT_EQ(store.PendingChanges(), 0u) << "committed before it returns";
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (store.BackgroundCheckpoints() == before && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::yield();
    ASSERT_GT(store.BackgroundCheckpoints(), before) << "the store's thread never checkpointed";
    testsupport::TempFolder copyFolder;
    std::filesystem::copy_file(File(), copyFolder.path() / SqliteKeyValueStore::kFileName);
    OtherProgram copy(copyFolder.path() / SqliteKeyValueStore::kFileName);
    EXPECT_EQ(copy.Query("SELECT value FROM prefs WHERE key = 'gameData'"), (Rows{{"{\"userDiamonds\":7}"}}));
}

TEST_F(SqliteStoreTest, AFileOfRandomBytesIsMovedAsideAndANewStoreStarts) {
    const std::string garbage = RandomBytes(8192, 7);
    WriteFile(File(), garbage);
    // The leftover log has to move along with its database, under the same new name, so that it
    // does not lie beside the new store's file.
    WriteFile(folder_.path() / "prefs.sqlite-wal", "stale wal");
    {
        SqliteKeyValueStore store(folder_.path());
        ASSERT_TRUE(store.MovedAsideTo().has_value());
        // The name ends in eight digits, a dash and six digits, with a further dash and counter
        // allowed for when that name is taken.
        EXPECT_TRUE(std::regex_match(store.MovedAsideTo()->filename().string(),
                                     std::regex(R"(prefs\.sqlite\.corrupt-\d{8}-\d{6}(-\d+)?)")));
        EXPECT_EQ(ReadFile(*store.MovedAsideTo()), garbage);
        EXPECT_EQ(ReadFile(store.MovedAsideTo()->string() + "-wal"), "stale wal");
        EXPECT_TRUE(engine::Debug::CapturedContains("damaged"));
        store.SetInt("fresh", 1);
    }
    SqliteKeyValueStore reopened(folder_.path());
    EXPECT_FALSE(reopened.MovedAsideTo().has_value());
    EXPECT_EQ(reopened.GetInt("fresh"), 1);
}

TEST_F(SqliteStoreTest, ADamagedFileNeverReplacesAnEarlierOne) {
    const std::string first = RandomBytes(4096, 1), second = RandomBytes(4096, 2);
    WriteFile(File(), first);
    { SqliteKeyValueStore store(folder_.path()); }
    WriteFile(File(), second);  // most likely within the same second: the name needs a counter
    { SqliteKeyValueStore store(folder_.path()); }
    const std::vector<std::filesystem::path> aside = AsideFiles(folder_.path());
    ASSERT_EQ(aside.size(), 2u);
    // The names need not tell which file was damaged first, so both lists are sorted by content.
    // An overwritten file would leave one of the two contents missing.
    std::vector<std::string> contents{ReadFile(aside[0]), ReadFile(aside[1])};
    std::sort(contents.begin(), contents.end());
    std::vector<std::string> expected{first, second};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(contents, expected);
}

TEST_F(SqliteStoreTest, ADatabaseWithADamagedTableFailsTheCheckAndIsMovedAside) {
    {
        SqliteKeyValueStore store(folder_.path());
        // 2000 values of 100 bytes come to at least 200,000 bytes, so the table spreads over many
        // 4096-byte pages and page 2 is a root with pages below it.
        for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
    }  // closing folds the WAL into the file
    // A remaining log could hold an intact newer copy of the page damaged below, which SQLite
    // would read in place of the one in the file.
    ASSERT_FALSE(std::filesystem::exists(folder_.path() / "prefs.sqlite-wal"));
    // Page 2 is the table's root: an impossible page type there breaks the b-tree.
    std::string bytes = ReadFile(File());
    ASSERT_GT(bytes.size(), 3 * 4096u);
    // Pages count from 1, so page 2 starts at (2 - 1) * 4096 = 4096, and the first byte of a
    // b-tree page is its type. The file header on page 1 stays intact, so this damage shows only
    // when the table is looked at.
    bytes[4096] = '\x7f';
    WriteFile(File(), bytes);

    SqliteKeyValueStore store(folder_.path());
    ASSERT_TRUE(store.MovedAsideTo().has_value());
    EXPECT_EQ(ReadFile(*store.MovedAsideTo()), bytes);
    EXPECT_FALSE(store.HasKey("key1"));
    store.SetInt("works", 1);
    store.CommitFrame();
    EXPECT_EQ(store.PendingChanges(), 0u);
}

TEST_F(SqliteStoreTest, AForeignTableOfTheSameNameIsMovedAsideNotChanged) {
    {
        // The file is a sound database whose prefs table has other columns. The scope closes this
        // connection before the store opens the file.
        OtherProgram other(File());
        other.Exec("CREATE TABLE prefs(name TEXT, setting TEXT); INSERT INTO prefs VALUES('a', 'b')");
    }
    SqliteKeyValueStore store(folder_.path());
    ASSERT_TRUE(store.MovedAsideTo().has_value());
    OtherProgram aside(*store.MovedAsideTo());
    EXPECT_EQ(aside.Query("SELECT name, setting FROM prefs"), (Rows{{"a", "b"}}));
}

TEST_F(SqliteStoreTest, RowsOfAnUnknownKindOrAWrongTypeAreIgnoredWithOneLogLine) {
    {
        OtherProgram other(File());
        // Switching the constraint check off admits the kind 'blob'. Five rows are bad: odd has an
        // unknown kind, word holds text as an int, huge exceeds the 32-bit limit of 2147483647,
        // bytes holds a blob as text, and vast exceeds the float limit of about 3.4e38. The
        // integer 2 is a valid float, and 9e999 is read as infinity.
        other.Exec(
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN "
            "('int','float','text')), value NOT NULL);"
            "PRAGMA ignore_check_constraints = 1;"
            "INSERT INTO prefs VALUES('good', 'int', 5), ('odd', 'blob', x'00'), ('word', 'int', 'abc'),"
            " ('huge', 'int', 10000000000), ('bytes', 'text', x'41'), ('whole', 'float', 2),"
            " ('vast', 'float', 1e308), ('endless', 'float', 9e999)");
    }
    SqliteKeyValueStore store(folder_.path());
    EXPECT_FALSE(store.MovedAsideTo().has_value());
    EXPECT_EQ(store.GetInt("good"), 5);
    EXPECT_EQ(store.GetFloat("whole"), 2.0f);
    // An infinity is a float; a finite number beyond the float range is not (its cast is undefined).
    EXPECT_EQ(store.GetFloat("endless"), std::numeric_limits<float>::infinity());
    for (const char* key : {"odd", "word", "huge", "bytes", "vast"}) EXPECT_FALSE(store.HasKey(key)) << key;
    const std::vector<std::string> lines = engine::Debug::Captured();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& line) { return line.find("ignored") != std::string::npos; }),
        1);
    EXPECT_TRUE(engine::Debug::CapturedContains("5 rows"));
    // Writing such a key replaces the bad row.
    store.SetInt("word", 8);
    store.CommitFrame();
    SqliteKeyValueStore reopened(folder_.path());
    EXPECT_EQ(reopened.GetInt("word"), 8);
}

TEST_F(SqliteStoreTest, ANanFloatLastsForTheRunAndDoesNotSpoilTheFramesOtherWrites) {
    {
        SqliteKeyValueStore store(folder_.path());
        store.SetFloat("angle", 1.0f);
        store.CommitFrame();
        // SQLite turns a bound NaN into NULL, which the NOT NULL value column refuses. Written
        // like other floats, it would make the frame's transaction fail and hold back sameFrame
        // too.
        store.SetFloat("angle", std::numeric_limits<float>::quiet_NaN());
        store.SetInt("sameFrame", 4);
        store.CommitFrame();
        EXPECT_TRUE(std::isnan(store.GetFloat("angle")));
        EXPECT_EQ(store.PendingChanges(), 0u);
    }
    SqliteKeyValueStore reopened(folder_.path());
    EXPECT_EQ(reopened.GetInt("sameFrame"), 4);
    EXPECT_FALSE(reopened.HasKey("angle"));  // not the stale 1.0
}

TEST_F(SqliteStoreTest, AFrameThatCannotCommitKeepsItsWritesForTheNextFrame) {
    SqliteKeyValueStore store(folder_.path());
    OtherProgram shell(File());
    // IMMEDIATE takes the write lock at once; a plain BEGIN would take none, and the store's
    // commit would go through.
    shell.Exec("BEGIN IMMEDIATE");  // another writer holds the lock past the store's patience
    store.SetInt("cells", 10);
    store.CommitFrame();
    EXPECT_EQ(store.PendingChanges(), 1u);
    EXPECT_EQ(store.GetInt("cells"), 10);
    EXPECT_TRUE(engine::Debug::CapturedContains("Could not write the store"));
    shell.Exec("COMMIT");

    // Nothing is set again before this call, so the row that reaches the file can only come from
    // the change kept after the failed commit.
    store.CommitFrame();
    EXPECT_EQ(store.PendingChanges(), 0u);
    EXPECT_EQ(shell.Query("SELECT value FROM prefs WHERE key = 'cells'"), (Rows{{"10"}}));
}

TEST_F(SqliteStoreTest, AKillInMidWriteLeavesAConsistentStore) {
    int committed[2];
    ASSERT_EQ(pipe(committed), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The child plays a game that writes three keys per frame as fast as it can, until it is
        // killed; it tells the parent once a few frames have reached the file.
        close(committed[0]);
        try {
            SqliteKeyValueStore store(folder_.path());
            // All three keys carry the same frame number, so a frame written only in part would
            // show up as a counter that differs from twin or label.
            for (int frame = 1;; ++frame) {
                store.SetInt("counter", frame);
                store.SetString("label", "frame " + std::to_string(frame));
                store.SetInt("twin", frame);
                store.CommitFrame();
                // The byte goes out once, after frame 20 has been committed, and the loop then
                // carries on so that the kill lands among further writes.
                if (frame == 20 && write(committed[1], "c", 1) != 1) break;
            }
        } catch (...) {
        }
        _exit(1);
    }
    // With the parent's copy of the write end closed, a child that dies early ends the pipe: poll
    // returns, read gives 0 bytes and the test fails at once instead of waiting out the two
    // minutes.
    close(committed[1]);
    // The kill comes while the child is writing: after its 20th frame, however slow the machine.
    pollfd ready{committed[0], POLLIN, 0};
    ASSERT_EQ(poll(&ready, 1, 120000), 1) << "the writer never committed a frame";
    char signal = 0;
    ASSERT_EQ(read(committed[0], &signal, 1), 1);
    close(committed[0]);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";

    {
        OtherProgram shell(File());
        // This is the first connection after the kill, so SQLite recovers the log here. The scope
        // closes it again before the store opens the file.
        EXPECT_EQ(shell.Query("PRAGMA quick_check"), (Rows{{"ok"}}));
    }
    SqliteKeyValueStore store(folder_.path());
    EXPECT_FALSE(store.MovedAsideTo().has_value());
    const int counter = store.GetInt("counter", -1);
    // The byte was sent after frame 20, so 20 is the least possible value; how far the child got
    // beyond that depends on timing.
    EXPECT_GE(counter, 20) << "the frames committed before the kill are there";
    EXPECT_EQ(store.GetInt("twin", -1), counter);
    EXPECT_EQ(store.GetString("label"), "frame " + std::to_string(counter));
}

// The log is folded into the file by the store's own thread once it passes kCheckpointPages pages;
// the frames' commits wait in memory meanwhile and go out afterwards, so nothing is lost, the log
// starts again from its beginning (its file stays near the threshold's size) and another program
// reads every value.
TEST_F(SqliteStoreTest, TheLogIsCheckpointedOffTheGamesThreadAndStaysSmall) {
    SqliteKeyValueStore store(folder_.path());
    const std::string filler(3000, 'x');  // a row of about one page
    // An upper bound that ends the loop even if the store's thread makes no checkpoint; the count
    // is then checked after the loop.
    constexpr int kMostFrames = 20 * SqliteKeyValueStore::kCheckpointPages;
    std::uintmax_t largestLog = 0;
    int frame = 0;
    // Frames of 8 rows each until the store's thread has finished three checkpoints.
    for (; frame < kMostFrames && store.BackgroundCheckpoints() < 3; ++frame) {
        // The keys repeat every 50 frames, so there are 50 * 8 = 400 rows that are overwritten
        // again and again: the log keeps growing while the table does not.
        for (int row = 0; row < 8; ++row)
            store.SetString("row" + std::to_string(frame % 50) + "-" + std::to_string(row),
                            filler + std::to_string(frame));
        store.CommitFrame();
        std::error_code error;
        // With an error_code, file_size does not throw on failure but returns the largest
        // uintmax_t, which would then fail the size bound below.
        largestLog = std::max(largestLog, std::filesystem::file_size(File().string() + "-wal", error));
    }
    EXPECT_GE(store.BackgroundCheckpoints(), 3u);
    constexpr std::uintmax_t kPage = 4096;
    // Each page in the log is preceded by a 24-byte header, hence kPage + 24. The 200 extra pages
    // leave room for commits made after the threshold is passed and before the log starts over.
    EXPECT_LT(largestLog, (SqliteKeyValueStore::kCheckpointPages + 200) * (kPage + 24));
    store.Save();
    EXPECT_EQ(store.PendingChanges(), 0u);
    OtherProgram shell(File());
    // The loop has already counted one past the last frame. If it stops with frame at 123, the
    // last one written is 122, its final row is row22-7, and the value ends in 122.
    const int last = frame - 1;
    EXPECT_EQ(shell.Query("SELECT value FROM prefs WHERE key = 'row" + std::to_string(last % 50) + "-7'"),
              (Rows{{filler + std::to_string(last)}}));
    // All 400 keys exist only once at least 50 frames have run; later frames replace rows and add
    // none.
    EXPECT_EQ(shell.Query("SELECT count(*) FROM prefs"), (Rows{{"400"}}));
}

}  // namespace
