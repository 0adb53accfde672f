// The synthesised clips: one for every source of the controller, of the catalogued length,
// audible but never clipping, centred, and silent at the ends (or seamless, for the loop).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "services/SoundClips.h"
#include "services/SoundController.h"

namespace {

using services::SoundClips;

constexpr double kFullScale = 32767.0;

struct Levels {
    double peak = 0;  // share of full scale
    double rms = 0;
    double mean = 0;
};

Levels Measure(const std::vector<std::int16_t>& s, size_t from = 0, size_t to = SIZE_MAX) {
    Levels l;
    to = std::min(to, s.size());
    double energy = 0;
    for (size_t i = from; i < to; ++i) {
        double v = s[i] / kFullScale;
        l.peak = std::max(l.peak, std::abs(v));
        energy += v * v;
        l.mean += v;
    }
    size_t n = to > from ? to - from : 1;
    l.rms = std::sqrt(energy / n);
    l.mean /= n;
    return l;
}

int LargestStep(const std::vector<std::int16_t>& s) {
    int largest = 0;
    for (size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    return largest;
}

TEST(SoundClips, OneClipForEachSourceOfTheController) {
    std::set<std::string> names;
    for (const auto& info : SoundClips::Catalogue()) names.insert(info.name);
    ASSERT_EQ(names.size(), 15u);
    for (const auto& slot : SoundController::Slots())
        EXPECT_TRUE(names.count(slot.childName)) << slot.childName;
    EXPECT_EQ(SoundClips::Get("NoSuchSound"), nullptr);
    EXPECT_TRUE(SoundClips::Synthesize("NoSuchSound").empty());
}

TEST(SoundClips, OnlyTheMusicLoopsAndItLastsEightToSixteenSeconds) {
    for (const auto& info : SoundClips::Catalogue()) {
        SCOPED_TRACE(info.name);
        EXPECT_EQ(info.loop, info.name == "BGSound");
        if (info.loop) {
            EXPECT_GE(info.lengthSeconds, 8.0f);
            EXPECT_LE(info.lengthSeconds, 16.0f);
        } else {
            EXPECT_LE(info.lengthSeconds, 7.0f);  // the longest effect follows the spinning wheel
        }
    }
}

TEST(SoundClips, OneSharedClipPerSoundWithTheCataloguedLength) {
    engine::AudioClipPtr clip = SoundClips::Get("CarParts");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip, SoundClips::Get("CarParts"));
    EXPECT_FLOAT_EQ(clip->length(), SoundClips::Find("CarParts")->lengthSeconds);
    EXPECT_EQ(static_cast<int>(clip->samples().size()), clip->sampleCount());
    EXPECT_EQ(clip->samples(), SoundClips::Synthesize("CarParts"));  // the same recipe every time
}

TEST(AudioClip, ARecipeRunsOnceAndOnlyWhenTheSamplesAreAskedFor) {
    int runs = 0;
    engine::AudioClip clip("short", 1000, 0.5f, [&] {
        ++runs;
        return std::vector<std::int16_t>(300, 7);  // too few: padded with silence to the length
    });
    EXPECT_EQ(clip.sampleCount(), 500);
    EXPECT_FALSE(clip.samplesMade());
    EXPECT_EQ(runs, 0);
    ASSERT_EQ(clip.samples().size(), 500u);
    EXPECT_EQ(clip.samples()[299], 7);
    EXPECT_EQ(clip.samples()[300], 0);
    EXPECT_TRUE(clip.samplesMade());
    EXPECT_EQ(runs, 1);
}

TEST(SoundClips, EveryClipIsAudibleCentredAndQuietAtItsEdges) {
    const size_t quarterMillisecond = SoundClips::kSampleRate / 4000;
    const size_t oneMillisecond = SoundClips::kSampleRate / 1000;
    std::vector<std::vector<std::int16_t>> all;
    for (const auto& info : SoundClips::Catalogue()) {
        SCOPED_TRACE(info.name);
        std::vector<std::int16_t> s = SoundClips::Synthesize(info.name);
        ASSERT_EQ(static_cast<int>(s.size()),
                  engine::AudioClip::SampleCount(info.lengthSeconds, SoundClips::kSampleRate));
        Levels whole = Measure(s);
        EXPECT_GE(whole.peak, 0.5);   // loud enough to hear at the default volumes
        EXPECT_LE(whole.peak, 0.85);  // headroom when sounds overlap
        EXPECT_GE(whole.rms, 0.02);
        EXPECT_LT(std::abs(whole.mean), 0.002);  // no offset for the speaker to jump to
        if (info.loop) {
            // The loop point is no bigger a step than the music takes anywhere else.
            EXPECT_LE(std::abs(s.front() - s.back()), LargestStep(s));
        } else {
            EXPECT_EQ(s.front(), 0);
            EXPECT_EQ(s.back(), 0);
            EXPECT_LT(Measure(s, 0, quarterMillisecond).peak, 0.1);  // even the ticks rise from silence
            EXPECT_LT(Measure(s, s.size() - oneMillisecond).peak, 0.02);
        }
        all.push_back(std::move(s));
    }
    for (size_t a = 0; a < all.size(); ++a)
        for (size_t b = a + 1; b < all.size(); ++b) EXPECT_NE(all[a], all[b]) << a << " and " << b;
}

}  // namespace
