// One 8- or 16-bit field of a packed stored record, found by its byte offset:
// bytes read as 0..255, 16-bit fields sign-extended, and a write keeps the
// low 8 or 16 bits of its 32-bit value. Packed fields are misaligned, so they
// are read and written through their bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tr10::model {

struct StoredField {
    size_t offset;
    size_t width;  // 1 or 2 bytes
};

// The field of a packed record that a member names.
#define TR10_STORED_FIELD(Record, member) \
    ::tr10::model::StoredField { offsetof(Record, member), sizeof(Record::member) }

int32_t readStoredField(const void* record, StoredField field);
void writeStoredField(void* record, StoredField field, int32_t value);

// A single-precision field, bit for bit.
float readStoredFloat(const void* record, size_t offset);
void writeStoredFloat(void* record, size_t offset, float value);

} // namespace tr10::model
