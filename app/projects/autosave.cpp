// The autosave: a diagram file with its documents written to the temporary
// folder inside a poll tick, offered again by "Load Last Auto Save" and at
// the next start after a crash.

#include "app/projects/autosave.h"

#include "app/base/app_message_box.h"
#include "app/base/diagram_state.h"
#include "app/base/file_helpers.h"
#include "app/base/instance_temp_folder.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/status_texts.h"
#include "app/documents/exchange/shown_load.h"
#include "app/projects/diagram_files.h"
#include "app/projects/legend_files.h"
#include "platform/kernel/clock.h"
#include "tr10.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QTime>

namespace projects {
namespace {

using shell::CrLf;
using shell::CrLf2;
using shell::Program;

constexpr int32_t kAutoSavingText = 12;
constexpr float kSecondsPerMinute = 60.0f;

QString tempFile(const QString& name) { return shell::CombinePath(Program().ApplicationFolders.TempFolder, name); }

bool autosaveDue() {
    if (GETGLBPOWERSWITCH() != 0 || GETAUTOSAVEDIAGRAMMODIFIEDFLAG() == 0) return false;
    // A document going into its pane lets the poll run: a copy written then
    // would hold the diagram with its documents half loaded.
    if (documents::ShownLoad::running()) return false;
    const float delay = static_cast<float>(Program().Settings.autoSaveDelay) * kSecondsPerMinute;
    return ELAPSED(Program().autosave.IntervalStart, delay, nullptr) != 0;
}

QString presentTimeAndDate() {
    const platform::kernel::LocalTimeOfDay now = platform::kernel::localTimeOfDay();
    const QLocale locale;
    return locale.toString(QTime(now.hour, now.minute, now.second), QLocale::ShortFormat) + " on " +
           locale.toString(QDate::currentDate(), QLocale::ShortFormat);
}

// The engine's status of the copy's save, with its error text.
int32_t writeCopy(QString& errorText) {
    Program().autosave.Created = presentTimeAndDate();
    Program().autosave.Name = Program().tables.RecentFileSlot[shell::kDiagramFiles].name.trimmed();
    DocumentTempFiles documents;
    errorText = SaveDocumentsToTempFiles(documents);
    // A document that could not be handed on would be missing from the copy.
    if (!errorText.isEmpty()) return -1;
    return WriteDiagramFile(tempFile(kAutosaveCopyName), documents, errorText);
}

void reportFailure(const QString& errorText) {
    shell::AppMsgBox("The following error has occurred while the auto save feature was trying to save the diagram:" +
                         QString(CrLf2) + errorText.trimmed() + "." + CrLf2 + "The diagram was not saved.",
                     platform::user::MB_ICONEXCLAMATION, "Save Diagram");
}

void saveCopy() {
    RESETAUTOSAVEDIAGRAMMODIFIEDFLAG();
    Program().flags.AutosaveBusy = true;
    shell::SetStatusText(kAutoSavingText);
    QString errorText;
    const bool saved = writeCopy(errorText) == 0;
    if (!saved) {
        reportFailure(errorText);
        Program().Settings.autoSaveEnabled = 0;
    }
    Program().flags.AutoSaveCopyAvailable = saved;
    shell::SetStatusText(0);
    Program().flags.AutosaveBusy = false;
    StartAutosaveInterval(platform::kernel::localTimeOfDay().secondsSinceMidnight());
}

QString orNone(const QString& text, const char* none) { return text.isEmpty() ? QString(none) : text; }

bool loadAccepted() {
    const shell::AutosaveInfo& info = Program().autosave;
    const QString question =
        "Auto Save Information: " + QString(CrLf2) + "Diagram Name: " +
        orNone(info.Name, "<The file did not have a name>") + CrLf + "Diagram Description: " +
        orNone(info.Description, "<The file did not have a description>") + CrLf + "File Type: " +
        (info.LegendFile ? "Legend File" : "Ladder Diagram File") + CrLf + "Auto Save file was created at " +
        info.Created + CrLf2 + "Do you wish to load this Auto Save file?";
    using namespace platform::user;
    return shell::AppMsgBox(question, MB_YESNO | MB_ICONASTERISK | MB_DEFBUTTON2, shell::kDefaultMessageTitle) ==
           IDYES;
}

} // namespace

void StartAutosaveInterval(double secondsOfDay) { Program().autosave.IntervalStart = static_cast<float>(secondsOfDay); }

void AutoSaveIfDue() {
    if (autosaveDue()) saveCopy();
}

bool KeepUnsavedChangesForRecovery() {
    if (!shell::IsDiagramModified()) return false;
    QString errorText;
    writeCopy(errorText);
    shell::NoteWorkKeptAtEnd();
    return true;
}

void RecoverAutosaveCopy() {
    if (PromptSaveChanges() == -1) return;
    const QString path = tempFile(kAutosaveCopyName);
    if (!QFile::exists(path)) return;
    if (loadAccepted()) OpenDiagram(path);
}

void DeleteTempFiles() {
    // Without the private folder the patterns would name files elsewhere.
    if (Program().ApplicationFolders.TempFolder.isEmpty()) return;
    QStringList names = {"SL_Copy.Tmp", "CopyData.Tmp", "Undo_Dat.Tmp", "Redo_Dat.Tmp", kAutosaveCopyName};
    for (int32_t slot = 1; slot <= kLegendBitmapSlots; ++slot) names << LegendBitmapFileName(slot);
    names << "*.tmp" << "*.*";
    for (const QString& name : names) shell::DeleteFiles(tempFile(name));
}

} // namespace projects
