#include "platform/desktop/JsonLinesAnalytics.h"

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"

namespace platform::desktop {

JsonLinesAnalytics::JsonLinesAnalytics(std::string serviceName, std::filesystem::path dataFolder,
                                       UtcClock clock)
    : serviceName_(std::move(serviceName)),
      file_(std::move(dataFolder) / kFileName),
      clock_(std::move(clock)) {}

void JsonLinesAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    nlohmann::ordered_json record;
    record["service"] = serviceName_;
    record["event"] = name;
    record["parameters"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) record["parameters"][key] = value;
    record["time"] = FormatUtcIso(clock_());
    // Invalid UTF-8 in a parameter is replaced rather than losing the whole record.
    Append(record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void JsonLinesAnalytics::ActivateApp() {
    LogEvent(kAppActivationEventName);
}

void JsonLinesAnalytics::Append(const std::string& line) {
    // Opened per record in append mode: events are rare, and both services share the file.
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line << '\n';
    out.flush();
    if (out) {
        reportedWriteFailure_ = false;
        return;
    }
    if (!reportedWriteFailure_)
        engine::Debug::LogError(fmt::format("analytics: cannot write {}", file_.string()));
    reportedWriteFailure_ = true;
}

}  // namespace platform::desktop
