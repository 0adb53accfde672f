#pragma once
// The browser's forms of the platform services that the desktop reaches through threads, programs
// and system libraries: remote configuration through the browser's fetch (no worker thread, the
// answer arrives with the browser's own callback on the main thread), sharing through the Web Share
// API or else the clipboard, addresses through window.open (the same scheme rules as the desktop),
// vibration through the Vibration API, and notifications through the Notifications API where the
// player allowed them (else none).
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "platform/desktop/HttpRemoteConfig.h"
#include "platform/sdk/Haptics.h"
#include "platform/sdk/Notifications.h"
#include "platform/sdk/RemoteConfig.h"
#include "platform/sdk/Share.h"

namespace platform::web {

// Once SDL's sound device is open: plays the mixed sound through an AudioWorklet where the browser
// has one (a secure context), else leaves SDL's ScriptProcessorNode playing. Nothing without a device.
void RouteSoundThroughWorklet();

class FetchRemoteConfig final : public RemoteConfigBase {
public:
    // The same time-out and size limit as the desktop client (desktop::HttpLimits).
    explicit FetchRemoteConfig(std::string url, desktop::HttpLimits limits = {}, UtcClock clock = SystemUtcNow);
    std::string DescribeOptions() const override;

protected:
    void RequestValues(FetchReply reply) override;

private:
    std::string url_;
    desktop::HttpLimits limits_;
};

class PageShare final : public IShare {
public:
    ShareOutcome Share(const ShareRequest& request) override;
    void ComposeMail(const MailDraft& draft) override;
    bool OpenAddress(const std::string& address) override;
    bool IsNetworkReachable() const override;
};

class VibrationHaptics final : public IHaptics {
public:
    bool IsSupported() const override;
    void Play(HapticPattern pattern) override;
};

class PageNotifications final : public INotifications {
public:
    explicit PageNotifications(UtcClock gameNow = SystemUtcNow) : gameNow_(std::move(gameNow)) {}
    bool IsSupported() const override;
    bool IsInitialized() const override { return true; }
    // The browser asks the player at their next tap (browsers ask only after a gesture).
    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const LocalNotification& notification) override;
    NotificationStatus Status(int id) const override;
    bool Cancel(int id) override;
    void CancelAll() override;
    // A browser notification brings the page forward; it does not start the game with data.
    std::optional<std::string> LastNotificationIntent() const override { return std::nullopt; }

private:
    struct Pending {
        std::chrono::steady_clock::time_point due;
        int timer = 0;  // the page's timer that shows it
    };
    UtcClock gameNow_;
    std::map<int, Pending> pending_;
    int nextId_ = 1;
};

}  // namespace platform::web
