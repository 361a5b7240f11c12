// The 133-byte header that starts every data file the system writes in its
// own format: title, end-of-text bytes, file kind, version and check value.
#pragma once

#include "tr10/records.h"

#include <cstdint>
#include <string_view>

namespace tr10::state {

// Single-precision form of the check value 12345.54321 that closes headers
// and data files.
constexpr float kCheckValue = 12345.54321f;

FileKindHeader makeFileKindHeader(std::string_view title, int16_t kind, float version);

} // namespace tr10::state
