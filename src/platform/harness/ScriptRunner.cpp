/*
 * Runs automation scripts against a Driver. Run reads a line, SplitScriptLine cuts it into words,
 * and RunCommand checks the arguments and calls the driver, handing expectations on to Expect.
 * Errors travel back as strings, empty meaning success, and Run puts the source name and line
 * number in front. Printed lines and the quit flag gather in the ScriptResult.
 */
#include "platform/harness/ScriptRunner.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/clock/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/harness/RunLimits.h"
#include "platform/sdk/Services.h"
#include "platform/ui/Button.h"

namespace harness {
namespace {

// The whole text has to be a number: "1e3" gives 1000 while "5x" is refused. Infinity, NaN and
// values too large for a double are refused too. out may be overwritten even when the result is
// false.
bool ParseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

bool ParseBool(const std::string& text, bool& out) {
    if (text == "true") {
        out = true;
        return true;
    }
    if (text == "false") {
        out = false;
        return true;
    }
    return false;
}

const char* Word(bool b) { return b ? "true" : "false"; }

std::string PastTheClockRange(const std::string& command) {
    return command + ": the clocks would leave " + platform::ClockRange::Describe();
}

}  // namespace

// For example, tap "Play Button" # go gives the two words tap and Play Button. A '#' or a quote
// has its meaning only at the start of a word, so a#b stays one word. Skipping '\r' lets files
// with Windows line ends work.
bool SplitScriptLine(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') break;
        std::string word;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '\\' && i < line.size()) {
                    word += line[i++];
                } else if (d == '"') {
                    closed = true;
                    break;
                } else {
                    word += d;
                }
            }
            if (!closed) {
                error = "a quote is not closed";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        // A pair of quotes with nothing between them still adds an empty word, which lets a script
        // expect an empty text.
        words.push_back(std::move(word));
    }
    return true;
}

ScriptResult ScriptRunner::RunFile(const std::string& path) {
    ScriptResult failed;
    failed.ok = false;
    // A folder opens as a stream on Linux and reads as nothing: it would pass as an empty script.
    std::error_code ignored;
    // The error_code form does not throw; a path that does not exist gives false and is reported
    // by the open below.
    if (std::filesystem::is_directory(path, ignored)) {
        failed.failure = path + ": cannot open the script: it is a folder";
        return failed;
    }
    std::ifstream in(path);
    if (!in) {
        failed.failure = path + ": cannot open the script";
        return failed;
    }
    return Run(in, path);
}

ScriptResult ScriptRunner::Run(std::istream& in, const std::string& sourceName) {
    ScriptResult result;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counts blank and comment lines too, so the number in a failure matches the line in an
        // editor.
        ++number;
        std::vector<std::string> words;
        std::string error;
        if (!SplitScriptLine(line, words, error)) {
            result.ok = false;
            result.failure = sourceName + ":" + std::to_string(number) + ": " + error;
            return result;
        }
        if (words.empty()) continue;
        error = RunCommand(words, result);
        if (!error.empty()) {
            result.ok = false;
            result.failure = sourceName + ":" + std::to_string(number) + ": " + error;
            return result;
        }
        // The rest of the script is left unread and the result stays ok.
        if (result.quit) return result;
    }
    return result;
}

// Expects at least one word, which Run ensures by skipping empty lines. Limits are checked before
// the driver is called, so a command refused for its arguments leaves the game as it was.
std::string ScriptRunner::RunCommand(const std::vector<std::string>& w, ScriptResult& result) {
    const std::string& cmd = w[0];
    // Counts the words after the command, so needs(1) means two words in all.
    auto needs = [&](size_t n) { return w.size() == n + 1; };
    if (cmd == "wait") {
        double s;
        if (!needs(1) || !ParseDouble(w[1], s) || s < 0) return "wait needs a number of seconds";
        if (s > kLongestRunSeconds)
            return "wait " + w[1] + ": at most " + std::to_string(static_cast<long>(kLongestRunSeconds)) +
                   " seconds (a year) at a time";
        // Frames move a fake clock along with game time, so the whole wait has to fit in the range
        // before its first frame runs.
        if (!driver_.ClocksHaveRoomFor(s)) return PastTheClockRange("wait " + w[1]);
        driver_.Seconds(s);
    } else if (cmd == "frames") {
        double n;
        if (!needs(1) || !ParseDouble(w[1], n) || n < 0) return "frames needs a number of frames";
        // Has to come before the cast to int below, which could not hold a larger value. The cast
        // drops a fraction: 2.5 runs 2 frames.
        if (n > kMostFrames) return "frames " + w[1] + ": at most " + std::to_string(kMostFrames) + " at a time";
        // The range is measured in seconds: 300 frames at 1/30 s need room for 10.
        if (!driver_.ClocksHaveRoomFor(n * driver_.runtime().frameStep()))
            return PastTheClockRange("frames " + w[1]);
        driver_.Frames(static_cast<int>(n));
    } else if (cmd == "tap") {
        if (!needs(1)) return "tap needs an object name";
        TapResult tap = driver_.Tap(w[1]);
        if (!tap) return tap.why;
    } else if (cmd == "drag") {
        double x1, y1, x2, y2;
        if (!needs(5) || !ParseDouble(w[2], x1) || !ParseDouble(w[3], y1) || !ParseDouble(w[4], x2) ||
            !ParseDouble(w[5], y2))
            return "drag needs an object name and two points: NAME X1 Y1 X2 Y2";
        if (std::fabs(x1) > kFarthestDrag || std::fabs(y1) > kFarthestDrag || std::fabs(x2) > kFarthestDrag ||
            std::fabs(y2) > kFarthestDrag)
            return "drag " + w[1] + ": the points lie within " + std::to_string(static_cast<int>(kFarthestDrag)) +
                   " units of the object's centre";
        // Uses the driver's default number of steps.
        TapResult drag = driver_.Drag(w[1], {static_cast<float>(x1), static_cast<float>(y1)},
                                      {static_cast<float>(x2), static_cast<float>(y2)});
        if (!drag) return drag.why;
    } else if (cmd == "key") {
        if (!needs(1) || w[1] != "escape") return "key takes: escape";
        driver_.PressEscape();
    } else if (cmd == "pause") {
        driver_.Pause();
    } else if (cmd == "resume") {
        driver_.Resume();
    } else if (cmd == "clock") {
        double s;
        // The plus sign is required and cut off before parsing, so "+3600" moves an hour ahead.
        // "+-5" parses as -5 and is refused, which keeps the clocks from going back.
        if (!needs(1) || w[1].empty() || w[1][0] != '+' || !ParseDouble(w[1].substr(1), s) || s < 0)
            return "clock needs +SECONDS";
        if (!driver_.ClocksHaveRoomFor(s)) return PastTheClockRange("clock " + w[1]);
        // Reached with system clocks as well, because ClocksHaveRoomFor answers true for them.
        if (!driver_.MoveClocks(s)) return "clock: the clocks are the system's; start with --clock to move them";
    } else if (cmd == "print") {
        if (!needs(1)) return "print needs an object name";
        // Hidden objects are included, so print can report "inactive" for an object without a
        // label.
        engine::GameObject* o = Driver::Find(w[1], true);
        if (!o) return "print " + w[1] + ": no object with that name";
        std::string text;
        if (!Driver::TextOf(o, text)) text = o->activeInHierarchy() ? "active" : "inactive";
        result.printed.push_back(w[1] + "\t" + text);
    } else if (cmd == "expect") {
        return Expect(w);
    } else if (cmd == "shot") {
        if (!needs(1)) return "shot needs a file name";
        auto* capture = platform::Services::Get().screenCapture;
        if (!capture) return "shot: no screen capture service";
        // The capture is taken when the next frame is drawn.
        auto state = std::make_shared<int>(0);  // 0 waiting, 1 written, 2 failed
        // The callback shares ownership of the state, so a late answer, after this command has
        // given up, still writes to live memory.
        capture->CaptureNextFrame(w[1], [state](bool written) { *state = written ? 1 : 2; });
        // Stops as soon as an answer arrives; no answer within ten frames counts as a failure.
        for (int i = 0; i < 10 && *state == 0; ++i) driver_.Frames(1);
        if (*state != 1) return "shot " + w[1] + ": the screenshot could not be written";
    } else if (cmd == "quit") {
        if (!needs(0)) return "quit takes nothing";
        result.quit = true;
    } else {
        return "unknown command '" + cmd + "'";
    }
    return {};
}

// Compares the state as it stands and runs no frames, so a script has to wait first for anything
// that takes time. Texts must match exactly.
std::string ScriptRunner::Expect(const std::vector<std::string>& w) {
    if (w.size() != 4) return "expect needs: NAME text \"T\" | NAME active true|false | NAME interactable true|false";
    const std::string& name = w[1];
    const std::string& what = w[2];
    const std::string& want = w[3];
    // Hidden objects are found as well, otherwise `active false` could never be confirmed.
    engine::GameObject* o = Driver::Find(name, true);
    if (!o) return "expect " + name + ": no object with that name";
    if (what == "text") {
        std::string text;
        if (!Driver::TextOf(o, text)) return "expect " + name + " text: the object has no text";
        if (text != want) return "expect " + name + " text \"" + want + "\": it is \"" + text + "\"";
    } else if (what == "active") {
        bool b;
        if (!ParseBool(want, b)) return "expect " + name + " active: give true or false";
        // Judged over the whole hierarchy: an object switched on below a hidden parent counts as
        // inactive.
        if (o->activeInHierarchy() != b)
            return "expect " + name + " active " + want + ": it is " + Word(o->activeInHierarchy());
    } else if (what == "interactable") {
        bool b;
        if (!ParseBool(want, b)) return "expect " + name + " interactable: give true or false";
        // Looks on the named object itself, unlike the text check, which also accepts a label
        // below it.
        auto* button = o->GetComponent<engine::Button>();
        if (!button) return "expect " + name + " interactable: the object has no button";
        if (button->interactable != b)
            return "expect " + name + " interactable " + want + ": it is " + Word(button->interactable);
    } else {
        return "expect " + name + ": unknown check '" + what + "' (text, active, interactable)";
    }
    return {};
}

}  // namespace harness
