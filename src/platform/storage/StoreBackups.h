#pragma once
// Copies of the player's store kept beside it, so that a save is never lost: a consistent copy is
// taken every few minutes of play and before every step that replaces much of it (an offline
// payout, a prestige, a reset, an import, a restore), and a handful of generations is kept.
// The desktop keeps them as SQLite files (platform/desktop/SqliteBackups.h); headless runs and
// tests keep them in memory. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/KeyValueStore.h"

namespace platform {

// Written when the store was restored at start, until the player has been told: the backup's
// time, UTC seconds since 1970 as text.
constexpr const char* kRestoredNoticeKey = "store_restored_from";

// Every key of a store and its value, in key order.
using StoreEntries = std::map<std::string, StoredValue>;

struct StoreBackup {
    int generation = 0;            // grows by one with every backup: the newest has the highest
    std::int64_t takenUnixSeconds = 0;  // by the game's UTC clock
    std::string reason;            // "play", "offline", "prestige", "reset", "import", "restore"
    std::string balance;           // the copy's "user_total_cell" text; empty when it has none
};

class IStoreBackups {
public:
    virtual ~IStoreBackups() = default;
    // Copies the store as it stands (this frame's writes included) as the newest generation and
    // drops the oldest beyond the limit. Nothing, with a log line, when the copy failed.
    virtual std::optional<StoreBackup> Take(const std::string& reason) = 0;
    // The good backups, newest first.
    virtual std::vector<StoreBackup> List() = 0;
    // The entries of one backup; nothing when there is no good backup of that generation.
    virtual std::optional<StoreEntries> Read(int generation) = 0;
    // The store as it stands, this frame's writes included.
    virtual StoreEntries ReadCurrent() = 0;
};

class StoreBackups {
public:
    StoreBackups() = delete;
    // The caller keeps ownership; nullptr: no backups (the calls below then do nothing).
    static void Install(IStoreBackups* backups);
    static IStoreBackups* Installed();
    // A backup before `reason` replaces much of the store; nothing when none is installed.
    static std::optional<StoreBackup> TakeBefore(const std::string& reason);
};

// Makes `store` hold exactly `entries` and makes that durable.
void ReplaceStoreEntries(IKeyValueStore& store, const StoreEntries& entries);

// The stored "user_total_cell" text of `entries`, or empty.
std::string StoredBalance(const StoreEntries& entries);

// Backups of a memory store, kept in memory: headless runs and tests.
class MemoryStoreBackups final : public IStoreBackups {
public:
    static constexpr int kGenerations = 8;
    explicit MemoryStoreBackups(MemoryKeyValueStore& store) : store_(store) {}

    std::optional<StoreBackup> Take(const std::string& reason) override;
    std::vector<StoreBackup> List() override;
    std::optional<StoreEntries> Read(int generation) override;
    StoreEntries ReadCurrent() override;

private:
    MemoryKeyValueStore& store_;
    std::vector<std::pair<StoreBackup, StoreEntries>> kept_;  // oldest first
    int lastGeneration_ = 0;
};

}  // namespace platform
