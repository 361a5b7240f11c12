// Copy and Save As Template around the copy-data writer: what the clipboard
// holds afterwards, and the messages of a template that was not written.

#include "app/editing/copy_commands.h"

#include "app/base/app_message_box.h"
#include "app/base/design_input.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/editing/copy_data_writer.h"
#include "tr10.h"

#include <QApplication>

namespace editing {

using shell::Program;

namespace copying {

// Passes the highlighted block and the selected objects to CopyAreaToFile and turns its result
// into the session's CopyDataKind or a message. Copy and Save As Template differ in the path and
// the file header they hand over. A positive result says what was written.
constexpr int32_t kSelected = 1;
constexpr int32_t kGroupContainer = 4;

// Objects count from 1, and a group container counts as selected.
bool objectSelectedOrGrouped() {
    for (int32_t n = 1; n <= GETUBDRAWINGOBJECTS(0); ++n) {
        const int32_t status = GETDRAWINGOBJECTSTATUS(0, n);
        if (status == kSelected || status == kGroupContainer) return true;
    }
    return false;
}

}  // namespace copying

void SetCopyDataKind(int32_t kind) {
    Program().session.CopyDataKind = kind;
    // The input window may not exist; the kind is recorded all the same.
    if (shell::DiagramInputWindow* window = Program().windows.InputWindow) window->SetPasteButtonEnabled(kind > 0);
}

int32_t CopyHighlightedItems() {
    // Copying works only in main view 0; elsewhere the earlier copy and its kind stay untouched.
    if (Program().views.MainView != 0) return 0;
    if (Program().CurrentHighlightArea.set == 0 && !copying::objectSelectedOrGrouped()) return 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Paste goes off before the file is rewritten, so a failed copy cannot leave it enabled for
    // the old contents.
    SetCopyDataKind(0);
    const QString path = shell::CombinePath(Program().ApplicationFolders.TempFolder, kCopyDataFileName);
    const int32_t result = CopyAreaToFile(path, Program().tables.FileKindHeaders[shell::kDiagramCopyDataFile]);
    if (result > 0) SetCopyDataKind(result);
    QApplication::restoreOverrideCursor();
    return Program().session.CopyDataKind;
}

QString PasteItemCaption(int32_t copyDataKind) {
    switch (copyDataKind) {
    case kCopiedObjects: return "&Paste Drawing Objects";
    case kCopiedCells: return "&Paste Diagram Cells";
    case kCopiedBoth: return "&Paste";
    default: return {};
    }
}

void SaveTemplate(const QString& path) {
    using namespace platform::user;
    const int32_t result = CopyAreaToFile(path, Program().tables.FileKindHeaders[shell::kTemplateFile]);
    // A positive result ends without a message.
    if (result == kCopiedNothing) {
        shell::AppMsgBox("There is nothing to save in the template.", MB_OK | MB_ICONASTERISK);
    } else if (result == kCopyFileError) {
        shell::AppMsgBox("There was an error creating the temporary file for the template.",
                         MB_OK | MB_ICONEXCLAMATION);
    }
}

}  // namespace editing
