#pragma once
// The six vehicles in the order the player builds them.
#include <cstdint>

enum class VehicleType : std::int32_t {
    SedanCar = 0,
    SportsCar = 1,
    Motorcycle = 2,
    RoboCar = 3,  // the autonomous car
    Helicoper = 4,
    Yatch = 5,
};

inline constexpr int kVehicleTypeCount = 6;
