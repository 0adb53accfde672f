#pragma once
// Runs the real gearloft program as a player or a script would and gathers what it printed.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace testsupport {

struct ProgramRun {
    int status = -1;
    std::string output;  // stdout and stderr together
};

// `arguments` and `environment` are passed through a shell as written (quote paths yourself).
inline ProgramRun RunGameProgram(const std::string& arguments, const std::string& environment = "") {
    std::string command = environment + " '" + GEARLOFT_GAME_BINARY + "' " + arguments + " 2>&1";
    ProgramRun r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) r.output.append(buffer.data(), n);
    int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

}  // namespace testsupport
