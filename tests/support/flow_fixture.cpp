// The diagrams and pictures of the flow-map tests.

#include "tests/support/flow_fixture.h"

#include "engine/simulation/flow_map.h"

#include <gtest/gtest.h>

namespace flow_testing {

// Builds small diagrams through the engine's exported calls and reads the resulting flow map and
// test words back as sets of units or as text pictures. makeDiagram has to come first because it
// resets the engine and sizes the tables; cells, symbols and terminals are placed next, and
// buildMap then derives the map from them. loadMapPicture skips the diagram and fills the map
// arrays directly. The state lives in the engine, so each call acts on what the calls before it
// left there.
LadIndexCell cellRecord(const CellSpec& spec) {
    LadIndexCell cell{};
    cell.symbolPointer = spec.symbolPointer;
    cell.mapValue = spec.mapValue;
    cell.leftTopLine = spec.leftTopLine;
    cell.rightBottomLine = spec.rightBottomLine;
    cell.lineShortBits = spec.stubs;
    cell.rotation = spec.rotation;
    cell.frame = spec.frame;
    cell.faultCode = spec.faultCode;
    cell.enabled = 1;
    return cell;
}

// The ASSERT leaves only this function when the engine fails to start, so the calling test goes on
// unless it checks for a fatal failure.
void makeDiagram(int16_t rungs, int16_t columns, int16_t indexColumns) {
    ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
    const DiagramSize size{rungs, columns};
    SETDLLDIAGRAMSIZESTRUCTURE(&size);
    // With 3 rungs, 4 columns and indexColumns 6 the index gets 6 columns, while the diagram size
    // and the crossover table keep 4; 0 means the same width for all.
    SIZELADINDEXARRAY(rungs, indexColumns > 0 ? indexColumns : columns);
    SIZERUNGUSAGEARRAY();
    SIZELADXOVERARRAY(rungs, columns);
    SIZELADSYMBOLARRAY(10, 0);
}

// The record starts from zero, so fields that CellSpec lacks, such as the description index, go in
// as 0. Label a cell after placing it.
void placeCell(const CellSpec& spec) {
    const LadIndexCell cell = cellRecord(spec);
    SETLADINDEX(spec.rung, spec.side, spec.column, &cell);
}

// Reads the symbol before changing it, so property words set by placeSymbol survive, in whichever
// order the two are called. makeDiagram sizes the table for 10 symbols.
void defineSymbol(int32_t n, int32_t classType, int32_t symbolClass) {
    LadSymbol symbol{};
    GETLADSYMBOLSTRUCTURE(n, &symbol);
    symbol.classType = classType;
    symbol.symbolClass = symbolClass;
    SETLADSYMBOLSTRUCTURE(n, &symbol);
}

void placeSymbol(int32_t n, int32_t word1, int32_t word2, int32_t word3) {
    LadSymbol symbol{};
    GETLADSYMBOLSTRUCTURE(n, &symbol);
    symbol.propertyWords[0] = word1;
    symbol.propertyWords[1] = word2;
    symbol.propertyWords[2] = word3;
    SETLADSYMBOLSTRUCTURE(n, &symbol);
}

void placeTerminal(int32_t entry, int32_t kind, int32_t rung, int32_t side, int32_t column) {
    placeCell({.rung = rung, .side = side, .column = column, .symbolPointer = 1});
    PowerPoint point{};
    point.kind = kind;
    // Entries run three to a set, both numbers counted from 1: entry 5 gives set (5 + 2) / 3 = 2
    // and position 4 % 3 + 1 = 2.
    point.setNumber = (entry + 2) / 3;
    point.position = (entry - 1) % 3 + 1;
    point.placed = 1;
    point.entryNumber = entry;
    point.rung = rung;
    point.side = side;
    point.column = column;
    LADDERTOMAPPOS(1, rung, side, column, &point.mapRow, &point.mapColumn);
    SETPOWERPOINTSTRUCTURE(entry, &point);
}

void floodTerminals() {
    for (int32_t entry = 1; entry <= GETUBPOWERPOINT(); ++entry) {
        PowerPoint point{};
        GETPOWERPOINTSTRUCTURE(entry, &point);
        // Uses the map unit stored when the terminal was placed, so the map must already be built
        // from the same diagram.
        if (point.placed) FLOWPOWERINMAP(point.entryNumber, point.mapRow, point.mapColumn);
    }
}

void labelCell(int32_t rung, int32_t side, int32_t column, const std::string& text, bool locked) {
    // Each call appends a new text, even for a cell that already has one; the earlier text stays
    // in the table.
    const int32_t n = GETUBDESCRIPTIONTEXT() + 1;
    RESIZEDESCRIPTIONTEXTARRAY(n);
    SETDESCRIPTIONTEXT(n, text.c_str());
    LadIndexCell cell{};
    GETLADINDEX(rung, side, column, &cell);
    cell.descriptionText = n;
    cell.flags = static_cast<uint8_t>(locked ? cell.flags | 1u : cell.flags & ~1u);
    SETLADINDEX(rung, side, column, &cell);
}

std::string descriptionOf(int32_t rung, int32_t side, int32_t column) {
    LadIndexCell cell{};
    GETLADINDEX(rung, side, column, &cell);
    // The copy call takes a bare pointer without a size, so the string must have its full length
    // beforehand.
    std::string text(static_cast<size_t>(GETDESCRIPTIONTEXTLENGTH(cell.descriptionText)), ' ');
    GETDESCRIPTIONTEXT(cell.descriptionText, text.data());
    return text;
}

void buildMap(int32_t key) {
    SETRUNGUSAGEARRAY(0, 0);
    RESETFLOWMAPARRAY();
    RESETFLOWMAPTESTARRAY();
    RESETFLOWMAPTESTMODIFIEDARRAY();
    // Has to come last: the resets above re-create the arrays that this call fills.
    SETMAPDLL(key);
}

Unit partUnit(int32_t part, int32_t rung, int32_t side, int32_t column) {
    // Real units count from 1, so -1 shows up as no position if the call writes none.
    Unit unit{-1, -1};
    LADDERTOMAPPOS(part, rung, side, column, &unit.first, &unit.second);
    return unit;
}

Unit positionUnit(int32_t x, int32_t y, int32_t rung, int32_t side, int32_t column, int32_t rotation) {
    Unit unit{-1, -1};
    LADDERTOMAPBYPOSITION(x, y, rung, side, column, rotation, &unit.first, &unit.second);
    return unit;
}

namespace {

// The units of the test array's size for which selected(row, column) holds.
template <class Selected>
Units unitsWhere(Selected selected) {
    Units units;
    int32_t rows = 0;
    int32_t columns = 0;
    // The bounds come from the test array even when the flow map is being read, so both must have
    // the same size.
    GETFLOWMAPTESTUBOUNDS(&rows, &columns);
    for (int32_t column = 1; column <= columns; ++column) {
        for (int32_t row = 1; row <= rows; ++row) {
            if (selected(row, column)) units.insert({row, column});
        }
    }
    return units;
}

} // namespace

Units conductingUnits() {
    return unitsWhere([](int32_t row, int32_t column) { return GETFLOWMAPFLAGVALUE(row, column) != 0; });
}

Units unitsWithBit(int32_t bit) {
    return unitsWhere([bit](int32_t row, int32_t column) {
        // Shifting the unsigned word keeps bit 31 an ordinary bit instead of a sign.
        return ((static_cast<uint32_t>(GETFLOWMAPTESTVALUE(row, column)) >> bit) & 1u) != 0;
    });
}

void loadMapPicture(const Picture& picture) {
    const int32_t rows = static_cast<int32_t>(picture.size());
    // The first line sets the width, so the picture needs at least one line and no line may be
    // shorter than the first.
    const int32_t columns = static_cast<int32_t>(picture.front().size());
    tr10::state::FlowMapState& maps = tr10::sim::flowMaps();
    maps.flowMap.create(rows, columns);
    maps.tests.create(rows, columns);
    for (int32_t row = 1; row <= rows; ++row) {
        for (int32_t column = 1; column <= columns; ++column) {
            const char unit = picture[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
            SETFLOWMAPFLAG(row, column, unit == '#' ? 1 : unit == 'X' ? 255 : 0);
        }
    }
}

Picture bitPicture(int32_t bit) {
    Picture picture;
    const tr10::state::FlowMapState& maps = tr10::sim::flowMaps();
    for (int32_t row = 1; row <= maps.tests.rows(); ++row) {
        std::string line;
        for (int32_t column = 1; column <= maps.tests.columns(); ++column) {
            const int32_t code = GETFLOWMAPFLAGVALUE(row, column);
            // A set bit hides the code beneath it: a crossing that was reached shows '*', not 'X'.
            if ((GETFLOWMAPTESTVALUE(row, column) >> bit) & 1) line += '*';
            else line += code == 0 ? '.' : code == 255 ? 'X' : '#';
        }
        picture.push_back(line);
    }
    return picture;
}

} // namespace flow_testing
