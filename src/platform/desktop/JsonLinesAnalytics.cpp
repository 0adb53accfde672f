#include "platform/desktop/JsonLinesAnalytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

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
    record["time"] = FormatUtcIso(clock_());
    record["service"] = serviceName_;
    record["name"] = name;
    record["params"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) record["params"][key] = value;
    // Invalid UTF-8 in a parameter is replaced rather than losing the whole record.
    Append(record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void JsonLinesAnalytics::ActivateApp() {
    LogEvent(kAppActivationEventName);
}

namespace {

// Appends the whole line with one write to a file created owner-only; false when it did not go in.
bool AppendLine(const std::filesystem::path& file, const std::string& line) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const std::string text = line + '\n';
    ssize_t written = -1;
    do {
        written = ::write(fd, text.data(), text.size());
    } while (written < 0 && errno == EINTR);
    const bool closed = ::close(fd) == 0;
    return closed && written == static_cast<ssize_t>(text.size());
}

}  // namespace

void JsonLinesAnalytics::Append(const std::string& line) {
    // Opened per record in append mode: events are rare, and both services share the file.
    if (AppendLine(file_, line)) {
        reportedWriteFailure_ = false;
        return;
    }
    if (!reportedWriteFailure_)
        engine::Debug::LogError(fmt::format("analytics: cannot write {}", file_.string()));
    reportedWriteFailure_ = true;
}

}  // namespace platform::desktop
