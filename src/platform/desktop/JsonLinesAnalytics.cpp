#include "platform/desktop/JsonLinesAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"

namespace platform::desktop {

JsonLinesAnalytics::JsonLinesAnalytics(std::string serviceName, std::filesystem::path dataFolder,
                                       UtcClock clock, std::uintmax_t maxFileBytes)
    : serviceName_(std::move(serviceName)),
      file_(dataFolder / kFileName),
      olderFile_(dataFolder / kOlderFileName),
      clock_(std::move(clock)),
      maxFileBytes_(maxFileBytes) {}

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

int OpenForAppend(const std::filesystem::path& file) {
    return ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
}

// The file's size through its open descriptor, or -1.
off_t SizeOf(int fd) {
    struct stat facts {};
    return ::fstat(fd, &facts) == 0 ? facts.st_size : -1;
}

// Writes the whole text at the end of the file; a write cut short (a full disk) is taken back, so
// no half line stays for the next one to be glued to.
bool WriteWhole(int fd, off_t sizeBefore, const std::string& text) {
    ssize_t written = -1;
    do {
        written = ::write(fd, text.data(), text.size());
    } while (written < 0 && errno == EINTR);
    if (written == static_cast<ssize_t>(text.size())) return true;
    if (written > 0 && (sizeBefore < 0 || ::ftruncate(fd, sizeBefore) != 0))
        engine::Debug::LogWarning("analytics: a line cut short by the disk stays in the file");
    return false;
}

}  // namespace

// Opens the file for the next line, first moving it to the older file when the line would take it
// past the cap (a file with no line yet takes any line, however long). -1 when it cannot be opened.
int JsonLinesAnalytics::OpenWithRoomFor(std::size_t bytes) {
    int fd = OpenForAppend(file_);
    if (fd < 0) return fd;
    const off_t size = SizeOf(fd);
    if (size <= 0 || static_cast<std::uintmax_t>(size) + bytes <= maxFileBytes_) return fd;
    ::close(fd);
    std::error_code error;
    std::filesystem::rename(file_, olderFile_, error);  // replaces the older file in one step
    if (error)
        engine::Debug::LogWarning(
            fmt::format("analytics: cannot move {} aside: {}", file_.string(), error.message()));
    return OpenForAppend(file_);
}

// Appends the whole line with one write to a file created owner-only; false when it did not go in.
bool JsonLinesAnalytics::AppendLine(const std::string& line) {
    const std::string text = line + '\n';
    const int fd = OpenWithRoomFor(text.size());
    if (fd < 0) return false;
    const bool whole = WriteWhole(fd, SizeOf(fd), text);
    const bool closed = ::close(fd) == 0;
    return whole && closed;
}

void JsonLinesAnalytics::Append(const std::string& line) {
    // Opened per record in append mode: events are rare, and both services share the file.
    if (AppendLine(line)) {
        reportedWriteFailure_ = false;
        return;
    }
    if (!reportedWriteFailure_)
        engine::Debug::LogError(fmt::format("analytics: cannot write {}", file_.string()));
    reportedWriteFailure_ = true;
}

}  // namespace platform::desktop
