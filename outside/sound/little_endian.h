// Little-endian integers in byte buffers, for the file layouts of the library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tr10se {

inline uint32_t readU32(const uint8_t* bytes) {
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

inline uint16_t readU16(const uint8_t* bytes) {
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

// Writes values one after another into a buffer sized beforehand for all of them.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& buffer) : m_at(buffer.data()) {}

    void u16(uint16_t value) {
        for (int shift = 0; shift < 16; shift += 8) *m_at++ = static_cast<uint8_t>(value >> shift);
    }
    void u32(uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) *m_at++ = static_cast<uint8_t>(value >> shift);
    }
    void bytes(const void* data, size_t count) {
        if (count > 0) std::memcpy(m_at, data, count);
        m_at += count;
    }

private:
    uint8_t* m_at;
};

} // namespace tr10se
