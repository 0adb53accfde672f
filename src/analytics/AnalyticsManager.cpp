#include "analytics/AnalyticsManager.h"

#include "platform/sdk/Services.h"

void AnalyticsManager::Ad_Reward_Shown_Analytics(const std::string& placement) {
    const platform::EventParameters parameters{{"placement", placement}};
    auto& services = platform::Services::Get();
    // Delivery belongs to the services; a missing one is simply not told.
    if (services.appEvents) services.appEvents->LogEvent("ad_rewarded_shown", parameters);
    if (services.productAnalytics) services.productAnalytics->LogEvent("ad_rewarded_shown", parameters);
}
