#pragma once
// Which of our vehicles the house rewarded video shows: the next one the player has not unlocked
// yet (a look at what is coming), or, once all six are theirs, each in turn.
#include <array>

#include "platform/sdk/HouseAdShowcase.h"

namespace content {

// Unlock flags of the sedan ... yacht (the sedan is always unlocked).
using UnlockedVehicles = std::array<bool, 6>;

// The showcase for a player with these vehicles; `turn` picks one when all are unlocked.
platform::HouseAdShowcase HouseAdShowcaseFor(const UnlockedVehicles& unlocked, int turn);
// Registers the source the house video asks (reads the running game's unlocks).
void InstallHouseAdShowcase();

}  // namespace content
