#pragma once
// The game's command line.
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/AdsMode.h"

namespace harness {

struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool gallery = false;
    std::optional<std::string> dataDir;
    std::optional<double> seconds;     // with --headless: game seconds to run, then quit
    std::optional<std::string> script;  // automation script
    std::optional<std::string> clock;   // ISO-8601 start moment of the clocks
    std::optional<std::string> screenshot;
    std::optional<bool> consent;        // first-run consent answer for unattended runs
    int fps = 30;
    platform::AdsMode ads = platform::AdsMode::Normal;  // how rewarded videos behave
};

struct ParseResult {
    CommandLine options;
    std::string error;  // empty when the line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace harness
