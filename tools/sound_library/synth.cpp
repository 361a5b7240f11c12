// Synthesis primitives for the standard sound-effect library.

#include "tools/sound_library/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound_library {
namespace {

// Builds and combines mono signals held as vectors of doubles, with curves evaluated at each
// sample's time. Generators create a signal, shape and addAt change one in place, and toPcm16
// comes last, turning a group of signals into bytes. Levels may exceed 1 while mixing, since only
// that final step fits them to the 16-bit range.
constexpr double kTwoPi = 2.0 * std::numbers::pi;

double secondsAt(size_t sample) { return static_cast<double>(sample) / kSampleRate; }

// A small xorshift generator: the same noise on every machine.
class NoiseSource {
public:
    // A zero state would stay zero under xor and shifts, so seed 0 is replaced and gives the same
    // noise as seed 1.
    explicit NoiseSource(uint32_t seed) : m_state(seed ? seed : 1) {}
    double next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        // The state runs from 1 to 2^32 - 1, so the result lies strictly between -1 and 1.
        return static_cast<double>(m_state) / 2147483648.0 - 1.0;
    }

private:
    uint32_t m_state;
};

double peakOf(const Signal& signal) {
    double loudest = 0.0;
    for (double value : signal) loudest = std::max(loudest, std::abs(value));
    return loudest;
}

} // namespace

// Rounds to the nearest sample: 0.004 s is 88.2, so 88 samples.
size_t samplesFor(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

Signal silence(double seconds) { return Signal(samplesFor(seconds), 0.0); }

Signal tone(double seconds, const Curve& frequency, const std::vector<double>& harmonics) {
    Signal signal = silence(seconds);
    double phase = 0.0; // in cycles of the fundamental
    for (size_t i = 0; i < signal.size(); ++i) {
        double value = 0.0;
        for (size_t k = 0; k < harmonics.size(); ++k) {
            value += harmonics[k] * std::sin(kTwoPi * phase * static_cast<double>(k + 1));
        }
        signal[i] = value;
        phase += frequency(secondsAt(i)) / kSampleRate;
        // Dropping whole cycles changes no harmonic, as each is a whole multiple of the phase, and
        // keeps the number small and precise.
        phase -= std::floor(phase);
    }
    return signal;
}

Signal noise(double seconds, uint32_t seed) {
    Signal signal = silence(seconds);
    NoiseSource source(seed);
    for (double& value : signal) value = source.next();
    return signal;
}

Signal loopedNoise(double seconds, double cutoffHz, uint32_t seed) {
    const Signal white = noise(seconds, seed);
    Signal signal(white.size(), 0.0);
    // Coefficient of a one-pole low-pass filter: a cutoff of 900 Hz gives about 0.23, so each step
    // closes that share of the gap to the input.
    const double smoothing = 1.0 - std::exp(-kTwoPi * cutoffHz / kSampleRate);
    double state = 0.0;
    // The first pass only settles the filter, so the second pass's end and
    // start meet as if the noise had always been looping.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < white.size(); ++i) {
            state += smoothing * (white[i] - state);
            signal[i] = state;
        }
    }
    return signal;
}

// A silent or empty signal comes back unchanged, which avoids dividing by zero.
Signal normalised(Signal signal) {
    const double loudest = peakOf(signal);
    if (loudest > 0.0) {
        for (double& value : signal) value /= loudest;
    }
    return signal;
}

void shape(Signal& signal, const Curve& gain) {
    for (size_t i = 0; i < signal.size(); ++i) signal[i] *= gain(secondsAt(i));
}

Signal resonate(const Signal& strike, double frequencyHz, double decaySeconds) {
    // Chosen so that the ring falls by a factor of e in decaySeconds. A positive decay keeps it
    // below 1, without which the feedback would not die away.
    const double radius = std::exp(-1.0 / (decaySeconds * kSampleRate));
    const double a1 = 2.0 * radius * std::cos(kTwoPi * frequencyHz / kSampleRate);
    const double a2 = -radius * radius;
    // Five decay times of tail let the ring fall to about 0.7 % before it is cut.
    Signal ring(strike.size() + samplesFor(decaySeconds * 5.0), 0.0);
    double y1 = 0.0;
    double y2 = 0.0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const double input = i < strike.size() ? strike[i] : 0.0;
        const double y = input + a1 * y1 + a2 * y2;
        ring[i] = y;
        y2 = y1;
        y1 = y;
    }
    return ring;
}

void addAt(Signal& signal, const Signal& part, double atSeconds, double gain, bool wrap) {
    const size_t start = samplesFor(atSeconds);
    if (!wrap && start + part.size() > signal.size()) signal.resize(start + part.size(), 0.0);
    // Without wrap the resize has made room, so the modulo changes nothing. With wrap it folds
    // even a part longer than the signal, which must not be empty then.
    for (size_t i = 0; i < part.size(); ++i) signal[(start + i) % signal.size()] += gain * part[i];
}

Curve strike(double attackSeconds, double decaySeconds) {
    return [attackSeconds, decaySeconds](double t) {
        // A zero attack never enters this branch, so there is no division by zero and the envelope
        // starts at 1.
        if (t < attackSeconds) return t / attackSeconds;
        return std::exp(-(t - attackSeconds) / decaySeconds);
    };
}

std::vector<std::vector<uint8_t>> toPcm16(const std::vector<Signal>& signals, double peak) {
    // The tiny floor keeps the division below defined when every signal is silent.
    double loudest = 1e-9;
    for (const Signal& signal : signals) loudest = std::max(loudest, peakOf(signal));
    const double gain = peak * 32767.0 / loudest;
    std::vector<std::vector<uint8_t>> result;
    for (const Signal& signal : signals) {
        std::vector<uint8_t>& bytes = result.emplace_back();
        bytes.reserve(signal.size() * 2);
        for (double value : signal) {
            const auto sample = static_cast<int16_t>(std::lround(std::clamp(value * gain, -32767.0, 32767.0)));
            // Low byte first: a sample of -2 becomes FE FF.
            bytes.push_back(static_cast<uint8_t>(sample & 0xFF));
            bytes.push_back(static_cast<uint8_t>((sample >> 8) & 0xFF));
        }
    }
    return result;
}

} // namespace sound_library
