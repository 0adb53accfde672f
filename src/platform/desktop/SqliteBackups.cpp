/*
 * Keeps numbered copies of the game's SQLite store in a folder beside it and refills the store
 * from one of them when it is found unusable. Taking a copy commits through the store, scans the
 * folder for the newest generation, copies into a temporary name, checks the result, renames it
 * and then drops the oldest. Listing and reading go back to the files each time, so the file names
 * are the only index. The start-up check has to run before the store is opened, and the repair
 * after it, because the repair writes through the open store. Failures travel as an optional text:
 * a value is the problem, nothing means success.
 */
#include "platform/desktop/SqliteBackups.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/clock/Clock.h"
#include "platform/desktop/SqliteKeyValueStore.h"
#include "platform/engine/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStoreFileName = "prefs.sqlite";
// A copy is built under this name, which ParseFileName refuses because it lacks the "prefs-"
// start, so Scan does not list a half-made copy.
constexpr const char* kIncomingName = ".incoming.sqlite";
// How long SQLite keeps retrying on a locked database before a call gives up with SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 250;
// CleanReason cuts to this length and ParseFileName refuses anything longer; the two must agree or
// a new backup would not be listed.
constexpr std::size_t kMaxReasonLength = 16;

// One connection, closed when it goes.
class Connection {
public:
    // Opens an existing file; `error` says why not.
    Connection(const fs::path& file, int flags, std::string& error) {
        const int rc = sqlite3_open_v2(file.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
            return;
        }
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        // A check must never fold a WAL into a file it has just found damaged.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    ~Connection() {
        // SQLite can hand out a handle even when opening fails, and that handle has to be closed
        // too.
        if (db_) sqlite3_close_v2(db_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* get() const { return db_; }
    bool ok() const { return db_ != nullptr; }

private:
    sqlite3* db_ = nullptr;
};

// Runs `sql` and returns the first column of its first row. No row and a NULL value both give an
// empty text with `error` untouched, so callers tell a failure apart by `error`, not by the
// result.
std::string FirstColumnText(sqlite3* db, const char* sql, std::string& error) {
    sqlite3_stmt* stmt = nullptr;
    std::string text;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const unsigned char* value = sqlite3_column_text(stmt, 0);
        // Copied here because SQLite's pointer is valid only until the statement is finalized.
        text = value ? reinterpret_cast<const char*>(value) : "";
    } else if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db);
    }
    sqlite3_finalize(stmt);
    return text;
}

// The problem of an open connection's database as the store, or nothing.
std::optional<std::string> DatabaseProblem(sqlite3* db) {
    std::string error;
    const std::string verdict = FirstColumnText(db, "PRAGMA quick_check", error);
    if (!error.empty()) return "not a readable database: " + error;
    // A good database answers with the single row "ok"; otherwise the first row describes the
    // first problem found.
    if (verdict != "ok") return "the quick check fails: " + verdict;
    const std::string table =
        FirstColumnText(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", error);
    if (!error.empty()) return "not a readable database: " + error;
    if (table.empty()) return std::string("it has no prefs table");
    sqlite3_stmt* stmt = nullptr;
    // Preparing is enough to test the shape: SQLite resolves the column names then, so a missing
    // column fails here without a row being read.
    const int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_OK) return std::string("its prefs table has another shape: ") + sqlite3_errmsg(db);
    return std::nullopt;
}


// Every usable row of a checked store file.
std::optional<StoreEntries> ReadEntries(sqlite3* connection) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(connection, "SELECT key, kind, value FROM prefs", -1, &select, nullptr) != SQLITE_OK)
        return std::nullopt;
    StoreEntries entries;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        // The length comes from SQLite rather than from the terminator, so a key with a zero byte
        // inside stays whole. The text is fetched first, as the byte count refers to that
        // converted form.
        std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        if (std::optional<StoredValue> value = ReadPrefsRow(select)) entries.emplace(std::move(key), std::move(*value));
    }
    sqlite3_finalize(select);
    // Any end other than SQLITE_DONE means the reading broke off; the rows so far are dropped so
    // that part of a store is not taken for all of it.
    if (rc != SQLITE_DONE) return std::nullopt;
    return entries;
}

std::optional<StoreEntries> ReadEntries(const fs::path& file) {
    if (StoreFileProblem(file)) return std::nullopt;
    std::string error;
    Connection connection(file, SQLITE_OPEN_READONLY, error);
    if (!connection.ok()) return std::nullopt;
    return ReadEntries(connection.get());
}

// Fixed-width UTC time for file names: 1700000000 becomes 20231114T221320Z.
std::string UtcStamp(std::int64_t unixSeconds) {
    const DateTime t = DateTime::FromUnixTicks(unixSeconds * TimeSpan::kTicksPerSecond);
    return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                       t.Second());
}

// The backup a file name describes, or nothing for any other name.
std::optional<StoreBackup> ParseFileName(const std::string& name) {
    // `consumed` stays 0 unless the scan reaches %n. The seven numbers alone can match while the
    // "Z-" after them does not, so the count of 7 is not proof enough.
    int generation = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, consumed = 0;
    if (std::sscanf(name.c_str(), "prefs-%6d-%4d%2d%2dT%2d%2d%2dZ-%n", &generation, &year, &month, &day, &hour,
                    &minute, &second, &consumed) != 7 ||
        consumed == 0 || generation <= 0)
        return std::nullopt;
    // For prefs-000012-20231114T221320Z-start.sqlite the rest is "start.sqlite", which leaves the
    // reason "start". A rest no longer than the suffix has no reason and is refused.
    const std::string rest = name.substr(static_cast<std::size_t>(consumed));
    const std::string suffix = ".sqlite";
    if (rest.size() <= suffix.size() || rest.compare(rest.size() - suffix.size(), suffix.size(), suffix) != 0)
        return std::nullopt;
    std::string reason = rest.substr(0, rest.size() - suffix.size());
    if (reason.size() > kMaxReasonLength ||
        !std::all_of(reason.begin(), reason.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        return std::nullopt;
    try {
        const DateTime taken(year, month, day, hour, minute, second, DateTimeKind::Utc);
        // The balance is not part of the name; it stays empty here and List fills it from the
        // file's rows.
        return StoreBackup{generation, taken.UnixSeconds(), std::move(reason), ""};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Only lower-case letters name a reason, so that it can stand in a file name.
std::string CleanReason(const std::string& reason) {
    // Other characters are dropped, not converted: "Before-Update 2" becomes "eforepdate". When
    // nothing is left "copy" stands in, since ParseFileName refuses an empty reason.
    std::string clean;
    for (char c : reason)
        if (c >= 'a' && c <= 'z' && clean.size() < kMaxReasonLength) clean += c;
    return clean.empty() ? "copy" : clean;
}

void CreateOwnerOnlyFile(const fs::path& file) {
    // Made before SQLite opens the file, so that it is private from its first byte. The mode
    // applies only when the file is created, which is why CopyStoreTo removes an old one first.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
}

void RemoveWithCompanions(const fs::path& file) {
    std::error_code ignored;
    // A journal or WAL left beside a removed database could be applied to the next file of the
    // same name, so they go together. Files that do not exist are no error.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(fs::path(file.string() + suffix), ignored);
}

}  // namespace

std::optional<std::string> StoreFileProblem(const fs::path& file) {
    std::error_code error;
    if (!fs::exists(file, error)) return std::string("the file is missing");
    const auto size = fs::file_size(file, error);
    if (error) return "the file cannot be read: " + error.message();
    // Tested separately because SQLite accepts a zero-byte file as a valid database without
    // tables.
    if (size == 0) return std::string("the file is empty");
    std::string openError;
    // Read and write, so that a WAL left by a crash is read with it; the connection folds nothing.
    Connection connection(file, SQLITE_OPEN_READWRITE, openError);
    if (!connection.ok()) return "the file cannot be opened: " + openError;
    return DatabaseProblem(connection.get());
}

// `folder_` is built from the member, since the parameter has been moved from by then; this relies
// on `dataFolder_` being declared first in the class.
SqliteBackups::SqliteBackups(fs::path dataFolder, IKeyValueStore* store)
    : dataFolder_(std::move(dataFolder)), folder_(dataFolder_ / kFolderName), store_(store) {}

// ParseFileName must be able to read back what is written here, so the two formats change
// together.
std::string SqliteBackups::FileNameOf(const StoreBackup& backup) {
    return fmt::format("prefs-{:06}-{}-{}.sqlite", backup.generation, UtcStamp(backup.takenUnixSeconds),
                       backup.reason);
}

fs::path SqliteBackups::FileOf(const StoreBackup& backup) const {
    return folder_ / FileNameOf(backup);
}

std::vector<SqliteBackups::Found> SqliteBackups::Scan() const {
    std::vector<Found> found;
    std::error_code error;
    // A folder that does not exist sets `error` at once, and the result is simply empty.
    for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        if (std::optional<StoreBackup> backup = ParseFileName(it->path().filename().string()))
            found.push_back({*backup, it->path()});
    }
    // Take relies on the newest being last, and List walks the result backwards. The order follows
    // the generation, not the time, so a changed clock does not disturb it.
    std::sort(found.begin(), found.end(),
              [](const Found& a, const Found& b) { return a.backup.generation < b.backup.generation; });
    return found;
}

std::optional<std::string> SqliteBackups::CopyStoreTo(const fs::path& target, std::string& balance) const {
    std::string error;
    // Declared out here so that a connection opened below outlives the copying that reads through
    // `source`.
    std::optional<Connection> own;
    sqlite3* source = storeConnection_ ? storeConnection_->Handle() : nullptr;
    if (!source) {
        own.emplace(dataFolder_ / kStoreFileName, SQLITE_OPEN_READONLY, error);
        if (!own->ok()) return "the store cannot be opened: " + error;
        source = own->get();
    }
    RemoveWithCompanions(target);
    CreateOwnerOnlyFile(target);
    Connection copy(target, SQLITE_OPEN_READWRITE, error);
    if (!copy.ok()) return "the copy cannot be created: " + error;
    // No waiting for the disk: a copy cut short by a crash fails its check at the next start and
    // the one before it serves instead.
    sqlite3_exec(copy.get(), "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", source, "main");
    if (!backup) return std::string("the copy cannot start: ") + sqlite3_errmsg(copy.get());
    // One step copies everything under one read transaction: a consistent picture of the store.
    const int stepped = sqlite3_backup_step(backup, -1);
    // Finishing releases the backup object and is needed after a failed step too, so both results
    // are judged only afterwards.
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE) return std::string("the copy failed: ") + sqlite3_errstr(stepped);
    if (finished != SQLITE_OK) return std::string("the copy failed: ") + sqlite3_errmsg(copy.get());
    // A copy is one self-contained file: no WAL beside it.
    if (sqlite3_exec(copy.get(), "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return std::string("the copy cannot leave WAL mode: ") + sqlite3_errmsg(copy.get());
    // Checked last, in the form the file will keep, with the same database test that
    // StoreFileProblem applies when the backup is read later.
    if (std::optional<std::string> problem = DatabaseProblem(copy.get())) return "the copy " + *problem;
    // A store without this key leaves the balance empty; that does not make the copy fail.
    balance = FirstColumnText(copy.get(), "SELECT value FROM prefs WHERE key = 'user_total_cell'", error);
    return std::nullopt;
}

std::optional<StoreBackup> SqliteBackups::Take(const std::string& reason) {
    const auto started = std::chrono::steady_clock::now();
    if (store_) store_->CommitFrame();
    std::error_code error;
    fs::create_directories(folder_, error);
    // Applied on every call, so a folder that already exists with wider permissions is narrowed to
    // its owner as well.
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::replace, error);
    const std::vector<Found> existing = Scan();
    // Numbering goes on from the highest generation present and starts at 1 in an empty folder.
    StoreBackup backup{existing.empty() ? 1 : existing.back().backup.generation + 1, Clock::UtcNow().UnixSeconds(),
                       CleanReason(reason), ""};
    const fs::path incoming = folder_ / kIncomingName;
    std::optional<std::string> problem = CopyStoreTo(incoming, backup.balance);
    if (!problem) {
        // The copy's connection was closed when CopyStoreTo returned. Source and target share a
        // folder, so the finished file appears under its final name in one step.
        fs::rename(incoming, FileOf(backup), error);
        if (error) problem = "the copy cannot be named: " + error.message();
    }
    if (problem) {
        RemoveWithCompanions(incoming);
        engine::Debug::LogError(fmt::format("No backup of the store before {}: {}", backup.reason, *problem));
        return std::nullopt;
    }
    // Runs only once the new copy has its name, so a failed attempt costs no older backup. With 8
    // existing and 8 to keep, i = 0 passes (8 < 9) and i = 1 does not (9 < 9): one goes, and 7
    // plus the new one remain.
    for (std::size_t i = 0; i + kGenerations < existing.size() + 1; ++i) RemoveWithCompanions(existing[i].file);
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
    engine::Debug::Log(fmt::format("Backup {} of the store taken ({}, {} bytes, {:.1f} ms)", FileNameOf(backup),
                                   backup.reason, fs::file_size(FileOf(backup), error), micros / 1000.0));
    return backup;
}

// Newest first, which CheckAtStart relies on. Each file is checked and read in full, so the cost
// grows with the store's size; files that fail are left out but not deleted.
std::vector<StoreBackup> SqliteBackups::List() {
    std::vector<StoreBackup> good;
    std::vector<Found> all = Scan();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        std::optional<StoreEntries> entries = ReadEntries(it->file);
        if (!entries) continue;
        StoreBackup backup = it->backup;
        backup.balance = StoredBalance(*entries);
        good.push_back(std::move(backup));
    }
    return good;
}

// Scans the folder afresh and checks the file again, so a backup listed earlier can still give
// nothing if it has since gone or been damaged.
std::optional<StoreEntries> SqliteBackups::Read(int generation) {
    for (const Found& found : Scan())
        if (found.backup.generation == generation) return ReadEntries(found.file);
    return std::nullopt;
}

StoreEntries SqliteBackups::ReadCurrent() {
    if (store_) store_->CommitFrame();
    if (storeConnection_) return ReadEntries(storeConnection_->Handle()).value_or(StoreEntries{});
    // A store that cannot be read gives no entries, the same answer as an empty one.
    return ReadEntries(dataFolder_ / kStoreFileName).value_or(StoreEntries{});
}

std::optional<SqliteBackups::StartupRepair> SqliteBackups::CheckAtStart() {
    const std::optional<std::string> problem = StoreFileProblem(dataFolder_ / kStoreFileName);
    if (!problem) return std::nullopt;
    const bool missing = !fs::exists(dataFolder_ / kStoreFileName);
    // Scan rather than List: backups that are all damaged still show that there was a store
    // before, so its loss is reported, with no backup to restore from.
    if (missing && Scan().empty()) return std::nullopt;  // a first start
    StartupRepair repair{*problem, std::nullopt};
    std::vector<StoreBackup> good = List();
    if (!good.empty()) repair.from = good.front();
    return repair;
}

std::optional<StoreBackup> SqliteBackups::RepairAtStart(const StartupRepair& repair, IKeyValueStore& store) {
    const std::string path = (dataFolder_ / kStoreFileName).string();
    std::optional<StoreEntries> entries;
    // Read again instead of carried over from the check; if the backup fails now, the store is
    // treated as having none.
    if (repair.from) entries = Read(repair.from->generation);
    if (!entries) {
        engine::Debug::LogError(fmt::format(
            "The store {} could not be used ({}) and no backup is good; the game starts fresh", path, repair.problem));
        return std::nullopt;
    }
    ReplaceStoreEntries(store, *entries);
    // Set after the entries are replaced, so that a value the backup holds under this key cannot
    // take its place.
    store.SetString(kRestoredNoticeKey, std::to_string(repair.from->takenUnixSeconds));
    store.Save();
    engine::Debug::LogError(fmt::format("The store {} could not be used ({}); it was restored from the backup {}",
                                        path, repair.problem, FileNameOf(*repair.from)));
    return repair.from;
}

}  // namespace platform
