#pragma once
// Where the player's files live (store, log, analytics, settings override).
#include <filesystem>
#include <optional>

namespace platform {

// The folder given on the command line (--data-dir), else $GEARLOFT_DATA_DIR, else
// $XDG_DATA_HOME/gearloft (an absolute XDG_DATA_HOME only), else ~/.local/share/gearloft.
// Empty variables count as unset. The folder is created when missing, readable by its owner only
// (0700; its missing parents get the usual permissions); an existing folder of the user's own that
// others could read is made 0700 too (never its parents, never a shared folder with the sticky bit
// or one of another owner; those are logged and left alone).
// Returns an absolute path. Throws std::filesystem::filesystem_error when it cannot be created or
// is not a folder, std::runtime_error when no home folder is known.
std::filesystem::path ResolveDataFolder(std::optional<std::filesystem::path> override);

}  // namespace platform
