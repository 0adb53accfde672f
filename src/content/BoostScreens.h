#pragma once
// The double-speed and time-travel screens, and the two command-bar buttons of the gameplay screen
// that open them. The buttons carry what the screens drive while they are closed: the boost badge
// with its glow, the boost's timer box and the free-offer markers.
#include "platform/engine/GameObject.h"

class GamePlayView;
class GameTutorials;
class InputManager;
class PopupView;
class Speed2xView;
class StoreScript;
class TimeTravelView;

namespace content {

struct BoostScreens {
    Speed2xView* speed = nullptr;
    TimeTravelView* travel = nullptr;
};

// Builds both screens below `parent` (the overlay canvas), hidden. Built before the store, so the
// store opened from a shortage popup above them is drawn over them.
BoostScreens BuildBoostScreens(engine::GameObject* parent);

// The double-speed and time-travel buttons on the gameplay screen `screen`, in the column below
// the store button, with the tutorials' hands.
void BuildBoostButtons(GamePlayView* view, engine::GameObject* screen, GameTutorials* tutorials,
                       const BoostScreens& boosts);

// The screens' ways to the ad manager and the shared popup; both count as panels that keep the
// gameplay screen's back key to themselves.
void WireBoostScreens(const BoostScreens& boosts, StoreScript* ads, PopupView* popup, InputManager* input);

}  // namespace content
