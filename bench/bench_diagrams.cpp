// The benchmark diagrams: a 999 x 999 generated grid and a 200 x 20 ladder,
// either also with a chain of sources (a supply, two transformers, a common
// point), and the ladder with a spare rung below it.

#include "bench/bench_diagrams.h"

#include "tr10.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace bench_diagrams {
namespace {

constexpr int32_t kContact = kContactSymbol;

void setCell(int32_t rung, int32_t side, int32_t column, int32_t symbolPointer, int32_t mapValue) {
    LadIndexCell cell{};
    cell.symbolPointer = symbolPointer;
    cell.mapValue = mapValue;
    cell.leftTopLine = 1;
    cell.rightBottomLine = 1;
    cell.enabled = 1;
    SETLADINDEX(rung, side, column, &cell);
}

void startDiagram(int16_t rungs, int16_t columns) {
    LIBMAIN(0, 1, 0);
    const DiagramSize size{rungs, columns};
    SETDLLDIAGRAMSIZESTRUCTURE(&size);
    SIZELADINDEXARRAY(rungs, columns);
    SIZERUNGUSAGEARRAY();
    SIZELADXOVERARRAY(rungs, columns);
    SETXOVERSELECTIONS();
}

// Two-wire supply sets whose terminals sit in the given cells (horizontal).
void placeSupplies(const std::vector<std::pair<int32_t, int32_t>>& terminals, int32_t side) {
    SIZEPOWERPOINTARRAY(static_cast<int32_t>(terminals.size() / 2 * 3));
    for (size_t k = 0; k < terminals.size(); ++k) {
        const int32_t entry = static_cast<int32_t>(3 * (k / 2) + k % 2 + 1);  // terminals 1 and 2 of each set
        const auto [rung, column] = terminals[k];
        setCell(rung, side, column, 1, 1);
        PowerPoint point{};
        point.kind = 1;
        point.placed = 1;
        point.entryNumber = entry;
        point.rung = rung;
        point.side = side;
        point.column = column;
        LADDERTOMAPPOS(1, rung, side, column, &point.mapRow, &point.mapColumn);
        SETPOWERPOINTSTRUCTURE(entry, &point);
    }
}

// 999 x 999: every rung a wire with closed contacts, and on every other rung
// loads; a vertical wire on every fifth column line crossing every rung,
// every other crossing hopped. Nearly every unit is reached from each source.
void buildGeneratedDiagram(size_t supplySets = 2) {
    constexpr int16_t kSize = 999;
    startDiagram(kSize, kSize);
    for (int32_t column = 1; column <= kSize; ++column) {
        for (int32_t rung = 1; rung <= kSize; ++rung) {
            const bool load = column % 7 == 0 && rung % 2 == 0;
            setCell(rung, 1, column, load || column % 11 == 0 ? kContact : -1, load ? 0 : 1);
            if (column % 5 == 1) setCell(rung, 0, column, -1, 1);
            if (column % 5 == 1 && column > 1 && (rung + column) % 2 == 0) SETLADXOVER(rung, column - 1, 1);
        }
    }
    const std::vector<std::pair<int32_t, int32_t>> terminals = {{1, 1}, {kSize, kSize}, {kSize / 2, 1},
                                                                {kSize / 2, kSize}};
    placeSupplies({terminals.begin(), terminals.begin() + static_cast<std::ptrdiff_t>(2 * supplySets)}, 1);
}

// 999 x 999 spanned by 32,767 used cells, the most a diagram file holds:
// wires and contacts on every 31st column of every rung, the rightmost column
// on the upper rungs, and a supply from the top left to the bottom right.
void buildFullFileDiagram() {
    constexpr int16_t kSize = 999;
    startDiagram(kSize, kSize);
    for (int32_t rung = 1; rung <= kSize; ++rung) {
        for (int32_t k = 0; k < 32; ++k) setCell(rung, 1, 1 + 31 * k, k % 2 == 1 ? kContact : -1, 1);
        if (rung <= 798) setCell(rung, 1, kSize, kContact, 1);
    }
    placeSupplies({{1, 1}, {kSize, kSize}}, 1);
}

// 200 rungs between two rails: contacts in series, a coil at the right, and
// a sealing branch under every fourth rung; the diagram may have spare rungs.
void buildLadder(int16_t spareRungs = 0) {
    startDiagram(static_cast<int16_t>(kLadderRungs + spareRungs), kLadderColumns);
    placeLadderCells();
}

} // namespace

void placeLadderCells() {
    constexpr int16_t kRungs = kLadderRungs;
    constexpr int16_t kColumns = kLadderColumns;
    for (int32_t rung = 2; rung <= kRungs; ++rung) {
        setCell(rung, 0, 1, -1, 1);
        setCell(rung, 0, kColumns, -1, 1);
    }
    for (int32_t rung = 1; rung <= kRungs; ++rung) {
        const bool branch = rung % 4 == 2;
        for (int32_t column = 1; column < kColumns; ++column) {
            const bool device = column % 3 == 2 || column == kColumns - 1;
            const bool closed = (rung + column) % 2 == 0 && column != kColumns - 1;
            setCell(rung, 1, column, device ? kContact : -1, device ? (closed ? 1 : 0) : 1);
            if (branch && column >= 2 && column <= 4 && rung < kRungs) setCell(rung + 1, 1, column, kContact, 1);
        }
        if (branch && rung < kRungs) {
            setCell(rung + 1, 0, 2, -1, 1);
            setCell(rung + 1, 0, 5, -1, 1);
        }
    }
    placeSupplies({{1, 1}, {1, kColumns}}, 0);
}

namespace {

// The ladder with the rung in the middle wired straight across the rails.
void buildShortedLadder() {
    buildLadder();
    for (int32_t column = 1; column < kLadderColumns; ++column) setCell(kLadderRungs / 2, 1, column, -1, 1);
}

// Below rung line `top`, columns 1..30 are cleared for a three-phase supply
// feeding transformer A (column 3), whose secondaries feed transformer B
// (column 5), whose secondaries run along the three rungs to column 20. Two
// rungs further down a network is fed only through a common point joined to
// a wire of the diagram above (rung 2, column 1).
void addSourceChain(int32_t top) {
    constexpr int32_t kCleared = 30;
    constexpr int32_t kCommonPoint = 8;
    const LadIndexCell empty{};
    for (int32_t rung = top + 1; rung <= top + 8; ++rung) {
        for (int32_t column = 1; column <= kCleared; ++column) {
            SETLADINDEX(rung, 0, column, &empty);
            SETLADINDEX(rung, 1, column, &empty);
        }
    }
    const int32_t first = top + 2;
    const int32_t cells[9] = {first, 1, 1, first + 1, 1, 1, first + 2, 1, 1};
    SETPOWERPOINTS(3, 1, -1, 0, cells, 0, 1, nullptr, nullptr);
    int32_t rung = 0;
    int32_t column = 0;
    SETXFMR(6, 0, 1, first, 0, 3, 0, 0, &rung, &column);
    SETXFMR(6, 0, 1, first, 0, 5, 0, 0, &rung, &column);
    for (int32_t k = 0; k < 3; ++k) {
        LadIndexCell terminal{};
        GETLADINDEX(first + k, 1, 1, &terminal);
        terminal.mapValue = 1;
        SETLADINDEX(first + k, 1, 1, &terminal);
        setCell(first + k, 1, 2, -1, 1);
        setCell(first + k, 1, 4, -1, 1);
        for (int32_t wire = 6; wire <= 20; ++wire) setCell(first + k, 1, wire, wire % 7 == 0 ? kContact : -1, 1);
    }
    const int32_t fedOnlyByJoin = first + 4;
    setCell(2, 1, 1, kCommonPoint, 1);
    for (int32_t wire = 1; wire <= 20; ++wire) setCell(fedOnlyByJoin, 1, wire, wire == 1 ? kCommonPoint : -1, 1);
    SIZECOMMONPOINTARRAY(2, 0);
    const CommonPoint members[2] = {{2, 1, 1}, {fedOnlyByJoin, 1, 1}};
    for (int32_t n = 1; n <= 2; ++n) {
        SETCOMMONPOINTSTRUCTURE(n, &members[n - 1]);
        SETLADINDEXASSIGNMENTPTR(members[n - 1].rung, 1, 1, 1);
    }
    SORTCOMMONPOINTS();
}

Diagram loaded = Diagram::None;

} // namespace

void ensureDiagram(Diagram wanted) {
    if (loaded == wanted) return;
    if (wanted == Diagram::Generated) buildGeneratedDiagram();
    else if (wanted == Diagram::Ladder) buildLadder();
    else if (wanted == Diagram::ShortedLadder) buildShortedLadder();
    else if (wanted == Diagram::GeneratedWithSources) buildGeneratedDiagram(1);
    else if (wanted == Diagram::LadderWithRoomBelow) buildLadder(1);
    else if (wanted == Diagram::FullFile) buildFullFileDiagram();
    else buildLadder();
    if (wanted == Diagram::GeneratedWithSources) addSourceChain(980);
    if (wanted == Diagram::LadderWithSources) addSourceChain(kLadderRungs - 9);
    SETRUNGUSAGEARRAY(0, 0);
    RESETFLOWMAPARRAY();
    RESETFLOWMAPTESTARRAY();
    RESETFLOWMAPTESTMODIFIEDARRAY();
    SETMAPDLL(0);
    SETALLPOWERPOINTMAPPOSITIONS();
    loaded = wanted;
}

void forgetDiagram() { loaded = Diagram::None; }

} // namespace bench_diagrams
