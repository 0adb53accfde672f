/*
 * Hands addresses to the desktop's opener program and shared text to a clipboard callback, and
 * tells whether a network interface is up. Starting a process, probing the interfaces and writing
 * the clipboard are callables given to the constructor; the two static functions here are the
 * defaults for the first two. A mail draft becomes an address and then takes the same path as a
 * link: check, spawn, log. Started processes are not waited for: their pids stay in one list,
 * which the next spawn goes through.
 */
#include "platform/desktop/ExternalOpener.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <cstring>

#include <fmt/format.h>

#include "platform/engine/Log.h"

extern char** environ;

namespace platform::desktop {
namespace {

// Children started by the opener, not yet reaped. Main thread only.
std::vector<pid_t>& RunningChildren() {
    static std::vector<pid_t> children;
    return children;
}

void ReapFinishedChildren() {
    auto& children = RunningChildren();
    std::erase_if(children, [](pid_t pid) {
        int status = 0;
        // WNOHANG makes waitpid return 0 at once for a child that still runs, so this does not
        // block the game. An error (-1) also drops the pid, otherwise it would be polled again at
        // every spawn.
        pid_t result = waitpid(pid, &status, WNOHANG);
        if (result == 0) return false;  // still running
        if (result == pid && WIFEXITED(status) && WEXITSTATUS(status) != 0)
            engine::Debug::Log(fmt::format("opener: {} exited with status {}", ExternalOpener::kOpenProgram,
                                           WEXITSTATUS(status)));
        return true;
    });
}

}  // namespace

int ExternalOpener::SpawnWithoutShell(const std::string& program, const std::vector<std::string>& arguments) {
    ReapFinishedChildren();
    // argv needs writable, NUL-terminated strings, hence the copies. `owned` is complete before
    // the pointers are taken, since growing it afterwards could move the strings.
    std::vector<std::string> owned;
    owned.reserve(arguments.size() + 1);
    owned.push_back(program);
    owned.insert(owned.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : owned) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, and `pid` is meaningful only when that is 0.
    int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error == 0) RunningChildren().push_back(pid);
    return error;
}

bool ExternalOpener::AnyNetworkInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // The list has one entry per address, so an interface with nothing but a link-layer
        // address does not count as up.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK)) continue;
        bool running = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING);
        int family = i->ifa_addr->sa_family;
        up = running && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(list);
    return up;
}

ExternalOpener::ExternalOpener(SpawnFunction spawn, ReachabilityProbe probe, ClipboardWriter clipboard)
    : spawn_(std::move(spawn)), probe_(std::move(probe)), clipboard_(std::move(clipboard)) {}

ShareOutcome ExternalOpener::Share(const ShareRequest& request) {
    // The text is what the player pastes; a file without text is shared as its path.
    const std::string& pasted = request.text.empty() ? request.filePath : request.text;
    if (pasted.empty()) {
        engine::Debug::LogWarning("share: nothing to share");
        return ShareOutcome::NotShared;
    }
    // Calling an empty std::function throws, so it is tested first; without a writer the outcome
    // is NotShared.
    if (!clipboard_ || !clipboard_(pasted)) {
        engine::Debug::LogWarning("share: no clipboard to put the shared text on");
        return ShareOutcome::NotShared;
    }
    engine::Debug::Log(fmt::format("share: {} characters put on the clipboard", pasted.size()));
    return ShareOutcome::Clipboard;
}

void ExternalOpener::ComposeMail(const MailDraft& draft) {
    OpenAddress(MailtoAddress(draft));
}

bool ExternalOpener::OpenAddress(const std::string& address) {
    AddressCheck check = CheckExternalAddress(address);
    if (!check.allowed) {
        // The address itself stays out of the log: it may carry anything.
        engine::Debug::LogWarning(fmt::format("opener: refused an address: {}", check.reason));
        return false;
    }
    int error = spawn_(kOpenProgram, {address});
    if (error != 0) {
        engine::Debug::LogError(
            fmt::format("opener: cannot start {}: {}", kOpenProgram, std::strerror(error)));
        return false;
    }
    engine::Debug::Log(fmt::format("opener: opening {}", engine::LogExcerpt(address)));
    return true;
}

bool ExternalOpener::IsNetworkReachable() const {
    return probe_ ? probe_() : false;
}

}  // namespace platform::desktop
