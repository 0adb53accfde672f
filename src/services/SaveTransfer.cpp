/*
 * Turns the whole key-value store into a text code and back, and swaps in another store by
 * restarting the game. Export reads the store, encodes it and writes the file; reading a file ends
 * in either decoded entries or an error. RestartWith parks the new entries in a static optional
 * and loads scene 0, and the scene-loaded listener then writes them to the store. The entries must
 * be parked and the listener registered before that load starts.
 */
#include "services/SaveTransfer.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <utility>

#include "core/PrestigeData.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/SettingView.h"

namespace services {
namespace {

// The optional separates two cases: empty means no replacement waits, while a filled one with zero
// keys still replaces the store.
std::optional<platform::StoreEntries>& Pending() {
    static std::optional<platform::StoreEntries> pending;
    return pending;
}

// The loading scene is live and the old game scene gone: the new store goes in now, before the
// game scene is built from it.
void ApplyPendingOnLoad(engine::Scene* scene) {
    if (!scene || scene->buildIndex() != 0 || !Pending()) return;
    platform::StoreEntries entries = std::move(*Pending());
    // A moved-from optional still counts as filled; without the reset the next load of scene 0
    // would replace the store again.
    Pending().reset();
    platform::ReplaceStoreEntries(platform::PlayerPrefs::Installed(), entries);
    engine::Debug::Log("The store now holds the " + std::to_string(entries.size()) + " keys of the new save");
}

void ListenForLoads() {
    static bool listening = false;
    if (listening) return;
    engine::SceneManager::sceneLoaded().AddListener(&ApplyPendingOnLoad);
    listening = true;
}

}  // namespace

platform::StoreEntries SaveTransfer::CurrentEntries() {
    platform::StoreEntries entries;
    if (platform::IStoreBackups* backups = platform::StoreBackups::Installed()) {
        entries = backups->ReadCurrent();
    } else if (auto* memory = dynamic_cast<platform::MemoryKeyValueStore*>(&platform::PlayerPrefs::Installed())) {
        entries.insert(memory->Entries().begin(), memory->Entries().end());
    } else {
        engine::Debug::LogError("The store cannot be read as a whole here; the save code is empty");
    }
    entries.erase(platform::kRestoredNoticeKey);
    return entries;
}

std::string SaveTransfer::ExportCode() {
    return platform::EncodeSaveCode(CurrentEntries());
}

std::filesystem::path SaveTransfer::FilePath() {
    return std::filesystem::path(engine::Application::persistentDataPath()) / kFileName;
}

std::optional<std::size_t> SaveTransfer::ExportToFile() {
    const std::string code = ExportCode();
    const std::filesystem::path file = FilePath();
    // Owner-only, as every file of the data folder: the code is the whole save.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool written = fd >= 0;
    if (written) {
        const std::string text = code + "\n";
        // A short write counts as a failure, the same as a result of -1.
        written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        // close stands left of && so that the descriptor is released even after a failed write.
        written = ::close(fd) == 0 && written;
    }
    if (!written) {
        engine::Debug::LogError("The save code could not be written to " + file.string());
        return std::nullopt;
    }
    engine::Debug::Log("Save code of " + std::to_string(code.size()) + " characters written to " + file.string());
    // The line feed is not counted: a code of 1200 characters gives 1200 and a file of 1201 bytes.
    return code.size();
}

SaveTransfer::ReadResult SaveTransfer::ReadFile() {
    return ReadFile(FilePath());
}

SaveTransfer::ReadResult SaveTransfer::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text;
    if (in) {
        // One character more than the longest code: enough to tell that a file is too long.
        text.resize(platform::SaveCodeLimits::kMaxCodeLength + 1);
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        // A file shorter than the buffer sets the stream's fail state, but gcount still tells how
        // much arrived: 500 bytes leave a text of 500.
        text.resize(static_cast<std::size_t>(in.gcount()));
    }
    ReadResult result = platform::DecodeSaveCode(text);
    if (const auto* error = std::get_if<platform::SaveCodeError>(&result))
        engine::Debug::LogWarning("The save code in " + file.string() + " is refused: " +
                                  platform::SaveCodeErrorText(*error));
    return result;
}

void SaveTransfer::RestartWith(platform::StoreEntries entries, const std::string& reason) {
    platform::StoreBackups::TakeBefore(reason);
    ListenForLoads();
    entries.erase(platform::kRestoredNoticeKey);
    engine::Debug::Log("The game restarts with another save (" + reason + ", " + std::to_string(entries.size()) +
                       " keys)");
    // Replaces entries parked by an earlier call and not applied yet, so the last call wins.
    Pending() = std::move(entries);
    // Nothing of the running game is handed over: no prestige, no reset waiting.
    core::PrestigeData::IsPrestigeUsed = false;
    // Both flags are static and outlive the scene change, so they are cleared by hand.
    SettingView::resetProgress = false;
    engine::SceneManager::LoadScene(0);
}

bool SaveTransfer::ReplacementPending() {
    return Pending().has_value();
}

}  // namespace services
