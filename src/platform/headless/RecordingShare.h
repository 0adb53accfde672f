#pragma once
// Share sheet, mail composer and address opener that open nothing: they keep what was asked.
// Addresses are checked by the same rule as the desktop opener.
#include <string>
#include <vector>

#include "platform/sdk/Share.h"

namespace platform::headless {

class RecordingShare : public IShare {
public:
    ShareOutcome Share(const ShareRequest& request) override {
        shares_.push_back(request);
        return shareOutcome_;
    }
    void ComposeMail(const MailDraft& draft) override;
    bool OpenAddress(const std::string& address) override;
    bool IsNetworkReachable() const override;

    void SetNetworkReachable(bool reachable) { reachable_ = reachable; }
    // What Share reports: a phone's share sheet unless the test plays a desktop's clipboard.
    void SetShareOutcome(ShareOutcome outcome) { shareOutcome_ = outcome; }

    const std::vector<ShareRequest>& shares() const { return shares_; }
    const std::vector<MailDraft>& mails() const { return mails_; }
    // Addresses that would have been opened (mail drafts included, as mailto addresses).
    const std::vector<std::string>& openedAddresses() const { return opened_; }
    const std::vector<std::string>& refusedAddresses() const { return refused_; }
    int reachabilityChecks() const { return reachabilityChecks_; }
    void Clear();

private:
    bool reachable_ = true;
    ShareOutcome shareOutcome_ = ShareOutcome::ShareSheet;
    std::vector<ShareRequest> shares_;
    std::vector<MailDraft> mails_;
    std::vector<std::string> opened_;
    std::vector<std::string> refused_;
    mutable int reachabilityChecks_ = 0;
};

}  // namespace platform::headless
