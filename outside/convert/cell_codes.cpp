// Codes kept in ladder cells: connecting-line codes, dashed-line bits under a
// change of orientation, motor reaction-switch bits and transformer cells.

#include "outside/convert/tr10convert.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t kCurrentCodeMask = 0x0Fu;
constexpr uint32_t kSavedCodeMask = 0xF0u;

uint32_t withLineFlags(uint32_t code, int32_t flag1, int32_t flag2, int32_t flag3, int32_t flag4, int32_t save) {
    if (save == 1) code = (code & ~kSavedCodeMask) | ((code & kCurrentCodeMask) << 4);
    const uint32_t flags = (flag1 != 0 ? 1u : 0u) | (flag2 != 0 ? 2u : 0u) | (flag3 != 0 ? 4u : 0u) |
                           (flag4 != 0 ? 8u : 0u);
    return (code & ~kCurrentCodeMask) | flags;
}

// Connection points k = 1..6 own dashed bit k - 1; a change of orientation
// exchanges the points of these pairs (first matching rule).
using PointPairs = std::vector<std::pair<int32_t, int32_t>>;

PointPairs exchangedPoints(int32_t side, int32_t orientation) {
    const bool halfTurn = (orientation & 0x1) != 0;
    const bool flipAcross = (orientation & 0x4) != 0;  // bit 2
    const bool flipAlong = (orientation & 0x8) != 0;   // bit 3
    const bool horizontalCell = side == 1;
    if (halfTurn) return {{1, 4}, {2, 3}, {5, 6}};
    if ((flipAcross && horizontalCell) || (flipAlong && !horizontalCell)) return {{1, 2}, {3, 4}};
    if ((flipAcross && !horizontalCell) || (flipAlong && horizontalCell)) return {{1, 3}, {2, 4}, {5, 6}};
    return {};
}

uint32_t exchangeBits(uint32_t bits, int32_t pointA, int32_t pointB) {
    const uint32_t maskA = 1u << (pointA - 1);
    const uint32_t maskB = 1u << (pointB - 1);
    const bool a = (bits & maskA) != 0;
    const bool b = (bits & maskB) != 0;
    bits &= ~(maskA | maskB);
    return bits | (b ? maskA : 0u) | (a ? maskB : 0u);
}

// Reaction switches of one key: bit 0 of the nibble activates the NC
// switches, bit 1 releases them, bit 2 activates the NO switches, bit 3
// releases them. Key 0 (normal run) uses status bits 1..4, key 1 (overload)
// bits 5..8.
enum class KeyWork { Unchanged, Activate, Release };

constexpr uint32_t kActivateNibble = 0x5u;  // activate NC and NO
constexpr uint32_t kReleaseNibble = 0xAu;   // release NC and NO

uint32_t withKeyWork(uint32_t status, int32_t key, KeyWork work) {
    if (work == KeyWork::Unchanged) return status;
    const int32_t shift = 1 + 4 * key;
    const uint32_t nibble = work == KeyWork::Activate ? kActivateNibble : kReleaseNibble;
    return (status & ~(0xFu << shift)) | (nibble << shift);
}

struct MotorEventWork {
    KeyWork normalRun;
    KeyWork overload;
};

// Events 1..6: start, stop, overload cleared, locked rotor cleared or phase
// back, stalled, overloaded. A stop releases every reaction switch.
constexpr std::array<MotorEventWork, 6> kMotorEvents{{
    {KeyWork::Activate, KeyWork::Unchanged},
    {KeyWork::Release, KeyWork::Release},
    {KeyWork::Unchanged, KeyWork::Release},
    {KeyWork::Activate, KeyWork::Release},
    {KeyWork::Release, KeyWork::Activate},
    {KeyWork::Activate, KeyWork::Activate},
}};

} // namespace

TR10_API_CONVERT void SETCONNECTINGLINE(uint8_t* lineCode, int32_t flag1, int32_t flag2, int32_t flag3,
                                        int32_t flag4, int32_t save) {
    if (lineCode == nullptr) return;
    *lineCode = static_cast<uint8_t>(withLineFlags(*lineCode, flag1, flag2, flag3, flag4, save));
}

TR10_API_CONVERT void SETCONNECTINGLINELONG(int32_t* lineCode, int32_t flag1, int32_t flag2, int32_t flag3,
                                            int32_t flag4, int32_t save) {
    if (lineCode == nullptr) return;
    *lineCode = static_cast<int32_t>(withLineFlags(static_cast<uint32_t>(*lineCode), flag1, flag2, flag3, flag4, save));
}

TR10_API_CONVERT void CLEARCONNECTINGLINEBUFFER(uint8_t* lineCode) {
    if (lineCode != nullptr) *lineCode = static_cast<uint8_t>(*lineCode & kCurrentCodeMask);
}

TR10_API_CONVERT int32_t ROTATEEXTRALINESTYLEBITS(int32_t side, int32_t orientation, int32_t bits) {
    uint32_t result = static_cast<uint32_t>(bits);
    for (const auto& [pointA, pointB] : exchangedPoints(side, orientation)) result = exchangeBits(result, pointA, pointB);
    return static_cast<int32_t>(result);
}

TR10_API_CONVERT void SETMOTORSTATUSBITS(int32_t* status, int32_t event) {
    if (status == nullptr || event < 1 || event > static_cast<int32_t>(kMotorEvents.size())) return;
    const MotorEventWork& work = kMotorEvents[static_cast<size_t>(event - 1)];
    uint32_t bits = static_cast<uint32_t>(*status);
    bits = withKeyWork(bits, 0, work.normalRun);
    bits = withKeyWork(bits, 1, work.overload);
    *status = static_cast<int32_t>(bits);
}

TR10_API_CONVERT int32_t ISCELLPARTOFXFMR(int32_t symbolPointer) {
    if (symbolPointer >= 2 && symbolPointer <= 6) return 2;
    if (symbolPointer == -2) return 1;
    if (symbolPointer == -3) return 3;
    return 0;
}

namespace {

struct XfmrMiddle {
    int32_t rung;
    int32_t side;
    int32_t column;
    bool operator==(const XfmrMiddle&) const = default;
};

// The middle cell a transformer code at the cell implies; none for another code.
std::optional<XfmrMiddle> impliedMiddle(int32_t symbolPointer, int32_t rung, int32_t side, int32_t column) {
    int32_t step = 0;
    switch (ISCELLPARTOFXFMR(symbolPointer)) {
    case 1: step = 1; break;
    case 2: step = 0; break;
    case 3: step = -1; break;
    default: return std::nullopt;
    }
    if (side == 1) return XfmrMiddle{rung + step, side, column};
    return XfmrMiddle{rung, side, column + step};
}

} // namespace

TR10_API_CONVERT int32_t ARECELLSPARTOFSAMEXFMR(int32_t symbolPointer1, int32_t rung1, int32_t side1,
                                                int32_t column1, int32_t symbolPointer2, int32_t rung2,
                                                int32_t side2, int32_t column2) {
    const std::optional<XfmrMiddle> first = impliedMiddle(symbolPointer1, rung1, side1, column1);
    const std::optional<XfmrMiddle> second = impliedMiddle(symbolPointer2, rung2, side2, column2);
    return first && second && *first == *second ? 1 : 0;
}
