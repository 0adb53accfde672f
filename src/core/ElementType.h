#pragma once
// The identity of every part. The enumeration name is the part's storage prefix ("TIRES_SPORTS")
// and the base of its displayed name, so names and values must never be reordered.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// clang-format off
enum class ElementType : int32_t {
    // Kept in the enumeration, used by no vehicle.
    STOMACH, LUNGS, LIVER, SMALL_INTESTINE, LARGE_INTESTINE, KIDNEYS, LEG_BONES, HAND_BONES,
    PELVIS_BONES, RIB_CAGE, SKULL, LEG_MUSCLES, HAND_MUSCLES, PELVIS_MUSCLES, TORSO_MUSCLES,
    HEAD_MUSCLES, SKIN, HAIR, BRAIN, SPINAL_CORD, NERVES, EYES, NOSE, MOUTH, EARS, HEART,
    BLOOD_VESSELS, BLOOD, FLU, ALLERGIES, INFECTION, CHIKENPOX, STRESS,
    // Sedan, 33 to 54.
    TIRES, POWER_DISTRIBUTION, BRAKE_SYSTEM, SUSPENSIONS, FUEL_TANK, ENGINE, EXHAUST_SYSTEM, CHASSIS,
    ENGINE_COOLER, ENGINE_BAY, INSIDE_CABIN, DASHBOARD, STEERING, SEATS, TRUNK, OUTER_BODY, HOOD_BOOT,
    BUMPERS, DOORS, LIGHTS, PAINT, GLASS,
    // Sports car, 55 to 72.
    TIRES_SPORTS, POWER_DISTRIBUTION_SPORTS, BRAKE_SYSTEM_SPORTS, SUSPENSIONS_SPORTS, BATTERY_SPORTS,
    CHASSIS_SPORTS, INSIDE_CABIN_SPORTS, DASHBOARD_SPORTS, STEERING_SPORTS, SEATS_SPORTS, TRUNK_SPORTS,
    OUTER_BODY_SPORTS, HOOD_BOOT_SPORTS, BUMPERS_SPORTS, DOORS_SPORTS, LIGHTS_SPORTS, PAINT_SPORTS,
    GLASS_SPORTS,
    // Motorcycle, 73 to 87.
    TIRES_MOTORCYCLE, DISC_BRAKE_MOTORCYCLE, CHASSIS_MOTORCYCLE, SUSPENSION_MOTORCYCLE, ENGINE_MOTORCYCLE,
    EXHAUST_SYSTEM_MOTORCYCLE, RADIATOR_MOTORCYCLE, STEERING_MOTORCYCLE, FUEL_TANK_MOTORCYCLE,
    OUTER_BODY_MOTORCYCLE, SEAT_MOTORCYCLE, MUDGUARD_MOTORCYCLE, LIGHTS_MOTORCYCLE, PAINT_MOTORCYCLE,
    GLASS_MOTORCYCLE,
    // Autonomous car, 88 to 103.
    TIRES_AUTONOMOUS, POWER_DISTRIBUTION_AUTONOMOUS, BRAKE_SYSTEM_AUTONOMOUS, SUSPENSIONS_AUTONOMOUS,
    BATTERY_AUTONOMOUS, CHASSIS_AUTONOMOUS, INSIDE_CABIN_AUTONOMOUS, DASHBOARD_AUTONOMOUS, SEATS_AUTONOMOUS,
    OUTER_BODY_AUTONOMOUS, HOOD_BOOT_AUTONOMOUS, BUMPERS_AUTONOMOUS, DOORS_AUTONOMOUS, LIGHTS_AUTONOMOUS,
    PAINT_AUTONOMOUS, GLASS_AUTONOMOUS,
    // Helicopter, 104 to 119.
    LANDING_GEAR_HELICOPTER, CONSOLE_HELICOPTER, SEATS_HELICOPTER, CABIN_HELICOPTER, TRANSMISSION_HELICOPTER,
    POWER_PLANT_HELICOPTER, FUSELAGE_HELICOPTER, TAIL_HELICOPTER, ENGINE_COVER_HELICOPTER,
    MAIN_ROTOR_HELICOPTER, TAIL_ROTOR_HELICOPTER, FRONT_DOOR_HELICOPTER, SIDE_DOOR_HELICOPTER,
    CARGO_DOOR_HELICOPTER, PAINT_HELICOPTER, GLASS_HELICOPTER,
    // Yacht, 120 to 138.
    FORWARD_CABIN_YACHT, GUEST_CABIN_YACHT, LOWER_DECK_YACHT, GALLEY_YACHT, SALOON_YACHT, HELM_YACHT,
    MID_DECK_YACHT, STAIRS_YACHT, LAZARETTE_YACHT, BODY_YACHT, GPS_YACHT, FLOORING_YACHT, PROPELLER_YACHT,
    SKY_DECK_SALOON_YACHT, SKY_DECK_HELM_YACHT, HAND_RAIL_YACHT, LIGHTS_YACHT, PAINT_YACHT, GLASS_YACHT,
};
// clang-format on

inline constexpr int kElementTypeCount = 139;

// The enumeration name ("TIRES_SPORTS"). A value outside 0..138 gives its decimal digits, as the
// runtime's enum text does for an undefined value.
std::string ToString(ElementType type);
// The reverse of ToString for the 139 names (exact spelling); nullopt for anything else.
std::optional<ElementType> ElementTypeFromName(std::string_view name);
// The value as an ElementType when it is one of the 139; nullopt otherwise.
std::optional<ElementType> ElementTypeFromValue(int32_t value);

// Which vehicle a part belongs to, by the enumeration ranges: 0 sedan, 1 sports car, 2 motorcycle,
// 3 autonomous car, 4 helicopter, 5 yacht; -1 for the 33 values no vehicle uses. (The same order
// as the vehicle enumeration of the gameplay screen.)
int VehicleIndexOf(ElementType type);
inline constexpr int kVehicleCount = 6;
// The first and last ElementType of vehicle `vehicleIndex` (0..5), in display order.
ElementType FirstPartOfVehicle(int vehicleIndex);
ElementType LastPartOfVehicle(int vehicleIndex);
// One of the six paint parts, whose prerequisite line is the "all max" title.
bool IsPaintPart(ElementType type);

}  // namespace core
