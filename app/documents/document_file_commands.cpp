// Inserting a text file and saving a copy of a document: the browser's
// custom settings, the remembered folders and types, the load or save by the
// chosen entry's format, and the messages of a failure.

#include "app/documents/document_file_commands.h"

#include "app/base/app_message_box.h"
#include "app/base/wait_pointer.h"
#include "app/documents/document_browsing.h"
#include "app/documents/document_errors.h"
#include "app/documents/document_file_types.h"
#include "app/documents/document_pane_window.h"
#include "app/documents/document_text_control.h"

#include <memory>
#include <optional>

namespace documents {
namespace document_file_commands {

constexpr char kInsertTextPath[] = "Insert Text Path";
constexpr char kInsertTextType[] = "Insert Text Type";
constexpr char kExportPath[] = "Export Microsoft Word Path";
constexpr uint32_t kWarning = platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION;

void reportFailure(const char* prompt, const DocumentFileStatus& status) {
    shell::AppMsgBox(QString::fromLatin1(prompt) + shell::CrLf2 + status.description, kWarning);
}

} // namespace document_file_commands

namespace commands = document_file_commands;

void InsertFileIntoDocument(int32_t documentKind) {
    DocumentTextControl* control = DocumentControlOf(documentKind);
    if (control == nullptr) return;
    const QString type = ReadPathsText(commands::kInsertTextType, QStringLiteral("txt"));
    const std::optional<DocumentFileChoice> choice =
        ChooseDocumentFile(QStringLiteral("Insert Text File"), FileTypeFilter(InsertTextFileTypes()),
                           ReadPathsText(commands::kInsertTextPath, ProgramFolder()), type);
    if (!choice) return;
    const int32_t format = FileTypeFormat(InsertTextFileTypes(), choice->entry);
    DocumentFileStatus loaded;
    {
        const shell::WaitPointer hourglass;
        loaded = control->Load(choice->path, 0, format, DocumentTextControl::FileScope::Selection);
    }
    if (loaded.number != 0) {
        if (ReportedThroughErrorEvent(loaded.number)) return;
        return commands::reportFailure("The following error has occurred while trying to insert the text file: ",
                                       loaded);
    }
    WritePathsText(commands::kInsertTextPath, choice->folder);
    WritePathsText(commands::kInsertTextType, choice->defaultExt);
}

void ExportDocument(int32_t documentKind) {
    const DocumentTextControl* control = DocumentControlOf(documentKind);
    if (control == nullptr) return;
    const std::optional<DocumentFileChoice> choice =
        ChooseDocumentFile(QStringLiteral("Export Microsoft Word Document"), FileTypeFilter(ExportFileTypes()),
                           ReadPathsText(commands::kExportPath, ProgramFolder()));
    if (!choice) return;
    WritePathsText(commands::kExportPath, choice->folder);
    const int32_t format = FileTypeFormat(ExportFileTypes(), choice->entry);
    DocumentFileStatus saved;
    {
        const shell::WaitPointer hourglass;
        saved = control->Save(choice->path, 0, format, DocumentTextControl::FileScope::Whole);
    }
    if (saved.number != 0) {
        commands::reportFailure("The following error has occurred while trying to export to the Microsoft Word "
                                "document:",
                                saved);
    }
}

} // namespace documents
