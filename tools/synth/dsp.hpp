// Small DSP toolkit for synth_sounds: seeded RNG, filters, envelopes and
// buffer helpers. Standard library only, C++17.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace synth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Buffer = std::vector<double>;

inline int secs(double s) { return static_cast<int>(std::lround(s * kRate)); }
inline double midiHz(double m) { return 440.0 * std::pow(2.0, (m - 69.0) / 12.0); }
inline int posMod(long long a, long long n) { return static_cast<int>(((a % n) + n) % n); }
inline double frac(double x) { return x - std::floor(x); }

// FNV-1a, used to derive one independent seed per clip from its name.
inline std::uint64_t hashName(const char* s) {
    std::uint64_t h = 1469598103934665603ull;
    for (; *s; ++s) { h ^= static_cast<unsigned char>(*s); h *= 1099511628211ull; }
    return h;
}

// splitmix64: tiny, fast, and fully specified (unlike std:: distributions),
// so output is identical on every standard library.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uni() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); } // [0,1)
    double range(double a, double b) { return a + (b - a) * uni(); }
    double logRange(double a, double b) { return a * std::pow(b / a, uni()); }
    double bi() { return 2.0 * uni() - 1.0; }                                          // [-1,1)
    int irange(int a, int b) { return a + static_cast<int>(next() % static_cast<std::uint64_t>(b - a + 1)); }
    bool chance(double p) { return uni() < p; }

private:
    std::uint64_t s_;
};

// Topology-preserving state-variable filter (Simper). Stable under fast
// modulation, so it is used for every swept filter.
class Svf {
public:
    void set(double fc, double q) {
        fc = std::clamp(fc, 10.0, 0.45 * kRate);
        const double g = std::tan(kPi * fc / kRate);
        k_ = 1.0 / q;
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    void process(double x) {
        const double v3 = x - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        low_ = v2;
        band_ = v1;
        high_ = x - k_ * v1 - v2;
    }
    double lp(double x) { process(x); return low_; }
    double hp(double x) { process(x); return high_; }
    double bp(double x) { process(x); return k_ * band_; } // unity gain at fc

private:
    double k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0, low_ = 0.0, band_ = 0.0, high_ = 0.0;
};

class OnePole {
public:
    explicit OnePole(double fc = 1000.0) { set(fc); }
    void set(double fc) { a_ = 1.0 - std::exp(-kTwoPi * fc / kRate); }
    double lp(double x) { z_ += a_ * (x - z_); return z_; }
    double hp(double x) { return x - lp(x); }

private:
    double a_ = 0.0, z_ = 0.0;
};

// Slowly wandering random value in [0,1] (smoothed sample-and-hold).
class Wander {
public:
    Wander(Rng& rng, double rateHz, double smoothHz)
        : rng_(rng), hold_(std::max(1, static_cast<int>(kRate / rateHz))), lp_(smoothHz) {
        v_ = rng_.uni();
        for (int i = 0; i < kRate / 4; ++i) lp_.lp(v_);
    }
    double next() {
        if (++n_ >= hold_) { n_ = 0; v_ = rng_.uni(); }
        return lp_.lp(v_);
    }

private:
    Rng& rng_;
    int hold_, n_ = 0;
    double v_ = 0.0;
    OnePole lp_;
};

// --- envelopes -------------------------------------------------------------

// Raised-cosine ramp 0->1 over `len` seconds.
inline double rise(double t, double len) {
    if (t <= 0.0) return 0.0;
    if (t >= len) return 1.0;
    return 0.5 - 0.5 * std::cos(kPi * t / len);
}
// Attack ramp, then exponential decay with time constant tau.
inline double pluckEnv(double t, double attack, double tau) {
    return rise(t, attack) * std::exp(-std::max(0.0, t - attack) / tau);
}
// 1 until `end - rel`, then a raised-cosine fade to exactly 0 at `end`.
inline double releaseEnv(double t, double end, double rel) {
    if (t >= end) return 0.0;
    return rise(end - t, rel);
}

// --- buffer helpers --------------------------------------------------------

inline void addAt(Buffer& dst, const Buffer& src, long long offset, double gain = 1.0) {
    for (std::size_t i = 0; i < src.size(); ++i) {
        const long long j = offset + static_cast<long long>(i);
        if (j >= 0 && j < static_cast<long long>(dst.size())) dst[static_cast<std::size_t>(j)] += gain * src[i];
    }
}
// Circular add: whatever runs past the end wraps to the start (for loops).
inline void addWrapped(Buffer& dst, const Buffer& src, long long offset, double gain = 1.0) {
    const long long n = static_cast<long long>(dst.size());
    for (std::size_t i = 0; i < src.size(); ++i)
        dst[static_cast<std::size_t>(posMod(offset + static_cast<long long>(i), n))] += gain * src[i];
}
inline void addWrappedSec(Buffer& dst, const Buffer& src, double t, double gain = 1.0) {
    addWrapped(dst, src, secs(t), gain);
}
inline void addAtSec(Buffer& dst, const Buffer& src, double t, double gain = 1.0) {
    addAt(dst, src, secs(t), gain);
}

// Folds a buffer of n + x samples into an n-sample loop: the x samples past
// the loop end are crossfaded (equal power) over the first x samples, so the
// sample after out[n-1] is exactly buf[n], i.e. the seam is continuous.
inline Buffer foldCrossfade(const Buffer& buf, int n) {
    const int x = static_cast<int>(buf.size()) - n;
    Buffer out(buf.begin(), buf.begin() + n);
    for (int i = 0; i < x; ++i) {
        const double p = (static_cast<double>(i) + 0.5) / x;
        out[static_cast<std::size_t>(i)] = buf[static_cast<std::size_t>(i)] * std::sin(0.5 * kPi * p) +
                                           buf[static_cast<std::size_t>(n + i)] * std::cos(0.5 * kPi * p);
    }
    return out;
}

// Renders a continuous (noise-like) loop layer. `gen(i)` is called for
// i = -warm .. n + xfade - 1 in order (the warm-up lets filters settle);
// periodic modulation inside gen should use the phase of i modulo n.
template <class Gen>
Buffer noiseLoop(int n, double xfadeSec, Gen&& gen, double warmSec = 0.3) {
    const int warm = secs(warmSec), x = secs(xfadeSec);
    Buffer buf(static_cast<std::size_t>(n + x));
    for (int i = -warm; i < n + x; ++i) {
        const double v = gen(i);
        if (i >= 0) buf[static_cast<std::size_t>(i)] = v;
    }
    return foldCrossfade(buf, n);
}

// --- building blocks ---------------------------------------------------------

struct Partial {
    double ratio, amp, tau;
};

// Additive mallet/bell tone: each partial decays with its own time constant.
inline Buffer bell(double f, double dur, std::initializer_list<Partial> parts, double attack = 0.003,
                   double rel = 0.03) {
    const int n = secs(dur);
    Buffer b(static_cast<std::size_t>(n));
    for (const Partial& p : parts) {
        const double fp = f * p.ratio;
        if (fp > 0.42 * kRate) continue;
        const double w = kTwoPi * fp / kRate;
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kRate;
            b[static_cast<std::size_t>(i)] += p.amp * std::exp(-t / p.tau) * std::sin(w * i);
        }
    }
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        b[static_cast<std::size_t>(i)] *= rise(t, attack) * releaseEnv(t, dur, rel);
    }
    return b;
}

// Plucked string-ish tone: harmonics, upper ones dying faster.
inline Buffer pluck(double f, double dur, int harmonics, double baseDecay, double decayPerHarm,
                    double tilt = 1.2, double attack = 0.002, double rel = 0.03) {
    const int n = secs(dur);
    Buffer b(static_cast<std::size_t>(n));
    for (int k = 1; k <= harmonics; ++k) {
        const double fk = f * k;
        if (fk > 0.4 * kRate) break;
        const double amp = 1.0 / std::pow(static_cast<double>(k), tilt);
        const double d = baseDecay + decayPerHarm * (k - 1);
        const double w = kTwoPi * fk / kRate;
        for (int i = 0; i < n; ++i)
            b[static_cast<std::size_t>(i)] += amp * std::exp(-d * i / kRate) * std::sin(w * i);
    }
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        b[static_cast<std::size_t>(i)] *= rise(t, attack) * releaseEnv(t, dur, rel);
    }
    return b;
}

// Bubble: sine whose pitch glides exponentially from f0 to f1 over `dur`,
// with a quick attack and exponential decay (Minnaert-style "bloop").
inline Buffer bubble(double f0, double f1, double dur, double attack = 0.0015) {
    const int n = secs(dur);
    Buffer b(static_cast<std::size_t>(n));
    double ph = 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = f0 * std::pow(f1 / f0, t / dur);
        ph += kTwoPi * f / kRate;
        b[static_cast<std::size_t>(i)] = std::sin(ph) * pluckEnv(t, attack, dur / 3.5) * releaseEnv(t, dur, dur * 0.3);
    }
    return b;
}

// Low "thump": sine dropping in pitch from f0 to f1, decaying with tau.
inline Buffer thump(double f0, double f1, double dropTime, double tau, double dur, double attack = 0.002) {
    const int n = secs(dur);
    Buffer b(static_cast<std::size_t>(n));
    double ph = 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = f1 + (f0 - f1) * std::exp(-t / dropTime);
        ph += kTwoPi * f / kRate;
        b[static_cast<std::size_t>(i)] = std::sin(ph) * pluckEnv(t, attack, tau) * releaseEnv(t, dur, 0.02);
    }
    return b;
}

// Decaying sine "ping"/"tick" (resonant click).
inline Buffer ping(double f, double tau, double attack = 0.0005) {
    const double dur = std::max(0.01, tau * 7.0);
    const int n = secs(dur);
    Buffer b(static_cast<std::size_t>(n));
    const double w = kTwoPi * f / kRate;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        b[static_cast<std::size_t>(i)] = std::sin(w * i) * pluckEnv(t, attack, tau) * releaseEnv(t, dur, dur * 0.2);
    }
    return b;
}

// Band-passed noise burst with attack and exponential decay.
inline Buffer noiseBurst(Rng& rng, double fc, double q, double attack, double tau, double lpHz = 0.0) {
    const double dur = attack + tau * 6.0;
    const int n = secs(dur);
    Buffer b(static_cast<std::size_t>(n));
    Svf bp, lp;
    bp.set(fc, q);
    if (lpHz > 0.0) lp.set(lpHz, 0.707);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = bp.bp(rng.bi());
        if (lpHz > 0.0) v = lp.lp(v);
        b[static_cast<std::size_t>(i)] = v * pluckEnv(t, attack, tau) * releaseEnv(t, dur, dur * 0.2);
    }
    return b;
}

// 2-pole low-pass applied circularly to a loop: the buffer is filtered twice
// in a row and the second pass is kept, so the filter state at the start is
// the state at the end and the loop stays seamless.
inline void circularLowpass(Buffer& b, double fc) {
    Svf lp;
    lp.set(fc, 0.707);
    for (double v : b) lp.lp(v);
    for (double& v : b) v = lp.lp(v);
}

inline double peakOf(const Buffer& b) {
    double p = 0.0;
    for (double v : b) p = std::max(p, std::fabs(v));
    return p;
}

inline double energyOf(const Buffer& b) {
    double e = 0.0;
    for (double v : b) e += v * v;
    return e;
}

// Half the sample rate: a windowed-sinc low-pass below the new Nyquist (at 0.227 of the input
// rate, 10 kHz from 44.1 kHz; Blackman, 127 taps), then every second sample. A loop is filtered circularly, so its seam stays
// where it was; anything else is taken as silent beyond its ends. A loop needs an even
// length so that it still ends where it starts.
inline Buffer halfRate(const Buffer& b, bool loop) {
    constexpr int kHalfTaps = 63;
    constexpr double kCutoff = 10000.0 / 44100.0;  // of the input rate
    double taps[2 * kHalfTaps + 1];
    double sum = 0.0;
    for (int k = -kHalfTaps; k <= kHalfTaps; ++k) {
        const double x = kTwoPi * kCutoff * k;
        const double sinc = k == 0 ? 1.0 : std::sin(x) / x;
        const double w = kPi * (k + kHalfTaps) / kHalfTaps;
        const double blackman = 0.42 - 0.5 * std::cos(w) + 0.08 * std::cos(2.0 * w);
        taps[k + kHalfTaps] = sinc * blackman;
        sum += taps[k + kHalfTaps];
    }
    const long long n = static_cast<long long>(b.size());
    Buffer out(static_cast<std::size_t>((n + 1) / 2));
    for (long long i = 0; i < static_cast<long long>(out.size()); ++i) {
        double acc = 0.0;
        for (int k = -kHalfTaps; k <= kHalfTaps; ++k) {
            long long j = 2 * i + k;
            if (loop) j = posMod(j, n);
            else if (j < 0 || j >= n) continue;
            acc += taps[k + kHalfTaps] * b[static_cast<std::size_t>(j)];
        }
        out[static_cast<std::size_t>(i)] = acc / sum;
    }
    return out;
}

} // namespace synth
