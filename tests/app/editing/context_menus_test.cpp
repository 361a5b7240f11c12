// The context menus through the real popup window over the shown main
// window: each kind's items dumped as built (caption, id, parameter, tick,
// enabled, group start, submenu items indented), the symbol menu from the
// shipped data file's class sections, and the choice.

#include "app/editing/context_menus.h"

#include "app/base/command_bar.h"
#include "app/documents/help/active_help_items.h"
#include "app/documents/document_controls.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/editing/hover_info.h"
#include "tests/support/context_menu_recorder.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"

#include <QMenu>
#include <QTest>
#include <QTextCursor>
#include <QTextImageFormat>
#include <algorithm>
#include <string>
#include <vector>

namespace {

using shell::CellInfo;
using shell::Program;
using Dump = std::vector<std::string>;

// Writes a line per item with six fields: caption, id, parameter, tick, off and group. Separators
// are left out because a group's start is already the sixth field. A submenu's lines follow their
// parent's, indented by two more spaces per level.
void dumpMenu(const QMenu& menu, const std::string& indent, Dump& lines) {
    for (QAction* item : menu.actions()) {
        if (item->isSeparator()) continue;
        lines.push_back(indent + item->text().toStdString() + "|" + item->data().toString().toStdString() + "|" +
                        CommandBar::parameterOf(item).toStdString() + "|" + (item->isChecked() ? "tick" : "") + "|" +
                        (CommandBar::isEnabled(item) ? "" : "off") + "|" + (CommandBar::isGroupStart(item) ? "group" : ""));
        if (item->menu() != nullptr) dumpMenu(*item->menu(), indent + "  ", lines);
    }
}

// Matches the whole line, indentation included, so an item of a submenu is found only with its
// leading spaces.
bool holds(const Dump& dump, const std::string& line) {
    return std::find(dump.begin(), dump.end(), line) != dump.end();
}
bool holdsCaption(const Dump& dump, const std::string& start) {
    // rfind with position 0 accepts a match at the very start only. This suits checks that an item
    // is absent: a full line would also be missing if merely its tick or parameter had changed.
    return std::any_of(dump.begin(), dump.end(), [&start](const std::string& line) { return line.rfind(start, 0) == 0; });
}

// Records each menu while it is open. menuOf shows a menu and returns the lines that the callback
// from SetUp stored, so tests compare plain text and never touch a menu that has already gone.
class ContextMenusTest : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        m_menus.emplace();
        m_menus->onShow([this](QMenu& menu) {
            m_dump.clear();
            dumpMenu(menu, "", m_dump);
            // The file name is used up by the next menu shown, so a test that sets it saves one
            // picture even if it opens more menus.
            if (!m_shot.empty()) menu.grab().save(QString::fromStdString(m_shot));
            m_shot.clear();
        });
    }
    void TearDown() override {
        // The recorder goes first, since its callback points into this fixture. The permission
        // flag and the copied kind are program-wide and some tests leave them changed; resetting
        // them here also covers a test that ended early.
        m_menus.reset();
        ACCESSPERMISSIONFLAG(1, 4, 0);
        Program().session.CopyDataKind = 0;
        DesignInputTest::TearDown();
    }

    Dump menuOf(int32_t kind, const CellInfo& info = {}, std::array<int32_t, 4> values = {}) {
        // Tells a menu that was not shown from one shown without items: the first leaves this
        // marker, the second an empty dump.
        m_dump = {"<not shown>"};
        editing::ShowDiagramContextMenu(kind, info, values[0], values[1], values[2], values[3]);
        return m_dump;
    }
    static CellInfo cellInfo(int32_t number, int32_t leftTop, int32_t rightBottom, int32_t styleBits, int32_t lock) {
        CellInfo info;
        info.symbolNumber = number;
        info.leftTopLine = leftTop;
        info.rightBottomLine = rightBottom;
        info.lineStyleBits = styleBits;
        info.wireLabelLock = lock;
        return info;
    }

    std::optional<testing_support::ContextMenuRecorder> m_menus;
    Dump m_dump;
    std::string m_shot;
};

TEST_F(ContextMenusTest, TheLineMenusFollowTheCellAndItsLine) {
    struct Case {
        const char* name;
        int32_t kind;
        CellInfo info;
        Dump dump;
    };
    // Bit 4 of the style bits belongs to the left or top line: it ticks Dashed in the first case,
    // while the right line's menu in the second still ticks Solid. Bit 0 of a line value says that
    // the line is drawn, so 2 counts as undrawn and the third menu offers to draw it and lists no
    // styles.
    const Case cases[] = {
        {"a dashed wire cell's left line", 20, cellInfo(-1, 1, 1, 1 << 4, 1),
         {"Fill Left With Wire|21|21|||", "Fill Right With Wire|22|22|||", "Change The Wire Color...|13|13|||group",
          "Clear The Wire Number Label|11|11|||group", "Unlock The Wire Number Label|12|12|||group",
          "Delete The Entire Wire|10|10|||group", "Delete Just This Connecting Wire Section|23|23|||group",
          "Connecting Wire Is Solid|24|24|||group", "Connecting Wire Is Dashed|25|25|tick||"}},
        {"a symbol's drawn right line", 28, cellInfo(9, 0, 1, 1 << 4, 0),
         {"Fill Left With Wire|29|29|||", "Fill Right With Wire|30|30|||",
          "Delete Just This Connecting Wire Section|31|31|||group", "Connecting Wire Is Solid|32|32|tick||group",
          "Connecting Wire Is Dashed|33|33|||"}},
        {"an undrawn bottom line", 43, cellInfo(0, 1, 2, 0, 0),
         {"Fill Up With Wire|44|44|||", "Fill Down With Wire|45|45|||",
          "Draw This Connecting Wire Section|46|46|||group"}},
    };
    for (const Case& c : cases) EXPECT_EQ(menuOf(c.kind, c.info), c.dump) << c.name;
}

TEST_F(ContextMenusTest, TheEmptyAreaOffersWhatWasCopiedAndTheOtherSplits) {
    struct Case {
        int32_t copied;
        int32_t split;
        Dump dump;
    };
    // Nothing copied means no paste item, and the kinds 1 to 3 change its caption. A split screen
    // drops the split it already has and offers to undo it. A split item that follows another item
    // of its group has an empty parameter, so its third field is blank.
    const Case cases[] = {
        {0, 0, {"Insert Template...|152|152|||group", "Split Screen &Vertically|155|155|||group",
                "Split Screen &Horizontally|154||||"}},
        {1, 1, {"&Paste Drawing Objects|151|151|||", "Insert Template...|152|152|||group",
                "&UnSplit Screen|153|153|||group", "Split Screen &Horizontally|154||||"}},
        {2, 2, {"&Paste Diagram Cells|151|151|||", "Insert Template...|152|152|||group",
                "&UnSplit Screen|153|153|||group", "Split Screen &Vertically|155||||"}},
        {3, 0, {"&Paste|151|151|||", "Insert Template...|152|152|||group", "Split Screen &Vertically|155|155|||group",
                "Split Screen &Horizontally|154||||"}},
    };
    for (const Case& c : cases) {
        Program().session.CopyDataKind = c.copied;
        Program().views.SplitMode = c.split;
        EXPECT_EQ(menuOf(150), c.dump) << c.copied << " " << c.split;
    }
    // TearDown does not restore the split mode, so it is put back here. The loop's checks are not
    // fatal, so this line is reached even when one fails.
    Program().views.SplitMode = 0;
}

// The help pane's timer asks for the menu under the cursor after the menu has
// gone: an empty cell's menu is closed with Escape and deleted, and the
// cursor rests on the main window.
TEST_F(ContextMenusTest, TheHelpForgetsAContextMenuOnceItIsGone) {
    int32_t idWhileOpen = -1;
    m_menus->onShow([&idWhileOpen](QMenu& menu) {
        // The id can only be asked inside the callback, while the menu exists. Escape then closes
        // the menu without a choice, so that menuOf can return.
        idWhileOpen = documents::GetMenuPopupCommandId(documents::HelpMenu::Context, &menu);
        QTest::keyClick(&menu, Qt::Key_Escape);
    });
    menuOf(150);
    EXPECT_EQ(idWhileOpen, 400) << "the open menu names itself to the help";
    EXPECT_EQ(Program().menus.ContextMenuPopups.menuId(), 0);
    // The casts give both list entries one type, which a braced list in a range-based for needs.
    for (const QWidget* under : {static_cast<const QWidget*>(m_window.get()), static_cast<const QWidget*>(m_window->picwindow[3])}) {
        EXPECT_EQ(documents::GetMenuPopupCommandId(documents::HelpMenu::Context, under), -1);
    }
}

TEST_F(ContextMenusTest, TheSmallMenusAndAnUnknownKind) {
    CellInfo locked;
    locked.wireLabelLock = 1;
    const Dump wireNumber = {"Edit Wire Number Text|14|14|||group", "Change The Wire Color...|13|13|||group",
                             "Clear The Wire Number Label|11|11|||group", "Lock The Wire Number Label|12|12|||group",
                             "Delete The Wire|10|10|||group"};
    EXPECT_EQ(menuOf(195), wireNumber);
    Dump unlock = wireNumber;
    // Entry 3 is the lock item. Just its caption changes with the lock; id and parameter stay 12,
    // so one command serves both directions.
    unlock[3] = "Unlock The Wire Number Label|12|12|||group";
    EXPECT_EQ(menuOf(195, locked), unlock);
    EXPECT_EQ(menuOf(196), (Dump{"Edit Symbol Description Text|14|14|||group",
                                 "Clear The Symbol Description Label|11|11|||group"}));
    EXPECT_EQ(menuOf(190), (Dump{"Cut|191|191|||", "Copy|192|192|||", "Delete|193|193|||"}));
    EXPECT_EQ(menuOf(170), (Dump{"Delete Contact Location|171|171|||"}));
    EXPECT_EQ(menuOf(120), (Dump{"Rotate Transformer 180 Degrees|121|121|||",
                                 "Change The Power Flow Colors...|122|122|||group",
                                 "Change The Wire Colors...|185|185|||group", "Edit Connection Labels...|123|123|||group",
                                 "Delete Transformer|124|124|||group"}));
    for (const int32_t side : {1, 0}) {
        // This menu takes its side from the hover state and not from the cell info, which is left
        // at its defaults here. Side 1 fills downward, side 0 to the right.
        Program().hover.Hover.side = side;
        EXPECT_EQ(menuOf(160), (Dump{"Rung Number Options...|161|161|||",
                                     side == 1 ? "&Fill Below With Rung Numbers|162|162|||group"
                                               : "&Fill To The Right With Rung Numbers|162|162|||group",
                                     "Delete Rung Number|163|163|||group"}));
    }
    // An unknown kind still opens a menu: the dump is empty and does not hold the marker that
    // menuOf sets beforehand.
    EXPECT_EQ(menuOf(999), Dump{}) << "an empty menu";
}

TEST_F(ContextMenusTest, APowerPointOffersTheOtherTwoTypes) {
    // Indexed by the set's type. The type it already has is left out, and whichever conversion
    // comes first starts the group. Entry 0, for no set, offers none.
    const std::array<Dump, 4> conversions = {{
        {},
        {"Convert To Three Phase|181|181|||group", "Convert To Single Phase, 3 Wire|183|183|||"},
        {"Convert To Three Phase|181|181|||group", "Convert To Single Phase, 2 Wire|182|182|||"},
        {"Convert To Single Phase, 2 Wire|182|182|||group", "Convert To Single Phase, 3 Wire|183|183|||"},
    }};
    for (int32_t type = 0; type <= 3; ++type) {
        SIZELADINDEXARRAY(6, 6);
        // Emptied on every pass, so the set of the previous type can't be found at the same cells.
        SIZEPOWERPOINTARRAY(0);
        // Three cells as rung, side and column: 2,1,2, then 3,1,2 and 4,1,2. The menu below is
        // asked for the first of them.
        const std::array<int32_t, 9> cells = {2, 1, 2, 3, 1, 2, 4, 1, 2};
        int32_t rung = 0, column = 0;
        if (type != 0) {
            ASSERT_EQ(SETPOWERPOINTS(type, 0, -1, 0, cells.data(), 0, 1, &rung, &column), 0);
        }
        Dump dump = {"Edit Symbol Description Text|14|14|||group"};
        dump.insert(dump.end(), conversions[static_cast<size_t>(type)].begin(), conversions[static_cast<size_t>(type)].end());
        dump.insert(dump.end(), {"Change The Power Flow Color...|184|184|||group", "Change The Wire Colors...|185|185|||group",
                                 "Delete Power Point Set|186|186|||group"});
        EXPECT_EQ(menuOf(180, {}, {0, 2, 1, 2}), dump) << "type " << type << " (0: no set)";
    }
}

} // namespace

namespace {

// Adds the shipped symbol data that the symbol menu's sections are built from.
class SymbolMenuTest : public ContextMenusTest {
protected:
    void SetUp() override {
        ContextMenusTest::SetUp();
        ASSERT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
        // The name is padded with blanks to 30 characters, yet the test expects "Delete Relay"
        // without trailing blanks, so the padding must not reach the caption.
        Program().tables.ClassTypeTable[7].name = QString("Relay").leftJustified(30);
    }
    // Describes a symbol without placing one in the diagram. The class decides which sections
    // appear and the class type supplies the name in the delete item. The remaining values set
    // position, defect and assignment.
    static CellInfo symbol(int32_t symbolClass, int32_t classType, int32_t frame = 0, int32_t defect = 0,
                           int32_t assignment = 0) {
        CellInfo info;
        info.symbolNumber = 9;
        info.symbolClass = symbolClass;
        info.classType = classType;
        info.frame = frame;
        info.defect = defect;
        info.assignmentPointer = assignment;
        return info;
    }
};

TEST_F(SymbolMenuTest, SectionsComeInTheirOrderEachWhenItsConditionHolds) {
    m_shot = "/tmp/shots/symbol-menu.png";
    // Unlike the line menus, id and parameter differ here, as in 14 and 33 for the description
    // item. Defect 6 ticks the open defect and leaves the shorted one clear.
    EXPECT_EQ(menuOf(50, symbol(10, 7, 0, 6)),
              (Dump{"Edit Symbol Description Text|14|33|||group", "Rotate 180 Degrees|52|2|||group",
                    "Flip Vertically|73|23|||", "Flip Horizontally|74|24|||", "Defective, Open|57|9|tick||group",
                    "Defective, Shorted|58|8|||", "Interval Settings...|69|19|||group",
                    "Change The Wire Color...|80|30|||group", "Set Sound Effect...|85|35|||group",
                    "Send Simulation Action Link To Workbook|112|112|||group", "Delete Relay|51|1|||group"}));

    // Frames count from 0 and the captions from 1. Frame 4 is position 5, so the previous one is
    // [4] and there is no next; frame 0 is position 1, so the next is [2] and there is no
    // previous.
    const Dump last = menuOf(50, symbol(40, 19, 4));
    EXPECT_FALSE(holdsCaption(last, "Next Positon [")) << "at the last frame";
    EXPECT_TRUE(holds(last, "Previous Position [4]|110|4|||group"));
    const Dump first = menuOf(50, symbol(40, 19, 0));
    EXPECT_TRUE(holds(first, "Next Positon [2]|109|3|||group"));
    EXPECT_FALSE(holdsCaption(first, "Previous Position [")) << "at frame 0";
    EXPECT_TRUE(holds(first, "  Previous Position|113|43|||")) << "a position switch's action links";

    const Dump contact = menuOf(50, symbol(23, 10));
    EXPECT_TRUE(holds(contact, "Assignment...|92|10|||group"));
    EXPECT_TRUE(holds(contact, "Open Contact|103|3|||group")) << "a normally closed contact at rest";
    // The sign of the assignment matters: 0 offers a new one, a negative value lets it be
    // modified, and a positive one, as on the coil below, marks a parent whose contacts are
    // assigned to it.
    EXPECT_TRUE(holds(menuOf(50, symbol(23, 10, 0, 0, -3)), "Modify Current Assignment...|93|10|||"))
        << "an assigned contact";
    // The assignment window chooses a child's parent: a coil with assigned
    // contacts is offered no assignment command, only its group's highlight.
    const Dump parent = menuOf(50, symbol(7, 7, 0, 0, 3));
    EXPECT_FALSE(holdsCaption(parent, "Modify Current Assignment...")) << "a coil with assigned contacts";
    EXPECT_FALSE(holdsCaption(parent, "Delete Current Assignment..."));
    EXPECT_TRUE(holdsCaption(parent, "Highlight Assignment Group"));
    // With frame 1 a normally open switch is closed, so the command offered is to open it. For
    // this class the commands for the assignment speak of an associated reaction instead.
    const Dump operatedSwitch = menuOf(50, symbol(3, 2, 1, 0, -2));
    EXPECT_TRUE(holds(operatedSwitch, "Modify Current Associated Reaction...|96|10|||"));
    EXPECT_TRUE(holds(operatedSwitch, "Delete Current Associated Reaction...|97|15|||"));
    EXPECT_TRUE(holds(operatedSwitch, "Open Switch|105|4|||group")) << "a normally open switch operated";

    // Comes after the checks that expect the link items, because it stays in force until TearDown
    // clears it.
    ACCESSPERMISSIONFLAG(1, 4, 1);
    EXPECT_FALSE(holdsCaption(menuOf(50, symbol(10, 7)), "Send Simulation Action Link")) << "a view-only workbook";
    EXPECT_EQ(menuOf(50, symbol(1, 1)), Dump{}) << "a class without menu bits";
}

TEST_F(ContextMenusTest, TheHighlightedBlockOffersItsLineStylesAndTheNamedWireStyles) {
    // Makes room for three styles but names only 1 and 3. The menu has to pass over the unnamed
    // one and still give Power the parameter 3, its style number and not its place in the list.
    ACCESSDIAGRAMWIRESTYLEARRAY(1, 3);
    for (const auto& [style, name] : {std::pair<int32_t, const char*>{1, "Control"}, {3, "Power"}}) {
        DiagramWireStyle record{};
        // The copy leaves out the terminating zero; the record was zeroed, so the name still ends
        // properly.
        std::copy_n(name, strlen(name), record.name);
        ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(1, style, &record);
    }
    // Refers to the program's current block itself, so filling it in by hand stands for a
    // selection: one rung high, two columns wide, starting at cell 1,1,1.
    HighlightArea& area = Program().CurrentHighlightArea;
    area = {};
    area.set = 1;
    area.firstRung = 1;
    area.firstColumn = 1;
    area.firstSide = 1;
    area.width = 2;
    area.height = 1;
    m_shot = "/tmp/shots/block-menu.png";
    const Dump dump = menuOf(130);
    const int32_t style = GETHIGHLIGHTEDCELLSCONNECTINGLINESTYLE(&area);
    Dump expected = {"Cut|131|131|||", "Copy|132|132|||", "Delete|133|133|||", "Unselect|134|134|||"};
    // The style depends on what the fixture's cells hold, so the expected lines follow it: -2
    // drops both items, 0 ticks Solid, 1 ticks Dashed, and another value lists both without a
    // tick.
    if (style != -2) {
        expected.push_back(std::string("Solid Connecting Wires|135|135|") + (style == 0 ? "tick" : "") + "||group");
        expected.push_back(std::string("Dashed Connecting Wires|136|136|") + (style == 1 ? "tick" : "") + "||");
    }
    expected.insert(expected.end(), {"Change The Wire Colors|140|140|||group", "  Control|142|1|||", "  Power|142|3|||",
                                     "Clear The Wire Labels|145|145|||", "Lock/Unlock The Wire Labels|146|146|||",
                                     "Save As Template...|138|138|||group", "Print...|139|139|||group"});
    EXPECT_EQ(dump, expected) << "line style " << style;
    // TearDown does not clear the block, so the hand-made one is removed here.
    area = {};
}

TEST_F(ContextMenusTest, AChoiceIsKeptAndTheDispatchChangesTheCell) {
    const CellPart part = findPart(1);
    const std::array<int32_t, 3> cell = {part.rung, part.side, part.column};
    // The order of the members differs from that of cell: rung, column, side here, but rung, side,
    // column there, hence the indices 0, 2, 1.
    Program().hover.Hover = {cell[0], cell[2], cell[1], 7, 0};
    // Reads the cell again on every call. The info is a snapshot, so one taken before a command
    // would show neither its effect nor the right menu for the next step.
    const auto wireInfo = [&cell] { return editing::GetCellInfo(cell[0], cell[1], cell[2]); };
    testing_support::putWire(cell[0], cell[1], cell[2]);
    testing_support::putTexts(cell[0], cell[1], cell[2], "101");

    menuOf(20, wireInfo());
    EXPECT_EQ(Program().menus.ContextCommandParameter, 0) << "closed without a choice";

    // The choice has to be set before menuOf, which returns only after the menu has closed.
    m_menus->choose("Connecting Wire Is Dashed");
    menuOf(20, wireInfo());
    EXPECT_EQ(Program().menus.ContextCommandParameter, 25);
    // Bit 4 is the same bit that ticks Dashed in the left line's menu.
    EXPECT_NE(wireInfo().lineStyleBits & 1 << 4, 0);

    m_menus->choose("Lock The Wire Number Label");
    menuOf(20, wireInfo());
    EXPECT_EQ(wireInfo().wireLabelLock & 1, 1);

    m_menus->choose("Clear The Wire Number Label");
    menuOf(20, wireInfo());
    // The label was locked by the step before, so this also shows that the lock does not hold back
    // the clear command.
    EXPECT_EQ(wireInfo().description, 0);

    m_menus->choose("Delete Just This Connecting Wire Section");
    menuOf(20, wireInfo());
    EXPECT_EQ(wireInfo().leftTopLine & 1, 0) << "23 toggles the left line";

    // Comes last because it empties the cell, and the other commands need the wire to be there.
    m_menus->choose("Delete The Entire Wire");
    menuOf(20, wireInfo());
    EXPECT_EQ(wireInfo().symbolNumber, 0);
}

} // namespace


namespace {

TEST_F(ContextMenusTest, TheDocumentMenusFollowTheirTextControl) {
    // Control 2 is the one that the first menu value selects below; its zoom and view mode are set
    // so that the matching submenu items have to show a tick.
    documents::DocumentTextControl& workbook = *m_window->Documents->txMainDocument[2];
    workbook.setPlainText("Start the pump");
    workbook.SetZoom(150);
    workbook.SetViewMode(2);
    const Dump plain = menuOf(200, {}, {2, 0, 0, 0});
    EXPECT_EQ(plain.front(), "Cut|201|201||off|group") << "nothing selected";
    EXPECT_TRUE(holds(plain, "  Simulation Action Link...|266|266|||group")) << "the workbook's own item";
    EXPECT_TRUE(holds(plain, "  Page Layout|240|240|tick||"));
    EXPECT_TRUE(holds(plain, "  150%|254|254|tick||"));
    // Four spaces mean a submenu within a submenu.
    EXPECT_TRUE(holds(plain, "    Table|226|226||off|group")) << "no table at the caret";
    workbook.selectAll();
    EXPECT_EQ(menuOf(200, {}, {2, 0, 0, 0}).front(), "Cut|201|201|||group") << "a selection can be cut";
    // The caption keeps its two leading spaces: without them no submenu line could match, and the
    // check would pass even with the item present.
    EXPECT_FALSE(holdsCaption(menuOf(200, {}, {0, 0, 0, 0}), "  Simulation Action Link"));

    // The whole text is still selected here, but it holds no picture, so the item for formatting
    // images is missing.
    EXPECT_EQ(menuOf(280, {}, {2, 0, 0, 0}), (Dump{"Cut|281|281|||group", "Copy|282|282|||", "Paste|283|283|||group"}));
    QTextCursor cursor(workbook.document());
    QTextImageFormat image;
    image.setName("picture");
    cursor.insertImage(image);
    // An inserted image takes up one character, so one step to the left with the anchor kept
    // selects exactly the picture.
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor);
    // The cursor is a copy, and moving it leaves the control's own selection alone until it is
    // handed back.
    workbook.setTextCursor(cursor);
    EXPECT_EQ(menuOf(280, {}, {2, 0, 0, 0}),
              (Dump{"Cut|281|281|||group", "Copy|282|282|||", "Paste|283|283|||", "Format Images...|284|284|||group"}));
}

} // namespace
