/*
 * Fills the service slots that are still empty with headless implementations and hands them back
 * by their concrete types. A service installed earlier keeps its slot, so a program can put in its
 * own choices first and call InstallHeadless for the rest.
 */
#include "platform/headless/HeadlessServices.h"

#include <memory>

namespace platform {
namespace {

// The Headless object is built only when the slot is null; Services::Keep takes it over and
// returns the pointer stored in the slot.
template <class Interface, class Headless, class... Args>
void FillIfEmpty(Interface*& slot, Args&&... args) {
    if (!slot) slot = Services::Keep(std::make_unique<Headless>(std::forward<Args>(args)...));
}

}  // namespace

void Services::InstallHeadless() {
    Services& s = Get();
    FillIfEmpty<IRewardedAds, headless::FakeRewardedAds>(s.ads);
    FillIfEmpty<IRemoteConfig, headless::FakeRemoteConfig>(s.remoteConfig);
    FillIfEmpty<IAnalytics, headless::RecordingAnalytics>(s.appEvents, kAppEventsServiceName);
    FillIfEmpty<IAnalytics, headless::RecordingAnalytics>(s.productAnalytics, kProductAnalyticsServiceName);
    FillIfEmpty<IAudio, headless::RecordingAudio>(s.audio);
    FillIfEmpty<IHaptics, headless::RecordingHaptics>(s.haptics);
    FillIfEmpty<INotifications, headless::RecordingNotifications>(s.notifications);
    FillIfEmpty<IShare, headless::RecordingShare>(s.share);
    FillIfEmpty<IScreenCapture, headless::PlaceholderScreenCapture>(s.screenCapture);
}

namespace headless {

HeadlessServices Installed() {
    const Services& s = Services::Get();
    HeadlessServices h;
    // A dynamic_cast gives null both for an empty slot and for another implementation, so callers
    // must check unless they know the slot was filled by InstallHeadless.
    h.ads = dynamic_cast<FakeRewardedAds*>(s.ads);
    h.remoteConfig = dynamic_cast<FakeRemoteConfig*>(s.remoteConfig);
    h.appEvents = dynamic_cast<RecordingAnalytics*>(s.appEvents);
    h.productAnalytics = dynamic_cast<RecordingAnalytics*>(s.productAnalytics);
    h.audio = dynamic_cast<RecordingAudio*>(s.audio);
    h.haptics = dynamic_cast<RecordingHaptics*>(s.haptics);
    h.notifications = dynamic_cast<RecordingNotifications*>(s.notifications);
    h.share = dynamic_cast<RecordingShare*>(s.share);
    h.screenCapture = dynamic_cast<PlaceholderScreenCapture*>(s.screenCapture);
    return h;
}

}  // namespace headless
}  // namespace platform
