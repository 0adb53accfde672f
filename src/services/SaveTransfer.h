#pragma once
// Moving a whole save in and out of the game: the store as a text code (platform/storage/
// SaveCode.h), written to or read from a file in the data folder, and the restart that puts an
// imported save or a restored backup in place of the running game, as a reset does: a backup is
// taken first, and the new store is written once the running scene is gone, so nothing the old
// game saves on its way out mixes into it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/storage/SaveCode.h"
#include "platform/storage/StoreBackups.h"

namespace services {

class SaveTransfer {
public:
    SaveTransfer() = delete;

    static constexpr const char* kFileName = "gearloft-save.txt";

    // The store as it stands, this frame's writes included (the restore notice left out).
    static platform::StoreEntries CurrentEntries();
    static std::string ExportCode();
    // <data folder>/gearloft-save.txt
    static std::filesystem::path FilePath();
    // Writes the code to FilePath() and gives its length; nothing, with a log line, when it cannot.
    static std::optional<std::size_t> ExportToFile();

    using ReadResult = std::variant<platform::StoreEntries, platform::SaveCodeError>;
    // Reads the code in FilePath(): a missing file reads as an empty code, and no more than the
    // longest code is read.
    static ReadResult ReadFile();
    static ReadResult ReadFile(const std::filesystem::path& file);

    // Backs up the running game (`reason`: "import" or "restore"), then starts the game again from
    // the loading scene with exactly `entries` in the store.
    static void RestartWith(platform::StoreEntries entries, const std::string& reason);
    // Whether a restart with new entries waits for the loading scene.
    static bool ReplacementPending();
};

}  // namespace services
