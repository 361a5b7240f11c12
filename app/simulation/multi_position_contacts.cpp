// The contacts of a multi-position control head and their positions, read
// from and stored in the head's assignment records.

#include "app/simulation/multi_position_contacts.h"

#include "app/editing/edit_step.h"
#include "app/output/report_texts.h"
#include "app/simulation/cell_description.h"
#include "tr10.h"

namespace simulation {
namespace {

// Reads a head's contacts from an unbroken run of assignment records and writes their positions
// back in the same order. ReadSelectorHead gives out the assignment pointer as the parent, and
// StoreContactPositions uses it to find the run again. List entry k therefore belongs to record
// first + k, and a caller must keep the order it was given.
constexpr int32_t kPositionByte = 0xFF;

QString shownDescription(int32_t rung, int32_t side, int32_t column) {
    const QString text = OneLineDescription(rung, side, column);
    return text.isEmpty() ? QStringLiteral("<No Description>") : text;
}

// The head's positions of all eight bits.
uint8_t positionMask(int32_t positions) { return static_cast<uint8_t>((1u << positions) - 1u); }

// Bits past the head's positions are masked off: with 3 positions the mask is 7, so a stored 0x1D
// is shown as 0x05.
SelectorContact contactOf(const LadAssignment& record, int32_t positions) {
    const QString side = record.side == 0 ? QStringLiteral("Vertical") : QStringLiteral("Horizontal");
    return {shownDescription(record.rung, record.side, record.column),
            QStringLiteral("%1,%2,%3").arg(record.rung).arg(record.column).arg(side),
            static_cast<uint8_t>(record.positionBits[0] & positionMask(positions))};
}

} // namespace

SelectorHead ReadSelectorHead(int32_t rung, int32_t side, int32_t column) {
    SelectorHead head;
    const int32_t symbol = GETLADINDEXSYMBOLPTR(rung, side, column);
    head.positions = symbol > 0 ? output::PositionCount(GETLADSYMBOLCLASS(symbol)) : 0;
    head.description = shownDescription(rung, side, column);
    head.contactCount = GETTOTALASSIGNMENTS(rung, side, column);
    const int32_t pointer = GETLADINDEXASSIGNMENTPTR(rung, side, column);
    // The head returned here keeps its description and count, but its parent stays 0, which
    // StoreContactPositions ignores.
    if (pointer <= 0 || head.contactCount <= 0) return head;
    head.parent = pointer;
    // The end number is inclusive, and a start of 0 or less reads no record.
    for (int32_t n = GETLADASSIGNMENTPTRSSTART(pointer); n > 0 && n <= GETLADASSIGNMENTPTRSEND(pointer); ++n) {
        LadAssignment record{};
        GETLADASSIGNMENTSTRUCTURE(n, &record);
        head.contacts.push_back(contactOf(record, head.positions));
    }
    return head;
}

void StoreContactPositions(int32_t parent, const std::vector<uint8_t>& positions) {
    if (parent <= 0) return;
    editing::EditStep step;
    const int32_t first = GETLADASSIGNMENTPTRSSTART(parent);
    for (size_t row = 0; row < positions.size() && first > 0; ++row) {
        const int32_t n = first + static_cast<int32_t>(row);
        if (n > GETLADASSIGNMENTPTRSEND(parent)) break;
        LadAssignment record{};
        GETLADASSIGNMENTSTRUCTURE(n, &record);
        // The whole low byte is replaced, not just the head's positions: 0x0305 with 0x02 becomes
        // 0x0302. The record was read first so that its other fields go back unchanged.
        record.positionBits[0] = (record.positionBits[0] & ~kPositionByte) | positions[row];
        SETLADASSIGNMENTSTRUCTURE(n, &record);
        step.Changed();
    }
}

} // namespace simulation
