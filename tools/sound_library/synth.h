// Small sound synthesis for the standard sound-effect library: mono signals
// at one sample rate, built from tones, noise, resonators and envelopes.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace sound_library {

inline constexpr uint32_t kSampleRate = 22050;

using Signal = std::vector<double>;
// A value over time in seconds (a frequency in Hz, a gain, a speed).
using Curve = std::function<double(double seconds)>;

size_t samplesFor(double seconds);

Signal silence(double seconds);

// A tone whose fundamental follows the curve; harmonic k (from 1) has the
// amplitude harmonics[k-1]. Frequencies are integrated, so sweeps are smooth.
Signal tone(double seconds, const Curve& frequency, const std::vector<double>& harmonics);

// White noise from a fixed seed, so the library is the same on every build.
Signal noise(double seconds, uint32_t seed);

// Noise low-passed around the loop, so its end joins its start without a step.
Signal loopedNoise(double seconds, double cutoffHz, uint32_t seed);

// The signal scaled so that its loudest sample is 1, for mixing parts by gain.
Signal normalised(Signal signal);

// Multiplies the signal by the curve.
void shape(Signal& signal, const Curve& gain);

// A decaying ring at the frequency, struck by the signal (a two-pole resonator).
Signal resonate(const Signal& strike, double frequencyHz, double decaySeconds);

// Adds the part into the signal from a moment on, with a gain; the signal
// grows when the part reaches past its end. With wrap, the part wraps around
// the end instead, which keeps a loop seamless.
void addAt(Signal& signal, const Signal& part, double atSeconds, double gain, bool wrap = false);

// An envelope: rises over attack seconds, then decays by e every decay seconds.
Curve strike(double attackSeconds, double decaySeconds);

// 16-bit signed little-endian samples, all the signals scaled by one gain so
// that the loudest sample reaches the peak (0 to 1).
std::vector<std::vector<uint8_t>> toPcm16(const std::vector<Signal>& signals, double peak);

} // namespace sound_library
