#pragma once
// The store and the time-travel result screen. The store's references to the gameplay screen,
// the ad manager and the popup are set by the game scene.
#include "platform/engine/GameObject.h"

class StoreView;
class TimeTraveledView;

namespace content {

struct StoreScreens {
    StoreView* store = nullptr;
    TimeTraveledView* result = nullptr;
};

// Builds both below `parent` (the overlay canvas); both start hidden.
StoreScreens BuildStoreScreens(engine::GameObject* parent);

}  // namespace content
