#pragma once
// An analytics service that appends one JSON object a line to analytics.jsonl in the data folder:
//   {"time":"2024-05-01T12:30:05.250Z","service":"app_events","name":"ad_rewarded_shown",
//    "params":{"placement":"..."}}
// An app activation is the event "app_activation" with no parameters.
// The file is bounded: a line that would take it past its cap first moves it to analytics.1.jsonl
// (replacing the older one there), so the lines of the two files are the newest and none is ever cut
// in two. A write the disk cuts short is taken back, so the file only ever holds whole lines.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/sdk/Analytics.h"
#include "platform/sdk/Async.h"

namespace platform::desktop {

class JsonLinesAnalytics : public IAnalytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kOlderFileName = "analytics.1.jsonl";
    static constexpr std::uintmax_t kDefaultMaxFileBytes = 1024 * 1024;

    JsonLinesAnalytics(std::string serviceName, std::filesystem::path dataFolder,
                       UtcClock clock = SystemUtcNow, std::uintmax_t maxFileBytes = kDefaultMaxFileBytes);

    const std::string& serviceName() const override { return serviceName_; }
    bool IsInitialized() const override { return initialized_; }
    void Init() override { initialized_ = true; }
    void LogEvent(const std::string& name, const EventParameters& parameters = {}) override;
    void ActivateApp() override;

    const std::filesystem::path& file() const { return file_; }

private:
    void Append(const std::string& line);
    bool AppendLine(const std::string& line);
    int OpenWithRoomFor(std::size_t bytes);

    std::string serviceName_;
    std::filesystem::path file_;
    std::filesystem::path olderFile_;
    UtcClock clock_;
    std::uintmax_t maxFileBytes_;
    bool initialized_ = false;
    bool reportedWriteFailure_ = false;
};

}  // namespace platform::desktop
