/*
 * Loads settings from real files in a folder made for the test and checks which source wins, what
 * stops the start and what reaches the log. Values come from the shipped file, then from
 * settings.json in the data folder, then from environment variables, each later source replacing
 * single keys of the earlier ones. A bad shipped file throws SettingsError, while a bad
 * data-folder file is logged and skipped. The fixture's map plays the part of the environment, so
 * a test fills the files and the map first and calls Load last. Log checks read the text captured
 * by engine::Debug.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include <unistd.h>

#include "platform/sdk/SdkFixture.h"
#include "platform/sdk/Settings.h"
#include "support/HostileJson.h"

using platform::Settings;
using platform::SettingsError;
namespace fs = std::filesystem;

namespace {

class SettingsTest : public sdktest::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        // Process id and test name together keep tests that run side by side out of each other's
        // folders.
        root = fs::temp_directory_path() / ("gearloft-settings-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed may have left a folder of the same name, since process ids are
        // reused.
        fs::remove_all(root);
        fs::create_directories(root / "assets");
        fs::create_directories(root / "data");
        shipped = root / "assets" / "settings.json";
    }
    void TearDown() override {
        fs::remove_all(root);
        SdkFixture::TearDown();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before Load
    // reads it.
    static void Write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }
    Settings Load() {
        // The lookup consults the map instead of the process environment. An absent name gives
        // nullopt, which means unset and differs from an empty value.
        return Settings::Load(shipped, root / "data", [this](const std::string& name) {
            auto it = environment.find(name);
            return it == environment.end() ? std::nullopt : std::optional<std::string>(it->second);
        });
    }

    fs::path root;
    fs::path shipped;
    std::map<std::string, std::string> environment;
};

TEST_F(SettingsTest, LaterSourcesOverrideEarlierOnesKeyByKey) {
    // Each key ends at a different source: help_url in the data folder, store_page_url in the
    // environment, and remote_config_url, empty in the shipped file and absent from the data
    // folder, in the environment too.
    Write(shipped,
          R"({"help_url": "shipped-help", "store_page_url": "shipped-store", "remote_config_url": ""})");
    Write(root / "data" / "settings.json", R"({"help_url": "data-help", "store_page_url": "data-store"})");
    environment["GEARLOFT_STORE_PAGE_URL"] = "env-store";
    environment["GEARLOFT_REMOTE_CONFIG_URL"] = "http://127.0.0.1:9/config";

    Settings s = Load();
    EXPECT_EQ(s.Get("help_url"), "data-help");
    EXPECT_EQ(s.Get("store_page_url"), "env-store");
    EXPECT_EQ(s.Get("remote_config_url"), "http://127.0.0.1:9/config");
    // Get returns an empty text for an unknown key, so Has is needed to tell absent from empty.
    EXPECT_EQ(s.Get("missing"), "");
    EXPECT_FALSE(s.Has("missing"));
}

TEST_F(SettingsTest, BrokenShippedFileStopsStartUpNamingTheFile) {
    // The three texts fail in different ways: cut off before the value, a list where an object is
    // needed, and a value that is itself an object.
    for (const char* text : {"{\"help_url\": ", "[1, 2]", "{\"help_url\": {\"nested\": 1}}"}) {
        SCOPED_TRACE(text);
        Write(shipped, text);
        try {
            Load();
            ADD_FAILURE() << "no error";
        } catch (const SettingsError& e) {
            EXPECT_NE(std::string(e.what()).find(shipped.string()), std::string::npos) << e.what();
        }
    }
    fs::remove(shipped);
    // A shipped file that is absent is an error as well, whereas other tests here load without a
    // data-folder file.
    EXPECT_THROW(Load(), SettingsError);
}

TEST_F(SettingsTest, BrokenDataFolderFileIsLoggedAndIgnored) {
    Write(shipped, R"({"help_url": "shipped-help"})");
    fs::path overrides = root / "data" / "settings.json";
    // The text breaks off after a complete pair. That pair must not be kept, which the last check
    // proves by reading shipped-help.
    Write(overrides, R"({"help_url": "data-help",)");
    environment["GEARLOFT_HELP_URL"] = "env-help";

    Settings s = Load();
    EXPECT_EQ(s.Get("help_url"), "env-help") << "the environment still applies";
    EXPECT_TRUE(engine::Debug::CapturedContains("ignoring " + overrides.string()));

    // With the variable gone, the value beneath it shows.
    environment.clear();
    EXPECT_EQ(Load().Get("help_url"), "shipped-help");
}

TEST_F(SettingsTest, NumbersAndSwitchesReadAsText) {
    Write(shipped, R"({"retries": 3, "enabled": true})");
    Settings s = Load();
    EXPECT_EQ(s.Get("retries"), "3");
    EXPECT_EQ(s.Get("enabled"), "true");
}

TEST_F(SettingsTest, KeyLikeValuesNeverReachTheLogInFull) {
    Write(shipped, R"({"ad_app_key": "00000000", "help_url": "a"})");
    Write(root / "data" / "settings.json",
          R"({"ad_app_key": "1f2e3d4c", "help_url": "https://help.example/x"})");
    environment["GEARLOFT_AD_APP_KEY"] = "9a8b7c6d";

    EXPECT_EQ(Load().Get("ad_app_key"), "9a8b7c6d");
    EXPECT_TRUE(engine::Debug::CapturedContains("ad_app_key"));
    // Both overriding values are looked for, the one from the data folder and the one from the
    // environment, because either step could log what it sets.
    EXPECT_FALSE(engine::Debug::CapturedContains("1f2e3d4c"));
    EXPECT_FALSE(engine::Debug::CapturedContains("9a8b7c6d"));
    EXPECT_TRUE(engine::Debug::CapturedContains("https://help.example/x")) << "plain addresses may be shown";
}

TEST_F(SettingsTest, SecretLookingValuesAreRecognised) {
    struct Case {
        const char* key;
        const char* value;
        bool secret;
    };
    // The values "abc" and "x" reveal nothing themselves, so their keys must give them away. The
    // address and the mail account are longer, yet count as plain.
    for (const Case& c : {Case{"ad_app_key", "abc", true}, Case{"api_token", "x", true},
                          Case{"remote_config_url", "https://gearloft.example/config.json", false},
                          Case{"support_mail", "support@gearloft.example", false},
                          Case{"tracking_id", "a1b2c3d4e5f6a7b8c9d0", true}}) {
        EXPECT_EQ(Settings::LooksSecret(c.key, c.value), c.secret) << c.key;
    }
    EXPECT_EQ(Settings::EnvironmentName("remote_config_url"), "GEARLOFT_REMOTE_CONFIG_URL");
}

TEST_F(SettingsTest, ShippedFileHoldsEveryDeploymentSetting) {
    // The null lookup leaves the environment out, so variables set on the machine cannot change
    // the result.
    Settings s = Settings::Load(fs::path(GEARLOFT_ASSETS_DIR) / "settings.json", "", nullptr);
    namespace k = platform::settings_keys;
    for (const char* key : {k::kStorePageUrl, k::kPrivacyPolicyUrl, k::kHelpUrl, k::kSupportMail,
                            k::kAdAppKey, k::kRemoteConfigUrl, k::kFacebookPageUrl, k::kInstagramPageUrl,
                            k::kYoutubePageUrl, k::kTwitterPageUrl})
        EXPECT_TRUE(s.Has(key)) << key;
    EXPECT_EQ(s.Get(k::kRemoteConfigUrl), "") << "no remote configuration unless deployed with one";
    std::string appKey = s.Get(k::kAdAppKey);
    EXPECT_EQ(appKey.size(), 8u);
    // No character outside the set may be found; with the length check this demands eight
    // lower-case hexadecimal digits.
    EXPECT_EQ(appKey.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST_F(SettingsTest, HostileFilesAreRefusedNamingTheLimit) {
    // Each document is tried in both places: first in the data folder, where it is ignored with a
    // message, then as the shipped file, where the same text must throw.
    for (const testsupport::HostileJson& document : testsupport::HostileJsonDocuments("help_url")) {
        if (document.errorContains.empty()) continue;  // a settings value must be text: no accepted case here
        SCOPED_TRACE(document.name);
        const fs::path overrides = root / "data" / "settings.json";
        Write(shipped, R"({"help_url": "shipped-help"})");
        Write(overrides, document.text);
        engine::Debug::BeginCapture();
        EXPECT_EQ(Load().Get("help_url"), "shipped-help") << "a refused data-folder file is ignored";
        EXPECT_TRUE(engine::Debug::CapturedContains("Refused the settings file " + overrides.string()));
        EXPECT_TRUE(engine::Debug::CapturedContains("ignoring " + overrides.string() + ": JSON text"));
        EXPECT_TRUE(engine::Debug::CapturedContains(document.errorContains));
        // Removed so that the error below can come from the shipped file alone.
        fs::remove(overrides);

        Write(shipped, document.text);
        try {
            Load();
            ADD_FAILURE() << "a refused shipped file stops the start";
        } catch (const SettingsError& e) {
            EXPECT_NE(std::string(e.what()).find(document.errorContains), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(shipped.string()), std::string::npos) << e.what();
        }
    }
}

TEST_F(SettingsTest, AnEndlessFileIsRefusedWhileItIsRead) {
    Write(shipped, R"({"help_url": "shipped-help"})");
    const fs::path overrides = root / "data" / "settings.json";
    fs::create_symlink("/dev/zero", overrides);  // no size known in advance, and no end
    engine::Debug::BeginCapture();
    // Load has to give up at a limit of its own; a reader waiting for the end of this file would
    // never return.
    EXPECT_EQ(Load().Get("help_url"), "shipped-help");
    EXPECT_TRUE(engine::Debug::CapturedContains("Refused the settings file " + overrides.string()));
    EXPECT_TRUE(engine::Debug::CapturedContains("bytes is refused"));
}

TEST_F(SettingsTest, LongValuesAreCutInTheLog) {
    Write(shipped, R"({"help_url": "a"})");
    // The address part has 21 characters and the filling 5242880, so the shortened log line must
    // state 5242901 bytes.
    const std::string huge = "https://help.example/" + std::string(5 * 1024 * 1024, 'p');
    Write(root / "data" / "settings.json", R"({"help_url": ")" + huge + R"("})");
    engine::Debug::BeginCapture();
    EXPECT_EQ(Load().Get("help_url"), huge) << "the value itself is kept whole";
    const std::vector<std::string> lines = engine::Debug::EndCapture();
    // One overridden key gives one line. The assertion stops the test here if there is none,
    // because lines[0] is read next.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LT(lines[0].size(), 1000u) << "not the 5 MB value";
    EXPECT_NE(lines[0].find("https://help.example/ppp"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("\u2026 (" + std::to_string(huge.size()) + " bytes)"), std::string::npos)
        << lines[0];
    engine::Debug::BeginCapture();  // the fixture ends the capture it began
}

}  // namespace
