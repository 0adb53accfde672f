/*
 * Turns the argument list into options, or stops at the first bad argument with a message in the
 * result's error. ParseCommandLine walks the list from left to right; an option with a value pulls
 * in the next argument, and the helpers check it as a number, a range or a moment before it is
 * stored. Options read before a fault stay filled in, so a caller has to look at the error first.
 * The one rule that joins two options is checked after the loop, and UsageText supplies the help.
 */
#include "platform/harness/CommandLine.h"

#include <cmath>
#include <cstdlib>

#include "platform/clock/Clock.h"
#include "platform/harness/RunLimits.h"

namespace harness {
namespace {

// The whole text read as a number ("inf" and "nan" are read too: InRange refuses them).
bool ParseNumber(const std::string& text, double& out) {
    // For empty text strtod converts nothing and leaves end on the terminator, so the check below
    // would accept it as 0.
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // The number has to reach the end of the text: "10s" stops at the s and is refused. Forms
    // strtod knows pass, so "1e3" reads as 1000.
    return end && *end == '\0';
}

bool InRange(double value, double low, double high) {
    // Both ends belong to the range.
    return std::isfinite(value) && value >= low && value <= high;
}

// The start moment of the clocks, or an error naming what is wrong with it.
std::string ParseClock(const std::string& text, platform::DateTime& out) {
    if (!platform::DateTime::TryParse(text, out))
        return "--clock needs an ISO-8601 moment such as 2026-01-02T03:04:05, not '" + text + "'";
    // By now out is already written, so the caller must store it only when the returned text is
    // empty, which means success.
    if (!platform::ClockRange::Contains(out))
        return "--clock takes a moment from " + platform::ClockRange::Describe() + ", not '" + text + "'";
    return {};
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    auto& o = r.options;
    // Goes by index because reading a value moves i past it. A repeated option overwrites the
    // earlier one: "--fps 30 --fps 60" gives 60.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, so "--script --headless" names a script
        // "--headless" and does not turn headless on. As the last argument, an option finds no
        // value and sets the error.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        // Does not end the parsing: later arguments are still checked, so help can be set together
        // with an error.
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--gallery") {
            o.gallery = true;
        } else if (a == "--data-dir") {
            if (!value(v)) return r;
            if (v.empty()) {
                r.error = "--data-dir needs a folder, not an empty name";
                return r;
            }
            o.dataDir = v;
        } else if (a == "--seconds") {
            if (!value(v)) return r;
            double s;
            if (!ParseNumber(v, s)) {
                r.error = "--seconds needs a number of seconds, not '" + v + "'";
                return r;
            }
            // Checked apart from the number itself so that each fault gets its own message. Zero
            // is accepted, and the cast to long prints the limit without decimals.
            if (!InRange(s, 0, kLongestRunSeconds)) {
                r.error = "--seconds takes 0 to " + std::to_string(static_cast<long>(kLongestRunSeconds)) +
                          " seconds (a year) of game time, not '" + v + "'";
                return r;
            }
            o.seconds = s;
        } else if (a == "--fps") {
            if (!value(v)) return r;
            double f;
            // The range is checked before the fraction is cut off, so 0.5 is refused and never
            // becomes 0, while 29.97 is accepted and stored as 29.
            if (!ParseNumber(v, f) || !InRange(f, 1, 1000)) {
                r.error = "--fps needs a frame rate from 1 to 1000, not '" + v + "'";
                return r;
            }
            o.fps = static_cast<int>(f);
        } else if (a == "--script") {
            if (!value(v)) return r;
            o.script = v;
        } else if (a == "--clock") {
            if (!value(v)) return r;
            platform::DateTime start;
            // An empty string means the moment is good, so the error can be assigned directly and
            // tested afterwards.
            r.error = ParseClock(v, start);
            if (!r.error.empty()) return r;
            o.clock = start;
        } else if (a == "--screenshot") {
            if (!value(v)) return r;
            o.screenshot = v;
        } else if (a == "--consent") {
            if (!value(v)) return r;
            // Only these exact lower-case words count; "Yes" is refused.
            if (v != "yes" && v != "no") {
                r.error = "--consent takes yes or no, not '" + v + "'";
                return r;
            }
            o.consent = (v == "yes");
        } else if (a == "--ads") {
            if (!value(v)) return r;
            std::optional<platform::AdsMode> mode = platform::ParseAdsMode(v);
            if (!mode) {
                r.error = "--ads takes instant, none or normal, not '" + v + "'";
                return r;
            }
            o.ads = *mode;
        } else if (a == "--language") {
            if (!value(v)) return r;
            double id;
            // Unlike a frame rate, a fraction is refused and not cut off: 2.5 would otherwise
            // silently choose language 2.
            if (!ParseNumber(v, id) || !InRange(id, 0, kLastLanguageId) || id != std::floor(id)) {
                r.error = "--language takes a language id from 0 to " + std::to_string(kLastLanguageId) + ", not '" + v + "'";
                return r;
            }
            o.language = static_cast<int>(id);
        } else {
            // Names are compared whole, so "--fps=60" also ends here; a value has to be an
            // argument of its own.
            r.error = "unknown option '" + a + "' (see --help)";
            return r;
        }
    }
    // Checked once everything is read, so "--seconds 5 --headless" and "--headless --seconds 5"
    // are both accepted.
    if (o.seconds && !o.headless) r.error = "--seconds works with --headless";
    return r;
}

// The clock range comes from the same Describe() as the error in ParseClock, so the two agree. The
// option names, defaults and language ids are plain text, and a change to the parser or to
// kLastLanguageId has to be repeated here by hand.
std::string UsageText() {
    return "Usage: gearloft [options]\n"
           "  --help                 this text\n"
           "  --version              the game's version\n"
           "  --data-dir DIR         where the save, the log and analytics go\n"
           "                         (default $GEARLOFT_DATA_DIR, $XDG_DATA_HOME/gearloft, ~/.local/share/gearloft)\n"
           "  --headless             no window and no sound; time runs at a fixed frame step\n"
           "  --fps N                frames per game second in headless runs (default 30)\n"
           "  --seconds S            with --headless: run S seconds of game time (at most a year), then quit\n"
           "  --script FILE          run an automation script (wait, frames, tap, key, pause, resume,\n"
           "                         clock, print, expect, shot, quit)\n"
           "  --clock ISO-8601       start the clocks at that moment (e.g. 2026-01-02T03:04:05),\n"
           "                         from " + platform::ClockRange::Describe() + "\n"
           "  --consent yes|no       the first-run consent answer for unattended runs (default no)\n"
           "  --screenshot FILE      write the frame after start-up to FILE (PNG) and quit\n"
           "  --language ID          start in that language (0 English, 1 Traditional Chinese, 2 Simplified\n"
           "                         Chinese, 3 Japanese, 4 Korean, 5 Spanish (Spain), 6 Russian, 7 German,\n"
           "                         8 Spanish (Latin America)); kept as the player's choice\n"
           "  --gallery              open the widget gallery instead of the game\n"
           "  --ads instant|none|normal  rewarded videos end at once, never load, or play for a few\n"
           "                         seconds with a close button (default normal)\n";
}

}  // namespace harness
