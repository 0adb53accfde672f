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
              "Frames: 100 drawn, 51 shown, 5 with the world drawn again; drawing took 1.28 ms on average, "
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

}  // namespace
}  // namespace platform::desktop
