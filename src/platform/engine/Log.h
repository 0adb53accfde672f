#pragma once
// Plain-text log lines to stderr and to the log file in the data folder. Tests can capture them.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// A value from outside shown in a log line is cut to this many bytes.
inline constexpr std::size_t kLogValueBytes = 200;
// log.txt is moved to log.txt.1 (replacing the older copy) before it would grow beyond this.
inline constexpr std::size_t kLogFileMaxBytes = 4 * 1024 * 1024;

// `text` whole when short; else its first `maxBytes` bytes (never splitting a UTF-8 character),
// an ellipsis and the full length: "abc… (5242880 bytes)".
std::string LogExcerpt(std::string_view text, std::size_t maxBytes = kLogValueBytes);

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Also append every line to this file (the data folder's log.txt), created owner-only. Empty
    // path: stop. When the file holds `maxBytes` or would go beyond it with the next line, it is
    // renamed to "<name>.1" (one old copy is kept) and a new file started.
    static void SetLogFile(const std::filesystem::path& path, std::size_t maxBytes = kLogFileMaxBytes);
    // Lines go to stderr unless silenced (tests keep stderr quiet and read the capture instead).
    static void SetStderrEnabled(bool enabled);

    // Every line logged while a capture is open is also kept; tests read them back.
    static void BeginCapture();
    static std::vector<std::string> EndCapture();
    static const std::vector<std::string>& Captured();
    static bool CapturedContains(std::string_view fragment);
};

}  // namespace engine
