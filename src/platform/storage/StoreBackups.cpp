/*
 * Keeps the one installed backup keeper behind static calls, helpers that rewrite a store from a
 * set of entries and read the balance out of one, and a keeper that holds its copies in memory.
 * Taking a backup reads the whole store, labels the copy with its balance and appends it, dropping
 * the oldest past the limit. The list stays oldest first, which both the dropping and the
 * newest-first listing rely on.
 */
#include "platform/storage/StoreBackups.h"

#include <algorithm>

#include "platform/clock/Clock.h"
#include "platform/engine/Log.h"

namespace platform {
namespace {

IStoreBackups* g_backups = nullptr;

constexpr const char* kBalanceKey = "user_total_cell";

}  // namespace

void StoreBackups::Install(IStoreBackups* backups) {
    g_backups = backups;
}

IStoreBackups* StoreBackups::Installed() {
    return g_backups;
}

std::optional<StoreBackup> StoreBackups::TakeBefore(const std::string& reason) {
    if (!g_backups) return std::nullopt;
    return g_backups->Take(reason);
}

void ReplaceStoreEntries(IKeyValueStore& store, const StoreEntries& entries) {
    // Clearing first removes the keys that `entries` lacks; writing alone would leave them behind.
    store.DeleteAll();
    for (const auto& [key, value] : entries) {
        if (const int* i = std::get_if<int>(&value))
            store.SetInt(key, *i);
        else if (const float* f = std::get_if<float>(&value))
            store.SetFloat(key, *f);
        else
            store.SetString(key, std::get<std::string>(value));
    }
    store.Save();
}

std::string StoredBalance(const StoreEntries& entries) {
    const auto found = entries.find(kBalanceKey);
    if (found == entries.end()) return "";
    // A balance held as a number counts as none: only text is returned.
    const std::string* text = std::get_if<std::string>(&found->second);
    return text ? *text : "";
}

std::optional<StoreBackup> MemoryStoreBackups::Take(const std::string& reason) {
    StoreEntries entries = ReadCurrent();
    // The balance is read here because `entries` is moved away on the next line. Numbers are not
    // reused: after the ninth backup, generations 2 to 9 remain.
    StoreBackup backup{++lastGeneration_, Clock::UtcNow().UnixSeconds(), reason, StoredBalance(entries)};
    kept_.emplace_back(backup, std::move(entries));
    if (kept_.size() > static_cast<size_t>(kGenerations)) kept_.erase(kept_.begin());
    engine::Debug::Log("Backup " + std::to_string(backup.generation) + " of the store taken (" + reason + ")");
    return backup;
}

std::vector<StoreBackup> MemoryStoreBackups::List() {
    std::vector<StoreBackup> list;
    for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) list.push_back(it->first);
    return list;
}

std::optional<StoreEntries> MemoryStoreBackups::Read(int generation) {
    for (const auto& [backup, entries] : kept_)
        if (backup.generation == generation) return entries;
    return std::nullopt;
}

StoreEntries MemoryStoreBackups::ReadCurrent() {
    const auto& all = store_.Entries();
    return StoreEntries(all.begin(), all.end());
}

}  // namespace platform
