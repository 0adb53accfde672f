#pragma once
// Deployment settings (store page and policy addresses, support mail, ad application key, remote
// configuration address, social pages). Read from the shipped assets/settings.json, then from a
// settings.json in the data folder, then from environment variables GEARLOFT_<KEY IN CAPITALS>;
// each later source overrides the earlier one key by key.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// The shipped settings file is missing or malformed: the game cannot start.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Settings {
public:
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;
    static std::optional<std::string> ProcessEnvironment(const std::string& name);

    Settings() = default;
    explicit Settings(const std::map<std::string, std::string>& values)
        : values_(values.begin(), values.end()) {}

    // Throws SettingsError when `shippedFile` cannot be read or is not a JSON object of plain
    // values. A malformed settings.json in `dataFolder` is logged and ignored.
    static Settings Load(const std::filesystem::path& shippedFile, const std::filesystem::path& dataFolder,
                         const Environment& environment = ProcessEnvironment);

    // The value, or "" when the key is unknown.
    std::string Get(std::string_view key) const;
    bool Has(std::string_view key) const;
    const std::map<std::string, std::string, std::less<>>& values() const { return values_; }

    // "GEARLOFT_REMOTE_CONFIG_URL" for "remote_config_url".
    static std::string EnvironmentName(std::string_view key);
    // Keys and values that look like credentials are never written to the log in full.
    static bool LooksSecret(std::string_view key, std::string_view value);
    // The value as it may appear in a log line: hidden when it looks secret, cut when long.
    static std::string ForLog(std::string_view key, std::string_view value);

    // Process-wide settings, installed at start-up (empty until then).
    static void Install(Settings settings);
    static const Settings& Current();

private:
    std::map<std::string, std::string, std::less<>> values_;
};

// The keys of the shipped file.
namespace settings_keys {
inline constexpr const char* kStorePageUrl = "store_page_url";
inline constexpr const char* kPrivacyPolicyUrl = "privacy_policy_url";
inline constexpr const char* kHelpUrl = "help_url";
inline constexpr const char* kSupportMail = "support_mail";
inline constexpr const char* kAdAppKey = "ad_app_key";
inline constexpr const char* kRemoteConfigUrl = "remote_config_url";
inline constexpr const char* kFacebookPageUrl = "facebook_page_url";
inline constexpr const char* kInstagramPageUrl = "instagram_page_url";
inline constexpr const char* kYoutubePageUrl = "youtube_page_url";
inline constexpr const char* kTwitterPageUrl = "twitter_page_url";
}  // namespace settings_keys

}  // namespace platform
