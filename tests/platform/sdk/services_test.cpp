/*
 * Checks how service slots are filled, emptied and read back. A test puts its own object in a
 * slot, lets InstallHeadless fill the empty ones, then compares the pointers in Services::Get()
 * with those from headless::Installed(). The slots are reached through static calls and so are
 * shared state, and the tests here count on finding them empty at the start.
 */
#include <memory>
#include <stdexcept>

#include "platform/headless/HeadlessServices.h"
#include "platform/sdk/SdkFixture.h"

using namespace platform;

namespace {

class ServicesTest : public sdktest::SdkFixture {};

// The static count tells a test whether an instance was destroyed without touching a pointer that
// may already dangle.
struct CountingHaptics : IHaptics {
    static inline int alive = 0;
    CountingHaptics() { ++alive; }
    ~CountingHaptics() override { --alive; }
    bool IsSupported() const override { return false; }
    void Play(HapticPattern) override {}
};

TEST_F(ServicesTest, HeadlessFillsOnlyTheEmptySlots) {
    // Keep takes over the object and returns a plain pointer; filling the slot is a separate step.
    auto* own = Services::Keep(std::make_unique<CountingHaptics>());
    Services::Get().haptics = own;
    Services::InstallHeadless();

    Services& s = Services::Get();
    EXPECT_EQ(s.haptics, own);
    // The slots have different interface types, so each is cast to const void* to fit one list.
    for (const void* slot :
         {static_cast<const void*>(s.ads), static_cast<const void*>(s.remoteConfig),
          static_cast<const void*>(s.appEvents), static_cast<const void*>(s.productAnalytics),
          static_cast<const void*>(s.audio), static_cast<const void*>(s.notifications),
          static_cast<const void*>(s.share), static_cast<const void*>(s.screenCapture)})
        EXPECT_NE(slot, nullptr);
    EXPECT_NE(s.appEvents, s.productAnalytics);
    EXPECT_EQ(s.appEvents->serviceName(), kAppEventsServiceName);
    EXPECT_EQ(s.productAnalytics->serviceName(), kProductAnalyticsServiceName);

    headless::HeadlessServices h = headless::Installed();
    EXPECT_EQ(h.ads, s.ads);
    // The haptics slot was already taken, so the headless set has none of its own to report.
    EXPECT_EQ(h.haptics, nullptr) << "not the headless one";
}

TEST_F(ServicesTest, ResetEmptiesTheSlotsAndDestroysWhatItOwns) {
    Services::Get().haptics = Services::Keep(std::make_unique<CountingHaptics>());
    Services::InstallHeadless();
    // Still one: filling the other slots neither replaced nor destroyed the kept object.
    EXPECT_EQ(CountingHaptics::alive, 1);
    Services::Reset();
    EXPECT_EQ(CountingHaptics::alive, 0);
    EXPECT_EQ(Services::Get().ads, nullptr);
    EXPECT_EQ(Services::Get().haptics, nullptr);
}

TEST_F(ServicesTest, CheckedAccessNamesTheMissingService) {
    try {
        Services::Ads();
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "no rewarded ads service installed");
    }
    Services::InstallHeadless();
    // Comparing addresses shows that the checked accessor returns the slot's own object, not
    // another one.
    EXPECT_EQ(&Services::Audio(), Services::Get().audio);
}

TEST_F(ServicesTest, HapticPatternNames) {
    EXPECT_STREQ(ToString(HapticPattern::LightImpact), "light impact");
    EXPECT_STREQ(ToString(HapticPattern::MediumImpact), "medium impact");
    EXPECT_STREQ(ToString(HapticPattern::HeavyImpact), "heavy impact");
    EXPECT_STREQ(ToString(HapticPattern::Success), "success");
    EXPECT_STREQ(ToString(HapticPattern::Warning), "warning");
    EXPECT_STREQ(ToString(HapticPattern::Failure), "failure");
    EXPECT_STREQ(ToString(HapticPattern::Selection), "selection");
}

}  // namespace
