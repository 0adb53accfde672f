// The haptic patterns: what reaches the haptics service and the log, and the enable flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SoundFixture.h"
#include "platform/desktop/LogHaptics.h"
#include "platform/engine/Log.h"
#include "services/HapticTouchManager.h"

namespace {

using platform::HapticPattern;

// Pairs a static haptic operation with what it must produce: one played pattern and, where logLine
// is set, one captured line that matches it exactly, prefix included.
struct HapticCase {
    void (*operation)();
    HapticPattern pattern;
    const char* logLine;  // error level; null: none
};

// Built on the first call and shared by reference afterwards, so the tests loop over the same
// seven operations.
const std::vector<HapticCase>& Cases() {
    static const std::vector<HapticCase> cases{
        {HapticTouchManager::LightHapticTouch, HapticPattern::LightImpact, nullptr},
        {HapticTouchManager::MediumHapticTouch, HapticPattern::MediumImpact, nullptr},
        {HapticTouchManager::HeavyHapticTouch, HapticPattern::HeavyImpact, nullptr},
        {HapticTouchManager::SuccessHapticTouch, HapticPattern::Success, "[error] Success Haptic"},
        {HapticTouchManager::WarningHapticTouch, HapticPattern::Warning, "[error] Warning Haptic"},
        {HapticTouchManager::FailureHapticTouch, HapticPattern::Failure, "[error] Failure Haptic"},
        {HapticTouchManager::SelectionHapticTouch, HapticPattern::Selection, "[error] Selection Haptic"},
    };
    return cases;
}

class HapticsTest : public soundtest::SoundFixture {
protected:
    // Tests compare this count before and after an operation, so lines captured earlier do not
    // matter.
    size_t LogLines() const { return engine::Debug::Captured().size(); }
};

TEST_F(HapticsTest, EnabledFromTheStart) {
    EXPECT_TRUE(HapticTouchManager::isHpaticEnable);
}

TEST_F(HapticsTest, EachOperationPlaysItsPatternAndOnlyTheLastFourLog) {
    for (const HapticCase& c : Cases()) {
        SCOPED_TRACE(platform::ToString(c.pattern));
        // Clearing per row leaves one expected entry in played(); without it the second row would
        // see two patterns.
        haptics().Clear();
        size_t before = LogLines();
        c.operation();
        EXPECT_EQ(haptics().played(), std::vector<HapticPattern>{c.pattern});
        const auto& lines = engine::Debug::Captured();
        if (c.logLine) {
            // The fatal check comes first because lines.back() would otherwise be an older line,
            // or undefined on an empty list.
            ASSERT_EQ(LogLines(), before + 1);
            EXPECT_EQ(lines.back(), c.logLine);
        } else {
            EXPECT_EQ(LogLines(), before);
        }
    }
}

TEST_F(HapticsTest, NothingHappensWhileDisabled) {
    HapticTouchManager::isHpaticEnable = false;
    size_t before = LogLines();
    for (const HapticCase& c : Cases()) c.operation();
    EXPECT_TRUE(haptics().played().empty());
    EXPECT_EQ(LogLines(), before);
}

TEST_F(HapticsTest, NoHapticsServiceIsNotAnError) {
    // The enable flag is left as it is, so each operation meets the absent service and must cope
    // without throwing.
    platform::Services::Reset();
    for (const HapticCase& c : Cases()) EXPECT_NO_THROW(c.operation());
}

TEST_F(HapticsTest, DesktopHapticsLogOneLinePerPattern) {
    platform::desktop::LogHaptics desktop;
    EXPECT_FALSE(desktop.IsSupported());
    size_t before = LogLines();
    desktop.Play(HapticPattern::HeavyImpact);
    desktop.Play(HapticPattern::Selection);
    // before doubles as the index of the first new line, so two new lines must be confirmed before
    // they are read.
    ASSERT_EQ(LogLines(), before + 2);
    EXPECT_EQ(engine::Debug::Captured()[before], "Haptics: heavy impact");
    EXPECT_EQ(engine::Debug::Captured()[before + 1], "Haptics: selection");
}

}  // namespace
