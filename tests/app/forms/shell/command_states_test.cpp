// The main window's command states as its menus, toolbars, view tabs and
// shortcuts show them for the power, permissions, layers and selection.

#include "app/forms/shell/command_states.h"

#include "app/base/command_bar.h"
#include "app/base/command_states.h"
#include "app/base/pending_calls.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/base/twips.h"
#include "app/documents/document_controls.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/picture_box.h"
#include "app/shell/command_dispatch.h"
#include "tests/engine/model/block_fixture.h"
#include "tests/support/program_window.h"
#include "tests/support/scripted_file_browser.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/workbook_links.h"
#include "tr10.h"

#include <QAction>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace shell;
using Calls = std::vector<std::string>;
using Names = std::vector<std::string>;

// First argument of the engine's ACCESS calls when a value is to be stored rather than read;
// setPermission and setWireStyles pass it together with the value or record to store.
constexpr int32_t kWrite = 1;

// The main window over a new diagram, its bar built and wired to the
// dispatch, shown and active with the diagram's menus and shortcuts, and the
// layer buttons reset as for a new diagram.
class CommandStatesTest : public testing_support::ProgramWindowTest {
protected:
    // The order matters: the window must exist before its bar is built, and the bar before its
    // commands are connected. The second -1 given to UpdateCommandStates asks for the layer
    // buttons to be reset; with 0 they keep what they show. The pending calls are cleared last, so
    // whatever the set-up noted is not counted as the work of a test.
    void SetUp() override {
        ProgramWindowTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so the failure has to be
        // asked for here before m_window is used.
        if (HasFatalFailure()) return;
        m_window->BuildMenu();
        ConnectMainCommands(*m_window);
        activate();
        m_window->ShowMainView(0);
        states().UpdateCommandStates(-1, -1);
        ClearPendingCalls();
    }

    CommandBar& bar() const { return *m_window->commandbarMainMenu; }
    CommandStates& states() const { return m_window->commandStates(); }

    // What a menu of the bar sends as it opens.
    void open(int32_t menuId) const { emit bar().menuOf(menuId)->aboutToShow(); }
    // Asks the bar itself, so items and whole menus are probed alike: 135 is an item of the Edit
    // menu, 7 the Draw menu.
    bool enabled(int32_t id) const { return CommandBar::isEnabled(bar().find(id)); }
    // The result of find is used straight away, so the id must be one the bar holds. An item's
    // visible flag can be read while its menu is closed.
    bool visible(int32_t id) const { return bar().find(id)->isVisible(); }
    // A command-bar id ("6") or a control's name ("ribToolBar(3)").
    bool enabled(const std::string& probe) const {
        // The first character decides: "149" is looked up in the bar, "ribToolBar(3)" among the
        // window's children by object name. A probe must not be empty, since front() needs a
        // character. The cast keeps isdigit within the range it is defined for.
        if (std::isdigit(static_cast<unsigned char>(probe.front()))) return enabled(std::stoi(probe));
        const auto* control = m_window->findChild<QWidget*>(QString::fromStdString(probe));
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function returning bool. A misspelt name therefore fails the test here and then reads as
        // disabled.
        EXPECT_NE(control, nullptr) << probe;
        return control != nullptr && control->isEnabled();
    }

    // What the key's command noted, but for the autosave interval a save starts anew.
    Calls pressCtrl(Qt::Key key) const {
        // Clearing first limits the result to this one key. The key click is delivered before
        // keyClick returns, so the calls it caused can be read directly afterwards.
        ClearPendingCalls();
        QTest::keyClick(m_window.get(), key, Qt::ControlModifier);
        Calls noted = PendingCalls();
        // Matched by its beginning, so the call is dropped whatever arguments follow the name.
        // Without this a save could not be compared with an empty list.
        std::erase_if(noted, [](const std::string& call) { return call.starts_with("StartAutosaveInterval"); });
        return noted;
    }

    // Slot 0 refuses saving, 1 locks the diagram and 6 refuses the simulation, each with 1. Slots
    // 2 to 5 belong to the main document, wire labels, workbook and notes, where 0 allows editing,
    // 1 shows the document without editing and 2 hides it.
    static void setPermission(int32_t slot, int32_t value) { ACCESSPERMISSIONFLAG(kWrite, slot, value); }
    // Four flags of the same type in a row: the grid's shown and locked, then the drawing layer's.
    // The compiler will not notice a swap. Only the engine's values change here; the controls
    // follow when the states are updated or a menu opens.
    static void setLayers(bool gridShown, bool gridLocked, bool drawingShown, bool drawingLocked) {
        SETGLBDISPLAYGRIDLAYER(gridShown ? 1 : 0);
        SETGLBDISPLAYGRIDLAYERLOCK(gridLocked ? 1 : 0);
        SETGLBDISPLAYDRAWINGLAYER(drawingShown ? 1 : 0);
        SETGLBDISPLAYDRAWINGLAYERLOCK(drawingLocked ? 1 : 0);
    }
    // The diagram's wire-style table, names padded with blanks as the engine keeps them.
    static void setWireStyles(const std::vector<std::string>& names) {
        // The names go to entries 1 to n, so a name's place in the list plus one is its number in
        // the table: {"", "Red"} puts Red at 2. An empty list sizes the table to 0 and writes no
        // record.
        ACCESSDIAGRAMWIRESTYLEARRAY(1, static_cast<int32_t>(names.size()));  // a new table 0..n
        for (size_t n = 0; n < names.size(); ++n) {
            DiagramWireStyle style{};
            // The blanks go in first because the copy below brings no terminator or padding. An
            // empty name thus becomes all blanks. A name must fit into style.name, as the copy
            // does not check its length.
            std::memset(style.name, ' ', sizeof style.name);
            std::memcpy(style.name, names[n].data(), names[n].size());
            ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(kWrite, static_cast<int32_t>(n + 1), &style);
        }
    }
    // One drawing object of the diagram's layer, in the status given.
    static void addDrawingObject(int32_t status) {
        // The call that enlarges the array returns the number of the new object, which the status
        // call needs. Objects add up over calls, so a test that wants a single one empties the
        // array first.
        const int32_t object = INCREASEDRAWINGOBJECTARRAYPROCEDURE(0, 1);
        SETDRAWINGOBJECTSTATUS(0, object, status);
    }
    // Puts a highlight two cells wide and one high straight into the program state, with no mouse
    // or key involved. Assigning an empty area to CurrentHighlightArea takes it away again, which
    // is how the tests stand for no cells selected.
    static void highlightCells() {
        SIZELADINDEXARRAY(4, 4);
        Program().CurrentHighlightArea = block_fixture::block({1, 1, 1, 0, 0, 2, 1});
        Program().CurrentHighlightArea.width = 2;
        Program().CurrentHighlightArea.height = 1;
    }

};

// What the engine, the permissions and the layers say, and the mode the
// states are worked out for; then the switch that follows and which of the
// probes below are disabled or hidden.
struct Situation {
    // The defaults describe an unlocked diagram being designed with its grid shown, so a row names
    // only what differs. The two lists at the end are exceptions: a probe missing from them must
    // be enabled or visible. Designated initialisers have to keep the order of these fields.
    const char* name;
    // Handed to UpdateCommandStates as its first argument. The designing rows use -1, which leaves
    // the state to be read from the power switch; 1 goes with running and 2 with tripped.
    int32_t mode = -1;
    int32_t power = 0;
    bool locked = false;
    bool gridShown = true;
    bool gridLocked = false;
    bool simulationRefused = false;
    bool savingRefused = false;
    // The switch expected after the update, which may differ from the one set. With the grid
    // hidden or the simulation refused 0 becomes 3, and with neither reason left 3 goes back to 0.
    int32_t powerAfter = 0;
    Names disabled{};
    std::vector<int32_t> hidden{};
};

// The commands, menus (by id) and controls (by name) whose enabled state the
// mode, permissions and layers decide, and the items they show or hide.
const Names kEnabledProbes = {
    "2", "3", "5", "6", "7", "149", "150", "pnlToolBar(8)", "ribToolBar(0)", "ribToolBar(1)", "ribToolBar(3)",
    "ribToolBar(5)", "ribToolBar(6)", "ribToolBar(11)", "ribToolBar(12)", "ribReferenceBoxes", "ribWireColors",
    "comboWireStyles", "ribLineStyle(0)", "ribLineStyle(1)", "ribWires(0)", "ribWires(1)", "ribWires(3)",
    "ribDrawingTool(1)", "ribDrawingTool(8)", "ribGridLayerVisible", "ribGridLayerLock", "ribDrawingLayerVisible",
    "ribDrawingLayerLock",
};
// Item 148 is hidden only in the locked rows; the other four also disappear when the grid is
// hidden or locked. They stay visible while running, where the menu 5 itself is disabled instead.
const std::vector<int32_t> kVisibilityProbes = {148, 155, 156, 159, 161};

// Duplicates are kept and do no harm, since the lists are only searched. The row that is locked
// with the grid hidden joins two groups that both contain the wire controls.
Names joined(std::initializer_list<Names> groups) {
    Names names;
    for (const Names& group : groups) names.insert(names.end(), group.begin(), group.end());
    return names;
}

// Serves both kinds of probe: names in a list of strings and ids in a list of numbers.
bool holds(const auto& list, const auto& value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// Every row is checked against the full set of probes, so a control that is wrongly disabled fails
// as surely as one that is wrongly left enabled. A new probe has to be added to the expected list
// of each situation that turns it off.
TEST_F(CommandStatesTest, TheModePermissionsAndLayersDecideWhatIsOffered) {
    const Names layerButtons = {"ribGridLayerVisible", "ribGridLayerLock", "ribDrawingLayerVisible",
                                "ribDrawingLayerLock"};
    const Names drawingTools = {"7", "ribDrawingTool(1)", "ribDrawingTool(8)"};
    const Names wires = {"comboWireStyles", "ribLineStyle(0)", "ribLineStyle(1)",
                         "ribWires(0)",     "ribWires(1)",     "ribWires(3)"};
    // ribWireColors is left out of this group. The plain locked row adds it by itself, and the row
    // with the grid hidden as well gets it from gridHidden.
    const Names lockedOut = joined({layerButtons, drawingTools, wires,
                                    {"2", "6", "pnlToolBar(8)", "ribToolBar(0)", "ribToolBar(3)", "ribToolBar(11)"}});
    // Menu 3 is in this group because the switch ends at 3 here. The same pairing shows in the row
    // where the simulation is refused: switch 3, and menu 3 as the one disabled probe.
    const Names gridHidden = joined({wires, {"3", "149", "150", "pnlToolBar(8)", "ribToolBar(1)", "ribToolBar(3)",
                                             "ribToolBar(12)", "ribWireColors"}});
    // The layer buttons are named singly instead of through layerButtons because
    // ribDrawingLayerVisible stays enabled while the diagram runs or has tripped.
    const Names running = joined({drawingTools, wires,
                                  {"2", "5", "6", "pnlToolBar(8)", "ribToolBar(0)", "ribToolBar(3)", "ribToolBar(5)",
                                   "ribToolBar(6)", "ribToolBar(11)", "ribReferenceBoxes", "ribWireColors",
                                   "ribGridLayerVisible", "ribGridLayerLock", "ribDrawingLayerLock"}});
    const std::vector<int32_t> options = {155, 156, 159, 161};
    const std::vector<int32_t> lockedItems = {148, 155, 156, 159, 161};
    const Situation situations[] = {
        {.name = "designing"},
        {.name = "a disabled switch settles at off", .power = 3},
        // The lock buttons pressed for a locked diagram lock both layers, as a press would.
        {.name = "locked", .locked = true, .disabled = joined({lockedOut, {"ribWireColors"}}), .hidden = lockedItems},
        {.name = "grid hidden", .gridShown = false, .powerAfter = 3, .disabled = gridHidden, .hidden = options},
        {.name = "grid hidden, switched off", .mode = 0, .gridShown = false, .powerAfter = 3, .disabled = gridHidden,
         .hidden = options},
        {.name = "grid locked",
         .gridLocked = true,
         .disabled = joined({wires, {"6", "pnlToolBar(8)", "ribToolBar(3)", "ribWireColors"}}),
         .hidden = options},
        {.name = "locked with the grid hidden",
         .locked = true,
         .gridShown = false,
         .powerAfter = 3,
         .disabled = joined({lockedOut, gridHidden}),
         .hidden = lockedItems},
        {.name = "running", .mode = 1, .power = 1, .powerAfter = 1, .disabled = running},
        {.name = "tripped", .mode = 2, .power = 2, .powerAfter = 2, .disabled = running},
        {.name = "simulation refused", .simulationRefused = true, .powerAfter = 3, .disabled = {"3"}},
        {.name = "saving refused", .savingRefused = true, .disabled = {"ribToolBar(6)"}},
    };
    // Something must count as copied, or the Paste button, ribToolBar(11), would be disabled in
    // every row and hide what the lock does to it.
    Program().session.CopyDataKind = 1;
    for (const Situation& s : situations) {
        SCOPED_TRACE(s.name);
        // Each row starts from an open diagram. The update with -1 as its second argument also
        // resets the layer buttons; otherwise the lock buttons pressed by a locked row would still
        // be down in the next one.
        for (const int32_t slot : {0, 1, 6}) setPermission(slot, 0);
        setLayers(true, false, true, false);
        states().UpdateCommandStates(-1, -1);
        // Set after the resetting update, because an update may change the switch itself. A 3 set
        // earlier would already have settled at 0, and the row would show nothing.
        SETGLBPOWERSWITCH(s.power);
        setPermission(0, s.savingRefused);
        setPermission(1, s.locked);
        setPermission(6, s.simulationRefused);
        setLayers(s.gridShown, s.gridLocked, true, false);
        // The 0 leaves the layer buttons' pressed state alone, so what the probes show comes from
        // the permissions, the layers and the mode of this row.
        states().UpdateCommandStates(s.mode, 0);
        // Opening the menus lets their own handlers run before anything is checked, so the probes
        // see the states as a user would find them after both the update and the opening.
        open(4);
        open(5);
        EXPECT_EQ(GETGLBPOWERSWITCH(), s.powerAfter);
        for (const std::string& probe : kEnabledProbes) EXPECT_EQ(enabled(probe), !holds(s.disabled, probe)) << probe;
        for (const int32_t id : kVisibilityProbes) EXPECT_EQ(visible(id), !holds(s.hidden, id)) << id;
    }
}

// With the switch at 0 a hidden grid turns it into 3, as the situations above show. Here the same
// hidden grid meets a switch at 1 or 2 and must leave it alone, whatever mode is asked for.
TEST_F(CommandStatesTest, ASwitchThatIsOnOrTrippedIsNeverChangedAndReadsAsRunning) {
    for (const int32_t power : {1, 2}) {
        for (const bool gridShown : {true, false}) {
            for (const int32_t mode : {-1, 0, 1, 2}) {
                SETGLBPOWERSWITCH(power);
                SETGLBDISPLAYGRIDLAYER(gridShown ? 1 : 0);
                states().UpdateCommandStates(mode, 0);
                const std::string trace = "switch " + std::to_string(power) + ", mode " + std::to_string(mode) +
                                          (gridShown ? "" : ", grid hidden");
                EXPECT_EQ(GETGLBPOWERSWITCH(), power) << trace;
                // Mode -1 follows the switch, which is on or tripped here, so menu 5 is off. An
                // explicit 0 counts as designing and offers the menu even though the switch still
                // says 1 or 2.
                EXPECT_EQ(enabled(5), mode == 0) << trace << ": the Options menu is offered while designing only";
            }
        }
    }
}

TEST_F(CommandStatesTest, EachDocumentsPermissionDecidesItsTabAndWhetherItCanBeEdited) {
    // Stands outside the edit modes expected here, 0 and 2, so one number per document can say
    // both whether its tab is shown and how it may be edited.
    constexpr int32_t kHidden = -1;
    const struct {
        std::array<int32_t, 4> permissions;  // main document, wire labels, workbook, notes
        std::array<int32_t, 4> editModes;    // kHidden: the tab is hidden and disabled
    } rows[] = {
        {{2, 2, 2, 2}, {kHidden, kHidden, kHidden, kHidden}},
        {{1, 0, 2, 0}, {2, 2, kHidden, 0}},
        {{0, 2, 1, 2}, {0, kHidden, 2, kHidden}},
        {{0, 1, 0, 1}, {0, 2, 0, 2}},
        {{1, 1, 1, 1}, {2, 2, 2, 2}},
    };
    const QStringList captions = {"Document", "Wire Labels", "Workbook", "Notes"};
    QTabBar& tabs = *m_window->TabToolbar;
    for (const auto& row : rows) {
        // The documents' permissions start at slot 2 and their tabs at 1, since tab 0 is the
        // diagram's. The notes, kind 3, are therefore slot 5 and tab 4. Permission 0 gives edit
        // mode 0, and 1 gives edit mode 2.
        for (int32_t kind = 0; kind < 4; ++kind) setPermission(2 + kind, row.permissions[kind]);
        states().UpdateCommandStates(-1, 0);
        for (int32_t kind = 0; kind < 4; ++kind) {
            const int32_t tab = kind + 1;
            // Fatal, because the checks that follow would speak of the wrong document if the tabs
            // stood in another order.
            ASSERT_EQ(tabs.tabText(tab), captions[kind]);
            const int32_t mode = row.editModes[kind];
            const std::string trace = captions[kind].toStdString() + " with " + std::to_string(row.permissions[kind]);
            EXPECT_EQ(tabs.isTabVisible(tab), mode != kHidden) << trace;
            EXPECT_EQ(tabs.isTabEnabled(tab), mode != kHidden) << trace;
            if (mode != kHidden) {
                EXPECT_EQ(m_window->Documents->txMainDocument[kind]->EditMode(), mode) << trace;
            }
        }
        EXPECT_EQ(tabs.tabText(0), "Ladder Diagram");
        EXPECT_TRUE(tabs.isTabVisible(0) && tabs.isTabEnabled(0)) << "the diagram's tab is never changed";
    }
}

// The second pane's view is one less than the permission slot of its document: workbook 3 and slot
// 4, notes 4 and slot 5. The pane falls back to view 0 only when the document it shows is the one
// hidden; hiding the other leaves it as it is.
TEST_F(CommandStatesTest, AHiddenWorkbookOrNotesGivesTheSecondPaneBackToTheDiagram) {
    const struct {
        const char* name;
        int32_t shown;  // the second pane's view: 3 workbook, 4 notes
        int32_t hiddenSlot;
        int32_t after;
    } rows[] = {
        {"the workbook shown and hidden", 3, 4, 0},
        {"the notes shown and hidden", 4, 5, 0},
        {"the workbook shown, the notes hidden", 3, 5, 3},
        {"the notes shown, the workbook hidden", 4, 4, 4},
    };
    const std::array<QToolButton*, 5>& buttons = m_window->ribToolbarSecondWindow;
    const documents::DocumentControls& documents = *m_window->Documents;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The row before left one of the two documents hidden, so both are allowed and shown again
        // before the pane is split.
        for (const int32_t slot : {4, 5}) setPermission(slot, 0);
        states().UpdateCommandStates(-1, 0);
        // The view is chosen before the split, which then presses the matching button. The
        // assertion on that button makes sure the document really was in the pane before its
        // permission is taken away.
        Program().views.SecondPaneView = row.shown;
        m_window->SetSplitMode(1);
        ASSERT_TRUE(buttons[row.shown]->isChecked());
        setPermission(row.hiddenSlot, 2);
        states().UpdateCommandStates(-1, 0);
        EXPECT_EQ(Program().views.SecondPaneView, row.after);
        // Exactly one of the three buttons may be pressed, so a fallback that presses the
        // diagram's button without releasing the document's would be noticed.
        for (const int32_t button : {0, 3, 4}) EXPECT_EQ(buttons[button]->isChecked(), button == row.after) << button;
        // isVisibleTo asks whether the control would show if the window did, so the answer does
        // not depend on the window being on screen at that moment.
        EXPECT_EQ(m_window->picwindow[4]->isVisibleTo(m_window.get()), row.after == 0);
        EXPECT_EQ(documents.txMainDocument[2]->isVisibleTo(m_window.get()), row.after == 3);
        EXPECT_EQ(documents.txMainDocument[3]->isVisibleTo(m_window.get()), row.after == 4);
        m_window->SetSplitMode(0);
    }
}

TEST_F(CommandStatesTest, TheSecondPaneButtonsCloseUpBehindTheHiddenOnes) {
    constexpr int32_t kHidden = -1;
    // Left edges in twips; button 2 ends at 1,200.
    const struct {
        // Each hidden button saves 390 twips. With both shown, button 4 stands at 1215 + 390 =
        // 1605 and the first line at 2160; one hidden moves the line to 1770, two to 1380. When
        // only the workbook's button is hidden, button 4 takes its place at 1215.
        int32_t workbook;
        int32_t notes;
        int32_t button3;
        int32_t button4;
        int32_t firstLine;
    } rows[] = {
        {0, 0, 1215, 1605, 2160},
        {2, 0, kHidden, 1215, 1770},
        {1, 2, 1215, kHidden, 1770},
        {2, 2, kHidden, kHidden, 1380},
    };
    const std::array<QToolButton*, 5>& buttons = m_window->ribToolbarSecondWindow;
    QWidget* panel = m_window->pnlToolBarSecondWindow;
    // The controls are placed in pixels while the table is in twips, so each position is converted
    // before it is compared.
    const auto twips = [](const QWidget* control) { return PixelsToTwips(control->x()); };
    for (const auto& row : rows) {
        const std::string trace = "workbook " + std::to_string(row.workbook) + ", notes " + std::to_string(row.notes);
        setPermission(4, row.workbook);
        setPermission(5, row.notes);
        states().UpdateCommandStates(-1, 0);
        const std::array<std::pair<int32_t, int32_t>, 2> placed = {{{3, row.button3}, {4, row.button4}}};
        for (const auto& [button, left] : placed) {
            EXPECT_EQ(buttons[button]->isVisibleTo(panel), left != kHidden) << trace << ", button " << button;
            // A hidden button's position is not checked, as it takes no room in the row.
            if (left != kHidden) {
                EXPECT_EQ(twips(buttons[button]), left) << trace << ", button " << button;
            }
        }
        EXPECT_EQ(twips(m_window->lineSecondWindow[0]), row.firstLine) << trace;
        // The second line follows 15 twips after the first and the caption 240 after that: a first
        // line at 2160 gives 2175 and 2415.
        EXPECT_EQ(twips(m_window->lineSecondWindow[1]), row.firstLine + 15) << trace;
        EXPECT_EQ(twips(m_window->lblToolbarSecondWindow), row.firstLine + 15 + 240) << trace;
    }
}

// The second pane's toolbar shows no control cut at its right end: one it
// cannot hold whole is hidden, in the narrowest pane the divider leaves too,
// whether the permissions change before the panes are placed or after.
TEST_F(CommandStatesTest, TheSecondPaneToolbarShowsOnlyWholeControls) {
    const struct {
        const char* name;
        int32_t dividerLeft;  // twips; more than the window holds puts it at its right-most place
        int32_t notes;
        bool captionShown;
    } rows[] = {
        {"right-most divider", 1'000'000, 0, false},
        {"right-most divider, notes hidden", 1'000'000, 2, false},
        {"divider in the middle, notes hidden", 6000, 2, true},
    };
    // A fixed window size keeps the room right of the divider the same in each run, on which the
    // expected captions depend.
    layOutOnScreen(1024, 768);
    QWidget* panel = m_window->pnlToolBarSecondWindow;
    // A label can be narrower than its text and cut it off within its own bounds, so the text is
    // measured instead. Other controls are taken at their width.
    const auto wholeWidth = [](const QWidget* control) {
        const auto* label = qobject_cast<const QLabel*>(control);
        return label != nullptr ? label->fontMetrics().horizontalAdvance(label->text()) : control->width();
    };
    const auto expectWhole = [&](const std::string& trace, bool captionShown) {
        // Only direct children are looked at because x() counts from a control's own parent and
        // can be compared with the panel's width for these alone.
        for (const QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isVisibleTo(panel)) continue;
            EXPECT_LE(control->x() + wholeWidth(control), panel->width())
                << trace << ": " << control->objectName().toStdString() << " is cut";
        }
        EXPECT_EQ(m_window->lblToolbarSecondWindow->isVisibleTo(panel), captionShown) << trace;
        // Button 2 must stay, or a toolbar that simply hid everything would pass the check above.
        EXPECT_TRUE(m_window->ribToolbarSecondWindow[2]->isVisibleTo(panel)) << trace;
    };
    for (const auto& row : rows) {
        // The permission changes before the panes are placed, but its effect on the buttons is
        // asked for only after the first check. The toolbar is thus examined once after placing
        // and again after the states moved the buttons.
        setPermission(5, row.notes);
        Program().Settings.dividerLeft = row.dividerLeft;
        Program().views.SecondPaneView = kActiveHelpPane;
        m_window->SetSplitMode(1);
        ResizeDiagramWindows(false, false, true);
        expectWhole(std::string(row.name) + ", placed", row.captionShown);
        states().UpdateCommandStates(-1, 0);
        expectWhole(std::string(row.name) + ", permissions shown", row.captionShown);
        m_window->SetSplitMode(0);
    }
}

// Whatever is selected decides first: the caption then says Unselect, even with both layers
// hidden. With nothing selected it offers to select the layers that are shown and not locked. If
// there is none it keeps the wording for the whole diagram and is disabled.
TEST_F(CommandStatesTest, SelectUnselectSaysWhatItWillDoAndIsOfferedWhileItCan) {
    const struct {
        const char* name;
        // Status 1 is a selected object and 4 a group's container, and both count as selected.
        // Status 2 is neither, so its row behaves as if nothing were selected.
        int32_t objectStatus;  // 0: no drawing object
        bool cells;
        bool gridShown;
        bool gridLocked;
        bool drawingShown;
        bool drawingLocked;
        const char* caption;
        bool offered;
    } rows[] = {
        {"objects and cells", 1, true, true, false, true, false, "&Unselect All In Diagram", true},
        {"cells", 0, true, true, false, true, false, "&Unselect Diagram Grid", true},
        {"an object", 1, false, true, false, true, false, "&Unselect Drawing Objects", true},
        {"a group's container", 4, false, false, false, false, false, "&Unselect Drawing Objects", true},
        {"both layers usable", 0, false, true, false, true, false, "&Select All In Diagram", true},
        {"the drawing layer locked", 0, false, true, false, true, true, "&Select Entire Diagram Grid", true},
        {"the grid hidden", 0, false, false, false, true, false, "&Select All Drawing Objects", true},
        {"the grid locked", 0, false, true, true, true, false, "&Select All Drawing Objects", true},
        {"neither layer usable", 0, false, true, true, false, false, "&Select All In Diagram", false},
        {"an object neither selected nor a container", 2, false, false, false, true, true, "&Select All In Diagram",
         false},
    };
    for (const auto& row : rows) {
        // Empties the array so that an object added by the row before does not count as selected
        // in this one.
        SIZEDRAWINGOBJECTARRAY(0, 0);
        if (row.objectStatus != 0) addDrawingObject(row.objectStatus);
        Program().CurrentHighlightArea = {};
        if (row.cells) highlightCells();
        setLayers(row.gridShown, row.gridLocked, row.drawingShown, row.drawingLocked);
        open(2);
        EXPECT_EQ(bar().find(135)->text().toStdString(), row.caption) << row.name;
        EXPECT_EQ(enabled(135), row.offered) << row.name;
    }
}

// The parameter of an item is the style's number in the table, not its place in the submenu. For
// {"", "Red", "  ", " Blue"} the blank names are skipped and the blanks around a name dropped,
// giving Red with 2 and Blue with 4.
TEST_F(CommandStatesTest, TheWireColourSubmenuListsTheNamedStylesEachTimeTheEditMenuOpens) {
    using Items = std::vector<std::pair<std::string, std::string>>;  // caption, parameter
    const struct {
        const char* name;
        std::vector<std::string> styles;
        bool cells;
        bool gridShown;
        bool offered;
        Items items;
    } rows[] = {
        {"named and blank styles", {"", "Red", "  ", " Blue"}, true, true, true, {{"Red", "2"}, {"Blue", "4"}}},
        {"no style named", {"", "  "}, true, true, true, {}},
        {"no table", {}, true, true, true, {}},
        {"no cells", {"Red"}, false, true, false, {}},
        {"the grid hidden", {"Red"}, true, false, false, {}},
    };
    for (const auto& row : rows) {
        setWireStyles(row.styles);
        Program().CurrentHighlightArea = {};
        if (row.cells) highlightCells();
        SETGLBDISPLAYGRIDLAYER(row.gridShown ? 1 : 0);
        open(2);
        // Opened a second time on purpose: the list has to be built anew, and items merely
        // appended would appear twice.
        open(2);
        for (const int32_t id : {138, 143, 144}) EXPECT_EQ(enabled(id), row.offered) << row.name << ", " << id;
        // With the submenu disabled its contents do not matter, so they are not compared.
        if (!row.offered) continue;
        Items items;
        for (const QAction* item : bar().menuOf(138)->actions()) {
            // All the styles share command 140; the parameter alone tells them apart.
            EXPECT_EQ(item->data().toInt(), 140) << row.name;
            items.emplace_back(item->text().toStdString(), CommandBar::parameterOf(item).toStdString());
        }
        EXPECT_EQ(items, row.items) << row.name;
    }
}

// Only a kind above 0 counts as something copied; 0 and -1 both leave Paste disabled.
TEST_F(CommandStatesTest, PasteIsOfferedOnceSomethingWasCopied) {
    const struct {
        int32_t copyDataKind;
        bool offered;
    } rows[] = {{0, false}, {-1, false}, {1, true}, {3, true}};
    for (const auto& row : rows) {
        Program().session.CopyDataKind = row.copyDataKind;
        // Both the update and the opening of the Edit menu are run, since the toolbar button and
        // the menu item must agree on the answer.
        states().UpdateCommandStates(-1, 0);
        open(2);
        EXPECT_EQ(enabled(131), row.offered) << row.copyDataKind;
        EXPECT_EQ(m_window->ribToolBar[11]->isEnabled(), row.offered) << row.copyDataKind;
    }
}

// Switch 0 and 3 both count as idle, 1 and 2 do not, even if a copy was saved. No update is
// called: opening the menus alone must bring the two items up to date.
TEST_F(CommandStatesTest, TheLastAutoSaveLoadsOnlyWhileIdleAndOnceOneWasMade) {
    const struct {
        int32_t power;
        bool autoSaved;
        bool offered;
    } rows[] = {{0, false, false}, {0, true, true}, {3, true, true}, {3, false, false}, {1, true, false},
                {2, true, false}};
    Program().views.CurrentDocumentKind = 0;
    for (const auto& row : rows) {
        const std::string trace = "switch " + std::to_string(row.power) + (row.autoSaved ? ", auto saved" : "");
        SETGLBPOWERSWITCH(row.power);
        Program().flags.AutoSaveCopyAvailable = row.autoSaved;
        open(1);
        open(1001);
        EXPECT_EQ(enabled(104), row.offered) << trace;
        EXPECT_EQ(enabled(1087), row.offered) << trace;
    }
}

// Item 146 undoes a split that exists and otherwise offers the vertical one. Item 147 offers the
// split not in use: horizontal in modes 0 and 1, vertical in mode 2. The toolbar agrees, with the
// button of the current split disabled.
TEST_F(CommandStatesTest, TheSplitItemsAndButtonsFollowTheSplitMode) {
    const struct {
        int32_t mode;
        const char* item146;
        const char* item147;
        bool unsplit;
        bool splitHorizontally;
        bool splitVertically;
    } rows[] = {
        {1, "&UnSplit Screen", "Split Screen &Horizontally", true, true, false},
        {2, "&UnSplit Screen", "Split Screen &Vertically", true, false, true},
        {0, "Split Screen &Vertically", "Split Screen &Horizontally", false, true, true},
    };
    for (const auto& row : rows) {
        // Hidden beforehand, so the visibility check proves that SetSplitMode shows both items
        // again.
        for (const int32_t id : {146, 147}) bar().show(id, false);
        m_window->SetSplitMode(row.mode);
        EXPECT_TRUE(visible(146) && visible(147)) << row.mode;
        EXPECT_EQ(bar().find(146)->text().toStdString(), row.item146) << row.mode;
        EXPECT_EQ(bar().find(147)->text().toStdString(), row.item147) << row.mode;
        EXPECT_EQ(m_window->ribToolBar[7]->isEnabled(), row.unsplit) << row.mode;
        EXPECT_EQ(m_window->ribToolBar[8]->isEnabled(), row.splitHorizontally) << row.mode;
        EXPECT_EQ(m_window->ribToolBar[9]->isEnabled(), row.splitVertically) << row.mode;
    }
}

// Each key is judged by a trace its command leaves: a run of the file browser, a changed link in
// the workbook, a snapshot on disk. A locked diagram can still be saved but neither cut nor
// undone; a running one refuses all three.
TEST_F(CommandStatesTest, ShortcutsReachOnlyTheCommandsTheStatesOffer) {
    const struct {
        const char* name;
        int32_t power;
        int32_t mode;
        bool locked;
        bool saves;
        bool cuts;
        Calls paste;
        bool undoes;
    } rows[] = {
        {"designing", 0, -1, false, true, true, {}, true},
        {"running", 1, 1, false, false, false, {}, false},
        {"locked", 0, -1, true, true, false, {}, false},
    };
    const QString redoSnapshot = QString::fromStdString(m_programTempFolder.file("Redo_Dat.Tmp"));
    // A save asks for a name in the browser, which is cancelled.
    testing_support::BrowserScript browser;
    testing_support::installScriptedFileBrowser(browser);
    Program().session.CopyDataKind = 1;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SETGLBPOWERSWITCH(row.power);
        setPermission(1, row.locked);
        states().UpdateCommandStates(row.mode, 0);
        browser.runs.clear();
        EXPECT_EQ(pressCtrl(Qt::Key_S), Calls{});
        EXPECT_EQ(browser.runs.size(), row.saves ? 1u : 0u);
        // Highlighted anew in each row, so that a cut that does nothing is due to the states and
        // not to an empty selection.
        highlightCells();
        // A cut deletes the cells: the workbook's link to the first one loses its group.
        documents::DocumentTextControl& workbook = testing_support::workbookControl();
        // Cleared so that the link read back with front() is this row's own. A cut turns
        // "10,1,1,1,0" into zeros; a refused one leaves it untouched.
        workbook.clear();
        testing_support::appendLink(workbook, "cut", testing_support::actionLinkData("10,1,1,1,0"));
        EXPECT_EQ(pressCtrl(Qt::Key_X), Calls{});
        EXPECT_EQ(testing_support::fieldData(workbook).front(),
                  testing_support::actionLinkData(row.cuts ? "0,0,0,0,0" : "10,1,1,1,0"));
        activate();  // the cut's progress window took the focus
        EXPECT_EQ(pressCtrl(Qt::Key_V), row.paste);
        // The designing row leaves this snapshot behind. Unless it is removed, the rows where Undo
        // is refused would find it and seem to have undone something.
        QFile::remove(redoSnapshot);
        EXPECT_EQ(pressCtrl(Qt::Key_Z), Calls{});
        EXPECT_EQ(QFile::exists(redoSnapshot), row.undoes) << "Undo keeps the diagram for Redo";
    }
}

// A second argument of -1 presses both visible buttons and releases both locks, while 0 keeps them
// as pressed before. A locked diagram overrides the reset: all four end up pressed and disabled.
TEST_F(CommandStatesTest, TheLayerButtonsAreResetOnRequestAndOtherwiseFollowTheMode) {
    using Four = std::array<bool, 4>;  // grid visible, grid lock, drawing visible, drawing lock
    const struct {
        const char* name;
        bool locked;
        int32_t mode;
        int32_t resetLayers;
        // Where a row expects a change, the starting state is its opposite. ribDrawingLayerVisible
        // is the exception in the two kept rows: it starts disabled in one and enabled in the
        // other and must stay so, since the mode does not touch it.
        Four pressedBefore, enabledBefore, pressed, enabled;
        bool drawMenu;
    } rows[] = {
        {"reset", false, -1, -1, {false, true, false, true}, {false, false, false, false},
         {true, false, true, false}, {true, true, true, true}, true},
        {"kept while designing", false, -1, 0, {false, true, false, true}, {false, false, false, false},
         {false, true, false, true}, {true, true, false, true}, false},
        {"kept while running", false, 1, 0, {true, false, true, false}, {true, true, true, true},
         {true, false, true, false}, {false, false, true, false}, false},
        {"locked over a reset", true, -1, -1, {false, false, false, false}, {true, true, true, true},
         {true, true, true, true}, {false, false, false, false}, false},
    };
    const std::array<QToolButton*, 4> buttons = {m_window->ribGridLayerVisible, m_window->ribGridLayerLock,
                                                 m_window->ribDrawingLayerVisible, m_window->ribDrawingLayerLock};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (size_t n = 0; n < buttons.size(); ++n) {
            buttons[n]->setChecked(row.pressedBefore[n]);
            buttons[n]->setEnabled(row.enabledBefore[n]);
        }
        setPermission(1, row.locked);
        // The switch is made to match the mode, so that the running row does not ask for mode 1
        // over a switch that is off.
        SETGLBPOWERSWITCH(row.mode == 1 ? 1 : 0);
        states().UpdateCommandStates(row.mode, row.resetLayers);
        for (size_t n = 0; n < buttons.size(); ++n) {
            EXPECT_EQ(buttons[n]->isChecked(), row.pressed[n]) << buttons[n]->objectName().toStdString();
            EXPECT_EQ(buttons[n]->isEnabled(), row.enabled[n]) << buttons[n]->objectName().toStdString();
        }
        EXPECT_EQ(enabled(7), row.drawMenu) << "the Draw menu";
    }
}

// Calls EnableDrawingToolButtons directly instead of going through the states. Tools and menu
// start in the opposite state and the tools are pressed, so each result has to come from the call.
// The tools count from 1 to 8.
TEST_F(CommandStatesTest, TheDrawingToolsAreReleasedAndEnabledWithTheDrawMenu) {
    for (const bool enable : {false, true}) {
        for (int32_t tool = 1; tool <= 8; ++tool) {
            m_window->ribDrawingTool[tool]->setEnabled(!enable);
            m_window->ribDrawingTool[tool]->setChecked(true);
        }
        CommandBar::setEnabled(bar().find(7), !enable);
        shell::EnableDrawingToolButtons(enable);
        for (int32_t tool = 1; tool <= 8; ++tool) {
            EXPECT_FALSE(m_window->ribDrawingTool[tool]->isChecked()) << tool;
            EXPECT_EQ(m_window->ribDrawingTool[tool]->isEnabled(), enable) << tool;
        }
        EXPECT_EQ(enabled(7), enable);
    }
}

// The bar is set as a view is shown: ShowMainView reads the permission at slot 1 + view, so the
// notes, view 4, use slot 5. The two rows for view 2 show the same document again after its
// permission changed.
TEST_F(CommandStatesTest, TheDocumentButtonBarFollowsTheShownDocumentsPermission) {
    const struct {
        int32_t view;
        int32_t permission;
        bool editable;
    } rows[] = {{1, 0, true}, {2, 0, true}, {2, 1, false}, {4, 0, true}, {3, 1, false}};
    QWidget* buttonBar = m_window->Documents->TXButtonBar1;
    const auto follows = [this, buttonBar](bool editable, const std::string& trace) {
        EXPECT_EQ(buttonBar->isEnabled(), editable) << trace;
        for (const int32_t index : {2, 11, 12, 13, 14}) {
            EXPECT_EQ(m_window->ribDocumentToolbar[index]->isEnabled(), editable) << trace << ", button " << index;
        }
        for (int32_t n = 0; n < 2; ++n) {
            // The colour swatches and their labels are hidden rather than disabled when the
            // document cannot be edited.
            EXPECT_EQ(m_window->picMainDocumentButtonBarColor[n]->isVisibleTo(m_window->picDocumentButtonBar), editable)
                << trace << ", swatch " << n;
            EXPECT_EQ(m_window->lblMainDocumentButtonBarColor[n]->isVisibleTo(m_window->picDocumentButtonBar), editable)
                << trace << ", swatch label " << n;
        }
    };
    for (const auto& row : rows) {
        setPermission(1 + row.view, row.permission);
        m_window->ShowMainView(row.view);
        follows(row.editable, "view " + std::to_string(row.view) + " with " + std::to_string(row.permission));
    }
    // The last row leaves the bar disabled. With every document now editable, a bar that is still
    // disabled after the diagram is shown proves that this view does not touch it.
    for (const int32_t slot : {2, 3, 4, 5}) setPermission(slot, 0);
    m_window->ShowMainView(0);
    follows(false, "the diagram leaves the bar as it was");
}

} // namespace
