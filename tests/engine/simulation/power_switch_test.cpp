// The power switch: the states it keeps, the breaker's sounds in the sound
// library's call log, and the look the cell layer draws in each state.

#include "outside/sound/include/tr10se.h"
#include "tests/support/diagram_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PowerSwitch : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(LIBMAIN(0, 1, 0), 1); }
    void TearDown() override { tr10seRecordCalls(0); }

    static void setSoundEffects(int32_t enabled) {
        SoundEffectsInfo info{enabled, 1};
        ACCESSSOUNDEFFECTSINFO(1, &info);
    }

    // The sound calls of one change of state.
    static std::string soundsOfChange(int32_t from, int32_t to) {
        SETGLBPOWERSWITCH(from);
        tr10seRecordCalls(1);
        SETGLBPOWERSWITCH(to);
        std::string calls = tr10seCallLog();
        tr10seRecordCalls(0);
        return calls;
    }
};

TEST_F(PowerSwitch, IsOffAtStartAndKeepsAnyState) {
    EXPECT_EQ(GETGLBPOWERSWITCH(), 0);
    for (int32_t state : {1, 2, 3, 0, 7, -1}) {
        SETGLBPOWERSWITCH(state);
        EXPECT_EQ(GETGLBPOWERSWITCH(), state);
    }
}

TEST_F(PowerSwitch, ChangesPlayTheBreakerSoundsWhenSoundEffectsAreOn) {
    setSoundEffects(1);
    struct Case {
        int32_t from;
        int32_t to;
        std::string calls;
    };
    const Case cases[] = {
        {0, 1, "STARTSOUND(1,1,0)\nSTARTSOUND(2,1,0)\n"},
        {1, 2, "STOPALLSOUNDS(2)\nSTARTSOUND(1,2,0)\n"},
        {2, 0, "STOPALLSOUNDS(2)\nSTARTSOUND(1,3,0)\n"},
        {1, 0, "STOPALLSOUNDS(2)\nSTARTSOUND(1,3,0)\n"},
        {2, 1, "STARTSOUND(1,1,0)\nSTARTSOUND(2,1,0)\n"},
        {1, 1, ""},
        {3, 1, ""},
        {1, 3, ""},
        {0, 3, ""},
        {0, 5, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(soundsOfChange(c.from, c.to), c.calls) << c.from << " to " << c.to;
        EXPECT_EQ(GETGLBPOWERSWITCH(), c.to);
    }
}

TEST_F(PowerSwitch, WithSoundEffectsOffNoSoundRoutineIsCalled) {
    setSoundEffects(0);
    for (int32_t to : {1, 2, 0}) {
        EXPECT_EQ(soundsOfChange(to == 1 ? 0 : 1, to), "");
        EXPECT_EQ(GETGLBPOWERSWITCH(), to);
    }
}

// Without a view installed by a test, the drawing reads the engine's own
// switch: the running look in states 1 and 2, the editing look in 0 and 3.
TEST(PowerSwitchLook, TheCellLayerFollowsTheSwitch) {
    testing_support::DiagramFixture diagram;
    constexpr testing_support::ColourRef kStyleColour = 0x0000A0;
    ACCESSDIAGRAMWIRESTYLEARRAY(1, 1);
    DiagramWireStyle style{};
    style.color = static_cast<int32_t>(kStyleColour);
    ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(1, 1, &style);
    ACCESSGLBWIRECOLORSENABLED(1, -1);
    LadIndexCell wire = testing_support::cellOf(-1);
    wire.wireStyles[4] = 1;
    wire.wireStyles[5] = 1;
    diagram.placeCell(2, 1, 2, wire);
    const PaneRect box = diagram.symbolBox(2, 1, 2);
    const int x = (box.left + box.right) / 2;
    const int y = box.top + 15;  // the wire offset at 100 %

    for (int32_t state : {0, 1, 2, 3}) {
        SETGLBPOWERSWITCH(state);
        diagram.drawCells();
        const bool editing = state == 0 || state == 3;
        EXPECT_EQ(diagram.pixel(x, y) == kStyleColour, editing) << "state " << state;
    }
}

} // namespace
