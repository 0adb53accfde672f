// The settings file: assets/settings.json as shipped, overridden by a settings.json in the player's
// data folder (which anyone with the folder can edit) and by environment variables. A bad file in
// the data folder is logged and ignored, never fatal; a bad shipped file is one SettingsError.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "platform/sdk/Settings.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

void Inspect(const platform::Settings& settings) {
    for (const auto& [key, value] : settings.values()) {
        Check(settings.Has(key) && settings.Get(key) == value);
        const std::string logged = platform::Settings::ForLog(key, value);
        // A value that looks like a credential never reaches the log whole.
        if (platform::Settings::LooksSecret(key, value)) Check(logged.rfind("<hidden", 0) == 0);
        (void)platform::Settings::EnvironmentName(key);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const bool asShipped = input.ConsumeBool();
    const std::string environmentValue = input.ConsumeRandomLengthString(32);
    const std::string file = input.ConsumeRemainingBytesAsString();
    const std::filesystem::path folder = fuzzsupport::EmptyFolder("settings");
    const std::filesystem::path shipped = std::filesystem::path(GEARLOFT_ASSETS_DIR) / "settings.json";
    // Every variable the settings ask for answers with the same fuzzed text, or not at all.
    const platform::Settings::Environment environment = [&](const std::string&) -> std::optional<std::string> {
        if (environmentValue.empty()) return std::nullopt;
        return environmentValue;
    };
    if (asShipped) {
        const std::filesystem::path ownShipped = folder / "shipped.json";
        fuzzsupport::WriteFile(ownShipped, file);
        fuzzsupport::Expecting<platform::SettingsError>(
            [&] { Inspect(platform::Settings::Load(ownShipped, folder / "none", environment)); });
    } else {
        fuzzsupport::WriteFile(folder / "settings.json", file);
        Inspect(platform::Settings::Load(shipped, folder, environment));
    }
    return 0;
}
