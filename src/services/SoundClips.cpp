/*
 * Turns the name of a sound into 16-bit samples. Each recipe layers oscillators, plucks and
 * filtered noise in a Track, shaped by curves that take the seconds since their layer began, and
 * ends with Finish, which scales the mix to a set peak. The table in Entries ties a name, a length
 * and a loop flag to a recipe, and lookups by name reach it through FindEntry. Get hands the
 * recipe to a clip as a callback and keeps that clip for later calls, while Synthesize runs the
 * recipe afresh. Many recipes place layers at fixed times, so a table length and its recipe must
 * change together.
 */
#include "services/SoundClips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

#include "services/SoundSynth.h"

namespace services {

namespace {

using namespace synth;
using Samples = std::vector<std::int16_t>;

constexpr double kPi = std::numbers::pi;

// Loudest sample of each kind of sound, as a share of full scale: effects sit a little above
// the music, and nothing reaches the top, so several sounds at once rarely clip.
constexpr double kEffectPeak = 0.7;
constexpr double kSoftEffectPeak = 0.65;
constexpr double kThudPeak = 0.8;
constexpr double kMusicPeak = 0.7;

// A silent track for a sound that plays once. It does not wrap, so Mix drops whatever a layer
// writes past the end: a layer that should ring out has to finish within `seconds`.
Track OneShot(float seconds) {
    return Track(SoundClips::kSampleRate, engine::AudioClip::SampleCount(seconds, SoundClips::kSampleRate),
                 false);
}

// Lets a fixed pitch or filter centre stand where a curve is wanted; the time argument is ignored.
Curve Constant(double value) {
    return [value](double) { return value; };
}

const std::vector<Partial>& CoinPartials() {
    static const std::vector<Partial> partials{{1, 1}, {2, 0.3}, {3, 0.12}, {4, 0.05}};
    return partials;
}

const std::vector<Partial>& BellPartials() {
    static const std::vector<Partial> partials{{1, 1}, {2, 0.3}, {3, 0.1}, {4, 0.04}};
    return partials;
}

// A short decaying burst: gain, then down with time constant `decay`, silent by `length`.
Curve Burst(double gain, double attack, double decay, double length) {
    // Captures by value, because the curve outlives this call. The fade takes the last 30% of the
    // length, so a burst of 0.085 s starts fading at 0.0595 s and reaches zero without a click.
    return [=](double t) {
        return gain * Attack(t, attack) * std::exp(-t / decay) * Release(t, length, length * 0.3);
    };
}

// ---- the effects ----

// A light wooden tick.
Samples ButtonClick(float seconds) {
    Track t = OneShot(seconds);
    // Three layers start together: the bright tick, a quieter low body and 20 ms of hiss for the
    // contact. The longest lasts 0.085 s, just inside the clip's 0.09 s.
    AddOscillator(t, 0, 0.085, Constant(1650), Burst(1.0, 0.0008, 0.011, 0.085),
                  {{1, 1}, {2, 0.35}, {3, 0.1}});
    AddOscillator(t, 0, 0.06, Constant(420), Burst(0.4, 0.001, 0.008, 0.06), {{1, 1}});
    AddNoise(t, 0, 0.02, Constant(4000), 0.8, FilterMode::HighPass, Burst(0.35, 0.0005, 0.0025, 0.02), 11);
    return Finish(t, kEffectPeak);
}

// Air rushing past as the view swaps vehicles: a band of noise sweeping up and back down.
Samples CarChange(float seconds) {
    Track t = OneShot(seconds);
    const double length = seconds;
    // A hump from 0 to 1 and back. The power 0.8 moves its top ahead of the middle, to about 42%
    // of the length (0.5 to the power 1.25). The max keeps a rounding error below zero out of the
    // outer pow, which would give NaN for a negative base.
    auto shape = [length](double s) {
        return std::pow(std::max(0.0, std::sin(kPi * std::pow(std::clamp(s / length, 0.0, 1.0), 0.8))), 1.5);
    };
    // Sweeps by ratio rather than by difference, so the rise sounds even: 300 Hz when the shape is
    // 0, 900 Hz at 0.5, 2700 Hz at 1.
    Curve centre = [shape](double s) { return 300.0 * std::pow(9.0, shape(s)); };
    Curve envelope = [shape](double s) { return shape(s); };
    AddNoise(t, 0, length, centre, 1.1, FilterMode::BandPass, envelope, 21);
    // A quieter, narrower band rides 1.6 times higher; its own seed keeps it from repeating the
    // first layer's noise.
    AddNoise(
        t, 0, length, [centre](double s) { return centre(s) * 1.6; }, 2.0, FilterMode::BandPass,
        [envelope](double s) { return 0.4 * envelope(s); }, 22);
    return Finish(t, kEffectPeak);
}

// Two-note coin chime for a cell added to a part.
Samples CarParts(float seconds) {
    Track t = OneShot(seconds);
    // The first note holds its level and is released by 0.085 s, while the second starts at 0.075
    // s, so the two overlap by 10 ms and leave no gap. The second rings for 0.003 + 5 * 0.065 =
    // 0.328 s and ends at 0.403 s, within the 0.42 s clip.
    AddOscillator(
        t, 0, 0.085, Constant(MidiToHz(83)),
        [](double s) { return 0.7 * Attack(s, 0.002) * Release(s, 0.085, 0.012); }, CoinPartials());
    AddPluck(t, 0.075, MidiToHz(88), 0.9, 0.003, 0.065, CoinPartials());
    return Finish(t, kEffectPeak);
}

// A crackle of sparks and a rising zing.
Samples SparkPlugButton(float seconds) {
    Track t = OneShot(seconds);
    struct Crackle {
        double start, length, gain;
    };
    // Uneven starts, lengths and gains make the bursts sound like sparks and not like a rhythm.
    const std::array<Crackle, 4> crackles{
        {{0, 0.025, 0.8}, {0.04, 0.02, 0.5}, {0.075, 0.03, 0.7}, {0.125, 0.018, 0.4}}};
    for (size_t k = 0; k < crackles.size(); ++k) {
        const Crackle& c = crackles[k];
        // Each burst is 400 Hz brighter than the one before, from 3800 to 5000 Hz, and has its own
        // seed, 30 to 33, so no two share the same noise.
        AddNoise(t, c.start, c.length, Constant(3800 + 400.0 * k), 1.4, FilterMode::BandPass,
                 Burst(c.gain, 0.001, 0.006, c.length), 30 + static_cast<std::uint32_t>(k));
    }
    // The zing climbs from 700 Hz to 700 * 2.6 = 1820 Hz in 0.25 s, then holds that pitch while it
    // fades.
    AddOscillator(
        t, 0.03, 0.32, [](double s) { return 700 * std::pow(2.6, SmoothStep(s / 0.25)); },
        [](double s) { return 0.5 * Attack(s, 0.02) * std::exp(-s / 0.12) * Release(s, 0.32, 0.06); },
        {{1, 1}, {2, 0.15}});
    // An electric hum under the sparks: strong overtones on a low note, its level swinging between
    // 0.2 and 1 of its gain 30 times a second.
    AddOscillator(t, 0, 0.2, Constant(147),
                  [](double s) {
                      return 0.18 * Attack(s, 0.005) * Release(s, 0.2, 0.08) *
                             (0.6 + 0.4 * std::sin(2 * kPi * 30 * s));
                  },
                  {{1, 1}, {2, 0.5}, {3, 0.33}, {4, 0.25}, {5, 0.2}, {6, 0.16}});
    return Finish(t, kSoftEffectPeak);
}

// Three rising notes.
Samples UpgradeButton(float seconds) {
    Track t = OneShot(seconds);
    const std::vector<Partial> soft{{1, 1}, {2, 0.12}, {3, 0.1}};
    // The notes start 70 ms apart and grow louder, so the ear follows them upwards. The last one
    // ends at 0.14 + 0.353 = 0.493 s, just before the 0.5 s clip does.
    AddPluck(t, 0.0, MidiToHz(79), 0.6, 0.003, 0.07, soft);
    AddPluck(t, 0.07, MidiToHz(84), 0.7, 0.003, 0.07, soft);
    AddPluck(t, 0.14, MidiToHz(88), 0.85, 0.003, 0.07, soft);
    return Finish(t, kEffectPeak);
}

// A soft falling bloop.
Samples PopupCloseButton(float seconds) {
    Track t = OneShot(seconds);
    // The pitch falls from 880 Hz to 880 * 0.4 = 352 Hz in 0.12 s; the max then holds it there, or
    // it would go on sinking through the release.
    AddOscillator(
        t, 0, 0.17, [](double s) { return std::max(352.0, 880 * std::pow(0.4, s / 0.12)); },
        [](double s) { return Attack(s, 0.003) * std::exp(-s / 0.045) * Release(s, 0.17, 0.03); },
        {{1, 1}, {2, 0.1}});
    return Finish(t, kSoftEffectPeak);
}

// An engine revving up and settling, for double speed added.
Samples SpeedStart(float seconds) {
    Track t = OneShot(seconds);
    const double length = seconds;
    // Pitch of the engine in Hz: 50 while idling, up to 170 by 0.58 s, down to 100 by 1.13 s. The
    // pieces meet at equal values, so the pitch never jumps; a change to one needs the matching
    // change in its neighbour.
    Curve rpm = [](double s) {
        if (s < 0.08) return 50.0;
        if (s < 0.58) return 50 + 120 * SmoothStep((s - 0.08) / 0.5);
        return 170 - 70 * SmoothStep((s - 0.58) / 0.55);
    };
    // Loudness follows the revs, from 0.55 of full at 50 Hz to 1 at 170 Hz, inside an attack and
    // release that span the whole clip.
    Curve envelope = [rpm, length](double s) {
        return Attack(s, 0.04) * Release(s, length, 0.3) * (0.55 + 0.45 * (rpm(s) - 50) / 120);
    };
    AddOscillator(
        t, 0, length, rpm, envelope,
        {{0.5, 0.5}, {1, 1}, {1.5, 0.25}, {2, 0.55}, {3, 0.35}, {4, 0.22}, {5, 0.14}, {6, 0.09}, {8, 0.05}});
    AddNoise(
        t, 0, length, [rpm](double s) { return 300 + 5 * (rpm(s) - 50); }, 0.8, FilterMode::LowPass,
        [envelope](double s) { return 0.2 * envelope(s); }, 41);
    return Finish(t, kEffectPeak);
}

// A turbo winding up, ending in a bright ding, for the double-speed highlight.
Samples SpeedActivated(float seconds) {
    Track t = OneShot(seconds);
    const double length = seconds;
    auto rise = [](double s) { return SmoothStep(s / 1.4); };
    // Swells to 1 at 1.25 s and decays from 1 there, so the two branches join without a step. The
    // ding below starts at the same moment, as the turbo begins to die away.
    Curve swell = [length](double s) {
        if (s < 1.25) return RaisedCosine(s / 1.25);
        return std::exp(-(s - 1.25) / 0.3) * Release(s, length, 0.25);
    };
    // The pitch rises 2.2 octaves, from 320 to about 1470 Hz, with a slight vibrato of 0.4% six
    // times a second.
    AddOscillator(
        t, 0, length,
        [rise](double s) {
            return 320 * std::pow(2.0, 2.2 * rise(s)) * (1 + 0.004 * std::sin(2 * kPi * 6 * s));
        },
        [swell](double s) { return 0.35 * swell(s); }, {{1, 1}, {2, 0.2}});
    AddNoise(
        t, 0, length, [rise](double s) { return 400 * std::pow(9.0, rise(s)); }, 1.3, FilterMode::BandPass,
        [swell](double s) { return 0.3 * swell(s); }, 51);
    AddPluck(t, 1.25, MidiToHz(88), 0.7, 0.003, 0.14, BellPartials());
    AddPluck(t, 1.25, MidiToHz(95), 0.4, 0.003, 0.12, BellPartials());
    return Finish(t, kSoftEffectPeak);
}

// The pawl of the wheel ticking over its pins. The sound starts 2 s into a 9 s spin whose angle
// follows the smootherstep curve, so the ticks speed up, then slow to a stop.
Samples SpinWheel(float seconds) {
    Track t = OneShot(seconds);
    constexpr double kSpinSeconds = 9.0;
    constexpr double kSoundStart = 2.0;
    constexpr int kPins = 64;
    auto turned = [](double x) {
        x = std::clamp(x, 0.0, 1.0);
        return x * x * x * (x * (6 * x - 15) + 10);
    };
    auto speed = [](double x) { return 30 * x * x * (1 - x) * (1 - x); };  // derivative of `turned`
    const double peakSpeed = speed(0.5);
    // Stops 50 ms before the end, so the last tick, 30 ms long, is not cut off.
    const double lastTick = seconds - 0.05;
    // Pins already passed before the sound starts must not tick. At x = 2/9 the wheel has turned
    // about 0.076, or 4.9 pins, so counting starts at 4 and the first tick marks pin 5.
    int pinsPassed = static_cast<int>(std::floor(turned(kSoundStart / kSpinSeconds) * kPins));
    int tick = 0;
    // Steps of 0.5 ms are fine enough that no pin is missed: at its fastest the wheel passes 1.875
    // * 64 / 9, about 13 pins a second, far less than one a step.
    for (double s = 0; s <= lastTick; s += 0.0005) {
        double x = (kSoundStart + s) / kSpinSeconds;
        int pins = static_cast<int>(std::floor(turned(x) * kPins));
        if (pins == pinsPassed) continue;
        pinsPassed = pins;
        // The first factor varies the ticks from 0.85 to 1 in the repeating order 0, 2, 4, 1, 3
        // (quarters of 0.15), so they don't sound stamped out; the second makes them louder as the
        // wheel turns faster.
        double gain = (0.85 + 0.15 * ((tick * 7) % 5) / 4.0) * (0.7 + 0.3 * speed(x) / peakSpeed);
        AddOscillator(t, s, 0.03, Constant(2300), Burst(gain, 0.0005, 0.004, 0.03), {{1, 1}, {2, 0.3}});
        AddOscillator(t, s, 0.03, Constant(600), Burst(0.3 * gain, 0.0005, 0.006, 0.03), {{1, 1}});
        // The seed moves with the tick, which gives each click slightly different noise.
        AddNoise(t, s, 0.012, Constant(3500), 1.0, FilterMode::HighPass,
                 Burst(0.6 * gain, 0.0003, 0.0015, 0.012), 60 + static_cast<std::uint32_t>(tick));
        ++tick;
    }
    return Finish(t, kEffectPeak);
}

// A bright major arpeggio that lands on a ringing chord.
Samples SpinWin(float seconds) {
    Track t = OneShot(seconds);
    AddPluck(t, 0.0, MidiToHz(72), 0.55, 0.003, 0.12, BellPartials());
    AddPluck(t, 0.09, MidiToHz(76), 0.55, 0.003, 0.12, BellPartials());
    AddPluck(t, 0.18, MidiToHz(79), 0.6, 0.003, 0.12, BellPartials());
    // The top note of the arpeggio is also the root of the chord: two quieter notes join it at the
    // same instant. It rings longest, to 0.27 + 1.253 = 1.523 s of the 1.6 s clip.
    AddPluck(t, 0.27, MidiToHz(84), 0.8, 0.003, 0.25, BellPartials());
    AddPluck(t, 0.27, MidiToHz(88), 0.3, 0.003, 0.2, BellPartials());
    AddPluck(t, 0.27, MidiToHz(91), 0.25, 0.003, 0.18, BellPartials());
    AddPluck(t, 0.45, MidiToHz(96), 0.15, 0.002, 0.1, BellPartials());
    return Finish(t, kEffectPeak);
}

// A swooping, phasing chorus with a tremolo that speeds up: the jump through time.
Samples TimeTravel(float seconds) {
    Track t = OneShot(seconds);
    const double length = seconds;
    // Up 2.2 octaves and back over the clip: 220 Hz at both ends, about 1011 Hz in the middle.
    Curve sweep = [length](double s) { return 220 * std::pow(2.0, 2.2 * std::sin(kPi * s / length)); };
    Curve envelope = [length](double s) {
        // The phase is the integral of a rate that grows from 5 to 14 Hz, 5 + 9 * s / length.
        // Multiplying that rate by s instead would make the tremolo speed up twice as much.
        double tremolo = 2 * kPi * (5 * s + 9 * s * s / (2 * length));
        return Attack(s, 0.5) * Release(s, length, 0.8) * (0.7 + 0.3 * std::sin(tremolo));
    };
    // Multiple of the sweep and gain of each voice. The three near 1 drift in and out of step,
    // which makes the phasing; the last doubles the sweep an octave up.
    const std::array<std::pair<double, double>, 4> voices{
        {{1.0, 0.4}, {1.006, 0.3}, {0.9935, 0.3}, {2.0, 0.12}}};
    for (const auto& [detune, gain] : voices) {
        AddOscillator(
            t, 0, length, [sweep, detune = detune](double s) { return sweep(s) * detune; },
            [envelope, gain = gain](double s) { return gain * envelope(s); }, {{1, 1}, {2, 0.15}});
    }
    AddNoise(
        t, 0, length, [length](double s) { return 3000 + 2000 * std::sin(kPi * s / length); }, 3.0,
        FilterMode::BandPass, [envelope](double s) { return 0.15 * envelope(s); }, 71);
    return Finish(t, kSoftEffectPeak);
}

// A car door: the latch clicks, then the door's weight thuds.
Samples DoorClose01(float seconds) {
    Track t = OneShot(seconds);
    AddNoise(t, 0, 0.03, Constant(2600), 1.5, FilterMode::BandPass, Burst(0.45, 0.0005, 0.005, 0.03), 81);
    // The thud starts 8 ms after the latch so that the ear hears two events. Its pitch drops from
    // 90 towards 60 Hz, as a struck heavy panel's does.
    AddOscillator(
        t, 0.008, 0.42, [](double s) { return 60 + 30 * std::exp(-s / 0.05); },
        [](double s) { return Attack(s, 0.004) * std::exp(-s / 0.075) * Release(s, 0.42, 0.1); },
        {{1, 1}, {2, 0.25}, {3, 0.08}});
    AddNoise(t, 0.008, 0.3, Constant(280), 0.7, FilterMode::LowPass, Burst(0.55, 0.002, 0.04, 0.3), 82);
    return Finish(t, kThudPeak);
}

// A hood or boot: deeper and heavier, with a little ring of sheet metal and a bounce.
Samples DoorClose02(float seconds) {
    Track t = OneShot(seconds);
    AddOscillator(
        t, 0, 0.58, [](double s) { return 46 + 22 * std::exp(-s / 0.06); },
        [](double s) { return Attack(s, 0.005) * std::exp(-s / 0.11) * Release(s, 0.58, 0.14); },
        {{1, 1}, {2, 0.3}, {3, 0.1}});
    // Two quiet single tones whose pitches are not whole multiples of each other ring like metal
    // instead of forming a note.
    AddPluck(t, 0, 310, 0.13, 0.002, 0.09, {{1, 1}});
    AddPluck(t, 0, 523, 0.08, 0.002, 0.07, {{1, 1}});
    AddNoise(t, 0, 0.35, Constant(220), 0.7, FilterMode::LowPass, Burst(0.6, 0.003, 0.06, 0.35), 91);
    // The bounce: a second, weaker thump 75 ms after the first.
    AddOscillator(t, 0.075, 0.3, Constant(52), Burst(0.3, 0.004, 0.05, 0.3), {{1, 1}, {2, 0.2}});
    return Finish(t, kThudPeak);
}

// A shower of coins climbing a pentatonic scale.
Samples OfflineCollection(float seconds) {
    Track t = OneShot(seconds);
    const std::array<double, 8> notes{84, 86, 88, 91, 93, 96, 98, 100};
    // The gaps shrink from 75 to 40 ms, so the coins seem to pour faster as they climb. Must have
    // as many entries as `notes`, since one index reads both.
    const std::array<double, 8> starts{0, 0.075, 0.14, 0.2, 0.255, 0.305, 0.35, 0.39};
    for (size_t i = 0; i < notes.size(); ++i)
        AddPluck(t, starts[i], MidiToHz(notes[i]), 0.5 + 0.025 * i, 0.002, 0.09, CoinPartials());
    AddPluck(t, 0.43, MidiToHz(103), 0.25, 0.002, 0.12, BellPartials());
    return Finish(t, kEffectPeak);
}

// ---- the music ----

// Eight bars at 120 beats a minute over C, Am, F, G, C, Em, F, G: a soft pad, a plucked bass and
// an arpeggio, with a light shaker on the off-beats. Notes ring across the loop point, so the
// loop has no seam.
Samples BackgroundMusic(float seconds) {
    // The track is circular: what a layer writes past the end is added at the beginning. The bars
    // fill 8 * 2 = 16 s, so the length in the table has to stay 16 s for the loop to keep time.
    Track t(SoundClips::kSampleRate, engine::AudioClip::SampleCount(seconds, SoundClips::kSampleRate), true);
    struct Bar {
        std::array<int, 3> chord;  // midi notes of the pad
        int root;                  // midi note of the bass
    };
    const std::array<Bar, 8> bars{{{{60, 64, 67}, 48},
                                   {{57, 60, 64}, 45},
                                   {{57, 60, 65}, 41},
                                   {{55, 59, 62}, 43},
                                   {{60, 64, 67}, 48},
                                   {{55, 59, 64}, 40},
                                   {{57, 60, 65}, 41},
                                   {{55, 59, 62}, 43}}};
    constexpr double kBeat = 0.5;
    constexpr double kBar = 4 * kBeat;
    // Two voices a shade apart in pitch beat slowly against each other: a warm, moving pad.
    const std::vector<Partial> pad{{1.0015, 1}, {0.9985, 1}, {2, 0.24}, {3, 0.06}};
    const std::vector<Partial> bass{{1, 1}, {2, 0.35}, {3, 0.1}};
    const std::vector<Partial> arp{{1, 1}, {2, 0.2}, {4, 0.05}};
    const std::array<std::array<int, 8>, 2> patterns{{{0, 1, 2, 3, 2, 1, 2, 3}, {0, 2, 1, 3, 2, 3, 1, 2}}};
    for (size_t b = 0; b < bars.size(); ++b) {
        const Bar& bar = bars[b];
        const double start = static_cast<double>(b) * kBar;
        // Each pad lasts 0.6 s into the next bar and is still fading while the next chord swells,
        // so the harmony has no hole. The last bar starts at 14 s and ends at 16.6 s, which lands
        // on the first 0.6 s of the loop.
        const double padLength = kBar + 0.6;
        for (int note : bar.chord) {
            AddOscillator(
                t, start, padLength, Constant(MidiToHz(note)),
                [padLength](double s) { return 0.09 * Attack(s, 0.45) * Release(s, padLength, 0.9); }, pad);
        }
        AddPluck(t, start, MidiToHz(bar.root), 0.32, 0.008, 0.35, bass);
        // The third beat takes the note seven semitones up, the fifth of the chord.
        AddPluck(t, start + 2 * kBeat, MidiToHz(bar.root + 7), 0.28, 0.008, 0.35, bass);
        const auto& pattern = patterns[b < 4 ? 0 : 1];
        for (int i = 0; i < 8; ++i) {
            int index = pattern[static_cast<size_t>(i)];
            // Index 0 to 2 picks a chord note and 3 the lowest one an octave up; then all move up
            // an octave, clear of the pad. In the first bar index 1 gives 64 + 12 = 76 and index 3
            // gives 60 + 12 + 12 = 84.
            int note = (index == 3 ? bar.chord[0] + 12 : bar.chord[static_cast<size_t>(index)]) + 12;
            double when = start + i * kBeat / 2;
            AddPluck(t, when, MidiToHz(note), i % 2 == 0 ? 0.16 : 0.13, 0.004, 0.22, arp);
            // Odd steps fall between the beats. The seed differs for every step of every bar, so
            // the shaker does not repeat one identical hiss.
            if (i % 2 == 1)
                AddNoise(t, when, 0.06, Constant(7000), 0.8, FilterMode::HighPass,
                         Burst(0.05, 0.003, 0.02, 0.06), 100 + static_cast<std::uint32_t>(b * 8 + i));
        }
    }
    return Finish(t, kMusicPeak);
}

// ---- the catalogue ----

using Recipe = Samples (*)(float seconds);

struct Entry {
    // The length here is also the argument the recipe is called with, so the clip and its samples
    // agree.
    SoundClips::Info info;
    Recipe recipe;
};

const std::vector<Entry>& Entries() {
    // Built on first use and never changed afterwards, so pointers to its entries stay valid for
    // the rest of the run.
    static const std::vector<Entry> entries{
        {{"BGSound", 16.0f, true}, BackgroundMusic},
        {{"ButtonClick", 0.09f, false}, ButtonClick},
        {{"CarChange", 0.55f, false}, CarChange},
        {{"CarParts", 0.42f, false}, CarParts},
        {{"SparkPlugButton", 0.36f, false}, SparkPlugButton},
        {{"UpgradeButton", 0.5f, false}, UpgradeButton},
        {{"PopupCloseButton", 0.18f, false}, PopupCloseButton},
        {{"Speed_Start", 1.2f, false}, SpeedStart},
        {{"Speed_Activated", 2.0f, false}, SpeedActivated},
        {{"SpinWheel", 7.0f, false}, SpinWheel},
        {{"SpinWin", 1.6f, false}, SpinWin},
        {{"TimeTravel", 2.4f, false}, TimeTravel},
        {{"DoorClose_01", 0.45f, false}, DoorClose01},
        {{"DoorClose_02", 0.6f, false}, DoorClose02},
        {{"OfflineCollection", 1.2f, false}, OfflineCollection},
    };
    return entries;
}

const Entry* FindEntry(std::string_view name) {
    // A linear search with an exact, case-sensitive match.
    for (const Entry& e : Entries())
        if (e.info.name == name) return &e;
    return nullptr;
}

}  // namespace

const std::vector<SoundClips::Info>& SoundClips::Catalogue() {
    // Copies of the table's infos, made once. Find returns pointers into Entries instead, so
    // compare infos by name and not by address.
    static const std::vector<Info> catalogue = [] {
        std::vector<Info> out;
        for (const Entry& e : Entries()) out.push_back(e.info);
        return out;
    }();
    return catalogue;
}

const SoundClips::Info* SoundClips::Find(std::string_view name) {
    const Entry* e = FindEntry(name);
    return e ? &e->info : nullptr;
}

std::vector<std::int16_t> SoundClips::Synthesize(std::string_view name) {
    const Entry* e = FindEntry(name);
    return e ? e->recipe(e->info.lengthSeconds) : Samples{};
}

engine::AudioClipPtr SoundClips::Get(std::string_view name) {
    // The transparent comparison lets a string_view be looked up without building a string.
    // Unknown names are not stored.
    static std::map<std::string, engine::AudioClipPtr, std::less<>> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    const Entry* e = FindEntry(name);
    if (!e) return nullptr;
    // Nothing is synthesised here: the callback carries its own copies of the recipe and the
    // length, to run when the clip needs its samples.
    auto clip = std::make_shared<const engine::AudioClip>(
        e->info.name, kSampleRate, e->info.lengthSeconds,
        [recipe = e->recipe, seconds = e->info.lengthSeconds] { return recipe(seconds); });
    made.emplace(e->info.name, clip);
    return clip;
}

}  // namespace services
