#pragma once
// Runs programs as a player or a tool would: the game binary or any command line, through the
// shell, gathering what they write. A running game can be waited on for a line of its output and
// sent a signal, so that tests act on what the program has done rather than on the time passed.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace testsupport {

struct ProgramRun {
    int status = -1;     // the exit status; -1 when the program did not exit by itself (a signal)
    std::string output;  // stdout and stderr together
};

// `text` in single quotes for the shell, whatever it holds.
std::string ShellQuoted(const std::string& text);

// Runs a shell command line to its end.
ProgramRun RunShell(const std::string& command);
// Runs the game with `arguments` (already quoted for the shell), with `environment`
// ("NAME=value ...") in front.
ProgramRun RunGame(const std::string& arguments, const std::string& environment = "");

// The whole text of a file; empty when it cannot be read.
std::string FileText(const std::filesystem::path& path);

// The game started in the background, its output going to a file.
class RunningGame {
public:
    RunningGame(const std::string& arguments, const std::string& environment,
                std::filesystem::path outputFile);
    ~RunningGame();  // kills a game still running
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    bool started() const { return pid_ > 0; }
    // True while the game has not ended.
    bool Running() { return started() && !Reap(false); }
    // True once `text` shows in the output; false when the game ended or `timeout` passed first.
    bool WaitForOutput(const std::string& text, std::chrono::seconds timeout = std::chrono::seconds(120));
    void Signal(int signal);
    // Waits for the game to end (killing it after `timeout`) and gives its status and output.
    ProgramRun Finish(std::chrono::seconds timeout = std::chrono::seconds(120));

private:
    bool Reap(bool block);
    std::string Output() const;
    pid_t pid_ = -1;
    int rawStatus_ = 0;
    bool ended_ = false;
    std::filesystem::path outputFile_;
};

}  // namespace testsupport
