#pragma once
// The platform services the game reaches, one pointer each, process-wide. The program installs
// its real implementations at start-up; InstallHeadless fills every gap with a headless one.
// The key-value store and the clocks are installed by their own classes (PlayerPrefs, Clock).
#include <memory>
#include <vector>

#include "platform/sdk/Ads.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Audio.h"
#include "platform/sdk/Haptics.h"
#include "platform/sdk/Notifications.h"
#include "platform/sdk/RemoteConfig.h"
#include "platform/sdk/ScreenCapture.h"
#include "platform/sdk/Share.h"

namespace platform {

struct Services {
    IRewardedAds* ads = nullptr;
    IRemoteConfig* remoteConfig = nullptr;
    IAnalytics* appEvents = nullptr;
    IAnalytics* productAnalytics = nullptr;
    IAudio* audio = nullptr;
    IHaptics* haptics = nullptr;
    INotifications* notifications = nullptr;
    IShare* share = nullptr;  // share sheet, mail, addresses, reachability
    IScreenCapture* screenCapture = nullptr;

    static Services& Get();

    // Keeps `service` alive until Reset and returns it, for installing into a pointer above:
    //   Services::Get().audio = Services::Keep(std::make_unique<SdlAudio>());
    template <class T>
    static T* Keep(std::unique_ptr<T> service) {
        T* raw = service.get();
        KeepShared(std::shared_ptr<void>(std::move(service)));
        return raw;
    }

    // Installs a headless implementation (recorders and fakes, see platform/headless/
    // HeadlessServices.h) for every pointer still empty.
    static void InstallHeadless();
    // Empties every pointer and destroys what Keep and InstallHeadless own.
    static void Reset();

    // Checked access for game code: throws std::logic_error naming the missing service.
    static IRewardedAds& Ads();
    static IRemoteConfig& RemoteConfig();
    static IAnalytics& AppEvents();
    static IAnalytics& ProductAnalytics();
    static IAudio& Audio();
    static IHaptics& Haptics();
    static INotifications& Notifications();
    static IShare& Share();
    static IScreenCapture& ScreenCapture();

private:
    static void KeepShared(std::shared_ptr<void> service);
};

}  // namespace platform
