/*
 * Thins out the moved-aside copies of the store file until one copy and its companions are left.
 * The folder is walked twice: first to find the copies and choose the survivor, then to collect
 * all other aside names, companions included. Deleting waits until the second walk has ended, so
 * the folder does not change under its iterator.
 */
#include "platform/web/MovedAsideCopies.h"

#include <algorithm>
#include <system_error>
#include <tuple>

#include "platform/desktop/SqliteKeyValueStore.h"

namespace platform::web {
namespace {

namespace fs = std::filesystem;

const std::string kAsidePrefix = std::string(SqliteKeyValueStore::kFileName) + ".corrupt-";
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

bool IsAsideName(const std::string& name) {
    return name.rfind(kAsidePrefix, 0) == 0;
}

bool IsCompanionName(const std::string& name) {
    return std::any_of(std::begin(kCompanions), std::end(kCompanions), [&](const std::string& suffix) {
        return name.size() > suffix.size() &&
               name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    });
}

// Compares whole names, not prefixes: when the kept copy ends in "corrupt-1", a file ending in
// "corrupt-12" is a different copy and does not survive with it.
bool IsCopyOrItsCompanion(const std::string& name, const std::string& copy) {
    if (name == copy) return true;
    return std::any_of(std::begin(kCompanions), std::end(kCompanions),
                       [&](const char* suffix) { return name == copy + suffix; });
}

// The moved-aside store files themselves (not their companions) in the folder.
std::vector<fs::path> AsideCopies(const fs::path& folder) {
    std::vector<fs::path> copies;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (IsAsideName(name) && !IsCompanionName(name) && entry.is_regular_file(error))
            copies.push_back(entry.path());
    }
    return copies;
}

std::optional<fs::path> MostRecentlyWritten(const std::vector<fs::path>& copies) {
    std::optional<fs::path> newest;
    fs::file_time_type newestTime{};
    for (const fs::path& copy : copies) {
        std::error_code error;
        const fs::file_time_type written = fs::last_write_time(copy, error);
        // A copy whose write time cannot be read is passed over, so it cannot win with a
        // meaningless time.
        if (error) continue;
        // The later name wins a tie: names carry the time they were moved aside.
        if (!newest || std::tie(written, copy) > std::tie(newestTime, *newest)) {
            newest = copy;
            newestTime = written;
        }
    }
    return newest;
}

}  // namespace

std::vector<std::string> KeepNewestMovedAsideCopy(const fs::path& folder,
                                                  const std::optional<fs::path>& keep) {
    const std::vector<fs::path> copies = AsideCopies(folder);
    // A given `keep` wins even over a copy written later; only its file name is compared below, so
    // its folder part plays no role.
    const std::optional<fs::path> kept = keep ? keep : MostRecentlyWritten(copies);
    const std::string keptName = kept ? kept->filename().string() : std::string();
    std::vector<std::string> removed;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // With no copy kept, every aside name goes, so companions left without their store file
        // are cleared too.
        if (IsAsideName(name) && !(kept && IsCopyOrItsCompanion(name, keptName))) removed.push_back(name);
    }
    for (const std::string& name : removed) fs::remove(folder / name, error);
    return removed;
}

}  // namespace platform::web
