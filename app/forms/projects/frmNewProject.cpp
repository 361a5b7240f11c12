// The New Project Wizard's frame: the template list, selecting a template,
// the page switch, the buttons and Finish.

#include "app/forms/projects/frmNewProject.h"

#include "app/base/app_message_box.h"
#include "app/base/dialog_keys.h"
#include "app/base/events.h"
#include "app/base/file_helpers.h"
#include "app/base/fonts.h"
#include "app/base/form_helpers.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/twips.h"
#include "app/base/window_position_rule.h"
#include "app/forms/projects/wizard_spin_box.h"
#include "app/projects/project_template_checks.h"
#include "app/projects/project_template_file.h"
#include "app/projects/project_templates.h"
#include "platform/user/message_box.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <optional>

using namespace platform::user;
using shell::Program;

namespace {

// Runs the wizard on one shared record, Program().CurrentProjectTemplate. The constructor builds
// all pages, fills the list and selects the template used last; SelectTemplate loads a file and
// shows it, and ShowWizardPage moves between the pages. Texts typed in the path boxes are written
// back by writePathBoxes before a page switch, a check or a save. Finish saves a record that
// passes firstTemplateFault and leaves its path in PRV_RetPath with PRV_Cancel false, while
// closing or rejecting sets PRV_Cancel to true.
constexpr int32_t kOpenWidthTwips = 11400;
constexpr int32_t kOpenHeightTwips = 8580;
// The setting that finish writes and the constructor reads to preselect a template.
constexpr char kLastTemplateKey[] = "Last Template Name";
constexpr char kWizardCaption[] = "New Project Wizard";

// Indices into Command1; their order must match the captions in buildButtons.
enum Button : size_t { kPrevious, kNext, kFinish, kSaveAs, kDelete };

// The page and the name of the first template field that the template reader would refuse.
struct TemplateFault {
    int32_t page;
    QString field;
};

// Tests in page order and reports just the first fault, so the user is led to one page at a time.
// An empty result means that the record can be saved.
std::optional<TemplateFault> firstTemplateFault(const ProjectTemplate& record) {
    const ProjectTemplateGrid& grid = record.grid;
    // Written as two positive comparisons, so a NaN fails and is refused as well. The spacings are
    // tested first because the column and rung limits below are computed from them.
    const auto spacingOk = [](float spacing) { return spacing >= 0.0f && spacing <= 100.0f; };
    if (!spacingOk(grid.horizontalSpacing) || !spacingOk(grid.verticalSpacing)) {
        return TemplateFault{1, "diagram spacing"};
    }
    if (grid.columns < 1 || grid.columns > projects::TemplateColumnLimit(grid.horizontalSpacing)) {
        return TemplateFault{1, "number of columns"};
    }
    if (grid.rungs < 1 || grid.rungs > projects::TemplateRungLimit(grid.verticalSpacing)) {
        return TemplateFault{1, "number of rungs"};
    }
    const ProjectTemplateDocuments& documents = record.documents;
    // Generic because the four documents are passed in as their own record members; PageOf brings
    // each into the form that the page rule takes.
    const auto holds = [](const auto& page) { return projects::PageRuleHolds(projects::PageOf(page)); };
    if (!holds(documents.mainDocument)) return TemplateFault{2, "main document's page"};
    if (!holds(documents.wireLabels)) return TemplateFault{3, "wire-label page"};
    if (!holds(documents.workbook)) return TemplateFault{4, "workbook's page"};
    if (!holds(documents.notes)) return TemplateFault{5, "notes' page"};
    // The check gets a copy, so whatever it may change stays out of the record, which is const
    // here. Since spacing, counts and pages have passed by now, a refusal is put down to the sound
    // effects.
    ProjectTemplate checked = record;
    if (!projects::CheckProjectTemplate(checked)) return TemplateFault{1, "sound effects"};
    return std::nullopt;
}

} // namespace

frmNewProject::frmNewProject(QWidget* owner) : QDialog(owner) {
    setObjectName("frmNewProject");
    setWindowTitle(kWizardCaption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setMinimumSize(kLeastWidth, kLeastHeight);
    QFont face("MS Sans Serif");
    face.setPointSizeF(8.25);
    setFont(face);
    buildTabs();
    buildTemplateList();
    buildSettingsPage();
    // The table lets one builder serve three pages: each row carries the address of its browse
    // button member and a pointer to its document within the record. The two null pointers are
    // filled in by buildDocumentPage.
    m_documents[0] = {kMainDocumentPage, nullptr, nullptr, &cmdDocumentBrowse, &ProjectTemplateDocuments::mainDocument,
                      "Document Path", "Document Type"};
    m_documents[1] = {kWorkbookPage, nullptr, nullptr, &cmdWorkbookBrowse, &ProjectTemplateDocuments::workbook,
                      "Workbook Path", "Workbook Type"};
    m_documents[2] = {kNotesPage, nullptr, nullptr, &cmdNotesBrowse, &ProjectTemplateDocuments::notes, "Notes Path",
                      "Notes Type"};
    buildDocumentPage(m_documents[0], "Document", "txDocument");
    buildLabelsPage();
    buildDocumentPage(m_documents[1], "Workbook", "txWorkbook");
    buildDocumentPage(m_documents[2], "Notes", "txNotes");
    // These members are second names for the widgets in the table, so they can be taken only after
    // the three buildDocumentPage calls.
    txDocument = m_documents[0].preview;
    txWorkbook = m_documents[1].preview;
    txNotes = m_documents[2].preview;
    txtDocumentFileName = m_documents[0].path;
    txtWorkbookFileName = m_documents[1].path;
    txtNotesFileName = m_documents[2].path;
    buildButtons();
    m_built = true;
    resize(shell::TwipsToPixels(kOpenWidthTwips), shell::TwipsToPixels(kOpenHeightTwips));
    // Must precede the list font, which takes its family from the form's font. Fitting to the
    // captions follows font and skin, as both can change the room a caption needs.
    shell::ReplaceFormFont(this, "MS Sans Serif", Program().fonts.InterfaceFont);
    // The list in the interface font at 8 points, plain.
    QFont listFont(font().family());
    listFont.setPointSize(8);
    ctlistTemplates->setFont(listFont);
    if (Program().skin.SkinLoaded) ApplySkin();
    fitToCaptions();
    shell::CenterFormOnScreen(this);

    UpdateWizardButtons();
    FillTemplateList();
    ShowWizardPage(0);
    const QString last = projects::ReadWizardSetting(kLastTemplateKey, projects::kDefaultTemplateName);
    // List items carry no extension while the search takes a file name, hence the added extension.
    // If the remembered template is gone, the first item is taken; with an empty list nothing is
    // selected.
    int32_t chosen = projects::FindTemplateInList(projectItems(), last + projects::kTemplateExtension);
    if (chosen < 0 && ctlistTemplates->count() > 0) chosen = 0;
    if (chosen >= 0) SelectTemplate(chosen);
}

// A box that loses the focus while the window is being destroyed reports its
// edit; by then there is no window left to take it.
frmNewProject::~frmNewProject() {
    // Cuts the connections from each descendant to this window, whatever the signal, including
    // lambdas that have the window as context. Connections among the children are left alone.
    for (QObject* child : findChildren<QObject*>()) QObject::disconnect(child, nullptr, this, nullptr);
}

// Keeps the list order, so a position found in the result is also a row of the list.
QStringList frmNewProject::projectItems() const {
    QStringList items;
    for (int32_t i = 0; i < ctlistTemplates->count(); ++i) items << ctlistTemplates->item(i)->text();
    return items;
}

void frmNewProject::buildTemplateList() {
    ctlistTemplates = new QListWidget(picPage[0]);
    ctlistTemplates->setObjectName("ctlistTemplates");
    connect(ctlistTemplates, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { SelectTemplate(ctlistTemplates->row(item)); });
    // The first click of a double click has already loaded the template through itemClicked, so
    // finish finds it selected.
    connect(ctlistTemplates, &QListWidget::itemDoubleClicked, this, [this] { finish(); });
}

void frmNewProject::buildButtons() {
    const char* captions[] = {"Previous", "Next", "Finish", "Save Template As...", "Delete Template..."};
    for (size_t i = 0; i < Command1.size(); ++i) {
        Command1[i] = new QPushButton(captions[i], this);
        Command1[i]->setObjectName(QString("Command1(%1)").arg(i));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Return would then
        // press one of them.
        Command1[i]->setAutoDefault(false);
    }
    // Previous and Next click the neighbouring page's option button, so they share its path. The
    // index stays in range because UpdateWizardButtons disables Previous on page 0 and Next on the
    // last page.
    connect(Command1[kPrevious], &QPushButton::clicked, this, [this] { ssoptPage[m_page - 1]->click(); });
    connect(Command1[kNext], &QPushButton::clicked, this, [this] { ssoptPage[m_page + 1]->click(); });
    connect(Command1[kFinish], &QPushButton::clicked, this, [this] { finish(); });
    connect(Command1[kSaveAs], &QPushButton::clicked, this, [this] { saveTemplateAs(); });
    connect(Command1[kDelete], &QPushButton::clicked, this, [this] { DeleteSelectedTemplate(); });
    // The wizard has neither a default nor a cancel button: Return is left to
    // its controls, and Escape closes it as its close box does.
    shell::SetDialogKeyButtons(this, nullptr, nullptr);
}

// Clearing the list also drops the current row, so a caller has to select an item again
// afterwards.
void frmNewProject::FillTemplateList() {
    ctlistTemplates->clear();
    ctlistTemplates->addItems(projects::TemplateListNames(projects::ProjectTemplatesFolder()));
}

// An index outside the list is ignored and leaves the title and the loaded record as they are.
// DeleteSelectedTemplate relies on this when it passes -1 for an emptied list.
void frmNewProject::SelectTemplate(int32_t index) {
    if (index < 0 || index >= ctlistTemplates->count()) return;
    // Changing the row from code does not emit itemClicked, so this does not call itself again.
    ctlistTemplates->setCurrentRow(index);
    const QString item = ctlistTemplates->item(index)->text();
    setWindowTitle(QString(kWizardCaption) + "   [" + item + "]");
    projects::LoadProjectTemplate(
        shell::CombinePath(projects::ProjectTemplatesFolder(), item + projects::kTemplateExtension));
    ShowTemplateInWizard();
    UpdateWizardButtons();
}

void frmNewProject::ShowWizardPage(int32_t page) {
    if (page < 0 || page >= kPages) return;
    for (QWidget* each : picPage) each->hide();
    // Comes before the new page is shown, so that a path typed on the page being left is in the
    // record by the time a page reads it.
    writePathBoxes();
    projects::ShowWizardPageHelp(page);
    for (const DocumentPage& document : m_documents) document.preview->hide();
    m_page = page;
    picPage[page]->show();
    // Lets the new page paint before the previews are loaded, which can take a while.
    shell::ProcessPendingEvents();
    for (DocumentPage& document : m_documents) {
        if (document.page == page) showDocumentPage(document);
    }
    if (page == kLabelsPage) {
        const LabelDocument& labels = Program().CurrentProjectTemplate.documents.wireLabels;
        // The label sheet is drawn on the first visit that finds a label name; later visits keep
        // the drawing while m_labelsDrawn is set.
        if (!projects::TemplateText(labels.name).empty() && !m_labelsDrawn) {
            DrawLabelSheetPreview(labels);
            m_labelsDrawn = true;
        }
    }
    UpdateWizardButtons();
    // Brings the option button into step when the page was chosen by a direct call, as the
    // constructor does.
    ssoptPage[page]->setChecked(true);
}

void frmNewProject::UpdateWizardButtons() {
    Command1[kPrevious]->setEnabled(m_page >= 1);
    Command1[kNext]->setEnabled(m_page <= kPages - 2);
    Command1[kDelete]->setVisible(m_page == 0);
    // Finish needs something to hand back: a selected item or a template saved into another
    // folder.
    Command1[kFinish]->setEnabled(ctlistTemplates->currentRow() >= 0 || !m_savedAsPath.isEmpty());
}

void frmNewProject::DeleteSelectedTemplate() {
    const int32_t index = ctlistTemplates->currentRow();
    if (index < 0) return;
    // The test goes by row and not by name, so it depends on TemplateListNames putting the default
    // template first.
    if (index == 0) {
        shell::AppMsgBox("The 'Default' template cannot be deleted.", MB_OK | MB_ICONASTERISK, "Delete Template");
        return;
    }
    if (shell::AppMsgBox("Are you sure that you want to delete this template?", MB_YESNO | MB_ICONQUESTION,
                         "Delete Template") != IDYES) {
        return;
    }
    const QString item = ctlistTemplates->item(index)->text();
    const shell::FileErrorResult result = shell::DeleteFiles(
        shell::CombinePath(projects::ProjectTemplatesFolder(), item + projects::kTemplateExtension));
    // On failure the item stays in the list, since its file may still be there.
    if (result.number != 0) {
        shell::AppMsgBox("The following error has occurred while trying to delete the project template:\r\n\r\n" +
                             result.description,
                         MB_OK);
        return;
    }
    // takeItem gives up ownership of the item, so it has to be deleted here.
    delete ctlistTemplates->takeItem(index);
    // Selects the item that moved up, or the new last one. Of five items, deleting row 3 selects
    // row 3 again, and deleting row 4 also selects row 3. This loads that template in place of the
    // deleted one.
    SelectTemplate(std::min(index, ctlistTemplates->count() - 1));
}

// A template the reader would refuse is not saved: the page that holds the fault is shown instead.
bool frmNewProject::templateReadyToSave() {
    // Must run before the check, or a path still being edited would go unnoticed.
    writePathBoxes();
    const std::optional<TemplateFault> fault = firstTemplateFault(Program().CurrentProjectTemplate);
    if (!fault) return true;
    shell::AppMsgBox("The " + fault->field + " of this project template is not valid. Please change it before "
                                             "finishing.",
                     MB_OK | MB_ICONASTERISK, kWizardCaption);
    // The fault's page number indexes the option buttons directly, with page 0 being the template
    // list.
    ssoptPage[fault->page]->click();
    return false;
}

void frmNewProject::finish() {
    if (!templateReadyToSave()) return;
    const int32_t index = ctlistTemplates->currentRow();
    QString folder = projects::ProjectTemplatesFolder();
    QString name;
    // A selected item takes precedence over a file saved elsewhere, so m_savedAsPath counts only
    // when no row is current.
    if (index >= 0) {
        name = ctlistTemplates->item(index)->text() + projects::kTemplateExtension;
    } else if (!m_savedAsPath.isEmpty()) {
        folder = shell::FolderPartOfPath(m_savedAsPath);
        name = shell::FileNameOfPath(m_savedAsPath);
    } else {
        return;
    }
    const QString written = projects::SaveProjectTemplate(folder, name);
    if (written.isEmpty()) return;  // the failure was reported; the user may try again
    // Uses the name that SaveProjectTemplate returned, which is the one written, instead of the
    // name asked for.
    PRV_RetPath = shell::CombinePath(folder, written);
    // A template from another folder is not remembered, because the constructor looks the name up
    // in the list.
    if (index >= 0) {
        projects::WriteWizardSetting(kLastTemplateKey, ctlistTemplates->item(index)->text().trimmed());
    }
    PRV_Cancel = false;
    accept();
}

void frmNewProject::saveTemplateAs() {
    writePathBoxes();
    const QString folder = projects::ProjectTemplatesFolder();
    QString writtenFolder;
    // The empty name leaves the choice to SaveProjectTemplate, which returns the file name and
    // reports the folder through writtenFolder. An empty result ends the command with list and
    // selection unchanged.
    const QString written = projects::SaveProjectTemplate(folder, QString(), &writtenFolder);
    if (written.isEmpty()) return;
    // Refilling drops the selection. If no item matches the new file, the row stays unset and
    // finish falls through to m_savedAsPath.
    FillTemplateList();
    // Compared as QDir objects, so two spellings of the same folder, such as with and without a
    // final slash, count as equal.
    const bool inList = QDir(writtenFolder) == QDir(folder);
    const int32_t found = inList ? projects::FindTemplateInList(projectItems(), written) : -1;
    if (found >= 0) {
        // Forgets a file saved elsewhere earlier, now that an item of the list stands for the
        // template.
        m_savedAsPath.clear();
        SelectTemplate(found);
        return;
    }
    // Saved into another folder: no item stands for it, so Finish hands that file back.
    m_savedAsPath = shell::CombinePath(writtenFolder, written);
    UpdateWizardButtons();
}

void frmNewProject::closeEvent(QCloseEvent* event) {
    PRV_Cancel = true;
    QDialog::closeEvent(event);
}

// Escape reaches the dialog through reject without a close event, so the cancel flag has to be set
// here as well as in closeEvent.
void frmNewProject::reject() {
    PRV_Cancel = true;
    QDialog::reject();
}

void frmNewProject::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    enforceSizeRule();
}

// At least 760 by 572 pixels, at most 8 pixels wider than the screen, and on the screen.
void frmNewProject::enforceSizeRule() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The flag stops recursion: the move below raises another moveEvent, which calls this method
    // again. A hidden window is left alone, which covers moves made during construction.
    if (m_enforcingRule || screen == nullptr || !isVisible()) return;
    shell::WindowPlacement proposal{x(), y(), width(), height()};
    shell::ApplyWindowPositionRule(proposal, isMaximized(), screen->size().width(), screen->size().height(),
                                   kLeastWidth, kLeastHeight);
    // The rule adjusts the proposal in place; if it comes back unchanged, the window is not
    // touched.
    if (QRect(proposal.x, proposal.y, proposal.cx, proposal.cy) == QRect(x(), y(), width(), height())) return;
    m_enforcingRule = true;
    move(proposal.x, proposal.y);
    resize(proposal.cx, proposal.cy);
    m_enforcingRule = false;
}
