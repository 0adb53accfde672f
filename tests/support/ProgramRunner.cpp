/*
 * Runs shell command lines to their end through a pipe, or starts the game through /bin/sh as a
 * background child whose output goes to a file. A RunningGame keeps the child's pid and, once Reap
 * has collected it with waitpid, its raw status; WaitForOutput, Finish and the destructor learn
 * through Reap that the game has ended. The system may give a reaped pid to another process, so
 * signals are sent only while ended_ is false.
 */
#include "support/ProgramRunner.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace testsupport {
namespace {

// A raw wait status packs the exit code together with other bits and has to be unpacked: exit(3)
// gives 3, an end by a signal gives -1.
int ExitStatus(int raw) {
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// "NAME=value ... [exec] 'game' arguments"; with exec the shell's process becomes the game's.
std::string GameCommand(const std::string& arguments, const std::string& environment, bool exec = false) {
    return environment + (environment.empty() ? "" : " ") + (exec ? "exec " : "") +
           ShellQuoted(GEARLOFT_GAME_BINARY) + " " + arguments;
}

}  // namespace

std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so a quote in the text closes them, adds an
    // escaped quote and opens them again: it's becomes 'it'\''s'.
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

ProgramRun RunShell(const std::string& command) {
    ProgramRun r;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) r.output.append(buffer.data(), n);
    r.status = ExitStatus(pclose(pipe));
    return r;
}

ProgramRun RunGame(const std::string& arguments, const std::string& environment) {
    return RunShell(GameCommand(arguments, environment));
}

RunningGame::RunningGame(const std::string& arguments, const std::string& environment,
                         std::filesystem::path outputFile)
    : outputFile_(std::move(outputFile)) {
    // The shell's process becomes the game's, so that signals reach the game itself.
    const std::string command =
        GameCommand(arguments, environment, true) + " >" + ShellQuoted(outputFile_.string()) + " 2>&1";
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    if (posix_spawn(&pid_, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = -1;
}

RunningGame::~RunningGame() {
    if (started() && !ended_) {
        kill(pid_, SIGKILL);
        Reap(true);
    }
}

bool RunningGame::Reap(bool block) {
    if (ended_) return true;
    // With WNOHANG waitpid gives 0 while the child still runs, so the pid itself has to come back
    // before rawStatus_ counts as filled in.
    if (waitpid(pid_, &rawStatus_, block ? 0 : WNOHANG) == pid_) ended_ = true;
    return ended_;
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string RunningGame::Output() const { return FileText(outputFile_); }

bool RunningGame::WaitForOutput(const std::string& text, std::chrono::seconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (started()) {
        if (Output().find(text) != std::string::npos) return true;
        if (Reap(false) || std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void RunningGame::Signal(int signal) {
    if (started() && !ended_) kill(pid_, signal);
}

ProgramRun RunningGame::Finish(std::chrono::seconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (started() && !Reap(false)) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid_, SIGKILL);
            Reap(true);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ProgramRun r;
    // rawStatus_ means something only after a reap; a game that could not be started gives -1
    // here, with whatever text the output file holds.
    r.status = ended_ ? ExitStatus(rawStatus_) : -1;
    r.output = Output();
    return r;
}

}  // namespace testsupport
