// The states of the diagram's menus, the main window's toolbars, the view
// tabs and the second pane's selectors.

#include "app/forms/shell/command_states.h"

#include "app/base/command_bar.h"
#include "app/base/command_ids.h"
#include "app/base/menus.h"
#include "app/documents/text_control/document_text.h"
#include "app/base/program_state.h"
#include "app/base/twips.h"
#include "app/base/view_state.h"
#include "app/documents/document_controls.h"
#include "app/editing/text_edits.h"
#include "app/forms/shell/command_inputs.h"
#include "app/forms/shell/document_command_states.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/state_rules.h"
#include "app/simulation/power_switch.h"
#include "tr10.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <array>

namespace {

using namespace command_inputs;
using namespace commands;
using shell::Program;

// Brings the menus, toolbars, view tabs and second pane's selectors in line with the diagram's
// current state. A menu about to open is refreshed alone, through InitPopup; UpdateCommandStates
// refreshes the main window as a whole and first settles the power switch, which later checks
// read. In the menu updates ApplyStateRules runs first, so the calls after it have the last word
// on their items. Document menus and the label toolbar are passed on to the document command
// states.
constexpr int32_t kDrawingOptionsWindow = 2;
constexpr int32_t kWireLabelsKind = 1;

// The caption of "Select/Unselect" and whether it is offered, for the
// first situation that holds.
std::pair<const char*, bool> selectionItem(bool objects, bool cells) {
    // Any selection turns the item into an unselect, and the combined case has to come before the
    // single ones, which would otherwise hide it.
    if (objects && cells) return {"&Unselect All In Diagram", true};
    if (cells) return {"&Unselect Diagram Grid", true};
    if (objects) return {"&Unselect Drawing Objects", true};
    // Only a layer that is shown and unlocked can be selected. With the grid locked and the
    // drawing layer free, the item reads "Select All Drawing Objects".
    const bool grid = GridUsable();
    const bool drawing = DrawingShown() && !DrawingLocked();
    if (grid && drawing) return {"&Select All In Diagram", true};
    if (grid) return {"&Select Entire Diagram Grid", true};
    if (drawing) return {"&Select All Drawing Objects", true};
    return {"&Select All In Diagram", false};
}

// The document slot of a view tab by its caption; -1 for the diagram's.
int32_t documentKindOfTab(const QString& caption) {
    // The position in this list is the document kind, so the order must match the permission
    // slots: "Workbook" gives 2. The captions are compared exactly, and a renamed tab would be
    // taken for the diagram's.
    const std::array<const char*, 4> captions = {"Document", "Wire Labels", "Workbook", "Notes"};
    const auto found = std::find(captions.begin(), captions.end(), caption);
    return found == captions.end() ? -1 : static_cast<int32_t>(found - captions.begin());
}

} // namespace

CommandStates::CommandStates(frmMain& window) : m_window(window) {
    connect(window.commandbarMainMenu, &CommandBar::popup, this, [this](int32_t menuId) { InitPopup(menuId); });
    // Publishes this object for the rest of the program; the destructor withdraws it.
    Program().windows.MainCommandStates = this;
}

CommandStates::~CommandStates() {
    // Cleared only while it still points here, so that destroying an old object does not drop a
    // newer one that has registered since.
    if (Program().windows.MainCommandStates == this) Program().windows.MainCommandStates = nullptr;
}

void CommandStates::InitPopup(int32_t menuId) {
    if (menuId == 0) return;
    Program().menus.MainMenuPopups.opened(menuId, m_window.commandbarMainMenu->menuOf(menuId));
    // Pending text edits are committed before any state is read, so the menu reflects them. The
    // test relies on the diagram menus' ids forming one unbroken range from File to Help.
    if (menuId >= kDiagramFileMenu && menuId <= kDiagramHelpMenu) editing::CommitTextEdits();
    if (menuId == kDiagramEditMenu) m_window.setFocus();
    switch (menuId) {
    case kDiagramFileMenu: UpdateFileMenu(); break;
    case kDiagramEditMenu: UpdateEditMenu(); break;
    case kDiagramViewMenu: UpdateViewMenu(); break;
    case kOptionsMenu: UpdateOptionsMenu(); break;
    // Any menu not handled above belongs to the document command states.
    default: m_window.documentCommandStates().InitPopup(menuId); break;
    }
}

void CommandStates::UpdateFileMenu() {
    const CommandBar& bar = *m_window.commandbarMainMenu;
    ApplyStateRules(bar, kDiagramFileMenu);
    const bool idle = PowerIdle();
    bar.enable(kNewProjectMenu, idle);
    // Login is offered only while the power switch is off or disabled and the login state is -1.
    bar.show(kLogin, idle && Program().session.DiagramLoginState == -1);
    // Labels need both a document that is not hidden and a chosen template; the other three
    // documents depend on their permission alone.
    const bool labels = DocumentPermission(kWireLabelsKind) != kHiddenDocument && LabelTemplateChosen();
    // Each document's print item and its printer set-up.
    const struct {
        int32_t print;
        int32_t setup;
        bool shown;
    } printed[] = {
        {kPrintDocument, kDocumentPrinterSetup, DocumentPermission(0) != kHiddenDocument},
        {kPrintLabels, kLabelsPrinterSetup, labels},
        {kPrintWorkbook, kWorkbookPrinterSetup, DocumentPermission(2) != kHiddenDocument},
        {kPrintNotes, kNotesPrinterSetup, DocumentPermission(3) != kHiddenDocument},
    };
    for (const auto& [print, setup, shown] : printed) {
        bar.show(print, shown);
        bar.show(setup, shown);
    }
}

void CommandStates::UpdateEditMenu() {
    const CommandBar& bar = *m_window.commandbarMainMenu;
    ApplyStateRules(bar, kDiagramEditMenu);
    const bool objects = ObjectsSelected();
    const bool cells = CellsHighlighted();
    const bool optionsShown = Program().tables.ToolWindowPlacement[kDrawingOptionsWindow].visible != 0;
    // Offered for drawing objects alone: highlighted cells rule it out, and so does an options
    // window that is already visible.
    bar.enable(kDrawingObjectOptions, objects && !cells && !optionsShown);
    DiagramSize size{};
    GETDLLDIAGRAMSIZESTRUCTURE(&size);
    // One dimension above 1 is enough: 1 rung by 8 columns enables the item, 1 by 1 does not.
    bar.enable(kInsertDeleteRungsAndColumns, GridUsable() && (size.rungs > 1 || size.columns > 1));
    bar.enable(kWireColorMenu, cells && GridShown());
    refillWireStyles();
    // Caption and availability come from the same selection values as the items above, so the menu
    // cannot contradict itself.
    const auto [caption, offered] = selectionItem(objects, cells);
    bar.setCaption(kSelectUnselect, caption);
    bar.enable(kSelectUnselect, offered);
}

// One item per named wire style, its parameter the style's index.
void CommandStates::refillWireStyles() {
    CommandBar& bar = *m_window.commandbarMainMenu;
    // The menu is rebuilt at each opening; without emptying it first the styles would be added
    // again each time.
    bar.empty(kWireColorMenu);
    // Asking for index 0 yields the last index. The styles count from 1, so a result of 0 leaves
    // the menu empty.
    const int32_t last = ACCESSDIAGRAMWIRESTYLEARRAY(0, 0);
    for (int32_t index = 1; index <= last; ++index) {
        // A fresh structure each time, so nothing of the previous style's name can remain in it.
        DiagramWireStyle style{};
        ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(0, index, &style);
        const QString name = QString::fromLatin1(style.name, sizeof style.name).trimmed();
        // Unnamed styles are skipped but the numbering is kept: with only styles 1 and 3 named,
        // the two items carry the parameters 1 and 3.
        if (!name.isEmpty()) bar.add(CommandBar::Kind::Command, kWireColorMenu, kWireStyle, name, false,
                                     QString::number(index));
    }
}

void CommandStates::UpdateViewMenu() {
    const CommandBar& bar = *m_window.commandbarMainMenu;
    ApplyStateRules(bar, kDiagramViewMenu);
    const bool locked = DiagramLocked();
    // With the switch off this is enabled outright. With it disabled, the diagram must be unlocked
    // and the grid usable as well. A locked diagram hides the item in any case, by the line below.
    bar.enable(kShowSymbolLibrary,
               PowerIs(tr10::kPowerOff) || (!locked && PowerIs(tr10::kPowerDisabled) && GridUsable()));
    bar.show(kShowSymbolLibrary, !locked);
}

void CommandStates::UpdateOptionsMenu() { ApplyStateRules(*m_window.commandbarMainMenu, kOptionsMenu); }

void CommandStates::UpdateCommandStates(int32_t mode, int32_t resetLayers) {
    // A running or tripped simulation keeps its switch, and counts as running.
    const bool switchRunning = PowerIs(tr10::kPowerOn) || PowerIs(tr10::kPowerTripped);
    // A mode other than -1 is taken at its word, and only on and tripped count as running; -1
    // derives the state from the switch itself.
    bool running = mode == tr10::kPowerOn || mode == tr10::kPowerTripped;
    if (mode == -1) {
        running = switchRunning;
        const bool simulationAllowed = Permission(kSimulationSlot) == 0 && GridShown();
        // The switch is set only while it is not running: to off when simulation is permitted and
        // the grid is shown, otherwise to disabled.
        if (!running) simulation::SetPowerSwitch(simulationAllowed ? tr10::kPowerOff : tr10::kPowerDisabled);
    }
    // This also covers the calls with an explicit mode: a hidden grid disables the switch unless
    // it is on or tripped.
    if (!GridShown() && !switchRunning) simulation::SetPowerSwitch(tr10::kPowerDisabled);
    const bool locked = DiagramLocked();
    // design means not running; open also requires an unlocked diagram. Commands that change the
    // diagram mostly follow open.
    const bool design = !running;
    const bool open = design && !locked;
    updateMenuSet();
    // The layer buttons go before the main controls, because updateMainControls reads the pressed
    // state of the drawing layer's button to decide on the drawing tools.
    updateLayerButtons(locked, design, resetLayers);
    const CommandBar& bar = *m_window.commandbarMainMenu;
    bar.enable(kDiagramEditMenu, open);
    bar.enable(kOptionsMenu, design);
    bar.enable(kComponentsMenu, open && !GridLocked());
    updateMainControls(open, design);
    updateViewTabs();
    LayOutSecondPaneToolbar();
    updateDocumentButtonBar();
    m_window.documentCommandStates().UpdateLabelToolbarCommands();
}

// The shown view's menus as its document's permission and the label template
// now allow: a diagram opened or made, or new permissions, may change them.
void CommandStates::updateMenuSet() {
    const int32_t view = Program().views.MainView;
    shell::ShowMenuSetForView(view);
    // The menu set hides the wire labels' View menu; it follows their template.
    if (view == shell::kWireLabelsView) m_window.documentCommandStates().UpdateDocumentMenuCommands(view - 1);
}

// A locked diagram takes precedence over a reset, and a reset over the ordinary update, which
// changes only what can be pressed.
void CommandStates::updateLayerButtons(bool locked, bool design, int32_t resetLayers) {
    const std::array<QToolButton*, 4> buttons = {m_window.ribGridLayerVisible, m_window.ribGridLayerLock,
                                                 m_window.ribDrawingLayerVisible, m_window.ribDrawingLayerLock};
    if (locked) {
        for (QToolButton* button : buttons) {
            // All four pressed means both layers shown and both locked, and disabling the buttons
            // keeps the user from changing that.
            button->setChecked(true);
            button->setEnabled(false);
        }
        return;
    }
    if (resetLayers == -1) {
        // A reset shows and unlocks both layers and enables all four buttons, whether or not the
        // simulation runs.
        m_window.ribGridLayerVisible->setChecked(true);
        m_window.ribDrawingLayerVisible->setChecked(true);
        m_window.ribGridLayerLock->setChecked(false);
        m_window.ribDrawingLayerLock->setChecked(false);
        for (QToolButton* button : buttons) button->setEnabled(true);
        return;
    }
    // The drawing layer's visibility button is left out and keeps its enabled state, so a running
    // simulation does not take it away. The pressed states stay as they are.
    for (QToolButton* button : {m_window.ribGridLayerVisible, m_window.ribGridLayerLock, m_window.ribDrawingLayerLock}) {
        button->setEnabled(design);
    }
}

void CommandStates::updateMainControls(bool open, bool design) {
    const bool grid = GridUsable();
    const std::array<QToolButton*, 16>& main = m_window.ribToolBar;
    m_window.pnlToolBar[8]->setEnabled(open && grid);
    main[5]->setEnabled(design);
    main[6]->setEnabled(design && SavingAllowed());
    main[1]->setEnabled(GridShown());
    main[12]->setEnabled(GridShown());
    main[3]->setEnabled(open && grid);
    main[0]->setEnabled(open);
    m_window.ribReferenceBoxes->setEnabled(design);
    // Needs copied data and at least one shown layer; the layers' locks are not looked at here.
    main[11]->setEnabled(open && Program().session.CopyDataKind > 0 && (DrawingShown() || GridShown()));
    EnableDrawingToolButtons(open && m_window.ribDrawingLayerVisible->isChecked());
    // This follows design and not open, so the diagram's lock alone does not disable it as it does
    // the wire controls below.
    m_window.ribWireColors->setEnabled(design && grid);
    // The element type is spelled out because the list mixes tool buttons with a combo and cannot
    // be deduced as one type.
    for (QWidget* wireControl : std::initializer_list<QWidget*>{m_window.ribLineStyle[0], m_window.ribLineStyle[1],
                                                                 m_window.comboWireStyles, m_window.ribWires[0],
                                                                 m_window.ribWires[1], m_window.ribWires[3]}) {
        wireControl->setEnabled(open && grid);
    }
}

// A hidden document loses its tab; a view-only one is read only, and so is the wire-label sheet.
void CommandStates::updateViewTabs() {
    QTabBar* tabs = m_window.TabToolbar;
    for (int32_t index = 0; index < tabs->count(); ++index) {
        const int32_t kind = documentKindOfTab(tabs->tabText(index));
        // The diagram's own tab has no document permission and is left untouched.
        if (kind < 0) continue;
        const int32_t permission = DocumentPermission(kind);
        tabs->setTabVisible(index, permission != kHiddenDocument);
        tabs->setTabEnabled(index, permission != kHiddenDocument);
        // A hidden document keeps the edit mode it had; it is set once the document is permitted
        // again and this runs.
        if (permission == kHiddenDocument) continue;
        // The wire labels stay read only even when their permission is editable.
        const bool readOnly = permission == kViewOnly || kind == kWireLabelsKind;
        m_window.Documents->txMainDocument[static_cast<size_t>(kind)]->SetEditMode(readOnly ? documents::kReadOnlyMode
                                                                                             : documents::kEditableMode);
    }
}

// A hidden workbook or notes button gives the pane back to the diagram, and
// the buttons that stay close up with the divider and caption behind them;
// a control the toolbar cannot hold whole (a narrow pane) is hidden rather
// than shown cut.
void CommandStates::LayOutSecondPaneToolbar() {
    using shell::PixelsToTwips;
    using shell::TwipsToPixels;
    const std::array<QToolButton*, 5>& buttons = m_window.ribToolbarSecondWindow;
    std::array<bool, 5> offered = {true, true, true, true, true};
    for (const int32_t button : {3, 4}) {
        // Buttons 3 and 4 stand for document kinds 2 and 3, the workbook and the notes; the first
        // three are offered regardless of permission.
        offered[button] = DocumentPermission(button - 1) != kHiddenDocument;
        if (!offered[button] && buttons[button]->isChecked()) {
            buttons[button]->setChecked(false);
            buttons[0]->setChecked(true);
            // setChecked does not raise clicked in Qt, so the handler is called directly to switch
            // the pane to the diagram.
            m_window.ribToolbarSecondWindow_Click(0);
        }
    }
    // QRect::right() is one less than the true edge, hence the + 1. A button at 60 that is 24 wide
    // ends at 84 pixels, which is 1260 twips.
    int32_t x = PixelsToTwips(buttons[2]->geometry().right() + 1);
    for (const int32_t button : {3, 4}) {
        if (!offered[button]) continue;
        // One pixel after the previous button. When the workbook is hidden x has not advanced, so
        // the notes button moves into its place.
        buttons[button]->move(TwipsToPixels(x + 15), buttons[button]->y());
        x = PixelsToTwips(buttons[button]->geometry().right() + 1);
    }
    // The divider's two lines stand 12 and 13 pixels after the last offered button, and the
    // caption 29 pixels after it.
    m_window.lineSecondWindow[0]->move(TwipsToPixels(x + 180), m_window.lineSecondWindow[0]->y());
    m_window.lineSecondWindow[1]->move(TwipsToPixels(x + 195), m_window.lineSecondWindow[1]->y());
    QLabel* caption = m_window.lblToolbarSecondWindow;
    caption->move(TwipsToPixels(x + 195 + 240), caption->y());
    const int32_t room = m_window.pnlToolBarSecondWindow->width();
    // Tests the control's current x, so it may only be used after all the moves above. In a pane
    // 300 wide, a button at 280 that is 24 wide would end at 304 and is hidden.
    const auto showWhole = [room](QWidget* control, int32_t width, bool offer) {
        control->setVisible(offer && control->x() + width <= room);
    };
    for (size_t button = 0; button < buttons.size(); ++button) {
        showWhole(buttons[button], buttons[button]->width(), offered[button]);
    }
    for (QFrame* line : m_window.lineSecondWindow) showWhole(line, line->width(), true);
    // The text's own width is measured, since the label may be wider than its caption and would
    // then be hidden too soon.
    showWhole(caption, caption->fontMetrics().horizontalAdvance(caption->text()), true);
}

// While a document is shown, its button bar and the buttons and swatches
// beside it follow its permission.
void CommandStates::updateDocumentButtonBar() {
    const int32_t view = Program().views.MainView;
    // Views 1 to 4 are the documents, and the view number less 1 is the document kind; for any
    // other view the bar is left as it is.
    if (view < 1 || view > 4) return;
    const bool editable = DocumentPermission(view - 1) == kEditable;
    m_window.Documents->TXButtonBar1->setEnabled(editable);
    for (const int32_t index : {2, 11, 12, 13, 14}) m_window.ribDocumentToolbar[index]->setEnabled(editable);
    for (int32_t n = 0; n < 2; ++n) {
        // The swatches disappear without edit permission, while the buttons above are only
        // disabled.
        m_window.picMainDocumentButtonBarColor[n]->setVisible(editable);
        m_window.lblMainDocumentButtonBarColor[n]->setVisible(editable);
    }
}

void CommandStates::UpdateSplitCommands() {
    struct SplitState {
        const char* vertically;
        const char* horizontally;
        bool unsplit;
        bool splitHorizontally;
        bool splitVertically;
    };
    // One row for each split mode. The second menu item changes meaning with the mode: in mode 2
    // kSplitHorizontally carries the vertical caption, so its id alone does not tell what it
    // offers.
    constexpr std::array<SplitState, 3> kStates = {{
        {"Split Screen &Vertically", "Split Screen &Horizontally", false, true, true},
        {"&UnSplit Screen", "Split Screen &Horizontally", true, true, false},
        {"&UnSplit Screen", "Split Screen &Vertically", true, false, true},
    }};
    // A mode outside the table is drawn to its nearest row, -1 to 0 and 5 to 2, which keeps the
    // index valid.
    const int32_t mode = std::clamp(Program().views.SplitMode, 0, 2);
    const SplitState& state = kStates[static_cast<size_t>(mode)];
    const CommandBar& bar = *m_window.commandbarMainMenu;
    for (const int32_t id : {kSplitVertically, kSplitHorizontally}) bar.show(id, true);
    bar.setCaption(kSplitVertically, state.vertically);
    bar.setCaption(kSplitHorizontally, state.horizontally);
    m_window.ribToolBar[7]->setEnabled(state.unsplit);
    m_window.ribToolBar[8]->setEnabled(state.splitHorizontally);
    m_window.ribToolBar[9]->setEnabled(state.splitVertically);
}

void CommandStates::EnableDrawingToolButtons(bool enabled) {
    // Tool 0 is skipped and keeps both its pressed and its enabled state.
    for (int32_t tool = 1; tool < static_cast<int32_t>(m_window.ribDrawingTool.size()); ++tool) {
        // Tools are released even when they are being enabled, so each update of the command
        // states drops the drawing tool in use.
        m_window.ribDrawingTool[tool]->setChecked(false);
        m_window.ribDrawingTool[tool]->setEnabled(enabled);
    }
    m_window.commandbarMainMenu->enable(kDrawMenu, enabled);
}
