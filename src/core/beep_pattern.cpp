/*
 * Synthesizes one cycle of the alarm tone by appending beeps and silences in turn; at the
 * constants below it lasts 4 * 0.12 + 3 * 0.08 + 0.4 = 1.12 seconds.
 */
#include "core/beep_pattern.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPitchHz = 1000.0;
// Below the 16-bit maximum, so the cast in appendBeep cannot overflow.
constexpr double kAmplitude = 0.6 * 32767;
constexpr int kBeeps = 4;
constexpr double kBeepSeconds = 0.12;
constexpr double kGapSeconds = 0.08;
constexpr double kPauseSeconds = 0.4;
// Rising and falling edge of each beep; a hard edge would click.
constexpr double kEdgeSeconds = 0.005;

// Appends one beep of `frames` samples with soft edges.
void appendBeep(std::vector<std::int16_t>& samples, int frames, int sampleRate) {
    // At least one sample, since the envelope divides by it even at very low rates.
    const int edge = std::max(1, static_cast<int>(kEdgeSeconds * sampleRate));
    for (int i = 0; i < frames; ++i) {
        // Distance to the nearer end, which makes the fade-out mirror the fade-in.
        const int fromEdge = std::min(i, frames - 1 - i);
        // A raised cosine: 0 at the outermost sample, 0.5 halfway through the edge, 1 from `edge`
        // on.
        const double envelope =
            fromEdge >= edge ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * fromEdge / edge);
        const double phase = 2 * std::numbers::pi * kPitchHz * i / sampleRate;
        samples.push_back(static_cast<std::int16_t>(kAmplitude * envelope * std::sin(phase)));
    }
}

} // namespace

std::vector<std::int16_t> beepPattern(int sampleRate) {
    std::vector<std::int16_t> samples;
    const int beep = static_cast<int>(kBeepSeconds * sampleRate);
    const int gap = static_cast<int>(kGapSeconds * sampleRate);
    const int pause = static_cast<int>(kPauseSeconds * sampleRate);
    for (int i = 0; i < kBeeps; ++i) {
        appendBeep(samples, beep, sampleRate);
        samples.insert(samples.end(), i + 1 < kBeeps ? gap : pause, 0);
    }
    return samples;
}
