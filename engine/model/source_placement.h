// Placing, converting, rotating and deleting power sources: supplies
// (power-point sets) and transformers with their secondary sets.
#pragma once

#include "engine/model/grid_services.h"
#include "tr10/stored_records.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tr10::model {

enum PlacementResult : int32_t { kPlaced = 0, kNoEmptyCells = 1, kAllSetsUsed = 2 };

// Where a placed source begins: the rung and column of its first cell.
struct PlacementStart {
    int32_t rung = 0;
    int32_t column = 0;
};

// A supply of kind 1..3 (two cells for kind 1, else three), in the caller's
// cells when given (each must be an empty cell of the grid), otherwise in
// the first free cells near the start. The start is known, and reported,
// once cells are found, even when all ten sets are in use.
PlacementResult placeSupply(int32_t kind, int32_t wireStyle, int32_t startRung, int32_t startColumn,
                            const std::optional<std::array<GridCell, 3>>& pasteCells, bool showMessages,
                            bool drawLines, PlacementStart& start);

// A transformer of type 4..6 in three contiguous empty cells near the start,
// trying the preferred orientation (1 vertical cells, else horizontal) first.
PlacementResult placeTransformer(int32_t type, int32_t labelling, int32_t wireStyle, int32_t startRung,
                                 int32_t orientation, int32_t startColumn, bool showMessages, int32_t lineFlag,
                                 PlacementStart& start);

// The lines of a transformer's cells: both lines of the end cells, and of the
// middle cell those its type and rotation call for. Nothing for a middle cell
// outside the ladder index.
void setTransformerConnectingLines(int32_t type, int32_t rung, int32_t side, int32_t column, int32_t rotated,
                                   int32_t lineFlag);

// Turns the transformer whose middle cell this is by half a turn.
void rotateTransformer(int32_t rung, int32_t side, int32_t column);

// Changes supply set `set` to another kind, placing or removing its third terminal.
void convertSupplyKind(int32_t set, int32_t oldKind, int32_t newKind);

// Removes source set `set` (a supply's cells are erased), closing the gap.
void deleteSourceSet(int32_t set, bool renumberDisplayIds);

// Removes the transformer whose middle cell this is, its secondary set and its
// cells; returns its record, or nothing when no transformer is there.
std::optional<XfmrShort> deleteTransformer(int32_t rung, int32_t side, int32_t column);

} // namespace tr10::model
