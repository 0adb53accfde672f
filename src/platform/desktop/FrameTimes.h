#pragma once
// How long the window's frames took to draw and show, kept as a histogram so that a session of
// any length costs the same memory; summed up in one log line when the game quits. No GL here.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::desktop {

class FrameTimes {
public:
    static constexpr double kBucketMs = 0.05;
    static constexpr int kBuckets = 1000;  // 0 to 50 ms; longer frames share the last bucket

    // One frame: the milliseconds it took (the game's part and the drawing and showing), whether it
    // went to the window and whether the world was drawn again in it.
    void Add(double ms, bool shown, bool worldDrawn);

    long frames() const { return frames_; }
    double averageMs() const { return frames_ ? totalMs_ / static_cast<double>(frames_) : 0; }
    double longestMs() const { return longestMs_; }
    // The time within which `share` (0..1) of the frames were done, to the bucket's upper edge.
    double PercentileMs(double share) const;
    // "Frames: 960 drawn, 14 shown, 13 with the world drawn again; a frame took 0.41 ms on
    // average, 2.10 ms at the 99th percentile and 6.30 ms at the longest".
    std::string Summary() const;
    // How many frames took how long, in doubling ranges: "Frame times: 930 under 1 ms, 20 at
    // 1-2 ms, 6 at 2-4 ms, 3 at 4-8 ms, 1 at 8-16 ms, 0 at 16-32 ms, 0 over 32 ms".
    std::string Histogram() const;

private:
    std::array<std::uint32_t, kBuckets> counts_{};
    long frames_ = 0, shown_ = 0, worldDrawn_ = 0;
    double totalMs_ = 0, longestMs_ = 0;
};

// Where one frame's time went, part by part (the game's phases, the drawing), so that a slow frame
// can be named by what took it: "game 1.20 ms, drawing 21.04 ms".
class FrameSplits {
public:
    // A frame taking longer than this is named in the log.
    static constexpr double kSlowFrameMs = 8;

    // The frame begins at `seconds` (any steady clock).
    void Start(double seconds);
    // The time since the last mark (or the start) went to `part`; parts of one name add up.
    void Mark(const char* part, double seconds);
    double totalMs() const { return (last_ - start_) * 1000; }
    bool slow() const { return totalMs() > kSlowFrameMs; }
    // The parts of at least 0.5 ms in the frame's order, "game 1.20 ms, drawing 21.04 ms" (or
    // "nothing over 0.5 ms").
    std::string Describe() const;

private:
    struct Part {
        const char* name;
        double ms;
    };
    std::vector<Part> parts_;
    double start_ = 0, last_ = 0;
};

}  // namespace platform::desktop
