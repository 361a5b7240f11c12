// The symbol editor window's load, its File menu, the frame buttons, the
// properties button, the question about unsaved changes and closing.

#include "app/forms/symbols/frmSymbolEditor.h"

#include "app/base/app_message_box.h"
#include "app/base/events.h"
#include "app/base/form_helpers.h"
#include "app/base/key_state.h"
#include "app/base/palette_grid.h"
#include "app/base/paths.h"
#include "app/base/picture_box.h"
#include "app/base/program_state.h"
#include "app/base/symbol_library_messages.h"
#include "app/symbols/symbol_editor_arc.h"
#include "app/symbols/symbol_editor_opening.h"
#include "app/symbols/symbol_editor_selection.h"
#include "app/symbols/symbol_editor_symbol.h"
#include "app/symbols/symbol_library_save.h"
#include "app/symbols/symbols_window_port.h"

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>

namespace symbol_editor_window {

using namespace platform::user;

// The File items by their index, and the "Properties..." button's index.
constexpr int32_t kSaveItem = 1;
// Command1_Click does nothing for any other index.
constexpr int32_t kPropertiesButton = 2;

// The editor reads the symbol's name, class and properties from this program-wide record, and Save
// As writes the new name into it.
shell::SymbolHandover& handover() { return shell::Program().symbols; }

int32_t ask(const QString& question, uint32_t style) {
    return shell::AppMsgBox(question, style, shell::kDefaultMessageTitle);
}

// A name made only of blanks counts as none. That sends Save to the Save As dialog and greys the
// Save menu item.
bool hasName() { return !handover().CurrentSymbolName.trimmed().isEmpty(); }

QString currentLibraryPath() {
    // The path is read from the slot at each save and not kept, so it follows the library that the
    // slot names at that time.
    const shell::RecentFile& slot = shell::Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles];
    return shell::CombinePath(slot.folder, slot.name);
}

} // namespace symbol_editor_window

using namespace platform::user;


// The load runs in order: the texts first, since a failed read ends it; the
// grid before the symbol, whose offset follows the grid size.
void frmSymbolEditor::loadWindow() {
    symbols::SymbolEditorState& state = State();
    FinishLoad();
    // This is set before the first step that can end the load, because Activated and done take
    // down only a window whose flag is set.
    PRV_FormLoaded = 1;
    connectCommands();
    std::optional<symbols::SymbolEditorTexts> texts = symbols::PrepareSymbolEditor(state);
    if (!texts) return;
    Texts = std::move(*texts);
    SetGridSize(symbols::SymbolGridSize);
    // Both pictures become squares with sides of gridSize pixels, so SetGridSize has to come
    // first.
    for (PictureBox* picture : {picOriginal, picModified}) picture->resize(state.gridSize, state.gridSize);
    // A hidden box takes its new size only when shown, which would blank
    // what the load draws: every picture takes its size now.
    for (PictureBox* picture : findChildren<PictureBox*>()) picture->Surface();
    for (QScrollBar* bar : {HScroll1, VScroll1}) {
        // Each visible bar starts in the middle of its range; a range of 0 to 10 would give 5.
        if (!bar->isHidden()) bar->setValue((bar->minimum() + bar->maximum()) / 2);
    }
    DrawGrid();
    DrawRulers();
    showOpenedSymbol(symbols::OpenHandedOverSymbol(state));
    shell::DrawColorPaletteGrid(picPaletteFrame->hDC(), symbols::SymbolPaletteLayout());
    ShowObjectCount();
    // Choosing tool 0 through the ordinary handler also sets the buttons, colour panels and status
    // text for a freshly opened window.
    SSRibbon1_MouseDown(0);
    fraFrame->setTitle(symbols::FrameCountCaption(state.frameCount));
    SetEditorToolBarControls();
    Timer2->start();
    shell::CenterFormOnScreen(this);
}

void frmSymbolEditor::connectCommands() {
    // The order must match the action list in SEDiagramMenuFileSelect: 0 saves under a new name, 1
    // saves, 2 clears and 3 closes. kSaveItem relies on it too.
    const std::array<QAction*, 4> fileItems = {mnuFileSaveas, mnuFileSave, mnuFileClear, mnuFileExit};
    for (int32_t index = 0; index < static_cast<int32_t>(fileItems.size()); ++index) {
        connect(fileItems[static_cast<size_t>(index)], &QAction::triggered, this,
                [this, index] { SEDiagramMenuFileSelect(index); });
    }
    connect(ribToolBarButton[0], &QToolButton::clicked, this, [this] { SEDiagramMenuFileSelect(symbol_editor_window::kSaveItem); });
    // The items are brought up to date just before either menu appears, so nothing else has to
    // keep them in step with the symbol.
    for (QMenu* menu : {mnuFile, mnuEdit}) connect(menu, &QMenu::aboutToShow, this, &frmSymbolEditor::refreshMenus);
    for (int32_t index = 0; index < 2; ++index) {
        connect(cmdPictureScroll[static_cast<size_t>(index)], &QPushButton::clicked, this,
                [this, index] { cmdPictureScroll_Click(index); });
    }
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(symbol_editor_window::kPropertiesButton); });
}

void frmSymbolEditor::showOpenedSymbol(const QString& shownName) {
    const symbols::SymbolEditorState& state = State();
    const int32_t symbolClass = symbol_editor_window::handover().CurrentSymbolClass;
    lblSymbolName->setText(shownName);
    // For a new symbol neither picture is drawn here; the labels and connection points below are
    // set in both cases.
    if (symbol_editor_window::handover().NewSymbolFlag != 1) {
        DrawFramePicture(picOriginal, state.currentFrame, 0, state.reference);
        ReDrawScreens();
    }
    ShowConnectionPoints(symbolClass);
    lblLibraryName->setText(shell::CurrentLibraryName());
    lblCurrentFrame->setText(Texts.frameCaption(symbolClass, 1));
    // With a single frame there is nowhere to scroll, so both buttons are disabled.
    for (QPushButton* button : cmdPictureScroll) button->setEnabled(state.frameCount != 1);
    lblClassName->setText(symbols::SymbolClassLabel(symbol_editor_window::handover().CurrentSymbolClassType, symbolClass));
}

void frmSymbolEditor::dropSelection() {
    // This changes only the state and draws nothing, so a caller has to redraw the screens
    // afterwards, as the tool buttons and the properties button do.
    symbols::CancelArcStep(State());
    symbols::RemoveGroupContainer(State());
    symbols::ClearAllSelections(State());
}

void frmSymbolEditor::SEDiagramMenuFileSelect(int32_t index) {
    const std::array<std::function<void()>, 4> actions = {
        [this] { SaveSymbolAs(); },
        [this] { saveSymbol(); },
        [this] { clearAllFrames(); },
        [this] { close(); },
    };
    // An index outside the list is ignored.
    if (index >= 0 && index < static_cast<int32_t>(actions.size())) actions[static_cast<size_t>(index)]();
}

frmSymbolEditor::SaveOutcome frmSymbolEditor::saveSymbol() {
    // The toolbar's save button stays usable for a symbol without a name, and this is where it is
    // led to the Save As dialog.
    if (!symbol_editor_window::hasName()) return saveSymbolUnderNewName();
    return saveUnder(symbol_editor_window::handover().CurrentSymbolName);
}

// A saved symbol is the reference from now on: its picture shows it.
frmSymbolEditor::SaveOutcome frmSymbolEditor::saveUnder(const QString& symbolName) {
    // Any result but 0 is a failure, and both pictures are then left as they are.
    if (symbols::SaveSymbolToLibrary(symbol_editor_window::currentLibraryPath(), symbolName) != 0) {
        return SaveOutcome::Failed;
    }
    ReDrawScreens();
    DrawFramePicture(picOriginal, State().currentFrame, 0, State().reference);
    return SaveOutcome::Saved;
}

void frmSymbolEditor::SaveSymbolAs() { saveSymbolUnderNewName(); }

// A dialog that could not be set up has shown why and saved nothing.
frmSymbolEditor::SaveOutcome frmSymbolEditor::saveSymbolUnderNewName() {
    const symbols::SymbolSaveAsAnswer answer = symbols::ShowSymbolSaveAs();
    if (answer.setup != 0) return SaveOutcome::Failed;
    // The state remembers the cancel; closeConfirmed clears it again when the save was part of
    // closing.
    State().saveCancelled = answer.saveCanceled;
    if (answer.saveCanceled) return SaveOutcome::Cancelled;
    symbol_editor_window::handover().CurrentSymbolName = answer.symbolName;
    const SaveOutcome outcome = saveUnder(answer.symbolName);
    lblSymbolName->setText(answer.symbolName);
    shell::WaitMouseRelease();
    return outcome;
}

void frmSymbolEditor::clearAllFrames() {
    // The question comes only when the working list holds more than one entry. No is the default
    // button, so pressing Enter by habit clears nothing.
    if (State().working.size() > 1 &&
        symbol_editor_window::ask("Do you wish to have all frames cleared?", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
        return;
    }
    symbols::ResetEditorSymbol(State());
    picModified->Cls();
    ShowObjectCount();
    showFrame(1);
    ShowStatusText();
    shell::WaitMouseRelease();
}

void frmSymbolEditor::cmdPictureScroll_Click(int32_t index) {
    symbols::SymbolEditorState& state = State();
    symbols::CancelArcStep(state);
    // Index 0 steps back and any other steps forward, held within the frames. With three frames,
    // back from 1 gives 0 and is held at 1, and forward from 3 gives 4 and is held at 3.
    const int32_t frame = std::clamp(state.currentFrame + (index == 0 ? -1 : 1), 1, state.frameCount);
    // At either end the frame stays the same and is not shown again, so the selection, which
    // showFrame would clear, is kept.
    if (frame != state.currentFrame) showFrame(frame);
    ShowObjectCount();
    ShowStatusText();
}

void frmSymbolEditor::showFrame(int32_t frame) {
    symbols::SymbolEditorState& state = State();
    // The number is stored before anything is drawn, since ReDrawScreens is not handed a frame.
    state.currentFrame = frame;
    symbols::RemoveGroupContainer(state);
    symbols::ClearAllSelections(state);
    lblCurrentFrame->setText(Texts.frameCaption(symbol_editor_window::handover().CurrentSymbolClass, frame));
    DrawFramePicture(picOriginal, frame, 0, state.reference);
    ReDrawScreens();
}

// The dialog may change the option that the switched points' tips follow.
void frmSymbolEditor::Command1_Click(int32_t index) {
    if (index != symbol_editor_window::kPropertiesButton) return;
    // The selection and any unfinished arc are gone from state and screens before the dialog opens
    // over them.
    dropSelection();
    ShowStatusText();
    ReDrawScreens();
    symbols::ShowSymbolProperties();
    SetSwitchedPointTips(symbol_editor_window::handover().CurrentSymbolClass);
}

void frmSymbolEditor::refreshMenus() {
    // Opening a menu ends an unfinished arc, so its commands do not run in the middle of the point
    // picking.
    symbols::CancelArcStep(State());
    activateWindow();
    setFocus();
    SetEditMenu();
    mnuFileSave->setEnabled(symbol_editor_window::hasName());
}

// Ending on the system's word, the changes are let go unasked: the library stays as it was.
int32_t frmSymbolEditor::AskToSaveChanges() {
    // The result is 1 to save first, 0 to go on without saving and -1 to stay in the editor.
    if (shell::Program().flags.EndingWithoutAsking) return 0;
    const symbols::SymbolEditorState& state = State();
    // The drawing and the properties are compared separately, and a difference in either is enough
    // to raise the question.
    if (!symbols::DrawObjectsDiffer(state.working, state.reference) &&
        !symbols::SymbolPropertiesDiffer(symbol_editor_window::handover().CurrentSymbolProperties, state.referenceProperties)) {
        return 0;
    }
    switch (symbol_editor_window::ask("The current symbol has changed. Would you like to save the changes?",
                MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDYES:
        return 1;
    case IDCANCEL:
        return -1;
    default:
        return 0;
    }
}

// A save that fails keeps the window open, so that the edits are not lost.
bool frmSymbolEditor::closeConfirmed() {
    switch (AskToSaveChanges()) {
    case -1:
        return false;
    case 1: {
        // For a symbol without a name this opens the Save As dialog, so the user can still back
        // out here, and the window then stays open.
        const SaveOutcome outcome = saveSymbol();
        if (outcome == SaveOutcome::Cancelled) State().saveCancelled = false;
        return outcome == SaveOutcome::Saved;
    }
    default:
        return true;
    }
}

// A request made while the question or the save of another is open is
// passed over.
void frmSymbolEditor::done(int result) {
    if (PRV_FormLoaded != 0) {
        // The question and the dialogs handle events while they are open, so a second request can
        // arrive before the first is settled.
        if (m_closing) return;
        m_closing = true;
        // After a failed load there is nothing worth saving, so the window closes without
        // comparing or asking.
        const bool closing = State().loadFailed || closeConfirmed();
        m_closing = false;
        if (!closing) return;
        unloadWindow();
    }
    FormDialog::done(result);
    shell::WaitMouseRelease();
}

void frmSymbolEditor::unloadWindow() {
    // The flag is cleared before pending events run below. A further request to close that arrives
    // among them then skips the question and the unloading.
    PRV_FormLoaded = 0;
    // The timer is stopped before the events are handled, so that no new tick starts while the
    // window goes away.
    Timer2->stop();
    hide();
    shell::ProcessPendingEvents();
}

// Escape is the editor's own key, never the dialog's Cancel.
void frmSymbolEditor::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // The key is not handed on, because a QDialog answers Escape by rejecting itself, which
        // would close the editor. The 27 is Escape's character code.
        event->accept();
        Form_KeyPress(27);
        return;
    }
    FormDialog::keyPressEvent(event);
}

void frmSymbolEditor::Activated() {
    // A window whose load failed closes itself as soon as it is activated. unloadWindow clears the
    // flag, so a later activation does not start this again.
    if (State().loadFailed && PRV_FormLoaded != 0) done(QDialog::Rejected);
}
