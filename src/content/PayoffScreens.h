#pragma once
// The payoff moments of the gameplay screen: the celebration when a vehicle is complete (a screen
// of its own, above the gameplay screen) and the bold count-up of a spark-plug run by the balance.
#include "platform/engine/GameObject.h"

class GamePlayView;
class VehicleCompleteView;

namespace content {

// The vehicle-complete screen below `parent` (the full-canvas object of the screens above the
// gameplay screen), hidden; named "VehicleCompleteView" with its content in "content".
VehicleCompleteView* BuildVehicleCompleteScreen(engine::GameObject* parent);

// The spark plug's payout badge ("sparkPayout", hidden) on the gameplay screen's content, under
// the cell balance; sets view->sparkPayoutView.
void BuildSparkPayout(GamePlayView* view, engine::GameObject* screen);

}  // namespace content
