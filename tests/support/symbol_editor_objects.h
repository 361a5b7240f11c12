// Drawing objects as the symbol editor keeps them, for tests: a kind, two
// corners, a frame of picture list 0, a status, width 1, the pen colour.
#pragma once

#include "tr10.h"

#include <cstdint>
#include <ostream>

namespace testing_support {

struct UnitBox {
    int16_t x1, y1, x2, y2;
    bool operator==(const UnitBox&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const UnitBox& box) {
    return out << "(" << box.x1 << ", " << box.y1 << ")-(" << box.x2 << ", " << box.y2 << ")";
}

inline DrawingObjectShort EditorObject(uint8_t kind, UnitBox box, int16_t frame = 1, int16_t status = 0,
                                       int32_t pen = 0) {
    DrawingObjectShort object{};
    object.group = frame;
    object.kind = kind;
    object.status = status;
    object.values[0] = box.x1;
    object.values[1] = box.y1;
    object.values[2] = box.x2;
    object.values[3] = box.y2;
    object.values[9] = 1;
    object.color1 = pen;
    return object;
}

} // namespace testing_support
