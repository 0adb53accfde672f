#pragma once
// The offline earnings screen and the prestige question, built on the overlay canvas above the
// gameplay screen. The game scene wires their references into the ad manager, the store and
// the gameplay screen.
#include "platform/engine/GameObject.h"

class OfflineEnergyView;
class PrestigeView;

namespace content {

struct OfflinePrestigeScreens {
    OfflineEnergyView* offline = nullptr;
    PrestigeView* prestige = nullptr;
};

// Builds both below `parent` (the overlay canvas); both start hidden.
OfflinePrestigeScreens BuildOfflinePrestigeScreens(engine::GameObject* parent);

}  // namespace content
