#include "platform/desktop/SqliteKeyValueStore.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/clock/Clock.h"
#include "platform/engine/Log.h"

namespace platform {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), "
    "value NOT NULL)";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDeleteOne = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
constexpr int kBusyTimeoutMs = 250;  // another writer (a shell) holds the lock only briefly

// The file cannot serve as the store; it is moved aside and a new one started.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string ErrorText(sqlite3* db, int rc) {
    return fmt::format("{} ({})", db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), rc);
}

// Throws Damaged or std::runtime_error for a failed call.
void Check(sqlite3* db, int rc, const char* what) {
    if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE) return;
    const std::string message = fmt::format("{}: {}", what, ErrorText(db, rc));
    if (IsDamage(rc)) throw Damaged(message);
    throw std::runtime_error(message);
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        Check(db, sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr), sql);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* get() const { return stmt_; }
    // Runs to the end (a write), then resets for the next use. Returns the result code.
    int Run() {
        int rc = sqlite3_step(stmt_);
        while (rc == SQLITE_ROW) rc = sqlite3_step(stmt_);
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        return rc;
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

struct Connection {
    sqlite3* handle = nullptr;
    ~Connection() {
        if (handle) sqlite3_close_v2(handle);
    }
};

std::string ReadQuickCheck(sqlite3* db) {
    Statement check(db, "PRAGMA quick_check");
    const int rc = sqlite3_step(check.get());
    Check(db, rc, "quick check");
    if (rc != SQLITE_ROW) return "no answer";
    const unsigned char* text = sqlite3_column_text(check.get(), 0);
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string ReadJournalMode(sqlite3* db) {
    Statement pragma(db, "PRAGMA journal_mode=WAL");
    Check(db, sqlite3_step(pragma.get()), "journal mode");
    const unsigned char* text = sqlite3_column_text(pragma.get(), 0);
    return text ? reinterpret_cast<const char*>(text) : "";
}


// Why nothing can be created in `folder`, or nothing when it can be written.
std::optional<std::string> FolderNotWritable(const std::filesystem::path& folder, int error) {
    if (error != EACCES && error != EPERM && error != EROFS) return std::nullopt;
    return fmt::format("the folder {} cannot be written ({})", folder.string(), std::strerror(error));
}

std::optional<std::string> FolderNotWritable(const std::filesystem::path& folder) {
    if (::access(folder.c_str(), W_OK | X_OK) == 0) return std::nullopt;
    return FolderNotWritable(folder, errno);
}

// SQLite creates a new database readable by everyone, and its -wal and -shm files take the
// database file's mode; an empty file made owner-only first keeps all three private.
void CreateOwnerOnlyIfMissing(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    const int error = errno;
    if (error == EEXIST) return;
    if (auto reason = FolderNotWritable(file.parent_path(), error)) throw std::runtime_error(*reason);
    throw std::runtime_error(fmt::format("cannot create {}: {}", file.string(), std::strerror(error)));
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
    return std::filesystem::path(path.string() + suffix);
}

// prefs.sqlite.corrupt-YYYYMMDD-HHMMSS, or with -1, -2 ... when that name (or its -wal) is taken.
std::filesystem::path AsideName(const std::filesystem::path& path) {
    SystemClock wallClock;  // the real time, also when the game runs on a fake clock
    const std::string stem = path.string() + ".corrupt-" + wallClock.LocalNow().ToString("yyyyMMdd-HHmmss");
    std::filesystem::path candidate(stem);
    for (int counter = 1;
         std::filesystem::exists(candidate) || std::filesystem::exists(WithSuffix(candidate, "-wal"));
         ++counter)
        candidate = std::filesystem::path(fmt::format("{}-{}", stem, counter));
    return candidate;
}

std::filesystem::path MoveAside(const std::filesystem::path& path) {
    const std::filesystem::path target = AsideName(path);
    std::filesystem::rename(path, target);
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        const std::filesystem::path file = WithSuffix(path, companion);
        std::error_code ignored;
        if (std::filesystem::exists(file, ignored))
            std::filesystem::rename(file, WithSuffix(target, companion));
    }
    return target;
}

}  // namespace

struct SqliteKeyValueStore::Database {
    Connection connection;
    std::unique_ptr<Statement> upsert, deleteOne, deleteAll, begin, commit, rollback;

    sqlite3* db() const { return connection.handle; }

    // Opens and checks the file; throws Damaged when it cannot be the store. Loads every good row
    // into `cache` and returns how many rows were not usable.
    int Open(const std::filesystem::path& path, MemoryKeyValueStore& cache, std::string& firstIgnoredKey) {
        CreateOwnerOnlyIfMissing(path);
        CheckFile(path);
        OpenConnection(path, connection);
        const std::string mode = ReadJournalMode(db());
        if (mode != "wal")
            engine::Debug::LogWarning(
                fmt::format("The store {} runs in journal mode '{}', not WAL", path.string(), mode));
        Check(db(), sqlite3_exec(db(), "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr),
              "synchronous");
        Check(db(), sqlite3_exec(db(), kCreateTable, nullptr, nullptr, nullptr), "create table");
        const int ignored = Load(cache, firstIgnoredKey);
        PrepareWrites();
        return ignored;
    }

    static void OpenConnection(const std::filesystem::path& path, Connection& target) {
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        Check(target.handle, sqlite3_open_v2(path.c_str(), &target.handle, flags, nullptr), "open");
        sqlite3_extended_result_codes(target.handle, 1);
        sqlite3_busy_timeout(target.handle, kBusyTimeoutMs);
    }

    // The quick check runs on a connection of its own, closed before the store's connection opens:
    // it must not write a checkpoint into a file that may be damaged, and it looks at the file's
    // structure only (a row of an unknown kind breaks the table's CHECK, not the file; the load
    // skips such rows). Keeping the check's settings off the working connection also keeps its
    // writes fast.
    static void CheckFile(const std::filesystem::path& path) {
        Connection check;
        OpenConnection(path, check);
        sqlite3_db_config(check.handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        Check(check.handle,
              sqlite3_exec(check.handle, "PRAGMA ignore_check_constraints=1", nullptr, nullptr, nullptr),
              "check mode");
        const std::string verdict = ReadQuickCheck(check.handle);
        if (verdict != "ok") throw Damaged("quick check: " + verdict);
    }

    int Load(MemoryKeyValueStore& cache, std::string& firstIgnoredKey) {
        std::unique_ptr<Statement> select = Prepare(kSelectAll);
        int ignored = 0;
        int rc = SQLITE_OK;
        while ((rc = sqlite3_step(select->get())) == SQLITE_ROW) {
            const unsigned char* keyText = sqlite3_column_text(select->get(), 0);
            const std::string key(keyText ? reinterpret_cast<const char*>(keyText) : "",
                                  static_cast<std::size_t>(sqlite3_column_bytes(select->get(), 0)));
            if (std::optional<StoredValue> value = ReadPrefsRow(select->get())) {
                cache.Put(key, std::move(*value));
            } else if (ignored++ == 0) {
                firstIgnoredKey = key;
            }
        }
        Check(db(), rc, "load");
        return ignored;
    }

    void PrepareWrites() {
        upsert = Prepare(kUpsert);
        deleteOne = Prepare(kDeleteOne);
        deleteAll = Prepare(kDeleteAll);
        begin = Prepare("BEGIN IMMEDIATE");
        commit = Prepare("COMMIT");
        rollback = Prepare("ROLLBACK");
    }

    // A prefs table of another shape (missing columns) makes the file unusable as the store.
    std::unique_ptr<Statement> Prepare(const char* sql) {
        try {
            return std::make_unique<Statement>(db(), sql);
        } catch (const Damaged&) {
            throw;
        } catch (const std::runtime_error& e) {
            throw Damaged(std::string("the prefs table has another shape: ") + e.what());
        }
    }

    int Write(const std::string& key, const std::optional<StoredValue>& value) {
        if (!value) {
            sqlite3_bind_text(deleteOne->get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            return deleteOne->Run();
        }
        sqlite3_stmt* stmt = upsert->get();
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const int* i = std::get_if<int>(&*value)) {
            sqlite3_bind_text(stmt, 2, "int", -1, SQLITE_STATIC);
            sqlite3_bind_int64(stmt, 3, *i);
        } else if (const float* f = std::get_if<float>(&*value)) {
            sqlite3_bind_text(stmt, 2, "float", -1, SQLITE_STATIC);
            sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
        } else {
            const std::string& text = std::get<std::string>(*value);
            sqlite3_bind_text(stmt, 2, "text", -1, SQLITE_STATIC);
            sqlite3_bind_text(stmt, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        return upsert->Run();
    }
};

// The thread that folds the write-ahead log into the file, on a connection of its own, so that the
// checkpoint's copying and fdatasync never hold up a frame. The game's connection tells it after
// each commit how long the log has grown (SQLite's WAL hook, which also turns SQLite's own
// checkpoint-on-commit off). While a checkpoint runs the frames' commits wait in memory (busy()):
// a checkpoint that copies the whole log lets the next commit start the log again from its
// beginning, where commits arriving during it would make the log grow without end. A checkpoint
// runs under `working_`, which Save takes too, so that a Save waits for one under way and then
// folds in everything itself.
class SqliteKeyValueStore::Checkpointer {
public:
    Checkpointer(const std::filesystem::path& path, sqlite3* gameConnection) : path_(path) {
        Database::OpenConnection(path, connection_);
        // Only the game's connection folds the log in when it closes.
        sqlite3_db_config(connection_.handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // A connection knows the file's log only once it has read the file.
        const std::string mode = ReadJournalMode(connection_.handle);
        if (mode != "wal") throw std::runtime_error("journal mode '" + mode + "'");
        thread_ = std::thread([this] { Run(); });
        sqlite3_wal_hook(gameConnection, &Checkpointer::OnCommit, this);
        gameConnection_ = gameConnection;
    }
    ~Checkpointer() {
        sqlite3_wal_hook(gameConnection_, nullptr, nullptr);
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    std::unique_lock<std::mutex> WaitUntilIdle() { return std::unique_lock(working_); }
    // A checkpoint soon, however long the log is (frames' commits wait for it, as for any).
    void Request() {
        {
            std::lock_guard lock(mutex_);
            requested_ = true;
            busy_.store(true, std::memory_order_release);
        }
        wake_.notify_one();
    }
    bool busy() const { return busy_.load(std::memory_order_acquire); }
    std::size_t finished() const { return finished_.load(std::memory_order_relaxed); }

private:
    static int OnCommit(void* self, sqlite3*, const char*, int pagesInLog) {
        if (pagesInLog >= kCheckpointPages) static_cast<Checkpointer*>(self)->Request();
        return SQLITE_OK;
    }
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || requested_; });
            if (stop_) return;
            requested_ = false;
            lock.unlock();
            CheckpointNow();
            lock.lock();
            if (!requested_) busy_.store(false, std::memory_order_release);
        }
    }
    void CheckpointNow() {
        std::lock_guard work(working_);
        // PASSIVE never waits for readers (a shell may be reading); what it cannot copy now stays
        // in the log for the next one.
        int logFrames = 0, copiedFrames = 0;
        const int rc = sqlite3_wal_checkpoint_v2(connection_.handle, nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                                 &logFrames, &copiedFrames);
        if (rc != SQLITE_OK && rc != SQLITE_BUSY && !failing_)
            engine::Debug::LogError(fmt::format("Checkpoint of the store {} failed: {}", path_.string(),
                                                ErrorText(connection_.handle, rc)));
        failing_ = rc != SQLITE_OK && rc != SQLITE_BUSY;
        if (rc == SQLITE_OK && logFrames > 0 && copiedFrames == logFrames) StartLogAgain();
        finished_.fetch_add(1, std::memory_order_relaxed);
    }

    // The first commit into a log started again from its beginning syncs the log's header; that
    // commit is made here, rewriting the file's user version unchanged, so that the game's next
    // commit only appends. Best effort: when it cannot run, the game's commit starts the log again.
    void StartLogAgain() {
        if (!userVersion_) {
            Statement read(connection_.handle, "PRAGMA user_version");
            if (sqlite3_step(read.get()) != SQLITE_ROW) return;
            userVersion_ = sqlite3_column_int(read.get(), 0);
        }
        const std::string sql = fmt::format("BEGIN IMMEDIATE; PRAGMA user_version = {}; COMMIT", *userVersion_);
        if (sqlite3_exec(connection_.handle, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK &&
            !sqlite3_get_autocommit(connection_.handle))
            sqlite3_exec(connection_.handle, "ROLLBACK", nullptr, nullptr, nullptr);
    }

    std::filesystem::path path_;
    Connection connection_;
    std::optional<int> userVersion_;  // nothing in the game sets it; read once
    sqlite3* gameConnection_ = nullptr;
    std::thread thread_;
    std::mutex mutex_;  // guards requested_ and stop_
    std::condition_variable wake_;
    bool requested_ = false;
    bool stop_ = false;
    std::mutex working_;  // held while a checkpoint runs
    bool failing_ = false;  // log a failure once, not at every checkpoint
    std::atomic<bool> busy_{false};  // from a request until its checkpoint is done
    std::atomic<std::size_t> finished_{0};
};

SqliteKeyValueStore::SqliteKeyValueStore(const std::filesystem::path& dataFolder)
    : path_(dataFolder / kFileName) {
    for (int attempt = 0;; ++attempt) {
        auto database = std::make_unique<Database>();
        std::string firstIgnoredKey;
        try {
            const int ignored = database->Open(path_, cache_, firstIgnoredKey);
            if (ignored > 0)
                engine::Debug::LogWarning(fmt::format(
                    "The store {} has {} rows with an unknown kind or a value of the wrong type; they are "
                    "ignored (the first is '{}')",
                    path_.string(), ignored, firstIgnoredKey));
            db_ = std::move(database);
            StartCheckpointer();
            return;
        } catch (const Damaged& damage) {
            database.reset();  // close before the file moves
            cache_.DeleteAll();
            if (attempt > 0)
                throw std::runtime_error(
                    fmt::format("cannot start a new store at {}: {}", path_.string(), damage.what()));
            movedAsideTo_ = MoveAside(path_);
            engine::Debug::LogError(
                fmt::format("The store {} is damaged ({}); it was moved to {} and a new store started",
                            path_.string(), damage.what(), movedAsideTo_->string()));
        } catch (const std::exception& e) {
            // A folder that cannot be written fails at whichever step first needs it; name the cause.
            const std::optional<std::string> notWritable = FolderNotWritable(dataFolder);
            throw std::runtime_error(fmt::format("cannot open the store {}: {}", path_.string(),
                                                 notWritable ? *notWritable : e.what()));
        }
    }
}

// Without a thread-safe SQLite the game's connection keeps SQLite's own checkpoint on commit.
void SqliteKeyValueStore::StartCheckpointer() {
    if (sqlite3_threadsafe() == 0) return;
    try {
        checkpointer_ = std::make_unique<Checkpointer>(path_, db_->db());
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(fmt::format(
            "The store {} checkpoints on the game's thread: no second connection ({})", path_.string(), e.what()));
    }
}

sqlite3* SqliteKeyValueStore::Handle() const {
    return db_->db();
}

std::size_t SqliteKeyValueStore::BackgroundCheckpoints() const {
    return checkpointer_ ? checkpointer_->finished() : 0;
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    checkpointer_.reset();
    Save();
    db_.reset();  // the last connection to close also folds the WAL into the file
}

void SqliteKeyValueStore::SetInt(const std::string& key, int value) {
    cache_.SetInt(key, value);
    Queue(key, StoredValue(value));
}

void SqliteKeyValueStore::SetFloat(const std::string& key, float value) {
    cache_.SetFloat(key, value);
    if (std::isnan(value)) {
        // SQLite turns NaN into NULL, which the table refuses: the key is kept for this run only.
        engine::Debug::LogWarning(
            fmt::format("The float under '{}' is NaN and cannot be stored; it lasts until quit", key));
        Queue(key, std::nullopt);
        return;
    }
    Queue(key, StoredValue(value));
}

void SqliteKeyValueStore::SetString(const std::string& key, const std::string& value) {
    cache_.SetString(key, value);
    Queue(key, StoredValue(value));
}

void SqliteKeyValueStore::DeleteKey(const std::string& key) {
    cache_.DeleteKey(key);
    Queue(key, std::nullopt);
}

void SqliteKeyValueStore::DeleteAll() {
    cache_.DeleteAll();
    pending_.clear();
    pendingDeleteAll_ = true;
}

void SqliteKeyValueStore::Queue(const std::string& key, std::optional<StoredValue> value) {
    pending_[key] = std::move(value);
}

void SqliteKeyValueStore::CommitFrame() {
    if (checkpointer_ && checkpointer_->busy()) return;  // the next frame commits these too
    if (!pending_.empty() || pendingDeleteAll_) Commit();
}

bool SqliteKeyValueStore::Commit() {
    if (!db_) return false;
    if (pending_.empty() && !pendingDeleteAll_) return true;
    sqlite3* db = db_->db();
    int rc = db_->begin->Run();
    if (rc == SQLITE_DONE && pendingDeleteAll_) rc = db_->deleteAll->Run();
    for (auto it = pending_.begin(); rc == SQLITE_DONE && it != pending_.end(); ++it)
        rc = db_->Write(it->first, it->second);
    if (rc == SQLITE_DONE) rc = db_->commit->Run();
    if (rc != SQLITE_DONE) {
        const std::string error = ErrorText(db, rc);
        if (!sqlite3_get_autocommit(db)) db_->rollback->Run();
        // The changes stay queued, and the cache keeps serving them; the next frame tries again.
        if (!commitFailing_)
            engine::Debug::LogError(
                fmt::format("Could not write the store {}: {}; will retry", path_.string(), error));
        commitFailing_ = true;
        return false;
    }
    if (commitFailing_) engine::Debug::Log(fmt::format("The store {} is written again", path_.string()));
    commitFailing_ = false;
    pending_.clear();
    pendingDeleteAll_ = false;
    return true;
}

void SqliteKeyValueStore::Checkpoint() {
    if (!db_) return;
    std::unique_lock<std::mutex> idle;
    if (checkpointer_) idle = checkpointer_->WaitUntilIdle();
    // PASSIVE never waits for readers (a shell may be reading); what it cannot copy now stays in the
    // WAL, which is already durable enough to survive a crash of the game.
    const int rc = sqlite3_wal_checkpoint_v2(db_->db(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY)
        engine::Debug::LogError(
            fmt::format("Checkpoint of the store {} failed: {}", path_.string(), ErrorText(db_->db(), rc)));
}

void SqliteKeyValueStore::Save() {
    Commit();
    Checkpoint();
}

// The commit is the part a crash of the game must not undo; the checkpoint's copying and waits for
// the disk go to the store's thread (without one, they happen here as in Save).
void SqliteKeyValueStore::SaveDuringPlay() {
    if (!checkpointer_) {
        Save();
        return;
    }
    Commit();
    checkpointer_->Request();
}

void SqliteKeyValueStore::OnApplicationPause(bool paused) {
    if (paused) Save();
}

// An integral REAL may come back as INTEGER from other writers; it is still a number. A finite number
// beyond the float range is no float, as a number beyond the int range is no int.
std::optional<StoredValue> ReadPrefsRow(sqlite3_stmt* select) {
    const unsigned char* kindText = sqlite3_column_text(select, 1);
    const std::string kind = kindText ? reinterpret_cast<const char*>(kindText) : "";
    const int type = sqlite3_column_type(select, 2);
    if (kind == "int" && type == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(select, 2);
        if (value < INT_MIN || value > INT_MAX) return std::nullopt;
        return StoredValue(static_cast<int>(value));
    }
    if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        const double value = sqlite3_column_double(select, 2);
        if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
        return StoredValue(static_cast<float>(value));
    }
    if (kind == "text" && type == SQLITE_TEXT) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
        return StoredValue(std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(select, 2))));
    }
    return std::nullopt;
}

}  // namespace platform
