// Inserting a text file and saving a copy of a document: the browser's
// custom settings, the remembered folders and types, the load or save by the
// chosen entry's format, and the messages of a failure.

#include "app/documents/document_file_commands.h"

#include "app/base/app_message_box.h"
#include "app/base/wait_pointer.h"
#include "app/documents/document_browsing.h"
#include "app/documents/text_control/document_errors.h"
#include "app/documents/document_file_types.h"
#include "app/documents/document_pane_window.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/exchange/shown_load.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace documents {
namespace document_file_commands {

// Runs the two commands that bring a document and a file together through the browser: loading a
// file into the selection and saving the whole text elsewhere. Both find the control by document
// kind, ask for a file, turn the chosen entry into a format and judge the result by the status
// number, where 0 is success. The entry is a position in the type list, so the filter and the
// format lookup must use the same list.
constexpr char kInsertTextPath[] = "Insert Text Path";
constexpr char kInsertTextType[] = "Insert Text Type";
constexpr char kExportPath[] = "Export Microsoft Word Path";
constexpr uint32_t kWarning = platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION;

// The prompt, then the file and the reason it failed.
void reportFailure(const QString& prompt, const QString& path, const DocumentFileStatus& status) {
    shell::AppMsgBox(prompt + shell::CrLf2 + path + QStringLiteral(": ") + status.description, kWarning);
}

// The browser's caption names the type chosen: "Export Adobe PDF Document".
QStringList exportCaptions() {
    QStringList captions;
    // One caption for each row, in row order, to match the filter's entries; .doc and .docx both
    // give "Export Microsoft Word Document".
    for (const DocumentFileType& type : ExportFileTypes())
        captions << QStringLiteral("Export %1 Document").arg(QLatin1String(type.formatName));
    return captions;
}

} // namespace document_file_commands

namespace commands = document_file_commands;

void InsertFileIntoDocument(int32_t documentKind) {
    DocumentTextControl* control = DocumentControlOf(documentKind);
    // One load at a time: another one's progress lets events run.
    if (control == nullptr || ShownLoad::running()) return;
    const QString type = ReadPathsText(commands::kInsertTextType, QStringLiteral("txt"));
    const std::optional<DocumentFileChoice> choice =
        ChooseDocumentFile(QStringLiteral("Insert Text File"), FileTypeFilter(InsertTextFileTypes()),
                           ReadPathsText(commands::kInsertTextPath, QString()), type);
    // A cancelled browser ends here, with the remembered folder and type unchanged.
    if (!choice) return;
    const int32_t format = FileTypeFormat(InsertTextFileTypes(), choice->entry);
    DocumentFileStatus loaded;
    {
        // The block ends the wait pointer's life before a failure message can open.
        const shell::WaitPointer hourglass;
        // The Selection scope makes this an insertion; the rest of the document's text stays.
        loaded = control->Load(choice->path, 0, format, DocumentTextControl::FileScope::Selection);
    }
    if (loaded.number != 0) {
        // These failures end without a message box: the first kind is reported through the
        // control's error event, the second is a load that was stopped. The return also skips the
        // writes below, so a failed attempt doesn't change what is remembered.
        if (ReportedThroughErrorEvent(loaded.number) || loaded.number == kDocumentLoadStopped) return;
        return commands::reportFailure(
            QStringLiteral("The following error has occurred while trying to insert the text file: "), choice->path,
            loaded);
    }
    WritePathsText(commands::kInsertTextPath, choice->folder);
    // The extension stored here comes back as the suggested type at the next insertion, in place
    // of "txt".
    WritePathsText(commands::kInsertTextType, choice->defaultExt);
}

void ExportDocument(int32_t documentKind) {
    const DocumentTextControl* control = DocumentControlOf(documentKind);
    if (control == nullptr) return;
    const std::optional<DocumentFileChoice> choice =
        ChooseDocumentFile(QStringLiteral("Export Microsoft Word Document"), FileTypeFilter(ExportFileTypes()),
                           ReadPathsText(commands::kExportPath, QString()), QString(),
                           commands::exportCaptions(), FileTypeExtensions(ExportFileTypes()));
    if (!choice) return;
    WritePathsText(commands::kExportPath, choice->folder);
    // Both .txt rows have the same pattern, so the entry's position tells them apart: entry 3
    // gives format 1 (ANSI) and entry 4 gives format 6 (Unicode).
    const int32_t format = FileTypeFormat(ExportFileTypes(), choice->entry);
    DocumentFileStatus saved;
    {
        const shell::WaitPointer hourglass;
        saved = control->Save(choice->path, 0, format, DocumentTextControl::FileScope::Whole);
    }
    if (saved.number != 0) {
        // The name follows the chosen entry, so a failure with entry 2 speaks of the "Adobe PDF"
        // document.
        const QString prompt = QStringLiteral("The following error has occurred while trying to export to the %1 "
                                              "document:")
                                   .arg(FileTypeFormatName(ExportFileTypes(), choice->entry));
        commands::reportFailure(prompt, choice->path, saved);
    }
}

} // namespace documents
