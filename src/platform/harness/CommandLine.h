#pragma once
// The game's command line.
#include <optional>
#include <string>
#include <vector>

#include "platform/clock/DateTime.h"
#include "platform/sdk/AdsMode.h"

namespace harness {

// The language ids the game's language table has (0 is English).
inline constexpr int kLastLanguageId = 8;

struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool gallery = false;
    std::optional<std::string> dataDir;  // never empty
    std::optional<double> seconds;     // with --headless: game seconds to run (0..kLongestRunSeconds), then quit
    std::optional<std::string> script;  // automation script
    std::optional<platform::DateTime> clock;  // start moment of the clocks, inside ClockRange
    std::optional<std::string> screenshot;
    std::optional<bool> consent;        // first-run consent answer for unattended runs
    std::optional<int> language;        // start in this language id (0..kLastLanguageId), stored as the player's choice
    int fps = 30;                       // 1..1000
    platform::AdsMode ads = platform::AdsMode::Normal;  // how rewarded videos behave
};

struct ParseResult {
    CommandLine options;
    std::string error;  // empty when the line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace harness
