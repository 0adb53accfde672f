#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "platform/desktop/JsonLinesAnalytics.h"
#include "platform/headless/RecordingAnalytics.h"
#include "platform/sdk/SdkFixture.h"

using namespace platform;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class JsonLinesAnalyticsTest : public sdktest::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        folder = fs::temp_directory_path() / ("gearloft-analytics-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        fs::remove_all(folder);
        SdkFixture::TearDown();
    }
    std::vector<nlohmann::ordered_json> Lines() const {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(folder / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }

    fs::path folder;
    // 2024-05-01T12:30:05.250Z
    UtcTime at = UtcTime{} + 1714566605s + 250ms;
};

TEST_F(JsonLinesAnalyticsTest, EachRecordIsOneJsonLineFromItsService) {
    desktop::JsonLinesAnalytics appEvents(kAppEventsServiceName, folder, [&] { return at; });
    desktop::JsonLinesAnalytics product(kProductAnalyticsServiceName, folder, [&] { return at; });
    appEvents.LogEvent("ad_rewarded_shown", {{"placement", "speedometer_free_spin"}, {"a", "b"}});
    product.LogEvent("ad_rewarded_shown", {{"placement", "speedometer_free_spin"}});
    appEvents.ActivateApp();

    auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].dump(),
              R"({"time":"2024-05-01T12:30:05.250Z","service":"app_events","name":"ad_rewarded_shown",)"
              R"("params":{"placement":"speedometer_free_spin","a":"b"}})");
    EXPECT_EQ(lines[1]["service"], "product_analytics");
    EXPECT_EQ(lines[2]["name"], kAppActivationEventName);
    EXPECT_TRUE(lines[2]["params"].empty());
}

TEST_F(JsonLinesAnalyticsTest, TextThatNeedsEscapingStaysOneLine) {
    desktop::JsonLinesAnalytics service("s", folder, [&] { return at; });
    service.LogEvent("e", {{"text", "line one\nline \"two\"\t\xff"}});
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["params"]["text"].get<std::string>().substr(0, 19), "line one\nline \"two\"");
}

TEST_F(JsonLinesAnalyticsTest, UnwritableFileIsReportedOnceAndDoesNotThrow) {
    desktop::JsonLinesAnalytics service("s", folder / "missing" / "deeper", [&] { return at; });
    service.LogEvent("one");
    service.LogEvent("two");
    int reports = 0;
    for (const auto& line : engine::Debug::Captured())
        if (line.find("analytics: cannot write") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
}

TEST(RecordingAnalytics, KeepsEventsAndActivations) {
    headless::RecordingAnalytics recorder(kProductAnalyticsServiceName);
    recorder.LogEvent("ad_rewarded_shown", {{"placement", "turboboost"}});
    recorder.LogEvent("other");
    recorder.ActivateApp();
    auto shown = recorder.EventsNamed("ad_rewarded_shown");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Parameter("placement"), "turboboost");
    EXPECT_EQ(shown[0].Parameter("absent"), "");
    EXPECT_EQ(recorder.events().size(), 2u);
    EXPECT_EQ(recorder.activations(), 1);
}

TEST(UtcIsoFormat, MillisecondsInUtc) {
    EXPECT_EQ(FormatUtcIso(UtcTime{} + 1714566605s + 7ms), "2024-05-01T12:30:05.007Z");
    EXPECT_EQ(FormatUtcIso(UtcTime{}), "1970-01-01T00:00:00.000Z");
}

}  // namespace
