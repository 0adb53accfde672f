#pragma once
// Leaving the game on a desktop: addresses open through xdg-open, started directly with an
// argument vector (never through a shell), and only for http, https and mailto addresses. Mail
// drafts become mailto addresses. A desktop has no share sheet: a shared text (or the path of a
// shared file) is put on the clipboard for the player to paste.
#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/Share.h"

namespace platform::desktop {

class ExternalOpener : public IShare {
public:
    // Starts `program` found on PATH with `arguments` as argv[1..]; 0, or the errno of the failure.
    using SpawnFunction =
        std::function<int(const std::string& program, const std::vector<std::string>& arguments)>;
    using ReachabilityProbe = std::function<bool()>;
    // Puts the text on the clipboard; false when there is none (no window) or it failed.
    using ClipboardWriter = std::function<bool(const std::string& text)>;

    static constexpr const char* kOpenProgram = "xdg-open";

    // posix_spawnp without a shell; finished children are reaped at the next spawn.
    static int SpawnWithoutShell(const std::string& program, const std::vector<std::string>& arguments);
    // True when an interface other than loopback is up and has an address.
    static bool AnyNetworkInterfaceUp();

    explicit ExternalOpener(SpawnFunction spawn = SpawnWithoutShell,
                            ReachabilityProbe probe = AnyNetworkInterfaceUp, ClipboardWriter clipboard = nullptr);

    ShareOutcome Share(const ShareRequest& request) override;
    void ComposeMail(const MailDraft& draft) override;
    bool OpenAddress(const std::string& address) override;
    bool IsNetworkReachable() const override;

private:
    SpawnFunction spawn_;
    ReachabilityProbe probe_;
    ClipboardWriter clipboard_;
};

}  // namespace platform::desktop
