#pragma once
// An analytics service that appends one JSON object a line to analytics.jsonl in the data folder:
//   {"time":"2024-05-01T12:30:05.250Z","service":"app_events","name":"ad_rewarded_shown",
//    "params":{"placement":"..."}}
// An app activation is the event "app_activation" with no parameters.
#include <filesystem>
#include <string>

#include "platform/sdk/Analytics.h"
#include "platform/sdk/Async.h"

namespace platform::desktop {

class JsonLinesAnalytics : public IAnalytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    JsonLinesAnalytics(std::string serviceName, std::filesystem::path dataFolder,
                       UtcClock clock = SystemUtcNow);

    const std::string& serviceName() const override { return serviceName_; }
    bool IsInitialized() const override { return initialized_; }
    void Init() override { initialized_ = true; }
    void LogEvent(const std::string& name, const EventParameters& parameters = {}) override;
    void ActivateApp() override;

    const std::filesystem::path& file() const { return file_; }

private:
    void Append(const std::string& line);

    std::string serviceName_;
    std::filesystem::path file_;
    UtcClock clock_;
    bool initialized_ = false;
    bool reportedWriteFailure_ = false;
};

}  // namespace platform::desktop
