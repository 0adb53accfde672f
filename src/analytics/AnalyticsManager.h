#pragma once
// The one facade through which the game reports to its two analytics services. Nothing reaches a
// service unless the player allowed analytics at the consent step: the check is made here, for
// events and app activations alike.
#include <string>

class AnalyticsManager {
public:
    // "ad_rewarded_shown" with the placement, to the app-event service and then to the
    // product-analytics service.
    static void Ad_Reward_Shown_Analytics(const std::string& placement);
    // An app activation recorded by the app-event service (initialised first when it is not yet).
    static void ActivateApp();
    // An install-attribution event ("watchvideo.storediamonds", "watchrewarded.3times"). The game
    // has no attribution service: the event goes to the log only, for testers.
    static void Attribution_Event(const std::string& name);
    // The player's answer at the consent step ("GDPR_AnalyticsOn" is 1).
    static bool IsAnalyticsAllowed();
};
