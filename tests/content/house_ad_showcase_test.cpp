/*
 * Checks which vehicle the house ad presents and what the platform shows when it has nothing
 * usable to present. The first test calls the chooser directly with unlock flags and a turn
 * number. The second goes through the platform's source hook, which outlives a single call, so the
 * order of its steps matters.
 */
#include <gtest/gtest.h>

#include "content/HouseAdShowcase.h"

namespace {

using content::HouseAdShowcaseFor;
using content::UnlockedVehicles;

TEST(HouseAdShowcaseTest, ShowsTheNextLockedVehicleElseEachInTurn) {
    struct Case {
        UnlockedVehicles unlocked;
        // Matters only once nothing is locked: turns 0 and 3 both give the locked sports car,
        // while with all six unlocked turn 7 wraps to index 1.
        int turn;
        const char* title;
        const char* kicker;
    };
    // No language manager runs here, so every text reads as its key (the kicker in capitals).
    const Case cases[] = {
        {{true, false, false, false, false, false}, 0, "Sports_Car_title_1", "HOUSEAD_T1"},
        {{true, false, false, false, false, false}, 3, "Sports_Car_title_1", "HOUSEAD_T1"},
        {{true, true, true, false, false, false}, 0, "Robo_car_title_1", "HOUSEAD_T1"},
        {{true, true, true, true, true, false}, 0, "Yacht_title_1", "HOUSEAD_T1"},
        {{true, true, true, true, true, true}, 0, "Sedan_title_1", "HOUSEAD_T2"},
        {{true, true, true, true, true, true}, 4, "Helicopter_title_1", "HOUSEAD_T2"},
        {{true, true, true, true, true, true}, 7, "Sports_Car_title_1", "HOUSEAD_T2"},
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
    EXPECT_EQ(platform::CurrentHouseAdShowcase().title, "Sports_Car_title_1")
        << "no game running: only the sedan is unlocked";
    // Replaces the working source, so this fallback depends on what the source returns, not on its
    // absence.
    platform::SetHouseAdShowcaseSource([] { return platform::HouseAdShowcase{}; });
    EXPECT_EQ(platform::CurrentHouseAdShowcase().title, "Gearloft")
        << "a showcase without a picture is not shown";
    // Keeps the lambda from leaking into later tests in the same process.
    platform::SetHouseAdShowcaseSource(nullptr);
}

}  // namespace
