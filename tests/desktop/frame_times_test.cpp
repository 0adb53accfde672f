#include "platform/desktop/FrameTimes.h"

#include <gtest/gtest.h>

namespace platform::desktop {
namespace {

TEST(FrameTimes, CountsAverageAndPercentiles) {
    FrameTimes times;
    EXPECT_EQ(times.PercentileMs(0.99), 0) << "no frames yet";
    // 98 quick frames, one slow, one very slow (beyond the histogram).
    for (int i = 0; i < 98; ++i) times.Add(0.42, i % 2 == 0, i < 3);
    times.Add(7.0, true, true);
    times.Add(80.0, true, true);
    EXPECT_EQ(times.frames(), 100);
    EXPECT_NEAR(times.averageMs(), (98 * 0.42 + 7 + 80) / 100, 1e-9);
    EXPECT_DOUBLE_EQ(times.longestMs(), 80.0);
    EXPECT_NEAR(times.PercentileMs(0.5), 0.45, 1e-9) << "the upper edge of the 0.40-0.45 bucket";
    EXPECT_NEAR(times.PercentileMs(0.99), 7.05, 1e-9);
    EXPECT_DOUBLE_EQ(times.PercentileMs(1.0), 80.0) << "frames past the histogram are known by the longest";
    EXPECT_EQ(times.Summary(),
              "Frames: 100 drawn, 51 shown, 5 with the world drawn again; a frame took 1.28 ms on average, "
              "7.05 ms at the 99th percentile and 80.00 ms at the longest");
    EXPECT_EQ(times.Histogram(),
              "Frame times: 98 under 1 ms, 0 at 1-2 ms, 0 at 2-4 ms, 1 at 4-8 ms, 0 at 8-16 ms, 0 at 16-32 ms, "
              "1 over 32 ms");
}

TEST(FrameTimes, HistogramCountsEachFrameInItsRange) {
    FrameTimes times;
    for (double ms : {0.5, 1.5, 3.0, 5.0, 7.5, 12.0, 20.0, 40.0})
        times.Add(ms, true, false);
    EXPECT_EQ(times.Histogram(),
              "Frame times: 1 under 1 ms, 1 at 1-2 ms, 1 at 2-4 ms, 2 at 4-8 ms, 1 at 8-16 ms, 1 at 16-32 ms, "
              "1 over 32 ms");
}

// A slow frame is named by its parts: marks of one name add up, small parts are left out, and a
// mark earlier than the last one (another clock's rounding) counts as nothing.
TEST(FrameSplits, NameTheFramesPartsInOrderAndAddUpRepeatedOnes) {
    FrameSplits splits;
    splits.Start(10.0);
    splits.Mark("update", 10.0012);
    splits.Mark("store", 10.0014);   // 0.2 ms: left out
    splits.Mark("drawing", 10.0064);
    splits.Mark("update", 10.0061);  // before the last mark
    splits.Mark("drawing", 10.0104);
    EXPECT_NEAR(splits.totalMs(), 10.4, 1e-6);
    EXPECT_TRUE(splits.slow());
    EXPECT_EQ(splits.Describe(), "update 1.20 ms, drawing 9.00 ms");
    splits.Start(20.0);
    splits.Mark("drawing", 20.0003);
    EXPECT_FALSE(splits.slow());
    EXPECT_EQ(splits.Describe(), "nothing over 0.5 ms") << "a new frame starts from nothing";
}

}  // namespace
}  // namespace platform::desktop
