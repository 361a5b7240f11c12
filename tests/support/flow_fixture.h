// Small diagrams for the flow-map tests, built through the exports as the
// program builds them, and flow maps drawn from text pictures.
#pragma once

#include "tr10.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace flow_testing {

using Unit = std::pair<int32_t, int32_t>;  // map row, map column
using Units = std::set<Unit>;
using Picture = std::vector<std::string>;

// A cell: by default a wire with both connecting lines full.
struct CellSpec {
    int32_t rung = 1;
    int32_t side = 1;
    int32_t column = 1;
    int32_t symbolPointer = -1;
    int32_t mapValue = 1;
    int32_t leftTopLine = 1;
    int32_t rightBottomLine = 1;
    int32_t stubs = 0;
    int32_t rotation = 0;
    int32_t frame = 0;
    int32_t faultCode = 0;
};

LadIndexCell cellRecord(const CellSpec& spec);

// Resets the engine and makes an empty diagram of that size with its rung
// usage and crossover tables. The ladder index may be made wider than the
// diagram, as after a column was deleted.
void makeDiagram(int16_t rungs, int16_t columns, int16_t indexColumns = 0);
void placeCell(const CellSpec& spec);
// Symbol n of that class type and class.
void defineSymbol(int32_t n, int32_t classType, int32_t symbolClass);
// Symbol n with its first three property words.
void placeSymbol(int32_t n, int32_t word1, int32_t word2, int32_t word3);
// Power-point entry `entry` (of a set of the kind) placed in the cell, which
// gets a power-point symbol, with its map unit at the cell's symbol centre.
// The power-point table must be large enough.
void placeTerminal(int32_t entry, int32_t kind, int32_t rung, int32_t side, int32_t column);
// Floods every placed power-point entry from its map unit, as the sources
// flood at power-on.
void floodTerminals();
// Gives the cell a description text (a wire cell's label), appended to the
// table, and sets or clears its label-lock bit.
void labelCell(int32_t rung, int32_t side, int32_t column, const std::string& text, bool locked = false);
// The cell's description text; empty without one.
std::string descriptionOf(int32_t rung, int32_t side, int32_t column);
// Recomputes the used area, re-creates the three arrays and builds the map.
void buildMap(int32_t key = 0);

Unit partUnit(int32_t part, int32_t rung, int32_t side, int32_t column);
Unit positionUnit(int32_t x, int32_t y, int32_t rung, int32_t side, int32_t column, int32_t rotation = 0);
// Every unit of the flow map whose code is not 0.
Units conductingUnits();
// Every unit of the test array whose word has the bit (0..31).
Units unitsWithBit(int32_t bit);

// A flow map and an empty test array of the picture's size: '.' no
// conductor, '#' conductor, 'X' crossing. Rows and columns from 1.
void loadMapPicture(const Picture& picture);
// The test array as a picture: '*' where the bit is set, else the code's
// character.
Picture bitPicture(int32_t bit);

} // namespace flow_testing
