/*
 * Turns component lifecycle calls into app activations, each still subject to the consent check in
 * AnalyticsManager.
 */
#include "analytics/FacebookAnalyticsIntegration.h"

#include "analytics/AnalyticsManager.h"

void FacebookAnalyticsIntegration::Start() {
    if (firstRunRecorded) return;
    firstRunRecorded = true;
    AnalyticsManager::ActivateApp();
}

void FacebookAnalyticsIntegration::OnApplicationPause(bool paused) {
    if (!paused) AnalyticsManager::ActivateApp();
}

void FacebookAnalyticsIntegration::OnDestroy() {
    AnalyticsManager::ActivateApp();
    // Another component's Awake may have taken instance since, so only the current holder clears
    // it.
    if (instance == this) instance = nullptr;
}
