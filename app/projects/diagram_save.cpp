// Saving the diagram with its documents: the question before an older file
// is written in the current format, the file browser when the diagram has no
// name yet, the engine's save, and the title, path and recent files after it;
// and the question to save that guards every command replacing the diagram.

#include "app/base/app_message_box.h"
#include "app/base/diagram_state.h"
#include "app/base/file_browser.h"
#include "app/base/file_helpers.h"
#include "app/base/instance_temp_folder.h"
#include "app/base/local_path.h"
#include "app/base/pane_buffers.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/status_texts.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/editing/object_selection.h"
#include "app/projects/autosave.h"
#include "app/projects/diagram_file_window.h"
#include "app/projects/diagram_files.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/errors.h"
#include "platform/text/cp1252.h"
#include "tr10.h"

#include <QFile>
#include <array>
#include <optional>
#include <string>

namespace projects {
namespace {

using shell::CrLf2;
using shell::Program;
namespace kernel = platform::kernel;

constexpr int32_t kSaveDiagramSetup = 1;
constexpr int32_t kSavingFileText = 5;
constexpr int32_t kSaveErrorTextBlanks = 250;
constexpr int32_t kDocumentCount = 4;

struct ChosenFile {
    QString folder;
    QString name;
};

float currentFormatVersion() { return Program().tables.FileKindHeaders[shell::kDiagramFile].version; }

void startAutosaveInterval() {
    StartAutosaveInterval(platform::kernel::localTimeOfDay().secondsSinceMidnight());
}

bool upgradeAccepted() {
    if (currentFormatVersion() <= Program().session.LoadedDiagramVersion) return true;
    const int32_t answer = shell::AppMsgBox(
        "This file was originally saved using an earlier version of the Trellisande." + QString(CrLf2) +
            "If you continue, the file will be saved using the newer format and it will not be supported by earlier "
            "versions of the Trellisande." +
            CrLf2 + "Do you wish to continue?",
        platform::user::MB_YESNO | platform::user::MB_ICONASTERISK | platform::user::MB_DEFBUTTON2,
        shell::kDefaultMessageTitle);
    return answer == platform::user::IDYES;
}

// The folder and name, from the file browser when either is blank; empty when none was chosen.
std::optional<ChosenFile> chooseFile(const QString& folder, const QString& name) {
    ChosenFile chosen{folder.trimmed(), name.trimmed()};
    if (chosen.folder.isEmpty() || chosen.name.isEmpty()) {
        shell::RecentFile& slot = Program().tables.RecentFileSlot[shell::kDiagramFiles];
        const std::unique_ptr<shell::FileBrowser> browser = shell::LoadFileBrowser();
        browser->Setup(shell::kNoOwnerHandle, kSaveDiagramSetup, slot.folder, slot.name, true, false);
        if (!browser->PRV_Cancel) chosen = {browser->PRV_RetPath.trimmed(), browser->PRV_RetName.trimmed()};
    }
    if (chosen.folder.isEmpty() || chosen.name.isEmpty()) return std::nullopt;
    return chosen;
}

// Only a written file gives the diagram its name: after a failed write the
// next Save still goes where the title says.
void recordSavedFile(const QString& path, const ChosenFile& chosen) {
    shell::RecentFile& slot = Program().tables.RecentFileSlot[shell::kDiagramFiles];
    slot.folder = chosen.folder;
    slot.name = chosen.name;
    Program().session.LoadedDiagramVersion = currentFormatVersion();
    UpdateDiagramTitle(chosen.name);
    Program().session.CurrentDiagramPath = path;
    ClearDiagramModified();
    AddRecentFile(path);
}

void reportSaveError(const QString& path, const QString& errorText) {
    shell::AppMsgBox("The following error has occurred while trying to save the diagram to '" + path + "':" +
                         QString(CrLf2) + errorText.trimmed() + "." + CrLf2 + "The diagram was not saved.",
                     platform::user::MB_ICONEXCLAMATION, "Save Diagram");
}

// True when the diagram was not saved.
bool saveAs(const ChosenFile& chosen) {
    shell::SetStatusText(kSavingFileText);
    editing::UnhighlightAll();
    shell::RedrawDiagram();
    const QString path = shell::CombinePath(chosen.folder, chosen.name);
    DocumentTempFiles documents;
    QString errorText = SaveDocumentsToTempFiles(documents);
    const bool saved = errorText.isEmpty() && WriteDiagramFile(path, documents, errorText) == 0;
    if (saved) {
        recordSavedFile(path, chosen);
    } else {
        // A failed save leaves its temporary documents; nothing else will read them.
        for (const QString& document : documents) {
            if (!document.isEmpty()) QFile::remove(document);
        }
        reportSaveError(path, errorText);
    }
    shell::SetStatusText(0);
    return !saved;
}

} // namespace

QString SaveDocumentsToTempFiles(DocumentTempFiles& paths) {
    DiagramFileWindow* window = FileWindow();
    for (int32_t kind = 0; kind < kDocumentCount; ++kind) {
        QString& path = paths[static_cast<size_t>(kind)];
        path = shell::MakeUniqueTempFileName(Program().ApplicationFolders.TempFolder, "tmp", true);
        // Without its file the engine would save the diagram as if the document were empty.
        if (path.isEmpty()) return QString::fromUtf8(kernel::runtimeErrorText(kernel::kPathNotFound));
        documents::DocumentTextControl* control = window != nullptr ? window->DocumentControl(kind) : nullptr;
        if (control == nullptr) continue;
        const documents::DocumentFileStatus saved = control->Save(path, 0, documents::DocumentTextControl::kOwnFormat);
        if (saved.number != 0) return saved.description;
    }
    return {};
}

int32_t WriteDiagramFile(const QString& path, const DocumentTempFiles& documents, QString& errorText) {
    std::array<std::string, kDocumentCount> bytes;
    for (size_t n = 0; n < bytes.size(); ++n) bytes[n] = shell::localPath(documents[n]);
    std::string error(kSaveErrorTextBlanks, ' ');
    int32_t status = 0;
    const shell::SavingNote note(path);
    SAVEDIAGRAM(shell::localPath(path).c_str(), bytes[0].c_str(), bytes[1].c_str(), bytes[2].c_str(),
                bytes[3].c_str(), 0, &status, error.data());
    // The save leaves the drawing objects at their 100 % places; the panes need theirs.
    for (const int32_t pane : {1, 0}) SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(pane);
    errorText = platform::text::fromCp1252(error.c_str()).trimmed();
    return status;
}

bool SaveCurrentDiagram(const QString& folder, const QString& name) {
    bool notSaved = true;
    if (upgradeAccepted()) {
        if (const std::optional<ChosenFile> chosen = chooseFile(folder, name)) notSaved = saveAs(*chosen);
    }
    startAutosaveInterval();
    return notSaved;
}

int32_t PromptSaveChanges() {
    namespace user = platform::user;
    if (!shell::IsDiagramModified()) return 0;
    const int32_t answer = shell::AppMsgBox("The current diagram has changed. Would you like to save the changes?",
                                            user::MB_YESNOCANCEL | user::MB_ICONEXCLAMATION,
                                            shell::kDefaultMessageTitle);
    if (answer == user::IDNO) return 0;
    if (answer != user::IDYES) return -1;
    const shell::RecentFile& slot = Program().tables.RecentFileSlot[shell::kDiagramFiles];
    return SaveCurrentDiagram(slot.folder, slot.name) ? -1 : 1;
}

} // namespace projects
