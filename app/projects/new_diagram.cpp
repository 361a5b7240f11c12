// Building a new diagram from the current project template.

#include "app/editing/drawing_tools.h"
#include "app/projects/new_diagram.h"

#include "app/base/cell_sides.h"
#include "app/base/command_states.h"
#include "app/base/design_input.h"
#include "app/base/diagram_spacing.h"
#include "app/base/diagram_title.h"
#include "app/base/pane_buffers.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "app/base/symbol_library_extract.h"
#include "app/base/symbol_library_files.h"
#include "app/base/wait_pointer.h"
#include "app/documents/help/active_help.h"
#include "app/documents/document_files.h"
#include "app/documents/wire_labels/label_page.h"
#include "app/documents/new_diagram_documents.h"
#include "app/documents/wire_labels/wire_labels.h"
#include "app/editing/edit_step.h"
#include "app/editing/full_size_zoom.h"
#include "app/editing/object_selection.h"
#include "app/editing/paste_reader.h"
#include "app/editing/symbol_placing.h"
#include "app/editing/undo_redo.h"
#include "app/projects/cell_spacing.h"
#include "app/projects/diagram_files.h"
#include "app/projects/legend_file.h"
#include "app/projects/project_template_checks.h"
#include "app/projects/project_template_file.h"
#include "app/simulation/panel_button_display.h"
#include "app/simulation/power_switch.h"
#include "app/simulation/sound_effects.h"
#include "app/simulation/volume_controls.h"
#include "platform/text/cp1252.h"
#include "tr10.h"

#include <QWidget>
#include <array>
#include <cmath>

namespace projects {
namespace {

// Builds a new diagram from a project template. NewDiagram wraps InitializeDiagram in suspended
// painting, a disabled main window and hidden panes; InitializeDiagram runs the building steps in
// a fixed order. The grid is sized and reset first, then the starting symbols are placed, then the
// template's pasted diagram, legend and documents come in, and the modified mark and undo are
// cleared last. The steps pass little to each other directly: they meet in the engine's state and
// in shell::Program(). The save prompt can stop either entry point before anything has changed.
constexpr float kTextPoints = 8.0f;
constexpr int32_t kSmallestSpacing = 15;
constexpr float kDiagramFileVersion = 1.08f;
constexpr int32_t kRungNumberSymbol = 7;
constexpr int32_t kLastPowerSymbol = 6;

// Can be null, so the callers test it before use.
shell::DiagramPaneWindows* paneWindows() { return shell::CurrentDiagramPaneWindows(); }

QWidget* mainWindowWidget() {
    shell::DiagramInputWindow* window = shell::Program().windows.InputWindow;
    return window == nullptr ? nullptr : window->MainWindowWidget();
}

// Descriptions, wire numbers and terminal ids in the default diagram font,
// at 100 % and in both panes.
void setDefaultTextStyles() {
    FontOptions style{};
    style.font =
        ADDFONTNAMETOFONTTABLE(platform::text::toCp1252(shell::Program().fonts.DiagramDefaultFont.trimmed()).c_str());
    style.size = kTextPoints;
    SETDLLDESCRIPTIONZOOM100STRUCTURE(&style);
    SETDLLWIREIDZOOM100STRUCTURE(&style);
    SETDLLTERMINALIDZOOM100STRUCTURE(&style);
    for (int32_t pane = 0; pane <= 1; ++pane) {
        SETDLLDESCRIPTIONSTRUCTURE(pane, &style);
        SETDLLWIREIDSTRUCTURE(pane, &style);
        SETDLLTERMINALIDSTRUCTURE(pane, &style);
    }
}

// Whole pixels, rounded half to even, before the spacing setter clamps them.
int32_t spacingPixels(float percent) {
    // The template's value is an amount above the smallest spacing: 0 gives 15 pixels. Halves go
    // to the even neighbour, so 20.5 gives 35.5 and then 36, and 21.5 gives 36.5 and also 36.
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(percent) + kSmallestSpacing));
}

// The library's symbol read into the diagram's symbol table: its number there.
int32_t readSystemSymbol(int32_t librarySymbol) {
    int32_t index = 0;
    shell::ExtractLibrarySymbol(shell::SystemLibraryPath(), librarySymbol, index);
    return index;
}

// A rung number in each empty rung cell of column 1, from rung 1 down to the first taken cell.
void placeRungNumbers(int32_t rungs) {
    const int32_t symbol = readSystemSymbol(kRungNumberSymbol);
    for (int32_t rung = 1; rung <= rungs; ++rung) {
        LadIndexCell cell{};
        GETLADINDEX(rung, shell::kRungSide, 1, &cell);
        // Ends the numbering instead of skipping the cell: if rung 4 is taken, rungs 1 to 3 get a
        // number and the rungs from 4 down get none, even where they are empty.
        if (cell.symbolPointer != 0) break;
        editing::PlaceSymbol(rung, shell::kRungSide, 1, symbol, 0);
    }
}

void placePowerPoints(int32_t powerType, int32_t startColumn) {
    // The call reports a rung and a column through these; nothing here needs them.
    int32_t rung = 0;
    int32_t column = 0;
    SETPOWERPOINTS(powerType, editing::GetSelectedWireStyle(), 1, startColumn, nullptr, 0, 1, &rung, &column);
}

// A name without a folder is taken from the documents data folder's subfolder.
QString inDocumentsFolder(const QString& path, const char* subfolder) {
    const QString trimmed = path.trimmed();
    // Either kind of slash counts as a folder, and such a path is returned only trimmed. A bare
    // name x with the subfolder Legends becomes Legends/x below the documents data folder.
    if (trimmed.contains('/') || trimmed.contains('\\')) return trimmed;
    return shell::CombinePath(shell::CombinePath(shell::Program().ApplicationFolders.DocumentsDataFolder, subfolder),
                              trimmed);
}

QString textOf(const char* field, size_t length) {
    return platform::text::fromCp1252(TemplateText(field, length));
}
// Takes the length from the array's type, so a fixed-size template field is read with its own
// bound; a plain pointer does not match this overload.
template <size_t N>
QString textOf(const char (&field)[N]) {
    return textOf(field, N);
}

void pasteDiagramTemplate(ProjectTemplateDocuments& documents) {
    const QString path = textOf(documents.templatePath);
    if (path.isEmpty()) return;
    constexpr int32_t kTemplateFile = 7;
    if (editing::PasteFromFile(inDocumentsFolder(path, "Templates"), kTemplateFile, 0, 0, 0, 1) == -1) {
        // Changes the caller's template. NewDiagram hands in the program's current one, so the
        // replaced path outlasts this diagram.
        SetTemplateText(documents.templatePath, "");
    }
}

void loadLegend(ProjectTemplateDocuments& documents) {
    const QString path = textOf(documents.legendPath);
    if (path.isEmpty()) return;
    const LegendLoadResult legend = LoadLegendFile(inDocumentsFolder(path, "Legends"));
    // LoadLegendFile has already shown its message and stored nothing, so only the path is
    // replaced and the engine's sizes are left alone.
    if (legend.status != 0) {
        SetTemplateText(documents.legendPath, "");
        return;
    }
    // The file gives left, top, width and height; the engine numbers them 3, 4, 1 and 2.
    ACCESSLEGENDSIZE(1, 3, legend.left);
    ACCESSLEGENDSIZE(1, 4, legend.top);
    ACCESSLEGENDSIZE(1, 1, legend.width);
    ACCESSLEGENDSIZE(1, 2, legend.height);
}

void setUpDocument(int32_t documentKind, const DocumentPageSettings& page) {
    documents::ClearDocumentPageMargins(documentKind);
    documents::SetDocumentPage(documentKind, PageOf(page));
    const QString path = textOf(page.documentPath);
    // Without a path the document stays empty, since showLayersAndEmptyDocuments cleared the text
    // of kinds 0 to 3 earlier.
    if (!path.isEmpty()) LoadDocumentFile(documentKind, shell::ResolveProjectFilePath(path));
}


// Works on its own copy of the label settings, so whatever the calls below do to it does not reach
// the template.
void setUpWireLabels(LabelDocument labels) {
    const QString name = textOf(labels.name);
    if (name.isEmpty()) {
        documents::ResetWireLabelsDocument();
    } else {
        documents::PrepareWireLabelSheet(labels);
        LabelDocumentFontInfo font = documents::ReadLabelFont();
        documents::BuildWireLabelDocument(labels, font, 1, 1, false);
    }
    // Reached from both branches: the engine gets the label settings even when the template names
    // no label document.
    ACCESSLABELDOCUMENT(1, &labels);
    documents::ShowLabelTemplateName(name);
    shell::UpdateLabelToolbarCommands();
    shell::UpdateDocumentMenuCommands(documents::kWireLabelSheet);
}

void setUpDocuments(const ProjectTemplateDocuments& documents) {
    // Kinds 0, 2 and 3 share the page settings and the file loading; kind 1, the wire labels, has
    // a structure and a setup of its own.
    setUpDocument(0, documents.mainDocument);
    setUpWireLabels(documents.wireLabels);
    setUpDocument(2, documents.workbook);
    setUpDocument(3, documents.notes);
    const int32_t shown = shell::Program().views.CurrentDocumentKind;
    // Indexed by document kind, so the order must stay main document, wire labels, workbook,
    // notes.
    const std::array<int32_t, 4> viewModes = {documents.mainDocument.viewMode, documents.wireLabels.viewMode,
                                              documents.workbook.viewMode, documents.notes.viewMode};
    // The range test must come first, as it guards the index. A shown kind outside 0 to 3 counts
    // as not in page layout.
    const bool pageLayout = shown >= 0 && shown <= 3 && viewModes[static_cast<size_t>(shown)] == 2;
    shell::UpdateDocumentFormatCommands(shown, pageLayout);
}

// Shifts the template's channels down so that kFirstTemplateChannel lands at 0. Channels the
// template does not hold stay zeroed, and the range from first to last must not span more than 20.
std::array<SoundEffectChannel, 20> templateChannels(const SoundChannelArray& channels) {
    std::array<SoundEffectChannel, 20> twenty{};
    for (int32_t index = kFirstTemplateChannel; index <= kLastTemplateChannel; ++index) {
        if (channels.holds(index)) twenty[static_cast<size_t>(index - kFirstTemplateChannel)] = channels.channel(index);
    }
    return twenty;
}

// Runs before buildGrid, so the selection and a drawing tool in progress are dropped while the old
// diagram is still there.
void clearSelections(const QString& title) {
    editing::UnhighlightAll();
    editing::CancelDrawingTool(0);
    UpdateDiagramTitle(title);
}

void buildGrid(const ProjectTemplateGrid& grid) {
    const DiagramSize size{static_cast<int16_t>(grid.rungs), static_cast<int16_t>(grid.columns)};
    // The size goes to the engine before SIZERUNGUSAGEARRAY, which is given no size of its own.
    SETDLLDIAGRAMSIZESTRUCTURE(&size);
    ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(1, grid.textLayout);
    SIZERUNGUSAGEARRAY();
    // The new diagram belongs to no file yet, so the old path and the current recent-file name are
    // dropped.
    shell::Program().session.CurrentDiagramPath.clear();
    shell::Program().tables.RecentFileSlot[shell::kDiagramFiles].name.clear();
    shell::Program().CurrentHighlightArea = HighlightArea{};
    ResetDiagramData();
    shell::SetDiagramSize(grid.rungs, grid.columns);
    setDefaultTextStyles();
    SetDiagramSpacing(spacingPixels(grid.horizontalSpacing), spacingPixels(grid.verticalSpacing), false);
    if (paneWindows() != nullptr) shell::ResizeDiagramWindows(false, false, true);
}

void placeStartingSymbols(const ProjectTemplateGrid& grid) {
    // Read in even when powerType is 0. The table numbers are not kept, because SETPOWERPOINTS is
    // given a power type and no symbol.
    for (int32_t symbol = 1; symbol <= kLastPowerSymbol; ++symbol) readSystemSymbol(symbol);
    if (grid.rungNumbers == 1) placeRungNumbers(grid.rungs);
    // Rung numbers occupy column 1, so the power points then start in column 2.
    if (grid.powerType != 0) placePowerPoints(grid.powerType, grid.rungNumbers == 1 ? 2 : 1);
}

void showLayersAndEmptyDocuments() {
    if (shell::DiagramPaneWindows* windows = paneWindows()) windows->resetScrollBars();
    SetLayerDefaults();
    shell::UpdateCommandStates(-1, -1);
    for (int32_t kind = 0; kind <= 3; ++kind) documents::ClearDocumentText(kind);
}

void finishDiagram(const ProjectTemplate& projectTemplate) {
    editing::RefreshRungUsage(0, 0);
    simulation::RefreshPanelButtonLabels();
    // This and the undo reset must stay behind every step that places, pastes or loads, or an
    // untouched new diagram could count as changed and its building could be undone.
    ClearDiagramModified();
    editing::DisableUndoRedo();
    ResetDrawingTextStyle();
    simulation::SetSoundEffectChannels(templateChannels(projectTemplate.soundChannels));
    simulation::SetPowerSwitch(tr10::kPowerOff);
    shell::ShowDiagramSpacingX();
    shell::ShowDiagramSpacingY();
    shell::ShowSpacingTextLayout();
    simulation::UpdateVolumeControlSettings();
}

} // namespace

void SetLayerDefaults() {
    SETGLBDISPLAYGRIDLAYER(1);
    SETGLBDISPLAYOUTLINES();
    SETGLBDISPLAYDRAWINGLAYER(1);
    SETGLBDISPLAYDRAWINGLAYERLOCK(0);
    SETGLBDISPLAYGRIDLAYERLOCK(0);
}

void InitializeDiagram(ProjectTemplate& projectTemplate, const QString& title, bool askToSave) {
    if (askToSave && PromptSaveChanges() == -1) return;
    const shell::WaitPointer hourglass;
    // The panes stay at full size while the diagram is built, which suits setDefaultTextStyles: it
    // gives both panes the 100 % text style unscaled. The old zooms come back as the last step.
    const std::array<float, 2> zooms = editing::ZoomPanesToFullSize(false);
    clearSelections(title);
    buildGrid(projectTemplate.grid);
    placeStartingSymbols(projectTemplate.grid);
    showLayersAndEmptyDocuments();
    pasteDiagramTemplate(projectTemplate.documents);
    loadLegend(projectTemplate.documents);
    setUpDocuments(projectTemplate.documents);
    finishDiagram(projectTemplate);
    editing::RestorePaneZooms(zooms);
}

void NewDiagram(bool askToSave, bool redraw) {
    if (askToSave && PromptSaveChanges() == -1) return;
    shell::ProgramState& program = shell::Program();
    // From here on there must be no early return: painting, the window and the panes are put back
    // by plain statements at the end, not by a guard object.
    program.flags.PaintSuspended = true;
    QWidget* window = mainWindowWidget();
    // Remembered so that a window that was already disabled stays disabled afterwards.
    const bool wasEnabled = window == nullptr || window->isEnabled();
    if (window != nullptr) window->setEnabled(false);
    shell::DiagramPaneWindows* windows = paneWindows();
    if (windows != nullptr) windows->setDiagramPanesVisible(false);
    documents::ShowActiveHelpTopic(GETACTIVEHELPID(documents::kStartHelp, 0, 0, 0, 0));
    program.session.LoadedDiagramVersion = kDiagramFileVersion;
    // Comes before InitializeDiagram, whose placePowerPoints asks for the selected wire style.
    if (windows != nullptr) windows->refillWireStyles();
    // Passes false because the question was settled above; InitializeDiagram returns nothing, so a
    // cancel inside it would go unnoticed here.
    InitializeDiagram(program.CurrentProjectTemplate, QString(shell::kNoDiagramTitle), false);
    if (windows != nullptr) windows->setStaticControlPositions();
    // Lifted before the redraw, and the panes are shown only after it, so they appear with the
    // finished diagram.
    program.flags.PaintSuspended = false;
    if (redraw) shell::RedrawDiagram();
    if (windows != nullptr) windows->setDiagramPanesVisible(true);
    if (window != nullptr) window->setEnabled(wasEnabled);
    shell::UpdateCommandStates(-1, 0);
}

} // namespace projects
