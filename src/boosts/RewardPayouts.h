#pragma once
// What the reward screens of the wheel, the calendar and the video offers pay, by reward kind: diamonds,
// double-speed seconds (held at the boost's cap), free spins of the wheel, or seconds of production
// paid at once. Each grant changes the game record or the balances and saves what it changed.
#include "boosts/RewardType.h"
#include "core/Coin.h"

namespace boosts {

using ::RewardType;

void DiamondLogic(int diamonds);
// Adds the seconds to the double-speed timer; a timer at or above the cap is held at the cap.
void SpeedLogic(int seconds);
void SpinLogic(int spins);
// Production per second (recomputed now) times the seconds, added to the balance and the lifetime
// total; the sum that was paid.
MyCurrancy::Coin TimeTraveLogic(int seconds);
// Adds the cells to the balance and the lifetime total, both saved; false (and nothing added)
// when the balance cannot take them.
bool PayCells(const MyCurrancy::Coin& cells);
// Grants `amount` of the kind.
void Grant(RewardType type, int amount);
// The cap of the double-speed timer alone.
void SetMAXTimerValue();

}  // namespace boosts
