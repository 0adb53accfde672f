#pragma once
// The store's backups on a desktop: consistent copies of prefs.sqlite made with SQLite's online
// backup API (the game may be writing meanwhile) in <data folder>/backups, named
//   prefs-<generation, six digits>-<UTC time yyyyMMddTHHmmssZ>-<reason>.sqlite
// and kept owner-only. Each copy is checked before it takes its name, so a listed generation can
// be restored. At start, a store that is missing or fails its check is restored from the newest
// good backup; only when none is good does the game start fresh.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/StoreBackups.h"

namespace platform {

class SqliteKeyValueStore;

// Why `file` cannot serve as the store (missing, empty, not a database, fails the quick check,
// no prefs table or one of another shape), or nothing when it can. Writes nothing into the file.
std::optional<std::string> StoreFileProblem(const std::filesystem::path& file);

class SqliteBackups final : public IStoreBackups {
public:
    static constexpr int kGenerations = 8;
    static constexpr const char* kFolderName = "backups";

    // `store`, when given, is the open store over <dataFolder>/prefs.sqlite: its pending writes
    // are committed before each copy. The folder is created when the first copy is taken.
    explicit SqliteBackups(std::filesystem::path dataFolder, IKeyValueStore* store = nullptr);

    void SetStore(IKeyValueStore* store) { store_ = store; }
    // Copies and reads the open store through its own connection instead of a second one: for a
    // build whose SQLite lets only the first connection open the file (the browser's). Call after
    // SetStore, with that store; nullptr goes back to a connection of the backups' own.
    void ReadThroughStore(SqliteKeyValueStore* store) { storeConnection_ = store; }

    std::optional<StoreBackup> Take(const std::string& reason) override;
    std::vector<StoreBackup> List() override;
    std::optional<StoreEntries> Read(int generation) override;
    StoreEntries ReadCurrent() override;

    // What the start-up check found: the store's problem and the backup to restore it from.
    struct StartupRepair {
        std::string problem;
        std::optional<StoreBackup> from;  // nothing: no good backup, the game starts fresh
    };
    // Run before the store opens. Nothing when the store is good, or missing on a first start
    // (no backups at all).
    std::optional<StartupRepair> CheckAtStart();
    // Run after the store opened: fills it from the chosen backup and logs which, or logs that
    // the game starts fresh. Returns the backup restored from.
    std::optional<StoreBackup> RepairAtStart(const StartupRepair& repair, IKeyValueStore& store);

    std::filesystem::path Folder() const { return folder_; }
    std::filesystem::path FileOf(const StoreBackup& backup) const;
    static std::string FileNameOf(const StoreBackup& backup);

private:
    struct Found {
        StoreBackup backup;
        std::filesystem::path file;
    };
    // Every file that carries a backup's name, oldest first; unchecked.
    std::vector<Found> Scan() const;
    // A checked copy of the store at `target`; `balance` gets its "user_total_cell" text.
    std::optional<std::string> CopyStoreTo(const std::filesystem::path& target, std::string& balance) const;

    std::filesystem::path dataFolder_;
    std::filesystem::path folder_;
    IKeyValueStore* store_ = nullptr;
    SqliteKeyValueStore* storeConnection_ = nullptr;
};

}  // namespace platform
