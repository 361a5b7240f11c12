// WAV files: checking a stored file and finding its samples, and writing one.
// Only uncompressed PCM (8-bit unsigned or 16-bit signed, mono or stereo).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tr10se {

struct PcmFormat {
    uint16_t channels = 1;
    uint32_t sampleRate = 22050;
    uint16_t bitsPerSample = 16;

    uint16_t blockAlign() const { return static_cast<uint16_t>(channels * bitsPerSample / 8); }
    uint32_t byteRate() const { return sampleRate * blockAlign(); }
};

// Where the samples of a checked WAV file lie.
struct WavInfo {
    PcmFormat format;
    uint32_t dataOffset = 0;
    uint32_t dataBytes = 0; // whole sample frames, above 0
};

// Checks a WAV file held in memory; "" and info filled, or an error text.
std::string readWavInfo(std::span<const uint8_t> file, WavInfo& info);

// A complete WAV file for the samples (whole frames in the given format).
std::vector<uint8_t> makeWavFile(const PcmFormat& format, std::span<const uint8_t> samples);

} // namespace tr10se
