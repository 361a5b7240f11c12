// A pasted block's sources: the cells' lines are kept aside while the engine
// makes each source, then the stored colours, styles and line bits restored.

#include "app/editing/paste_sources.h"

#include "app/editing/symbol_placing.h"
#include "outside/convert/tr10convert.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace editing::paste {

namespace {

// Recreates the block's power sources through the engine's own placing calls and then puts the
// file's details on top. For each source the line codes of its cells are shifted aside, the engine
// is asked to make it, and on success the stored colours and wire styles are written to the new
// entries and cells. A refusal by the engine ends that kind of source with one warning, and those
// already made stay.
constexpr char kTooManyPowerPoints[] =
    "One or more sets of power points could not be added during the pasting procedure. The maximum number of power "
    "points and transformers combined cannot exceed ten. Adding additional power points would put the total over "
    "ten.";
constexpr char kTooManyTransformers[] =
    "One or more transformer could not be added during the pasting procedure. The maximum number of power points "
    "and transformers combined cannot exceed ten. Adding additional transformers would put the total over ten.";

// The cell's connecting-line codes kept in their upper half before a source is made.
void saveLines(int32_t rung, int32_t side, int32_t column) {
    // A shift by four bits moves the code out of the lower half: a code of 3 becomes 48. This must
    // run before the engine call, and once per cell.
    SETLADINDEXLTLINE(rung, side, column, SHIFTBITSLEFT(GETLADINDEXLTLINE(rung, side, column), 4));
    SETLADINDEXRBLINE(rung, side, column, SHIFTBITSLEFT(GETLADINDEXRBLINE(rung, side, column), 4));
}

void setCellStyles(int32_t rung, int32_t side, int32_t column, int32_t leftTop, int32_t rightBottom) {
    LadIndexCell cell{};
    // The whole cell is read and written back so that only its two wire styles change.
    GETLADINDEX(rung, side, column, &cell);
    cell.wireStyles[kLeftTopStyle] = static_cast<uint8_t>(leftTop);
    cell.wireStyles[kRightBottomStyle] = static_cast<uint8_t>(rightBottom);
    SETLADINDEX(rung, side, column, &cell);
}

void restoreLineBits(int32_t rung, int32_t side, int32_t column, const std::array<int32_t, 2>& stored) {
    SETLADINDEXLTLINE(rung, side, column, withStoredLineBits(GETLADINDEXLTLINE(rung, side, column), stored[0]));
    SETLADINDEXRBLINE(rung, side, column, withStoredLineBits(GETLADINDEXRBLINE(rung, side, column), stored[1]));
}

// The set of power points from the file's entry first on; false when the
// diagram has no room for another source.
bool pastePowerPointSet(const PasteBlock& block, size_t first) {
    const copy_data::CellBlock& b = block.contents.cells;
    // The clamp keeps the loops within the nine-element array and the three entries of a set: a
    // stored 0 is taken as 1, a 5 as 3.
    const int32_t count = std::clamp<int32_t>(b.powerPoints[first].pointsInSet, 1, 3);
    std::array<int32_t, 9> cells{};
    for (int32_t k = 0; k < count; ++k) {
        const PowerPointShort& point = b.powerPoints[first + static_cast<size_t>(k)];
        // Source positions count from 0, unlike those of the relations, so nothing is subtracted:
        // rung 0 lands on the block's first rung. Each point fills three places in the array,
        // rung, side and column, so point 1 takes 3 to 5.
        cells[static_cast<size_t>(3 * k)] = point.rung + block.area.firstRung;
        cells[static_cast<size_t>(3 * k + 1)] = point.side;
        cells[static_cast<size_t>(3 * k + 2)] = point.column + block.area.firstColumn;
        saveLines(point.rung + block.area.firstRung, point.side, point.column + block.area.firstColumn);
    }
    int32_t rung = 0;
    int32_t column = 0;
    if (SETPOWERPOINTS(b.powerPoints[first].kind, GetSelectedWireStyle(), -1, 0, cells.data(), 0, 1, &rung, &column) != 0) {
        return false;
    }
    const int32_t lastEntry = GETUBPOWERPOINT();
    for (int32_t k = 0; k < count; ++k) {
        const size_t n = first + static_cast<size_t>(k);
        const PowerPointShort& point = b.powerPoints[n];
        // A new set occupies the last three entries of the table. With an upper bound of 12,
        // points 0, 1 and 2 are entries 10, 11 and 12.
        SETPOWERPOINTCOLORINDEX(lastEntry - 2 + k, point.colorIndex);
        const int32_t r = point.rung + block.area.firstRung;
        const int32_t c = point.column + block.area.firstColumn;
        setCellStyles(r, point.side, c, b.powerPointStyles[n][0], b.powerPointStyles[n][1]);
        restoreLineBits(r, point.side, c, {b.powerPointLines[n][0], b.powerPointLines[n][1]});
    }
    return true;
}

// The file's transformer n; false when the diagram has no room for another source.
bool pasteTransformer(const PasteBlock& block, size_t n) {
    const copy_data::CellBlock& b = block.contents.cells;
    const copy_data::TransformerRecord& t = b.transformers[n];
    const int32_t rung = t.firstRung + block.area.firstRung;
    const int32_t column = t.firstColumn + block.area.firstColumn;
    const int32_t side = 1 - t.run;
    // A transformer covers three cells in a line. From rung 4, column 2, run 0 takes rungs 4, 5
    // and 6 on side 1, while run 1 takes columns 2, 3 and 4 on side 0.
    const int32_t rungStep = t.run == 0 ? 1 : 0;
    for (int32_t k = 0; k < 3; ++k) saveLines(rung + k * rungStep, side, column + k * (1 - rungStep));
    int32_t outRung = 0;
    int32_t outColumn = 0;
    if (SETXFMR(t.type, t.primaryWinding, GetSelectedWireStyle(), rung, t.run, column, 0, 1, &outRung, &outColumn) != 0) {
        return false;
    }
    Xfmr made{};
    const int32_t index = GETUBXFMR();
    // The new record is read, given the file's terminal labels and written back, so that whatever
    // else the engine filled in is kept.
    ACCESSXFMRSTRUCTURE(index, &made, 0);
    for (size_t k = 0; k < std::size(t.terminalLabels); ++k) {
        std::copy(std::begin(t.terminalLabels[k]), std::end(t.terminalLabels[k]), made.terminalLabels[k]);
    }
    ACCESSXFMRSTRUCTURE(index, &made, 1);
    for (int32_t k = 0; k < 3; ++k) {
        // The secondaries' colours go to the entries the engine has just assigned, starting at
        // firstSecondary of the new record.
        SETPOWERPOINTCOLORINDEX(made.firstSecondary + k, b.secondaryColours[n][static_cast<size_t>(k)]);
        const auto& styles = b.transformerStyles[n];
        // Styles are stored in pairs per cell, left or top first: cell 2 uses entries 4 and 5.
        setCellStyles(rung + k * rungStep, side, column + k * (1 - rungStep), styles[static_cast<size_t>(2 * k)],
                      styles[static_cast<size_t>(2 * k + 1)]);
    }
    return true;
}

} // namespace

void pastePowerPoints(const PasteBlock& block) {
    const auto& points = block.contents.cells.powerPoints;
    // Sets start at entries 1, 4, 7 and so on, with entry 0 unused. The bound demands all three
    // entries, so seven points in the vector give sets at 1 and 4.
    for (size_t first = 1; first + 2 < points.size(); first += 3) {
        if (!pastePowerPointSet(block, first)) {
            warning(kTooManyPowerPoints);
            return;
        }
    }
}

void pasteTransformers(const PasteBlock& block) {
    for (size_t n = 1; n < block.contents.cells.transformers.size(); ++n) {
        if (!pasteTransformer(block, n)) {
            warning(kTooManyTransformers);
            return;
        }
    }
}

} // namespace editing::paste
