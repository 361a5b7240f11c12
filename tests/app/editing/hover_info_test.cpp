// The hover information through the real main window on the design-mode
// harness: the texts, tips and icon of each cell part, the relations of a
// symbol with their highlighted groups, when nothing is rewritten, and the
// icon's timers.

#include "app/editing/hover_info.h"

#include "app/base/symbol_menu_icon.h"
#include "app/editing/assignments.h"
#include "app/forms/shell/symbol_menu_icon.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"

#include <QLabel>
#include <QTimer>
#include <functional>

namespace {

using shell::Program;
using Cell = std::array<int32_t, 3>;

// Runs on the design-input harness with table texts that can be told apart: area n is named Area
// n, and five class types get names, so an expected text shows which entry it came from. Tests
// fill the first symbol cell found on the pane, let the hover run over one of its parts and
// compare all that is displayed as one value.
class HoverInfoTest : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        auto& names = Program().tables.HotAreaNames;
        // Names are padded to 30 characters while the expected texts have no padding, so the hover
        // has to trim them before adding words such as Text Box.
        for (size_t n = 0; n < names.size(); ++n) names[n] = QStringLiteral("Area %1").arg(n).leftJustified(30);
        for (const auto& [type, name] : {std::pair<int32_t, const char*>{2, "Switch"}, {3, "Horn"}, {5, "Common Point"},
                                         {7, "Relay"}, {10, "Contact"}}) {
            Program().tables.ClassTypeTable[static_cast<size_t>(type)].name = QString(name).leftJustified(30);
        }
        emptySymbolTable();
        m_first = findPart(1);
    }
    void TearDown() override {
        // The switch and the highlight groups are set through calls and are not part of the
        // Program() tables and hover state reset below, so they are put back one by one.
        SETGLBPOWERSWITCH(0);
        SETGLBHIGHLIGHTGROUPPTR(1, 0);
        SETGLBHIGHLIGHTGROUPPTR(2, 0);
        Program().tables = {};
        Program().hover = {};
        DesignInputTest::TearDown();
    }

    // What the hover shows: the three status panels, the pane's tip, the icon's kind and extra.
    struct Shown {
        QString status;
        QString rung;
        QString column;
        QString tip;
        int32_t kind = 0;
        int32_t extra = 0;
        bool operator==(const Shown&) const = default;
    };
    // GoogleTest prints both sides of a failed comparison with this operator, which it finds
    // because the friend belongs to the class that encloses Shown.
    friend std::ostream& operator<<(std::ostream& out, const Shown& s) {
        return out << '"' << s.status.toStdString() << "\" " << s.rung.toStdString() << ' ' << s.column.toStdString()
                   << " \"" << s.tip.toStdString() << "\" " << s.kind << ' ' << s.extra;
    }
    Shown shown() const {
        shell::DiagramInputWindow& window = *Program().windows.InputWindow;
        // The order follows the fields of Shown: panel 8 holds the name, 6 the rung and 7 the
        // column.
        return {window.StatusPanelText(8), window.StatusPanelText(6), window.StatusPanelText(7), pane()->toolTip(),
                Program().hover.SymbolIconKind, Program().hover.SymbolIconExtra};
    }
    // The hover over the part with nothing shown before.
    Shown hoverOver(const CellPart& part, int32_t showEmpty = 1) {
        Program().hover = {};
        // Pane 0 is a real pane, so the zeroed state alone could pass for a pointer already
        // resting there. A value of -1 stands for no pane.
        Program().hover.Hover.pane = -1;
        for (const int32_t panel : {6, 7, 8}) Program().windows.InputWindow->SetStatusPanelText(panel, {});
        pane()->setToolTip({});
        // The result is dropped. The call is made for the position it leaves behind, since
        // ShowHoverInfo is given no point.
        partAt(part.point);
        // The return is 11 when the hover is let through, even if it then finds nothing new to
        // write, and -1 when power or a focused text box holds it off.
        EXPECT_EQ(editing::ShowHoverInfo(0, {}, showEmpty), 11);
        return shown();
    }
    static QString number(int32_t value) { return QString::number(value); }
    // Cells give symbols 1 to 6 other meanings: library symbols come after them.
    static void emptySymbolTable() { SIZELADSYMBOLARRAY(6, 0); }
    Cell firstCell() const { return {m_first.rung, m_first.side, m_first.column}; }

    // Timer 2 shows the icon after its delay, timer 0 hides it when its time is up and timer 1
    // hides it shortly after the pointer leaves the cells.
    QTimer* timer(int32_t n) const { return m_window->timerSymbolPopupIcons[static_cast<size_t>(n)]; }

    CellPart m_first;
};

TEST_F(HoverInfoTest, EachCellPartShowsItsNameTipAndIcon) {
    struct Case {
        const char* name;
        std::function<void(const Cell&)> fill;
        int32_t hot;
        bool outlines;  // text boxes are parts only while outlines are drawn
        QString status;
        QString tip;
        int32_t kind;  // 1 for the cell's symbol number
        int32_t extra;
    };
    const auto horn = [](const Cell& c) {
        testing_support::putSymbol(c[0], c[1], c[2], testing_support::addLibrarySymbol("Lib", "Horn", 3, 14));
        testing_support::putTexts(c[0], c[1], c[2], "H1");
    };
    const auto wire = [](const Cell& c) { testing_support::putLockedNumberedWire(c[0], c[1], c[2], "101"); };
    const auto transformerEnd = [](const Cell& c) { testing_support::putSymbol(c[0], c[1], c[2], -2); };
    const auto empty = [](const Cell&) {};
    const QString emptyTip = "Empty Cell (Left click to add the current symbol or right click to display the library)";
    const QString lineTip =
        "Empty Cell Connecting Wire (Left click here to make this cell a wire or right click for other options)";
    // A positive kind is a symbol number, a negative one stands for a part or a wire, and 0 means
    // no icon. The horn gives its own number over its symbol area, -7 over the description box,
    // and -5 and -6 over its left and right lines. The extra value for the symbol is its class
    // type, here 3.
    const Case cases[] = {
        {"a symbol", horn, 1, true, "Horn", "Horn Class", 1, 3},
        {"a wire", wire, 1, false, "Line", "Line (Right click to delete)", -1, 0},
        {"a wire with outlines drawn", wire, 1, true, "Line", "Line (Right click to delete)", 0, 0},
        {"a transformer end cell", transformerEnd, 1, true, "", "", 0, 0},
        {"a description box", horn, 2, true, "Area 2", "Area 2 Text Box", -7, 0},
        {"a wire-number box", wire, 5, true, "Area 5", "Area 5 Label", -4, 1},
        {"a left line", horn, 7, true, "Area 7", "Area 7", -5, 0},
        {"a right line", horn, 8, true, "Area 8", "Area 8", -6, 0},
        {"an empty cell", empty, 1, true, "Empty Cell", emptyTip, 0, 0},
        {"an empty cell's left line", empty, 7, true, "Empty Cell", lineTip, 0, 0},
        {"an empty cell's right line", empty, 8, true, "Empty Cell", lineTip, 0, 0},
    };
    const Cell where = firstCell();
    for (const Case& c : cases) {
        // Keeps the cell as it was before the fill, so that it can be put back at the end of the
        // case.
        LadIndexCell before{};
        GETLADINDEX(where[0], where[1], where[2], &before);
        if (c.outlines) SETGLBDISPLAYOUTLINES();
        else RESETGLBDISPLAYOUTLINES();
        c.fill(where);
        // Text boxes are parts only while outlines are drawn, so the diagram has to be drawn with
        // this case's setting before a part is searched for.
        shell::RedrawDiagram();
        const CellPart part = findPart(c.hot, where);
        // The horn's number is known only after the fill, so the table holds 1 as a marker and the
        // number is read from the cell. The marker cannot be mistaken for a library symbol, as
        // those come after 6.
        const int32_t kind = c.kind == 1 ? GETLADINDEXSYMBOLPTR(where[0], where[1], where[2]) : c.kind;
        EXPECT_EQ(hoverOver(part), (Shown{c.status, number(where[0]), number(where[2]), c.tip, kind, c.extra}))
            << c.name;
        // Checked both ways: the wire with outlines drawn follows the one without, and must find
        // the timer which that case started stopped again.
        EXPECT_EQ(timer(2)->isActive(), kind != 0) << c.name;
        // The empty-cell cases have a fill that does nothing, so they depend on the cell being put
        // back here.
        SETLADINDEX(where[0], where[1], where[2], &before);
    }
    SETGLBDISPLAYOUTLINES();
    EXPECT_EQ(hoverOver(findPart(1, where), 0), Shown{}) << "undescribed empty cells show nothing at all";
}

TEST_F(HoverInfoTest, APowerPointOffersItsIcon) {
    const std::array<int32_t, 3> supply = {3, 1, 2};
    ASSERT_EQ(testing_support::putPowerPoints(supply, {3, 1, 5}), 0);
    shell::RedrawDiagram();
    const Shown point = hoverOver(findPart(10, supply));
    EXPECT_EQ(point.status.toStdString(), "Area 10");
    EXPECT_EQ(point.kind, -2);
}

TEST_F(HoverInfoTest, ASymbolsRelationsAreToldAndTheirGroupsHighlighted) {
    const Cell at = firstCell();
    const Cell far{6, 1, 6}, farther{6, 1, 5};
    struct Case {
        const char* name;
        std::function<void()> relate;
        const char* status;
        QString tip;
        std::array<int32_t, 4> groups;  // group 1 and its type, group 2 and its type
    };
    const auto put = [](const Cell& c, int32_t classType, int32_t symbolClass) {
        testing_support::putSymbol(c[0], c[1], c[2], testing_support::addLibrarySymbol("Lib", "S", classType, symbolClass));
    };
    // Puts the parent and its children into the grid and links them in one call. Each child gives
    // one record with its cell and class, so the number of children is the number the parent's tip
    // must report.
    const auto assign = [put](const Cell& parent, int32_t parentType, int32_t parentClass, std::vector<Cell> children,
                              int32_t childType, int32_t childClass) {
        put(parent, parentType, parentClass);
        std::vector<LadAssignment> records;
        for (const Cell& child : children) {
            put(child, childType, childClass);
            records.push_back(LadAssignment{child[0], child[1], child[2], childClass, 0, {}, 0, 0});
        }
        editing::CreateAssignments(parent[0], parent[1], parent[2], records);
    };
    // Each kind of relation has its own highlight: a switch group goes into group 2 with type 3, a
    // common point into group 1 with type 2, and an assignment into group 1 with type 1. The
    // switch case uses group number 3, hence {0, 0, 3, 3}.
    const Case cases[] = {
        {"a switch in a group",
         [&] {
             put(at, 2, 3);
             put(farther, 2, 3);
             editing::AddSwitchGroupMember(at[0], at[1], at[2], 3, 3);
             editing::AddSwitchGroupMember(farther[0], farther[1], farther[2], 3, 3);
             // The group's range, as compiling the circuit makes it.
             SIZELADSWITCHGROUPPTRSARRAY(3, 0);
             // The two members are records 1 and 2 of an array that was empty before, so the range
             // gives 2 - 1 + 1 = 2 members for the tip.
             const RangePair range{1, 2};
             SETLADSWITCHGROUPPTRSSTRUCTURE(3, &range);
         },
         "Switch", "This switch is part of the switch group #3 which has 2 members.", {0, 0, 3, 3}},
        {"a common point",
         [&] {
             put(at, 5, 6);
             put(far, 5, 6);
             editing::AddCommonPointMember(at[0], at[1], at[2], 1);
             editing::AddCommonPointMember(far[0], far[1], far[2], 1);
             SIZECOMMONPOINTPTRARRAY(1, 0);
             const RangePair range{1, 2};
             SETCOMMONPOINTPTRSTRUCTURE(1, &range);
         },
         "Common Point", "This common point is part of the group #1 which has 2 members.", {1, 2, 0, 0}},
        {"a contact of a described coil",
         [&] {
             assign(far, 7, 7, {at}, 10, 24);
             // The description is in small letters on two lines, and the tip must give it in
             // capitals on one line.
             testing_support::putTexts(far[0], far[1], far[2], "motor\r\nstarter");
         },
         "Contact", "This contact is assigned to MOTOR STARTER.", {1, 1, 0, 0}},
        {"a contact of a coil without description", [&] { assign(far, 7, 7, {at}, 10, 24); },
         "Contact", "This contact is assigned to <No Description>.", {1, 1, 0, 0}},
        {"a relay with one contact", [&] { assign(at, 7, 10, {far}, 10, 24); }, "Relay", "This relay has 1 contact assigned to it.",
         {1, 1, 0, 0}},
        {"a horn with two switches", [&] { assign(at, 3, 30, {far, farther}, 2, 3); },
         "Horn", "This horn/buzzer has 2 switches associated to it.", {1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        // Every array is emptied before the relation is made. The expected group numbers and the
        // range from 1 to 2 hold only if the records start at 1 again.
        SIZELADINDEXARRAY(6, 6);
        emptySymbolTable();
        SIZELADASSIGNMENTARRAY(0, 0);
        SIZELADASSIGNMENTPTRSARRAY(0, 0);
        SIZECOMMONPOINTARRAY(0, 0);
        SIZELADSWITCHGROUPARRAY(0, 0);
        c.relate();
        shell::RedrawDiagram();
        const Shown shownOver = hoverOver(findPart(1, at));
        EXPECT_EQ(shownOver.tip.toStdString(), c.tip.toStdString()) << c.name;
        EXPECT_EQ(shownOver.status.toStdString(), c.status) << c.name << ": the class name stays in the status bar";
        // The type is read only for a group that is set. Without a group 0 is compared, whatever
        // the type entry still holds from an earlier hover.
        EXPECT_EQ((std::array<int32_t, 4>{GETGLBHIGHLIGHTGROUPPTR(1), GETGLBHIGHLIGHTGROUPPTR(1) == 0 ? 0 : GETGLBHIGHLIGHTGROUPTYPES(1),
                                          GETGLBHIGHLIGHTGROUPPTR(2), GETGLBHIGHLIGHTGROUPPTR(2) == 0 ? 0 : GETGLBHIGHLIGHTGROUPTYPES(2)}),
                  c.groups)
            << c.name;
        // Part 7 is the left line of the same cell, so leaving the symbol area is enough to clear
        // the groups, even within one cell.
        partAt(findPart(7, at).point);
        editing::ShowHoverInfo(0, {}, 1);
        EXPECT_EQ(GETGLBHIGHLIGHTGROUPPTR(1) + GETGLBHIGHLIGHTGROUPPTR(2), 0) << c.name << ": cleared on moving on";
    }
}

TEST_F(HoverInfoTest, ARestingPointerPowerAndAFocusedBoxRewriteNothing) {
    const Cell at = firstCell();
    testing_support::putSymbol(at[0], at[1], at[2], testing_support::addLibrarySymbol("Lib", "Horn", 3, 14));
    const CellPart symbolArea = findPart(1, at);
    const CellPart line = findPart(7, at);
    hoverOver(symbolArea);
    // Puts in a text the hover would not write itself, so any rewriting shows.
    const auto mark = [this] {
        pane()->setToolTip("unchanged");
        Program().windows.InputWindow->SetStatusPanelText(8, "unchanged");
    };
    const auto rewritten = [this] { return pane()->toolTip() != "unchanged"; };
    mark();
    // The hover is called directly here, because hoverOver would first clear the state that says
    // the pointer is already on this part.
    partAt(symbolArea.point);
    EXPECT_EQ(editing::ShowHoverInfo(0, {}, 1), 11);
    EXPECT_FALSE(rewritten()) << "resting on one part";
    EXPECT_EQ(shown().status, "unchanged");
    EXPECT_TRUE(timer(2)->isActive()) << "the icon's timer keeps running";

    struct Case {
        const char* name;
        int32_t power;
        int32_t focusedBox;
        bool changes;
    };
    // Switch values 1 and 2 hold the hover off while 3 lets it through. For the text box, index 0
    // already counts as focused and -1 means none.
    const Case cases[] = {{"power on", 1, -1, false}, {"tripped", 2, -1, false}, {"a focused box", 0, 0, false},
                          {"power disabled", 3, -1, true}};
    for (const Case& c : cases) {
        // Starts from the symbol area, so the move to the line below is a real change of part.
        // Without it, unchanged texts could merely mean a resting pointer.
        hoverOver(symbolArea);
        mark();
        SETGLBPOWERSWITCH(c.power);
        Program().textEdits.FocusedTextBox = c.focusedBox;
        partAt(line.point);
        EXPECT_EQ(editing::ShowHoverInfo(0, {}, 1), c.changes ? 11 : -1) << c.name;
        EXPECT_EQ(rewritten(), c.changes) << c.name;
        // Put back inside the loop, since the next hoverOver expects 11 and would get -1 with the
        // power still on.
        SETGLBPOWERSWITCH(0);
        Program().textEdits.FocusedTextBox = -1;
    }
}

TEST_F(HoverInfoTest, TheIconShowsAfterItsDelayAndHidesAfterItsTime) {
    const Cell at = firstCell();
    testing_support::putSymbol(at[0], at[1], at[2], testing_support::addLibrarySymbol("Lib", "Horn", 3, 14));
    hoverOver(findPart(1, at));
    EXPECT_TRUE(timer(2)->isActive());
    EXPECT_EQ(timer(2)->interval(), 750);
    QLabel* icon = m_window->picSymbolPopupIcons[0];
    QLabel* shadow = m_window->picSymbolPopupIcons[1];
    // The timer's handler is called directly, so the test need not wait for the 750 ms to pass.
    m_window->symbolMenuIcon().timerSymbolPopupIcons_Timer(2);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_TRUE(shadow->isVisible());
    EXPECT_EQ(shadow->geometry(), icon->geometry().translated(2, 2));
    EXPECT_TRUE(timer(0)->isActive());
    EXPECT_EQ(timer(0)->interval(), 2000);
    m_window->grab().save("/tmp/shots/hover-icon.png");
    m_window->symbolMenuIcon().timerSymbolPopupIcons_Timer(0);
    EXPECT_FALSE(icon->isVisible());

    // This point lies outside the cells. The hover then forgets its pane, and timer 1 rather than
    // timer 0 takes over hiding the icon.
    partAt({600, 450});
    editing::ShowHoverInfo(0, {}, 1);
    EXPECT_TRUE(timer(1)->isActive()) << "leaving the cells hides it shortly";
    EXPECT_EQ(timer(1)->interval(), 500);
    EXPECT_EQ(Program().hover.Hover.pane, -1);

    // Shows the icon without any pointer, for a given cell and class type 3. The expected place
    // works out at 105 / 15 = 7 and 1950 / 15 = 130 pixels.
    editing::ShowSymbolMenuIcon(at[0], at[1], at[2], 9, 3, 0, 0);
    EXPECT_EQ(icon->pos(), QPoint(105 / 15, 1950 / 15));
    EXPECT_EQ(shadow->pos(), icon->pos() + QPoint(2, 2));
    EXPECT_EQ(Program().hover.SymbolIconInfo.classType, 3);
    // Showing the icon again must stop the hide timer started above, or the new icon would vanish
    // when those 500 ms are over.
    EXPECT_FALSE(timer(1)->isActive());
}

} // namespace
