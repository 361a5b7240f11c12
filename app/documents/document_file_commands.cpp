// Inserting a text file and saving a copy of a document: the browser's
// custom settings, the remembered folders and types, the load or save by the
// chosen entry's format, and the messages of a failure.

#include "app/documents/document_file_commands.h"

#include "app/base/app_message_box.h"
#include "app/base/browser_setups.h"
#include "app/base/file_browser.h"
#include "app/base/ini_values.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/wait_pointer.h"
#include "app/documents/document_errors.h"
#include "app/documents/document_file_types.h"
#include "app/documents/document_pane_window.h"
#include "app/documents/document_text_control.h"

#include <memory>
#include <optional>

namespace documents {
namespace document_file_commands {

constexpr char kPathsSection[] = "Paths";
constexpr char kInsertTextPath[] = "Insert Text Path";
constexpr char kInsertTextType[] = "Insert Text Type";
constexpr char kExportPath[] = "Export Microsoft Word Path";
constexpr uint32_t kWarning = platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION;

QString readPathsText(const char* key, const QString& fallback) {
    int32_t type = shell::kIniTextType;
    return shell::IniText(
        shell::ReadINIValue(shell::Program().ApplicationFolders.MainIniFile, kPathsSection, key, fallback, type));
}

void writePathsText(const char* key, const QString& value) {
    shell::WriteINIValue(shell::Program().ApplicationFolders.MainIniFile, kPathsSection, key, value);
}

QString programFolder() { return shell::Program().ApplicationFolders.ProgramFolder; }

// What the user chose in the browser: the file and the format of its entry.
struct FileChoice {
    QString folder;
    QString path;
    int32_t format = 0;
    QString defaultExt;
};

// Opens the browser of the caption's custom use on the folder; none when cancelled.
std::optional<FileChoice> chooseFile(const QString& caption, std::span<const DocumentFileType> types, QString folder,
                                     const QString& defaultFilter = QString()) {
    const std::unique_ptr<shell::FileBrowser> browser = shell::LoadFileBrowser();
    if (const auto settings = shell::CustomBrowserUse(caption, FileTypeFilter(types), defaultFilter)) {
        browser->CustomSettings(*settings);
    }
    browser->Setup(shell::kNoOwnerHandle, shell::kCustomBrowserSetup, folder, QString(), true, false);
    if (browser->PRV_Cancel) return std::nullopt;
    return FileChoice{browser->PRV_RetPath, shell::CombinePath(browser->PRV_RetPath, browser->PRV_RetName),
                      FileTypeFormat(types, browser->PRV_RetFileFormatIndex), browser->PRV_DefaultExt};
}

void reportFailure(const char* prompt, const DocumentFileStatus& status) {
    shell::AppMsgBox(QString::fromLatin1(prompt) + shell::CrLf2 + status.description, kWarning);
}

} // namespace document_file_commands

namespace commands = document_file_commands;

void InsertFileIntoDocument(int32_t documentKind) {
    DocumentTextControl* control = DocumentControlOf(documentKind);
    if (control == nullptr) return;
    const QString type = commands::readPathsText(commands::kInsertTextType, QStringLiteral("txt"));
    const std::optional<commands::FileChoice> choice =
        commands::chooseFile(QStringLiteral("Insert Text File"), InsertTextFileTypes(),
                             commands::readPathsText(commands::kInsertTextPath, commands::programFolder()), type);
    if (!choice) return;
    DocumentFileStatus loaded;
    {
        const shell::WaitPointer hourglass;
        loaded = control->Load(choice->path, 0, choice->format, DocumentTextControl::FileScope::Selection);
    }
    if (loaded.number != 0) {
        if (ReportedThroughErrorEvent(loaded.number)) return;
        return commands::reportFailure("The following error has occurred while trying to insert the text file: ",
                                       loaded);
    }
    commands::writePathsText(commands::kInsertTextPath, choice->folder);
    commands::writePathsText(commands::kInsertTextType, choice->defaultExt);
}

void ExportDocument(int32_t documentKind) {
    const DocumentTextControl* control = DocumentControlOf(documentKind);
    if (control == nullptr) return;
    const std::optional<commands::FileChoice> choice =
        commands::chooseFile(QStringLiteral("Export Microsoft Word Document"), ExportFileTypes(),
                             commands::readPathsText(commands::kExportPath, commands::programFolder()));
    if (!choice) return;
    commands::writePathsText(commands::kExportPath, choice->folder);
    DocumentFileStatus saved;
    {
        const shell::WaitPointer hourglass;
        saved = control->Save(choice->path, 0, choice->format, DocumentTextControl::FileScope::Whole);
    }
    if (saved.number != 0) {
        commands::reportFailure("The following error has occurred while trying to export to the Microsoft Word "
                                "document:",
                                saved);
    }
}

} // namespace documents
