// Single fields of packed stored records.

#include "engine/model/stored_field.h"

#include <cstring>

namespace tr10::model {
namespace {

const unsigned char* bytesAt(const void* record, size_t offset) {
    return static_cast<const unsigned char*>(record) + offset;
}

unsigned char* bytesAt(void* record, size_t offset) { return static_cast<unsigned char*>(record) + offset; }

} // namespace

// Width 1 takes the byte path, and any other width is handled as two bytes. The path decides the
// sign: a byte FF comes back as 255, a 16-bit FFFF as -1.
int32_t readStoredField(const void* record, StoredField field) {
    if (field.width == sizeof(uint8_t)) return *bytesAt(record, field.offset);
    int16_t value;
    std::memcpy(&value, bytesAt(record, field.offset), sizeof value);
    return value;
}

void writeStoredField(void* record, StoredField field, int32_t value) {
    if (field.width == sizeof(uint8_t)) {
        *bytesAt(record, field.offset) = static_cast<uint8_t>(value);
        return;
    }
    // The cast drops the high bits with no range check: 40000 is stored as 9C40 and reads back as
    // -25536, so only -32768..32767 survives a round trip.
    const auto low = static_cast<int16_t>(value);
    std::memcpy(bytesAt(record, field.offset), &low, sizeof low);
}

float readStoredFloat(const void* record, size_t offset) {
    float value;
    std::memcpy(&value, bytesAt(record, offset), sizeof value);
    return value;
}

void writeStoredFloat(void* record, size_t offset, float value) {
    std::memcpy(bytesAt(record, offset), &value, sizeof value);
}

} // namespace tr10::model
