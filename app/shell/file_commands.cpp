// The File menu's commands: opening and saving through the projects
// subsystem, export, printing and printer set-up, the wire-label page, new
// projects and the two reports.

#include "app/shell/file_commands.h"

#include "app/base/app_message_box.h"
#include "app/base/command_bar.h"
#include "app/base/command_states.h"
#include "app/base/events.h"
#include "app/base/file_browser.h"
#include "app/base/paths.h"
#include "app/base/printer_settings.h"
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "app/base/status_texts.h"
#include "app/base/twips.h"
#include "app/documents/document_file_commands.h"
#include "app/documents/document_files.h"
#include "app/documents/wire_labels/label_page.h"
#include "app/documents/wire_labels/wire_labels.h"
#include "app/forms/projects/frmNewProject.h"
#include "app/forms/shell/frmMain.h"
#include "app/output/diagram_reports.h"
#include "app/output/label_page_styles.h"
#include "app/output/label_page_window.h"
#include "app/output/export_window.h"
#include "app/output/print_diagram.h"
#include "app/output/printer_selection.h"
#include "app/output/printer_setup.h"
#include "app/projects/autosave.h"
#include "app/projects/diagram_files.h"
#include "app/projects/new_diagram.h"
#include "app/projects/project_templates.h"
#include "app/shell/document_actions.h"
#include "tr10.h"

#include <QApplication>
#include <QTabBar>
#include <algorithm>
#include <array>

namespace shell {
namespace {

using namespace platform::user;

constexpr int32_t kLoadProjectSetup = 2;
// Command-bar ids of the two report items, which enableReports looks up to switch them off and on.
constexpr int32_t kTechnicalReportCommand = 210;
constexpr int32_t kGeneralReportCommand = 211;

// FileMenuCommand picks an entry with code - 10, so the order must follow codes 10 to 14: code 12
// gives entry 2, "Labels Printer". Each text is also the section name the printer settings are
// read from and written to, so rewording one would point at a different section.
constexpr std::array<const char*, 5> kPrinterSections = {"Diagram Printer", "Document Printer", "Labels Printer",
                                                         "Workbook Printer", "Notes Printer"};

// Returns a reference into the shared table, so callers see the folder and name as they stand at
// that moment.
RecentFile& diagramSlot() { return Program().tables.RecentFileSlot[kDiagramFiles]; }

QWidget* mainForm() { return Program().windows.MainWindow; }

// Code 4 passes two empty strings and code 5 the recent slot's folder and name; that is all that
// separates "save as" from "save" here.
void saveDiagram(const QString& folder, const QString& name) { projects::SaveCurrentDiagram(folder, name); }

void exportDiagram() {
    // Qt keeps override cursors on a stack, and one restore removes only the top one. The loop
    // that follows empties the stack, so if two are still set when the window returns, both go and
    // the normal pointer comes back.
    output::ShowExportWindow();
    while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
}

// The diagram view first, so that the print preview prints what it shows.
void printDiagram() {
    if (CommandBar* bar = Program().windows.MainMenu; bar != nullptr && bar->tabBar() != nullptr) {
        bar->tabBar()->setCurrentIndex(0);
    }
    // Lets the events raised by the tab change run before printing starts.
    ProcessPendingEvents();
    output::PrintDiagram(0, 0, 0, 0, 0);
}

// A cancelled dialog leaves the section as it was.
void setUpPrinter(const QString& section) {
    // The dialog works on this local copy, and the section is written only when the dialog returns
    // true.
    PrinterSettings printer;
    ReadPrinterSettings(section, printer);
    if (output::ShowPrinterSetupDialog(printer, mainForm())) WritePrinterSettings(section, printer);
}

// Unloading the main window runs the shut-down.
void closeMainWindow() {
    // A close can be refused while the window handles it, so the window may still exist when this
    // returns.
    if (QWidget* window = mainForm()) window->close();
}

// The name and the fifteen values of the page window; the view mode stays the record's.
void takeLabelPage(LabelDocument& record, const LabelDocument& chosen) {
    // The assignment below overwrites the whole record, so the view mode is put aside first and
    // restored after it. With 2 in the record and 0 in the chosen page, the record ends with 2.
    const int32_t viewMode = record.viewMode;
    record = chosen;
    record.viewMode = viewMode;
    output::SetLabelPageName(record, output::LabelPageName(chosen));
}

// Reads the stored page, lets the user edit a copy, then merges it, stores it and rebuilds the
// sheet. Cancelling returns before the session, the stored page or the menus have changed.
void setUpWireLabelPage() {
    const int32_t scale = Program().Settings.measurementScale;
    LabelDocument record = documents::ReadLabelPage(scale);
    LabelDocumentFontInfo font = documents::ReadLabelFont();
    // The window edits this copy, so the record still holds its own view mode when takeLabelPage
    // merges the two.
    LabelDocument chosen = record;
    if (!output::ShowWireLabelPageOptions(scale, chosen)) return;
    // Cleared only after the dialog is accepted: the labels laid out for the old page no longer
    // count as built.
    Program().session.WireLabelsBuilt = false;
    takeLabelPage(record, chosen);
    ACCESSLABELDOCUMENT(1, &record);
    const QString name = output::LabelPageName(record);
    UpdateDocumentMenuCommands(documents::kWireLabelSheet);
    documents::ShowLabelTemplateName(name);
    UpdateLabelToolbarCommands();
    ProcessPendingEvents();
    // A page without a name has nothing to lay out: the document is reset and the build below is
    // skipped.
    if (name.isEmpty()) {
        documents::ResetWireLabelsDocument();
        return;
    }
    // The sheet is prepared from the merged record before the labels are built on it, with pending
    // events run in between.
    documents::PrepareWireLabelSheet(record);
    ProcessPendingEvents();
    documents::BuildWireLabelDocument(record, font, 1, 1, true);
}

// The wire-label sheet's own window; the other documents' text controls have their own dialog.
void setUpDocumentPage() {
    // A kind that is neither the wire-label sheet nor backed by a text control does nothing.
    const int32_t kind = Program().views.CurrentDocumentKind;
    if (kind == documents::kWireLabelSheet) {
        setUpWireLabelPage();
    } else if (documents::DocumentText* text = document_actions::TextOf(kind)) {
        text->ShowPageSetupDialog();
    }
}

// The template has to be loaded before NewDiagram runs; the other way round, the diagram would be
// started before the template was in.
void startNewDiagram(const QString& templatePath) {
    projects::LoadProjectTemplate(templatePath);
    projects::NewDiagram(true, true);
}

void enableReports(bool enabled) {
    CommandBar* bar = Program().windows.MainMenu;
    if (bar == nullptr) return;
    // An item the bar does not have is skipped, so a menu with only one of the reports works too.
    for (const int32_t id : {kTechnicalReportCommand, kGeneralReportCommand}) {
        if (QAction* item = bar->find(id)) CommandBar::setEnabled(item, enabled);
    }
}

// Anything but 0 prints the general report; PrintReportCommand has already limited the code to 0
// and 1.
void printReport(int32_t code) {
    if (code == 0) {
        output::PrintDiagramTechnicalInformation();
    } else {
        output::PrintDiagramGeneralInformation();
    }
}

} // namespace

void FileMenuCommand(int32_t code) {
    switch (code) {
    case 1: OpenProjectCommand(); break;
    case 4: saveDiagram(QString(), QString()); break;
    case 5: saveDiagram(diagramSlot().folder, diagramSlot().name); break;
    case 6: exportDiagram(); break;
    case 8: projects::RecoverAutosaveCopy(); break;
    case 9: printDiagram(); break;
    case 10:
    case 11:
    case 12:
    case 13:
    case 14: setUpPrinter(kPrinterSections[static_cast<size_t>(code - 10)]); break;
    case 15: closeMainWindow(); break;
    default: break;
    }
}

// Codes 1, 4, 5 and 8 mean the same in both menus and are passed on unchanged. The others must not
// be: 11 exits here, but in FileMenuCommand it sets up the document printer.
void DocumentFileCommand(int32_t code) {
    switch (code) {
    case 1:
    case 4:
    case 5:
    case 8: FileMenuCommand(code); break;
    case 6: documents::ExportDocument(Program().views.CurrentDocumentKind); break;
    case 10: setUpDocumentPage(); break;
    case 11: closeMainWindow(); break;
    default: break;
    }
}

void NewProjectCommand(int32_t useWizard) {
    // The second button, No, is the default, so pressing Enter straight away keeps the current
    // project.
    const int32_t answer = AppMsgBox("Are you sure you want to start a new project?",
                                     MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, kDefaultMessageTitle);
    if (answer != IDYES) return;
    if (useWizard == 0) {
        startNewDiagram(CombinePath(Program().ApplicationFolders.ProjectWizardFolder, "Default.tpw"));
    } else {
        frmNewProject wizard(Program().windows.MainWindow);
        wizard.exec();
        // The wizard's results are read after exec returns, while the window object is still in
        // scope; cancelling starts nothing.
        if (!wizard.PRV_Cancel) startNewDiagram(wizard.PRV_RetPath);
    }
    // Reached after a cancelled wizard as well, but not when the question was answered with No.
    SetStatusText(0);
}

void OpenProjectCommand() {
    ProcessPendingEvents();
    // -1 stops the command before the file browser appears, leaving the current diagram open.
    if (projects::PromptSaveChanges() == -1) return;
    RecentFile& slot = diagramSlot();
    const std::unique_ptr<FileBrowser> browser = LoadFileBrowser();
    browser->Setup(kNoOwnerHandle, kLoadProjectSetup, slot.folder, slot.name, true, false);
    if (!browser->PRV_Cancel) projects::OpenDiagram(CombinePath(browser->PRV_RetPath, browser->PRV_RetName));
}

// Errors of the reports are their own to report; the commands come back on whatever happens.
void PrintReportCommand(int32_t code) {
    if (code < 0 || code > 1) return;
    // The reports print on the printer the diagram prints on: the chosen one,
    // else the default, else the first installed printer.
    if (!output::HasCurrentPrinter()) {
        AppMsgBox("There is no printer to print on. To add one, open the desktop's printer settings or the print "
                  "service's page http://localhost:631 and add a printer; the program's own PDF printer is there "
                  "too unless TRELLISANDE_PRINTERS turns it off.",
                  MB_OK | MB_ICONASTERISK);
        return;
    }
    // Both items stay disabled while a report prints, so neither can be started again from the
    // menu if events run meanwhile.
    enableReports(false);
    try {
        printReport(code);
    } catch (const std::exception&) {
    }
    // Enables both items whatever their state was before the command.
    enableReports(true);
}

} // namespace shell
