// Part identities: names, values and the vehicle each belongs to.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/ElementType.h"

namespace {

using core::ElementType;

// Checks the part enum as the rest of the game relies on it: values convert to names and back, and
// each vehicle owns one unbroken range of values. The first test walks the 139 values from 0 to
// 138 and tries the edges just outside. The second compares the vehicle boundaries with a fixed
// table, so inserting or reordering an enumerator shows up as a failure.
TEST(ElementType, NamesAndValuesRoundTripForAllValues) {
    std::set<std::string> names;
    for (int value = 0; value < core::kElementTypeCount; ++value) {
        const auto type = static_cast<ElementType>(value);
        const std::string name = core::ToString(type);
        // Collecting names in a set exposes two values that share a name, since the size would
        // fall below 139.
        names.insert(name);
        EXPECT_EQ(core::ElementTypeFromName(name), type) << name;
        EXPECT_EQ(core::ElementTypeFromValue(value), type);
    }
    EXPECT_EQ(names.size(), 139u);
    EXPECT_EQ(core::ToString(ElementType::STOMACH), "STOMACH");
    EXPECT_EQ(core::ToString(ElementType::CHIKENPOX), "CHIKENPOX");
    EXPECT_EQ(core::ToString(ElementType::TIRES_SPORTS), "TIRES_SPORTS");
    EXPECT_EQ(core::ToString(ElementType::GLASS_YACHT), "GLASS_YACHT");
    // A value past the end prints as its number, while both lookups return an empty optional.
    EXPECT_EQ(core::ToString(static_cast<ElementType>(139)), "139");
    // Name lookup is case-sensitive.
    EXPECT_FALSE(core::ElementTypeFromName("tires").has_value());
    EXPECT_FALSE(core::ElementTypeFromValue(139).has_value());
    EXPECT_FALSE(core::ElementTypeFromValue(-1).has_value());
}

TEST(ElementType, SixVehiclesUseOneHundredAndSixParts) {
    const struct {
        ElementType first, last;
        int count;
    } vehicles[] = {{ElementType::TIRES, ElementType::GLASS, 22},
                    {ElementType::TIRES_SPORTS, ElementType::GLASS_SPORTS, 18},
                    {ElementType::TIRES_MOTORCYCLE, ElementType::GLASS_MOTORCYCLE, 15},
                    {ElementType::TIRES_AUTONOMOUS, ElementType::GLASS_AUTONOMOUS, 16},
                    {ElementType::LANDING_GEAR_HELICOPTER, ElementType::GLASS_HELICOPTER, 16},
                    {ElementType::FORWARD_CABIN_YACHT, ElementType::GLASS_YACHT, 19}};
    int used = 0;
    for (int v = 0; v < core::kVehicleCount; ++v) {
        EXPECT_EQ(core::FirstPartOfVehicle(v), vehicles[v].first);
        EXPECT_EQ(core::LastPartOfVehicle(v), vehicles[v].last);
        // Both ends belong to the vehicle, hence the added one.
        EXPECT_EQ(static_cast<int>(vehicles[v].last) - static_cast<int>(vehicles[v].first) + 1,
                  vehicles[v].count);
        EXPECT_EQ(core::VehicleIndexOf(vehicles[v].first), v);
        EXPECT_EQ(core::VehicleIndexOf(vehicles[v].last), v);
        used += vehicles[v].count;
    }
    EXPECT_EQ(used, 106);
    // Enum values outside the vehicle ranges give -1; with 106 of 139 used, 33 values are in that
    // group.
    EXPECT_EQ(core::VehicleIndexOf(ElementType::STRESS), -1);
    EXPECT_EQ(core::VehicleIndexOf(ElementType::PAINT_MOTORCYCLE), 2);
    int paints = 0;
    for (int value = 0; value < core::kElementTypeCount; ++value) {
        const auto type = static_cast<ElementType>(value);
        if (core::IsPaintPart(type)) {
            ++paints;
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test.
            EXPECT_EQ(core::ToString(type).rfind("PAINT", 0), 0u);
        }
    }
    EXPECT_EQ(paints, 6);
}

}  // namespace
