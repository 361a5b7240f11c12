// Dragging one cell's symbol through the real pane with scripted input: it
// moves only onto free cells, and its relations follow it on the release.

#include "app/editing/symbol_moving.h"

#include "app/editing/assignments.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/exported_tables.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/workbook_links.h"

#include <gtest/gtest.h>

#include <QTextDocument>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using shell::Program;
using Cell = std::array<int32_t, 3>;

class SymbolMovingTest : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        ASSERT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
        SIZERUNGUSAGEARRAY();
        // Symbols 1 to 6 are the power point's and the transformers', as in every diagram.
        while (GETUBLADSYMBOL() < 6) {
            testing_support::addLibrarySymbol("Default Library", "System " + std::to_string(GETUBLADSYMBOL() + 1), 1, 1);
        }
        m_contact = testing_support::addLibrarySymbol("Default Library", "Contact", 10, 24);
        // The window system's own mouse events would move the scripted cursor back to the press.
        Program().seams.ProcessEvents = [] {};
    }

    // The middle of the cell's symbol box in pane 0, where its symbol area lies.
    static QPoint middleOf(const Cell& cell) {
        DisplayStructure display{};
        SymbolSizeStructure sizes{};
        GETDLLDISPLAYSTRUCTURE(&display, 0);
        GETDLLSYMBOLSIZESTRUCTURE(&sizes, 0);
        PaneRect box{};
        GETSYMBOLBOXXY(&display, &sizes, cell[0], cell[1], cell[2], &box, 0, 0);
        return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    }
    static std::string assignmentRecords() {
        for (const auto& [name, bytes] : testing_support::exportedDiagramTables()) {
            if (name == "assignments") return bytes;
        }
        return {};
    }
    static int32_t at(const Cell& cell) { return GETLADINDEXSYMBOLPTR(cell[0], cell[1], cell[2]); }
    static void put(const Cell& cell, int32_t symbol) { testing_support::putSymbol(cell[0], cell[1], cell[2], symbol); }

    // Drags the cell's symbol along the cells, a few passes on each; the cell it ended in.
    Cell drag(const Cell& from, const std::vector<Cell>& path, int32_t& result) {
        std::vector<testing_support::InputStep> steps{{1, {}, pane(), middleOf(from), 2}};
        for (const Cell& cell : path) steps.push_back({1, {}, pane(), middleOf(cell), 3});
        play(steps);
        Cell end{};
        result = editing::DragSymbol(0, from[0], from[1], from[2], end[0], end[1], end[2]);
        return end;
    }

    int32_t m_contact = 0;
};

TEST_F(SymbolMovingTest, ATakenCellShowsTheNoDropPointerAndTheSymbolStaysAtTheLastFreeCell) {
    const Cell start{2, 1, 2}, free{2, 1, 3}, taken{2, 1, 4};
    put(start, m_contact);
    put(taken, m_contact);
    std::vector<Qt::CursorShape> pointers;
    Program().seams.ProcessEvents = [this, &pointers] { pointers.push_back(pane()->cursor().shape()); };
    int32_t result = 0;
    const Cell end = drag(start, {free, taken}, result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(end, free);
    EXPECT_EQ(at(free), m_contact);
    EXPECT_EQ(at(start), 0);
    EXPECT_EQ(at(taken), m_contact) << "the other contact stays";
    EXPECT_EQ(GETLADINDEXENABLED(free[0], free[1], free[2]), 1) << "enabled again on the release";
    EXPECT_NE(std::find(pointers.begin(), pointers.end(), Qt::ForbiddenCursor), pointers.end());
    EXPECT_EQ(pane()->cursor().shape(), Qt::CrossCursor);

    // Released where it started: nothing moved.
    const Cell back = drag(free, {}, result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(back, free);
}

TEST_F(SymbolMovingTest, RelationsFollowTheMovedCell) {
    const int32_t coil = testing_support::addLibrarySymbol("Default Library", "Coil", 7, 7);
    // The cells lie on the two rungs wholly inside the pane's picture.
    const Cell parent{1, 1, 2}, child{2, 1, 2}, childTo{2, 1, 4}, parentTo{1, 1, 5};
    put(parent, coil);
    put(child, m_contact);
    editing::CreateAssignments(parent[0], parent[1], parent[2], {LadAssignment{child[0], child[1], child[2], 24, 0, {}, 0, 0}});
    int32_t result = 0;
    drag(child, {childTo}, result);
    ASSERT_EQ(result, 1);
    LadAssignment record{};
    GETLADASSIGNMENTSTRUCTURE(GETASSIGNMENTINDEXFROMCHILDPOSITION(childTo[0], childTo[1], childTo[2]), &record);
    EXPECT_EQ((Cell{record.rung, record.side, record.column}), childTo) << "the parent's record of the child follows";

    const std::string assignmentsBefore = assignmentRecords();
    drag(parent, {parentTo}, result);
    ASSERT_EQ(result, 1);
    EXPECT_EQ(assignmentRecords(), assignmentsBefore)
        << "moving the parent changes no record";
    EXPECT_EQ(GETTOTALASSIGNMENTS(parentTo[0], parentTo[1], parentTo[2]), 1);

    // A common point and a switch-group member keep their groups.
    const int32_t commonPoint = testing_support::addLibrarySymbol("Default Library", "Common Point", 4, 6);
    const Cell point{1, 1, 3}, pointTo{1, 1, 4}, grouped{2, 1, 5}, groupedTo{2, 1, 3};
    put(point, commonPoint);
    ASSERT_EQ(editing::AddCommonPointMember(point[0], point[1], point[2], 1), 0);
    put(grouped, m_contact);
    ASSERT_EQ(editing::AddSwitchGroupMember(grouped[0], grouped[1], grouped[2], 24, 1), 0);
    drag(point, {pointTo}, result);
    drag(grouped, {groupedTo}, result);
    EXPECT_GT(GETCOMMONPOINTINDEXNUMBER(pointTo[0], pointTo[1], pointTo[2]), 0);
    EXPECT_EQ(GETCOMMONPOINTINDEXNUMBER(point[0], point[1], point[2]), 0);
    EXPECT_GT(GETSWITCHGROUPINDEXNUMBER(groupedTo[0], groupedTo[1], groupedTo[2]), 0);
    EXPECT_EQ(GETSWITCHGROUPINDEXNUMBER(grouped[0], grouped[1], grouped[2]), 0);
}

// Every workbook group at the old cell points at the new one with its class
// type and action, and so does a panel button; a link that names other cells
// only is not written.
TEST_F(SymbolMovingTest, WorkbookActionLinksAndPanelButtonsFollowTheDraggedSymbol) {
    using testing_support::actionLinkData;
    const Cell start{2, 1, 2}, end{2, 1, 4};
    put(start, m_contact);
    documents::DocumentTextControl& workbook = testing_support::workbookControl();
    testing_support::appendLink(workbook, "two", actionLinkData("10,2,2,1,0,10,3,3,1,2"));
    testing_support::appendLink(workbook, "one", actionLinkData("10,2,2,1,2"));
    testing_support::appendLink(workbook, "other", actionLinkData("10,3,3,1,1"));
    const int32_t untouchedFrom = workbook.toPlainText().indexOf("other");
    // A panel button acting on the contact goes along too.
    ASSERT_EQ(SIZEPANELBUTTONASSIGNMENTARRAY(1), 1);
    PanelButtonStructure button{};
    button.rungs[1] = start[0];
    button.sides[1] = start[1];
    button.columns[1] = start[2];
    button.classTypes[1] = 10;
    button.actionCount = 1;
    SETPANELBUTTONSTRUCTURE(0, &button);
    std::vector<int> changedAt;
    QObject::connect(workbook.document(), &QTextDocument::contentsChange,
                     [&changedAt](int position, int, int) { changedAt.push_back(position); });
    int32_t result = 0;
    ASSERT_EQ(drag(start, {end}, result), end);
    ASSERT_EQ(result, 1);
    EXPECT_EQ(testing_support::fieldData(workbook),
              (std::vector<QString>{actionLinkData("10,2,4,1,0,10,3,3,1,2"), actionLinkData("10,2,4,1,2"),
                                    actionLinkData("10,3,3,1,1")}));
    EXPECT_FALSE(changedAt.empty());
    for (const int position : changedAt) EXPECT_LT(position, untouchedFrom) << "the third link is not written";
    EXPECT_NE(ISASSIGNEDTOPANELBUTTON(end[0], end[1], end[2]), 0);
    EXPECT_EQ(ISASSIGNEDTOPANELBUTTON(start[0], start[1], start[2]), 0);
}

} // namespace
