// The store's backups on disk: consistent copies that take this frame's writes, a bounded number
// of generations, and the start-up repair of a store damaged in each way a player's disk does it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "TempFolder.h"
#include "platform/desktop/SqliteBackups.h"
#include "platform/desktop/SqliteKeyValueStore.h"
#include "platform/engine/Log.h"
#include "support/StoredPrefs.h"

namespace {

namespace fs = std::filesystem;
using platform::SqliteBackups;
using platform::SqliteKeyValueStore;
using platform::StoreBackup;

class SqliteBackupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrEnabled(false);
        engine::Debug::BeginCapture();
    }
    void TearDown() override {
        engine::Debug::EndCapture();
        engine::Debug::SetStderrEnabled(true);
    }

    fs::path Prefs() const { return folder.path() / SqliteKeyValueStore::kFileName; }
    std::string Log() const {
        std::string all;
        for (const auto& line : engine::Debug::Captured()) all += line + "\n";
        return all;
    }

    // A game that saved `balance` and took a backup, then quit.
    StoreBackup PlayAndBackUp(const std::string& balance, const std::string& reason = "play") {
        SqliteKeyValueStore store(folder.path());
        SqliteBackups backups(folder.path(), &store);
        store.SetString("user_total_cell", balance);
        store.SetInt("TIRES-currentTotalActiveCells", 10);
        store.SetFloat("Sound", 0.5f);
        std::optional<StoreBackup> taken = backups.Take(reason);  // this frame's writes, not yet committed
        EXPECT_TRUE(taken);
        return taken.value_or(StoreBackup{});
    }

    // Starts the store as the program does: check, open, repair.
    std::optional<StoreBackup> Start(std::string* balance = nullptr, std::string* notice = nullptr) {
        SqliteBackups backups(folder.path());
        auto repair = backups.CheckAtStart();
        SqliteKeyValueStore store(folder.path());
        std::optional<StoreBackup> from = repair ? backups.RepairAtStart(*repair, store) : std::nullopt;
        if (balance) *balance = store.GetString("user_total_cell", "");
        if (notice) *notice = store.GetString(platform::kRestoredNoticeKey, "");
        return from;
    }

    testsupport::TempFolder folder;
};

TEST_F(SqliteBackupsTest, ACopyIsAWholeOwnerOnlyFileWithTheFramesWrites) {
    const StoreBackup taken = PlayAndBackUp("5000");
    const fs::path file = folder.path() / "backups" / SqliteBackups::FileNameOf(taken);
    ASSERT_TRUE(fs::exists(file)) << file;
    EXPECT_EQ(taken.generation, 1);
    EXPECT_EQ(taken.reason, "play");
    EXPECT_EQ(taken.balance, "5000");
    EXPECT_EQ(testsupport::StoredText(file, "user_total_cell"), "5000");
    EXPECT_FALSE(fs::exists(file.string() + "-wal"));
    EXPECT_FALSE(platform::StoreFileProblem(file));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(file.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_NE(Log().find("Backup " + SqliteBackups::FileNameOf(taken) + " of the store taken"), std::string::npos);
}

TEST_F(SqliteBackupsTest, KeepsTheNewestGenerationsNewestFirst) {
    SqliteKeyValueStore store(folder.path());
    SqliteBackups backups(folder.path(), &store);
    for (int i = 1; i <= SqliteBackups::kGenerations + 3; ++i) {
        store.SetString("user_total_cell", std::to_string(i * 100));
        ASSERT_TRUE(backups.Take(i % 2 ? "play" : "prestige"));
    }
    const std::vector<StoreBackup> listed = backups.List();
    ASSERT_EQ(listed.size(), static_cast<std::size_t>(SqliteBackups::kGenerations));
    EXPECT_EQ(listed.front().generation, SqliteBackups::kGenerations + 3);
    EXPECT_EQ(listed.front().balance, std::to_string((SqliteBackups::kGenerations + 3) * 100));
    EXPECT_EQ(listed.back().generation, 4);
    EXPECT_EQ(listed[1].reason, "prestige");
    // A copy damaged on disk is left out of the list, and reading it gives nothing.
    std::ofstream(folder.path() / "backups" / SqliteBackups::FileNameOf(listed.front()), std::ios::trunc) << "junk";
    EXPECT_EQ(backups.List().front().generation, listed[1].generation);
    EXPECT_FALSE(backups.Read(listed.front().generation));
    ASSERT_TRUE(backups.Read(listed[1].generation));
    EXPECT_EQ(std::get<std::string>(backups.Read(listed[1].generation)->at("user_total_cell")), listed[1].balance);
}

// Each way a store file gets damaged, and the start that follows: the newest good backup comes back,
// the log names it, and the player is to be told.
TEST_F(SqliteBackupsTest, ADamagedStoreComesBackFromTheNewestGoodBackup) {
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> damages = {
        {"garbage", [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << std::string(5000, '\x5a'); }},
        {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 3); }},
        {"zero length", [](const fs::path& f) { fs::resize_file(f, 0); }},
        {"missing table", [](const fs::path& f) { testsupport::RunSql(f, "DROP TABLE prefs"); }},
        {"missing file", [](const fs::path& f) { fs::remove(f); }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        PlayAndBackUp("1000");
        const StoreBackup newest = PlayAndBackUp("7000", "prestige");
        {
            SqliteKeyValueStore later(folder.path());  // played on after the backup
            later.SetString("user_total_cell", "9000");
            for (int i = 0; i < 300; ++i) later.SetString("filler" + std::to_string(i), std::string(200, 'x'));
        }
        damage(Prefs());
        engine::Debug::BeginCapture();
        std::string balance, notice;
        const std::optional<StoreBackup> from = Start(&balance, &notice);
        ASSERT_TRUE(from);
        EXPECT_EQ(from->generation, newest.generation);
        EXPECT_EQ(balance, "7000");
        EXPECT_EQ(notice, std::to_string(newest.takenUnixSeconds));
        EXPECT_NE(Log().find("restored from the backup " + SqliteBackups::FileNameOf(newest)), std::string::npos)
            << Log();
        EXPECT_EQ(testsupport::StoredText(Prefs(), "user_total_cell"), "7000");
        // The next start finds a good store and leaves it alone.
        EXPECT_FALSE(Start(&balance));
        EXPECT_EQ(balance, "7000");
    }
}

TEST_F(SqliteBackupsTest, WithoutAGoodBackupTheGameStartsFresh) {
    // A first start: no store, no backups, nothing to say.
    EXPECT_FALSE(SqliteBackups(folder.path()).CheckAtStart());
    const StoreBackup only = PlayAndBackUp("7000");
    std::ofstream(folder.path() / "backups" / SqliteBackups::FileNameOf(only), std::ios::trunc) << "not a database";
    std::ofstream(Prefs(), std::ios::trunc) << "not a database either";
    engine::Debug::BeginCapture();
    std::string balance = "?";
    EXPECT_FALSE(Start(&balance));
    EXPECT_EQ(balance, "");
    EXPECT_NE(Log().find("no backup is good; the game starts fresh"), std::string::npos) << Log();
}

// The browser build's SQLite lets only the store's own connection open the file (exclusive
// locking), so there the copies are made and the store read through that connection: a copy made
// so is whole, holds this frame's writes, and reads back as the store does.
TEST_F(SqliteBackupsTest, ACopyThroughTheStoresOwnConnectionIsWholeWithTheFramesWrites) {
    SqliteKeyValueStore store(folder.path());
    SqliteBackups backups(folder.path(), &store);
    backups.ReadThroughStore(&store);
    store.SetString("user_total_cell", "700");
    store.CommitFrame();
    store.SetInt("TIRES-currentTotalActiveCells", 20);  // this frame's, not yet committed
    const std::optional<StoreBackup> taken = backups.Take("play");
    ASSERT_TRUE(taken) << Log();
    EXPECT_EQ(taken->balance, "700");
    const fs::path file = backups.FileOf(*taken);
    EXPECT_FALSE(platform::StoreFileProblem(file));
    EXPECT_FALSE(fs::exists(file.string() + "-wal"));
    EXPECT_EQ(testsupport::StoredText(file, "user_total_cell"), "700");
    const std::optional<platform::StoreEntries> copy = backups.Read(taken->generation);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->count("TIRES-currentTotalActiveCells"), 1u);
    EXPECT_EQ(*copy, backups.ReadCurrent());
}

}  // namespace
