#pragma once
// The daily reward calendar, the drone's video offer, and the drone itself that flies over the
// gameplay screen carrying the offer.
#include "platform/engine/GameObject.h"

class DailyRewardView;
class RandomRVDrone;
class RandomRVView;

namespace engine {
class Button;
}

namespace content {

struct RewardScreens {
    DailyRewardView* calendar = nullptr;
    RandomRVView* offer = nullptr;
};

// Both below `parent` (the overlay canvas); both start hidden.
RewardScreens BuildRewardScreens(engine::GameObject* parent);

struct Drone {
    RandomRVDrone* flight = nullptr;
    engine::Button* button = nullptr;  // the drone button; its parent is the flying drone
};
// The drone and its flight over the gameplay screen's content `screen`; hidden until it flies.
Drone BuildDrone(engine::GameObject* screen);

// The gameplay screen's gift box that opens the calendar while a gift is due; hidden at first.
engine::Button* BuildGiftBox(engine::GameObject* screen);

}  // namespace content
