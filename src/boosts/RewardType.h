#pragma once
// The kinds of reward the prize wheel, the daily gifts and the random offers hand out; stored as
// their int values.
enum class RewardType : int {
    Diamond = 0,     // a number of diamonds
    Speed = 1,       // seconds of the double-speed boost
    TimeTravel = 2,  // seconds of production paid at once
    Spin = 3,        // free spins of the prize wheel
};
