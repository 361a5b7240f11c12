// The main window's closing. The query finishes a running autosave, leaves
// the clip mode, switches the power off and offers to save, and may keep the
// program running; the unload cannot stop: it writes the settings, removes
// the temporary files, unloads the other windows, frees the pane buffers and
// the engine's bitmaps and ends the process, each step ignoring its own failure.
// An end the system asks for skips the question and keeps unsaved changes as
// the autosave copy, left in the temporary folder for the next start.

#include "app/base/events.h"
#include "app/base/form_helpers.h"
#include "app/base/instance_temp_folder.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/base/settings.h"
#include "app/base/shown_library.h"
#include "app/base/tool_windows.h"
#include "app/documents/document_controls.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/editing/drawing_tools.h"
#include "app/editing/symbol_commands.h"
#include "app/forms/shell/frmMain.h"
#include "app/projects/autosave.h"
#include "app/projects/diagram_files.h"
#include "app/simulation/power_sequences.h"
#include "platform/user/input_state.h"
#include "tr10.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <cstdlib>
#include <functional>

using shell::Program;

namespace {

constexpr int32_t kPowerOn = 1;
constexpr int32_t kPowerTripped = 2;
constexpr int32_t kNoRedraw = 0;
constexpr int32_t kClosedMark = -1;

// One unload step: its failure does not stop the steps after it.
void unloadStep(const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        // The unload goes on whatever a step meets.
    }
}

void unloadWindow(QWidget* window) {
    if (window == nullptr) return;
    window->hide();
    delete window;
    shell::ProcessPendingEvents();
}

void unloadForm(const char* name) { unloadWindow(shell::LoadedForm(name)); }

// The progress window belongs to the work that loaded it, which drops it.
void hideProgressWindow() {
    if (QWidget* progress = shell::LoadedForm("frmStatusBar")) progress->hide();
    shell::ProcessPendingEvents();
}

// What an Escape press ends: the open popups, a mouse drag and the drawing
// tool; the key also reaches the input state the diagram poll reads.
void endPopupsAndDrags() {
    platform::user::setKeyDown(platform::user::VK_ESCAPE, true);
    platform::user::setKeyDown(platform::user::VK_ESCAPE, false);
    for (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr;) {
        popup->close();
        QWidget* next = QApplication::activePopupWidget();
        popup = next != popup ? next : nullptr;
    }
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    editing::CancelDrawingTool(kNoRedraw);
}

// The documents' view modes are written as the controls show them: the menus
// and every diagram opened or created change them.
void saveSettings(const frmMain& window) {
    if (!Program().flags.SettingsLoaded) return;
    shell::ProgramSettings& settings = Program().Settings;
    const auto& texts = window.Documents->txMainDocument;
    settings.mainDocumentViewMode = texts[0]->ViewMode();
    settings.workbookViewMode = texts[2]->ViewMode();
    settings.notesViewMode = texts[3]->ViewMode();
    // Another running copy may have renamed the current library since.
    shell::LearnCurrentLibraryName();
    shell::SaveSettings();
}

void deleteTemporaryFiles() {
    projects::DeleteTempFiles();
    shell::RemoveInstanceTempFolder();
}

void unloadSymbolLibrary() {
    Program().windows.SymbolLibraryWindow = nullptr;
    unloadForm("frmSymbolLibrary");
}

void unloadSoundAndPanelWindows() {
    shell::ToolWindowState& state = Program().toolWindows;
    if (state.VolumeWindowMarker != 0) unloadForm("frmSoundEffectsVolume");
    state.VolumeWindowMarker = 0;
    if (state.PanelButtonsWindowHandle != 0) unloadWindow(shell::WidgetOf(Program().windows.PanelButtonsWindow));
    state.PanelButtonsWindowHandle = 0;
}

// Closed whether or not it has marked itself closed.
void closeRungColumnWindow() {
    shell::CloseGetPosition();
    if (shell::LoadedForm("frmGetPosition") != nullptr) {
        Program().toolWindows.GetPositionClosingMark = kClosedMark;
        shell::CloseGetPosition();
    }
    shell::ProcessPendingEvents();
}

void releaseBitmaps() {
    for (int32_t pane = 0; pane < 2; ++pane) {
        unloadStep([pane] { shell::ReleaseBitmapObject(pane); });
        unloadStep([pane] { DELETESNAPGRIDBITMAP(pane); });
    }
    unloadStep([] { DELETEALLBITMAPOBJECTBITMAPS(); });
}

// What must end before the program does: a running autosave, the clip mode and the power.
void stopRunningWork() {
    while (Program().flags.AutosaveBusy) shell::ProcessPendingEvents();
    if (Program().session.DiagramClipMode) editing::EndDiagramClipMode();
    const int32_t power = GETGLBPOWERSWITCH();
    if (power == kPowerOn || power == kPowerTripped) simulation::PowerSwitchImage_MouseDown(0, 0, 0, 0, 0);
}

void endProcess() {
    const std::function<void()>& seam = Program().seams.EndProcess;
    if (seam) {
        seam();
    } else {
        QCoreApplication::exit(EXIT_SUCCESS);
    }
}

} // namespace

void frmMain::closeEvent(QCloseEvent* event) {
    if (m_closing) {
        event->ignore();
        return;
    }
    m_closing = true;
    bool cancel = false;
    QueryUnload(cancel, 0);
    if (cancel) {
        m_closing = false;
        event->ignore();
        return;
    }
    event->accept();
    Unload(cancel);
    m_closing = false;
}

void frmMain::QueryUnload(bool& cancel, int32_t) {
    stopRunningWork();
    if (projects::PromptSaveChanges() == -1) cancel = true;
}

// A window its unload has hidden already is not unloaded again.
void frmMain::EndWithoutAsking() {
    if (m_closing || !isVisible()) return;
    m_closing = true;
    stopRunningWork();
    m_keepTempFolder = projects::KeepUnsavedChangesForRecovery();
    bool cancel = false;
    Unload(cancel);
    m_closing = false;
}

void frmMain::Unload(bool&) {
    unloadStep(endPopupsAndDrags);
    unloadStep([this] { saveSettings(*this); });
    if (!m_keepTempFolder) unloadStep(deleteTemporaryFiles);
    unloadStep(hideProgressWindow);
    unloadStep([] { unloadForm("frmToolTip"); });
    unloadStep(unloadSymbolLibrary);
    unloadStep(unloadSoundAndPanelWindows);
    unloadStep([] { unloadForm("frmPopupMenu"); });
    unloadStep(closeRungColumnWindow);
    unloadStep([] { unloadWindow(shell::WidgetOf(Program().windows.DrawingOptionsWindow)); });
    unloadStep([this] {
        hide();
        shell::ProcessPendingEvents();
    });
    releaseBitmaps();
    endProcess();
}
