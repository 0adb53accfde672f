#pragma once
// The player's store on disk: <data folder>/prefs.sqlite, one table
//   prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT
//   NULL)
// in WAL mode, so other programs (the sqlite3 shell, a backup) can read it while the game runs.
// Reads come from a memory copy loaded at open; writes go to that copy at once and reach the file
// when the frame ends (CommitFrame: one transaction for the frame). The write-ahead log is folded
// into the file (checkpointed, with its fdatasync) by a thread of the store's own, on a second
// connection, whenever the log has grown by kCheckpointPages pages: no frame waits for the disk.
// Save, pause and quit commit and checkpoint before they return (after any checkpoint under way),
// which makes everything written so far durable and the main file complete. A save during play
// commits before it returns (a crash of the game loses nothing of it) and leaves the checkpoint to
// the store's thread (a loss of power before it is done may lose what the log held).
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/storage/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// A row of `SELECT key, kind, value FROM prefs` as the store holds it, or nothing for an unknown kind
// or a value of another type (the store skips such rows; so do the backups).
std::optional<StoredValue> ReadPrefsRow(sqlite3_stmt* select);

class SqliteKeyValueStore final : public IKeyValueStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite";
    // The log's size that starts a checkpoint (SQLite's own automatic checkpoint uses the same).
    static constexpr int kCheckpointPages = 1000;

    // Opens or creates the store in `dataFolder` (which must exist); a new file, and with it its -wal
    // and -shm files, is readable by its owner only (0600). A file that is not a database,
    // fails the quick check, or holds a prefs table of another shape is moved aside to
    // prefs.sqlite.corrupt-YYYYMMDD-HHMMSS (with its -wal and -shm files; a counter is added when
    // that name is taken), a log line says so, and a new store is started: nothing is overwritten.
    // Throws std::runtime_error when no store can be opened there at all; a folder that cannot be
    // written is named as such.
    explicit SqliteKeyValueStore(const std::filesystem::path& dataFolder);
    // Stops the checkpoint thread, commits what is pending and checkpoints.
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) override {
        return cache_.GetInt(key, defaultValue);
    }
    void SetInt(const std::string& key, int value) override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) override {
        return cache_.GetFloat(key, defaultValue);
    }
    void SetFloat(const std::string& key, float value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") override {
        return cache_.GetString(key, defaultValue);
    }
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override { return cache_.HasKey(key); }
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    void Save() override;
    void SaveDuringPlay() override;
    void CommitFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { Save(); }

    const std::filesystem::path& FilePath() const { return path_; }
    // Keys changed since the last successful commit (a failed commit keeps them for the next one;
    // while a checkpoint runs, the frames' commits wait for it).
    std::size_t PendingChanges() const { return pending_.size() + (pendingDeleteAll_ ? 1 : 0); }
    // Where a damaged file was moved when this store was opened.
    const std::optional<std::filesystem::path>& MovedAsideTo() const { return movedAsideTo_; }
    // Checkpoints the store's thread has finished (for tests and benchmarks).
    std::size_t BackgroundCheckpoints() const;
    // The store's own connection, for reading the file where no second connection may open it
    // (the browser build's SQLite locks the file to its first connection). Commit first.
    sqlite3* Handle() const;

private:
    struct Database;
    class Checkpointer;

    void Queue(const std::string& key, std::optional<StoredValue> value);
    bool Commit();
    void Checkpoint();
    void StartCheckpointer();

    std::filesystem::path path_;
    std::optional<std::filesystem::path> movedAsideTo_;
    std::unique_ptr<Database> db_;
    std::unique_ptr<Checkpointer> checkpointer_;  // after db_: stopped before the database closes
    MemoryKeyValueStore cache_;
    std::map<std::string, std::optional<StoredValue>> pending_;  // nullopt: delete the key
    bool pendingDeleteAll_ = false;
    bool commitFailing_ = false;  // log a failure once, not every frame
};

}  // namespace platform
