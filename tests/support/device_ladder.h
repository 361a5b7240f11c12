// Ladders of real devices for the simulation's device tests, built through
// the exports on a diagram fixture: the class table of the generated engine
// data file, a symbol for each class a test places, two rails fed by a
// two-point supply, rungs of devices and wires, descriptions, assignments and
// switch groups.
#pragma once

#include "tests/support/diagram_fixture.h"
#include "tests/support/simulation_run.h"
#include "tests/support/sound_calls.h"
#include "tr10.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

// In a rung's list of classes: a wire cell.
constexpr int32_t kWire = 0;

// A child of a parent: its cell and key (0 instantaneous, 1 delayed); the
// position bits, for a contact of a multi-position head, set the bits of the
// positions (1..40) in which it is activated.
struct Child {
    CellAt at;
    int32_t key = 0;
    std::vector<int32_t> positions = {};
};

class DeviceLadder {
public:
    // Loads the engine data file and places supply point 1 atop the left rail
    // (column line 1) and point 2 atop the right rail (the fixture's last
    // column line); both rails run down every rung.
    explicit DeviceLadder(DiagramFixture& fixture);

    // The fixture's symbol of a class, of the class's type, with a picture
    // for each of its frames; made on first use.
    int32_t symbol(int32_t symbolClass);
    // Places the fixture's symbol `number` for the class from now on.
    void useSymbol(int32_t symbolClass, int32_t number) { m_symbols[symbolClass] = number; }
    // Property word 1..5 of the class's symbol (word 2 of a push-button head
    // is its Maintained flag).
    void setPropertyWord(int32_t symbolClass, int32_t word, int16_t value);

    // A cell of the class (kWire: a wire) with both connecting lines, frame 0.
    void put(const CellAt& at, int32_t symbolClass);
    // Rung cells from the left rail to the right one: the classes in columns
    // 1, 2, ...; the columns after the list are wires.
    void rung(int32_t rung, std::initializer_list<int32_t> classes);
    // Changes a placed cell.
    void change(const CellAt& at, const std::function<void(LadIndexCell&)>& edit);
    LadIndexCell cell(const CellAt& at) const;

    // The cell's description, which its log lines begin with.
    void describe(const CellAt& at, const std::string& text);
    // Makes the cell the next parent with these children; the cells must be placed.
    void assign(const CellAt& parent, std::initializer_list<Child> children);
    // The cells become the next switch group; returns its number.
    int32_t switchGroup(std::initializer_list<CellAt> members);

    int32_t columns() const { return m_columns; }

private:
    DiagramFixture& m_fixture;
    int32_t m_rungs = 0;
    int32_t m_columns = 0;
    std::map<int32_t, int32_t> m_symbols;  // by class
    int32_t m_groupMembers = 0;
    int32_t m_groups = 0;
};

// Sound effects enabled in the engine, and the cell given a sound channel.
void playOnChannel(const CellAt& at, int32_t channel);

// A device ladder on a fixture of its own, with the run that powers it.
struct RunningLadder {
    explicit RunningLadder(const FixtureOptions& options = {6, 5, 1.0f})
        : fixture(options), ladder(fixture), run(fixture) {}
    DiagramFixture fixture;
    DeviceLadder ladder;
    SimulationRun run;
};

} // namespace testing_support
