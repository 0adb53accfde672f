#pragma once
// Plain-text log lines to stderr and to the log file in the data folder. Tests can capture them.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Also append every line to this file (the data folder's log.txt). Empty path: stop.
    static void SetLogFile(const std::filesystem::path& path);
    // Lines go to stderr unless silenced (tests keep stderr quiet and read the capture instead).
    static void SetStderrEnabled(bool enabled);

    // Every line logged while a capture is open is also kept; tests read them back.
    static void BeginCapture();
    static std::vector<std::string> EndCapture();
    static const std::vector<std::string>& Captured();
    static bool CapturedContains(std::string_view fragment);
};

}  // namespace engine
