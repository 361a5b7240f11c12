// Walks every command item of the main window's menu sets (the diagram's,
// the documents', the wire labels') in a state that offers it, fires it from
// its opened menu through the real dispatch, and checks that the user sees
// it act: a window, a tick, the document, the diagram or the main window.

#include "app/base/command_bar.h"
#include "app/base/command_ids.h"
#include "app/base/command_states.h"
#include "app/base/global_tables.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "app/base/view_state.h"
#include "app/documents/document_controls.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/bars/document_toolbar.h"
#include "app/documents/links/marked_fields.h"
#include "app/editing/drawing_options.h"
#include "app/forms/symbols/frmSymbolLibrary.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/main_menus.h"
#include "app/forms/symbols/frmSymbolEditor.h"
#include "app/projects/autosave.h"
#include "app/projects/diagram_files.h"
#include "app/symbols/symbol_editor_state.h"
#include "app/shell/command_dispatch.h"
#include "app/shell/window_ports.h"
#include "app/shell/tool_window_startup.h"
#include "app/simulation/power_switch.h"
#include "platform/user/message_box.h"
#include "tests/app/forms/shell/toolbar_window_fixture.h"
#include "tests/app/forms/symbols/symbol_editor_fixture.h"
#include "tests/support/deadline.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/scripted_file_browser.h"
#include "tests/support/symbol_editor_objects.h"
#include "tr10.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextCursor>
#include <QTextTable>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace menu_walk_test {

using namespace commands;
using shell::Program;

// The views a row is walked in, as bits of their MainView numbers: the
// diagram's menu set; the documents' set over the main document (the
// workbook's is the same set, whose action-link items it alone offers); the
// wire labels' set, the documents' over the label sheet.
enum Views : uint8_t { kD = 1 << 0, kT = 1 << 1, kL = 1 << 2, kW = 1 << 3 };

// What is set up before the menus open, so that the item is offered.
enum class State {
    Plain,          // the diagram holds two numbered wires in rung 1; the documents hold a paragraph
    Cells,          // the wires highlighted, as "Select All In Diagram" highlights them
    Objects,        // a drawing object selected
    Copied,         // the wires copied
    Undoable,       // the highlighted wires deleted: undo brings them back
    Redoable,       // that deletion undone
    AutoSaved,      // an autosave copy is there to load
    RecentFiles,    // the four recent-file slots name diagrams
    LoggedOut,      // the project asks for a login
    FullAccess,     // logged in with full access
    WireStyle,      // the cells highlighted, a named wire style to give them, the wires shown in their colours
    Selected,       // a word of the document selected
    Clipboard,      // a text on the clipboard
    DocumentUndo,   // a word typed into the document
    DocumentRedo,   // that typing undone
    Hyperlink,      // the caret in a hyperlink
    ActionLink,     // the caret in a simulation action link
    Table,          // the caret in a table
    Image,          // the document holds a picture
    TextFrame,      // the document holds a text frame
    PageLayout,     // the document in page layout
    Zoomed,         // the document at 75 %
    LabelTemplate,  // a wire-label template chosen
};

// What the user sees when the command has run.
enum class Effect {
    Window,      // a window opens (a dialog, a message, a tool window, the desktop's browser or mail program)
    Tick,        // its menu, opened again, shows an item changed (a tick, an item offered)
    Document,    // the shown document looks different
    Diagram,     // the diagram pane looks different
    LetGo,       // the diagram pane looks different once the highlight that hid it is let go
    MainWindow,  // the main window looks different (its panes, toolbar, buttons)
    Closes,      // the main window closes
    Nothing,     // rightly nothing visible at once: the reason says why
    Elsewhere,   // proved by a test of its own: the reason names it
};

struct Row {
    int32_t id;
    uint8_t views;
    State state;
    Effect effect;
    const char* reason = "";
    int32_t answer = 0;  // the answer to the question it asks first; 0 the question's default
};

constexpr uint8_t kTL = kT | kL;
using S = State;
using E = Effect;

constexpr const char* kScaleElsewhere = "the measurement scale's ticks and rulers are proved with the document panes";

const Row kRows[] = {
    // The diagram set: File.
    {kNewProjectDefault, kD, S::Plain, E::Diagram, "", platform::user::IDYES},
    {kNewProjectWizard, kD, S::Plain, E::Window, "", platform::user::IDYES},
    {kOpenProject, kD, S::Plain, E::Window},
    {kSaveProjectAs, kD, S::Plain, E::Window},
    {kSaveProject, kD, S::Plain, E::Window},
    {kLogin, kD, S::LoggedOut, E::Window},
    {kExportDiagram, kD, S::Plain, E::Window},
    {kGrabDiagramClip, kD, S::Plain, E::MainWindow},
    {kLoadLastAutoSave, kD, S::AutoSaved, E::Window, "", platform::user::IDNO},
    {kPrintDiagram, kD, S::Plain, E::Window},
    {kPrintDocument, kD, S::Plain, E::Window},
    {kPrintLabels, kD, S::LabelTemplate, E::Window},
    {kPrintWorkbook, kD, S::Plain, E::Window},
    {kPrintNotes, kD, S::Plain, E::Window},
    {kDiagramPrinterSetup, kD, S::Plain, E::Window},
    {kDocumentPrinterSetup, kD, S::Plain, E::Window},
    {kLabelsPrinterSetup, kD, S::LabelTemplate, E::Window},
    {kWorkbookPrinterSetup, kD, S::Plain, E::Window},
    {kNotesPrinterSetup, kD, S::Plain, E::Window},
    {kRecentDiagram1, kD, S::RecentFiles, E::Window},
    {kRecentDiagram2, kD, S::RecentFiles, E::Window},
    {kRecentDiagram3, kD, S::RecentFiles, E::Window},
    {kRecentDiagram4, kD, S::RecentFiles, E::Window},
    {kExit, kD, S::Plain, E::Closes},
    // Edit.
    {kUndo, kD, S::Undoable, E::Diagram},
    {kRedo, kD, S::Redoable, E::Diagram},
    {kCutDiagramSelection, kD, S::Cells, E::Diagram},
    {kCopyDiagramSelection, kD, S::Cells, E::Tick},
    {kPasteToDiagram, kD, S::Copied, E::Diagram},
    {kDeleteDiagramSelection, kD, S::Cells, E::Diagram},
    {kDrawingObjectOptions, kD, S::Objects, E::Window},
    {kInsertDeleteRungsAndColumns, kD, S::Plain, E::Window},
    {kWireStyle, kD, S::WireStyle, E::LetGo},
    {kClearWireLabels, kD, S::Cells, E::Diagram},
    {kLockUnlockWireLabels, kD, S::Cells, E::LetGo},
    {kSelectUnselect, kD, S::Plain, E::Diagram},
    {kInsertDiagramTemplate, kD, S::Plain, E::Window},
    {kSaveDiagramTemplate, kD, S::Cells, E::Window},
    // View, the power and Options.
    {kSplitVertically, kD, S::Plain, E::MainWindow},
    {kSplitHorizontally, kD, S::Plain, E::MainWindow},
    {kShowPanelButtons, kD, S::Plain, E::Window},
    {kShowVolumeControls, kD, S::Plain, E::Window},
    {kShowSymbolLibrary, kD, S::Plain, E::Window},
    {kSymbolGrid, kD, S::Plain, E::Tick},
    {kReferenceBoxes, kD, S::Plain, E::Tick},
    {kDrawingLayer, kD, S::Plain, E::Tick},
    {kPowerOn, kD, S::Plain, E::MainWindow},
    {kLadderDiagramOptions, kD, S::Plain, E::Window},
    {kEnvironmentOptions, kD, S::Plain, E::Window},
    {kProjectOptions, kD, S::FullAccess, E::Window},
    {kChangeDiagramSize, kD, S::Plain, E::Window},
    {kSoundEffectsEnabled, kD, S::Plain, E::Tick},
    {kSetupSoundEffects, kD, S::Plain, E::Window},
    {kSnapObjectsToGrid, kD, S::Plain, E::Tick},
    // Electrical Components, Draw, Tools and Help.
    {kAddThreePhasePowerPoints, kD, S::Plain, E::Diagram},
    {kAddSinglePhaseTwoWirePowerPoints, kD, S::Plain, E::Diagram},
    {kAddSinglePhaseThreeWirePowerPoints, kD, S::Plain, E::Diagram},
    {kAddThreePhaseTransformer, kD, S::Plain, E::Diagram},
    {kAddCtSingleWindingTransformer, kD, S::Plain, E::Diagram},
    {kAddCtParallelWindingTransformer, kD, S::Plain, E::Diagram},
    {kAddCtSeriesWindingTransformer, kD, S::Plain, E::Diagram},
    {kAddTwoWireSingleWindingTransformer, kD, S::Plain, E::Diagram},
    {kAddTwoWireParallelWindingTransformer, kD, S::Plain, E::Diagram},
    {kAddTwoWireSeriesWindingTransformer, kD, S::Plain, E::Diagram},
    {kAddPlcIo, kD, S::Plain, E::Window},
    {kAddTerminalStrip, kD, S::Plain, E::Window},
    {kAddSoftStarter, kD, S::Plain, E::Window},
    {kAddVariableSpeedDrive, kD, S::Plain, E::Window},
    {kDrawLine, kD, S::Plain, E::MainWindow},
    {kDrawCircle, kD, S::Plain, E::MainWindow},
    {kDrawEllipse, kD, S::Plain, E::MainWindow},
    {kDrawBox, kD, S::Plain, E::MainWindow},
    {kDrawRectangle, kD, S::Plain, E::MainWindow},
    {kDrawRoundedBox, kD, S::Plain, E::MainWindow},
    {kDrawRoundedRectangle, kD, S::Plain, E::MainWindow},
    {kDrawTextBox, kD, S::Plain, E::MainWindow},
    {kPrintTechnicalInformation, kD, S::Plain, E::Window},
    {kPrintGeneralInformation, kD, S::Plain, E::Window},
    {kHelpIndex, kD, S::Plain, E::Window},
    {kDownloadWizard, kD, S::Plain, E::Window},
    {kEmailSupport, kD, S::Plain, E::Window},
    {kHomePage, kD, S::Plain, E::Window},
    {kVersionHistoryPage, kD, S::Plain, E::Window},
    {kLearningCenterPage, kD, S::Plain, E::Window},
    {kAbout, kD, S::Plain, E::Window},
    // The document set: File.
    {kDocumentNewProjectDefault, kT, S::Plain, E::Document, "", platform::user::IDYES},
    {kDocumentNewProjectWizard, kTL, S::Plain, E::Window, "", platform::user::IDYES},
    {kDocumentOpenProject, kTL, S::Plain, E::Window},
    {kDocumentSaveProject, kTL, S::Plain, E::Window},
    {kDocumentSaveProjectAs, kTL, S::Plain, E::Window},
    {kExportDocument, kTL, S::Plain, E::Window},
    {kDocumentLoadLastAutoSave, kTL, S::AutoSaved, E::Window, "", platform::user::IDNO},
    {kDocumentPrintDiagram, kTL, S::Plain, E::Window},
    {kDocumentPrintDocument, kTL, S::Plain, E::Window},
    {kDocumentPrintLabels, kTL, S::LabelTemplate, E::Window},
    {kDocumentPrintWorkbook, kTL, S::Plain, E::Window},
    {kDocumentPrintNotes, kTL, S::Plain, E::Window},
    {kDocumentDiagramPrinterSetup, kTL, S::Plain, E::Window},
    {kDocumentDocumentPrinterSetup, kTL, S::Plain, E::Window},
    {kDocumentLabelsPrinterSetup, kTL, S::LabelTemplate, E::Window},
    {kDocumentWorkbookPrinterSetup, kTL, S::Plain, E::Window},
    {kDocumentNotesPrinterSetup, kTL, S::Plain, E::Window},
    {kPageSetup, kT, S::Plain, E::Window},
    {kDocumentRecentDiagram1, kTL, S::RecentFiles, E::Window},
    {kDocumentRecentDiagram2, kTL, S::RecentFiles, E::Window},
    {kDocumentRecentDiagram3, kTL, S::RecentFiles, E::Window},
    {kDocumentRecentDiagram4, kTL, S::RecentFiles, E::Window},
    {kDocumentExit, kTL, S::Plain, E::Closes},
    // Edit.
    {kDocumentUndo, kT, S::DocumentUndo, E::Document},
    {kDocumentRedo, kT, S::DocumentRedo, E::Document},
    {kDocumentCut, kT, S::Selected, E::Document},
    {kDocumentCopy, kT, S::Selected, E::Tick},
    {kDocumentPaste, kT, S::Clipboard, E::Document},
    {kDocumentDelete, kT, S::Selected, E::Document},
    {kDocumentSelectAll, kT, S::Plain, E::Document},
    {kDocumentFind, kT, S::Plain, E::Window},
    {kDocumentReplace, kT, S::Plain, E::Window},
    {kEditHyperlink, kT, S::Hyperlink, E::Window},
    {kEditActionLink, kW, S::ActionLink, E::Window},
    // View.
    {kNormalView, kT, S::PageLayout, E::Document},
    {kPageLayoutView, kT, S::Plain, E::Document},
    {kFloatingTextView, kT, S::Plain, E::Document},
    {kHeadersAndFooters, kT, S::PageLayout, E::Document},
    {kControlCharacters, kT, S::Plain, E::Document},
    {kUsStandardScale, kTL, S::Plain, E::Elsewhere, kScaleElsewhere},
    {kMetricScale, kTL, S::Plain, E::Elsewhere, kScaleElsewhere},
    {kZoom10, kTL, S::Plain, E::Document},
    {kZoom20, kTL, S::Plain, E::Document},
    {kZoom25, kTL, S::Plain, E::Document},
    {kZoom50, kTL, S::Plain, E::Document},
    {kZoom75, kTL, S::Plain, E::Document},
    {kZoom100, kTL, S::Zoomed, E::Document},
    {kZoom150, kTL, S::Plain, E::Document},
    {kZoom200, kTL, S::Plain, E::Document},
    {kZoom250, kTL, S::Plain, E::Document},
    {kZoom300, kTL, S::Plain, E::Document},
    {kZoom400, kTL, S::Plain, E::Document},
    // Insert.
    {kInsertActionLink, kW, S::Plain, E::Window},
    {kInsertHyperlink, kT, S::Plain, E::Window},
    {kInsertTextFile, kT, S::Plain, E::Window},
    {kInsertImage, kT, S::Plain, E::Window},
    {kInsertTextFrame, kT, S::Plain, E::Document},
    {kInsertSection, kT, S::Plain, E::Document},
    {kInsertPage, kT, S::PageLayout, E::Document},
    // Format.
    {kFormatCharacters, kT, S::Plain, E::Window},
    {kFormatParagraph, kT, S::Plain, E::Window},
    {kFormatTabs, kT, S::Plain, E::Window},
    {kBulletAttributes, kT, S::Plain, E::Window},
    {kDecimalList, kT, S::Plain, E::Document},
    {kLowerAlphaList, kT, S::Plain, E::Document},
    {kUpperAlphaList, kT, S::Plain, E::Document},
    {kLowerRomanList, kT, S::Plain, E::Document},
    {kUpperRomanList, kT, S::Plain, E::Document},
    {kBulletList, kT, S::Plain, E::Document},
    {kFormatStyles, kT, S::Plain, E::Window},
    {kFormatImages, kT, S::Image, E::Window},
    {kFormatTextFrames, kT, S::TextFrame, E::Window},
    {kTextFrameMarkers, kT, S::TextFrame, E::Document},
    {kTextColor, kT, S::Plain, E::Window},
    {kBackgroundColor, kT, S::Plain, E::Window},
    // Table.
    {kInsertTable, kT, S::Plain, E::Window},
    {kInsertColumnLeft, kT, S::Table, E::Document},
    {kInsertColumnRight, kT, S::Table, E::Document},
    {kInsertRowAbove, kT, S::Table, E::Document},
    {kInsertRowBelow, kT, S::Table, E::Document},
    {kDeleteTable, kT, S::Table, E::Document},
    {kDeleteTableColumn, kT, S::Table, E::Document},
    {kDeleteTableRow, kT, S::Table, E::Document},
    {kSplitTableAbove, kT, S::Table, E::Document},
    {kSplitTableBelow, kT, S::Table, E::Document},
    {kSelectTable, kT, S::Table, E::Document},
    {kSelectTableRow, kT, S::Table, E::Document},
    {kSelectTableCell, kT, S::Table, E::Document},
    {kTableGridLines, kT, S::Table, E::Document},
    {kTableProperties, kT, S::Table, E::Window},
    // Help.
    {kDocumentHelpIndex, kTL, S::Plain, E::Window},
    {kDocumentDownloadWizard, kTL, S::Plain, E::Window},
    {kDocumentEmailSupport, kTL, S::Plain, E::Window},
    {kDocumentHomePage, kTL, S::Plain, E::Window},
    {kDocumentVersionHistoryPage, kTL, S::Plain, E::Window},
    {kDocumentLearningCenterPage, kTL, S::Plain, E::Window},
    {kDocumentAbout, kTL, S::Plain, E::Window},
    // The wire labels' set: the document set over the label sheet.
    {kDocumentNewProjectDefault, kL, S::Plain, E::Document, "", platform::user::IDYES},
    {kApplyWireNumbersToLabel, kL, S::LabelTemplate, E::Window},
    {kWireLabelTemplateSetup, kL, S::Plain, E::Window},
    {kRemoveLabelTemplate, kL, S::LabelTemplate, E::Window},
    {kPageSetup, kL, S::LabelTemplate, E::Window},
};

// A row walked in one of its views.
struct Walk {
    Row row;
    int32_t view;
};

std::vector<Walk> walks() {
    std::vector<Walk> all;
    for (const Row& row : kRows) {
        for (int32_t view = 0; view <= shell::kWorkbookView; ++view) {
            if ((row.views & (1 << view)) != 0) all.push_back({row, view});
        }
    }
    return all;
}

void PrintTo(const Walk& walk, std::ostream* out) { *out << "item " << walk.row.id << " in view " << walk.view; }

std::string nameOf(const testing::TestParamInfo<Walk>& info) {
    static const char* const kViewNames[] = {"Diagram", "Document", "WireLabels", "Workbook"};
    return std::string(kViewNames[info.param.view]) + "_" + std::to_string(info.param.row.id);
}

// The main window laid out over the diagram, its menus built and connected
// to the dispatch, active so that its menus and shortcuts work; every window
// a command opens is noted and closed.
class MenuWalkWindow : public testing_support::ToolbarWindowTest {
protected:
    void SetUp() override {
        ToolbarWindowTest::SetUp();
        if (HasFatalFailure()) return;
        QApplication::setCursorFlashTime(0);  // a caret that blinks would look like a change
        QApplication::clipboard()->clear();
        noteSystemWindows();
        // Closing the window in a test ends no process.
        Program().seams.EndProcess = [] {};
        m_window->BuildMenu();
        shell::ConnectMainCommands(*m_window);
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get(), testing_support::kWaitDeadlineMs));
        // What start-up loads and enables before the menus are used.
        ASSERT_TRUE(shell::InitializeGlobals(TRELLISANDE_DATA_FOLDER));
        Program().ApplicationFolders.HelpFile = TRELLISANDE_DATA_FOLDER "/Program Files/Trellisande.chm";
        Program().windows.SymbolLibraryWindow = new frmSymbolLibrary(m_window.get());
        editing::LoadDrawingOptionsWindow();
        editing::InitializeDrawingOptionsWindow();
        ADDFONTNAMETOFONTTABLE("Arial");
        shell::PlaceFormatTextBox();
        shell::GiveFormatTextBoxesToEngine();
        simulation::EnablePowerSwitchPicture();
        Program().flags.ScreenReady = true;
        buildDiagram();
        m_window->ShowMainView(0);
    }
    void TearDown() override {
        Program().seams.LoadFileBrowser = nullptr;
        ToolbarWindowTest::TearDown();
    }

    CommandBar& bar() { return *m_window->commandbarMainMenu; }
    documents::DocumentTextControl& text(int32_t kind) { return *m_window->Documents->txMainDocument[kind]; }
    documents::DocumentTextControl& shownText() { return text(Program().views.CurrentDocumentKind); }

    // The system's windows that commands open through the program's seams.
    void noteSystemWindows() {
        shell::ProgramSeams& seams = Program().seams;
        seams.OpenWebAddress = [this](const QString& address) { return opened("desktop " + address); };
        seams.ShellOpen = [this](const QString& path) { return opened("desktop " + path); };
        seams.PrinterSetupDialog = [this](auto&, QWidget*) { return opened("printer setup") != 0; };
        seams.PickColour = [this](int32_t, QWidget*) -> std::optional<int32_t> {
            opened("colour dialog");
            return std::nullopt;
        };
        testing_support::installScriptedFileBrowser(m_browser);
    }
    int32_t opened(const QString& what) {
        m_windows.push_back(what.toStdString());
        return 0;
    }

    // Two wires of rung 1 with their numbers: a new project, a cut or a
    // cleared label shows in the pane.
    void buildDiagram() {
        testing_support::putWire(1, 1, 1);
        testing_support::putWire(1, 1, 2);
        for (const int32_t column : {1, 2}) {
            SETLADINDEXDESCRIPTIONPTR(1, 1, column, EDITELEMENTINDESCRIPTIONTEXTARRAY(0, "W7"));
        }
        // A paragraph longer than the window is wide, so that the views wrap it apart.
        const QString paragraph = QString("pump\tmotor starts when the float switch closes. ").repeated(8);
        for (int32_t kind = 0; kind < 4; ++kind) {
            if (kind != 1) text(kind).setPlainText(paragraph);
        }
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        shell::RedrawDiagram();
    }

    // The used grid, as "Select All In Diagram" selects it.
    void highlightCells() { fire(kSelectUnselect); }

    // The diagram pane once "Select/Unselect" has let the highlight go.
    QImage diagramLetGo() {
        fire(kSelectUnselect);
        QCoreApplication::sendPostedEvents();
        return m_window->picwindow[0]->grab().toImage();
    }

    // A step of a state's set-up, chosen from its opened menu.
    void fire(int32_t id) { openMenusOf(id)->trigger(); }

    void chooseLabelTemplate() {
        LabelDocument page{};
        ACCESSLABELDOCUMENT(0, &page);
        std::memset(page.name, ' ', sizeof page.name);
        std::memcpy(page.name, "Avery", 5);
        ACCESSLABELDOCUMENT(1, &page);
        shell::UpdateCommandStates(-1, 0);
    }

    void caretAt(int32_t position) {
        QTextCursor caret = shownText().textCursor();
        caret.setPosition(position);
        shownText().setTextCursor(caret);
    }

    void setUp(State state) {
        switch (state) {
        case State::Plain: break;
        case State::Cells: highlightCells(); break;
        case State::Objects: {
            const int32_t object = testing_support::addDrawingObject(tr10::kObjectRectangle, 40, 40, 120, 90);
            SETDRAWINGOBJECTSTATUS(0, object, tr10::kObjectSelectedWithHandles);
            shell::RedrawDiagram();
            break;
        }
        case State::Copied:
            highlightCells();
            fire(kCopyDiagramSelection);
            break;
        case State::Undoable:
            highlightCells();
            fire(kDeleteDiagramSelection);
            break;
        case State::Redoable:
            setUp(State::Undoable);
            fire(kUndo);
            break;
        case State::AutoSaved:
            ACCESSDIAGRAMMODIFIEDFLAG(1);
            ASSERT_TRUE(projects::KeepUnsavedChangesForRecovery());
            Program().flags.AutoSaveCopyAvailable = true;
            break;
        case State::RecentFiles:
            Program().Settings.recentDiagrams = {"/nowhere/a.lad", "/nowhere/b.lad", "/nowhere/c.lad",
                                                 "/nowhere/d.lad"};
            projects::RebuildRecentFilesMenu();
            break;
        case State::LoggedOut: Program().session.DiagramLoginState = -1; break;
        case State::FullAccess: Program().session.DiagramLoginState = 1; break;
        case State::WireStyle: {
            // The wires drawn in an unnamed style; the menu offers the named "Red".
            ACCESSDIAGRAMWIRESTYLEARRAY(1, 2);
            DiagramWireStyle red{};
            std::copy_n("Red", 3, red.name);
            red.color = 0x000000FF;
            ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(1, 1, &red);
            for (const int32_t column : {1, 2}) {
                LadIndexCell cell{};
                GETLADINDEX(1, 1, column, &cell);
                cell.wireStyles[4] = cell.wireStyles[5] = 2;
                SETLADINDEX(1, 1, column, &cell);
            }
            // The wire-colour button released: the wires in their own colours.
            if (!m_window->ribWireColors->Value()) QTest::mouseClick(m_window->ribWireColors, Qt::LeftButton);
            QTest::mouseClick(m_window->ribWireColors, Qt::LeftButton);
            highlightCells();
            break;
        }
        case State::Selected: {
            QTextCursor caret = shownText().textCursor();
            caret.setPosition(0);
            caret.setPosition(4, QTextCursor::KeepAnchor);
            shownText().setTextCursor(caret);
            break;
        }
        case State::Clipboard: QApplication::clipboard()->setText("relay "); break;
        case State::DocumentUndo:
            caretAt(0);
            shownText().insertPlainText("big ");
            break;
        case State::DocumentRedo:
            setUp(State::DocumentUndo);
            shownText().undo();
            break;
        case State::Hyperlink:
        case State::ActionLink:
            caretAt(5);
            shownText().InsertField("start");
            shownText().SetFieldData(state == State::Hyperlink ? QString("https://example.com")
                                                               : QString(documents::kActionLinkMarker) + "10,1,1,1,0");
            shownText().SetFieldType(documents::kLinkFieldType);
            caretAt(7);
            break;
        case State::Table: {
            QTextCursor caret = shownText().textCursor();
            caret.movePosition(QTextCursor::End);
            QTextTable* table = caret.insertTable(3, 2);
            for (int row = 0; row < 3; ++row) {
                table->cellAt(row, 0).firstCursorPosition().insertText("K" + QString::number(row + 1));
            }
            // The middle row: a split above or below parts the table.
            shownText().setTextCursor(table->cellAt(1, 0).firstCursorPosition());
            break;
        }
        case State::Image: {
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(Qt::red);
            QTextCursor caret = shownText().textCursor();
            caret.movePosition(QTextCursor::End);
            caret.insertImage(picture, "relay");
            break;
        }
        case State::TextFrame:
            caretAt(4);
            documents::InsertTextFrameAtCaret(shownText());
            shownText().insertPlainText("framed");
            break;
        case State::PageLayout: fire(kPageLayoutView); break;
        case State::Zoomed: fire(kZoom75); break;
        case State::LabelTemplate: chooseLabelTemplate(); break;
        }
    }

    // Opens the item's menus from the bar down, as a user does; the item's
    // enabled and shown states are those the menus then show.
    // The item's menus are found by the item, whose own menu the Edit menu may
    // fill anew as it opens (the wire styles): the item is found again after.
    QAction* openMenusOf(int32_t id) {
        const std::vector<int32_t> holders = id == kWireStyle ? std::vector<int32_t>{kDiagramEditMenu, kWireColorMenu}
                                                              : bar().holdersOf(bar().find(id));
        for (const int32_t menu : holders) emit bar().popup(menu);
        return bar().find(id);
    }
    bool offered(const QAction* item) {
        for (const int32_t menu : bar().holdersOf(item)) {
            const QAction* holder = bar().menuOf(menu)->menuAction();
            if (!holder->isVisible() || !CommandBar::isEnabled(holder)) return false;
        }
        return item->isVisible() && CommandBar::isEnabled(item);
    }
    // How the item's menu looks: each item's caption, shown, enabled and checked state.
    std::string menuLook(int32_t id) {
        const QAction* item = openMenusOf(id);
        std::string look;
        const std::vector<int32_t> holders = bar().holdersOf(item);
        const QList<QAction*> items = holders.empty() ? m_window->MenuBar->actions()
                                                      : bar().menuOf(holders.back())->actions();
        for (const QAction* each : items) {
            look += each->text().toStdString() + (each->isVisible() ? "+" : "-") +
                    (CommandBar::isEnabled(each) ? "e" : "d") + (each->isChecked() ? "x" : "o") + "|";
        }
        return look;
    }

    // What the user sees before and after: the item's menu, and the picture
    // in which the effect shows (the diagram pane, the shown document or the
    // whole main window); an effect seen elsewhere needs no picture.
    struct Looks {
        QImage picture;
        std::string menu;
    };
    Looks look(int32_t id, Effect effect) {
        // The bars under a document show it anew once an edit is done.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        Looks looks;
        if (effect == Effect::Diagram) looks.picture = m_window->picwindow[0]->grab().toImage();
        if (effect == Effect::Document && Program().views.CurrentDocumentKind >= 0) {
            looks.picture = shownText().grab().toImage();
        }
        if (effect == Effect::MainWindow) looks.picture = m_window->grab().toImage();
        looks.menu = menuLook(id);
        return looks;
    }

    // Fires the item from its menu: a modal window it opens is noted and
    // closed, and so is a window it shows beside the main window.
    void fireNoting(QAction* item, int32_t answer) {
        if (answer != 0) m_messages.answerNext(answer);
        QWidgetList before = QApplication::topLevelWidgets();
        before.removeIf([](const QWidget* widget) { return !widget->isVisible(); });
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr) return;
            opened(QString::fromLatin1(modal->metaObject()->className()) + " " + modal->windowTitle());
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
            else modal->close();
        });
        closer.start(10);
        item->trigger();
        closer.stop();
        QCoreApplication::sendPostedEvents();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible() || before.contains(widget) || widget == m_window.get()) continue;
            opened(QString::fromLatin1(widget->metaObject()->className()) + " " + widget->windowTitle());
        }
        for (const testing_support::BrowserRun& run : m_browser.runs) {
            opened("file browser " + QString::number(run.setupType));
        }
        const std::vector<platform::user::MessageBoxRequest>& messages = m_messages.requests();
        for (size_t n = m_messagesBefore; n < messages.size(); ++n) {
            opened(QString::fromStdString("message " + messages[n].text));
        }
    }

    testing_support::BrowserScript m_browser;
    size_t m_messagesBefore = 0;
    std::vector<std::string> m_windows;
};

class MenuWalk : public MenuWalkWindow, public testing::WithParamInterface<Walk> {};

TEST_P(MenuWalk, AnOfferedItemDoesWhatTheUserCanSee) {
    const Row& row = GetParam().row;
    m_window->ShowMainView(GetParam().view);
    // The wire labels' set is walked with a template chosen: without one it hides its View menu.
    if (GetParam().view == shell::kWireLabelsView) setUp(State::LabelTemplate);
    setUp(row.state);
    ASSERT_FALSE(HasFatalFailure());
    // The state's own windows are not the command's.
    m_messagesBefore = m_messages.requests().size();
    m_browser.runs.clear();
    m_windows.clear();

    // The highlight hides the wires' colours and their labels' lock marks.
    QImage letGoBefore;
    if (row.effect == Effect::LetGo) {
        letGoBefore = diagramLetGo();
        setUp(row.state);
    }
    const Looks before = look(row.id, row.effect);
    QAction* item = openMenusOf(row.id);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(offered(item)) << "the item is not offered in this state";
    fireNoting(item, row.answer);
    if (row.effect == Effect::Closes) {
        EXPECT_FALSE(m_window->isVisible()) << testing::PrintToString(m_windows);
        return;
    }
    const Looks after = look(row.id, row.effect);
    const bool window = !m_windows.empty();
    const bool tick = before.menu != after.menu;
    const bool changed = before.picture != after.picture;
    const std::string seen = "windows: " + testing::PrintToString(m_windows) + ", tick " + std::to_string(tick) +
                             ", picture changed " + std::to_string(changed);
    switch (row.effect) {
    case Effect::Window: EXPECT_TRUE(window) << seen; break;
    case Effect::Tick: EXPECT_TRUE(tick) << seen; break;
    case Effect::Document:
    case Effect::Diagram:
    case Effect::MainWindow: EXPECT_TRUE(changed) << seen; break;
    case Effect::LetGo: EXPECT_NE(diagramLetGo(), letGoBefore) << seen; break;
    case Effect::Nothing:
    case Effect::Elsewhere: {
        EXPECT_STRNE(row.reason, "") << "a row that shows nothing names why";
        break;
    }
    case Effect::Closes: break;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryItem, MenuWalk, testing::ValuesIn(walks()), nameOf);

// Every command item of the menus has its row, and each item a menu set
// offers as it is first shown is walked in that set.
TEST_F(MenuWalkWindow, EveryItemThatTheMenuSetsOfferIsWalkedInItsSet) {
    std::set<std::pair<int32_t, int32_t>> walked;
    for (const Walk& walk : walks()) walked.emplace(walk.view == shell::kWorkbookView ? 1 : walk.view, walk.row.id);
    for (const MainMenuEntry& entry : MainMenuEntries()) {
        if (entry.kind != CommandBar::Kind::Command) continue;
        const bool anywhere = std::any_of(std::begin(kRows), std::end(kRows), [&entry](const Row& row) {
            return row.id == entry.id;
        });
        EXPECT_TRUE(anywhere) << entry.id << " is not walked";
    }
    for (const int32_t view : {0, 1, shell::kWireLabelsView}) {
        m_window->ShowMainView(view);
        if (view == shell::kWireLabelsView) setUp(State::LabelTemplate);
        for (const MainMenuEntry& entry : MainMenuEntries()) {
            if (entry.kind != CommandBar::Kind::Command || !offered(openMenusOf(entry.id))) continue;
            EXPECT_EQ(walked.count({view, entry.id}), 1u) << entry.id << " offered in view " << view;
        }
    }
}

// The symbol editor's menus, walked over a new symbol in the same way: each
// item by its name, in a state of the symbol that offers it.
enum class Symbol {
    Blank,    // a new symbol without objects
    Objects,  // a line and a box in the first frame, neither selected
    Current,  // the line, drawn first, selected with its handles
    Last,     // the box, drawn last, selected with its handles
    Copied,   // the line copied
    Named,    // the objects of a symbol that has its name
};

struct EditorRow {
    const char* item;
    Symbol state;
    Effect effect;  // Diagram: the drawing grid; MainWindow: the editor's window
    const char* reason = "";
    int32_t answer = 0;
};

const EditorRow kEditorRows[] = {
    {"mnuFileSaveas", Symbol::Objects, E::Window},
    {"mnuFileSave", Symbol::Named, E::MainWindow},
    {"mnuFileClear", Symbol::Objects, E::Diagram, "", platform::user::IDYES},
    {"mnuFileExit", Symbol::Blank, E::Closes},
    {"mnuEditCutObject", Symbol::Current, E::Diagram},
    {"mnuEditCopyObject", Symbol::Current, E::Tick},
    {"mnuEditPaste", Symbol::Copied, E::Diagram},
    {"mnuEditDeleteObject", Symbol::Current, E::Diagram},
    {"mnuEditMoveForward", Symbol::Current, E::Tick},
    {"mnuEditMoveBackward", Symbol::Last, E::Tick},
    {"mnuEditObjectCW", Symbol::Current, E::Diagram},
    {"mnuEditObjectCCW", Symbol::Current, E::Diagram},
    {"mnuEditFrameCW", Symbol::Objects, E::Diagram},
    {"mnuEditFrameCCW", Symbol::Objects, E::Diagram},
    {"mnuEditSelectAll", Symbol::Objects, E::Diagram},
    {"mnuEditClearFrame", Symbol::Objects, E::Diagram, "", platform::user::IDYES},
    {"mnuEditProperties", Symbol::Current, E::Window},
};

void PrintTo(const EditorRow& row, std::ostream* out) { *out << row.item; }

std::string editorNameOf(const testing::TestParamInfo<EditorRow>& info) { return info.param.item; }

class SymbolEditorWalk : public testing_support::SymbolEditorTest, public testing::WithParamInterface<EditorRow> {
protected:
    void SetUp() override {
        SymbolEditorTest::SetUp();
        if (HasFatalFailure()) return;
        // The editor's dialogs open through the windows the program registers.
        shell::RegisterWindowPorts();
        showEditor();
    }

    QAction* item(const char* name) { return editor().findChild<QAction*>(name); }
    QMenu* menuOf(const QAction* action) {
        return editor().mnuFile->actions().contains(const_cast<QAction*>(action)) ? editor().mnuFile
                                                                                  : editor().mnuEdit;
    }
    // The menu opened as a click on it opens it, and how its items then look.
    std::string menuLook(QMenu* menu) {
        emit menu->aboutToShow();
        std::string look;
        for (const QAction* each : menu->actions()) {
            look += each->text().toStdString() + (each->isEnabled() ? "e" : "d") + "|";
        }
        return look;
    }

    void setUp(Symbol state) {
        using testing_support::EditorObject;
        if (state == Symbol::Blank) return;
        const bool lineCurrent = state == Symbol::Current || state == Symbol::Copied;
        const int16_t current = tr10::kObjectSelectedWithHandles;
        symbols::AppendWorkingObject(this->state(),
                                     EditorObject(2, {2, 3, 12, 3}, 1, lineCurrent ? current : 0, shell::QBColor(4)));
        symbols::AppendWorkingObject(this->state(), EditorObject(3, {4, 6, 9, 10}, 1,
                                                                 state == Symbol::Last ? current : 0, shell::QBColor(1)));
        editor().ReDrawScreens();
        if (state == Symbol::Copied) {
            emit editor().mnuEdit->aboutToShow();
            editor().mnuEditItem[1]->trigger();
        }
        if (state == Symbol::Named) {
            // A copy of the shipped library to save into.
            const QString library = m_place.path("Walk.SLB");
            ASSERT_TRUE(QFile::copy(SHIPPED_SYMBOL_LIBRARIES "/Default Library.SLB", library));
            QFile(library).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            shell::Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles] = {"Walk.SLB", m_place.path(""),
                                                                                 "Walk"};
            shell::Program().symbols.CurrentSymbolName = "Pump Relay";
        }
    }
};

TEST_P(SymbolEditorWalk, AnOfferedItemDoesWhatTheUserCanSee) {
    const EditorRow& row = GetParam();
    setUp(row.state);
    QAction* action = item(row.item);
    ASSERT_NE(action, nullptr);
    QMenu* menu = menuOf(action);
    const std::string menuBefore = menuLook(menu);
    ASSERT_TRUE(action->isEnabled()) << "the item is not offered in this state";
    const QImage gridBefore = grid().grab().toImage();
    const QImage windowBefore = editor().grab().toImage();
    const size_t asked = m_place.requests().size();
    if (row.answer != 0) m_place.answerNext(row.answer);
    std::vector<std::string> windows;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&windows] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        windows.push_back(std::string(modal->metaObject()->className()));
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        else modal->close();
    });
    closer.start(10);
    action->trigger();
    closer.stop();
    QCoreApplication::processEvents();
    for (size_t n = asked; n < m_place.requests().size(); ++n) windows.push_back(m_place.requests()[n].text);
    if (row.effect == Effect::Closes) {
        EXPECT_FALSE(editor().isVisible()) << testing::PrintToString(windows);
        return;
    }
    const bool tick = menuLook(menu) != menuBefore;
    const bool drawn = grid().grab().toImage() != gridBefore;
    const bool window = editor().grab().toImage() != windowBefore;
    const std::string seen = "windows: " + testing::PrintToString(windows) + ", menu " + std::to_string(tick) +
                             ", grid " + std::to_string(drawn) + ", window " + std::to_string(window);
    switch (row.effect) {
    case Effect::Window: EXPECT_FALSE(windows.empty()) << seen; break;
    case Effect::Tick: EXPECT_TRUE(tick) << seen; break;
    case Effect::Diagram: EXPECT_TRUE(drawn) << seen; break;
    case Effect::MainWindow: EXPECT_TRUE(window) << seen; break;
    case Effect::Nothing:
    case Effect::Elsewhere: {
        EXPECT_STRNE(row.reason, "") << "a row that shows nothing names why";
        break;
    }
    default: ADD_FAILURE() << "no such effect in the symbol editor"; break;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryItem, SymbolEditorWalk, testing::ValuesIn(kEditorRows), editorNameOf);

using SymbolEditorMenus = testing_support::SymbolEditorTest;

TEST_F(SymbolEditorMenus, EveryItemOfTheEditorsMenusIsWalked) {
    std::set<std::string> walked;
    for (const EditorRow& row : kEditorRows) walked.insert(row.item);
    for (const QMenu* menu : {editor().mnuFile, editor().mnuEdit}) {
        for (const QAction* each : menu->actions()) {
            if (each->isSeparator()) continue;
            EXPECT_EQ(walked.count(each->objectName().toStdString()), 1u) << each->objectName().toStdString();
        }
    }
}

} // namespace menu_walk_test
