#pragma once
// The headless services by their own types, for tests that drive or read them:
//   platform::Services::InstallHeadless();
//   auto h = platform::headless::Installed();
//   h.ads->CompleteVideo();
// A pointer is null when the service installed is not the headless one.
#include "platform/headless/FakeRemoteConfig.h"
#include "platform/headless/FakeRewardedAds.h"
#include "platform/headless/PlaceholderScreenCapture.h"
#include "platform/headless/RecordingAnalytics.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingHaptics.h"
#include "platform/headless/RecordingNotifications.h"
#include "platform/headless/RecordingShare.h"
#include "platform/sdk/Services.h"

namespace platform::headless {

struct HeadlessServices {
    FakeRewardedAds* ads = nullptr;
    FakeRemoteConfig* remoteConfig = nullptr;
    RecordingAnalytics* appEvents = nullptr;
    RecordingAnalytics* productAnalytics = nullptr;
    RecordingAudio* audio = nullptr;
    RecordingHaptics* haptics = nullptr;
    RecordingNotifications* notifications = nullptr;
    RecordingShare* share = nullptr;
    PlaceholderScreenCapture* screenCapture = nullptr;
};

HeadlessServices Installed();

}  // namespace platform::headless
