// The unit tables of the multi-wire kinds. Every position is a position in
// the cell's own frame, turned and mirrored with the cell's rotation byte.

#include "engine/simulation/multi_wire_paths.h"

#include "engine/simulation/flow_map.h"
#include "engine/state/flow_map_state.h"
#include "engine/state/symbols.h"
#include "engine/state/table_access.h"
#include "tr10/constants.h"

#include <initializer_list>

namespace tr10::sim {
namespace {

struct Spot {
    int8_t x;
    int8_t y;
};

// Up to ten positions; a list ends at its first unused (zero) entry.
using Spots = std::array<Spot, 10>;

constexpr Spots at(std::initializer_list<Spot> list) {
    Spots spots{};
    size_t k = 0;
    for (Spot spot : list) spots[k++] = spot;
    return spots;
}

constexpr Spots kEmptySpots{};

template <class Visit>
void forEachSpot(const Spots& spots, Visit visit) {
    for (const Spot& spot : spots) {
        if (spot.x == 0) break;
        visit(spot);
    }
}

// Kind 9 comes in two variants, told apart by property word 2.
enum class Variant : uint8_t { Any, Plain, Crossed };

Variant variantOf(const MultiWireCell& cell) {
    if (cell.kind != 9) return Variant::Any;
    return cell.propertyWords[1] >= 2 ? Variant::Crossed : Variant::Plain;
}

// What building the map does after the fixed units.
enum class ThenSwitch : uint8_t { WhenShorted, ToFrame };

struct FixedPaths {
    uint8_t kind;
    Variant variant;
    Spots units;
    Spot crossing;  // a unit that becomes a crossing; none when x is 0
    ThenSwitch then;
};

constexpr Spots kSixTerminalBus = at({{3, 1}, {3, 3}, {3, 5}, {5, 1}, {5, 3}, {5, 5}});
constexpr Spots kContactFork = at({{3, 3}, {4, 3}, {4, 2}, {5, 1}});

constexpr FixedPaths kFixedPaths[] = {
    {2, Variant::Any, at({{3, 1}, {3, 5}, {3, 3}}), {}, ThenSwitch::WhenShorted},
    {3, Variant::Any, kContactFork, {}, ThenSwitch::ToFrame},
    {4, Variant::Any, at({{3, 1}, {3, 3}, {5, 3}}), {}, ThenSwitch::WhenShorted},
    {5, Variant::Any, at({{3, 1}, {3, 3}, {5, 3}}), {}, ThenSwitch::WhenShorted},
    {6, Variant::Any, at({{3, 1}, {3, 3}, {3, 5}, {5, 3}}), {}, ThenSwitch::WhenShorted},
    {7, Variant::Any, kContactFork, {}, ThenSwitch::ToFrame},
    {8, Variant::Any, at({{3, 1}, {5, 1}, {3, 3}, {5, 3}}), {}, ThenSwitch::WhenShorted},
    {9, Variant::Plain, at({{3, 3}, {3, 5}, {5, 3}, {5, 5}}), {}, ThenSwitch::ToFrame},
    {9, Variant::Crossed, at({{2, 1}, {3, 1}, {3, 3}, {4, 1}, {4, 3}, {4, 5}, {5, 1}, {5, 5}, {6, 1}}), {2, 3},
     ThenSwitch::ToFrame},
    {10, Variant::Any, kSixTerminalBus, {}, ThenSwitch::ToFrame},
    {11, Variant::Any, kSixTerminalBus, {}, ThenSwitch::ToFrame},
    {12, Variant::Any, at({{3, 1}, {3, 5}, {3, 3}, {5, 5}, {5, 3}}), {}, ThenSwitch::WhenShorted},
};

// One half of a change: units opened (to 0), then units closed (to 1).
struct Step {
    Spots open;
    Spots close;
};

constexpr Step kStay{};
constexpr Step opens(Spots spots) { return Step{spots, kEmptySpots}; }
constexpr Step closes(Spots spots) { return Step{kEmptySpots, spots}; }

// How a kind follows its state. Kinds with `written` units store the state
// itself in them in every step; the others open and close units by step:
// operated break, operated make, rest break, rest make.
struct Switching {
    uint8_t kind;
    Variant variant;
    bool invertible;  // property word 2 not 0 inverts the state
    Spots written;
    std::array<Step, 4> steps;
};

constexpr Switching writes(uint8_t kind, Spots units) { return Switching{kind, Variant::Any, false, units, {}}; }

constexpr Switching switches(uint8_t kind, Variant variant, bool invertible, std::array<Step, 4> steps) {
    return Switching{kind, variant, invertible, kEmptySpots, steps};
}

constexpr Spots kCrossedBridges = at({{2, 2}, {2, 4}, {4, 4}, {6, 2}});
constexpr Spots kCrossedStraights = at({{3, 5}, {5, 3}});
constexpr Spots kThreePoles = at({{4, 1}, {4, 3}, {4, 5}});

constexpr Switching kSwitchings[] = {
    writes(2, at({{3, 2}, {3, 4}})),
    writes(12, at({{3, 2}, {3, 4}})),
    writes(4, at({{3, 2}, {4, 3}})),
    writes(5, at({{3, 2}, {4, 3}})),
    writes(6, at({{3, 2}, {3, 4}, {4, 3}})),
    writes(8, at({{4, 3}})),
    switches(3, Variant::Any, true,
             {opens(at({{5, 3}})), closes(at({{5, 2}})), opens(at({{5, 2}})), closes(at({{5, 3}}))}),
    switches(7, Variant::Any, true,
             {opens(at({{5, 3}})), closes(at({{5, 2}})), opens(at({{5, 2}})), closes(at({{5, 3}}))}),
    switches(9, Variant::Plain, true, {kStay, closes(at({{4, 3}, {4, 5}})), opens(at({{4, 3}, {4, 5}})), kStay}),
    switches(9, Variant::Crossed, false,
             {kStay, Step{kCrossedStraights, kCrossedBridges}, Step{kCrossedBridges, kCrossedStraights}, kStay}),
    switches(10, Variant::Any, true,
             {opens(at({{3, 2}, {5, 2}})), closes(at({{3, 4}, {5, 4}})), opens(at({{3, 4}, {5, 4}})),
              closes(at({{3, 2}, {5, 2}}))}),
    switches(11, Variant::Any, true, {kStay, closes(kThreePoles), opens(kThreePoles), kStay}),
};

// The path joining terminals a and b of a connection matrix, in the order
// the pairs are visited. A path along the column beside a line stub cuts
// that stub off when the net does not hold the line's terminal.
struct MatrixPath {
    uint8_t a;
    uint8_t b;
    Spots units;
    Spot cutStub;  // none when x is 0
    uint8_t stubTerminal;
};

constexpr MatrixPath kMatrixPaths[] = {
    {1, 2, at({{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}}), {2, 3}, 5},
    {1, 3, at({{3, 1}, {4, 1}, {5, 1}}), {}, 0},
    {1, 4, at({{3, 1}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {5, 5}}), {}, 0},
    {1, 5, at({{2, 2}}), {}, 0},
    {1, 6, at({{3, 1}, {4, 1}, {4, 2}, {5, 2}, {5, 3}}), {}, 0},
    {2, 3, at({{3, 5}, {4, 5}, {4, 4}, {4, 3}, {4, 2}, {4, 1}, {5, 1}}), {}, 0},
    {2, 4, at({{3, 5}, {4, 5}, {5, 5}}), {}, 0},
    {2, 5, at({{2, 4}}), {}, 0},
    {2, 6, at({{3, 5}, {4, 5}, {4, 4}, {5, 4}, {5, 3}}), {}, 0},
    {3, 4, at({{5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}}), {6, 3}, 6},
    {3, 5, at({{5, 1}, {4, 1}, {4, 2}, {3, 2}, {3, 3}}), {}, 0},
    {3, 6, at({{6, 2}}), {}, 0},
    {4, 5, at({{5, 5}, {4, 5}, {4, 4}, {3, 4}, {3, 3}}), {}, 0},
    {4, 6, at({{6, 4}}), {}, 0},
    {5, 6, at({{3, 3}, {4, 3}, {5, 3}}), {}, 0},
};

constexpr int32_t kMatrixKind = 254;

// Writes the units of one cell, turned with its rotation.
class CellUnits {
public:
    CellUnits(const MultiWireCell& cell, int32_t rung, int32_t side, int32_t column)
        : m_rotation(cell.rotation & 0xFF), m_rung(rung), m_side(side), m_column(column) {}

    void set(Spot spot, uint8_t code) const {
        flowMaps().flowMap.set(mapUnitOfPosition({spot.x, spot.y}, m_rung, m_side, m_column, m_rotation), code);
    }
    void setAll(const Spots& spots, uint8_t code) const {
        forEachSpot(spots, [&](Spot spot) { set(spot, code); });
    }

private:
    int32_t m_rotation;
    int32_t m_rung;
    int32_t m_side;
    int32_t m_column;
};

void placeMatrix(const MultiWireCell& cell, const CellUnits& units) {
    for (int16_t word : cell.propertyWords) {
        const uint32_t net = static_cast<uint16_t>(word);
        for (const MatrixPath& path : kMatrixPaths) {
            if (!hasBit(net, path.a) || !hasBit(net, path.b)) continue;
            units.setAll(path.units, state::kConductor);
            if (path.cutStub.x != 0 && !hasBit(net, path.stubTerminal)) units.set(path.cutStub, state::kNoConductor);
        }
    }
}

} // namespace

MultiWireCell multiWireCellOf(int32_t mapValue, int32_t rotation, int32_t faultCode, int32_t frame,
                              int32_t symbolPointer) {
    MultiWireCell cell{mapValue, rotation, faultCode, frame, {}};
    const LadSymbolShort* symbol =
        symbolPointer > 0 ? state::recordAt(state::symbols(), symbolPointer) : nullptr;
    if (symbol) {
        for (size_t k = 0; k < cell.propertyWords.size(); ++k) cell.propertyWords[k] = symbol->propertyWords[k];
    }
    return cell;
}

void placeMultiWireStatic(const MultiWireCell& cell, int32_t rung, int32_t side, int32_t column) {
    const CellUnits units(cell, rung, side, column);
    if (cell.kind == kMatrixKind) return placeMatrix(cell, units);
    const Variant variant = variantOf(cell);
    for (const FixedPaths& paths : kFixedPaths) {
        if (paths.kind != cell.kind || paths.variant != variant) continue;
        units.setAll(paths.units, state::kConductor);
        if (paths.crossing.x != 0) units.set(paths.crossing, state::kCrossing);
        if (paths.then == ThenSwitch::ToFrame) {
            switchMultiWire(cell, rung, side, column, cell.frame, 0);
            switchMultiWire(cell, rung, side, column, cell.frame, 1);
        } else if (cell.faultCode == kDefectShorted) {
            switchMultiWire(cell, rung, side, column, 1, 0);
        }
        return;
    }
}

void switchMultiWire(const MultiWireCell& cell, int32_t rung, int32_t side, int32_t column, int32_t state,
                     int32_t mode) {
    const CellUnits units(cell, rung, side, column);
    const Variant variant = variantOf(cell);
    for (const Switching& switching : kSwitchings) {
        if (switching.kind != cell.kind || switching.variant != variant) continue;
        if (switching.written[0].x != 0) return units.setAll(switching.written, static_cast<uint8_t>(state));
        const bool inverted = switching.invertible && cell.propertyWords[1] != 0;
        const bool operated = inverted ? state == 0 : state != 0;
        const Step& step = switching.steps[(operated ? 0 : 2) + (mode != 0 ? 1 : 0)];
        units.setAll(step.open, state::kNoConductor);
        units.setAll(step.close, state::kConductor);
        return;
    }
}

} // namespace tr10::sim
