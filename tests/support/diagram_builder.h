// Test support for the program's tests: diagram contents built through the
// engine's exports, as the editing code builds them: library symbols in the
// symbol table and in cells, wires, cell texts, power points and drawing
// objects anchored to the grid, multi-cell symbols.
#pragma once

#include "tr10.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace testing_support {

namespace diagram_builder_detail {

template <size_t N>
void setBlankPadded(char (&field)[N], const std::string& text) {
    std::memset(field, ' ', N);
    std::memcpy(field, text.data(), std::min(N, text.size()));
}

} // namespace diagram_builder_detail

// Appends a library symbol to the symbol table; returns its number.
inline int32_t addLibrarySymbol(const std::string& library, const std::string& name, int32_t classType,
                                int32_t symbolClass) {
    const int32_t number = std::max(GETUBLADSYMBOL(), 0) + 1;
    SIZELADSYMBOLARRAY(number, 1);
    LadSymbol symbol{};
    diagram_builder_detail::setBlankPadded(symbol.libraryName, library);
    diagram_builder_detail::setBlankPadded(symbol.name, name);
    symbol.classType = classType;
    symbol.symbolClass = symbolClass;
    SETLADSYMBOLSTRUCTURE(number, &symbol);
    return number;
}

// A cell holding the symbol (a negative number for wires and the parts of
// transformers and multi-cell symbols), both connecting lines drawn, enabled.
inline void putSymbol(int32_t rung, int32_t side, int32_t column, int32_t symbol) {
    SETLADINDEXSYMBOLPTR(rung, side, column, symbol);
    SETLADINDEXLTLINE(rung, side, column, 1);
    SETLADINDEXRBLINE(rung, side, column, 1);
    SETLADINDEXENABLED(rung, side, column, 1);
}

inline void putWire(int32_t rung, int32_t side, int32_t column) { putSymbol(rung, side, column, -1); }

// A wire cell whose description box holds its wire number, its labels locked.
inline void putLockedNumberedWire(int32_t rung, int32_t side, int32_t column, const std::string& number) {
    putWire(rung, side, column);
    SETLADINDEXDESCRIPTIONPTR(rung, side, column, EDITELEMENTINDESCRIPTIONTEXTARRAY(0, number.c_str()));
    LadIndexCell cell{};
    GETLADINDEX(rung, side, column, &cell);
    cell.flags = 1;
    SETLADINDEX(rung, side, column, &cell);
}

// The cell's description and terminal ids (an empty text leaves its box out).
inline void putTexts(int32_t rung, int32_t side, int32_t column, const std::string& description,
                     const std::string& leftTopTerminal = "", const std::string& rightBottomTerminal = "") {
    if (!description.empty()) {
        SETLADINDEXDESCRIPTIONPTR(rung, side, column, EDITELEMENTINDESCRIPTIONTEXTARRAY(0, description.c_str()));
    }
    if (!leftTopTerminal.empty()) {
        SETLADINDEXLTTERMINALPTR(rung, side, column, EDITELEMENTINTERMINALIDTEXTARRAY(0, leftTopTerminal.c_str()));
    }
    if (!rightBottomTerminal.empty()) {
        SETLADINDEXRBTERMINALPTR(rung, side, column,
                                 EDITELEMENTINTERMINALIDTEXTARRAY(0, rightBottomTerminal.c_str()));
    }
}

// A two-terminal supply in the given cells (rung, side, column of each
// terminal); 0 when it was placed.
inline int32_t putPowerPoints(const std::array<int32_t, 3>& first, const std::array<int32_t, 3>& second) {
    const std::array<int32_t, 9> cells = {first[0], first[1], first[2], second[0], second[1], second[2], 0, 0, 0};
    int32_t rung = 0, column = 0;
    return SETPOWERPOINTS(1, 0, -1, 0, cells.data(), 0, 1, &rung, &column);
}

// Appends a multi-cell symbol of the kind over the block of cells (no picture
// objects); returns its number.
inline int32_t addMultiCellSymbol(int32_t firstRung, int32_t firstColumn, int32_t width, int32_t height,
                                  int32_t kind = 2) {
    const int32_t number = std::max(GETUBMULTICELLSYMBOLS(), 0) + 1;
    SIZEMULTICELLSYMBOLARRAY(number, 1);
    MultiCellSymbol symbol{};
    diagram_builder_detail::setBlankPadded(symbol.name, "Block");
    symbol.firstRung = firstRung;
    symbol.firstColumn = firstColumn;
    symbol.width = width;
    symbol.height = height;
    symbol.kind = kind;
    SETMULTICELLSYMBOLSTRUCTURE(number, &symbol);
    SETMULTICELLSYMBOLOUTLINERECT(number);
    return number;
}

// Appends a drawing object of the kind with corners in pane 0's pixels at
// 100 %, locked or not, anchored to the grid as the drawing code anchors a
// new object; returns its number in the diagram's set.
inline int32_t addDrawingObject(int32_t kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                bool locked = false) {
    const int32_t number = std::max(GETUBDRAWINGOBJECTS(0), 0) + 1;
    RESIZEDRAWINGOBJECTARRAYPROCEDURE(0, number);
    DrawingObject object{};
    object.kind = kind;
    object.values[0] = x1;
    object.values[1] = y1;
    object.values[2] = x2;
    object.values[3] = y2;
    object.lookFlags = 7;
    object.optionBits = locked ? 1 : 0;
    object.status = 1;
    SETDRAWINGOBJECTSTRUCTURE(0, number, &object);
    SETHIGHLIGHTEDDRAWINGOBJECTGRIDREFERENCEVALUES(0);
    SETDRAWINGOBJECTSTATUS(0, number, 0);
    return number;
}

} // namespace testing_support
