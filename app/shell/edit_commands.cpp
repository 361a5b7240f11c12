// The Edit commands: cut, copy and paste go to the document or in-place box
// that has the focus, else to the diagram; the rest of the Edit menu, the
// group toggle, templates, and the rungs-and-columns window.

#include "app/shell/edit_commands.h"

#include "app/base/app_message_box.h"
#include "app/base/diagram_state.h"
#include "app/base/events.h"
#include "app/base/file_browser.h"
#include "app/base/form_helpers.h"
#include "app/base/key_state.h"
#include "app/base/pane_buffers.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/status_texts.h"
#include "app/base/wire_style_lists.h"
#include "app/documents/document_windows.h"
#include "app/editing/copy_commands.h"
#include "app/editing/copy_data_writer.h"
#include "app/editing/drawing_object_commands.h"
#include "app/editing/edit_step.h"
#include "app/editing/undo_redo.h"
#include "app/editing/object_selection.h"
#include "app/editing/paste_reader.h"
#include "app/editing/symbol_deleting.h"
#include "app/editing/text_edits.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/picture_box.h"
#include "app/projects/grid_windows.h"
#include "app/shell/document_actions.h"
#include "tr10.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QToolButton>
#include <array>
#include <utility>

namespace shell {
namespace {

using namespace platform::user;

// Runs the Edit commands by code and decides whether the clipboard ones act on text or on the
// diagram. EditMenuCommand looks the code up in kEditActions; cut, copy and paste there first
// offer themselves to the focused document, then to the focused in-place box, and only then work
// on the diagram. The diagram's paste reads a file in the temporary folder. Template loading and
// saving share one recent-file slot for the folder and name they start from.
constexpr int32_t kAnyDocument = 0;
constexpr int32_t kEditableDocument = -1;
constexpr int32_t kPasteUndoAction = 3;
constexpr int32_t kCopyDataKind = 5;
constexpr int32_t kPasteMode = 1;
constexpr int32_t kInsertTemplateSetup = 13;
constexpr int32_t kSaveTemplateSetup = 12;
constexpr int32_t kInsertTemplateMode = 1;
constexpr int32_t kSavingTemplateStatus = 10;
constexpr int32_t kNoStatus = 0;
constexpr int32_t kCutButton = 10;
constexpr int32_t kCopyButton = 14;

enum class Clipboard { Cut, Copy, Paste };

frmMain* editedWindow() { return Program().windows.MainWindow; }

QString copyDataPath() { return CombinePath(Program().ApplicationFolders.TempFolder, editing::kCopyDataFileName); }

void focusFirstPane() {
    if (frmMain* window = editedWindow()) window->picwindow[0]->setFocus();
}

// A focused editable document takes the command when its control can copy
// (cut, copy) or paste; true when a document had the focus.
bool toFocusedDocument(Clipboard action) {
    // A negative index means that no editable document has the focus, and the caller goes on to
    // the in-place box.
    const int32_t kind = documents::DocumentIndexFromHwnd(FocusedWindowHandle(), kEditableDocument);
    if (kind < 0) return false;
    switch (action) {
    case Clipboard::Cut: document_actions::cut(kind); break;
    case Clipboard::Copy: document_actions::copy(kind); break;
    case Clipboard::Paste: document_actions::paste(kind); break;
    }
    // True is returned even when the document could not cut, copy or paste. Otherwise a cut in a
    // document without a selection would go on to delete from the diagram.
    return true;
}

// The in-place box with the focus takes the command; true when one had it.
bool toFocusedTextBox(Clipboard action) {
    frmMain* window = editedWindow();
    const int32_t box = Program().textEdits.FocusedTextBox;
    // FocusedTextBox indexes Text1, so only 0 and 1 are let through.
    if (!editing::TextEditHasFocus() || window == nullptr || box < 0 || box > 1) return false;
    QPlainTextEdit* edit = window->Text1[static_cast<size_t>(box)];
    switch (action) {
    case Clipboard::Cut: edit->cut(); break;
    case Clipboard::Copy: edit->copy(); break;
    case Clipboard::Paste: edit->paste(); break;
    }
    return true;
}

// The text box is asked only when no document took the command, so it never runs twice.
bool toFocusedText(Clipboard action) { return toFocusedDocument(action) || toFocusedTextBox(action); }

void cut() {
    if (toFocusedText(Clipboard::Cut)) return;
    // The selection is deleted only after the copy reports at least one item, so nothing is
    // removed that was not copied.
    if (editing::CopyHighlightedItems() > 0) editing::DeleteSelectionCommand();
}

void copy() {
    if (!toFocusedText(Clipboard::Copy)) editing::CopyHighlightedItems();
}

void paste() {
    if (!toFocusedText(Clipboard::Paste)) PasteCommand();
}

void undo() {
    editing::UndoLastEdit();
    editing::RefreshRungUsage(0, 0);
}

void redo() {
    editing::RedoLastEdit();
    editing::RefreshRungUsage(0, 0);
}

// Brings the open window forward, or loads it modeless for the main window
// (it registers itself) and keeps its handle as the position-window value.
void showRungsAndColumns() {
    int32_t& positionWindow = Program().toolWindows.GetPositionClosingMark;
    // Both the stored handle and a live widget are needed to reuse the window. With either
    // missing, a new one is loaded and its handle replaces the old value through the reference.
    if (QWidget* open = WidgetOf(Program().windows.RungColumnWindow); positionWindow != 0 && open != nullptr) {
        open->activateWindow();
        open->setFocus();
        return;
    }
    const LoadedToolWindow loaded = projects::LoadGetPositionWindow(editedWindow());
    if (loaded.window == nullptr) return;
    positionWindow = loaded.handle;
    loaded.window->show();
    ProcessPendingEvents();
}

void insertTemplate() {
    RecentFile& slot = Program().tables.RecentFileSlot[kTemplateFiles];
    const std::unique_ptr<FileBrowser> browser = LoadFileBrowser();
    browser->Setup(kNoOwnerHandle, kInsertTemplateSetup, slot.folder, slot.name, true, false);
    // A cancelled browser ends the command before the diagram is touched.
    if (browser->PRV_Cancel) return;
    int32_t status = 0;
    editing::InsertTemplate(status, browser->PRV_RetPath, browser->PRV_RetName, 0, 0, kInsertTemplateMode);
}

using EditAction = void (*)();

// The size must equal the number of rows. A spare element would be filled with code 0 and a null
// function, which EditMenuCommand would call for undo. Codes without a row, such as 7 or 16, do
// nothing.
constexpr std::array<std::pair<int32_t, EditAction>, 13> kEditActions = {{
    {0, undo},
    {1, redo},
    {2, cut},
    {3, copy},
    {4, paste},
    {5, editing::DeleteSelectionCommand},
    {6, editing::BringDrawingObjectsToFront},
    {9, editing::SendDrawingObjectsToBack},
    {12, showRungsAndColumns},
    {13, SelectAllCommand},
    {14, insertTemplate},
    {15, SaveTemplateCommand},
    {17, editing::ToggleSelectionGroup},
}};

void enableCutAndCopyButtons() {
    frmMain* window = editedWindow();
    if (window == nullptr) return;
    window->ribToolBar[kCutButton]->setEnabled(true);
    window->ribToolBar[kCopyButton]->setEnabled(true);
}

} // namespace

void EditMenuCommand(int32_t code, bool fromMenu) {
    // The focus moves before the lookup because cut, copy and paste choose their target by it.
    // From the menu they are thus steered from a document to the diagram; with fromMenu false the
    // focus stays and the document can take them.
    if (fromMenu && documents::DocumentIndexFromHwnd(FocusedWindowHandle(), kAnyDocument) >= 0) focusFirstPane();
    for (const auto& [actionCode, action] : kEditActions) {
        if (actionCode == code) action();
    }
}

void PasteCommand() {
    // This is also callable directly, without the focus routing in paste, so it checks for itself
    // that no in-place box is being edited.
    if (editing::TextEditHasFocus()) return;
    // Override cursors stack, so each one set needs its own restore. Any new early return belongs
    // above this line or must restore the cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The step is opened before anything is pasted, and is marked as changed only if PasteFromFile
    // returns a nonzero result.
    editing::EditStep step(kPasteUndoAction);
    editing::UnhighlightAll();
    RedrawDiagram();
    if (editing::PasteFromFile(copyDataPath(), kCopyDataKind, 0, 0, kPasteMode, 0) != 0) step.Changed();
    enableCutAndCopyButtons();
    // The list is refilled after the paste so that it reflects the wire styles as the paste left
    // them.
    if (frmMain* window = editedWindow()) RefillWireStyleCombo(*window->comboWireStyles);
    RedrawDiagram();
    QApplication::restoreOverrideCursor();
    WaitMouseRelease();
}

void SaveTemplateCommand() {
    // The check comes before the browser opens, so a partly highlighted set ends the command
    // before a file name is asked for.
    if (ISPOWERPOINTSETPARTIALLYHIGHLIGHTED() != 0) {
        AppMsgBox(editing::kPartialPowerPointSetMessage, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    RecentFile& slot = Program().tables.RecentFileSlot[kTemplateFiles];
    const std::unique_ptr<FileBrowser> browser = LoadFileBrowser();
    browser->Setup(kNoOwnerHandle, kSaveTemplateSetup, slot.folder, slot.name, true, false);
    if (browser->PRV_Cancel) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SetStatusText(kSavingTemplateStatus);
    // The slot is updated only after the cancel check, so a cancelled save keeps the earlier
    // folder and name. The save path below is built from the new values.
    slot.name = browser->PRV_RetName;
    slot.folder = browser->PRV_RetPath;
    editing::SaveTemplate(CombinePath(slot.folder, slot.name));
    SetStatusText(kNoStatus);
    QApplication::restoreOverrideCursor();
}

} // namespace shell
