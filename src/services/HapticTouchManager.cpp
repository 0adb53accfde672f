/*
 * Each public touch passes its pattern to the private Vibrate, which checks the shared switch,
 * writes the optional log line and plays the pattern on the installed service.
 */
#include "services/HapticTouchManager.h"

#include "platform/engine/Log.h"
#include "platform/sdk/Services.h"

void HapticTouchManager::Vibrate(platform::HapticPattern pattern, const char* logLine) {
    // The switch is tested before the log, so a pattern that is switched off leaves no log line
    // either.
    if (!isHpaticEnable) return;
    // Written before the service is looked up, so the line appears even where no haptics service
    // is installed.
    if (logLine) engine::Debug::LogError(logLine);
    // No haptics service installed: there is nothing to vibrate, and that is not an error.
    if (platform::IHaptics* haptics = platform::Services::Get().haptics) haptics->Play(pattern);
}

void HapticTouchManager::LightHapticTouch() {
    Vibrate(platform::HapticPattern::LightImpact, nullptr);
}

void HapticTouchManager::MediumHapticTouch() {
    Vibrate(platform::HapticPattern::MediumImpact, nullptr);
}

void HapticTouchManager::HeavyHapticTouch() {
    Vibrate(platform::HapticPattern::HeavyImpact, nullptr);
}

void HapticTouchManager::SuccessHapticTouch() {
    Vibrate(platform::HapticPattern::Success, "Success Haptic");
}

void HapticTouchManager::WarningHapticTouch() {
    Vibrate(platform::HapticPattern::Warning, "Warning Haptic");
}

void HapticTouchManager::FailureHapticTouch() {
    Vibrate(platform::HapticPattern::Failure, "Failure Haptic");
}

void HapticTouchManager::SelectionHapticTouch() {
    Vibrate(platform::HapticPattern::Selection, "Selection Haptic");
}
