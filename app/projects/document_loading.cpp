// Loading a project's starting document into its text control.

#include "app/projects/new_diagram.h"

#include "app/base/app_message_box.h"
#include "app/documents/text_control/document_errors.h"
#include "app/documents/document_files.h"
#include "app/documents/new_diagram_documents.h"
#include "platform/kernel/errors.h"
#include "platform/user/message_box.h"

namespace projects {
namespace {

// Loads one document of a project from a file whose format is judged by its extension alone, and
// turns each outcome into a code: 0 loaded, -1 the load failed, -2 the type is not supported.
// Messages are shown here, so a caller needs to act only on the code.
constexpr uint32_t kInformation = platform::user::MB_OK | platform::user::MB_ICONASTERISK;
constexpr char kFileTypeTitle[] = "File Type Not Supported";

} // namespace

int32_t LoadDocumentFile(int32_t documentKind, const QString& path) {
    const QString trimmed = path.trimmed();
    const QString name = documents::DocumentName(documentKind);
    const documents::DocumentFileFormat format = documents::DocumentFormatFromExtension(trimmed);
    if (format == documents::kUnknownDocumentFormat) {
        shell::AppMsgBox("The document specified for the " + name + " is not a supported file type.", kInformation,
                         kFileTypeTitle);
        // Returned before any load is tried, so the document's text is not touched by this call.
        return -2;
    }
    const int32_t error = documents::LoadDocumentText(documentKind, trimmed, format);
    if (error == platform::kernel::kNoError) return 0;
    // These errors get no second message box, yet the caller still receives -1.
    if (documents::ReportedThroughErrorEvent(error)) return -1;
    shell::AppMsgBox("The following error has occured while tring to load the " + name + ":\r\n\r\n'" + trimmed +
                         "':\r\n\r\n" + documents::DocumentErrorText(error) + ".",
                     kInformation, kFileTypeTitle);
    return -1;
}

} // namespace projects
