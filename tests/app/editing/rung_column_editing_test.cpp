// Inserting and deleting rungs and columns on a 10-rung, 8-column diagram
// under the real main window: the refusals with their messages and an
// unchanged diagram, the shifts of cells, multi-cell symbols and drawing
// objects, and the question before assignments outside are lost.

#include "app/editing/rung_column_editing.h"

#include "app/base/diagram_spacing.h"
#include "app/editing/assignments.h"
#include "app/editing/diagram_size.h"
#include "app/editing/rung_numbers.h"
#include "app/editing/symbol_deleting.h"
#include "app/projects/new_diagram.h"
#include "app/projects/project_templates.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/exported_tables.h"
#include "tests/support/new_diagram_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using shell::Program;
using namespace platform::user;

// Builds small ladder diagrams, runs one insert, delete or resize on them, and reads the result
// back from single cells, object anchors or a copy of the exported tables. RungColumnEditingTest
// starts from an empty grid of fixed size, and freshGrid gives that grid again between the cases
// of one test. NumberedDiagramTest replaces it with a diagram made from the default template, so
// its size comes from the template and not from the constants here. The diagram tables and
// Program() are shared by all steps of a test, so later expectations depend on the edits made
// before them.
constexpr int32_t kRungs = 10;
constexpr int32_t kColumns = 8;
// The two modes are the first argument of DeleteRungOrColumn; the inserts have a function each
// instead.
constexpr int32_t kRungMode = 1;
constexpr int32_t kColumnMode = 2;
constexpr uint32_t kRefusalStyle = MB_OK | MB_ICONASTERISK;

class RungColumnEditingTest : public testing_support::DesignInputTest {
protected:
    // The order matters: the base fixture comes first, then the engine's data file, then the empty
    // grid, and last the library symbols that later symbols are numbered after.
    void SetUp() override {
        DesignInputTest::SetUp();
        ASSERT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
        freshGrid();
        // Symbols 1 to 6 are the power point's and the transformers', as in every diagram.
        while (GETUBLADSYMBOL() < 6) {
            // The name takes the number the symbol is about to get: with 4 symbols present the
            // loop adds "System 5" and "System 6" and ends. Symbols that a test adds itself
            // therefore come after these.
            const std::string name = "System " + std::to_string(GETUBLADSYMBOL() + 1);
            testing_support::addLibrarySymbol("Default Library", name, 1, 1);
        }
    }
    // Program() outlives a single test, so the object-following setting is put back to its default
    // here; otherwise a test that switches it on would change which inserts the next test sees
    // refused.
    void TearDown() override {
        Program().toolWindows.RungColumn = {};
        DesignInputTest::TearDown();
    }

    // Sets the grid size and then empties the tables that live beside the cells: transformers,
    // power points, multi-cell symbols, drawing objects, assignments and rung usage. It leaves the
    // symbol library and the RungColumn setting alone, so a test that needs another setting must
    // set it itself.
    static void freshGrid() {
        ASSERT_EQ(shell::SetDiagramSize(kRungs, kColumns), 0);
        SIZEXFMRARRAY(0);
        SIZEPOWERPOINTARRAY(0);
        SIZEMULTICELLSYMBOLARRAY(0, 0);
        RESIZEDRAWINGOBJECTARRAYPROCEDURE(0, 0);
        SIZELADASSIGNMENTARRAY(0, 0);
        SIZELADASSIGNMENTPTRSARRAY(0, 0);
        SETRUNGUSAGEARRAY(0, 0);
    }

    // A type-4 transformer from its first cell: vertical, its horizontal
    // cells stacked down the column across three rungs; horizontal, its
    // vertical cells side by side along the rung across three columns.
    static void placeTransformer(bool vertical, int32_t rung, int32_t column) {
        int32_t firstRung = 0, firstColumn = 0;
        // The fifth argument is the side of the first cell, 0 for vertical and 1 for horizontal.
        // The engine reports the first cell it really used, and the checks below make sure it is
        // the requested one, since the tests work out the crossed rungs from it: vertical from
        // rung 6 covers 6 to 8, horizontal from column 3 covers 3 to 5.
        ASSERT_EQ(SETXFMR(4, 0, 0, rung, vertical ? 0 : 1, column, 0, 0, &firstRung, &firstColumn), 0);
        ASSERT_EQ(firstRung, rung);
        ASSERT_EQ(firstColumn, column);
    }
    // A multi-cell symbol two rungs high and two columns wide from (2, 3):
    // its horizontal cells on rungs 2..4, its vertical cells on rungs 3..4
    // across column lines 3..5.
    static int32_t placeMultiCellSymbol() {
        // The symbol's record and the cells it covers are separate data, so both are filled: the
        // record here, the cells with -4 in the loops. Two rungs of height need three lines of
        // horizontal cells, two columns of width three lines of vertical ones. A vertical cell of
        // rung r lies between rungs r-1 and r, which is why those start at rung 3.
        const int32_t symbol = testing_support::addMultiCellSymbol(2, 3, 2, 2);
        for (int32_t rung = 2; rung <= 4; ++rung) {
            for (int32_t column = 3; column <= 4; ++column) testing_support::putSymbol(rung, 1, column, -4);
        }
        for (int32_t rung = 3; rung <= 4; ++rung) {
            for (int32_t column = 3; column <= 5; ++column) testing_support::putSymbol(rung, 0, column, -4);
        }
        return symbol;
    }
    // A box drawing object inside the rung cell (rung, 1, column), anchored to it.
    static int32_t objectInCell(int32_t rung, int32_t column) {
        // Four references of rung, side and column, all to the same cell, so the bounding
        // rectangle is that of one cell. The box is then drawn 2 pixels inside it on every edge,
        // which keeps its anchor from falling into a neighbouring cell.
        const int32_t cells[12] = {rung, 1, column, rung, 1, column, rung, 1, column, rung, 1, column};
        PanePoint topLeft{}, bottomRight{};
        GETCELLSBOUNDINGRECT(cells, &topLeft, &bottomRight);
        return testing_support::addDrawingObject(5, topLeft.x + 2, topLeft.y + 2, bottomRight.x - 2, bottomRight.y - 2);
    }
    // Reads the whole record and writes it back, so that only the group changes and the object
    // keeps its place.
    static void groupObject(int32_t object, int32_t group) {
        DrawingObject record{};
        GETDRAWINGOBJECTSTRUCTURE(0, object, &record);
        record.group = group;
        SETDRAWINGOBJECTSTRUCTURE(0, object, &record);
    }
    // Looks at the first of the reference's rungs only. That is enough for objects from
    // objectInCell, whose box lies within a single cell.
    static int32_t anchorRung(int32_t object) {
        GridReference reference{};
        GETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(object, &reference);
        return reference.rungs[0];
    }
    static int32_t at(int32_t rung, int32_t side, int32_t column) { return GETLADINDEXSYMBOLPTR(rung, side, column); }
    // Any value but 0 counts as used, so wires (-1) and cells of multi-cell symbols (-4) do too.
    // The columns run to kColumns, which fits the fixed grid but not a diagram made from a
    // template; othersOn serves there.
    static bool rungEmpty(int32_t rung) {
        for (int32_t side = 0; side <= 1; ++side) {
            for (int32_t column = 1; column <= kColumns; ++column) {
                if (at(rung, side, column) != 0) return false;
            }
        }
        return true;
    }
};

TEST_F(RungColumnEditingTest, InsertRefusalsShowTheirMessageAndChangeNothing) {
    struct Case {
        const char* name;
        std::function<void()> build;
        // Chooses the function under test: true inserts a rung before rung n, false a column
        // before column n.
        bool rung;
        int32_t n;
        const char* message;
    };
    // The first two cases fill the last line, which an insert would push out of the diagram. In
    // the others the last line is empty and the position itself is the obstacle: rung 7 lies
    // within the transformer on rungs 6 to 8, column 5 within the one on columns 3 to 5, and rung
    // 3 and column 4 lie one past the first line of the symbol placed at (2, 3).
    const Case cases[] = {
        {"the last rung holds only a wire", [] { testing_support::putWire(kRungs, 1, 3); }, true, 4,
         "The diagram must contain at least one empty rung on the bottom of the diagram before an empty rung can be "
         "inserted inside the diagram."},
        {"the last column holds only a wire", [] { testing_support::putWire(3, 1, kColumns); }, false, 4,
         "The diagram must contain at least one empty column on the right side of the diagram before an empty column "
         "can be inserted inside the diagram."},
        {"rung 7 is crossed by a vertical transformer", [] { placeTransformer(true, 6, 3); }, true, 7,
         "Rung 7 intersects one or more vertical transformers. Transformers cannot be split in half. Reposition any "
         "transformers that this rung intersects before inserting an empty rung here."},
        {"column 5 is crossed by a horizontal transformer", [] { placeTransformer(false, 3, 3); }, false, 5,
         "Column 5 intersects one or more horizontal transformers. Transformers cannot be split in half. Reposition "
         "any transformers that this column intersects before inserting an empty column here."},
        {"the second rung of a multi-cell symbol", [] { placeMultiCellSymbol(); }, true, 3,
         "Rung 3 intersects the Block. This item cannot be split in half. You will need to reposition it before "
         "attempting to insert an empty rung here."},
        {"the second column of a multi-cell symbol", [] { placeMultiCellSymbol(); }, false, 4,
         "Column 4 intersects the Block. This item cannot be split in half. You will need to reposition it before "
         "attempting to insert an empty column here."},
    };
    for (const Case& c : cases) {
        // What an earlier case built would still be in the diagram and could cause a different
        // refusal, so each case starts from an empty grid.
        freshGrid();
        c.build();
        // Copied after the case is built and before the insert, so the comparison at the end shows
        // changes made by the refused insert alone.
        const testing_support::DiagramTables before = testing_support::exportedDiagramTables();
        // A recorder for each case starts its list empty, so exactly one request is expected every
        // time and the index is always 0.
        MessageBoxRecorder messages;
        EXPECT_FALSE(c.rung ? editing::InsertEmptyRung(c.n) : editing::InsertEmptyColumn(c.n)) << c.name;
        ASSERT_EQ(messages.requests().size(), 1u) << c.name;
        EXPECT_EQ(messages.requests()[0].text, c.message) << c.name;
        EXPECT_EQ(messages.requests()[0].style, kRefusalStyle) << c.name;
        EXPECT_EQ(messages.requests()[0].caption, "The Trellisande") << c.name;
        EXPECT_EQ(testing_support::tableDifference(before, testing_support::exportedDiagramTables()), "") << c.name;
    }
}

// The counterpart to the refusal at rung 3: rung 2 is the symbol's first, so the new rung goes
// above it and nothing is split. The wires move from rung 2 to 3 and from 9 to 10, which works
// because rung 10 was empty.
TEST_F(RungColumnEditingTest, AnInsertAtAMultiCellSymbolsFirstRungShiftsItAndLeavesTheRungEmpty) {
    const int32_t symbol = placeMultiCellSymbol();
    testing_support::putWire(2, 1, 1);
    testing_support::putWire(9, 1, 6);
    EXPECT_TRUE(editing::InsertEmptyRung(2));
    EXPECT_EQ(m_messages.requests().size(), 0u);
    EXPECT_TRUE(rungEmpty(2));
    EXPECT_EQ(at(3, 1, 1), -1);
    EXPECT_EQ(at(10, 1, 6), -1) << "the rung before the last moved into it";
    for (const int32_t rung : {4, 5}) EXPECT_EQ(at(rung, 0, 5), -4) << rung;
    EXPECT_EQ(at(3, 1, 3), -4);
    MultiCellSymbol record{};
    GETMULTICELLSYMBOLSTRUCTURE(symbol, &record);
    // The record must move together with the cells: the first rung goes from 2 to 3.
    EXPECT_EQ(record.firstRung, 3);

    // An insert before column 1 moves the whole diagram right. Column 8 is still empty at this
    // point, so the insert is allowed, and the wire of cell (3, 1, 1) goes to column 2.
    EXPECT_TRUE(editing::InsertEmptyColumn(1));
    EXPECT_EQ(at(3, 1, 2), -1);
    EXPECT_EQ(at(3, 1, 1), 0);
}

// A new diagram numbered as the wizard's "Place Rung Numbers On Each Rung"
// makes it, from the default template: a rung number in column 1 of every
// rung down to the last; objects move with the cells, as start-up leaves
// the insertion window.
class NumberedDiagramTest : public RungColumnEditingTest {
protected:
    void SetUp() override {
        RungColumnEditingTest::SetUp();
        newNumberedDiagram();
    }

    // Can be called again within a test to start over with an untouched numbered diagram, which
    // the refusal cases do. It also reads the diagram size and the number symbol anew.
    void newNumberedDiagram() {
        shell::ProgramState& program = Program();
        // The folders are pointed at the built data only while the template is loaded and the
        // diagram made; the copy taken here puts them back afterwards.
        const shell::ApplicationFolderPaths folders = program.ApplicationFolders;
        program.ApplicationFolders.ApplicationDataFolder = testing_support::BuiltDataFolder();
        program.ApplicationFolders.SoundLibraryFolder = testing_support::BuiltDataFolder() + "/Sound Effect Libraries";
        projects::LoadProjectTemplate(PROJECT_TEMPLATE_FOLDER "/Default.tpw");
        // Must stand between the two calls: the template has to be loaded before its setting can
        // be changed, and NewDiagram reads the setting when it fills the rungs.
        program.CurrentProjectTemplate.grid.rungNumbers = 1;
        projects::NewDiagram(false, false);
        program.ApplicationFolders = folders;
        m_rungs = program.CurrentProjectTemplate.grid.rungs;
        m_columns = program.CurrentProjectTemplate.grid.columns;
        // The symbol in the first cell serves as the reference for the other rungs, so the next
        // line first makes sure that it really is a rung number.
        m_number = at(1, 1, 1);
        ASSERT_TRUE(editing::HoldsRungNumber(1, 1, 1));
        // With this setting drawing objects move with the cells, and an object in the last rung
        // also counts as content that refuses an insert.
        program.toolWindows.RungColumn.UpdateDrawingObjectPositions = true;
        ASSERT_EQ(numberedRungs(), "") << "every rung numbered once in column 1";
    }

    // The rungs not numbered exactly once, in column 1, by an automatic number; empty when all are.
    std::string numberedRungs() const {
        // Collects the faulty rungs as text, for example "3 7 ", so that a failed comparison with
        // "" names them directly.
        std::string faults;
        for (int32_t rung = 1; rung <= m_rungs; ++rung) {
            int32_t numbers = 0;
            for (int32_t column = 1; column <= m_columns; ++column) numbers += editing::HoldsRungNumber(rung, 1, column) ? 1 : 0;
            // Starts at -1, so a rung whose property is not written is reported as faulty instead
            // of passing for the 0 that marks an automatic number.
            float fixedNumber = -1;
            GETLADINDEXPROPERTY1(rung, 1, 1, &fixedNumber);
            // A rung passes only with a single number in the whole rung, with the diagram's own
            // number symbol in column 1, and with no fixed value stored there.
            if (numbers != 1 || at(rung, 1, 1) != m_number || fixedNumber != 0.0f) faults += std::to_string(rung) + " ";
        }
        return faults;
    }
    // The cells of the rung other than its rung number that hold anything.
    int32_t othersOn(int32_t rung) const {
        int32_t used = 0;
        // Adds up both sides, so a wire between this rung and the one above counts as well. The
        // rung number sits on side 1 in column 1 and is taken off once; 0 therefore means that the
        // rung holds nothing else.
        for (int32_t side = 0; side <= 1; ++side) used += ISRUNGOCCUPIED(rung, side, 0);
        return used - (editing::HoldsRungNumber(rung, 1, 1) ? 1 : 0);
    }

    int32_t m_rungs = 0;
    int32_t m_columns = 0;
    int32_t m_number = 0;
};

// The last rung holds its number alone, which does not stand in the way of an insert. The wires
// are followed through two inserts: from rung 5 to 6 to 7, and from m_rungs - 2 to m_rungs - 1 to
// m_rungs.
TEST_F(NumberedDiagramTest, AnInsertDropsTheLastRungsNumberShiftsTheRungsAndNumbersTheNewOne) {
    testing_support::putWire(5, 1, 3);
    testing_support::putWire(m_rungs - 2, 0, 4);
    EXPECT_TRUE(editing::InsertEmptyRung(5));
    EXPECT_EQ(m_messages.requests().size(), 0u);
    EXPECT_EQ(numberedRungs(), "");
    EXPECT_EQ(othersOn(5), 0) << "the new rung holds its number only";
    EXPECT_EQ(at(6, 1, 3), -1) << "rung 5 moved down";
    EXPECT_EQ(at(m_rungs - 1, 0, 4), -1);

    // Rung 1 has no rung above it that could carry a number, so this is the edge case of the rule
    // that the neighbours decide.
    EXPECT_TRUE(editing::InsertEmptyRung(1));
    EXPECT_EQ(numberedRungs(), "") << "at the top the rung below alone decides";
    EXPECT_EQ(at(7, 1, 3), -1);
    EXPECT_EQ(at(m_rungs, 0, 4), -1) << "the rung before the last moved into it";
}

TEST_F(NumberedDiagramTest, TheNewRungIsNumberedOnlyWhereTheRungsAroundItAre) {
    // Numbers only down to rung 6: below them the rungs stay unnumbered.
    for (int32_t rung = 7; rung <= m_rungs; ++rung) editing::DeleteSymbolAt(rung, 1, 1);
    // The inserts go from the bottom up so that each meets known neighbours: at 8 neither side has
    // a number, at 7 only rung 6 above has one, at 3 both have. The last insert moves the numbers
    // of rungs 3 to 6 down to 4 to 7, which together with the new one gives numbers on 1 to 7.
    EXPECT_TRUE(editing::InsertEmptyRung(8));
    EXPECT_FALSE(editing::HoldsRungNumber(8, 1, 1));
    EXPECT_TRUE(editing::InsertEmptyRung(7));
    EXPECT_FALSE(editing::HoldsRungNumber(7, 1, 1)) << "the rung below has no number";
    EXPECT_TRUE(editing::InsertEmptyRung(3));
    EXPECT_TRUE(editing::HoldsRungNumber(3, 1, 1));
    for (int32_t rung = 1; rung <= 7; ++rung) EXPECT_TRUE(editing::HoldsRungNumber(rung, 1, 1)) << rung;
    for (int32_t rung = 8; rung <= m_rungs; ++rung) EXPECT_FALSE(editing::HoldsRungNumber(rung, 1, 1)) << rung;
    EXPECT_EQ(m_messages.requests().size(), 0u);
}

TEST_F(NumberedDiagramTest, ALastRungHoldingMoreThanItsNumberStillRefuses) {
    const struct {
        const char* name;
        // The lambdas capture nothing, so the last rung is handed in; it is known only once the
        // template's size has been read.
        std::function<void(int32_t last)> build;
    } cases[] = {
        {"a wire beside the number", [](int32_t last) { testing_support::putWire(last, 1, 3); }},
        {"a wire between the last two rungs", [](int32_t last) { testing_support::putWire(last, 0, 2); }},
        {"a contact beside the number",
         [](int32_t last) {
             const int32_t contact = testing_support::addLibrarySymbol("Default Library", "Contact", 3, 1);
             testing_support::putSymbol(last, 1, 4, contact);
         }},
        {"a contact in place of the number",
         [](int32_t last) {
             // Column 1 is filled here just as in a numbered rung, but by another symbol. What may
             // be dropped is a rung number, not whatever stands in the first cell.
             const int32_t contact = testing_support::addLibrarySymbol("Default Library", "Contact", 3, 1);
             testing_support::putSymbol(last, 1, 1, contact);
         }},
        {"a drawing object anchored in the last rung", [](int32_t last) { objectInCell(last, 3); }},
    };
    for (const auto& c : cases) {
        // A new diagram for each case, since the previous case left its extra content in the last
        // rung.
        newNumberedDiagram();
        c.build(m_rungs);
        const testing_support::DiagramTables before = testing_support::exportedDiagramTables();
        MessageBoxRecorder messages;
        EXPECT_FALSE(editing::InsertEmptyRung(5)) << c.name;
        ASSERT_EQ(messages.requests().size(), 1u) << c.name;
        EXPECT_EQ(messages.requests()[0].text,
                  "The diagram must contain at least one empty rung on the bottom of the diagram before an empty rung "
                  "can be inserted inside the diagram.")
            << c.name;
        EXPECT_EQ(testing_support::tableDifference(before, testing_support::exportedDiagramTables()), "") << c.name;
    }
}

// The three added rungs are empty and carry no number. The insert moves rungs 5 to m_rungs down by
// one, so the last number goes into m_rungs + 1 and no number is dropped, while m_rungs + 2 stays
// empty.
TEST_F(NumberedDiagramTest, AddedEmptyRungsAreFilledAndTheNumbersMoveDownIntoThem) {
    editing::ResizeDiagram(m_rungs + 3, m_columns, {});
    EXPECT_EQ(othersOn(m_rungs + 1), 0);
    EXPECT_FALSE(editing::HoldsRungNumber(m_rungs + 1, 1, 1));
    EXPECT_TRUE(editing::InsertEmptyRung(5));
    EXPECT_EQ(m_messages.requests().size(), 0u);
    EXPECT_TRUE(editing::HoldsRungNumber(5, 1, 1));
    for (const int32_t rung : {4, 6, m_rungs + 1}) EXPECT_EQ(at(rung, 1, 1), m_number) << rung;
    EXPECT_EQ(at(m_rungs + 2, 1, 1), 0);
}

TEST_F(RungColumnEditingTest, DrawingObjectsCountAndMoveOnlyWithTheSetting) {
    const int32_t last = objectInCell(kRungs, 2);
    // The same object in rung 10 is tried with both settings: when objects follow, the insert is
    // refused with one message; when they do not, it succeeds silently and the object stays
    // anchored where it was.
    for (const bool follow : {true, false}) {
        Program().toolWindows.RungColumn.UpdateDrawingObjectPositions = follow;
        MessageBoxRecorder messages;
        EXPECT_EQ(editing::InsertEmptyRung(3), !follow) << follow;
        EXPECT_EQ(messages.requests().size(), follow ? 1u : 0u) << "an object in the last rung blocks: " << follow;
    }
    EXPECT_EQ(anchorRung(last), kRungs) << "without the setting no object moves";

    // Removes the object in the last rung, which would refuse the insert below now that the
    // setting is switched on again.
    freshGrid();
    const int32_t inside = objectInCell(4, 2);
    const int32_t member = objectInCell(5, 3);
    const int32_t outsider = objectInCell(1, 3);
    // Both objects get group 1, one on each side of the insert at rung 3. As the outsider on rung
    // 1 cannot move, the member on rung 5 stays too, and the group keeps its shape; the ungrouped
    // object goes from rung 4 to 5.
    groupObject(member, 1);
    groupObject(outsider, 1);
    Program().toolWindows.RungColumn.UpdateDrawingObjectPositions = true;
    EXPECT_TRUE(editing::InsertEmptyRung(3));
    EXPECT_EQ(anchorRung(inside), 5) << "wholly in the shifted rungs";
    EXPECT_EQ(anchorRung(member), 5) << "its group has a member outside";
    EXPECT_EQ(anchorRung(outsider), 1);

    // Rung 2 is empty, so the delete merely moves the rungs from 3 on up by one, and the object on
    // rung 5 returns to 4.
    EXPECT_TRUE(editing::DeleteRungOrColumn(kRungMode, 2));
    EXPECT_EQ(anchorRung(inside), 4) << "back up with the rungs after the deleted one";
}

TEST_F(RungColumnEditingTest, DeletesEmptyTheLineAndMoveTheRestBack) {
    testing_support::putWire(3, 1, 2);
    testing_support::putWire(4, 1, 2);
    testing_support::putWire(kRungs, 1, 5);
    // Rung 3's wire is lost and the ones on rungs 4 and 10 move to 3 and 9. The last rung has
    // nothing below it to take over, so it must end up empty.
    EXPECT_TRUE(editing::DeleteRungOrColumn(kRungMode, 3));
    EXPECT_EQ(at(3, 1, 2), -1) << "rung 4 moved up";
    EXPECT_EQ(at(4, 1, 2), 0);
    EXPECT_EQ(at(kRungs - 1, 1, 5), -1);
    EXPECT_TRUE(rungEmpty(kRungs));

    testing_support::putWire(kRungs, 1, 4);
    // There are no rungs after the last to move up, so its contents are cleared and the wire on
    // rung 9 must stay where it is.
    EXPECT_TRUE(editing::DeleteRungOrColumn(kRungMode, kRungs));
    EXPECT_TRUE(rungEmpty(kRungs)) << "the last rung is emptied";
    EXPECT_EQ(at(kRungs - 1, 1, 5), -1) << "nothing moved";

    testing_support::putWire(6, 1, 3);
    // Two wires tell removal from shifting: the one at (3, 1, 2) lies in the deleted column, the
    // one at (6, 1, 3) in the column that takes its place.
    EXPECT_TRUE(editing::DeleteRungOrColumn(kColumnMode, 2));
    EXPECT_EQ(at(6, 1, 2), -1) << "column 3 moved left";
    EXPECT_EQ(at(3, 1, 2), 0) << "the deleted column's wire went";
    EXPECT_EQ(m_messages.requests().size(), 0u);
}

TEST_F(RungColumnEditingTest, DeleteRefusalsAndDeclinesChangeNothing) {
    placeTransformer(true, 6, 3);
    testing_support::putWire(8, 1, 2);
    const int32_t coil = testing_support::addLibrarySymbol("Default Library", "Coil", 7, 7);
    const int32_t contact = testing_support::addLibrarySymbol("Default Library", "Contact", 10, 24);
    testing_support::putSymbol(4, 1, 2, coil);
    testing_support::putSymbol(9, 1, 2, contact);
    // Ties the coil on rung 4 to the contact on rung 9. Deleting rung 4 would remove the coil
    // while its contact stays outside the deleted area, which is what leads to the question. The
    // 24 repeats the class the contact was added with.
    editing::CreateAssignments(4, 1, 2, {LadAssignment{9, 1, 2, 24, 0, {}, 0, 0}});
    // Taken once for both attempts: the comparison at the end covers the refusal and the declined
    // question together.
    const testing_support::DiagramTables before = testing_support::exportedDiagramTables();

    EXPECT_FALSE(editing::DeleteRungOrColumn(kRungMode, 7));
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text, "Rung 7 contains part of a vertical transformer. Move or delete the "
                                              "transformer manually before deleting this rung.");
    EXPECT_EQ(m_messages.requests()[0].style, kRefusalStyle);

    // The answer must be queued before the call that asks. The fixture's recorder keeps the
    // earlier refusal, so the question is request 1.
    m_messages.answerNext(IDNO);
    EXPECT_FALSE(editing::DeleteRungOrColumn(kRungMode, 4));
    ASSERT_EQ(m_messages.requests().size(), 2u);
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // beginning of the message and leaves the rest of its text open.
    EXPECT_EQ(m_messages.requests()[1].text.rfind("One or more items in the highlighted area have contacts", 0), 0u);
    EXPECT_EQ(testing_support::tableDifference(before, testing_support::exportedDiagramTables()), "");
    EXPECT_EQ(Program().CurrentHighlightArea.set, 0) << "the rung's highlight is cleared";
}

} // namespace
