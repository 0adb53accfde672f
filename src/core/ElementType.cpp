/*
 * Converts parts between their enum value, their name and the vehicle they belong to, all from two
 * constant tables. The name table is indexed directly by enum value, and the reverse lookup goes
 * through a hash map built from that same table, so the two directions cannot disagree. Vehicle
 * questions are answered from a table of value ranges, which works because the parts of one
 * vehicle have consecutive values. Compile-time checks tie both tables to the enumeration, so a
 * part inserted or removed on one side only stops the build.
 */
#include "core/ElementType.h"

#include <array>
#include <string_view>
#include <unordered_map>

namespace core {
namespace {

// The position of a string is its enum value, so this list has to follow the declaration order of
// ElementType exactly. The checks below catch a wrong length or a shifted range start, but not two
// names swapped in the middle.
constexpr std::array<std::string_view, kElementTypeCount> kNames = {
    "STOMACH",
    "LUNGS",
    "LIVER",
    "SMALL_INTESTINE",
    "LARGE_INTESTINE",
    "KIDNEYS",
    "LEG_BONES",
    "HAND_BONES",
    "PELVIS_BONES",
    "RIB_CAGE",
    "SKULL",
    "LEG_MUSCLES",
    "HAND_MUSCLES",
    "PELVIS_MUSCLES",
    "TORSO_MUSCLES",
    "HEAD_MUSCLES",
    "SKIN",
    "HAIR",
    "BRAIN",
    "SPINAL_CORD",
    "NERVES",
    "EYES",
    "NOSE",
    "MOUTH",
    "EARS",
    "HEART",
    "BLOOD_VESSELS",
    "BLOOD",
    "FLU",
    "ALLERGIES",
    "INFECTION",
    "CHIKENPOX",
    "STRESS",
    // Sedan.
    "TIRES",
    "POWER_DISTRIBUTION",
    "BRAKE_SYSTEM",
    "SUSPENSIONS",
    "FUEL_TANK",
    "ENGINE",
    "EXHAUST_SYSTEM",
    "CHASSIS",
    "ENGINE_COOLER",
    "ENGINE_BAY",
    "INSIDE_CABIN",
    "DASHBOARD",
    "STEERING",
    "SEATS",
    "TRUNK",
    "OUTER_BODY",
    "HOOD_BOOT",
    "BUMPERS",
    "DOORS",
    "LIGHTS",
    "PAINT",
    "GLASS",
    // Sports car.
    "TIRES_SPORTS",
    "POWER_DISTRIBUTION_SPORTS",
    "BRAKE_SYSTEM_SPORTS",
    "SUSPENSIONS_SPORTS",
    "BATTERY_SPORTS",
    "CHASSIS_SPORTS",
    "INSIDE_CABIN_SPORTS",
    "DASHBOARD_SPORTS",
    "STEERING_SPORTS",
    "SEATS_SPORTS",
    "TRUNK_SPORTS",
    "OUTER_BODY_SPORTS",
    "HOOD_BOOT_SPORTS",
    "BUMPERS_SPORTS",
    "DOORS_SPORTS",
    "LIGHTS_SPORTS",
    "PAINT_SPORTS",
    "GLASS_SPORTS",
    // Motorcycle.
    "TIRES_MOTORCYCLE",
    "DISC_BRAKE_MOTORCYCLE",
    "CHASSIS_MOTORCYCLE",
    "SUSPENSION_MOTORCYCLE",
    "ENGINE_MOTORCYCLE",
    "EXHAUST_SYSTEM_MOTORCYCLE",
    "RADIATOR_MOTORCYCLE",
    "STEERING_MOTORCYCLE",
    "FUEL_TANK_MOTORCYCLE",
    "OUTER_BODY_MOTORCYCLE",
    "SEAT_MOTORCYCLE",
    "MUDGUARD_MOTORCYCLE",
    "LIGHTS_MOTORCYCLE",
    "PAINT_MOTORCYCLE",
    "GLASS_MOTORCYCLE",
    // Autonomous car.
    "TIRES_AUTONOMOUS",
    "POWER_DISTRIBUTION_AUTONOMOUS",
    "BRAKE_SYSTEM_AUTONOMOUS",
    "SUSPENSIONS_AUTONOMOUS",
    "BATTERY_AUTONOMOUS",
    "CHASSIS_AUTONOMOUS",
    "INSIDE_CABIN_AUTONOMOUS",
    "DASHBOARD_AUTONOMOUS",
    "SEATS_AUTONOMOUS",
    "OUTER_BODY_AUTONOMOUS",
    "HOOD_BOOT_AUTONOMOUS",
    "BUMPERS_AUTONOMOUS",
    "DOORS_AUTONOMOUS",
    "LIGHTS_AUTONOMOUS",
    "PAINT_AUTONOMOUS",
    "GLASS_AUTONOMOUS",
    // Helicopter.
    "LANDING_GEAR_HELICOPTER",
    "CONSOLE_HELICOPTER",
    "SEATS_HELICOPTER",
    "CABIN_HELICOPTER",
    "TRANSMISSION_HELICOPTER",
    "POWER_PLANT_HELICOPTER",
    "FUSELAGE_HELICOPTER",
    "TAIL_HELICOPTER",
    "ENGINE_COVER_HELICOPTER",
    "MAIN_ROTOR_HELICOPTER",
    "TAIL_ROTOR_HELICOPTER",
    "FRONT_DOOR_HELICOPTER",
    "SIDE_DOOR_HELICOPTER",
    "CARGO_DOOR_HELICOPTER",
    "PAINT_HELICOPTER",
    "GLASS_HELICOPTER",
    // Yacht.
    "FORWARD_CABIN_YACHT",
    "GUEST_CABIN_YACHT",
    "LOWER_DECK_YACHT",
    "GALLEY_YACHT",
    "SALOON_YACHT",
    "HELM_YACHT",
    "MID_DECK_YACHT",
    "STAIRS_YACHT",
    "LAZARETTE_YACHT",
    "BODY_YACHT",
    "GPS_YACHT",
    "FLOORING_YACHT",
    "PROPELLER_YACHT",
    "SKY_DECK_SALOON_YACHT",
    "SKY_DECK_HELM_YACHT",
    "HAND_RAIL_YACHT",
    "LIGHTS_YACHT",
    "PAINT_YACHT",
    "GLASS_YACHT",
};

// With too few names the array's tail would be filled with empty views, so finding the last name
// in the last slot proves that no entry is missing.
static_assert(kNames.back() == "GLASS_YACHT");
static_assert(static_cast<int>(ElementType::GLASS_YACHT) == kElementTypeCount - 1);
// These pin the first value of each vehicle's range; inserting a part in an earlier range moves
// them and fails here.
static_assert(static_cast<int>(ElementType::TIRES) == 33);
static_assert(static_cast<int>(ElementType::TIRES_SPORTS) == 55);
static_assert(static_cast<int>(ElementType::TIRES_MOTORCYCLE) == 73);
static_assert(static_cast<int>(ElementType::TIRES_AUTONOMOUS) == 88);
static_assert(static_cast<int>(ElementType::LANDING_GEAR_HELICOPTER) == 104);
static_assert(static_cast<int>(ElementType::FORWARD_CABIN_YACHT) == 120);

// Both ends are inclusive.
struct VehicleRange {
    ElementType first;
    ElementType last;
};

// The row number is the vehicle index. A higher kVehicleCount without a new row would still
// compile, leaving a zero-filled row that covers just STOMACH.
constexpr std::array<VehicleRange, kVehicleCount> kVehicles = {{
    {ElementType::TIRES, ElementType::GLASS},
    {ElementType::TIRES_SPORTS, ElementType::GLASS_SPORTS},
    {ElementType::TIRES_MOTORCYCLE, ElementType::GLASS_MOTORCYCLE},
    {ElementType::TIRES_AUTONOMOUS, ElementType::GLASS_AUTONOMOUS},
    {ElementType::LANDING_GEAR_HELICOPTER, ElementType::GLASS_HELICOPTER},
    {ElementType::FORWARD_CABIN_YACHT, ElementType::GLASS_YACHT},
}};

// Built on the first call and kept from then on; initialization of a local static is thread-safe.
// The keys are views of string literals, which live as long as the program, so no text is copied.
const std::unordered_map<std::string_view, ElementType>& NameIndex() {
    static const std::unordered_map<std::string_view, ElementType> index = [] {
        std::unordered_map<std::string_view, ElementType> map;
        for (int i = 0; i < kElementTypeCount; ++i) map.emplace(kNames[i], static_cast<ElementType>(i));
        return map;
    }();
    return index;
}

}  // namespace

std::string ToString(ElementType type) {
    const auto value = static_cast<int32_t>(type);
    // The bounds test must precede the table access: 55 gives "TIRES_SPORTS", while 139 gives
    // "139", a text that ElementTypeFromName does not turn back into a value.
    if (value < 0 || value >= kElementTypeCount) return std::to_string(value);
    return std::string(kNames[value]);
}

std::optional<ElementType> ElementTypeFromName(std::string_view name) {
    const auto& index = NameIndex();
    auto it = index.find(name);
    if (it == index.end()) return std::nullopt;
    return it->second;
}

std::optional<ElementType> ElementTypeFromValue(int32_t value) {
    if (value < 0 || value >= kElementTypeCount) return std::nullopt;
    return static_cast<ElementType>(value);
}

// Scans the ranges in order. TIRES_MOTORCYCLE (73) lies past 33..54 and 55..72 and falls in
// 73..87, so the answer is 2; STRESS (32) matches no row and gives -1.
int VehicleIndexOf(ElementType type) {
    for (int i = 0; i < kVehicleCount; ++i) {
        if (type >= kVehicles[i].first && type <= kVehicles[i].last) return i;
    }
    return -1;
}

ElementType FirstPartOfVehicle(int vehicleIndex) {
    // at() throws std::out_of_range for a bad index, including the -1 that VehicleIndexOf can
    // return, since it becomes a huge unsigned number.
    return kVehicles.at(vehicleIndex).first;
}
ElementType LastPartOfVehicle(int vehicleIndex) {
    return kVehicles.at(vehicleIndex).last;
}

// The parts are listed one by one and not derived from kVehicles, so a further vehicle's paint
// part needs its own case here.
bool IsPaintPart(ElementType type) {
    switch (type) {
        case ElementType::PAINT:
        case ElementType::PAINT_SPORTS:
        case ElementType::PAINT_MOTORCYCLE:
        case ElementType::PAINT_AUTONOMOUS:
        case ElementType::PAINT_HELICOPTER:
        case ElementType::PAINT_YACHT:
            return true;
        default:
            return false;
    }
}

}  // namespace core
