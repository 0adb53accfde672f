#pragma once
// The one facade through which the game reports to its two analytics services.
#include <string>

class AnalyticsManager {
public:
    // "ad_rewarded_shown" with the placement, to the app-event service and then to the
    // product-analytics service.
    static void Ad_Reward_Shown_Analytics(const std::string& placement);
};
