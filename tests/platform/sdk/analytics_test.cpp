/*
 * Checks the analytics service that appends JSON lines to a file, along with an in-memory recorder
 * and the UTC time format. Each file test works in its own temporary folder with a fixed time
 * passed in as a callback, so whole lines can be compared. Records go through LogEvent or
 * ActivateApp to disk and are read back with a JSON parser, which makes a torn or joined line
 * fail. Rotation at a size cap and failed writes are tested on real files.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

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
        // The process id keeps test processes running at the same time out of each other's folder.
        // Whatever an earlier process with the same id left behind is removed before use.
        folder = fs::temp_directory_path() / ("gearloft-analytics-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        fs::remove_all(folder);
        SdkFixture::TearDown();
    }
    // Every line of the file parsed; a line that is no whole JSON object fails the parse.
    std::vector<nlohmann::ordered_json> Lines(const char* name = desktop::JsonLinesAnalytics::kFileName) const {
        // ordered_json keeps the members in file order, so dump() can be compared with the exact
        // text.
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(folder / name);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }
    std::uintmax_t SizeOf(const char* name) const { return fs::file_size(folder / name); }

    fs::path folder;
    // 2024-05-01T12:30:05.250Z
    UtcTime at = UtcTime{} + 1714566605s + 250ms;
};

TEST_F(JsonLinesAnalyticsTest, EachRecordIsOneJsonLineFromItsService) {
    // Both services write into the same folder and therefore the same file; only the "service"
    // member tells their records apart.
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
    // The 19 characters reach up to the closing quote after "two". What follows, including the
    // byte that is not UTF-8, is left out of the comparison.
    EXPECT_EQ(lines[0]["params"]["text"].get<std::string>().substr(0, 19), "line one\nline \"two\"");
}

TEST_F(JsonLinesAnalyticsTest, UnwritableFileIsReportedOnceAndDoesNotThrow) {
    // The parent folders do not exist and the service is not expected to create them, so both
    // writes fail. Only the first may be reported, or a full session would flood the log.
    desktop::JsonLinesAnalytics service("s", folder / "missing" / "deeper", [&] { return at; });
    service.LogEvent("one");
    service.LogEvent("two");
    int reports = 0;
    for (const auto& line : engine::Debug::Captured())
        if (line.find("analytics: cannot write") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
}

// The numbers in the "n" parameter of every line of the older file, then the current one.
std::vector<int> Numbers(const std::vector<nlohmann::ordered_json>& older,
                         const std::vector<nlohmann::ordered_json>& current) {
    // The older file is read first, so the numbers rise by one throughout if rotation lost or
    // repeated nothing. They were logged as text and need converting.
    std::vector<int> numbers;
    for (const auto* lines : {&older, &current})
        for (const auto& line : *lines) numbers.push_back(std::stoi(line["params"]["n"].get<std::string>()));
    return numbers;
}

TEST_F(JsonLinesAnalyticsTest, AtItsCapTheFileMovesToOneOlderFileAndKeepsTheNewestWholeLines) {
    constexpr std::uintmax_t kCap = 600;
    // Both services write the one file, each opening it by name: they rotate it together.
    desktop::JsonLinesAnalytics appEvents(kAppEventsServiceName, folder, [&] { return at; }, kCap);
    desktop::JsonLinesAnalytics product(kProductAnalyticsServiceName, folder, [&] { return at; }, kCap);
    constexpr int kEvents = 60;  // ~100 bytes each: the file fills ten times over
    // Even numbers go to one service and odd ones to the other. If either kept writing to a file
    // the other had already moved, gaps or a wrong order would show up in the numbers.
    for (int n = 0; n < kEvents; ++n) (n % 2 ? product : appEvents).LogEvent("tick", {{"n", std::to_string(n)}});

    EXPECT_LE(SizeOf(desktop::JsonLinesAnalytics::kFileName), kCap);
    EXPECT_LE(SizeOf(desktop::JsonLinesAnalytics::kOlderFileName), kCap);
    std::vector<int> numbers = Numbers(Lines(desktop::JsonLinesAnalytics::kOlderFileName), Lines());
    ASSERT_FALSE(numbers.empty());
    // The newest lines, in order, without a gap: nothing between the two files is lost.
    EXPECT_EQ(numbers.back(), kEvents - 1);
    for (std::size_t i = 1; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], numbers[i - 1] + 1) << i;
    // 600 / 200 = 3, so more than three lines must have survived in the two files together.
    EXPECT_GT(numbers.size(), kCap / 200) << "the older file holds the lines before the current ones";
    int files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 2) << "one older file, replaced at each turn";
}

TEST_F(JsonLinesAnalyticsTest, ALineLongerThanTheCapGoesInAFileOfItsOwn) {
    desktop::JsonLinesAnalytics service("s", folder, [&] { return at; }, 200);
    // With a cap of 200, "long" does not fit beside "before", so "before" moves to the older file
    // and "long" starts a new one, although it exceeds the cap by itself. "after" then forces
    // another turn: "long" replaces "before" as the older file.
    service.LogEvent("before");
    service.LogEvent("long", {{"text", std::string(500, 'x')}});
    service.LogEvent("after");
    auto older = Lines(desktop::JsonLinesAnalytics::kOlderFileName);
    auto current = Lines();
    ASSERT_EQ(older.size(), 1u);
    EXPECT_EQ(older[0]["name"], "long");
    ASSERT_EQ(current.size(), 1u);
    EXPECT_EQ(current[0]["name"], "after");
}

// A file size limit stands in for a full disk: the write goes in only in part.
class FileSizeLimit {
public:
    // The limit applies to the whole process, so any file written while this object lives is
    // affected. Keep its scope as small as possible.
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // the write then fails instead of ending the process
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        // Lowers only the soft limit. The hard limit stays as it was, so an ordinary process can
        // raise the soft one again afterwards.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit before the signal handler; the other way round, a write in between could
    // end the process.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would restore the old settings a second time, possibly while another limit is meant
    // to be in force.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(JsonLinesAnalyticsTest, AWriteTheDiskCutsShortIsTakenBackSoTheNextLineStaysWhole) {
    desktop::JsonLinesAnalytics service("s", folder, [&] { return at; });
    service.LogEvent("first");
    const std::uintmax_t whole = SizeOf(desktop::JsonLinesAnalytics::kFileName);
    {
        // Leaves room for 20 bytes of a line that is over 200 long, so the write begins and then
        // breaks off.
        const FileSizeLimit fullDisk(whole + 20);
        service.LogEvent("cut", {{"text", std::string(200, 'x')}});
    }
    // The 20 bytes that got in must be gone again; otherwise "second" would be appended to the
    // fragment and that line would not parse.
    EXPECT_EQ(SizeOf(desktop::JsonLinesAnalytics::kFileName), whole);
    EXPECT_TRUE(engine::Debug::CapturedContains("analytics: cannot write"));
    service.LogEvent("second");
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["name"], "second");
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
    // The activation is counted apart and is not among the events, unlike in the JSON lines file,
    // where it is written as a named event.
    EXPECT_EQ(recorder.events().size(), 2u);
    EXPECT_EQ(recorder.activations(), 1);
}

TEST(UtcIsoFormat, MillisecondsInUtc) {
    // Milliseconds are padded to three digits: 7 ms reads .007, and a time without a fraction
    // still shows .000.
    EXPECT_EQ(FormatUtcIso(UtcTime{} + 1714566605s + 7ms), "2024-05-01T12:30:05.007Z");
    EXPECT_EQ(FormatUtcIso(UtcTime{}), "1970-01-01T00:00:00.000Z");
}

}  // namespace
