#pragma once
// Short vibration patterns for moments of progress, through the platform's haptics service
// (a log line on a desktop). Every operation does nothing while isHpaticEnable is false; nothing
// in the game clears it, as there is no vibration setting.
#include "platform/sdk/Haptics.h"

class HapticTouchManager {
public:
    static inline bool isHpaticEnable = true;

    static void LightHapticTouch();
    static void MediumHapticTouch();
    static void HeavyHapticTouch();
    // These four also write an error-level log line naming the pattern ("Success Haptic", ...).
    static void SuccessHapticTouch();
    static void WarningHapticTouch();
    static void FailureHapticTouch();
    static void SelectionHapticTouch();

private:
    static void Vibrate(platform::HapticPattern pattern, const char* logLine);
};
