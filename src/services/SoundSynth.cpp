/*
 * Mixes tones and filtered noise into a buffer of doubles and turns the result into 16-bit
 * samples. AddOscillator and AddNoise render a layer into a buffer of its own, with pitch, filter
 * centre and envelope read from curves once a control block, and Track::Mix adds it at its start
 * time; AddPluck is an oscillator with a ready-made envelope. Levels are free while mixing, since
 * Finish scales the sum once at the end and must come last.
 */
#include "services/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace services::synth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// xorshift32: cheap, deterministic white noise in -1..1.
class Noise {
public:
    // A state of zero would stay zero for ever under shifts and xors, so a zero seed is replaced.
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483647.5 - 1.0;
    }

private:
    std::uint32_t state_;
};

// Zero-delay-feedback state-variable filter; stays stable while its centre moves.
class StateVariableFilter {
public:
    void Tune(double centreHz, double q, double sampleRate) {
        // The tangent below grows without bound at half the sample rate, so the centre stops at
        // 0.45 of it: 9922.5 Hz at 22050 Hz.
        double fc = std::clamp(centreHz, 20.0, sampleRate * 0.45);
        double g = std::tan(std::numbers::pi * fc / sampleRate);
        k_ = 1.0 / std::max(q, 0.1);
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    double Step(double input, FilterMode mode) {
        double v3 = input - ic2_;
        double v1 = a1_ * ic1_ + a2_ * v3;
        double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        // The two memories carry over from sample to sample and are not reset by Tune, so the
        // centre can move without a click.
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        switch (mode) {
            case FilterMode::LowPass:
                return v2;
            case FilterMode::BandPass:
                return v1;
            case FilterMode::HighPass:
                // What remains of the input once the damped band and the low part are taken out.
                return input - k_ * v1 - v2;
        }
        return v1;
    }

private:
    double k_ = 1, a1_ = 1, a2_ = 0, a3_ = 0;
    double ic1_ = 0;
    double ic2_ = 0;
};

constexpr size_t kMaxPartials = 16;

// Samples between two readings of a pitch or envelope curve (0.36 ms at 22050 Hz).
constexpr int kControlBlock = 8;

// The envelope at every sample: read once a block, straight lines in between.
std::vector<double> SampleEnvelope(const Curve& envelope, int count, double rate) {
    std::vector<double> env(static_cast<size_t>(count));
    // The end reading of one block is the start reading of the next, so the lines join. With 20
    // samples the blocks are 0-8, 8-16 and 16-20; the last reading is taken at the full length,
    // one step past the last sample.
    for (int blockStart = 0; blockStart < count; blockStart += kControlBlock) {
        const int blockEnd = std::min(count, blockStart + kControlBlock);
        const double from = envelope(blockStart / rate);
        const double to = envelope(blockEnd / rate);
        for (int i = blockStart; i < blockEnd; ++i)
            env[static_cast<size_t>(i)] = from + (to - from) * (i - blockStart) / (blockEnd - blockStart);
    }
    return env;
}

long FirstSample(const Track& track, double start) {
    return std::lround(start * track.sampleRate());
}

int SampleCountFor(const Track& track, double length) {
    // A negative length becomes zero samples instead of a huge size when the buffer is allocated.
    return std::max(0, static_cast<int>(std::lround(length * track.sampleRate())));
}

}  // namespace

Track::Track(int sampleRate, int sampleCount, bool circular)
    : sampleRate_(std::max(1, sampleRate)),
      circular_(circular),
      data_(static_cast<size_t>(std::max(0, sampleCount))) {}

void Track::Mix(long first, const std::vector<double>& sound) {
    const long n = static_cast<long>(data_.size());
    if (n == 0) return;
    double* out = data_.data();
    const double* in = sound.data();
    const long count = static_cast<long>(sound.size());
    if (!circular_) {
        // Clips the sound to the track. With 100 samples in the track, a 10-sample sound at -3
        // writes its samples 3 to 9, and one at 95 only its first 5.
        const long from = std::max(0L, -first);
        const long to = std::min(count, n - first);
        for (long i = from; i < to; ++i) out[first + i] += in[i];
        return;
    }
    // The remainder of a negative number is negative in C++, hence the second step: -3 in a track
    // of 100 becomes 97.
    long at = ((first % n) + n) % n;
    for (long i = 0; i < count; ++i) {
        out[at] += in[i];
        if (++at == n) at = 0;
    }
}

double RaisedCosine(double x) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

double Attack(double t, double seconds) {
    return seconds <= 0 ? 1.0 : RaisedCosine(t / seconds);
}

double Release(double t, double length, double seconds) {
    // Tested first, so the level is zero from `length` on even without a fade.
    if (t >= length) return 0;
    if (seconds <= 0) return 1;
    return RaisedCosine((length - t) / seconds);
}

double SmoothStep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

double MidiToHz(double midi) {
    // Note 69 is 440 Hz and 12 semitones double the pitch, so 81 is 880 Hz.
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

void AddOscillator(Track& track, double start, double length, const Curve& frequency, const Curve& envelope,
                   const std::vector<Partial>& partials) {
    const double rate = track.sampleRate();
    const double nyquist = rate * 0.48;
    const int count = SampleCountFor(track, length);
    const size_t n = std::min(partials.size(), kMaxPartials);
    // Each partial turns a unit phasor (re, im) by one step a sample; im is the sine. This is
    // plain arithmetic on local arrays so that even an unoptimised build synthesises quickly.
    double re[kMaxPartials], im[kMaxPartials], stepRe[kMaxPartials], stepIm[kMaxPartials], gain[kMaxPartials];
    for (size_t k = 0; k < n; ++k) {
        re[k] = 1;
        im[k] = 0;
    }
    const std::vector<double> env = SampleEnvelope(envelope, count, rate);
    std::vector<double> out(static_cast<size_t>(count));
    double* o = out.data();
    const double* e = env.data();
    double tunedTo = -1;
    for (int blockStart = 0; blockStart < count; blockStart += kControlBlock) {
        const int blockEnd = std::min(count, blockStart + kControlBlock);
        const double f = frequency(blockStart / rate);
        // Sine and cosine are costly, so a steady pitch computes its steps once. The phasors keep
        // their angle when the pitch changes, and glides stay smooth.
        if (f != tunedTo) {
            tunedTo = f;
            for (size_t k = 0; k < n; ++k) {
                const double fk = f * partials[k].ratio;
                stepRe[k] = std::cos(kTwoPi * fk / rate);
                stepIm[k] = std::sin(kTwoPi * fk / rate);
                // A partial too high for the sample rate would fold back as a false tone, so it is
                // muted. At 22050 Hz the limit is 10584 Hz: a 3000 Hz note keeps its third partial
                // and loses its fourth.
                gain[k] = fk < nyquist ? partials[k].gain : 0.0;
            }
        }
        for (int i = blockStart; i < blockEnd; ++i) {
            double sum = 0;
            for (size_t k = 0; k < n; ++k) {
                sum += gain[k] * im[k];
                const double r = re[k] * stepRe[k] - im[k] * stepIm[k];
                // Needs the old re[k], which is why the new one waits in `r`.
                im[k] = re[k] * stepIm[k] + im[k] * stepRe[k];
                re[k] = r;
            }
            o[i] = sum * e[i];
        }
        for (size_t k = 0; k < n; ++k) {  // rounding would slowly grow or shrink the circle
            const double m = std::sqrt(re[k] * re[k] + im[k] * im[k]);
            re[k] /= m;
            im[k] /= m;
        }
    }
    track.Mix(FirstSample(track, start), out);
}

void AddPluck(Track& track, double start, double frequency, double gain, double attack, double decay,
              const std::vector<Partial>& partials) {
    // After five time constants the decay is down to e^-5, under 1%, and the release takes it to
    // zero. An attack of 0.003 and a decay of 0.07 last 0.353 s, the final 0.105 s of it release.
    const double length = attack + decay * 5.0;
    const double tail = std::min(length * 0.3, decay * 1.5);
    AddOscillator(
        track, start, length, [frequency](double) { return frequency; },
        [=](double t) {
            return gain * Attack(t, attack) * std::exp(-std::max(0.0, t - attack) / decay) *
                   Release(t, length, tail);
        },
        partials);
}

void AddNoise(Track& track, double start, double length, const Curve& centre, double q, FilterMode mode,
              const Curve& envelope, std::uint32_t seed) {
    const double rate = track.sampleRate();
    const int count = SampleCountFor(track, length);
    // Avoids dividing by zero in the loudness below.
    if (count == 0) return;
    Noise noise(seed);
    StateVariableFilter filter;
    std::vector<double> filtered(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (i % kControlBlock == 0) filter.Tune(centre(i / rate), q, rate);
        filtered[static_cast<size_t>(i)] = filter.Step(noise.Next(), mode);
    }
    // Level to a steady loudness so a narrow band is as audible as a wide one.
    double energy = 0;
    for (double v : filtered) energy += v * v;
    double rms = std::sqrt(energy / count);
    double scale = rms > 1e-12 ? 0.35 / rms : 0.0;
    const long first = FirstSample(track, start);
    const std::vector<double> env = SampleEnvelope(envelope, count, rate);
    // Levelled before the envelope is applied, so the envelope's gain still decides how loud the
    // layer is.
    for (size_t i = 0; i < filtered.size(); ++i) filtered[i] *= scale * env[i];
    track.Mix(first, filtered);
}

std::vector<std::int16_t> Finish(const Track& track, double peak) {
    std::vector<double> x = track.data();
    if (x.empty()) return {};
    double mean = 0;
    for (double& v : x) {
        if (!std::isfinite(v)) v = 0;  // a curve that strays outside its domain must not blast the speaker
        mean += v;
    }
    // Removing the average centres the wave on zero; an offset would waste range and click at the
    // ends.
    mean /= static_cast<double>(x.size());
    double loudest = 0;
    for (double& v : x) {
        v -= mean;
        loudest = std::max(loudest, std::abs(v));
    }
    // A silent track stays silent instead of being divided by zero.
    double scale = loudest > 1e-12 ? std::clamp(peak, 0.0, 1.0) / loudest : 0.0;
    // A loop is not faded, or it would dip each time round. At 22050 Hz the fades take 33 and 176
    // samples, and at most a quarter of a very short sound each.
    if (!track.circular()) {
        // A few milliseconds of fade at each end keep the speaker from clicking.
        const size_t fadeIn = std::min(x.size() / 4, static_cast<size_t>(track.sampleRate() * 0.0015));
        const size_t fadeOut = std::min(x.size() / 4, static_cast<size_t>(track.sampleRate() * 0.008));
        for (size_t i = 0; i < fadeIn; ++i) x[i] *= RaisedCosine(static_cast<double>(i) / fadeIn);
        for (size_t i = 0; i < fadeOut; ++i)
            x[x.size() - 1 - i] *= RaisedCosine(static_cast<double>(i) / fadeOut);
    }
    std::vector<std::int16_t> out(x.size());
    for (size_t i = 0; i < x.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(std::lround(x[i] * scale * 32767.0), -32767L, 32767L));
    return out;
}

}  // namespace services::synth
