/*
 * Keeps the process-wide table of service pointers and, apart from it, the list that owns the kept
 * services. The accessors test their pointer on each call, so a service must be installed before
 * its first use and can be swapped later.
 */
#include "platform/sdk/Services.h"

#include <stdexcept>
#include <string>

namespace platform {
namespace {

// shared_ptr<void> lets one list own unrelated types; each entry remembers the deleter of its real
// type.
std::vector<std::shared_ptr<void>>& Kept() {
    static std::vector<std::shared_ptr<void>> kept;
    return kept;
}

template <class T>
T& Require(T* service, const char* name) {
    if (!service) throw std::logic_error(std::string("no ") + name + " service installed");
    return *service;
}

}  // namespace

Services& Services::Get() {
    static Services services;
    return services;
}

void Services::KeepShared(std::shared_ptr<void> service) {
    Kept().push_back(std::move(service));
}

void Services::Reset() {
    // Emptied before anything is destroyed, so a destructor running below finds null in the table
    // instead of a dead service.
    Get() = Services{};
    // Destroy in reverse order of installation, so a later service may use an earlier one.
    auto& kept = Kept();
    while (!kept.empty()) kept.pop_back();
}

IRewardedAds& Services::Ads() {
    return Require(Get().ads, "rewarded ads");
}
IRemoteConfig& Services::RemoteConfig() {
    return Require(Get().remoteConfig, "remote configuration");
}
IAnalytics& Services::AppEvents() {
    return Require(Get().appEvents, "app-event analytics");
}
IAnalytics& Services::ProductAnalytics() {
    return Require(Get().productAnalytics, "product analytics");
}
IAudio& Services::Audio() {
    return Require(Get().audio, "audio");
}
IHaptics& Services::Haptics() {
    return Require(Get().haptics, "haptics");
}
INotifications& Services::Notifications() {
    return Require(Get().notifications, "notifications");
}
IShare& Services::Share() {
    return Require(Get().share, "share");
}
IScreenCapture& Services::ScreenCapture() {
    return Require(Get().screenCapture, "screen capture");
}

}  // namespace platform
