// What the engine keeps apart from the diagram: the values fixed when it
// starts, the two folders it was given and the last text an export returned.
#pragma once

#include "tr10/records.h"

#include <cstdint>
#include <string>

namespace tr10::state {

// Values fixed when the engine starts; they never change afterwards.
struct FixedValues {
    std::string infoCaption;
    std::string errorCaption;
    float checkValue = 0.0f;
    FileKindHeader diagramFileHeader{};
    // Longest single segment used to outline boxes, and the largest extent of
    // a shape being drawn with the mouse.
    int32_t maxSegmentLength = 0;
};

FixedValues& fixed();
std::string& baseFolder();
std::string& tempFolder();
// The backing store of the last text an export returned.
std::string& textResult();

} // namespace tr10::state
