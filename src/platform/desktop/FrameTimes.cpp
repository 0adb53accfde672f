/*
 * Sorts frame durations into a fixed set of buckets with running totals, from which the percentile
 * and the log lines are worked out, and divides one frame's time among named parts. Add updates
 * the buckets and totals together, so the reports agree with each other. Start has to come before
 * a frame's marks, as it clears the parts and sets the time the first mark counts from.
 */
#include "platform/desktop/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

namespace platform::desktop {

void FrameTimes::Add(double ms, bool shown, bool worldDrawn) {
    ms = std::max(ms, 0.0);
    // A 0.12 ms frame gives 2.4, so bucket 2 (0.10 to 0.15 ms); one of 60 ms gives 1200 and is
    // held to bucket 999.
    int bucket = std::min(static_cast<int>(ms / kBucketMs), kBuckets - 1);
    ++counts_[static_cast<size_t>(bucket)];
    ++frames_;
    shown_ += shown;
    worldDrawn_ += worldDrawn;
    totalMs_ += ms;
    longestMs_ = std::max(longestMs_, ms);
}

double FrameTimes::PercentileMs(double share) const {
    if (frames_ == 0) return 0;
    const double wanted = std::clamp(share, 0.0, 1.0) * static_cast<double>(frames_);
    long seen = 0;
    for (int bucket = 0; bucket < kBuckets; ++bucket) {
        seen += counts_[static_cast<size_t>(bucket)];
        // The last bucket holds everything longer: its frames are known only by the longest.
        if (static_cast<double>(seen) >= wanted)
            return bucket == kBuckets - 1 ? longestMs_ : std::min((bucket + 1) * kBucketMs, longestMs_);
    }
    return longestMs_;
}

std::string FrameTimes::Summary() const {
    return fmt::format(
        "Frames: {} drawn, {} shown, {} with the world drawn again; a frame took {:.2f} ms on average, "
        "{:.2f} ms at the 99th percentile and {:.2f} ms at the longest",
        frames_, shown_, worldDrawn_, averageMs(), PercentileMs(0.99), longestMs_);
}

std::string FrameTimes::Histogram() const {
    std::string text = "Frame times:";
    int bucket = 0;
    long counted = 0;
    for (int upper : {1, 2, 4, 8, 16, 32}) {
        long count = 0;
        // `bucket` carries on from range to range: the first ends at 1 / 0.05 = 20, the next at
        // 40. Rounding keeps an inexact quotient such as 19.999 from dropping a bucket.
        for (const int end = static_cast<int>(std::lround(upper / kBucketMs)); bucket < end; ++bucket)
            count += counts_[static_cast<size_t>(bucket)];
        counted += count;
        text += upper == 1 ? fmt::format(" {} under 1 ms,", count) : fmt::format(" {} at {}-{} ms,", count, upper / 2, upper);
    }
    text += fmt::format(" {} over 32 ms", frames_ - counted);
    return text;
}

void FrameSplits::Start(double seconds) {
    parts_.clear();
    start_ = last_ = seconds;
}

void FrameSplits::Mark(const char* part, double seconds) {
    const double ms = std::max(seconds - last_, 0.0) * 1000;
    // Does not move back, so an earlier clock reading adds 0 ms and no stretch is counted twice.
    last_ = std::max(seconds, last_);
    for (Part& p : parts_)
        if (std::strcmp(p.name, part) == 0) {
            p.ms += ms;
            return;
        }
    parts_.push_back({part, ms});
}

std::string FrameSplits::Describe() const {
    std::string text;
    for (const Part& p : parts_) {
        if (p.ms < 0.5) continue;
        if (!text.empty()) text += ", ";
        text += fmt::format("{} {:.2f} ms", p.name, p.ms);
    }
    return text.empty() ? "nothing over 0.5 ms" : text;
}

}  // namespace platform::desktop
