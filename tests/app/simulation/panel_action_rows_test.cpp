// Action rows of the action editor read back, also after their text was changed.

#include "app/simulation/panel_action_rows.h"

#include "app/base/program_state.h"

#include <gtest/gtest.h>

namespace {

using shell::Program;

// Reads rows of newline-separated texts, in the order type, description, rung, column, side and
// action, into numbers. The type is found by its name in the program's ClassTypeTable, so SetUp
// must fill that table before a row is read. TearDown empties it because the table belongs to the
// program's shared state and would outlive the test.
class PanelActionRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& types = Program().tables.ClassTypeTable;
        types[2].name = "Switch";
        types[10].name = "Contact";
        types[14].name = "Pushbutton Control Head";
        types[19].name = "Multi-Position Switch Control Head";
    }
    void TearDown() override { Program().tables.ClassTypeTable = {}; }
};

struct RowCase {
    const char* name;
    const char* row;
    simulation::PanelAction read;
};

TEST_F(PanelActionRowsTest, ARowReadsAsFarAsItsTextAllows) {
    // Expected values stand as class type, rung, side, column and action, so side and column
    // change places against the text: 3, 2, Horizontal becomes 3, 1, 2. An unreadable number costs
    // only its own value, as "seven" gives rung 0, but a missing line or a rung too large leaves
    // just the class type and zeros. An unknown action gives 0, the same as Toggle.
    const RowCase cases[] = {
        {"a contact's row", "Contact\nCR1\n3\n2\nHorizontal\nToggle", {10, 3, 1, 2, 0}},
        {"a head's row on a column line", "Pushbutton Control Head\nPB\n2\n3\nVertical\nPress Button", {14, 2, 0, 3, 2}},
        {"a selector stepped back", "Multi-Position Switch Control Head\nSS\n5\n1\nHorizontal\nPrevious Position",
         {19, 5, 1, 1, 1}},
        {"the type named in other letters", "sWITCH\nS1\n1\n4\nHorizontal\nDeactivate", {2, 1, 1, 4, 1}},
        {"a type no action names", "Lamp\nL1\n4\n4\nHorizontal\nToggle", {0, 4, 1, 4, 0}},
        {"numbers with text after them", "Contact\nX\n7 rungs\n2.4\nHorizontal\nActivate", {10, 7, 1, 2, 2}},
        {"lines that are no numbers", "Contact\nX\nseven\n\nHorizontal\nActivate", {10, 0, 1, 0, 2}},
        {"any other side text", "Contact\nX\n3\n2\nhorizontal\nActivate", {10, 3, 0, 2, 2}},
        {"an unknown action", "Contact\nX\n3\n2\nHorizontal\nJump", {10, 3, 1, 2, 0}},
        {"a line missing", "Switch\nS1\n1\n1\nHorizontal", {2, 0, 0, 0, 0}},
        {"a rung beyond any number", "Contact\nX\n99999999999\n2\nHorizontal\nActivate", {10, 0, 0, 0, 0}},
        {"nothing", "", {0, 0, 0, 0, 0}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        const simulation::PanelAction read = simulation::ReadActionRow(c.row);
        EXPECT_EQ(read.classType, c.read.classType);
        EXPECT_EQ(read.rung, c.read.rung);
        EXPECT_EQ(read.side, c.read.side);
        EXPECT_EQ(read.column, c.read.column);
        EXPECT_EQ(read.action, c.read.action);
    }
}

} // namespace
