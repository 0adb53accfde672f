#pragma once
// Leaving the game: the share sheet, the mail composer, external addresses, and whether a
// network is there at all.
#include <string>
#include <string_view>

namespace platform {

struct ShareRequest {
    std::string text;
    std::string subject;
    std::string chooserTitle;
    std::string filePath;  // empty: share the text only
};

// Plain text; the implementation escapes it for the mail address it builds.
struct MailDraft {
    std::string to;
    std::string subject;
    std::string body;
};

// Where a shared text went: the system's share sheet took it, it was put on the clipboard for
// the player to paste (a desktop), or it went nowhere.
enum class ShareOutcome { ShareSheet, Clipboard, NotShared };

class IShare {
public:
    virtual ~IShare() = default;

    virtual ShareOutcome Share(const ShareRequest& request) = 0;
    virtual void ComposeMail(const MailDraft& draft) = 0;
    // Only http, https and mailto addresses are opened (no spaces or control characters in them);
    // false when refused or it could not start.
    virtual bool OpenAddress(const std::string& address) = 0;
    virtual bool IsNetworkReachable() const = 0;
};

// Whether an address may be handed to the system's opener, and why not.
struct AddressCheck {
    bool allowed = false;
    std::string reason;  // empty when allowed
};
AddressCheck CheckExternalAddress(std::string_view address);

// Percent-escapes every byte except letters, digits and "-._~" (so a space becomes "%20").
std::string PercentEncode(std::string_view text);
// "mailto:<to>?subject=<escaped>&body=<escaped>".
std::string MailtoAddress(const MailDraft& draft);

}  // namespace platform
