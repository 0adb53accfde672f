#pragma once
// A small additive synthesiser for the game's sounds: oscillators with partials and pitch
// curves, filtered noise, envelopes, and a finishing step that centres, levels and fades a
// track into 16-bit samples. Everything is deterministic: the same recipe gives the same clip.
#include <cstdint>
#include <functional>
#include <vector>

namespace services::synth {

// A function of the time in seconds since the sound began.
using Curve = std::function<double(double)>;

struct Partial {
    double ratio;  // times the fundamental
    double gain;
};

class Track {
public:
    // `circular`: sound running past the end wraps to the start, so a loop joins without a seam.
    Track(int sampleRate, int sampleCount, bool circular);

    int sampleRate() const { return sampleRate_; }
    int size() const { return static_cast<int>(data_.size()); }
    bool circular() const { return circular_; }
    double seconds() const { return static_cast<double>(data_.size()) / sampleRate_; }

    // Adds `sound` starting at sample `first`; past the end it wraps to the start when circular
    // and is dropped otherwise.
    void Mix(long first, const std::vector<double>& sound);
    const std::vector<double>& data() const { return data_; }

private:
    int sampleRate_;
    bool circular_;
    std::vector<double> data_;
};

// An oscillator from `start` for `length` seconds: the sum of its partials (up to 16) on a
// running phase whose frequency follows `frequency`, times `envelope`. Partials above the
// Nyquist limit are left out.
void AddOscillator(Track& track, double start, double length, const Curve& frequency, const Curve& envelope,
                   const std::vector<Partial>& partials);

// A note of fixed pitch with a smooth attack, an exponential decay of time constant `decay`
// seconds and a faded tail; it rings for about five time constants.
void AddPluck(Track& track, double start, double frequency, double gain, double attack, double decay,
              const std::vector<Partial>& partials);

enum class FilterMode { LowPass, BandPass, HighPass };

// White noise through a resonant filter whose centre follows `centre` (Hz), levelled to a
// steady loudness before `envelope` shapes it. `seed` picks the noise.
void AddNoise(Track& track, double start, double length, const Curve& centre, double q, FilterMode mode,
              const Curve& envelope, std::uint32_t seed);

// Envelope pieces (all 0..1).
double RaisedCosine(double x);  // 0 at x <= 0, 1 at x >= 1, smooth in between
double Attack(double t, double seconds);
// 1 until `seconds` before `length`, then down to 0 at `length`.
double Release(double t, double length, double seconds);
double SmoothStep(double x);

// Musical pitch: 440 Hz for A4 (midi 69).
double MidiToHz(double midi);

// Removes the mean, scales the loudest sample to `peak` (0..1 of full scale), fades the first and
// last few milliseconds of a one-shot to silence, and rounds to 16 bits.
std::vector<std::int16_t> Finish(const Track& track, double peak);

}  // namespace services::synth
