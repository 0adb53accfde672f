// The free double-speed boost and the free time travel keep the moment they are due again as text
// in the store. A text that cannot be read counts as due and is logged; the next free use writes a
// readable date again.
#include <gtest/gtest.h>

#include <tuple>
#include <string>

#include "../support/BootedGameScene.h"
#include "boosts/FreeOffer.h"
#include "boosts/Speed2xView.h"
#include "boosts/TimeTravelStoreUI.h"
#include "boosts/TimeTravelView.h"
#include "boosts/TimeTraveledView.h"
#include "platform/clock/DateTime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using UIScreenManager::UIManager;
namespace keys = core::StorageKeys;

namespace {

class FreeOfferTest : public testsupport::BootedGameScene {};

TEST_F(FreeOfferTest, DueWhenTheUtcClockIsPastTheStoredMoment) {
    Boot();
    struct Case {
        double secondsFromNow;
        bool due;
    };
    // One second and one day in the past are due; 30 seconds and six hours (21600 s) ahead are
    // not.
    for (const Case c : {Case{-1, true}, Case{-86400, true}, Case{30, false}, Case{21600, false}}) {
        SCOPED_TRACE(c.secondsFromNow);
        store.SetString(keys::FREE_2X_SPEED_TIME, clock.UtcNow().AddSeconds(c.secondsFromNow).ToString("U"));
        EXPECT_EQ(boosts::FreeOffer::IsDue(keys::FREE_2X_SPEED_TIME), c.due);
    }
    // A missing date is the normal state before the first free use: it counts as due like an
    // unreadable one, but without the log line. The log check below also covers the readable dates
    // above.
    store.DeleteKey(keys::FREE_2X_SPEED_TIME);
    EXPECT_TRUE(boosts::FreeOffer::IsDue(keys::FREE_2X_SPEED_TIME));
    EXPECT_FALSE(engine::Debug::CapturedContains("cannot be read"));
}

// What differs between the two offers, so that one test body can run for both. The button names
// are the ones the driver taps.
struct Screen {
    const char* name;
    const char* dateKey;
    const char* tutorialKey;
    const char* openButton;
    const char* freeButton;
    // Functions instead of pointers, because the table is built before a scene exists; the screen
    // is looked up at the call, which must therefore come after Boot.
    engine::GameObject* (*marker)();
    engine::GameObject* (*free)();
};

const Screen kScreens[] = {
    {"DoubleSpeed", keys::FREE_2X_SPEED_TIME, keys::TUTORIAL_FREE_2X, "speed2XButtonView", "freeButtonButtonView",
     [] { return UIManager::GetScreen<Speed2xView>()->freeNotificationImage->gameObject(); },
     [] { return UIManager::GetScreen<Speed2xView>()->freeButtonButtonView->gameObject(); }},
    {"TimeTravel", keys::FREE_TIME_TRAVEL_TIME, keys::TUTORIAL_FREE_TIME_TRAVEL, "timeTravelButtonView",
     "freeButtonView", [] { return UIManager::GetScreen<TimeTravelView>()->freeNotificationImage->gameObject(); },
     [] { return UIManager::GetScreen<TimeTravelView>()->freeButtonView->gameObject(); }},
};
// The last two have the shape of a date but name no real moment: February has no 31st day, and no
// day has an hour 99. The reader must refuse them rather than roll them over into a later date.
const char* const kUnreadable[] = {"soon", "", "Tuesday, 31 February 2026 10:00:00", "12/30/2026 99:00:00"};

class UnreadableFreeDateTest : public testsupport::BootedGameScene,
                               public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    const Screen& screen() const { return kScreens[std::get<0>(GetParam())]; }
    const char* text() const { return kUnreadable[std::get<1>(GetParam())]; }
};

TEST_P(UnreadableFreeDateTest, CountsAsDueIsLoggedAndTheNextFreeUseWritesAReadableDate) {
    const Screen& s = screen();
    // The first free use is behind the player, and the stored date is broken.
    store.SetInt(s.tutorialKey, 1);
    // Stored before Boot, so that the marker and the log line come from the start itself and not
    // from opening the screen.
    store.SetString(s.dateKey, text());
    Boot();
    driver->Frames(1);
    EXPECT_TRUE(s.marker()->activeSelf());  // due, also with the screen closed
    EXPECT_TRUE(engine::Debug::CapturedContains(std::string("The free-offer date under ") + s.dateKey +
                                                " cannot be read"));
    TapAndSettle(s.openButton);
    ASSERT_TRUE(s.free()->activeSelf());

    // Taking it writes a date that reads back six hours ahead.
    TapAndSettle(s.freeButton);
    platform::DateTime next;
    ASSERT_TRUE(platform::DateTime::TryParse(store.GetString(s.dateKey, ""), next));
    // 21600 s is six hours; the 1 s of tolerance allows for time passing between the tap and this
    // reading.
    EXPECT_NEAR((next - clock.UtcNow()).TotalSeconds(), 21600.0, 1.0);
    EXPECT_FALSE(boosts::FreeOffer::IsDue(s.dateKey));
    EXPECT_FALSE(s.marker()->activeSelf());
}

// Two offers times four texts give eight cases. The ranges are indices into kScreens and
// kUnreadable, so a new row in either table is not run until its range grows too.
INSTANTIATE_TEST_SUITE_P(BothFreeOffers, UnreadableFreeDateTest,
                         ::testing::Combine(::testing::Range(0, 2), ::testing::Range(0, 4)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& param) {
                             // Test names may hold only letters, digits and underscores, so the
                             // text appears by its index: the pair (1, 2) becomes
                             // "TimeTravelText2".
                             return std::string(kScreens[std::get<0>(param.param)].name) + "Text" +
                                    std::to_string(std::get<1>(param.param));
                         });

}  // namespace
