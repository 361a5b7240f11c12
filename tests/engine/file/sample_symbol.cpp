// Test support: a sample multi-cell symbol definition and a grid for it.

#include "tests/engine/file/sample_symbol.h"

#include "tr10.h"

#include <gtest/gtest.h>

namespace testing_support {

using tr10::model::MultiCellCellValues;
using tr10::model::MultiCellObjectDefinition;
using tr10::model::MultiCellSymbolDefinition;

namespace {

MultiCellObjectDefinition shape(int32_t kind, MultiCellSymbolObjectInfo placement, int32_t colour) {
    MultiCellObjectDefinition object;
    object.kind = kind;
    object.displayBits = 7;
    object.placement = placement;
    object.values = {0, 0, 0, 0, 0, 1};  // line width 1
    object.foreColour = colour;
    object.fillColour = 0xFFFFFF;
    return object;
}

MultiCellObjectDefinition textBox(const char* text, const char* font, MultiCellSymbolObjectInfo placement) {
    MultiCellObjectDefinition object;
    object.kind = 10;
    object.displayBits = 7;
    object.placement = placement;
    object.text = text;
    object.frame = 1;
    object.fontName = font;
    object.fontSize = 8;
    object.lineHeight = 13;
    object.style = 1;
    object.foreColour = 0;
    object.fillColour = 0xFFFFFF;
    return object;
}

} // namespace

MultiCellSymbolDefinition sampleStripDefinition() {
    MultiCellSymbolDefinition d;
    d.width = 1;
    d.height = 2;
    d.dataFileValue = 7;
    d.kind = 2;
    d.name = "Sample terminal strip";
    d.body.push_back(shape(3, {{10, 1, 1}, {5, 1, 1}, {-10, 1, 2}, {-5, 2, 2}, 0}, 0));
    d.body.push_back(textBox("TB1", " arial ", {{12, 1, 1}, {-12, 1, 1}, {-12, 1, 2}, {0, 1, 1}, 0}));
    // Items are placed from the cell's symbol box: a screw, and a screw with
    // a wire from the cell's left end that takes the colour of its power.
    MultiCellObjectDefinition screw = shape(17, {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {20, 0, 0}, 0}, 0);
    MultiCellObjectDefinition wire = shape(2, {{0, 0, -1}, {15, 0, 0}, {0, 0, 0}, {15, 0, 0}, 1}, 0x800000);
    d.items.push_back({1, {screw}});
    d.items.push_back({2, {screw, wire}});
    d.items.push_back({3, {textBox("  ", "ARIAL", {{0, 0, 0}, {0, 0, 0}, {20, 0, 0}, {10, 0, 0}, 0})}});
    for (int32_t r = 1; r <= 2; ++r) {
        d.pictureItems.push_back({{r, 1, 1}, {1, 2, 0, 0}});
        d.flowReferences.push_back({{r, 1, 1}, {r - 1, 1, -1, 1}});
        d.xOffsets.push_back({{r, 1, 1}, {2, 0, 0, 0}});
        d.yOffsets.push_back({{r, 1, 1}, {-3, 0, 0, 0}});
        d.conducting.push_back({{r, 1, 1}, {1, 0, 0, 0}});
        d.lines.push_back({{r, 1, 1}, {1, 1, 0, 0}});
    }
    d.pictureItems.push_back({{1, 0, 2}, {3, 0, 0, 0}});
    return d;
}

void setUpSymbolGrid(int16_t rungs, int16_t columns) {
    ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
    const DiagramSize size{rungs, columns};
    SETDLLDIAGRAMSIZESTRUCTURE(&size);
    SIZELADINDEXARRAY(rungs, columns);
    const SymbolSizeStructure sizes{31, 30, 25, 15};
    SETDLLSYMBOLSIZESTRUCTURE(&sizes, 2);
    const FontOptions style{};
    SETDLLDESCRIPTIONZOOM100STRUCTURE(&style);
    SETDLLWIREIDZOOM100STRUCTURE(&style);
    SETDLLTERMINALIDZOOM100STRUCTURE(&style);
    SETDISPLAYSTRUCTURE(2, 0);
    SETSCREENZOOMVALUE(0, 1.0f);
}

} // namespace testing_support
