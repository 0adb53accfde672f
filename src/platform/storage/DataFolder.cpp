#include "platform/storage/DataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace platform {
namespace {

std::optional<std::filesystem::path> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::filesystem::path(value);
}

std::filesystem::path HomeFolder() {
    if (auto home = Environment("HOME")) return *home;
    // No HOME (a service account, a stripped environment): ask the password database.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        *found->pw_dir != '\0')
        return std::filesystem::path(found->pw_dir);
    throw std::runtime_error("no home folder: set HOME, GEARLOFT_DATA_DIR or pass --data-dir");
}

std::filesystem::path ChooseFolder(const std::optional<std::filesystem::path>& override) {
    if (override && !override->empty()) return *override;
    if (auto dataDir = Environment("GEARLOFT_DATA_DIR")) return *dataDir;
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (auto xdg = Environment("XDG_DATA_HOME"); xdg && xdg->is_absolute()) return *xdg / "gearloft";
    return HomeFolder() / ".local" / "share" / "gearloft";
}

// A folder holds the game's data when it is empty or already holds the save or the log; a folder
// with other things in it (a home folder given as --data-dir) is the player's, not the game's.
bool HoldsOnlyTheGame(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::is_empty(folder, error) && !error) return true;
    return std::filesystem::exists(folder / "prefs.sqlite", error) ||
           std::filesystem::exists(folder / "log.txt", error);
}

// An existing folder of ours that others may read or write is made owner-only: it holds the save
// and the log. A folder of another owner, a shared one with the sticky bit (/tmp), or one that holds
// other things than the game's is not ours to change.
void TightenOwnFolder(const std::filesystem::path& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || (info.st_mode & 077) == 0) return;
    const unsigned mode = info.st_mode & 07777;
    if (info.st_uid != ::geteuid() || (info.st_mode & S_ISVTX) != 0 || !HoldsOnlyTheGame(folder)) {
        engine::Debug::LogWarning(
            fmt::format("The data folder {} can be read by others (mode {:04o}); it is not the game's own, "
                        "so it is left as it is",
                        folder.string(), mode));
        return;
    }
    if (::chmod(folder.c_str(), 0700) != 0) {
        engine::Debug::LogWarning(
            fmt::format("The data folder {} can be read by others (mode {:04o}) and cannot be "
                        "made owner-only: {}",
                        folder.string(), mode, std::strerror(errno)));
        return;
    }
    engine::Debug::Log(
        fmt::format("The data folder {} was open to others (mode {:04o}); it is now owner-only (0700)",
                    folder.string(), mode));
}

void CreateOwnerOnly(const std::filesystem::path& folder) {
    if (std::filesystem::is_directory(folder)) {
        TightenOwnFolder(folder);
        return;
    }
    if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path());
    // mkdir with the mode (not create_directory + chmod) leaves no moment with wider rights.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw std::filesystem::filesystem_error("cannot create the data folder", folder,
                                                std::error_code(errno, std::generic_category()));
    if (!std::filesystem::is_directory(folder))
        throw std::filesystem::filesystem_error("the data folder is not a folder", folder,
                                                std::make_error_code(std::errc::not_a_directory));
}

}  // namespace

std::filesystem::path ResolveDataFolder(std::optional<std::filesystem::path> override) {
    std::filesystem::path folder = std::filesystem::absolute(ChooseFolder(override)).lexically_normal();
    // "dir/" normalises to "dir/" with an empty file name; drop it so mkdir gets the folder itself.
    if (!folder.has_filename() && folder.has_parent_path() && folder != folder.root_path())
        folder = folder.parent_path();
    CreateOwnerOnly(folder);
    return folder;
}

}  // namespace platform
