/*
 * Each sender reads the stored consent afresh, so a changed answer applies from the next call.
 * Attribution events skip that check because they go no further than the log.
 */
#include "analytics/AnalyticsManager.h"

#include "core/StorageKeys.h"
#include "platform/engine/Log.h"
#include "platform/sdk/Services.h"
#include "platform/storage/PlayerPrefs.h"

bool AnalyticsManager::IsAnalyticsAllowed() {
    // An absent key reads as 0, so nothing is sent before the player has answered.
    return platform::PlayerPrefs::GetInt(core::StorageKeys::GDPR_ANALYTICS_ON, 0) == 1;
}

void AnalyticsManager::Ad_Reward_Shown_Analytics(const std::string& placement) {
    if (!IsAnalyticsAllowed()) return;
    const platform::EventParameters parameters{{"placement", placement}};
    auto& services = platform::Services::Get();
    // Delivery belongs to the services; a missing one is simply not told.
    if (services.appEvents) services.appEvents->LogEvent("ad_rewarded_shown", parameters);
    if (services.productAnalytics) services.productAnalytics->LogEvent("ad_rewarded_shown", parameters);
}

void AnalyticsManager::ActivateApp() {
    if (!IsAnalyticsAllowed()) return;
    platform::IAnalytics* appEvents = platform::Services::Get().appEvents;
    if (!appEvents) return;
    // Initialisation has to come before the activation; the check keeps later activations from
    // repeating it.
    if (!appEvents->IsInitialized()) appEvents->Init();
    appEvents->ActivateApp();
}

void AnalyticsManager::Attribution_Event(const std::string& name) {
    engine::Debug::Log("Attribution event: " + name);
}
