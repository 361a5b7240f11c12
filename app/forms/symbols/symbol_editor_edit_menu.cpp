// The symbol editor's Edit menu and toolbar: the commands run from one table
// by item, the items' captions and the buttons' states kept to the selection.

#include "app/forms/symbols/frmSymbolEditor.h"

#include "app/base/app_message_box.h"
#include "app/base/events.h"
#include "app/base/program_state.h"
#include "app/symbols/symbol_editor_arc.h"
#include "app/symbols/symbol_editor_edit.h"
#include "app/symbols/symbol_editor_pictures.h"
#include "app/symbols/symbol_editor_symbol.h"
#include "app/symbols/symbol_editor_turns.h"
#include "app/symbols/symbol_grid.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <functional>

namespace symbol_editor_edit_menu {

// The Edit items that the toolbar buttons 2..8 run, by button.
constexpr std::array<int32_t, frmSymbolEditor::kToolBarButtons> kToolBarItems = {-1, -1, 0, 1, 2, 8, 9, 6, 7};
// The item numbers here and in kToolBarItems are indexes into mnuEditItem and into the command
// table of SEMenuEditSelect. Moving an item means changing all of them together.
constexpr int32_t kPasteItem = 2;
constexpr size_t kSelectAllItem = 10;
// Index in SSPanel8 of the panel switched off when a paste or Select All returns more than one
// object, or when a group container is current after a turn.
constexpr int32_t kPenPanel = 0;

// The clipboard is held by the program and not by this window, so the commands and the menu and
// button states all read the same one.
shell::SymbolClipboard& clipboard() { return shell::Program().SymbolEditorClipboard; }

// The top-left unit of the grid in view: a grid that fits whole does not scroll.
int32_t firstUnitShown(const QScrollBar& bar) { return bar.isHidden() ? 0 : bar.value() / symbols::kGridPixelsPerUnit; }

// Object 0 means that nothing is current, so it is ruled out before the list is indexed.
bool groupCurrent(const symbols::SymbolEditorState& state) {
    const int32_t current = symbols::CurrentEditorObject(state);
    return current != 0 && state.working[static_cast<size_t>(current)].status == tr10::kObjectGroupContainer;
}

// Hands the key presses of the Edit items' shortcuts to the window before
// they are matched.
class EditShortcutKeys : public QObject {
public:
    // The editor is the filter's parent, so Qt deletes the filter along with it and the reference
    // stays valid while events arrive.
    explicit EditShortcutKeys(frmSymbolEditor& editor) : QObject(&editor), m_editor(editor) {}

protected:
    // Qt sends ShortcutOverride before it looks for a matching shortcut, and a disabled action
    // does not fire. Refreshing the items at this moment lets the key act on the present
    // selection. The event is passed on, so the normal matching still follows.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride && isEditShortcut(*static_cast<QKeyEvent*>(event))) {
            m_editor.EditShortcutPressed();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool isEditShortcut(const QKeyEvent& key) const {
        // The key is compared together with its modifiers, so Ctrl+C does not match Ctrl+Shift+C.
        // Items without a shortcut are passed over.
        const QKeySequence pressed(key.keyCombination());
        for (const QAction* item : m_editor.mnuEditItem) {
            if (!item->shortcut().isEmpty() && item->shortcut() == pressed) return true;
        }
        return false;
    }
    frmSymbolEditor& m_editor;
};

} // namespace symbol_editor_edit_menu

void frmSymbolEditor::wireEditCommands() {
    for (int32_t index = 0; index < kEditItems; ++index) {
        connect(mnuEditItem[static_cast<size_t>(index)], &QAction::triggered, this, [this, index] { SEMenuEditSelect(index); });
    }
    // Buttons 0 and 1 have no Edit item, -1 in kToolBarItems, so the wiring starts at 2.
    for (int32_t button = 2; button < kToolBarButtons; ++button) {
        connect(ribToolBarButton[static_cast<size_t>(button)], &QToolButton::clicked, this,
                [this, button] { ribToolBar_ButtonClick(button); });
    }
    installEventFilter(new symbol_editor_edit_menu::EditShortcutKeys(*this));
}

// Menu items and toolbar buttons both end here, so the button states are refreshed in one place
// after the command, whether or not it changed anything.
void frmSymbolEditor::SEMenuEditSelect(int32_t index) {
    symbols::SymbolEditorState& state = State();
    // The order is the item number: 0 to 3 cut, copy, paste and delete, 4 and 5 move forward and
    // backward, 6 and 7 turn the objects, 8 and 9 turn the frame, then select all, clear frame and
    // display properties. Cut and the two moves redraw only if they report a change; copy leaves
    // the drawing alone and needs no redraw.
    const std::array<std::function<void()>, kEditItems> commands = {
        [this, &state] { if (symbols::EditCutObjects(symbol_editor_edit_menu::clipboard(), state)) showChangedObjects(); },
        [&state] { symbols::CopySelectedDrawObjects(symbol_editor_edit_menu::clipboard(), state); },
        [this] { pasteObjects(); },
        [this, &state] {
            symbols::EditDeleteObject(state);
            showChangedObjects();
        },
        [this, &state] { if (symbols::MoveForward(state)) ReDrawScreens(); },
        [this, &state] { if (symbols::MoveBackward(state)) ReDrawScreens(); },
        [this] { turnObjects(true); },
        [this] { turnObjects(false); },
        [this, &state] {
            symbols::RotateFrameClockwise(state);
            ReDrawScreens();
        },
        [this, &state] {
            symbols::RotateFrameCounterclockwise(state);
            ReDrawScreens();
        },
        [this] { selectAll(); },
        [this] { clearFrame(); },
        [this] { DisplayPropertiesForm(); },
    };
    if (index < 0 || index >= kEditItems) return;
    commands[static_cast<size_t>(index)]();
    SetEditorToolBarControls();
}

// Button 5, for instance, maps to item 8 and turns the frame clockwise, while button 7 maps to
// item 6 and turns the objects.
void frmSymbolEditor::ribToolBar_ButtonClick(int32_t index) {
    if (index < 0 || index >= kToolBarButtons || symbol_editor_edit_menu::kToolBarItems[static_cast<size_t>(index)] < 0) {
        return;
    }
    // An arc begun but not finished is given up before the command works on the objects.
    symbols::CancelArcStep(State());
    SEMenuEditSelect(symbol_editor_edit_menu::kToolBarItems[static_cast<size_t>(index)]);
    // The focus goes back to the window, so that the next keys reach it and not the button just
    // clicked.
    setFocus();
}

void frmSymbolEditor::EditShortcutPressed() { refreshMenus(); }

void frmSymbolEditor::SetEditMenu() {
    const symbols::EditSituation situation =
        symbols::ReadEditSituation(State(), symbol_editor_edit_menu::clipboard());
    const symbols::EditMenuLooks looks =
        symbols::SetEditMenuLooks(situation, shell::Program().tables.DrawingObjectTypeNames);
    for (size_t index = 0; index < looks.size(); ++index) {
        // An item without a look keeps its present caption and state. The captions set here matter
        // beyond display, as selectAll reads one back.
        if (!looks[index]) continue;
        mnuEditItem[index]->setText(looks[index]->caption);
        mnuEditItem[index]->setEnabled(looks[index]->enabled);
    }
}

void frmSymbolEditor::SetEditorToolBarControls() {
    const std::array<bool, kToolBarButtons> enabled =
        symbols::EditorToolBarStates(symbols::ReadEditSituation(State(), symbol_editor_edit_menu::clipboard()));
    for (size_t button = 0; button < enabled.size(); ++button) {
        // Some places in the button array may hold no button.
        if (ribToolBarButton[button] != nullptr) ribToolBarButton[button]->setEnabled(enabled[button]);
    }
}

// For commands that can change how many objects there are; those that merely move or turn them
// call ReDrawScreens alone.
void frmSymbolEditor::showChangedObjects() {
    ShowObjectCount();
    ReDrawScreens();
}

// Refused pastes say why and change nothing; the item is off while it runs.
void frmSymbolEditor::pasteObjects() {
    namespace here = symbol_editor_edit_menu;
    QAction* paste = mnuEditItem[here::kPasteItem];
    // The pending events handled below could trigger the menu item again and start a second paste
    // inside this one.
    paste->setEnabled(false);
    const std::optional<QString> refusal = symbols::PasteRefusal(here::clipboard(), State());
    if (refusal) {
        shell::AppMsgBox(*refusal, platform::user::MB_OK | platform::user::MB_ICONASTERISK, shell::kDefaultMessageTitle);
    } else {
        // Tool 0 is the pointer; any other tool is put down before the pasted objects arrive.
        if (State().currentTool != 0) SSRibbon1_MouseDown(0);
        shell::ProcessPendingEvents();
        // The objects are placed from the corner in view, so that they appear where the user is
        // looking. At 10 pixels a unit, a scroll value of 95 gives unit 9.
        const PanePoint topLeft{here::firstUnitShown(*HScroll1), here::firstUnitShown(*VScroll1)};
        if (symbols::PasteClipboardObjects(here::clipboard(), State(), topLeft) > 1) {
            SSPanel8[here::kPenPanel]->setEnabled(false);
        }
        showChangedObjects();
    }
    paste->setEnabled(true);
}

void frmSymbolEditor::turnObjects(bool clockwise) {
    if (clockwise) symbols::EditRotateObjectsCW(State());
    else symbols::EditRotateObjectsCCW(State());
    // The test comes after the turn and so goes by the current object that the turn leaves.
    if (symbol_editor_edit_menu::groupCurrent(State())) SSPanel8[symbol_editor_edit_menu::kPenPanel]->setEnabled(false);
    ReDrawScreens();
}

// The item reads "Unselect &All" while everything that can be is selected.
void frmSymbolEditor::selectAll() {
    // The caption is the switch between the two actions, so this text must match the one
    // SetEditMenu puts on the item, ampersand included; otherwise the item would only unselect.
    if (mnuEditItem[symbol_editor_edit_menu::kSelectAllItem]->text() != QLatin1String("Select &All")) {
        symbols::UnselectAll(State());
    } else {
        SSRibbon1_MouseDown(0);
        if (symbols::SelectAllInFrame(State()) > 1) SSPanel8[symbol_editor_edit_menu::kPenPanel]->setEnabled(false);
    }
    ReDrawScreens();
}

void frmSymbolEditor::clearFrame() {
    // Entry 0 of the list is not an object, so a size of 1 means there is nothing to lose and no
    // question is asked. No is the default button, so a hasty Enter keeps the drawing.
    if (State().working.size() > 1 &&
        shell::AppMsgBox("Do you wish to discard the contents of the current frame?",
                         platform::user::MB_YESNO | platform::user::MB_ICONQUESTION | platform::user::MB_DEFBUTTON2, shell::kDefaultMessageTitle) != platform::user::IDYES) {
        return;
    }
    symbols::ClearCurrentFrame(State());
    showChangedObjects();
}
