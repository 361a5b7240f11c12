// Input, bounding-box and search queries.

#include "engine/model/queries.h"

#include "platform/user/input_state.h"
#include "tr10/constants.h"

#include <algorithm>
#include <array>

namespace tr10::model {
namespace {

// Reads key states, grows bounding boxes and searches a table. A box starts as kUnwidenedBounds
// and widenByObject passes each object's points here; edges only move outward, so the order of
// objects does not matter.
void widenByPoint(int32_t x, int32_t y, Bounds& box) {
    box.minX = std::min(box.minX, x);
    box.minY = std::min(box.minY, y);
    box.maxX = std::max(box.maxX, x);
    box.maxY = std::max(box.maxY, y);
}

} // namespace

int32_t pressedMouseButton() {
    namespace user = platform::user;
    constexpr std::array<int32_t, 3> kButtons{user::VK_LBUTTON, user::VK_RBUTTON, user::VK_MBUTTON};
    for (size_t i = 0; i < kButtons.size(); ++i) {
        if (user::asyncKeyState(kButtons[i]) != 0) return static_cast<int32_t>(i) + 1;
    }
    return 0;
}

bool escapeKeyDown() {
    // Masking leaves only the down state, so an earlier press already released does not count
    // here.
    return (platform::user::asyncKeyState(platform::user::VK_ESCAPE) & platform::user::kKeyDownBit) != 0;
}

void widenByObject(const DrawingObjectShort& object, Bounds& box) {
    widenByPoint(object.values[0], object.values[1], box);
    // Relies on kObjectPoint ranking below the kinds with two points.
    if (object.kind > kObjectPoint) widenByPoint(object.values[2], object.values[3], box);
}

int32_t findLongInArray(const std::vector<int32_t>& values, int32_t key) {
    // Entry 0 is skipped, as 0 means not found.
    for (size_t position = 1; position < values.size(); ++position) {
        if (values[position] == key) return static_cast<int32_t>(position);
    }
    return 0;
}

} // namespace tr10::model
