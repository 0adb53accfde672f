#pragma once
// Automation scripts: one command a line, '#' starts a comment.
//   wait SECONDS | frames N | tap NAME | drag NAME X1 Y1 X2 Y2 | key escape | pause | resume
//   clock +SECONDS
//   print NAME | expect NAME text "T" | expect NAME active true|false
//   expect NAME interactable true|false | shot FILE | quit
// A wait runs at most a year of game time and frames at most 100 million; no command may take the
// clocks out of platform::ClockRange.
// The script stops at the first failed command or expectation, with a line naming it.
#include <istream>
#include <string>
#include <vector>

#include "platform/harness/Driver.h"

namespace harness {

struct ScriptResult {
    bool ok = true;
    bool quit = false;              // the script ended with `quit`
    std::string failure;            // "script.txt:12: tap X: the object is hidden (inactive)"
    std::vector<std::string> printed;
};

class ScriptRunner {
public:
    explicit ScriptRunner(Driver& driver) : driver_(driver) {}
    ScriptResult RunFile(const std::string& path);
    ScriptResult Run(std::istream& in, const std::string& sourceName);

private:
    // Empty when the command went through, else why it failed.
    std::string RunCommand(const std::vector<std::string>& words, ScriptResult& result);
    std::string Expect(const std::vector<std::string>& words);
    Driver& driver_;
};

// Splits a script line into words; "double quoted" words may hold spaces and \" escapes.
// Returns false (and sets error) when a quote is left open.
bool SplitScriptLine(const std::string& line, std::vector<std::string>& words, std::string& error);

}  // namespace harness
