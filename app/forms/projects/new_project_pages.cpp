// The New Project Wizard's pages: the diagram settings with their limits,
// the three document pages and the wire-label page with its sheet preview.

#include "app/forms/projects/frmNewProject.h"

#include "app/base/browser_setups.h"
#include "app/base/file_browser.h"
#include "app/base/global_tables.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/single_byte_box.h"
#include "app/base/wait_pointer.h"
#include "app/forms/projects/frmNewProjectPageOptions.h"
#include "app/forms/projects/wizard_spin_box.h"
#include "app/projects/project_template_checks.h"
#include "app/projects/project_template_file.h"
#include "platform/text/cp1252.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

using shell::Program;

namespace {

// Builds the wizard's settings, document and label pages and ties their widgets to the program's
// current project template. The build methods create the widgets and connect handlers that write
// each accepted edit straight into that record, so the record, not the widgets, holds the result.
// ShowTemplateInWizard carries values the other way and needs the widgets built first;
// writePathBoxes gathers path texts back into the record. The document pages share one set of
// methods, each call being told by its DocumentPage which widgets, settings and stored keys to
// use. Text passes through setField or SetTemplateText on its way into the fixed-size fields.
constexpr int32_t kPathCharacters = 260;
constexpr int32_t kDiagramTemplateSetup = 13;
constexpr int32_t kLegendSetup = 5;
// Caption and pattern pairs split by bars. Their order must match kFilterFormats entry for entry,
// because browseDocument uses the index of the chosen filter to pick the load format; a pair added
// here needs a format there and a wider clamp in browseDocument.
constexpr char kDocumentFilters[] =
    "Microsoft Word 97-2003 Document [*.doc]|*.doc|Microsoft Word Document [*.docx]|*.docx"
    "|Text Format (ANSI)[*.txt]|*.txt|Rich Text Format [*.rtf]|*.rtf"
    "|Hyper Text Markup Language [*.htm]|*.htm|Hyper Text Markup Language [*.html]|*.html";
// The text control's format for each filter of the document browser.
constexpr int32_t kFilterFormats[] = {9, 13, 1, 5, 4, 4};

// Fetched anew at each use rather than stored in the handlers, so an edit goes to whatever record
// the program holds at that moment. The reference is to the shared record itself, not to a copy.
ProjectTemplate& current() { return Program().CurrentProjectTemplate; }

// Takes the array by reference so that the compiler supplies its length; a plain char pointer
// would not match this template.
template <size_t N>
QString fieldText(const char (&field)[N]) {
    return platform::text::fromCp1252(projects::TemplateText(field));
}
// An unchanged text keeps the field's bytes as they were read (blank- or zero-padded).
template <size_t N>
void setField(char (&field)[N], const QString& text) {
    // Compares the decoded text, not the bytes, so merely entering and leaving a box does not
    // rewrite the field. A box reading " ABC " over a field that decodes to "ABC" also counts as
    // unchanged, since the blanks are trimmed first.
    if (fieldText(field) == text.trimmed()) return;
    projects::SetTemplateText(field, platform::text::toCp1252(text.trimmed()));
}

QLabel* makeLabel(const QString& caption, QWidget* parent, const QString& name = QString()) {
    auto* label = new QLabel(caption, parent);
    if (!name.isEmpty()) label->setObjectName(name);
    return label;
}

QPushButton* makeButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter typed in an edit
    // could then press one. The document path boxes use Enter to load the preview, so that must
    // not happen.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* makePathBox(const QString& name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(kPathCharacters);
    shell::MakeSingleByteBox(*box);
    return box;
}

void showPath(QLineEdit* box, const QString& text) {
    box->setText(text);
    // Puts the cursor at the end so that a path too long for the box shows its last part, the file
    // name, instead of its first folders.
    box->setCursorPosition(static_cast<int>(text.size()));
}

// The folder and name the browser chose joined, cut to a path field's length.
QString chosenPath(const shell::FileBrowser& browser) {
    // Trims before cutting, so leading blanks do not use up any of the 260 characters. The callers
    // check the cut text with refusesPath, which is therefore the same text they store.
    return shell::CombinePath(browser.PRV_RetPath, browser.PRV_RetName).trimmed().left(kPathCharacters);
}

// The template keeps its paths as Windows-1252.
bool refusesPath(const QString& path) {
    return shell::RefusesSingleByteChoice(path, QStringLiteral("The template cannot keep the path '") + path + "'.");
}

} // namespace

// The DocumentPage holds a pointer to a member, which is applied here to the current template's
// documents. The result refers into the template, so assigning through it edits the record at
// once.
DocumentPageSettings& frmNewProject::settingsOf(const DocumentPage& document) const {
    return current().documents.*document.settings;
}

// Creates the widgets first and connects them afterwards, because the step rules and handlers read
// other boxes: a rung step looks at the vertical spacing, and a spacing step looks at the count.
void frmNewProject::buildSettingsPage() {
    QWidget* page = picPage[1];
    picSettings = new QWidget(page);
    picSettings->setObjectName("picSettings");
    const char* rows[] = {"Diagram Size:", "Diagram Spacing:", "Power Type:", "Rung Numbers:", "Sound Effects:",
                          "Include Diagram Template:", "Include Diagram Legend:"};
    for (const char* row : rows) m_rowLabels.push_back(makeLabel(row, picSettings));
    for (const char* field : {"Rungs:", "Columns:", "Vertical %", "Horizontal %", "Text Layout:"}) {
        m_fieldLabels.push_back(makeLabel(field, picSettings));
    }
    ctnRungs = new WizardSpinBox("ctnRungs", 0, picSettings);
    ctnColumns = new WizardSpinBox("ctnColumns", 0, picSettings);
    lblMaxRungs = makeLabel("(Maximum Rungs: 999)", picSettings, "lblMaxRungs");
    lblMaxColumns = makeLabel("(Maximum Columns: 999)", picSettings, "lblMaxColumns");
    ctnVerticalGridSpacing = new WizardSpinBox("ctnVerticalGridSpacing", 2, picSettings);
    ctnHorizontalGridSpacing = new WizardSpinBox("ctnHorizontalGridSpacing", 2, picSettings);
    comboDiagramSpacingTextLayout = new QComboBox(picSettings);
    comboDiagramSpacingTextLayout->setObjectName("comboDiagramSpacingTextLayout");
    comboDiagramSpacingTextLayout->addItems({"Normal", "Maximum Text Area"});
    comboDiagramSpacingTextLayout->setToolTip("The Current Text Layout Style");
    const char* powers[] = {"None", "Single Phase, Two Wire", "Single Phase, Three Wire", "Three Phase"};
    for (size_t i = 0; i < optPower.size(); ++i) {
        optPower[i] = new QRadioButton(powers[i], picSettings);
        optPower[i]->setObjectName(QString("optPower(%1)").arg(i));
        // The clicked signal comes from the user's click and not from setChecked, so
        // ShowTemplateInWizard can set the option without writing back to the template. The index
        // is captured by value because the loop variable is gone by the time of a click.
        connect(optPower[i], &QRadioButton::clicked, this,
                [i] { current().grid.powerType = static_cast<int32_t>(i); });
    }
    chkIncludeRungNumbers = new QCheckBox("Place Rung Numbers On Each Rung", picSettings);
    chkIncludeRungNumbers->setObjectName("chkIncludeRungNumbers");
    cmdSoundEffectChannels = makeButton("cmdSoundEffectChannels", "Setup Channels...", picSettings);
    cmdSoundEffectVolume = makeButton("cmdSoundEffectVolume", "Setup Volume...", picSettings);
    txtDiagramFileName = makePathBox("txtDiagramFileName", picSettings);
    txtLegendFileName = makePathBox("txtLegendFileName", picSettings);
    for (int32_t i = 0; i < 2; ++i) {
        const char* caption = i == 0 ? "Browse..." : "Clear";
        cmdDiagramBrowse[i] = makeButton(QString("cmdDiagramBrowse(%1)").arg(i), caption, picSettings);
        cmdLegendBrowse[i] = makeButton(QString("cmdLegendBrowse(%1)").arg(i), caption, picSettings);
    }

    // The grid edits: the spins stop at 1 and at the limit for the spacing now shown.
    ctnRungs->allowStep = [this](double next) {
        // The limit is worked out at each step from the spacing box, so a changed spacing takes
        // effect without any update here. With a limit of 40, a step from 39 to 40 passes and one
        // to 41 is refused.
        return next >= 1 && next <= projects::TemplateRungLimit(static_cast<float>(ctnVerticalGridSpacing->value()));
    };
    ctnColumns->allowStep = [this](double next) {
        return next >= 1 &&
               next <= projects::TemplateColumnLimit(static_cast<float>(ctnHorizontalGridSpacing->value()));
    };
    // A spacing rises only while the grid still fits the limit at the new spacing.
    ctnVerticalGridSpacing->allowStep = [this](double next) {
        // The mirror of the rung rule: here the count stands still and the limit moves. With 40
        // rungs, a spacing whose limit is 40 is still accepted, while one whose limit is 39 is
        // refused. The count is never lowered to make room.
        return next >= 0 && next <= 100 && projects::TemplateRungLimit(static_cast<float>(next)) >= ctnRungs->value();
    };
    ctnHorizontalGridSpacing->allowStep = [this](double next) {
        return next >= 0 && next <= 100 &&
               projects::TemplateColumnLimit(static_cast<float>(next)) >= ctnColumns->value();
    };
    for (WizardSpinBox* box : {ctnRungs, ctnColumns}) {
        connect(box, &QAbstractSpinBox::editingFinished, this, [this, box] { takeGridValue(box); });
    }
    for (WizardSpinBox* box : {ctnVerticalGridSpacing, ctnHorizontalGridSpacing}) {
        // Stepping and typing both end in takeSpacing, so the template and the two maximum labels
        // follow each step without waiting for the box to lose focus. The counts are connected
        // through editingFinished alone.
        box->afterStep = [this, box] { takeSpacing(box); };
        connect(box, &QAbstractSpinBox::editingFinished, this, [this, box] { takeSpacing(box); });
    }
    connect(comboDiagramSpacingTextLayout, &QComboBox::activated, this,
            [](int index) { current().grid.textLayout = static_cast<int16_t>(index); });
    connect(chkIncludeRungNumbers, &QCheckBox::clicked, this,
            [](bool checked) { current().grid.rungNumbers = checked ? 1 : 0; });
    connect(cmdSoundEffectChannels, &QPushButton::clicked, this, [] { projects::ShowTemplateSoundChannels(); });
    connect(cmdSoundEffectVolume, &QPushButton::clicked, this, [] { projects::ShowTemplateSoundVolume(); });
    connect(cmdDiagramBrowse[0], &QPushButton::clicked, this, [this] { browseDiagramTemplate(); });
    connect(cmdLegendBrowse[0], &QPushButton::clicked, this, [this] { browseLegend(); });
    connect(cmdDiagramBrowse[1], &QPushButton::clicked, this, [this] {
        txtDiagramFileName->clear();
        // Clearing a line edit from code does not emit editingFinished, so the template's field
        // has to be emptied here as well.
        setField(current().documents.templatePath, QString());
    });
    connect(cmdLegendBrowse[1], &QPushButton::clicked, this, [this] {
        txtLegendFileName->clear();
        setField(current().documents.legendPath, QString());
    });
    connect(txtDiagramFileName, &QLineEdit::editingFinished, this,
            [this] { setField(current().documents.templatePath, txtDiagramFileName->text()); });
    connect(txtLegendFileName, &QLineEdit::editingFinished, this,
            [this] { setField(current().documents.legendPath, txtLegendFileName->text()); });
}

// Reads the spacing boxes, not the template, so the boxes must already hold their new values when
// this is called.
void frmNewProject::showLimits() {
    lblMaxRungs->setText(QString("(Maximum Rungs: %1)")
                             .arg(projects::TemplateRungLimit(static_cast<float>(ctnVerticalGridSpacing->value()))));
    lblMaxColumns->setText(
        QString("(Maximum Columns: %1)")
            .arg(projects::TemplateColumnLimit(static_cast<float>(ctnHorizontalGridSpacing->value()))));
}

// A rung or column count leaving its edit: held to 1 .. the limit, then kept.
void frmNewProject::takeGridValue(WizardSpinBox* box) {
    const bool rungs = box == ctnRungs;
    const float spacing = static_cast<float>((rungs ? ctnVerticalGridSpacing : ctnHorizontalGridSpacing)->value());
    const int32_t limit = rungs ? projects::TemplateRungLimit(spacing) : projects::TemplateColumnLimit(spacing);
    // Typed values bypass the step rule, so the range is enforced again here. With a limit of 40,
    // a typed 55 becomes 40 and a typed 0 becomes 1. The inner max keeps the upper bound from
    // falling below the lower one, which std::clamp does not allow: a limit of 0 still gives 1.
    const int32_t value = std::clamp(static_cast<int32_t>(std::lround(box->value())), 1, std::max(limit, 1));
    box->setValue(value);
    (rungs ? current().grid.rungs : current().grid.columns) = value;
}

// A spacing stepped or typed: 0 to 100, and refused (the template's value
// shown again) where the grid would no longer fit its limit.
void frmNewProject::takeSpacing(WizardSpinBox* box) {
    const bool vertical = box == ctnVerticalGridSpacing;
    // A reference into the template, so the one assignment below serves both directions and the
    // old value stays readable when the new one is refused.
    float& field = vertical ? current().grid.verticalSpacing : current().grid.horizontalSpacing;
    const float spacing = std::clamp(static_cast<float>(box->value()), 0.0f, 100.0f);
    const bool fits = vertical ? projects::TemplateRungLimit(spacing) >= ctnRungs->value()
                               : projects::TemplateColumnLimit(spacing) >= ctnColumns->value();
    // With 40 rungs, a typed spacing whose limit is 30 fails the test: the field keeps its old
    // value and the next line puts that value back in the box. A typed 120 is first cut to 100 and
    // then tested like any other spacing.
    if (fits) field = spacing;
    box->setValue(field);
    showLimits();
}

// Fills the widgets from the record by calls that do not raise the click, activated or
// editingFinished signals, so showing a template does not pass through the handlers that write
// one. The spacings go in before showLimits, which reads them from their boxes.
void frmNewProject::ShowTemplateInWizard() {
    const ProjectTemplate& record = current();
    ctnVerticalGridSpacing->setValue(record.grid.verticalSpacing);
    ctnHorizontalGridSpacing->setValue(record.grid.horizontalSpacing);
    comboDiagramSpacingTextLayout->setCurrentIndex(record.grid.textLayout);
    ctnRungs->setValue(record.grid.rungs);
    ctnColumns->setValue(record.grid.columns);
    showLimits();
    // The check keeps a stored value outside 0 to 3 from indexing past the four options.
    if (record.grid.powerType >= 0 && record.grid.powerType < 4) optPower[record.grid.powerType]->setChecked(true);
    chkIncludeRungNumbers->setChecked(record.grid.rungNumbers == 1);
    showPath(txtDiagramFileName, fieldText(record.documents.templatePath));
    showPath(txtLegendFileName, fieldText(record.documents.legendPath));
    for (DocumentPage& document : m_documents) {
        document.path->setText(fieldText(settingsOf(document).documentPath));
        document.preview->clear();
        // Makes showDocumentPage apply page settings again, since those applied earlier may belong
        // to the template shown before.
        document.pageSettingsApplied = false;
    }
    txtLabelsFileName->setText(fieldText(record.documents.wireLabels.name));
    m_labelsDrawn = false;
    // A template without a label template shows no sheet of the one before.
    if (projects::TemplateText(record.documents.wireLabels.name).empty()) {
        picPageOutline[0]->hide();
        picPageOutline[1]->hide();
    }
}

// Commits the boxes without relying on editingFinished, which comes only with Enter or loss of
// focus. Unchanged texts cost nothing, as setField leaves them alone. The label template's name is
// not gathered because its box is read-only and its own buttons write the field.
void frmNewProject::writePathBoxes() {
    ProjectTemplateDocuments& documents = current().documents;
    setField(documents.templatePath, txtDiagramFileName->text());
    setField(documents.legendPath, txtLegendFileName->text());
    for (const DocumentPage& document : m_documents) setField(settingsOf(document).documentPath, document.path->text());
}

void frmNewProject::browseDiagramTemplate() {
    std::unique_ptr<shell::FileBrowser> browser = shell::LoadFileBrowser();
    // A reference to the shared recent-folder slot, so the assignment after the browser closes is
    // what remembers the folder. That happens before the path is checked: a refused path still
    // moves the remembered folder, but leaves the template and the box alone.
    QString& folder = Program().tables.RecentFileSlot[shell::kTemplateFiles].folder;
    browser->Setup(shell::kNoOwnerHandle, kDiagramTemplateSetup, folder, QString(), true, false);
    if (browser->PRV_Cancel) return;
    folder = browser->PRV_RetPath;
    const QString path = chosenPath(*browser);
    if (refusesPath(path)) return;
    setField(current().documents.templatePath, path);
    showPath(txtDiagramFileName, path);
}

void frmNewProject::browseLegend() {
    std::unique_ptr<shell::FileBrowser> browser = shell::LoadFileBrowser();
    // A local copy, unlike the slot used for diagram templates: each browse for a legend starts in
    // the Legends folder again, wherever the last one ended.
    QString folder = shell::CombinePath(Program().ApplicationFolders.DocumentsDataFolder, "Legends");
    browser->Setup(shell::kNoOwnerHandle, kLegendSetup, folder, QString(), false, false);
    if (browser->PRV_Cancel) return;
    const QString path = chosenPath(*browser);
    if (refusesPath(path)) return;
    setField(current().documents.legendPath, path);
    showPath(txtLegendFileName, path);
}

void frmNewProject::buildDocumentPage(DocumentPage& document, const QString& name, const QString& previewName) {
    QWidget* page = picPage[document.page];
    document.preview = new documents::DocumentTextControl(page);
    document.preview->setObjectName(previewName);
    document.preview->setReadOnly(true);
    // Finds the label's index from the document's position in m_documents, so the argument must be
    // an element of that container and not a copy. The handlers below also keep a reference to it,
    // so the elements must not move while the page exists.
    m_pathLabels[static_cast<size_t>(&document - m_documents.data())] = makeLabel("Document Path:", page);
    document.path = makePathBox("txt" + name + "FileName", page);
    const char* captions[] = {"Browse...", "Clear", "Options..."};
    for (size_t i = 0; i < 3; ++i) {
        (*document.buttons)[i] = makeButton(QString("cmd%1Browse(%2)").arg(name).arg(i), captions[i], page);
    }
    connect((*document.buttons)[0], &QPushButton::clicked, this, [this, &document] { browseDocument(document); });
    connect((*document.buttons)[1], &QPushButton::clicked, this, [this, &document] { clearDocument(document); });
    connect((*document.buttons)[2], &QPushButton::clicked, this, [this, &document] { documentOptions(document); });
    connect(document.path, &QLineEdit::editingFinished, this, [this, &document] {
        // Writes the trimmed text back so that the box shows what the template stores.
        document.path->setText(document.path->text().trimmed());
        setField(settingsOf(document).documentPath, document.path->text());
    });
    // Enter in the path box loads the path into the preview.
    connect(document.path, &QLineEdit::returnPressed, this,
            [&document] { projects::LoadPreviewFromPath(*document.preview, document.path->text()); });
}

void frmNewProject::showDocumentPage(DocumentPage& document) {
    const QString path = document.path->text().trimmed();
    if (path.isEmpty()) {
        document.preview->clear();
    } else if (document.preview->toPlainText().trimmed().toUpper() != path.toUpper()) {
        projects::LoadPreviewFromPath(*document.preview, path);
    }
    // Applied once per template shown, after any load above. documentOptions applies its own
    // changes directly, so it has no need to reset the flag.
    if (!document.pageSettingsApplied) {
        projects::ApplyDocumentPageSettings(*document.preview, settingsOf(document));
        document.pageSettingsApplied = true;
    }
    document.preview->show();
}

void frmNewProject::browseDocument(DocumentPage& document) {
    const QString defaultType = projects::ReadWizardSetting(document.typeKey, QStringLiteral("txt"));
    QString folder = projects::ReadWizardSetting(document.pathKey, QString());
    std::unique_ptr<shell::FileBrowser> browser = shell::LoadFileBrowser();
    // The custom setup has to reach the browser before Setup opens it under kCustomBrowserSetup.
    // The file type remembered for this document page is the default, or "txt" when none is
    // stored.
    if (const auto settings = shell::CustomBrowserUse("Include Document In Project", kDocumentFilters, defaultType)) {
        browser->CustomSettings(*settings);
    }
    browser->Setup(shell::kNoOwnerHandle, shell::kCustomBrowserSetup, folder, QString(), true, false);
    if (browser->PRV_Cancel) return;
    const QString path = chosenPath(*browser);
    // Everything that lasts comes after this check: a cancelled or refused choice leaves the
    // template, the box, the remembered folder and the remembered type as they were.
    if (refusesPath(path)) return;
    setField(settingsOf(document).documentPath, path);
    document.path->setText(path);
    projects::WriteWizardSetting(document.pathKey, browser->PRV_RetPath);
    projects::WriteWizardSetting(document.typeKey, browser->PRV_DefaultExt);
    // Keeps the index inside the six entries of kFilterFormats, whatever the browser returns.
    // Index 2, the text filter, selects format 1; indexes 4 and 5, the two hypertext filters, both
    // select 4.
    const int32_t filter = std::clamp(browser->PRV_RetFileFormatIndex, 0, 5);
    document.preview->clear();
    const shell::WaitPointer hourglass;
    // Only the load uses the resolved path; the template and the box keep the path as chosen. The
    // format comes from the chosen filter, not from the file's extension.
    projects::LoadPreviewDocument(*document.preview, shell::ResolveProjectFilePath(path), kFilterFormats[filter]);
}

void frmNewProject::clearDocument(DocumentPage& document) {
    document.path->clear();
    document.preview->clear();
    // Clearing the box does not raise editingFinished, so the field is emptied explicitly. The
    // page size, margins and remembered folder stay as they are.
    setField(settingsOf(document).documentPath, QString());
}

void frmNewProject::documentOptions(DocumentPage& document) {
    DocumentPageSettings& page = settingsOf(document);
    frmNewProjectPageOptions options(this);
    options.Setup(Program().Settings.measurementScale, page.pageWidth, page.pageHeight, page.orientation,
                  page.leftMargin, page.rightMargin, page.topMargin, page.bottomMargin, page.viewMode);
    options.exec();
    // The dialog is given the current values and hands back its own, so a cancel returns before a
    // single field of the template has changed.
    if (options.PRV_Cancel) return;
    page.pageWidth = options.PRV_PageWidth;
    page.pageHeight = options.PRV_PageHeight;
    page.orientation = options.PRV_PageOrientation;
    page.leftMargin = options.PRV_LeftMargin;
    page.rightMargin = options.PRV_RightMargin;
    page.topMargin = options.PRV_TopMargin;
    page.bottomMargin = options.PRV_BottomMargin;
    page.viewMode = options.PRV_ViewMode;
    projects::ApplyDocumentPageSettings(*document.preview, page);
}

void frmNewProject::buildLabelsPage() {
    QWidget* page = picPage[kLabelsPage];
    picLabels[0] = new QWidget(page);
    picLabels[0]->setObjectName("picLabels(0)");
    for (size_t i = 0; i < 2; ++i) {
        picPageOutline[i] = new QFrame(picLabels[0]);
        picPageOutline[i]->setObjectName(QString("picPageOutline(%1)").arg(i));
        picPageOutline[i]->setAutoFillBackground(true);
        // Frame 0 is the white sheet and frame 1 the grey shadow behind it. Both stay hidden until
        // a label sheet is drawn.
        picPageOutline[i]->setPalette(QPalette(i == 0 ? Qt::white : QColor(96, 96, 96)));
        picPageOutline[i]->hide();
    }
    // The cast is valid because the loop above created this widget as a QFrame.
    static_cast<QFrame*>(picPageOutline[0])->setFrameStyle(QFrame::Box | QFrame::Plain);
    picPageOutline[0]->raise();
    shapeLabelTape = new QFrame(picPageOutline[0]);
    shapeLabelTape->setObjectName("shapeLabelTape");
    shapeLabelTape->hide();
    shapeLabel = new QFrame(picPageOutline[0]);
    shapeLabel->setObjectName("shapeLabel");
    shapeLabel->hide();
    m_labelsPathLabel = makeLabel("Template Name:", page);
    txtLabelsFileName = makePathBox("txtLabelsFileName", page);
    txtLabelsFileName->setReadOnly(true);
    cmdLabelsBrowse[0] = makeButton("cmdLabelsBrowse(0)", "Select...", page);
    cmdLabelsBrowse[1] = makeButton("cmdLabelsBrowse(1)", "Clear", page);
    connect(cmdLabelsBrowse[0], &QPushButton::clicked, this, [this] { selectLabelTemplate(); });
    connect(cmdLabelsBrowse[1], &QPushButton::clicked, this, [this] { clearLabelTemplate(); });
}

void frmNewProject::selectLabelTemplate() {
    LabelDocument& labels = current().documents.wireLabels;
    if (!projects::ChooseTemplateLabelPage(Program().Settings.measurementScale, labels)) return;
    // Calls SetTemplateText directly because setField would return early: the text is the field's
    // own and so counts as unchanged. The name is thus always rewritten in the template's own form
    // after a choice.
    projects::SetTemplateText(labels.name, platform::text::toCp1252(fieldText(labels.name)));
    txtLabelsFileName->setText(fieldText(labels.name));
    DrawLabelSheetPreview(labels);
    // Records that the preview matches the template now shown; ShowTemplateInWizard resets it for
    // the next one.
    m_labelsDrawn = true;
}

void frmNewProject::clearLabelTemplate() {
    txtLabelsFileName->clear();
    // The label shapes are children of frame 0, so hiding it hides them too. They are deleted at
    // the next drawing.
    picPageOutline[0]->hide();
    picPageOutline[1]->hide();
    setField(current().documents.wireLabels.name, QString());
}

void frmNewProject::DrawLabelSheetPreview(const LabelDocument& sheet) {
    // Deleting a child widget also detaches it from its parent. The lists must be emptied straight
    // after, or the next drawing would delete the same frames twice.
    for (QWidget* shape : labelShapes) delete shape;
    for (QWidget* shape : tapeShapes) delete shape;
    labelShapes.clear();
    tapeShapes.clear();
    // The inset equals an edge of 10 on both sides plus the 6 by which the shadow sticks out, so
    // sheet and shadow both fit inside the holder.
    constexpr int32_t kInset = 26;
    constexpr int32_t kEdge = 10;
    constexpr int32_t kShadow = 6;
    const double across = picLabels[0]->width() - kInset;
    const double down = picLabels[0]->height() - kInset;
    // Guards the divisions below against a page without a size.
    if (sheet.pageWidth <= 0 || sheet.pageHeight <= 0) return;
    // The smaller ratio lets the whole page fit with its proportions kept. In a holder of 426 by
    // 326 the room is 400 by 300; a page of 200 by 100 gives ratios of 2 across and 3 down, so the
    // scale is 2. The sheet becomes 400 by 200 and is centred in the room at 10, 60, with its
    // shadow at 16, 66.
    const double scale = std::min(down / sheet.pageHeight, across / sheet.pageWidth);
    const int pageWidth = static_cast<int>(sheet.pageWidth * scale);
    const int pageHeight = static_cast<int>(sheet.pageHeight * scale);
    const QRect outline(static_cast<int>(std::lround((across - sheet.pageWidth * scale) / 2)) + kEdge,
                        static_cast<int>(std::lround((down - sheet.pageHeight * scale) / 2)) + kEdge, pageWidth,
                        pageHeight);
    picPageOutline[0]->setGeometry(outline);
    picPageOutline[1]->setGeometry(outline.translated(kShadow, kShadow));
    picPageOutline[1]->show();
    picPageOutline[0]->show();
    picPageOutline[0]->raise();
    // Gets the same scale as the sheet, and the places are used as positions inside frame 0, so
    // the shapes move with the sheet.
    for (const projects::LabelShapePlace& place : projects::LabelSheetShapes(sheet, scale)) {
        if (place.tape) {
            auto* tape = new QFrame(picPageOutline[0]);
            // Numbered from 1 by the tapes made so far, so a tape's number can differ from its
            // label's when some places have no tape.
            tape->setObjectName(QString("shapeLabelTape(%1)").arg(tapeShapes.size() + 1));
            tape->setGeometry(place.tape->toRect());
            tape->setStyleSheet("background: qlineargradient(x1:0, y1:0, x2:0.05, y2:0.05, spread:repeat, "
                                "stop:0 #808080, stop:0.5 #808080, stop:0.51 white, stop:1 white);");
            tape->show();
            tapeShapes.push_back(tape);
        }
        auto* label = new QFrame(picPageOutline[0]);
        label->setObjectName(QString("shapeLabel(%1)").arg(labelShapes.size() + 1));
        label->setGeometry(place.label.toRect());
        label->setStyleSheet("background: white; border: 1px solid black;");
        // Puts the label above its tape, which shares the same parent. The explicit show is needed
        // because a child added to a parent already on screen stays hidden.
        label->raise();
        label->show();
        labelShapes.push_back(label);
    }
}
