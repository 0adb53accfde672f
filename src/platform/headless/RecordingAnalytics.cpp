/*
 * Appends events to a list in call order, whether or not Init was called, and lets a test look
 * them up by name and parameter.
 */
#include "platform/headless/RecordingAnalytics.h"

namespace platform::headless {

std::string AnalyticsRecord::Parameter(const std::string& key) const {
    for (const auto& [k, v] : parameters)
        if (k == key) return v;
    return "";
}

void RecordingAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    events_.push_back({name, parameters});
}

std::vector<AnalyticsRecord> RecordingAnalytics::EventsNamed(const std::string& name) const {
    std::vector<AnalyticsRecord> found;
    for (const auto& e : events_)
        if (e.name == name) found.push_back(e);
    return found;
}

// Clears only what was recorded; initialized_ keeps its value.
void RecordingAnalytics::Clear() {
    events_.clear();
    activations_ = 0;
}

}  // namespace platform::headless
