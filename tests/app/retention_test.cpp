/*
 * Moves the retention tracker through simulated days on a fake clock, then reads back the day
 * flags in a memory store and the events the headless services recorded. The fixture installs
 * store, clock and services through static calls before the test and takes them out in reverse
 * order before the engine itself is torn down.
 */
#include <gtest/gtest.h>

#include "app/RetaintionManager.h"
#include "platform/clock/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/sdk/Services.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/EngineFixture.h"

namespace {

class RetentionTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::PlayerPrefs::Install(&store);
        platform::Clock::Install(&clock);
        platform::Services::InstallHeadless();
    }
    void TearDown() override {
        platform::Services::Reset();
        platform::Clock::Install(nullptr);
        platform::PlayerPrefs::Install(nullptr);
        EngineFixture::TearDown();
    }
    platform::MemoryKeyValueStore store;
    // 22:00 is two hours before midnight, so an advance of 3 h lands on the next calendar day. Day
    // 1 is thus reached long before 24 h have passed.
    platform::FakeClock clock{platform::DateTime(2026, 3, 1, 22, 0, 0, platform::DateTimeKind::Local)};
};

TEST_F(RetentionTest, EachRetentionDayIsFlaggedAndReportedOnceOnThatCalendarDay) {
    auto* tracker = engine::GameObject::Create("retention")->AddComponent<RetaintionManager>();
    tracker->CheckRetaintion_SetEvent();  // first start: the time is kept, nothing sent
    EXPECT_TRUE(store.HasKey("Game_start_time"));
    auto* events = platform::headless::Installed().appEvents;
    EXPECT_TRUE(events->EventsNamed("retention").empty());

    clock.Advance(3 * 3600.0);  // 01:00 the next morning: day 1 already
    tracker->CheckRetaintion_SetEvent();
    // Same day again: the flag under "day1" must keep this call from sending a second event.
    tracker->CheckRetaintion_SetEvent();
    EXPECT_EQ(store.GetInt("day1"), 1);
    ASSERT_EQ(events->EventsNamed("retention").size(), 1u);
    EXPECT_EQ(events->EventsNamed("retention")[0].Parameter("day"), "1");

    clock.Advance(86400.0);  // day 2: not a retention day
    tracker->CheckRetaintion_SetEvent();
    EXPECT_EQ(events->EventsNamed("retention").size(), 1u);
    clock.Advance(86400.0);  // day 3
    tracker->CheckRetaintion_SetEvent();
    EXPECT_EQ(store.GetInt("day3"), 1);
    // Day 1 and day 3 make two. The earlier counts came from the app events; this one covers the
    // product analytics.
    EXPECT_EQ(platform::headless::Installed().productAnalytics->EventsNamed("retention").size(), 2u);
}

}  // namespace
