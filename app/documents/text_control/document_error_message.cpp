// The document controls' error message.

#include "app/documents/text_control/document_error_message.h"

#include "app/base/app_message_box.h"
#include "app/base/program_state.h"
#include "app/documents/document_files.h"

#include <QApplication>

namespace documents {

void ShowDocumentError(int32_t documentKind, int32_t number, const QString& description) {
    shell::Program().documentPanes.LastDocumentError = number;
    const QString prompt =
        "The following error has occurred with the " + DocumentName(documentKind) + ":\r\n\r\n" + description;
    // The pointer may be an hourglass or the control's own: the message shows the normal one.
    if (qApp != nullptr) QApplication::setOverrideCursor(Qt::ArrowCursor);
    shell::AppMsgBox(prompt, platform::user::MB_ICONEXCLAMATION, "Document Error");
    if (qApp != nullptr) QApplication::restoreOverrideCursor();
}

} // namespace documents
