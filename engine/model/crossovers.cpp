// The crossover table, the mark list derived from the crossover options,
// and the marks left without a crossing.

#include "engine/model/crossovers.h"

#include "engine/geometry/grid_points.h"
#include "engine/state/crossover_settings.h"
#include "engine/state/ladder_index.h"
#include "engine/state/rung_usage.h"
#include "engine/state/table_access.h"

#include <array>
#include <iterator>

namespace tr10::model {
namespace {

struct SelectionRule {
    uint8_t connection;
    uint8_t noConnection;
    uint8_t selections;
    std::array<CrossoverMarkStyle, 3> marks;
};

constexpr SelectionRule kSelectionRules[] = {
    {0, 0, 2, {kStraightCrossing, kHorizontalHop, kVerticalHop}},
    {1, 0, 2, {kCrossingWithDot, kHorizontalHop, kVerticalHop}},
    {1, 1, 1, {kCrossingWithDot, kCrossingWithGaps, kKeepMark}},
};

bool isCount(int32_t count) { return count >= 0 && count <= state::kLargestUpperBound; }

// Whether the line at that end of the cell reaches the grid point.
bool reaches(const LadIndexCellShort* cell, bool rightBottom) {
    return cell && geometry::lineReachesGridPoint(rightBottom ? cell->rightBottomLine : cell->leftTopLine);
}

// Whether all four lines at the grid point right of horizontal cell
// (rung, 1, column) are there and reach it.
bool isFourWayCrossing(int32_t rung, int32_t column) {
    const state::LadderIndex& cells = state::ladderIndex();
    return reaches(cells.cell(rung, 1, column), true) && reaches(cells.cell(rung, 0, column + 1), true) &&
           reaches(cells.cell(rung, 1, column + 1), false) && reaches(cells.cell(rung + 1, 0, column + 1), false);
}

} // namespace

bool sizeLadXover(int32_t rungs, int32_t columns) {
    if (!isCount(rungs) || !isCount(columns)) return false;
    const size_t entryCount = static_cast<size_t>(rungs) * static_cast<size_t>(columns);
    if (entryCount > state::kLargestGridTable) return false;
    state::LadXoverTable& table = state::ladXover();
    table.rungs = rungs;
    table.columns = columns;
    table.entries.assign(entryCount, 0);
    return true;
}

namespace {

// For every value an entry may hold, whether the style it selects passes the test.
std::array<bool, 256> choicesWhose(bool (*test)(int32_t style)) {
    const XoverStructureShort& settings = state::crossover();
    std::array<bool, 256> passing{};
    for (size_t choice = 0; choice < std::size(settings.markStyles); ++choice) {
        passing[choice] = test(settings.markStyles[choice]);
    }
    return passing;
}

} // namespace

std::array<bool, 256> choicesSeparatingWires() { return choicesWhose(markSeparatesWires); }
std::array<bool, 256> choicesJoiningWires() { return choicesWhose(markJoinsWires); }

void deriveXoverSelections() {
    XoverStructureShort& settings = state::crossover();
    for (const SelectionRule& rule : kSelectionRules) {
        if (rule.connection != settings.connectionFlag || rule.noConnection != settings.noConnectionFlag) continue;
        settings.markStyleCount = rule.selections;
        for (size_t i = 0; i < rule.marks.size(); ++i) {
            if (rule.marks[i] != kKeepMark) settings.markStyles[i] = static_cast<uint8_t>(rule.marks[i]);
        }
        return;
    }
}

void resetInvalidCrossovers() {
    const state::RungUsage* area = state::recordAt(state::rungUsage(), 0);
    if (!area) return;
    for (int32_t rung = 1; rung < area->last[0]; ++rung) {
        for (int32_t column = 1; column < area->last[1]; ++column) {
            uint8_t* mark = ladXoverEntry(rung, column);
            if (mark && *mark != 0 && !isFourWayCrossing(rung, column)) *mark = 0;
        }
    }
}

} // namespace tr10::model
