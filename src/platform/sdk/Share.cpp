/*
 * Vets outgoing addresses and builds mail links. CheckExternalAddress runs its tests in a fixed
 * order, from empty text through unwanted characters to the scheme, and returns the first reason
 * that applies. MailtoAddress escapes each field of the draft on its own, so text in a field
 * cannot add a separator to the link.
 */
#include "platform/sdk/Share.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace platform {
namespace {

bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative without this cast and count
        // as below 0x20.
        auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

// A well-formed address carries its spaces escaped; a bare one is a pasted sentence, not an address.
bool HasSpace(std::string_view text) {
    return text.find(' ') != std::string_view::npos;
}

// Gives the text before the first colon in lower case, or "" when that part is missing or holds a
// character no scheme may have.
std::string LowerScheme(std::string_view address) {
    std::size_t colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0) return "";
    std::string scheme;
    for (char c : address.substr(0, colon)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return "";
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return scheme;
}

bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

std::string Escape(std::string_view text, std::string_view alsoKept) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte) || alsoKept.find(c) != std::string_view::npos)
            out += c;
        else
            out += fmt::format("%{:02X}", byte);
    }
    return out;
}

}  // namespace

AddressCheck CheckExternalAddress(std::string_view address) {
    if (address.empty()) return {false, "empty address"};
    if (HasControlCharacter(address)) return {false, "control character in address"};
    if (HasSpace(address)) return {false, "space in address"};
    std::string scheme = LowerScheme(address);
    std::string_view rest = address.substr(std::min(address.size(), scheme.size() + 1));
    if (scheme == "http" || scheme == "https") {
        if (rest.size() < 3 || rest.substr(0, 2) != "//" || rest[2] == '/')
            return {false, "web address without a host"};
        return {true, ""};
    }
    if (scheme == "mailto") {
        if (rest.empty()) return {false, "mail address without a recipient"};
        return {true, ""};
    }
    if (scheme.empty()) return {false, "address without a scheme"};
    return {false, fmt::format("scheme \"{}\" is not opened", scheme)};
}

std::string PercentEncode(std::string_view text) {
    return Escape(text, "");
}

std::string MailtoAddress(const MailDraft& draft) {
    // Only the recipient keeps '@' and '+'; in the subject or body '&' becomes "%26" and cannot
    // start another field.
    return fmt::format("mailto:{}?subject={}&body={}", Escape(draft.to, "@+"), PercentEncode(draft.subject),
                       PercentEncode(draft.body));
}

}  // namespace platform
