/*
 * Sorts addresses into opened and refused by CheckExternalAddress; a mail draft is kept first and
 * then takes the same path as a mailto address.
 */
#include "platform/headless/RecordingShare.h"

namespace platform::headless {

void RecordingShare::ComposeMail(const MailDraft& draft) {
    mails_.push_back(draft);
    OpenAddress(MailtoAddress(draft));
}

bool RecordingShare::OpenAddress(const std::string& address) {
    if (!CheckExternalAddress(address).allowed) {
        refused_.push_back(address);
        return false;
    }
    opened_.push_back(address);
    return true;
}

bool RecordingShare::IsNetworkReachable() const {
    ++reachabilityChecks_;
    return reachable_;
}

// Forgets the records but keeps the reachability and share outcome the test has set.
void RecordingShare::Clear() {
    shares_.clear();
    mails_.clear();
    opened_.clear();
    refused_.clear();
    reachabilityChecks_ = 0;
}

}  // namespace platform::headless
