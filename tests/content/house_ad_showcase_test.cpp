#include <gtest/gtest.h>

#include "content/HouseAdShowcase.h"

namespace {

using content::HouseAdShowcaseFor;
using content::UnlockedVehicles;

TEST(HouseAdShowcaseTest, ShowsTheNextLockedVehicleElseEachInTurn) {
    struct Case {
        UnlockedVehicles unlocked;
        int turn;
        const char* title;
        const char* kicker;
    };
    const Case cases[] = {
        {{true, false, false, false, false, false}, 0, "Sports Car", "NEXT UP IN GEARLOFT"},
        {{true, false, false, false, false, false}, 3, "Sports Car", "NEXT UP IN GEARLOFT"},
        {{true, true, true, false, false, false}, 0, "Robo Car", "NEXT UP IN GEARLOFT"},
        {{true, true, true, true, true, false}, 0, "Yacht", "NEXT UP IN GEARLOFT"},
        {{true, true, true, true, true, true}, 0, "Sedan", "IN YOUR GEARLOFT GARAGE"},
        {{true, true, true, true, true, true}, 4, "Helicopter", "IN YOUR GEARLOFT GARAGE"},
        {{true, true, true, true, true, true}, 7, "Sports Car", "IN YOUR GEARLOFT GARAGE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        platform::HouseAdShowcase showcase = HouseAdShowcaseFor(c.unlocked, c.turn);
        EXPECT_EQ(showcase.title, c.title);
        EXPECT_EQ(showcase.kicker, c.kicker);
        EXPECT_FALSE(showcase.tagLine.empty());
        ASSERT_NE(showcase.picture, nullptr);
    }
}

TEST(HouseAdShowcaseTest, TheVideoAsksTheInstalledSourceAndFallsBackWithoutOne) {
    platform::SetHouseAdShowcaseSource(nullptr);
    EXPECT_EQ(platform::CurrentHouseAdShowcase().title, "Gearloft");
    content::InstallHouseAdShowcase();
    EXPECT_EQ(platform::CurrentHouseAdShowcase().title, "Sports Car")
        << "no game running: only the sedan is unlocked";
    platform::SetHouseAdShowcaseSource([] { return platform::HouseAdShowcase{}; });
    EXPECT_EQ(platform::CurrentHouseAdShowcase().title, "Gearloft")
        << "a showcase without a picture is not shown";
    platform::SetHouseAdShowcaseSource(nullptr);
}

}  // namespace
