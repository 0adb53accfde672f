#pragma once
// An analytics service that keeps every event and activation for the test to read.
#include <string>
#include <vector>

#include "platform/sdk/Analytics.h"

namespace platform::headless {

struct AnalyticsRecord {
    std::string name;
    EventParameters parameters;

    // The value of one parameter, or "" when absent.
    std::string Parameter(const std::string& key) const;
};

class RecordingAnalytics : public IAnalytics {
public:
    explicit RecordingAnalytics(std::string serviceName) : serviceName_(std::move(serviceName)) {}

    const std::string& serviceName() const override { return serviceName_; }
    bool IsInitialized() const override { return initialized_; }
    void Init() override { initialized_ = true; }
    void LogEvent(const std::string& name, const EventParameters& parameters = {}) override;
    void ActivateApp() override { ++activations_; }

    const std::vector<AnalyticsRecord>& events() const { return events_; }
    std::vector<AnalyticsRecord> EventsNamed(const std::string& name) const;
    int activations() const { return activations_; }
    void Clear();

private:
    std::string serviceName_;
    bool initialized_ = false;
    std::vector<AnalyticsRecord> events_;
    int activations_ = 0;
};

}  // namespace platform::headless
