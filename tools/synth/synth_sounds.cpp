// synth_sounds: synthesises every sound clip of the food-truck game.
//
//   synth_sounds OUT_DIR          write all clips as mono Ogg Vorbis (22.05 or 44.1 kHz)
//   synth_sounds --check DIR      decode the clips and verify them
//   synth_sounds --list           print clip names
//
// Output is byte-for-byte reproducible: every clip has its own seeded RNG
// (seed derived from the clip name), so changing one clip never changes the
// others. The standard library (C++17) and libvorbis; SDL_mixer for --check.

#include "dsp.hpp"
#include "mixer_load.hpp"
#include "ogg.hpp"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

using namespace synth;

namespace {

// Renders short sound effects and loops from oscillators, filtered noise and seeded random draws,
// then stores them as Ogg Vorbis or verifies stored ones. Makers work at the full rate kRate and
// leave levels loose, because finish sets the peak later. generate walks the clip table: make,
// halve the rate if the table asks, finish, add lead-in silence to one-shots, encode. check walks
// the same table against the decoded files. Kind decides how the ends are treated: a one-shot
// fades to silence, a loop must join its own start, so steps that would disturb the seam have a
// separate path for loops.
enum class Kind { OneShot, Loop };

// Relative to full scale: finish scales a peak to about 0.708 of 32767, which is 23197. The
// encoder loop and the level check both measure against this same target.
constexpr double kPeakDb = -3.0;
// Given in seconds so that it is the same time at either stored rate: 512 samples at kRate, 256 at
// half of it. It adds to the duration that the check compares with minSec and maxSec.
constexpr double kOneShotLeadInSec = 512.0 / kRate;  // 11.6 ms
// The encoder moves peaks a little: the level check allows that much more.
constexpr double kPeakToleranceDb = 1.0;
// Must stay below kPeakToleranceDb: a clip that the generator brought within 0.4 dB then passes
// the 1 dB level check with room to spare.
constexpr double kPeakAimDb = 0.4;  // how close the generator brings the decoded peak
// Every clip together, so the content folder stays under 1 MB.
constexpr std::uintmax_t kMaxTotalBytes = 320000;

// ===========================================================================
// One-shot effects
// ===========================================================================

// Soft bubble "pop" with a little woody knock.
Buffer buttonClick(Rng& r) {
    Buffer b(secs(0.16));
    double ph = 0.0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The pitch climbs from 420 Hz to 420 * 2.3 = 966 Hz in 50 ms, and the min holds it there
        // for the rest of the clip.
        const double f = 420.0 * std::pow(2.3, std::min(t / 0.05, 1.0));
        // The phase is summed sample by sample because f changes. Computing sin(2 pi f t) from the
        // current f would make the phase run ahead during the sweep and give a wrong pitch.
        ph += kTwoPi * f / kRate;
        b[i] = 0.9 * std::sin(ph) * pluckEnv(t, 0.0015, 0.03);
    }
    addAt(b, ping(1250.0, 0.006), 0, 0.25);
    addAt(b, ping(2100.0, 0.004), 0, 0.08);
    addAt(b, noiseBurst(r, 1500.0, 0.8, 0.001, 0.006), 0, 0.15);
    return b;
}

// Bright rising arpeggio C5-E5-G5-C6 on a celesta-like bell.
Buffer congratsSound(Rng&) {
    const double dur = 0.7;
    Buffer b(secs(dur));
    const int notes[] = {72, 76, 79, 84};
    for (int k = 0; k < 4; ++k) {
        const double t0 = 0.085 * k;
        const double tau = k == 3 ? 0.16 : 0.12;
        // Each bell is made only as long as what is left of the buffer. The last one starts at
        // 0.255 s and gets 0.445 s, so all four end together at 0.7 s.
        const Buffer n = bell(midiHz(notes[k]), dur - t0,
                              {{1, 1.0, tau}, {2, 0.35, 0.07}, {3, 0.12, 0.04}, {4, 0.05, 0.025}}, 0.004);
        addAtSec(b, n, t0, k == 3 ? 0.6 : 0.5);
    }
    return b;
}

// Two-note glockenspiel chime (G5 -> C6) with a few soft sparkles.
Buffer congratsSound1(Rng& r) {
    const double dur = 0.9;
    Buffer b(secs(dur));
    auto glock = [&](double f, double len, double tau) {
        // The upper partials are not whole multiples of f, which is what makes this ring like a
        // struck metal bar, where congratsSound's 1, 2, 3, 4 sound like a plain harmonic tone.
        return bell(f, len, {{1, 1.0, tau}, {2.756, 0.3, 0.06}, {5.404, 0.12, 0.025}}, 0.003);
    };
    addAtSec(b, glock(midiHz(79), dur, 0.2), 0.0, 0.55);
    addAtSec(b, glock(midiHz(84), dur - 0.14, 0.25), 0.14, 0.6);
    addAtSec(b, glock(midiHz(88), dur - 0.14, 0.2), 0.14, 0.2);
    for (int k = 0; k < 14; ++k) {
        const double t = r.range(0.12, 0.55);
        const double f = r.logRange(2600.0, 5200.0);
        // Later sparkles are quieter: the factor is 1 at 0.12 s and 1 - 0.8 * 0.43 = 0.66 at 0.55
        // s. The last possible one ends at 0.64 s, well inside the buffer.
        addAtSec(b, bell(f, 0.09, {{1, 1.0, 0.018}}, 0.003, 0.02), t, r.range(0.04, 0.1) * (1.0 - 0.8 * (t - 0.12)));
    }
    return b;
}

// Mellow brass-like note with a soft swell and late vibrato.
Buffer brass(double f, double len, double rel = 0.06) {
    // The release comes on top of len, so a note of 0.48 s takes 0.54 s. Leave room for it when
    // placing notes near the end of a buffer.
    const double dur = len + rel;
    Buffer b(secs(dur));
    double ph = 0.0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The vibrato moves the pitch by at most 0.4 % and is delayed by 0.15 s. The fanfare's
        // 0.11 s notes are already in their release by then, so it is heard on the long notes.
        const double vib = 1.0 + 0.004 * rise(t - 0.15, 0.2) * std::sin(kTwoPi * 5.5 * t);
        ph += kTwoPi * f * vib / kRate;
        double v = 0.0;
        // All harmonics are taken from the one phase ph, so they follow the vibrato together and
        // stay in tune. Each is exp(-0.45), about 0.64, times as strong as the one before. The 12
        // kHz bound drops the upper ones for high notes; G5 at 784 Hz still gets all twelve (9408
        // Hz).
        for (int k = 1; k <= 12 && f * k < 12000.0; ++k) v += std::exp(-0.45 * (k - 1)) * std::sin(k * ph);
        b[i] = v * rise(t, 0.018) * (0.8 + 0.2 * std::exp(-t / 0.08)) * releaseEnv(t, dur, rel);
    }
    return b;
}

// End-of-level fanfare: G4 C5 E5 G5~ E5 G5 (C major chord), with a bell ding.
Buffer goodJobSound(Rng& r) {
    Buffer b(secs(1.6));
    struct N { double t, len; int midi; double gain; };
    // Times are in seconds. The last four entries share the start 0.92 and form the closing chord,
    // with the three lower notes quieter so that the G5 melody note stays on top. The thump and
    // the bell below use the same 0.92 and have to move with it.
    const N lead[] = {{0.00, 0.11, 67, 0.5}, {0.14, 0.11, 72, 0.5}, {0.28, 0.11, 76, 0.5},
                      {0.42, 0.30, 79, 0.5}, {0.78, 0.10, 76, 0.45}, {0.92, 0.48, 79, 0.5},
                      // final chord harmony
                      {0.92, 0.48, 76, 0.28}, {0.92, 0.48, 72, 0.28}, {0.92, 0.48, 60, 0.22}};
    for (const N& n : lead) addAtSec(b, brass(midiHz(n.midi), n.len), n.t, n.gain);
    addAtSec(b, thump(98.0, 65.0, 0.05, 0.18, 0.6), 0.92, 0.35);
    addAtSec(b, bell(midiHz(84), 0.65, {{1, 1.0, 0.22}, {2, 0.3, 0.08}, {3, 0.1, 0.04}}), 0.92, 0.25);
    for (int k = 0; k < 10; ++k) {
        const double t = r.range(0.95, 1.3);
        addAtSec(b, bell(r.logRange(2800.0, 5000.0), 0.09, {{1, 1.0, 0.02}}, 0.003, 0.02), t, r.range(0.03, 0.07));
    }
    return b;
}

// Light "clunk" into a plastic bin followed by a small rattle.
Buffer trashSound(Rng& r) {
    Buffer b(secs(0.7));
    const double t0 = 0.01;
    addAtSec(b, thump(160.0, 70.0, 0.03, 0.06, 0.35), t0, 0.8);
    addAtSec(b, noiseBurst(r, 450.0, 1.5, 0.002, 0.03, 3000.0), t0, 1.2);
    addAtSec(b, bell(310.0, 0.35, {{1, 1.0, 0.07}, {1.68, 0.6, 0.05}, {2.9, 0.25, 0.03}}, 0.002), t0, 0.35);
    // The rattle is eight hits that get closer and weaker: the gap shrinks by 6 % of its range per
    // hit and the gain falls to 0.35 * 0.8^7, about 0.07. Even with the longest gaps the last hit
    // starts near 0.42 s, inside the 0.7 s buffer.
    double t = t0 + 0.07, amp = 0.35;
    for (int k = 0; k < 8; ++k) {
        addAtSec(b, ping(r.range(1800.0, 3200.0), r.range(0.004, 0.008)), t, amp);
        addAtSec(b, noiseBurst(r, 2500.0, 1.5, 0.0005, 0.003, 7000.0), t, amp * 0.8);
        t += r.range(0.025, 0.06) * (1.0 - 0.06 * k);
        amp *= 0.8;
    }
    return b;
}

// Soft rounded beep (sine with a touch of odd harmonics).
Buffer beep(double f, double len) {
    Buffer b(secs(len));
    const double w = kTwoPi * f / kRate;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The frequency is fixed here, so the phase can come straight from the sample index and
        // needs no running sum as in the sweeping sounds.
        const double x = w * static_cast<double>(i);
        b[i] = (std::sin(x) + 0.12 * std::sin(3 * x) + 0.04 * std::sin(5 * x)) * rise(t, 0.008) *
               releaseEnv(t, len, 0.025);
    }
    return b;
}

// Two friendly rising machine beeps.
Buffer beepSoundMachine(Rng&) {
    Buffer b(secs(0.45));
    addAtSec(b, beep(880.0, 0.12), 0.02, 0.8);
    addAtSec(b, beep(midiHz(86), 0.16), 0.22, 0.8);
    return b;
}

// Oven door opening: a light wooden creak and a whoosh sweeping up.
Buffer ovenOpenSound(Rng& r) {
    Buffer b(secs(0.9));
    Svf bp, soft;
    soft.set(4500.0, 0.707);
    OnePole lp(400.0);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Retuned for each sample so that the sweep has no audible steps. The centre goes from 250
        // Hz to 250 * 7 = 1750 Hz at 0.7 s and then stays.
        bp.set(250.0 * std::pow(7.0, std::min(t / 0.7, 1.0)), 1.3);
        const double w = r.bi();
        // The half sine reaches zero at 0.86 s but the buffer runs to 0.9 s. Without the min the
        // sine would turn negative there, and pow with the exponent 1.5 would return NaN.
        const double env = std::pow(std::sin(kPi * std::min(t / 0.86, 1.0)), 1.5) * rise(t, 0.05);
        b[i] = soft.lp(bp.bp(w) + 0.6 * lp.lp(w)) * env * 0.9;
    }
    // creak: a train of small resonant clicks speeding up
    double t = 0.05;
    // Here u runs from 0 to 1 over the creak. Clicks start at about 28 per second and end near 55,
    // with a random 10 % of jitter on each gap, while the half-sine gain lets the train swell and
    // fade instead of starting and stopping abruptly.
    while (t < 0.4) {
        const double u = (t - 0.05) / 0.35;
        const double amp = 0.5 * std::sin(kPi * u);
        addAtSec(b, ping(r.range(950.0, 1100.0), 0.0025), t, amp);
        addAtSec(b, ping(1650.0, 0.0018), t, amp * 0.4);
        t += (1.0 / (28.0 + 27.0 * u)) * (1.0 + 0.1 * r.bi());
    }
    addAtSec(b, ping(1800.0, 0.004), 0.01, 0.15); // latch
    return b;
}

// Oven door closing: short whoosh down, soft low thud, tiny latch.
Buffer ovenCloseSound(Rng& r) {
    Buffer b(secs(0.6));
    Svf bp, soft;
    soft.set(4000.0, 0.707);
    // Only the first 90 ms are filled; the rest of the buffer stays zero for the impact sounds.
    // The centre falls from 1200 Hz to 420 Hz. The impact is placed at 0.08 s, just before the
    // whoosh has faded, so no gap is heard between them.
    for (int i = 0; i < secs(0.09); ++i) {
        const double t = static_cast<double>(i) / kRate;
        bp.set(1200.0 * std::pow(0.35, t / 0.09), 1.2);
        b[static_cast<std::size_t>(i)] = soft.lp(bp.bp(r.bi())) * std::pow(std::sin(kPi * t / 0.09), 2.0) * 0.35;
    }
    const double t0 = 0.08;
    addAtSec(b, thump(115.0, 55.0, 0.04, 0.08, 0.45), t0, 1.0);
    addAtSec(b, noiseBurst(r, 300.0, 0.7, 0.002, 0.025, 900.0), t0, 1.5);
    addAtSec(b, bell(240.0, 0.3, {{1, 1.0, 0.05}, {1.5, 0.5, 0.03}, {2.3, 0.2, 0.02}}, 0.002), t0, 0.3);
    addAtSec(b, ping(2200.0, 0.0035), t0 + 0.045, 0.1);
    addAtSec(b, ping(750.0, 0.012), t0 + 0.045, 0.15);
    return b;
}

// Small eggshell crack and a little wet plop.
Buffer eggBreakingSound(Rng& r) {
    Buffer b(secs(0.45));
    // Pairs of start time in seconds and gain. The gaps between the three cracks are uneven and
    // the gains fall, so they don't sound like a regular rattle.
    const double cracks[][2] = {{0.010, 0.8}, {0.034, 0.55}, {0.052, 0.4}};
    for (const auto& c : cracks) addAtSec(b, noiseBurst(r, 3000.0, 1.2, 0.0005, 0.004, 8000.0), c[0], c[1] * 1.6);
    for (int k = 0; k < 6; ++k)
        addAtSec(b, noiseBurst(r, r.range(2500.0, 4500.0), 1.5, 0.0003, 0.0015, 8000.0), r.range(0.01, 0.07),
                 r.range(0.2, 0.5));
    addAtSec(b, ping(1400.0, 0.01), 0.01, 0.35);
    // The plop starts at 0.11 s, after the last splinter can begin (0.07 s), so shell and liquid
    // are heard as two events.
    addAtSec(b, noiseBurst(r, 500.0, 0.7, 0.003, 0.02, 1200.0), 0.11, 0.6);
    addAtSec(b, bubble(260.0, 620.0, 0.06), 0.11, 0.5);
    addAtSec(b, bubble(520.0, 1100.0, 0.035), 0.21, 0.2);
    return b;
}

// Four short scratchy strokes on a grater (band-passed noise with a rasp).
Buffer cheeseCuttingSound(Rng& r) {
    Buffer b(secs(0.7));
    Svf bp, lp;
    bp.set(2600.0, 1.0);
    lp.set(6000.0, 0.707);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double drive = 0.0;
        for (int k = 0; k < 4; ++k) {
            const double ts = 0.02 + 0.16 * k, len = 0.14;
            // Strokes start every 0.16 s and last 0.14 s, so at most one k gets past this test for
            // a given t. That is why drive is assigned below and not summed.
            if (t < ts || t >= ts + len) continue;
            const double u = (t - ts) / len;
            // One decaying pulse per tooth: frac jumps back to 0 at 110 Hz in the first stroke and
            // at 118, 126 and 134 Hz in the next ones, and the exponential drops from 1 to almost
            // 0 in between. The rising rate keeps the strokes from sounding identical.
            const double teeth = std::exp(-frac((t - ts) * (110.0 + 8.0 * k)) / 0.15);
            drive = (k % 2 ? 0.8 : 1.0) * std::pow(std::sin(kPi * u), 0.8) * (0.35 + 0.65 * teeth);
        }
        // The noise is shaped before the filters, not after, so they ring on naturally into the
        // gaps. They also run while drive is 0, which keeps their state continuous from stroke to
        // stroke.
        b[i] = lp.lp(bp.bp(r.bi() * drive));
    }
    return b;
}

// ===========================================================================
// Loops. Event layers are added circularly (addWrapped), continuous noise
// layers are rendered past the end and crossfaded into the start
// (noiseLoop), and all periodic modulation uses whole cycles per loop.
// ===========================================================================

double loopPhase(int i, int n) { return static_cast<double>(posMod(i, n)) / n; }

// --- background music ------------------------------------------------------

struct Note {
    // Both are in beats from the start of the loop, not in seconds; bgSound converts them. A start
    // must lie in 0 to 32, the length of the loop.
    double beat, len;
    int midi;
};

// 8 bars of 4/4 in C major: C G Am F | C F G G7
const Note kMelody[] = {
    {0, 1, 79},    {1, .5, 76},   {1.5, .5, 79}, {2, 1, 84},    {3, 1, 79},                   // C
    {4, 1, 83},    {5, .5, 81},   {5.5, .5, 79}, {6, 1.5, 74},                                // G
    {8, 1, 84},    {9, .5, 83},   {9.5, .5, 81}, {10, 1, 76},   {11, 1, 81},                  // Am
    {12, 1, 81},   {13, .5, 79},  {13.5, .5, 77}, {14, 2, 72},                                // F
    {16, .5, 76},  {16.5, .5, 79}, {17, 1, 84},  {18, .5, 83},  {18.5, .5, 84}, {19, 1, 79}, // C
    {20, 1, 81},   {21, .5, 84},  {21.5, .5, 81}, {22, 1, 77},  {23, 1, 81},                  // F
    {24, .5, 79},  {24.5, .5, 81}, {25, 1, 83},  {26, 1, 86},   {27, 1, 83},                  // G
    {28, 1, 81},   {29, .5, 79},  {29.5, .5, 77}, {30, 1, 74},  {31, 1, 71},                  // G7
};
// MIDI notes, one root per bar. This table, kChord and kMelody describe the same eight bars, so a
// change of chord has to be made in all three, and a change of length also in bars in bgSound.
const int kBassRoot[8] = {48, 43, 45, 41, 48, 41, 43, 43};
// Three voices per bar, kept close together so the hand position hardly moves between chords. The
// last bar has B, D and F; the G that completes G7 comes from the bass.
const int kChord[8][3] = {{60, 64, 67}, {59, 62, 67}, {57, 60, 64}, {57, 60, 65},
                          {60, 64, 67}, {57, 60, 65}, {59, 62, 67}, {59, 62, 65}};

// The level drops from 1 to 0.55 with a time constant of 0.12 s, giving a plucked start and a
// steady body. The added 0.03 s lets the release reach past the written length.
Buffer bassNote(double f, double len) {
    const double dur = len + 0.03;
    Buffer b(secs(dur));
    const double w = kTwoPi * f / kRate;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double x = w * static_cast<double>(i);
        b[i] = (std::sin(x) + 0.35 * std::sin(2 * x) + 0.12 * std::sin(3 * x)) * rise(t, 0.006) *
               (0.55 + 0.45 * std::exp(-t / 0.12)) * releaseEnv(t, dur, 0.04);
    }
    return b;
}

// Places all parts on a grid of beats in a buffer of exactly eight bars. Because the parts are
// added with wrap-around, whatever rings past the last bar is heard under the first one, as it
// would be if the tune were played on without a break.
Buffer bgSound(Rng& r) {
    const double bpm = 120.0;
    // A beat is a whole number of samples, so the bar lines stay exact over the loop: 32 * 22050 =
    // 705600 samples, or 16 s. That is even, as a loop stored at half the rate needs, and just at
    // the table's upper limit of 16 s.
    const int beat = secs(60.0 / bpm); // 22050 samples
    const int bars = 8, n = beat * 4 * bars;
    const double beatSec = 60.0 / bpm;
    // Turns beats into a sample position, rounded to the nearest sample: 0.75 beats is 16537.5 and
    // becomes 16538.
    auto at = [&](double beats) { return static_cast<long long>(std::lround(beats * beat)); };

    // The melody gets its own buffer so that it can be mixed in twice, once dry and once as an
    // echo, without echoing the bass and drums.
    Buffer melody(static_cast<std::size_t>(n)), mix(static_cast<std::size_t>(n));
    for (const Note& m : kMelody) {
        // Notes ring 0.25 s beyond their written length, up to 1.2 s. A one-beat note lasts 0.75
        // s, while the two-beat note would be 1.25 s and is cut to 1.2 s. The last note, at beat
        // 31, ends at 16.25 s, so its tail lands in the first quarter second.
        const double dur = std::min(m.len * beatSec + 0.25, 1.2);
        const Buffer v = bell(midiHz(m.midi), dur, {{1, 1.0, 0.3}, {2, 0.12, 0.12}, {3.98, 0.15, 0.035}}, 0.002, 0.06);
        addWrapped(melody, v, at(m.beat), 0.5);
    }
    addWrapped(mix, melody, 0);
    addWrapped(mix, melody, at(0.75), 0.22); // dotted-eighth echo

    for (int bar = 0; bar < bars; ++bar) {
        const double b0 = bar * 4.0;
        const int root = kBassRoot[bar];
        // The same rhythm in each bar, built on that bar's root: root, root, fifth (+7), octave
        // (+12), fifth. The beats count from the start of the bar, and b0 is added when they are
        // placed.
        const struct { double beat, len; int midi; } bass[] = {
            {0, 0.9, root}, {1.5, 0.4, root}, {2, 0.9, root + 7}, {3, 0.4, root + 12}, {3.5, 0.4, root + 7}};
        for (const auto& bn : bass) addWrapped(mix, bassNote(midiHz(bn.midi), bn.len * beatSec), at(b0 + bn.beat), 0.4);

        // The three voices of a stab start 5 ms apart, lowest first, like a strum across strings.
        // The stab falls on the half beat, between the kick and clap beats.
        for (int off = 0; off < 4; ++off)         // ukulele-ish offbeat chord stabs
            for (int v = 0; v < 3; ++v)
                addWrapped(mix, pluck(midiHz(kChord[bar][v]), 0.3, 8, 9.0, 4.0, 1.3),
                           at(b0 + off + 0.5) + secs(0.005 * v), 0.09);

        for (int k : {0, 2})                      // soft kick
            addWrapped(mix, thump(130.0, 50.0, 0.025, 0.12, 0.4, 0.001), at(b0 + k), 0.5);
        if (bar % 2 == 1) addWrapped(mix, thump(130.0, 50.0, 0.025, 0.1, 0.35, 0.001), at(b0 + 2.5), 0.3);
        for (int k : {1, 3}) {                    // light clap/snare
            addWrapped(mix, noiseBurst(r, 1800.0, 0.9, 0.001, 0.05), at(b0 + k), 0.35);
            addWrapped(mix, ping(200.0, 0.04, 0.001), at(b0 + k), 0.1);
        }
        for (int e = 0; e < 8; ++e) {             // shaker on eighths
            // A new burst is drawn for each eighth so that the shaker doesn't repeat one identical
            // sample. Odd e are the offbeats and are played louder.
            Buffer s = noiseBurst(r, 7000.0, 0.8, 0.002, 0.02, 10000.0);
            addWrapped(mix, s, at(b0 + 0.5 * e), e % 2 ? 0.14 : 0.09);
        }
    }
    return mix;
}

// --- effect loops ------------------------------------------------------------

// Kitchen timer: tick-tock, 4 ticks per second, 8 per loop.
Buffer ovenTimerSound(Rng& r) {
    const int n = secs(2.0);
    Buffer b(static_cast<std::size_t>(n));
    for (int k = 0; k < 8; ++k) {
        // Multiplying before dividing keeps the spacing exact: 88200 / 8 = 11025 samples, also
        // from the last tick over the seam to the first. The count has to stay even, or two ticks
        // of the same pitch would meet there.
        const long long at = secs(0.01) + static_cast<long long>(k) * n / 8;
        const double f = k % 2 ? 1650.0 : 2000.0;
        addWrapped(b, ping(f, 0.004), at, 0.6);
        addWrapped(b, ping(f * 1.52, 0.0025), at, 0.2);
        addWrapped(b, noiseBurst(r, 4000.0, 1.0, 0.0003, 0.0015), at, 0.5);
        addWrapped(b, ping(900.0, 0.008), at, 0.25);
    }
    return b;
}

// Gentle fire: soft low whoosh with sparse crackles.
Buffer stoveFireSound(Rng& r) {
    const int n = secs(2.5);
    OnePole lp(350.0);
    Svf bp, soft;
    bp.set(700.0, 0.7);
    soft.set(5000.0, 0.707);
    Wander flick(r, 6.0, 3.0);
    Buffer b = noiseLoop(n, 0.25, [&](int i) {
        // loopPhase wraps the index, so samples rendered past the end get the same modulation as
        // the start they are blended into. Two whole cycles of the sine per loop serve the same
        // end: it has the same value on both sides of the seam.
        const double ph = loopPhase(i, n), w = r.bi();
        const double am = 0.7 + 0.2 * std::sin(kTwoPi * 2.0 * ph) + 0.3 * (flick.next() - 0.5);
        return soft.lp(lp.lp(w) * 2.5 + bp.bp(w) * 0.5) * am;
    });
    for (int k = 0; k < 22; ++k) {
        // Squaring the random number makes most crackles weak and a few strong: the middle draw of
        // 0.5 gives 1.375 in a range from 1 to 2.5.
        const double t = r.range(0.0, 2.5), amp = 1.0 + 1.5 * std::pow(r.uni(), 2.0);
        addWrappedSec(b, noiseBurst(r, r.logRange(1500.0, 4000.0), 1.2, 0.0003, r.range(0.0015, 0.004), 7000.0), t,
                      amp);
        // Some crackles get a second one at half the strength 8 to 20 ms later, so they come in
        // clusters. It may fall past 2.5 s, which the wrapped add carries to the start of the
        // loop.
        if (r.chance(0.4))
            addWrappedSec(b, noiseBurst(r, r.logRange(1500.0, 4000.0), 1.2, 0.0003, 0.002, 7000.0),
                          t + r.range(0.008, 0.02), amp * 0.5);
    }
    return b;
}

// Patty sizzling on the grill: soft hiss with dense tiny pops.
Buffer pettyBackingSound(Rng& r) {
    const int n = secs(2.0);
    Svf hp, lp, lp2;
    hp.set(2500.0, 0.707);
    lp.set(8000.0, 0.707);
    lp2.set(8000.0, 0.707);
    Wander fl(r, 25.0, 12.0);
    // Two low-pass stages in a row cut the top more steeply than one. There is still enough hiss
    // high up that this clip is stored at the full rate in the table.
    Buffer b = noiseLoop(n, 0.2, [&](int) { return lp2.lp(lp.lp(hp.hp(r.bi()))) * (0.5 + 0.5 * fl.next()) * 0.35; });
    // About 300 pops per second. The cube keeps most of them quiet, with a middle amp of 0.1 + 0.9
    // * 0.125 = 0.21, so they blend into the hiss and only a few stand out.
    for (int k = 0; k < 600; ++k) {
        const double t = r.range(0.0, 2.0), amp = 0.1 + 0.9 * std::pow(r.uni(), 3.0);
        addWrappedSec(b, noiseBurst(r, r.logRange(3000.0, 7000.0), 1.5, 0.0002, r.range(0.0004, 0.0015), 9000.0), t,
                      amp * 0.6);
    }
    for (int k = 0; k < 12; ++k)
        addWrappedSec(b, noiseBurst(r, r.logRange(1500.0, 3000.0), 1.0, 0.0003, r.range(0.002, 0.005), 8000.0),
                      r.range(0.0, 2.0), r.range(0.5, 0.9));
    return b;
}

// Boiling water: many rising "bloop" bubbles over a low rumble.
Buffer waterBoilingSound(Rng& r) {
    const int n = secs(2.0);
    Svf lp, bp;
    lp.set(180.0, 0.707);
    bp.set(300.0, 1.0);
    Buffer b = noiseLoop(n, 0.2, [&](int) {
        const double w = r.bi();
        return (lp.lp(w) * 3.0 + bp.bp(w) * 0.3) * 0.5;
    });
    for (int k = 0; k < 110; ++k) {
        const double t = r.range(0.0, 2.0), f0 = r.logRange(280.0, 1100.0);
        // Low bubbles last longer, as big ones do: at 280 Hz the length is stretched by 1.46, and
        // 0.05 s becomes 0.073 s, which the clamp cuts to 0.07 s. At 1100 Hz it shrinks by 0.74,
        // and 0.015 s is lifted to 0.012 s. The gain below also favours low bubbles.
        const double dur = std::clamp(r.range(0.015, 0.05) * std::sqrt(600.0 / f0), 0.012, 0.07);
        addWrappedSec(b, bubble(f0, f0 * r.range(1.3, 1.9), dur), t, r.range(0.3, 1.0) * std::sqrt(400.0 / f0));
    }
    // Filtering comes after all bubbles are in and has to be circular. An ordinary filter starting
    // from rest would give the start of the loop a different history from its end, and the seam
    // would jump.
    circularLowpass(b, 5000.0);
    return b;
}

// Scrubbing brush: 4 strokes per loop, alternating direction, with bristles.
Buffer floorDirtAndWaterCleanerSound(Rng& r) {
    const int n = secs(2.0);
    const int strokes = 4;
    // Takes the loop phase, 0 to 1, so that the noise and the bristle clicks below can share it:
    // the clicks pass t / 2.0, their time over the loop length. A whole number of strokes puts the
    // seam at a turn, where the level is at its floor of 0.15.
    auto env = [&](double ph) { return 0.15 + 0.85 * std::pow(std::sin(kPi * frac(strokes * ph)), 0.8); };
    Svf bp, soft;
    soft.set(6000.0, 0.707);
    OnePole wet(800.0);
    Buffer b = noiseLoop(n, 0.15, [&](int i) {
        const double ph = loopPhase(i, n), s = frac(strokes * ph);
        const bool back = static_cast<int>(std::floor(strokes * ph)) % 2 == 1;
        // Forward strokes arch up from 2000 Hz and back strokes dip down from 2600 Hz. The centre
        // jumps by 600 Hz at each turn, which is masked because env is lowest there.
        bp.set(back ? 2600.0 - 400.0 * std::sin(kPi * s) : 2000.0 + 300.0 * std::sin(kPi * s), 0.9);
        const double w = r.bi();
        return soft.lp(bp.bp(w) + 0.6 * wet.lp(w) * 3.0) * env(ph);
    });
    for (int k = 0; k < 400; ++k) {
        const double t = r.range(0.0, 2.0);
        addWrappedSec(b, noiseBurst(r, r.logRange(3000.0, 6000.0), 2.0, 0.0002, 0.001, 7000.0), t,
                      env(t / 2.0) * r.range(0.2, 0.6));
    }
    return b;
}

// Sponge: soft low rubbing, 3 strokes per loop, squishy little bubbles.
Buffer spongeCleaningSound(Rng& r) {
    const int n = secs(2.0);
    const int strokes = 3;
    auto env = [&](double ph) { return 0.1 + 0.9 * std::pow(std::sin(kPi * frac(strokes * ph)), 2.0); };
    Svf bp, lp;
    lp.set(1800.0, 0.707);
    Buffer b = noiseLoop(n, 0.15, [&](int i) {
        const double ph = loopPhase(i, n), s = frac(strokes * ph);
        const bool back = static_cast<int>(std::floor(strokes * ph)) % 2 == 1;
        bp.set((550.0 + 350.0 * std::sin(kPi * s)) * (back ? 0.85 : 1.0), 0.8);
        return lp.lp(bp.bp(r.bi())) * env(ph);
    });
    for (int s = 0; s < strokes; ++s)
        for (int k = 0; k < 10; ++k) {
            // Places the bubbles in the middle 40 % of each stroke, where the sponge is pressed
            // hardest. For s = 1 that is (1.3 to 1.7) * 2 / 3, or 0.87 to 1.13 s.
            const double t = (s + r.range(0.3, 0.7)) * 2.0 / strokes;
            const double f0 = r.logRange(700.0, 1800.0);
            addWrappedSec(b, bubble(f0, f0 * 1.4, r.range(0.012, 0.025)), t, env(t / 2.0) * r.range(0.1, 0.25));
        }
    for (int k = 0; k < 80; ++k) {
        const double t = r.range(0.0, 2.0), f0 = r.logRange(900.0, 2000.0);
        addWrappedSec(b, bubble(f0, f0 * 1.3, r.range(0.008, 0.015)), t, env(t / 2.0) * r.range(0.03, 0.08));
    }
    return b;
}

// Soft spray hiss with a little flutter and a few faint droplets.
Buffer waterSpraySound(Rng& r) {
    const int n = secs(2.0);
    Svf hp, lp, lp2;
    hp.set(1400.0, 0.707);
    lp.set(6000.0, 0.707);
    lp2.set(6000.0, 0.707);
    Svf body;
    body.set(900.0, 0.707);
    Wander fl(r, 8.0, 4.0);
    Buffer b = noiseLoop(n, 0.2, [&](int i) {
        const double ph = loopPhase(i, n), w = r.bi();
        const double am = 0.85 + 0.08 * std::sin(kTwoPi * 2.0 * ph) + 0.15 * (fl.next() - 0.5);
        return (lp2.lp(lp.lp(hp.hp(w))) + 0.5 * body.lp(w) * 1.5) * am;
    });
    for (int k = 0; k < 30; ++k)
        addWrappedSec(b, ping(r.logRange(2500.0, 5000.0), 0.002), r.range(0.0, 2.0), r.range(0.03, 0.06));
    return b;
}

// Feather duster: 4 light swishes per loop, sweeping up then down.
Buffer webCleanerSound(Rng& r) {
    const int n = secs(2.0);
    const int swishes = 4;
    Svf bp, hp, soft;
    hp.set(3000.0, 0.707);
    soft.set(6000.0, 0.707);
    return noiseLoop(n, 0.1, [&](int i) {
        const double ph = loopPhase(i, n), s = frac(swishes * ph);
        const bool down = static_cast<int>(std::floor(swishes * ph)) % 2 == 1;
        const double e = std::pow(std::sin(kPi * s), 2.0);
        // The two sweeps meet: up goes from 700 Hz to 2450 Hz, down from 2450 / 1 to 2450 / 3.5 =
        // 700 Hz. With an even number of swishes the centre has no jump at the turns or at the
        // seam.
        bp.set(down ? 2450.0 * std::pow(1.0 / 3.5, s) : 700.0 * std::pow(3.5, s), 1.6);
        const double w = r.bi();
        return soft.lp(bp.bp(w) + 0.06 * hp.hp(w)) * (0.04 + e);
    });
}

// Oil from a bottle: low glug-glug, 4 glugs per second, thin stream.
Buffer oilPouringSound(Rng& r) {
    const int n = secs(2.0);
    Svf lp, bp;
    lp.set(500.0, 0.707);
    bp.set(900.0, 1.0);
    Buffer b = noiseLoop(n, 0.2, [&](int) {
        const double w = r.bi();
        return (lp.lp(w) * 2.0 + 0.3 * bp.bp(w)) * 0.12;
    });
    for (int k = 0; k < 8; ++k) {
        // The jitter keeps the glugs from sounding mechanical. For k = 0 it can make t negative,
        // down to -0.02 s, which means a point just before the seam, so these have to be added
        // with wrap-around.
        const double t = k * 0.25 + r.range(-0.02, 0.02), f0 = r.range(270.0, 340.0);
        addWrappedSec(b, bubble(f0, f0 * 1.6, r.range(0.07, 0.09)), t, r.range(0.7, 1.0));
        // A higher, weaker bubble 20 to 40 ms after the main one gives each glug its second
        // syllable.
        addWrappedSec(b, bubble(f0 * 1.8, f0 * 2.6, 0.04), t + r.range(0.02, 0.04), 0.35);
    }
    circularLowpass(b, 4000.0);
    return b;
}

// Pouring water: airy stream plus lots of small fast bubbles.
Buffer waterPouringSound(Rng& r) {
    const int n = secs(2.0);
    Svf bp, lp;
    bp.set(1100.0, 0.7);
    lp.set(400.0, 0.707);
    Wander fl(r, 12.0, 6.0);
    Buffer b = noiseLoop(n, 0.2, [&](int) {
        const double w = r.bi();
        return (bp.bp(w) + 0.5 * lp.lp(w) * 2.0) * (0.7 + 0.3 * fl.next()) * 0.5;
    });
    for (int k = 0; k < 300; ++k) {
        const double f0 = r.logRange(700.0, 2800.0);
        addWrappedSec(b, bubble(f0, f0 * r.range(1.15, 1.6), r.range(0.006, 0.02)), r.range(0.0, 2.0),
                      r.range(0.05, 0.3));
    }
    for (int k = 0; k < 12; ++k) {
        const double f0 = r.logRange(350.0, 650.0);
        addWrappedSec(b, bubble(f0, f0 * 1.5, 0.04), r.range(0.0, 2.0), r.range(0.4, 0.6));
    }
    circularLowpass(b, 6000.0);
    return b;
}

// Flour: soft, grainy, sandy pour.
Buffer flourPouringSound(Rng& r) {
    const int n = secs(2.0);
    Svf bp, lp;
    bp.set(2200.0, 0.6);
    lp.set(4500.0, 0.707);
    Svf body;
    body.set(400.0, 0.707);
    OnePole grainLp(600.0);
    Wander fl(r, 4.0, 2.0);
    int hold = 0;
    double grain = 0.0;
    return noiseLoop(n, 0.2, [&](int) {
        // Draws a new grain level every 66 samples, about 1.5 ms, and on the very first call
        // because hold starts at 0. The cube makes most levels low and a few high, which gives the
        // sandy texture. The low-pass below rounds the steps so they don't click.
        if (--hold <= 0) { hold = 66; grain = std::pow(r.uni(), 3.0); }
        const double g = grainLp.lp(grain);
        const double v = lp.lp(bp.bp(r.bi() * (0.15 + 2.0 * g))) + 0.6 * body.lp(r.bi()) * 2.0;
        return v * (0.85 + 0.15 * fl.next());
    });
}

// Whisk: 3 strokes per second (6 per loop), accented in pairs, wire tinkle.
Buffer wiskMixingSound(Rng& r) {
    const int n = secs(2.0);
    const int strokes = 6;
    auto env = [&](double ph) {
        const double s = frac(strokes * ph);
        const double acc = static_cast<int>(std::floor(strokes * ph)) % 2 ? 0.7 : 1.0;
        // The stroke fills the first 55 % of its period and peaks at s = 0.275; the rest is a
        // pause at the floor of 0.04. The test on s also keeps the sine from going past its half
        // wave, where squaring would make a second hump.
        return 0.04 + acc * (s < 0.55 ? std::pow(std::sin(kPi * s / 0.55), 2.0) : 0.0);
    };
    Svf bp, soft;
    soft.set(7000.0, 0.707);
    OnePole wet(900.0);
    Buffer b = noiseLoop(n, 0.1, [&](int i) {
        const double ph = loopPhase(i, n), s = frac(strokes * ph);
        bp.set(3000.0 + 800.0 * s, 1.4);
        const double w = r.bi();
        return soft.lp(bp.bp(w) + 0.5 * wet.lp(w) * 2.5) * env(ph);
    });
    const double strokeSec = 2.0 / strokes;
    // The wire pings are drawn from 0.2 to 0.35 of a stroke, centred on the 0.275 where env peaks,
    // so they sound at the hardest part of the movement.
    for (int k = 0; k < strokes; ++k) {
        for (int j = 0; j < 2; ++j)
            addWrappedSec(b, ping(r.logRange(3500.0, 5500.0), 0.004), (k + r.range(0.2, 0.35)) * strokeSec,
                          r.range(0.06, 0.12));
        for (int j = 0; j < 5; ++j) {
            const double f0 = r.logRange(600.0, 1400.0);
            addWrappedSec(b, bubble(f0, f0 * 1.4, r.range(0.015, 0.03)), (k + r.range(0.1, 0.5)) * strokeSec,
                          r.range(0.1, 0.25));
        }
    }
    return b;
}

// Squeeze bottle: thick low squirt, 2 squeezes per loop, with bloops.
Buffer souseAdditionSound(Rng& r) {
    const int n = secs(2.0);
    const int squeezes = 2;
    auto env = [&](double ph) { return 0.3 + 0.7 * std::pow(std::sin(kPi * frac(squeezes * ph)), 1.5); };
    Svf lp, bp;
    lp.set(700.0, 0.707);
    bp.set(380.0, 2.0);
    Buffer b = noiseLoop(n, 0.15, [&](int i) {
        const double w = r.bi();
        return (lp.lp(w) + 0.7 * bp.bp(w)) * env(loopPhase(i, n));
    });
    for (int k = 0; k < 60; ++k) {
        const double t = r.range(0.0, 2.0), f0 = r.logRange(240.0, 520.0);
        addWrappedSec(b, bubble(f0, f0 * r.range(1.4, 2.0), r.range(0.03, 0.06)), t, env(t / 2.0) * r.range(0.3, 0.7));
    }
    // One fixed, louder bubble 50 ms into each squeeze marks its start, at 0.05 s and 1.05 s.
    for (int s = 0; s < squeezes; ++s)
        addWrappedSec(b, bubble(200.0, 450.0, 0.08), (s + 0.05) * 2.0 / squeezes, 0.8);
    circularLowpass(b, 4000.0);
    return b;
}

// Spreading sauce with a spoon: 2 soft smearing strokes per loop.
Buffer souseSpreadingSound(Rng& r) {
    const int n = secs(2.0);
    const int strokes = 2;
    auto env = [&](double ph) { return 0.12 + 0.88 * std::pow(std::sin(kPi * frac(strokes * ph)), 2.0); };
    Svf bp, lp;
    lp.set(1600.0, 0.707);
    Buffer b = noiseLoop(n, 0.15, [&](int i) {
        const double ph = loopPhase(i, n), s = frac(strokes * ph);
        const bool back = static_cast<int>(std::floor(strokes * ph)) % 2 == 1;
        // Both directions use the same two ends, 480 Hz and 800 Hz (800 * 0.6 = 480), so the
        // centre runs back and forth without a jump, also over the seam.
        bp.set(back ? 800.0 * std::pow(0.6, s) : 480.0 * std::pow(1.0 / 0.6, s), 0.8);
        return lp.lp(bp.bp(r.bi())) * env(ph);
    });
    for (int k = 0; k < 50; ++k) {
        const double t = r.range(0.0, 2.0), f0 = r.logRange(500.0, 1200.0);
        addWrappedSec(b, bubble(f0, f0 * 1.3, r.range(0.01, 0.02)), t, env(t / 2.0) * r.range(0.05, 0.15));
    }
    return b;
}

// ===========================================================================
// Clip table, finishing, generate / check
// ===========================================================================

// How a clip is stored: its sample rate and Vorbis quality (-0.1 .. 1). At half the rate the
// same quality takes a little more than half the bytes; a clip is stored so unless that cuts
// off what it has to hear (the generator measures the energy the lower rate cuts off and
// refuses more than kMaxCutDb of the clip's). The Vorbis headers take about 3.3 KB of every
// file whatever it holds.
struct Storage {
    // Has to be kRate divided by a power of two. generate halves the clip until its rate is no
    // longer above this value; with another number the samples and the stored rate would disagree
    // and the clip would play at the wrong pitch.
    int rate;
    float quality;
};
constexpr Storage kFull{kRate, 0.1f};         // about 48 kbit/s, everything up to 20 kHz
constexpr Storage kHalf{kRate / 2, 0.1f};     // about 28 kbit/s, up to 10 kHz
constexpr double kMaxCutDb = -20.0;  // 1 %

struct Clip {
    // Besides the file name, this gives the random seed and the Ogg stream serial, so renaming a
    // clip also changes how its random parts sound.
    const char* name;
    Kind kind;
    // Compared with the decoded length, which for one-shots includes the lead-in: CongratsSound is
    // made 0.7 s long and measures about 0.712 s.
    double minSec, maxSec; // accepted duration range (used by --check)
    // Renders at kRate whatever the storage says; generate does the conversion afterwards.
    Buffer (*make)(Rng&);
    Storage storage;
};

// Both generate and check walk this table, so a new clip needs just its maker and a row here. The
// order affects nothing but the order of the output, since each clip gets a fresh generator. What
// it adds in bytes counts towards kMaxTotalBytes.
const Clip kClips[] = {
    {"buttonClick", Kind::OneShot, 0.1, 1.2, buttonClick, kHalf},
    {"CongratsSound", Kind::OneShot, 0.5, 0.8, congratsSound, kHalf},
    {"CongratsSound1", Kind::OneShot, 0.3, 1.2, congratsSound1, kHalf},
    {"goodJobSound", Kind::OneShot, 1.3, 1.8, goodJobSound, kHalf},
    {"trashSound", Kind::OneShot, 0.1, 1.2, trashSound, kHalf},
    {"beepSoundMachine", Kind::OneShot, 0.1, 1.2, beepSoundMachine, kHalf},
    {"ovenOpenSound", Kind::OneShot, 0.1, 1.2, ovenOpenSound, kHalf},
    {"ovenCloseSound", Kind::OneShot, 0.1, 1.2, ovenCloseSound, kHalf},
    {"eggBreakingSound", Kind::OneShot, 0.1, 1.2, eggBreakingSound, kHalf},
    {"cheeseCuttingSound", Kind::OneShot, 0.1, 1.2, cheeseCuttingSound, kHalf},
    {"BGSound", Kind::Loop, 8.0, 16.0, bgSound, kHalf},
    {"ovenTimerSound", Kind::Loop, 1.0, 3.0, ovenTimerSound, kHalf},
    {"stoveFireSound", Kind::Loop, 1.0, 3.0, stoveFireSound, kHalf},
    {"pettyBackingSound", Kind::Loop, 1.0, 3.0, pettyBackingSound, kFull},
    {"waterBoilingSound", Kind::Loop, 1.0, 3.0, waterBoilingSound, kHalf},
    {"floorDirtAndWaterCleanerSound", Kind::Loop, 1.0, 3.0, floorDirtAndWaterCleanerSound, kHalf},
    {"spongeCleaningSound", Kind::Loop, 1.0, 3.0, spongeCleaningSound, kHalf},
    {"waterSpraySound", Kind::Loop, 1.0, 3.0, waterSpraySound, kHalf},
    {"webCleanerSound", Kind::Loop, 1.0, 3.0, webCleanerSound, kHalf},
    {"oilPouringSound", Kind::Loop, 1.0, 3.0, oilPouringSound, kHalf},
    {"waterPouringSound", Kind::Loop, 1.0, 3.0, waterPouringSound, kHalf},
    {"flourPouringSound", Kind::Loop, 1.0, 3.0, flourPouringSound, kHalf},
    {"wiskMixingSound", Kind::Loop, 1.0, 3.0, wiskMixingSound, kHalf},
    {"souseAdditionSound", Kind::Loop, 1.0, 3.0, souseAdditionSound, kHalf},
    {"souseSpreadingSound", Kind::Loop, 1.0, 3.0, souseSpreadingSound, kHalf},
};

// One-shots: DC blocker, short fade-in, fade-out to exactly zero.
// Loops: remove the mean only (keeps the loop seamless). Then normalise the
// peak to kPeakDb and quantise to 16 bit.
std::vector<std::int16_t> finish(Buffer b, Kind kind, int rate) {
    const std::size_t n = b.size();
    if (kind == Kind::OneShot) {
        // The pole of a one-pole high-pass at about 20 Hz, computed for the stored rate: 0.9943 at
        // 22050 Hz. It takes out offset and drift without touching the audible range.
        const double rc = std::exp(-kTwoPi * 20.0 / rate);
        double x1 = 0.0, y1 = 0.0;
        // Works in place, so the old input must be saved in x1 before v is overwritten.
        for (double& v : b) { const double y = v - x1 + rc * y1; x1 = v; y1 = y; v = y; }
        // The fades follow the high-pass because its slow tail would otherwise leave the end away
        // from zero. The fade-in is about 44 samples at 22050 Hz and isn't limited by n, so a
        // one-shot must be at least that long.
        const int fi = static_cast<int>(std::lround(0.002 * rate));
        // About 30 ms, but at most a quarter of the clip, so that a very short sound isn't mostly
        // fade.
        const int fo = std::min<int>(static_cast<int>(std::lround(0.03 * rate)), static_cast<int>(n) / 4);
        for (int i = 0; i < fi; ++i) b[static_cast<std::size_t>(i)] *= rise(i, fi);
        for (int i = 0; i < fo; ++i) b[n - 1 - static_cast<std::size_t>(i)] *= rise(i, fo);
    } else {
        // Taking away one constant moves all samples alike and leaves the step across the seam as
        // it was. The high-pass above would start from rest and treat the start of the loop
        // differently from its end.
        double mean = 0.0;
        for (double v : b) mean += v;
        mean /= static_cast<double>(n);
        for (double& v : b) v -= mean;
    }
    // Measured last, since filtering and fading change the peak. The lower bound keeps a silent
    // clip from dividing by zero; its samples simply stay 0.
    const double gain = std::pow(10.0, kPeakDb / 20.0) / std::max(peakOf(b), 1e-12);
    std::vector<std::int16_t> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const long v = std::lround(b[i] * gain * 32767.0);
        out[i] = static_cast<std::int16_t>(std::clamp<long>(v, -32767, 32767));
    }
    return out;
}

// The floor makes digital silence -180 dB instead of minus infinity, so it can be compared and
// printed.
double toDb(double lin) { return 20.0 * std::log10(std::max(lin, 1e-9)); }

// Measures the file on disk as a player would decode it, not the samples handed to the encoder. A
// failed read gives NaN, for which ordinary comparisons are false, so callers must test with
// isnan.
double decodedPeakDb(const std::string& path) {
    const OggInfo decoded = readOggVorbis(path);
    if (!decoded.ok) return std::nan("");
    int peak = 0;
    for (std::int16_t v : decoded.samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return toDb(peak / 32768.0);
}

// Writes the clip and returns its peak as decoded (NaN when it cannot be written). The encoder
// moves peaks, noise most (up to 2.6 dB at half the rate): the clip is scaled and encoded
// again until its decoded peak is within kPeakAimDb of kPeakDb, at most four times.
double encodeAtPeak(const std::string& path, std::vector<std::int16_t> s, Storage storage, int serial) {
    double peakDb = std::nan("");
    // If the fourth try still misses the aim, that file is kept and its real peak returned without
    // an error; the wider tolerance of --check then decides about it.
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (!writeOggVorbis(path, s, storage.rate, storage.quality, serial)) return std::nan("");
        peakDb = decodedPeakDb(path);
        if (std::isnan(peakDb) || std::fabs(peakDb - kPeakDb) <= kPeakAimDb) break;
        // The correction is relative to the samples just encoded, so it is applied to s itself and
        // builds up from pass to pass. A decoded peak of -1.8 dB is 1.2 dB too high and gives a
        // gain of 10^(-0.06) = 0.87.
        const double gain = std::pow(10.0, (kPeakDb - peakDb) / 20.0);
        for (std::int16_t& v : s) v = static_cast<std::int16_t>(std::clamp<long>(std::lround(v * gain), -32767, 32767));
    }
    return peakDb;
}

// A clip that fails is reported and skipped, and the others are still written; the exit status
// then becomes 1. A folder that cannot be made isn't reported here but shows up when writing the
// clips fails.
int generate(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    int faults = 0;
    for (const Clip& c : kClips) {
        Rng rng(hashName(c.name));
        const int rate = c.storage.rate;
        Buffer made = c.make(rng);
        const int step = kRate / rate;  // 1 or 2
        // Dropping every second sample of a loop with an odd length would leave half a sample over
        // and shift the seam. One-shots have no seam, so their length is free.
        if (c.kind == Kind::Loop && made.size() % static_cast<std::size_t>(step) != 0) {
            std::fprintf(stderr, "error: %s: a loop stored at 1/%d of the rate needs a length that divides by %d\n",
                         c.name, step, step);
            ++faults;
            continue;
        }
        const double energy = energyOf(made);
        // The flag tells halfRate that the clip is a loop, whose ends have to be treated as
        // neighbours. For a clip stored at kRate the loop body doesn't run.
        for (int r = kRate; r > rate; r /= 2) made = halfRate(made, c.kind == Kind::Loop);
        // What the lower rate cut off: the energy that is not in the band-limited clip any more.
        const double cutDb = 10.0 * std::log10(std::max(1.0 - step * energyOf(made) / std::max(energy, 1e-30), 1e-12));
        // Half the samples at the same level hold half the energy, hence the factor step above.
        // From 100 before and 49.8 after, 1 - 2 * 49.8 / 100 = 0.004 is cut, or -24 dB, and
        // passes; 49 after would be 0.02, or -17 dB, and is refused. The floor of 1e-12 covers a
        // result of zero or just below it.
        if (cutDb > kMaxCutDb) {
            std::fprintf(stderr, "error: %s: %d Hz cuts off %.1f dB of its energy (at most %.0f dB)\n", c.name, rate, cutDb,
                         kMaxCutDb);
            ++faults;
            continue;
        }
        // Runs after the rate change, because the filter there alters the peak and the fades are
        // counted in samples of the stored rate.
        std::vector<std::int16_t> s = finish(std::move(made), c.kind, rate);
        // A lossy encoder spreads a sharp onset a little backwards: a one-shot starts
        // after a few milliseconds of silence, so it still starts at silence.
        if (c.kind == Kind::OneShot) s.insert(s.begin(), static_cast<std::size_t>(std::lround(kOneShotLeadInSec * rate)), 0);
        const std::string path = (std::filesystem::path(dir) / (std::string(c.name) + ".ogg")).string();
        // The serial number is written into the Ogg stream, so it comes from the name and not from
        // chance, which keeps the file reproducible. The mask leaves 31 bits, so it fits a
        // non-negative int.
        const double peakDb = encodeAtPeak(path, s, c.storage, static_cast<int>(hashName(c.name) & 0x7fffffff));
        if (std::isnan(peakDb)) {
            std::fprintf(stderr, "error: cannot write %s\n", path.c_str());
            ++faults;
            continue;
        }
        std::printf("wrote %-34s %-7s %6.3f s  %5d Hz (cut off %6.1f dB)  decoded peak %6.2f dBFS\n",
                    (std::string(c.name) + ".ogg").c_str(), c.kind == Kind::Loop ? "loop" : "oneshot",
                    static_cast<double>(s.size()) / rate, rate, step == 1 ? -120.0 : cutDb, peakDb);
    }
    return faults ? 1 : 0;
}

// A loop's seam: the jump from the last sample back to the first, against the largest
// sample-to-sample step right around the seam. Appends the figures to `detail`.
bool seamIsSmooth(const std::vector<std::int16_t>& s, std::string& detail) {
    // Reads 65 samples from each end, so s must have at least that many. check makes sure of it
    // first, by the 256-sample minimum for the file and by the length comparison for the mixer's
    // copy.
    const std::size_t n = s.size();
    const int seam = std::abs(static_cast<int>(s.front()) - static_cast<int>(s.back()));
    int local = 0;
    for (std::size_t i = 0; i < 64; ++i) {
        local = std::max(local, std::abs(s[i + 1] - s[i]));
        local = std::max(local, std::abs(s[n - 1 - i] - s[n - 2 - i]));
    }
    // The jump may be twice the largest step nearby: with 100 around the seam, up to 200. The
    // minimum of 64 keeps quiet loops from failing over tiny steps; with 20 nearby the limit is
    // 64, not 40.
    const int limit = std::max(2 * local, 64);
    char buf[100];
    std::snprintf(buf, sizeof buf, "  seam %d (local max step %d, limit %d)", seam, local, limit);
    detail += buf;
    return seam <= limit;
}

int check(const std::string& dir) {
    const GameMixer mixer;
    int faults = 0;
    std::uintmax_t total = 0;
    std::set<std::string> known;
    for (const Clip& c : kClips) {
        const std::string file = std::string(c.name) + ".ogg";
        known.insert(file);
        const std::string path = (std::filesystem::path(dir) / file).string();
        const OggInfo w = readOggVorbis(path);
        std::string problem, detail;
        // Collects several problems for one clip, joined by semicolons, so a single run shows them
        // all. The clip still counts as one fault at the end.
        auto fault = [&](const char* what) { problem += problem.empty() ? what : std::string("; ") + what; };
        if (!w.ok) {
            fault(w.error.c_str());
        } else {
            std::error_code ec;
            total += std::filesystem::file_size(path, ec);
            const auto& s = w.samples;
            const std::size_t n = s.size();
            const double dur = static_cast<double>(n) / (w.rate > 0 ? w.rate : 1);
            int peak = 0;
            for (std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
            const double peakDb = toDb(peak / 32768.0);
            char buf[200];
            std::snprintf(buf, sizeof buf, "%6.3f s  peak %6.2f dBFS", dur, peakDb);
            detail = buf;
            if (w.channels != 1 || w.rate != c.storage.rate) fault("format is not mono at the clip's rate");
            // The slack of 1e-9 matters for BGSound, whose length is exactly its maximum of 16 s.
            if (dur < c.minSec - 1e-9 || dur > c.maxSec + 1e-9) fault("duration outside expected range");
            if (peakDb < kPeakDb - kPeakToleranceDb || peakDb > kPeakDb + kPeakToleranceDb) fault("peak level not about -3 dBFS");
            // Must come before the tests below: front and back need a non-empty clip, and the seam
            // test reads 65 samples from each end.
            if (n < 256) {
                fault("too short");
            } else if (c.kind == Kind::OneShot) {
                // The ends aren't compared with exact zero, because the lossy codec leaves a
                // little noise even in silence. 64 of 32768 is about -54 dB.
                const int first = std::abs(static_cast<int>(s.front())), last = std::abs(static_cast<int>(s.back()));
                std::snprintf(buf, sizeof buf, "  ends %d/%d", first, last);
                detail += buf;
                if (first > 64 || last > 64) fault("does not start/end at silence (click)");
            } else {
                if (!seamIsSmooth(s, detail)) fault("loop seam jump too large (click)");
                // ... and as the game's mixer holds it, converted to the device's rate.
                std::string error;
                const std::vector<std::int16_t> played = mixer.load(path, error);
                // The length the loop should have after conversion to the device rate, rounded to
                // the nearest sample. A copy that is shorter or longer would repeat at a different
                // time than the stored loop.
                const auto expected = static_cast<std::size_t>(std::llround(static_cast<double>(n) * GameMixer::kDeviceRate / w.rate));
                detail += "  played:";
                // The order matters: the seam is tested only when loading worked and the length is
                // right, so seamIsSmooth never sees an empty buffer.
                if (!error.empty()) fault(error.c_str());
                else if (played.size() != expected) fault("the mixer's copy is not as long as the loop");
                else if (!seamIsSmooth(played, detail)) fault("loop seam jump too large where played (click)");
            }
        }
        if (!problem.empty()) ++faults;
        std::printf("%-5s %-34s %-7s %s%s%s\n", problem.empty() ? "OK" : "FAULT", file.c_str(),
                    c.kind == Kind::Loop ? "loop" : "oneshot", detail.c_str(), problem.empty() ? "" : "  -> ",
                    problem.c_str());
    }
    std::error_code ec;
    // Files left from clips that are no longer in the table are only warned about: they add no
    // fault and aren't part of the total size. If the folder cannot be opened, the error code
    // leaves the loop empty.
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if ((e.path().extension() == ".ogg" || e.path().extension() == ".wav") && !known.count(e.path().filename().string()))
            std::printf("WARN  %-34s not produced by this tool\n", e.path().filename().string().c_str());
    const double mb = static_cast<double>(total) / 1e6;
    const bool sizeOk = total <= kMaxTotalBytes;
    if (!sizeOk) ++faults;
    std::printf("%-5s total size %.3f MB (limit %.3f MB)\n", sizeOk ? "OK" : "FAULT", mb, static_cast<double>(kMaxTotalBytes) / 1e6);
    std::printf("%s: %d fault(s)\n", faults ? "FAILED" : "PASSED", faults);
    return faults ? 1 : 0;
}

void usage() {
    std::fprintf(stderr,
                 "usage: synth_sounds OUT_DIR        generate all clips into OUT_DIR\n"
                 "       synth_sounds --check DIR    verify the clips in DIR\n"
                 "       synth_sounds --list         list clip names\n");
}

} // namespace

// Exit status is 0 for success, 1 when generate or check found faults, and 2 for wrong arguments,
// so a build script can tell them apart.
int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const Clip& c : kClips) std::printf("%s\t%s\n", c.name, c.kind == Kind::Loop ? "loop" : "oneshot");
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--check") == 0) return check(argv[2]);
    // A single argument that begins with a dash is refused, so a mistyped option, or --check
    // without its folder, prints the usage text instead of creating a folder of that name.
    if (argc == 2 && argv[1][0] != '-') return generate(argv[1]);
    usage();
    return 2;
}
