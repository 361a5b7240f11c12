// Opening a diagram file: the engine's checked load, then the main window
// brought into line with the loaded diagram: view, fonts, recent files,
// title, documents and a fresh undo.

#include "app/base/app_message_box.h"
#include "app/base/command_states.h"
#include "app/base/diagram_load.h"
#include "app/base/diagram_spacing.h"
#include "app/base/pane_buffers.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/status_texts.h"
#include "app/documents/text_control/document_errors.h"
#include "app/documents/document_files.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/wire_labels/label_page.h"
#include "app/documents/wire_labels/wire_labels.h"
#include "app/editing/edit_step.h"
#include "app/editing/object_selection.h"
#include "app/editing/undo_redo.h"
#include "app/output/label_page_styles.h"
#include "app/projects/autosave.h"
#include "app/projects/diagram_file_window.h"
#include "app/projects/diagram_files.h"
#include "app/projects/diagram_password.h"
#include "app/projects/legend_files.h"
#include "app/projects/new_diagram.h"
#include "app/projects/version_one_reader.h"
#include "app/simulation/panel_button_display.h"
#include "app/simulation/volume_controls.h"
#include "platform/kernel/clock.h"
#include "tr10.h"

#include <QApplication>
#include <QFile>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <exception>
#include <string>
#include <vector>

namespace projects {
namespace {

using shell::CrLf2;
using shell::Program;

constexpr float kVersionOne = 1.01f;
constexpr float kLastVersionWithoutLegend = 1.02f;
constexpr int32_t kRuntimeErrorStatus = 1;
constexpr int32_t kLoadingFileText = 4;

// The hourglass while a diagram opens; messages show the arrow over it.
class Hourglass {
public:
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

QWidget* mainWindow() {
    DiagramFileWindow* window = FileWindow();
    return window != nullptr ? window->MainWindowWidget() : nullptr;
}

QString legendPictureFile(int32_t slot) {
    return shell::CombinePath(Program().ApplicationFolders.TempFolder, LegendBitmapFileName(slot));
}

void showLegendPictures(float version) {
    if (version <= kLastVersionWithoutLegend) return;
    for (int32_t slot = 1; slot <= kLegendBitmapSlots; ++slot) {
        if (GETTOTALLEGENDBITMAPOBJECTPTR(slot) == 0) continue;
        LoadLegendBitmap(slot, legendPictureFile(slot));
    }
}

void restoreView() {
    shell::ShowDiagramSize();
    SubstituteMissingFonts();
    LoadDiagramTextStyles();
    if (DiagramFileWindow* window = FileWindow()) window->ShowZoomValues();
    if (shell::DiagramPaneWindows* panes = shell::CurrentDiagramPaneWindows()) {
        for (const int32_t pane : {0, 1}) panes->updateScrollRanges(pane);
    }
    SETXOVERSELECTIONS();
    if (DiagramFileWindow* window = FileWindow()) window->ResetScrollBars();
    RESETINVALIDPANELBUTTONS();
    simulation::RefreshPanelButtonLabels();
}

bool isAutosaveCopy(const QString& path) {
    QString drive, folder, name;
    shell::SplitPath(path, drive, folder, name);
    return name.compare(QLatin1String(kAutosaveCopyName), Qt::CaseInsensitive) == 0;
}

// An autosave copy stays untitled and out of the recent files.
void recordFile(const QString& path) {
    shell::RecentFile& slot = Program().tables.RecentFileSlot[shell::kDiagramFiles];
    if (isAutosaveCopy(path)) {
        slot.name.clear();
        return;
    }
    QString drive, folder, name;
    shell::SplitPath(path, drive, folder, name);
    slot.name = name;
    slot.folder = drive + folder;
    Program().session.CurrentDiagramPath = path;
    AddRecentFile(path);
}

std::vector<DiagramWireStyle> diagramWireStyles() {
    const int32_t last = ACCESSDIAGRAMWIRESTYLEARRAY(0, 0);
    std::vector<DiagramWireStyle> styles(static_cast<size_t>(std::max(last, 0) + 1));
    for (int32_t n = 1; n <= last; ++n) ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(0, n, &styles[static_cast<size_t>(n)]);
    return styles;
}

void refreshEditingState() {
    editing::UnhighlightAll();
    SIZERUNGUSAGEARRAY();
    SETRUNGUSAGEARRAY(0, 0);
    SETALLMULTICELLSYMBOLPICTUREITEMPTRS();
    if (DiagramFileWindow* window = FileWindow()) window->ShowLayersShownAndUnlocked();
    SetLayerDefaults();
    UpdateDiagramTitle(Program().tables.RecentFileSlot[shell::kDiagramFiles].name);
    for (const int32_t pane : {0, 1}) SETSCREENZOOMVALUE(pane, GETSCREENZOOMVALUE(pane));
    if (DiagramFileWindow* window = FileWindow()) {
        window->ShowWireStyles(diagramWireStyles(), Program().Settings.lastWireStyle);
    }
    shell::ShowDiagramSpacingX();
    shell::ShowDiagramSpacingY();
    shell::ShowSpacingTextLayout();
}

// What the user knows the diagram by: its file's name, or what the autosave copy is.
QString diagramNameOf(const QString& path) {
    return isAutosaveCopy(path) ? QStringLiteral("the last auto save") : shell::FileNameOfPath(path);
}

// The document is named by its diagram, never by the temporary file it came in.
void reportDocumentError(int32_t kind, const QString& diagramName, const documents::DocumentFileStatus& failure) {
    const QString document = documents::DocumentName(kind) + " of " + diagramName;
    const QString reason = failure.number == documents::kDocumentDamagedFile
                               ? "The " + document + " is damaged or is not in the expected format"
                               : failure.description.trimmed();
    Program().documentPanes.LastDocumentError = failure.number;
    shell::AppMsgBox("The following error has occurred while trying to load the " + document + ":" + CrLf2 + reason +
                         ". The " + documents::DocumentName(kind) + " is left empty.",
                     platform::user::MB_ICONEXCLAMATION, shell::kDefaultMessageTitle);
}

// A fresh document before the read, whatever the pane was doing (editing a
// header or footer, a selection, a frame): a file that cannot be read leaves
// it empty, and nothing of the diagram shown before stays in it.
void loadDocument(documents::DocumentTextControl& control, const QString& path, const QString& diagramName) {
    control.ResetDocument();
    if (path.isEmpty()) return;
    const documents::DocumentFileStatus loaded =
        control.LoadNamedByCaller(path, documents::DocumentTextControl::kOwnFormat);
    if (loaded.number != 0) reportDocumentError(control.documentKind(), diagramName, loaded);
}

// The sheet on a white page of the template's size, rebuilt from the engine's labels.
void rebuildWireLabelSheet() {
    LabelDocument labels{};
    ACCESSLABELDOCUMENT(0, &labels);
    LabelDocumentFontInfo font = documents::ReadLabelFont();
    const QString name = output::LabelPageName(labels);
    documents::ShowLabelTemplateName(name);
    if (name.isEmpty()) {
        documents::ResetWireLabelsDocument();
        return;
    }
    documents::PrepareWireLabelSheet(labels);
    const bool sheetShown = Program().views.CurrentDocumentKind == documents::kWireLabelSheet;
    documents::BuildWireLabelDocument(labels, font, 1, 1, sheetShown);
}

void loadDocuments(const DocumentTempFiles& files, const QString& diagramName) {
    DiagramFileWindow* window = FileWindow();
    if (window == nullptr) return;
    for (int32_t kind = 0; kind < static_cast<int32_t>(files.size()); ++kind) {
        documents::DocumentTextControl* control = window->DocumentControl(kind);
        if (control == nullptr) continue;
        if (kind == documents::kWireLabelSheet) {
            rebuildWireLabelSheet();
        } else {
            loadDocument(*control, files[static_cast<size_t>(kind)], diagramName);
        }
    }
}

// Steps that fail only on a fault of the program: reported, and a new diagram replaces the half-opened one.
// Whether the diagram was restored.
bool restoreDiagram(const QString& path, float version, const DocumentTempFiles& files) {
    try {
        Program().session.LoadedDiagramVersion = version;
        showLegendPictures(version);
        restoreView();
        recordFile(path);
        refreshEditingState();
    } catch (const std::exception& error) {
        QApplication::restoreOverrideCursor();
        shell::AppMsgBox("The following error has occurred while trying to load the diagram:" + QString(CrLf2) +
                             QString::fromUtf8(error.what()).trimmed() + "." + CrLf2 + "The file could not be loaded.",
                         platform::user::MB_ICONEXCLAMATION, shell::kDefaultMessageTitle);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        NewDiagram(false, false);
        return false;
    }
    loadDocuments(files, diagramNameOf(path));
    return true;
}

void closeOpening(const DocumentTempFiles& files) {
    shell::UpdateCommandStates(-1, 0);
    for (const QString& file : files) {
        if (!file.isEmpty()) QFile::remove(file);
    }
    RESETINVALIDXOVERS();
    editing::DisableUndoRedo();
    shell::ResizeDiagramWindows(false, false, true);
    ClearDiagramModified();
    if (Program().toolWindows.VolumeWindowMarker != 0) simulation::UpdateVolumeControlSettings();
    shell::RedrawDiagram();
    StartAutosaveInterval(platform::kernel::localTimeOfDay().secondsSinceMidnight());
}

// The status of the version-1 reader and of the password: 0 when the diagram may stay.
int32_t acceptLoadedDiagram(const QString& path, float version) {
    if (version == kVersionOne) {
        int32_t status = 0;
        ReadVersion1Diagram(status, path);
        if (status != 0) return status;
    }
    Program().session.DiagramLoginState = CheckDiagramPassword(false);
    return Program().session.DiagramLoginState == kRefusedAccess ? kRuntimeErrorStatus : 0;
}

} // namespace

void OpenDiagram(const QString& path) {
    QWidget* window = mainWindow();
    const bool wasEnabled = window == nullptr || window->isEnabled();
    if (window != nullptr) window->setEnabled(false);
    shell::SetStatusText(kLoadingFileText);
    shell::ClearDiagramWindows();
    const QString trimmed = path.trimmed();
    {
        const Hourglass hourglass;
        DocumentTempFiles files;
        int32_t kind = 0;
        int32_t status = 0;
        QString errorText;
        const float version =
            shell::LoadDiagramFile(trimmed, kind, 0, files[0], files[1], files[2], files[3], status, errorText);
        // A file the engine refused left the diagram whole: it stays, with all that goes with it.
        if (status == 0) {
            bool recovered = false;
            Program().session.WireLabelsBuilt = false;
            if (acceptLoadedDiagram(trimmed, version) != 0) {
                Program().tables.RecentFileSlot[shell::kDiagramFiles].name.clear();
                DeleteLegendBitmapFiles();
                // The refused diagram's protection must not guard the new one.
                ClearDiagramProtection();
                NewDiagram(false, false);
            } else {
                recovered = restoreDiagram(trimmed, version, files) && isAutosaveCopy(trimmed);
            }
            closeOpening(files);
            // A recovered copy has no file of its own: it stays marked changed, so closing asks to save it.
            if (recovered) editing::EditStep::UndoAndAutosaveUntouched().Changed();
        } else {
            shell::RedrawDiagram();
        }
    }
    shell::SetStatusText(0);
    if (window != nullptr) window->setEnabled(wasEnabled);
}

} // namespace projects
