#pragma once
// A store file found damaged is moved aside (prefs.sqlite.corrupt-..., with its -wal and -shm) and
// kept, so its rows are not lost. In the page every file of the data folder goes into the browser's
// kept record at each save, so copies from repeated damage would pile up there for ever: only the
// newest one stays. Plain files, no browser calls here, so native tests check it too.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::web {

// Removes every moved-aside copy of the store in `folder` but one, with its companion files: `keep`
// when given (the copy this start moved aside), else the most recently written one. Returns the
// names it removed.
std::vector<std::string> KeepNewestMovedAsideCopy(const std::filesystem::path& folder,
                                                  const std::optional<std::filesystem::path>& keep);

}  // namespace platform::web
