// A text of one of the engine's string tables, read through its length and
// text exports into a blank-filled buffer, as the engine fills only that far.
#pragma once

#include "platform/text/cp1252.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <string>

namespace shell {

using EngineTextLength = int32_t (*)(int32_t index);
using EngineTextRead = void (*)(int32_t index, char* buffer);

// Empty for an index the table does not hold.
inline QString EngineText(EngineTextLength length, EngineTextRead read, int32_t index) {
    std::string buffer(static_cast<size_t>(std::max(length(index), 0)), ' ');
    read(index, buffer.data());
    return platform::text::fromCp1252(buffer);
}

} // namespace shell
