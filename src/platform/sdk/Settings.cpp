/*
 * Builds one map of text settings in layers: the shipped file, then settings.json in the data
 * folder, then the environment, each overriding the one before. An unusable shipped file ends
 * loading with SettingsError, while an unusable data-folder file is logged and skipped. Overrides
 * are logged through ForLog, which hides values that look secret. Install puts the result in the
 * process-wide slot that Current reads.
 */
#include "platform/sdk/Settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Log.h"
#include "platform/json/JsonLimits.h"

namespace platform {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// Thrown inside this file only; the callers turn it into a fault or a log line.
struct BadFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The file's text, refused by size before it is read (and while it is read, for a file whose size
// is not known in advance, such as a pipe).
std::string ReadWholeFile(const std::filesystem::path& path) {
    const std::string what = "the settings file " + path.string();
    std::error_code sizeError;
    // The error_code form does not throw; when the size is unknown, the check inside the loop
    // takes over.
    const auto bytes = std::filesystem::file_size(path, sizeError);
    if (!sizeError) json::CheckJsonSize(bytes, what);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw BadFile("cannot be read");
    std::string text;
    char chunk[64 * 1024];
    // The last read fails for want of a full chunk but still delivers bytes, which gcount reports.
    // A 100 KiB file gives 65536 bytes, then 36864, then none.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        json::CheckJsonSize(text.size(), what);
    }
    // Reaching the end sets the eof and fail bits but not bad, so only a real read error is
    // refused here.
    if (in.bad()) throw BadFile("cannot be read");
    return text;
}

std::string ValueText(const std::string& key, const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    // Numbers and booleans become their JSON text, so true reads "true". Null, arrays and objects
    // are refused, and with them the whole file.
    if (value.is_number() || value.is_boolean()) return value.dump();
    throw BadFile(fmt::format("the value of \"{}\" is not text", key));
}

Values ParseSettings(const std::string& text, const std::filesystem::path& path) {
    // Checked before parsing, so text beyond the limits never reaches the parser.
    json::CheckJsonLimits(text, "the settings file " + path.string());
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw BadFile(fmt::format("malformed JSON ({})", e.what()));
    }
    if (!document.is_object()) throw BadFile("not a JSON object");
    Values values;
    for (const auto& [key, value] : document.items()) values[key] = ValueText(key, value);
    return values;
}

Values ReadSettingsFile(const std::filesystem::path& path) {
    try {
        return ParseSettings(ReadWholeFile(path), path);
    } catch (const engine::FormatException& e) {
        throw BadFile(e.what());  // beyond the JSON depth or size limits
    }
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // Taking unsigned char matters: tolower is undefined for negative values other than EOF, which
    // a plain char can hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

void Override(Values& values, const std::string& key, const std::string& value, std::string_view from) {
    values[key] = value;
    engine::Debug::Log(fmt::format("settings: {} = {} (from {})", engine::LogExcerpt(key),
                                   Settings::ForLog(key, value), from));
}

void MergeDataFolderFile(Values& values, const std::filesystem::path& dataFolder) {
    // An empty folder would otherwise make the path a bare "settings.json" in the working
    // directory.
    if (dataFolder.empty()) return;
    std::filesystem::path path = dataFolder / "settings.json";
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return;
    Values overrides;
    try {
        // Read completely before merging, so one bad value leaves the shipped settings untouched
        // by this file.
        overrides = ReadSettingsFile(path);
    } catch (const BadFile& e) {
        engine::Debug::LogError(fmt::format("settings: ignoring {}: {}", path.string(), e.what()));
        return;
    }
    // Unlike the environment, this file may also add keys that the shipped file lacks.
    for (const auto& [key, value] : overrides) Override(values, key, value, path.string());
}

void MergeEnvironment(Values& values, const Settings::Environment& environment) {
    if (!environment) return;
    // Only known keys: the files are the catalogue, the environment only changes values.
    for (const auto& entry : values) {
        std::string name = Settings::EnvironmentName(entry.first);
        // Override writes to the map being looped over; the key already exists, so nothing is
        // inserted and the loop stays valid.
        if (auto overriding = environment(name)) Override(values, entry.first, *overriding, name);
    }
}

}  // namespace

std::optional<std::string> Settings::ProcessEnvironment(const std::string& name) {
    // A variable set to empty text still counts as an override; only an unset one gives nullopt.
    if (const char* value = std::getenv(name.c_str())) return std::string(value);
    return std::nullopt;
}

Settings Settings::Load(const std::filesystem::path& shippedFile, const std::filesystem::path& dataFolder,
                        const Environment& environment) {
    Settings settings;
    try {
        settings.values_ = ReadSettingsFile(shippedFile);
    } catch (const BadFile& e) {
        throw SettingsError(fmt::format("settings: the shipped file {} {}", shippedFile.string(), e.what()));
    }
    MergeDataFolderFile(settings.values_, dataFolder);
    MergeEnvironment(settings.values_, environment);
    return settings;
}

std::string Settings::Get(std::string_view key) const {
    auto it = values_.find(key);
    // A missing key and an empty value look the same here; Has tells them apart.
    return it == values_.end() ? std::string() : it->second;
}

bool Settings::Has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::string Settings::EnvironmentName(std::string_view key) {
    std::string name = "GEARLOFT_";
    // "ads.unit-id" becomes GEARLOFT_ADS_UNIT_ID. Keys that differ only in case or punctuation
    // share one variable.
    for (unsigned char c : key) name += std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_';
    return name;
}

bool Settings::LooksSecret(std::string_view key, std::string_view value) {
    std::string lowerKey = Lower(key);
    // A match anywhere in the key is enough, so "monkeyCount" is hidden too.
    for (const char* word : {"key", "secret", "token", "password", "credential"})
        if (lowerKey.find(word) != std::string::npos) return true;
    // A long run of letters and digits with no address punctuation reads like a generated key.
    bool hasDigit = std::any_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c); });
    bool hasLetter = std::any_of(value.begin(), value.end(), [](unsigned char c) { return std::isalpha(c); });
    bool plain = std::all_of(value.begin(), value.end(),
                             [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
    // "level-1-settings" has 16 characters, a digit and letters, so it is hidden;
    // "level.1.settings" is shown because of its dots.
    return value.size() >= 16 && plain && hasDigit && hasLetter;
}

std::string Settings::ForLog(std::string_view key, std::string_view value) {
    if (LooksSecret(key, value)) return fmt::format("<hidden, {} characters>", value.size());
    return fmt::format("\"{}\"", engine::LogExcerpt(value));
}

namespace {
Settings& InstalledSettings() {
    static Settings settings;
    return settings;
}
}  // namespace

void Settings::Install(Settings settings) {
    // Assigns in place, so references handed out by Current stay valid and see the new settings.
    InstalledSettings() = std::move(settings);
}
const Settings& Settings::Current() {
    return InstalledSettings();
}

}  // namespace platform
