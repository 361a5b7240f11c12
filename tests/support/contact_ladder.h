// Parents and their assigned contacts and switches on a fixture diagram,
// built through the exports as the program builds them: the symbols of the
// classes the actions know, a supply on two rails, rungs, assignments and
// switch groups.
#pragma once

#include "tests/support/diagram_fixture.h"

#include <array>
#include <cstdint>
#include <vector>

namespace testing_support {

// Symbol numbers of the classes the contact and switch actions move, and of
// parents and loads; two frames each, a relay and the head three.
struct ContactSymbols {
    int32_t ncContact = 0;     // class 23
    int32_t noContact = 0;     // class 24
    int32_t severalPaths = 0;  // class 60
    int32_t ncSwitch = 0;      // class 2
    int32_t noSwitch = 0;      // class 3
    int32_t twoContactSwitch = 0;  // class 27
    int32_t relay = 0;         // class 7
    int32_t lamp = 0;          // class 5
    int32_t horn = 0;          // class 4, a load
    int32_t selectorHead = 0;  // class 38, a multi-position head
};
// The engine data file must be loaded first: frames and map values come
// from its class table.
ContactSymbols addContactSymbols(DiagramFixture& fixture);

// The cells along rung `rung` from column 1; the rest up to the right rail wires.
void placeRung(DiagramFixture& fixture, int32_t rung, const std::vector<LadIndexCell>& cells);

struct AssignedChild {
    int32_t rung = 0;
    int32_t side = 1;
    int32_t column = 0;
    int32_t symbolClass = 0;
    int32_t key = 0;
    std::array<int32_t, 5> positionBits{};
};
// Makes the cell the next parent with these children (cells already placed).
void assignChildren(int32_t rung, int32_t side, int32_t column, const std::vector<AssignedChild>& children);

struct Member {
    int32_t rung = 0;
    int32_t side = 1;
    int32_t column = 0;
    int32_t symbolClass = 0;
};
// Switch group `group` (the next one) of the members; their cells carry it.
void addSwitchGroup(int32_t group, const std::vector<Member>& members);

// A cell's record as the engine holds it now, and one field of it changed.
LadIndexCell cellRecord(int32_t rung, int32_t side, int32_t column);
int32_t frameOf(int32_t rung, int32_t side, int32_t column);
int32_t runTimeStatusOf(int32_t rung, int32_t side, int32_t column);
void setRunTimeStatus(int32_t rung, int32_t side, int32_t column, int32_t status);
void setFrame(int32_t rung, int32_t side, int32_t column, int32_t frame);

// The flow-map unit of the cell's symbol centre: 1 closed, 0 open.
int32_t symbolUnit(int32_t rung, int32_t side, int32_t column);
void setSymbolUnit(int32_t rung, int32_t side, int32_t column, int32_t value);
// Whether power of supply point `entry` reaches the cell's left or top line end.
bool isFedBy(int32_t entry, int32_t rung, int32_t side, int32_t column);

} // namespace testing_support
