// WAV files: RIFF chunks "fmt " and "data"; other chunks are skipped.

#include "outside/sound/wav.h"

#include "outside/sound/little_endian.h"

#include <cstring>

namespace tr10se {
namespace {

// Parses and builds uncompressed PCM WAV files held in memory. readWavInfo walks the chunks until
// it has met both a format and a data chunk, in either order, and has checkFormat reject what
// cannot be played. Errors travel back as text, an empty string meaning success. makeWavFile
// writes one chunk of each kind using the same size constants.
constexpr uint16_t kPcmFormatTag = 1;
constexpr uint32_t kRiffHeaderBytes = 12;
constexpr uint32_t kChunkHeaderBytes = 8;
constexpr uint32_t kFmtBytes = 16;

bool hasTag(const uint8_t* bytes, const char* tag) { return std::memcmp(bytes, tag, 4) == 0; }

// Needs at least kFmtBytes readable bytes at fmt. The fields are stored before they are checked,
// so a rejected file still leaves its values in format.
std::string checkFormat(const uint8_t* fmt, PcmFormat& format) {
    if (readU16(fmt) != kPcmFormatTag) return "the sound is compressed; only PCM sounds can be played";
    format.channels = readU16(fmt + 2);
    format.sampleRate = readU32(fmt + 4);
    format.bitsPerSample = readU16(fmt + 14);
    if (format.channels < 1 || format.channels > 2) return "the sound has neither one nor two channels";
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16) return "the sound has neither 8 nor 16 bits per sample";
    if (format.sampleRate < 1000 || format.sampleRate > 192000) return "the sound's sample rate is out of range";
    // For 16-bit stereo at 22050 Hz the block size must be 2 * 16 / 8 = 4 and the byte rate 22050
    // * 4 = 88200.
    if (readU16(fmt + 12) != format.blockAlign() || readU32(fmt + 8) != format.byteRate()) {
        return "the sound's block size or byte rate does not fit its format";
    }
    return "";
}

} // namespace

std::string readWavInfo(std::span<const uint8_t> file, WavInfo& info) {
    const uint8_t* bytes = file.data();
    if (file.size() < kRiffHeaderBytes || !hasTag(bytes, "RIFF") || !hasTag(bytes + 8, "WAVE")) {
        return "not a WAV file";
    }
    bool haveFormat = false;
    bool haveData = false;
    uint64_t at = kRiffHeaderBytes;
    while (at + kChunkHeaderBytes <= file.size() && !(haveFormat && haveData)) {
        const uint8_t* chunk = bytes + at;
        const uint64_t size = readU32(chunk + 4);
        const uint64_t body = at + kChunkHeaderBytes;
        // The sum is taken in 64 bits, so a chunk size near the 32-bit limit cannot wrap round and
        // pass.
        if (body + size > file.size()) return "the WAV file is truncated";
        if (hasTag(chunk, "fmt ")) {
            if (size < kFmtBytes) return "the WAV format chunk is too short";
            const std::string error = checkFormat(bytes + body, info.format);
            if (!error.empty()) return error;
            haveFormat = true;
        } else if (hasTag(chunk, "data")) {
            info.dataOffset = static_cast<uint32_t>(body);
            info.dataBytes = static_cast<uint32_t>(size);
            haveData = true;
        }
        // A body of 5 bytes at offset 20 puts the next chunk at 26, not 25.
        at = body + size + (size & 1); // chunks are padded to an even length
    }
    if (!haveFormat || !haveData) return "the WAV file lacks its format or its samples";
    // Left until after the loop because the data chunk may come before the format. With 4-byte
    // frames, 10 bytes become 8.
    info.dataBytes -= info.dataBytes % info.format.blockAlign();
    if (info.dataBytes == 0) return "the WAV file holds no samples";
    return "";
}

std::vector<uint8_t> makeWavFile(const PcmFormat& format, std::span<const uint8_t> samples) {
    const auto dataBytes = static_cast<uint32_t>(samples.size());
    const uint32_t padding = dataBytes & 1; // chunks are padded to an even length
    std::vector<uint8_t> file(kRiffHeaderBytes + kChunkHeaderBytes + kFmtBytes + kChunkHeaderBytes + dataBytes + padding);
    ByteWriter out(file);
    out.bytes("RIFF", 4);
    // The RIFF size leaves out its own tag and size field, 8 bytes. Three sample bytes make a
    // 48-byte file that states 40 here.
    out.u32(static_cast<uint32_t>(file.size()) - kChunkHeaderBytes);
    out.bytes("WAVE", 4);
    out.bytes("fmt ", 4);
    out.u32(kFmtBytes);
    out.u16(kPcmFormatTag);
    out.u16(format.channels);
    out.u32(format.sampleRate);
    out.u32(format.byteRate());
    out.u16(format.blockAlign());
    out.u16(format.bitsPerSample);
    out.bytes("data", 4);
    out.u32(dataBytes);
    out.bytes(samples.data(), samples.size());
    return file;
}

} // namespace tr10se
