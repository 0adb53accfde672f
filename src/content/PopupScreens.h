#pragma once
// The three small screens every part of the game uses: the shared popup, the vehicle-unlocked
// celebration and the loading screen shown while the game restarts.
#include "platform/engine/GameObject.h"

class PopupView;
class UnlockVehicleView;
class LoadingView;

namespace content {

// Screens that must stay above the others get a canvas of their own on this sorting layer; the
// store takes order 1 when it opens above the offline screen.
inline constexpr const char* kRaisedLayer = "UI";
inline constexpr int kResultScreenOrder = 2;
inline constexpr int kPopupOrder = 5;

struct PopupScreens {
    PopupView* popup = nullptr;
    UnlockVehicleView* unlockVehicle = nullptr;
    LoadingView* loading = nullptr;
};

// Builds the screens below `parent`, a full-canvas interface object on a canvas drawn above the
// gameplay screen, inside the screen manager's object. Each screen is a child object named after
// its class, holding its component, with its content in a child called "content". The popups
// start hidden; the loading screen starts shown, since the game scene builds behind it.
PopupScreens BuildPopupScreens(engine::GameObject* parent);

}  // namespace content
