// Writes a music-like 16-bit stereo WAV at 44100 Hz: a melody of plucked notes with
// harmonics on the left, slower chords on the right, and a little noise on both, so the
// encoders work as hard as on real music (silence or a pure tone would flatter them).
#include <sndfile.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 6.283185307179586;
// Nine notes in rising order. The chord code indexes up to root + 4, so a shorter table would need
// a smaller range of roots.
constexpr std::array kScale{220.0, 246.94, 277.18, 329.63, 369.99, 440.0, 493.88, 554.37, 659.26};

// One note in progress. Phase and age carry over from sample to sample, so a note runs on unbroken
// across block borders until a new Voice replaces it.
struct Voice
{
    double frequency = 220;
    double phase = 0;
    double age = 0; // seconds since the note started

    // Sums six harmonics, each weighted by 1 / its number, and fades them by exp(-age * decay), so
    // a larger decay dies away sooner. Each call moves the note on by one frame.
    double next(double decay)
    {
        // sin(h x) by the Chebyshev recurrence: one sine and one cosine per sample.
        const double twoCos = 2 * std::cos(phase);
        // The recurrence starts from sin(0) = 0 and sin(x); its first step gives 2 cos(x) sin(x) -
        // 0 = sin(2x).
        double previous = 0;
        double current = std::sin(phase);
        double sample = 0;
        for (int harmonic = 1; harmonic <= 6; ++harmonic) {
            sample += current / harmonic;
            const double following = twoCos * current - previous;
            previous = current;
            current = following;
        }
        phase += kTwoPi * frequency / kRate;
        // Taking off whole turns leaves every harmonic unchanged, and keeps the phase small enough
        // not to lose precision.
        if (phase > kTwoPi * 1000)
            phase = std::fmod(phase, kTwoPi);
        age += 1.0 / kRate;
        return sample * std::exp(-age * decay);
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.wav SECONDS\n", argv[0]);
        return 2;
    }
    const long seconds = std::strtol(argv[2], nullptr, 10);
    if (seconds <= 0) {
        std::fprintf(stderr, "%s: SECONDS must be a positive number\n", argv[0]);
        return 2;
    }
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE *out = sf_open(argv[1], SFM_WRITE, &info);
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], argv[1], sf_strerror(nullptr));
        return 1;
    }

    // The fixed seed makes each run of the same build draw the same notes and noise.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> pick(0, kScale.size() - 1);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    Voice melody;
    std::array<Voice, 3> chord;
    const long total = seconds * kRate;
    const long noteLength = kRate / 4;
    const long chordLength = kRate * 2;
    std::vector<short> block(2 * 4096);
    long done = 0;
    while (done < total) {
        const long frames = std::min<long>(4096, total - done);
        for (long i = 0; i < frames; ++i, ++done) {
            // Frame 0 meets both conditions, so melody and chord are set before the first sample
            // is taken.
            if (done % noteLength == 0)
                melody = Voice{kScale[pick(random)] * 2, 0, 0};
            if (done % chordLength == 0) {
                // The root is 0 to 4 and the chord takes every second note above it: root 4 gives
                // 4, 6 and 8, the last index.
                const std::size_t root = pick(random) % 5;
                for (std::size_t v = 0; v < chord.size(); ++v)
                    chord[v] = Voice{kScale[root + 2 * v] / 2, 0, 0};
            }
            double harmony = 0;
            for (Voice &voice : chord)
                harmony += voice.next(0.6) / 3;
            const double tune = melody.next(4.0);
            const double left = tune * 0.6 + harmony * 0.3;
            const double right = tune * 0.15 + harmony * 0.7;
            // Six harmonics sum to less than 1.86, so the left channel stays below 0.9 * 1.86 *
            // 0.5 + 0.01, about 0.85 of full scale, and fits a short.
            block[2 * i] =
                static_cast<short>(std::lround((left * 0.5 + noise(random) * 0.01) * 32767));
            block[2 * i + 1] =
                static_cast<short>(std::lround((right * 0.5 + noise(random) * 0.01) * 32767));
        }
        if (sf_writef_short(out, block.data(), frames) != frames) {
            std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], argv[1], sf_strerror(out));
            sf_close(out);
            return 1;
        }
    }
    if (sf_close(out) != 0) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
