// Bit helpers: set, clear, toggle and test single bits in place, touching only
// the byte that holds the bit, and a left shift.

#include "outside/convert/tr10convert.h"

namespace {

constexpr int32_t kLastBit = 31;

enum class BitChange { Set, Clear, Toggle };

// The byte that holds the bit, or null for a bit number outside 0..31.
template <class Byte>
Byte* byteOf(Byte* value, int32_t bit) {
    if (value == nullptr || bit < 0 || bit > kLastBit) return nullptr;
    return value + bit / 8;
}

uint8_t maskOf(int32_t bit) { return static_cast<uint8_t>(1u << (bit % 8)); }

void changeBit(void* value, int32_t bit, BitChange change) {
    uint8_t* byte = byteOf(static_cast<uint8_t*>(value), bit);
    if (byte == nullptr) return;
    const uint8_t mask = maskOf(bit);
    switch (change) {
    case BitChange::Set: *byte = static_cast<uint8_t>(*byte | mask); break;
    case BitChange::Clear: *byte = static_cast<uint8_t>(*byte & ~mask); break;
    case BitChange::Toggle: *byte = static_cast<uint8_t>(*byte ^ mask); break;
    }
}

} // namespace

TR10_API_CONVERT void SETBIT(void* value, int32_t bit) { changeBit(value, bit, BitChange::Set); }

TR10_API_CONVERT void CLEARBIT(void* value, int32_t bit) { changeBit(value, bit, BitChange::Clear); }

TR10_API_CONVERT void TOGGLEBIT(void* value, int32_t bit) { changeBit(value, bit, BitChange::Toggle); }

TR10_API_CONVERT void CHANGEBIT(void* value, int32_t bit, int32_t state) {
    changeBit(value, bit, state != 0 ? BitChange::Set : BitChange::Clear);
}

TR10_API_CONVERT int32_t EXAMINEBIT(const void* value, int32_t bit) {
    const uint8_t* byte = byteOf(static_cast<const uint8_t*>(value), bit);
    return byte != nullptr && (*byte & maskOf(bit)) != 0 ? 1 : 0;
}

TR10_API_CONVERT int32_t SHIFTBITSLEFT(int32_t value, int32_t count) {
    if (count < 0 || count > kLastBit) return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(value) << count);
}
