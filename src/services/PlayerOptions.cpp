/*
 * Keeps each option as an integer in the store and passes it on to the code that acts on it. The
 * getters read the store directly, and each setter writes one key and then runs Apply for all
 * three. Reading an option does not put it into force; only Apply does.
 */
#include "services/PlayerOptions.h"

#include "core/CurrancyConvertor.h"
#include "core/DataManager.h"
#include "platform/tween/Tween.h"
#include "services/HapticTouchManager.h"

namespace services {

void PlayerOptions::Apply() {
    MyCurrancy::CurrancyConvertor::SetNotation(ScientificNotation() ? MyCurrancy::NumberNotation::Scientific
                                                                    : MyCurrancy::NumberNotation::Suffixes);
    engine::Tween::SetReducedMotion(ReducedMotion());
    HapticTouchManager::isHpaticEnable = Haptics();
}

bool PlayerOptions::ScientificNotation() {
    // Only 1 selects scientific; a missing key or another number means suffixes.
    return core::DataManager::GetInt(kNumberNotationKey, 0) == 1;
}
void PlayerOptions::SetScientificNotation(bool on) {
    core::DataManager::SetInt(kNumberNotationKey, on ? 1 : 0);
    Apply();
}

bool PlayerOptions::ReducedMotion() {
    return core::DataManager::GetInt(kReduceMotionKey, 0) == 1;
}
void PlayerOptions::SetReducedMotion(bool on) {
    core::DataManager::SetInt(kReduceMotionKey, on ? 1 : 0);
    Apply();
}

bool PlayerOptions::Haptics() {
    // The default is 1 here, unlike the other two options, so vibration is on until the player
    // turns it off.
    return core::DataManager::GetInt(kHapticsKey, 1) == 1;
}
void PlayerOptions::SetHaptics(bool on) {
    core::DataManager::SetInt(kHapticsKey, on ? 1 : 0);
    Apply();
}

}  // namespace services
