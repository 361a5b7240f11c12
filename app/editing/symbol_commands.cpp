// The symbol menu's commands, the power-point conversions, the multi-cell
// symbol menu and the tool windows of the diagram-clip mode.

#include "app/editing/drawing_object_commands.h"
#include "app/base/command_ids.h"
#include "app/editing/drawing_tools.h"
#include "app/editing/symbol_commands.h"
#include "app/editing/symbol_setting_windows.h"

#include "app/base/command_bar.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/base/tool_windows.h"
#include "app/documents/links/action_links.h"
#include "app/editing/assignments.h"
#include "app/editing/block_selection.h"
#include "app/editing/context_menus.h"
#include "app/editing/editing_window_port.h"
#include "app/editing/edit_step.h"
#include "app/editing/object_selection.h"
#include "app/editing/orientation.h"
#include "app/editing/project_services.h"
#include "app/editing/symbol_deleting.h"
#include "app/editing/symbol_dialogs.h"
#include "app/editing/text_edits.h"
#include "outside/convert/tr10convert.h"

#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>

namespace editing {

using shell::Program;

namespace {

// Turns a symbol-menu code into an action on one placed cell. ExecuteSymbolCommand packs its
// arguments into a SymbolCommand, looks the code up in a map of closures, and redraws whether or
// not one was found. Direct cell changes go through cellChange, which supplies the edit step;
// dialogs, turns and highlighting run without that wrapper. The clip mode works on shared program
// state instead: suspending writes what was visible or enabled into toolWindows.Suspended, and
// restoring reads it back, so the two have to be called in that order.
constexpr int32_t kMultiPositionGroup = 3;
constexpr int32_t kPushButtonGroup = 5;
constexpr int32_t kCommonPointClass = 6;
constexpr int32_t kPowerOnKey = 0;
constexpr int32_t kPowerAppliedBit = 2;
constexpr int32_t kRetriggerBit = 0;
constexpr int32_t kCountsDownOption = 1;
constexpr int32_t kCountDownSetup = 1;
constexpr int32_t kCountUpSetup = 2;
constexpr int32_t kDigitsOnly = 0;
constexpr int32_t kSuspend = 0;
constexpr int32_t kFirstMainMenu = 1;
constexpr int32_t kLastMainMenu = 9;

// Everything a command needs of the cell the menu was opened on.
struct SymbolCommand {
    int32_t code;
    int32_t pane;
    int32_t rung;
    int32_t side;
    int32_t column;
    // Held by reference, so a SymbolCommand must not outlive the caller's cell. The actions run
    // inside ExecuteSymbolCommand and do not keep it.
    const LadIndexCellShort& cell;
    // The frame as it was when the menu opened. It is not updated when a command steps the symbol,
    // so the position commands work out the new frame themselves.
    int32_t frame;
    int32_t classType;
    int32_t symbolClass;
};

using CommandAction = std::function<void(const SymbolCommand&)>;

// DefectCode values the commands set.
enum DefectCode : int32_t { kNoDefect = 0, kLocked = 3, kLockedRotor = 4, kOverloaded = 5, kOpen = 6, kShorted = 7 };

bool isPushButton(const SymbolCommand& c) { return ISSYMBOLACLASSOF(kPushButtonGroup, c.symbolClass) != 0; }
bool isMultiPositionSwitch(const SymbolCommand& c) { return ISSYMBOLACLASSOF(kMultiPositionGroup, c.symbolClass) != 0; }

// The auxiliary contacts of a multi-position switch for the frame, released then set.
void updateMultiPositionContacts(int32_t rung, int32_t side, int32_t column, int32_t frame) {
    // Both kinds of contact are released before either is set, so a contact that the new frame
    // does not operate is not left in its earlier state.
    DEACTIVATEMPNCAUXCONTACTS(rung, side, column, frame);
    DEACTIVATEMPNOAUXCONTACTS(rung, side, column, frame);
    ACTIVATEMPNCAUXCONTACTS(rung, side, column, frame);
    ACTIVATEMPNOAUXCONTACTS(rung, side, column, frame);
}

void releasePushButtonContacts(const SymbolCommand& c) {
    DEACTIVATENCAUXCONTACTS(c.rung, c.side, c.column, kPowerOnKey);
    DEACTIVATENOAUXCONTACTS(c.rung, c.side, c.column, kPowerOnKey);
}

// A change of the cell itself, as one edit that cannot be undone.
CommandAction cellChange(std::function<void(const SymbolCommand&)> change) {
    // The change is moved into the returned closure because the closure outlives this call. The
    // step is opened before the change and told of the cell's rung and side afterwards.
    return [change = std::move(change)](const SymbolCommand& c) {
        EditStep step;
        change(c);
        step.CellsChanged({{c.rung, c.side}});
    };
}

CommandAction turn(int32_t bit) {
    return [bit](const SymbolCommand& c) { ToggleSymbolOrientation(c.rung, c.side, c.column, c.cell, bit); };
}

CommandAction defect(int32_t code) {
    return cellChange([code](const SymbolCommand& c) { SETLADINDEXDEFECTIVE(c.rung, c.side, c.column, code); });
}

// Reads the cell's bits, lets the change combine them with a one-bit mask, and writes all of them
// back, so the other bits survive. Bit 2 gives mask 4: clearing it turns 5 into 1, setting it
// turns 1 into 5. The retrigger command uses bit 0, mask 1, and flips it, turning 5 into 4.
CommandAction bitProperty(int32_t bit, std::function<int32_t(int32_t bits, int32_t mask)> change) {
    return cellChange([bit, change = std::move(change)](const SymbolCommand& c) {
        const int32_t bits = GETLADINDEXBITPROPERTY(c.rung, c.side, c.column);
        SETLADINDEXBITPROPERTY(c.rung, c.side, c.column, change(bits, 1 << bit));
    });
}

CommandAction property1(float value) {
    return cellChange([value](const SymbolCommand& c) { SETLADINDEXPROPERTY1(c.rung, c.side, c.column, value); });
}

CommandAction delaySettings() {
    // One action serves seven menu codes, because the code itself is passed on as the setup type
    // that tells the window what to ask for. Renumbering one of these commands therefore changes
    // the setup type too.
    return [](const SymbolCommand& c) { OpenDelaySettingDialog(c.code, c.rung, c.side, c.column); };
}

CommandAction actionLink(int32_t mode) {
    return [mode](const SymbolCommand& c) {
        documents::SendActionLinkToWorkbook(c.classType, c.rung, c.side, c.column, mode);
    };
}

void nextPosition(const SymbolCommand& c) {
    // The symbol is stepped first and its contacts follow. c.frame still holds the old position,
    // so the contacts are set for c.frame + 1: leaving frame 2 sets those of frame 3.
    SYMBOLNEXTFRAME(c.rung, c.side, c.column);
    if (isPushButton(c)) {
        ACTIVATENCAUXCONTACTS(c.rung, c.side, c.column, kPowerOnKey);
        ACTIVATENOAUXCONTACTS(c.rung, c.side, c.column, kPowerOnKey);
    } else if (isMultiPositionSwitch(c)) {
        updateMultiPositionContacts(c.rung, c.side, c.column, c.frame + 1);
    }
}

void previousPosition(const SymbolCommand& c) {
    SYMBOLPREVIOUSFRAME(c.rung, c.side, c.column);
    // Stepping back releases a push button's contacts, while a multi-position switch has its
    // contacts evaluated again for the frame below, because a switch can operate contacts in more
    // than one position.
    if (isPushButton(c)) releasePushButtonContacts(c);
    else if (isMultiPositionSwitch(c)) updateMultiPositionContacts(c.rung, c.side, c.column, c.frame - 1);
}

// A push button locked while pressed is released with its contacts.
void unlock(const SymbolCommand& c) {
    SETLADINDEXDEFECTIVE(c.rung, c.side, c.column, kNoDefect);
    // Clearing the defect is enough for other symbols and for a push button that is not in frame
    // 1. Only a push button in frame 1 is also stepped back, and its contacts go with it.
    if (c.frame != 1 || !isPushButton(c)) return;
    SYMBOLPREVIOUSFRAME(c.rung, c.side, c.column);
    releasePushButtonContacts(c);
}

void highlightGroupOn(const SymbolCommand& c) {
    // The sign of the pointer separates a group's parent from its members, so the absolute value
    // gives the same group from either: 12 and -12 both highlight group 12.
    SETGLBHIGHLIGHTGROUPPTR(0, std::abs(static_cast<int32_t>(c.cell.assignmentPointer)));
    // Common points have their own group numbering, and type 2 tells the engine to look there;
    // other symbols use type 1.
    SETGLBHIGHLIGHTGROUPTYPES(0, c.symbolClass == kCommonPointClass ? 2 : 1);
}

void highlightGroupOff(const SymbolCommand&) {
    SETGLBHIGHLIGHTGROUPPTR(0, 0);
    SETGLBHIGHLIGHTGROUPTYPES(0, 0);
}

void deleteFromGroup(const SymbolCommand& c) {
    // Membership of a common-point group is kept apart from contact and switch assignments, so the
    // class decides which table the cell leaves.
    if (c.symbolClass == kCommonPointClass) DELETECOMMONPOINTGROUPMEMBER(c.rung, c.side, c.column);
    else RemoveFromAssignment(c.rung, c.side, c.column);
}

void editDescription(const SymbolCommand& c) {
    shell::DiagramInputWindow* window = Program().windows.InputWindow;
    // Without an input window the edit starts with a scroll offset of 0, 0.
    const QPoint scroll = window != nullptr ? window->PaneScroll(c.pane) : QPoint();
    BeginDescriptionEdit(c.pane, c.rung, c.side, c.column, scroll.x(), scroll.y());
}

void chooseSoundEffect(const SymbolCommand& c) {
    const SymbolSettingWindows* windows = Program().links.SymbolSettings;
    if (windows == nullptr) return;
    const SoundEffectChoice choice =
        windows->SelectSoundEffect(c.classType, GETLADINDEXSOUNDEFFECTINDEX(c.rung, c.side, c.column));
    // Returning before the EditStep is created keeps a cancelled choice from marking the diagram
    // as changed.
    if (choice.canceled) return;
    EditStep step;
    SETLADINDEXSOUNDEFFECTINDEX(c.rung, c.side, c.column, choice.channel);
    step.Changed();
}

// Built per call: the program keeps no run-long objects outside its state.
std::map<int32_t, CommandAction> symbolCommands() {
    // Codes absent from this table, such as 25 or 36, have no action and end in the redraw alone.
    // A new command needs an entry here, wrapped in cellChange if it writes to the cell without
    // opening an edit step of its own.
    return {
        {1, [](const SymbolCommand& c) { ConfirmDeleteSymbol(c.rung, c.side, c.column); }},
        {2, turn(kHalfTurnBit)},
        {3, cellChange(nextPosition)},
        {4, cellChange(previousPosition)},
        {5, defect(kLocked)},
        {6, cellChange(unlock)},
        {7, defect(kOpen)},
        {8, defect(kShorted)},
        {9, defect(kNoDefect)},
        {10, [](const SymbolCommand& c) { OpenAssignmentDialog(c.rung, c.side, c.column, c.classType, c.symbolClass, 0); }},
        {11, highlightGroupOn},
        {12, highlightGroupOff},
        {15, cellChange(deleteFromGroup)},
        {16, defect(kOverloaded)},
        {17, defect(kLockedRotor)},
        {18, delaySettings()},
        {19, delaySettings()},
        {20, delaySettings()},
        {21, delaySettings()},
        {22, [](const SymbolCommand& c) { OpenMPContactLogicDialog(c.rung, c.side, c.column, c.frame); }},
        {23, turn(kFlipVerticalBit)},
        {24, turn(kFlipHorizontalBit)},
        {26, [](const SymbolCommand& c) { ShowCounterValueDialog(c.rung, c.side, c.column); }},
        {28, [](const SymbolCommand& c) { OpenAssignmentDialog(c.rung, c.side, c.column, c.classType, c.symbolClass, 1); }},
        {29, cellChange([](const SymbolCommand& c) { DELETESWITCHGROUPMEMBER(c.rung, c.side, c.column); })},
        {30, [](const SymbolCommand& c) { ShowSymbolConnectingLines(c.rung, c.side, c.column); }},
        {31, bitProperty(kPowerAppliedBit, [](int32_t bits, int32_t mask) { return bits & ~mask; })},
        {32, bitProperty(kPowerAppliedBit, [](int32_t bits, int32_t mask) { return bits | mask; })},
        {33, editDescription},
        {34, delaySettings()},
        {35, chooseSoundEffect},
        {37, property1(0)},
        {38, property1(1)},
        {39, delaySettings()},
        {40, delaySettings()},
        {41, bitProperty(kRetriggerBit, [](int32_t bits, int32_t mask) { return bits ^ mask; })},
        {42, actionLink(0)},
        {43, actionLink(1)},
        {44, actionLink(2)},
    };
}

// The set of the power point placed in the cell converted to the new kind.
void convertPowerPoint(int32_t rung, int32_t side, int32_t column, int32_t newKind) {
    int32_t entry = 0, set = 0, terminal = 0;
    GETPOWERPOINTNUMBER(rung, side, column, &entry, &set, &terminal);
    // Entry 0 means the cell holds no power point, and the function leaves without a step or a
    // redraw.
    if (entry == 0) return;
    const int32_t oldKind = GETPOWERPOINTPOWERTYPE(entry);
    EditStep step;
    // The conversion acts on the whole set, not on this one terminal, so the set number is passed
    // instead of the cell.
    CONVERTPOWERPOINTTYPE(set, oldKind, newKind);
    // Success is judged by reading the kind back. A refused conversion, or one to the kind the set
    // already has, leaves it equal to oldKind, and no change is recorded.
    if (GETPOWERPOINTPOWERTYPE(entry) != oldKind) step.CellsChanged({{0, 0}});
    shell::RedrawDiagram();
}

// The pointer of both panes: the default one at the end of the clip mode.
void resetPanePointers() {
    shell::DiagramInputWindow* window = Program().windows.InputWindow;
    if (window == nullptr) return;
    for (int32_t pane = 0; pane <= 1; ++pane) {
        if (QWidget* picture = window->DiagramPicture(pane)) picture->unsetCursor();
    }
}

QWidget* libraryWindow() {
    shell::SymbolLibraryTool* library = Program().windows.SymbolLibrary;
    return library != nullptr ? library->LibraryWindow() : nullptr;
}

void layOutPanes() {
    shell::ResizeDiagramWindows(false, false, true);
    shell::RedrawDiagram();
}

void suspendToolWindows(shell::SuspendedToolWindows& kept) {
    // Open text edits are committed and the drawing tool is cancelled before any window goes. Call
    // this once per clip: a second call before the restore would record the hidden windows and
    // disabled menus as the state to return to.
    CommitTextEdits();
    CancelDrawingTool(1);
    ShowDrawingToolOptions(0, -1, -1);
    const QWidget* library = libraryWindow();
    // Visibility is read before the library is hidden; after the next call it would always be
    // recorded as 0.
    kept.LibraryVisible = library != nullptr && library->isVisible() ? 1 : 0;
    shell::ShowSymbolLibrary(false);
    QWidget* position = shell::WidgetOf(Program().windows.RungColumnWindow);
    kept.PositionWindowOpen = position != nullptr && position->isVisible() ? 1 : 0;
    if (position != nullptr) position->hide();
    kept.ToolBarShown = Program().Settings.toolBarDisplay != 0 ? 1 : 0;
    // The panes are laid out again only when the tool bar really goes, since that is what changes
    // the room they have.
    if (kept.ToolBarShown != 0) {
        SetToolBarPosition(0);
        layOutPanes();
    }
    const CommandBar* menu = Program().windows.MainMenu;
    for (int32_t id = kFirstMainMenu; id <= kLastMainMenu; ++id) {
        QAction* item = menu != nullptr ? menu->find(id) : nullptr;
        // Menu ids 1 to 9 map to slots 0 to 8. A missing menu or item is stored as disabled, which
        // does no harm later because the restore skips items it cannot find.
        kept.MenuEnabled[static_cast<size_t>(id - kFirstMainMenu)] = item != nullptr && CommandBar::isEnabled(item);
        if (item != nullptr) CommandBar::setEnabled(item, false);
    }
}

void restoreToolWindows(const shell::SuspendedToolWindows& kept) {
    // Only what was showing at the time of the suspend comes back; a window that was already
    // hidden stays hidden.
    if (kept.LibraryVisible != 0) shell::ShowSymbolLibrary(true);
    QWidget* position = shell::WidgetOf(Program().windows.RungColumnWindow);
    if (position != nullptr && kept.PositionWindowOpen != 0) position->show();
    if (kept.ToolBarShown != 0) {
        SetToolBarPosition(1);
        layOutPanes();
    }
    const CommandBar* menu = Program().windows.MainMenu;
    for (int32_t id = kFirstMainMenu; id <= kLastMainMenu; ++id) {
        QAction* item = menu != nullptr ? menu->find(id) : nullptr;
        if (item != nullptr) {
            // Puts back the remembered state instead of enabling everything, so a menu that was
            // disabled before the clip stays disabled.
            CommandBar::setEnabled(item, kept.MenuEnabled[static_cast<size_t>(id - kFirstMainMenu)]);
        }
    }
}

} // namespace

void ExecuteSymbolCommand(int32_t command, int32_t pane, int32_t rung, int32_t side, int32_t column,
                          const LadIndexCellShort& cell, int32_t frame, int32_t classType, int32_t symbolClass) {
    const std::map<int32_t, CommandAction> commands = symbolCommands();
    if (const auto found = commands.find(command); found != commands.end()) {
        // The temporary SymbolCommand lives until the action returns, which is long enough because
        // the dialogs it opens are modal.
        found->second(SymbolCommand{command, pane, rung, side, column, cell, frame, classType, symbolClass});
    }
    shell::RedrawDiagram();
}

void ConvertPowerPointToThreePhase(int32_t rung, int32_t side, int32_t column) {
    // The kind numbers do not follow the wire count: 1 is single phase with two wires, 2 is single
    // phase with three wires, and 3 is three phase.
    convertPowerPoint(rung, side, column, 3);
}
void ConvertPowerPointToSinglePhase2Wire(int32_t rung, int32_t side, int32_t column) {
    convertPowerPoint(rung, side, column, 1);
}
void ConvertPowerPointToSinglePhase3Wire(int32_t rung, int32_t side, int32_t column) {
    convertPowerPoint(rung, side, column, 2);
}

void ShowMultiCellSymbolMenu(int32_t symbol) {
    // The old selection is dropped and this symbol selected before the menu opens, because the
    // deletion later works on the selection and not on the symbol number.
    UnhighlightAll();
    SelectMultiCellSymbol(symbol);
    shell::RedrawDiagram();
    const shell::HoverCell& hover = Program().hover.Hover;
    ShowDiagramContextMenu(context_commands::kMultiCellMenu, Program().hover.MenuCellInfo, hover.pane, hover.rung,
                           hover.side, hover.column);
    // The menu leaves its choice in shared program state, so it is read only after
    // ShowDiagramContextMenu has returned.
    if (Program().menus.ContextCommandParameter == context_commands::kMultiCellDelete) {
        ConfirmDeleteMultiCellSymbol(symbol);
    }
}

void EndDiagramClipMode() {
    // The mode flag is cleared first, so the pointer reset and the window layout that follow
    // already run outside the clip mode.
    Program().session.DiagramClipMode = false;
    resetPanePointers();
    SuspendToolWindows(-1);
}

void SuspendToolWindows(int32_t mode) {
    shell::SuspendedToolWindows& kept = Program().toolWindows.Suspended;
    // Any mode other than 0 restores; -1 is merely the value callers pass.
    if (mode == kSuspend) suspendToolWindows(kept);
    else restoreToolWindows(kept);
}

void OpenAssignmentDialog(int32_t rung, int32_t side, int32_t column, int32_t classType, int32_t symbolClass,
                          int32_t setType) {
    // The windows come through a link that may be unset, in which case the request is quietly
    // dropped.
    if (const SymbolSettingWindows* windows = Program().links.SymbolSettings) {
        windows->ShowAssignmentWindow(rung, side, column, classType, symbolClass, setType);
    }
}

void OpenDelaySettingDialog(int32_t setupType, int32_t rung, int32_t side, int32_t column) {
    if (const SymbolSettingWindows* windows = Program().links.SymbolSettings) {
        windows->ShowDelaySettingWindow(setupType, rung, side, column);
    }
}

void OpenMPContactLogicDialog(int32_t rung, int32_t side, int32_t column, int32_t frame) {
    if (const SymbolSettingWindows* windows = Program().links.SymbolSettings) {
        windows->ShowMPContactLogicWindow(rung, side, column);
    }
    // Runs after the modal window closes, so the contacts follow the logic just edited. It also
    // runs when no window is linked.
    updateMultiPositionContacts(rung, side, column, frame);
}

void SetCellProperty1(int32_t rung, int32_t side, int32_t column, float value) {
    EditStep step;
    SETLADINDEXPROPERTY1(rung, side, column, value);
    step.Changed();
}

void ShowCounterValueDialog(int32_t rung, int32_t side, int32_t column) {
    const ProjectServices* services = Program().links.Projects;
    if (services == nullptr) return;
    LadSymbol symbol{};
    GETLADSYMBOLSTRUCTURE(GETLADINDEXSYMBOLPTR(rung, side, column), &symbol);
    // The setup type comes from the placed symbol's own option word: non-zero asks with setup 1
    // for a counter that counts down, zero with setup 2 for one that counts up.
    const int32_t setupType = symbol.propertyWords[kCountsDownOption] != 0 ? kCountDownSetup : kCountUpSetup;
    const std::optional<int32_t> entered = services->AskForValue(rung, side, column, setupType, kDigitsOnly);
    // An empty answer means cancelled and stores nothing, while an entered 0 is a real value and
    // is stored.
    if (entered) SetCellProperty1(rung, side, column, static_cast<float>(*entered));
}

} // namespace editing
