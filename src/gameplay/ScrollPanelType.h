#pragma once
// The lists of the gameplay screen: one per vehicle and the upgrade list.
#include <cstdint>

enum class ScrollPanelType : std::int32_t {
    SedanCar_Panel = 0,
    SportsCar_Panel = 1,
    MotorCycle_Panel = 2,
    AutonomousCar_Panel = 3,
    Helicopter_Panel = 4,
    Yacht_Panel = 5,
    Upgrades_Panel = 6,
};
