// What the dialogs of a placed symbol store in the diagram: the transformer a
// cell belongs to and its three cells, the dotted marks and wire styles of a
// cell's wires, a transformer's wire styles and terminal labels, and power-flow
// colours. Each store reports whether anything changed.
#pragma once

#include "tr10.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace editing {

struct CellPlace {
    int32_t rung = 0;
    int32_t side = 0;
    int32_t column = 0;
};

// The middle cell of the transformer the cell's code makes it part of; none
// for a cell of no transformer.
std::optional<CellPlace> TransformerMiddleCell(const CellPlace& cell);
// A transformer's number in the engine's table and its record.
struct PlacedTransformer {
    int32_t index = 0;
    Xfmr record{};
};
// The transformer holding the cell, found from any of its three cells; none
// when the cell belongs to none.
std::optional<PlacedTransformer> TransformerOfCell(const CellPlace& cell);
// The first, middle and last cell of the transformer: one above the other
// in rung cells (side 1), side by side in column cells (side 0).
std::array<CellPlace, 3> TransformerCells(const Xfmr& transformer);

// What Ok chose for one wire of a cell: dotted or solid, and the style
// index, none when no style was picked (the stored index then stays).
struct WireChoice {
    bool dotted = false;
    std::optional<int32_t> style;
};
// Wires 1..6 of the cell (entries 0..5), each given only when the dialog
// showed it: dashed bit i-1 and style index i of a given wire i take its
// choice; the cell's other fields and wires stay.
bool StoreWireChoices(const CellPlace& cell, const std::array<std::optional<WireChoice>, 6>& wires);

// The six chosen styles of a transformer (0 for none): 0/1 the first cell's
// left/top and right/bottom wire, 2/3 the middle cell's, 4/5 the last cell's.
// An empty middle choice takes the other one's style.
bool StoreTransformerWireStyles(const Xfmr& transformer, std::array<int32_t, 6> chosen);

// Labels 1..7 (entries 0..6) of transformer n, each left-aligned in its
// four-character field.
bool StoreTransformerLabels(int32_t transformer, const std::array<QString, 7>& labels);

// The power-flow colour index of each given power point.
bool StorePowerFlowColours(int32_t firstPoint, const std::vector<int32_t>& colours);

} // namespace editing
