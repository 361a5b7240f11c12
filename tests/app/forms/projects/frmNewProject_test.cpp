/*
 * Drives the New Project wizard through its real controls and checks what reaches the program's
 * state and the disk. A fixture gives every test its own folder, a scripted file browser and a
 * recorder for message boxes. Clicks and typed values go into Program().CurrentProjectTemplate,
 * the live record, which Finish writes to a .tpw file whose path comes back in PRV_RetPath. The
 * wizard's Command1 buttons go by index: 0 Previous, 1 Next, 2 Finish, 3 Save As, 4 Delete.
 * Template files, skin and folders are set up before the wizard is built.
 */
#include "app/forms/projects/frmNewProject.h"

#include "app/base/ini_values.h"
#include "app/base/project_template.h"
#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "app/base/single_byte_box.h"
#include "app/base/skin_file.h"
#include "app/base/skins.h"
#include "app/forms/output/frmWireLabelPageOptions.h"
#include "app/forms/output/output_windows.h"
#include "app/forms/projects/frmNewProjectPageOptions.h"
#include "app/forms/projects/wizard_spin_box.h"
#include "app/output/label_template_file.h"
#include "app/projects/project_template_checks.h"
#include "app/projects/project_template_file.h"
#include "app/documents/text_control/document_parts.h"
#include "app/documents/text_control/document_text_control.h"
#include "platform/user/message_box.h"
#include "tests/support/scripted_file_browser.h"
#include "tests/support/help_topics.h"
#include "tests/support/marks_contrast.h"
#include "tests/support/modal_script.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"
#include "tr10.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <cstring>
#include <gtest/gtest.h>

namespace new_project_test {

using namespace platform::user;
using shell::Program;

// The program state is global, so the fixture resets it before and after each test. The template
// folder is only named here, not created: a test that adds no template starts without one.
class NewProjectTest : public ::testing::Test {
protected:
    // The reset has to come before the folders are filled in, or it would throw them away again.
    // The pending calls are emptied so that a test sees only those it caused itself.
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        LIBMAIN(0, 1, 0);
        Program().reset();
        const SymbolSizeStructure reference{31, 37, 37, 15};
        SETDLLSYMBOLSIZESTRUCTURE(&reference, 2);
        auto& folders = Program().ApplicationFolders;
        folders.SoundLibraryFolder = SOUND_LIBRARY_FOLDER;
        folders.DocumentsDataFolder = QString::fromStdString(m_root.path());
        folders.ProjectWizardFolder = templates();
        folders.MainIniFile = QString::fromStdString(m_root.file("main.ini"));
        testing_support::installScriptedFileBrowser(m_browser);
        shell::ClearPendingCalls();
        // Saving a picture into a missing folder fails without an error here, because the results
        // of the save calls are not checked. The pictures are for looking at; no test reads them
        // back.
        QDir().mkpath("/tmp/shots");
    }
    // Runs before m_root is destroyed, so the program state is gone before the folder it points
    // to.
    void TearDown() override { Program().reset(); }

    // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore wrap
    // it in ASSERT_NO_FATAL_FAILURE, and call it before they build the wizard.
    static void useShippedSkin() {
        shell::SkinFileResult read = shell::ReadSkinFile(SHIPPED_SKIN_FILE);
        ASSERT_TRUE(read.skin) << read.error.toStdString();
        Program().skin.Skin = std::move(read.skin);
        Program().skin.SkinLoaded = true;
    }
    QString templates() const { return QString::fromStdString(m_root.file("Project Wizard Templates")); }
    // Creates the folder on first use, so one call is enough to give the wizard a template folder.
    // The file is closed, and its bytes flushed, when the local QFile goes out of scope on return.
    // Without a record given, the file holds the program's default template.
    void addTemplate(const QString& name, const ProjectTemplate& record = projects::ProjectTemplateDefaults()) {
        QDir().mkpath(templates());
        QFile file(templates() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(projects::ProjectTemplateFileBytes(record)));
    }
    // Keeps the rows in list order, so comparing the result checks the order as well as the names.
    static QStringList items(const frmNewProject& wizard) {
        QStringList names;
        for (int i = 0; i < wizard.ctlistTemplates->count(); ++i) names << wizard.ctlistTemplates->item(i)->text();
        return names;
    }
    // Selecting everything first makes the typed keys replace the old number instead of adding to
    // it. The keys alone do not finish an edit, so editingFinished is emitted by hand, standing in
    // for Enter or for the focus leaving.
    static void type(QAbstractSpinBox* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        emit box->editingFinished();
    }

    testing_support::TemporaryFolder m_root;
    testing_support::BrowserScript m_browser;
    MessageBoxRecorder m_messages;
};

// The program's main window wears the skin's style sheet, so the wizard made
// over it changes its style while it is still being built.
TEST_F(NewProjectTest, OpensOverAWindowWearingAStyleSheetWithItsTabsHoldingTheirCaptions) {
    QWidget owner;
    owner.setStyleSheet("QToolButton { padding: 3px 4px; }");
    frmNewProject wizard(&owner);
    wizard.show();
    // The hint is read after the window is shown, when the style sheet's padding counts in it. A
    // tab that kept a width worked out before the style arrived would be narrower than this and
    // cut its caption.
    for (const QToolButton* tab : wizard.ssoptPage) {
        EXPECT_GE(tab->width(), tab->sizeHint().width()) << tab->text().toStdString();
    }
}

// The colour most of the button's pixels have: its fill.
QRgb fillOf(QPushButton* button) {
    // Draws the button into an image and counts its pixels by colour; text and border cover fewer
    // pixels than the fill, so the fill has the highest count. The alpha byte is forced to FF so
    // that equal colours with different alpha count as one. The button must have a size, since an
    // empty picture leaves no colour to choose. In a tie the lowest colour value wins, because the
    // map is sorted.
    const QImage picture = button->grab().toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y) | 0xFF000000u];
    }
    return std::ranges::max_element(counts, {}, [](const auto& count) { return count.second; })->first;
}

// Previous wears the skin's accent look; on the first page, where it is
// disabled, it is drawn as the skin's other disabled buttons are.
TEST_F(NewProjectTest, InTheSkinTheDisabledPreviousButtonLooksDisabled) {
    ASSERT_NO_FATAL_FAILURE(useShippedSkin());
    frmNewProject wizard;
    wizard.show();
    QPushButton* previous = wizard.Command1[0];
    QPushButton* next = wizard.Command1[1];
    // The last page has Previous enabled and Next disabled, so one window state yields both
    // reference fills, the accent and the disabled one.
    wizard.ssoptPage[frmNewProject::kPages - 1]->click();
    ASSERT_TRUE(previous->isEnabled());
    ASSERT_FALSE(next->isEnabled());
    const QRgb accent = fillOf(previous);
    const QRgb disabled = fillOf(next);
    // Were these two equal, the check at the end would pass even if the button never changed its
    // look.
    ASSERT_NE(accent, disabled);

    wizard.ssoptPage[0]->click();
    ASSERT_FALSE(previous->isEnabled());
    EXPECT_EQ(fillOf(previous), disabled);
}

// On the second page Previous wears the skin's accent look, a light tint
// apart from the plain buttons' fill: not the heavy fill that reads as the
// window's default answer, which the wizard has none of.
TEST_F(NewProjectTest, InTheSkinPreviousIsTintedNotFilledAsADefaultAnswer) {
    ASSERT_NO_FATAL_FAILURE(useShippedSkin());
    frmNewProject wizard;
    wizard.show();
    // Here both Previous and Save As are enabled, so the comparison is between two enabled looks
    // and not between an enabled and a disabled one.
    wizard.ssoptPage[1]->click();
    QPushButton* previous = wizard.Command1[0];
    QPushButton* saveAs = wizard.Command1[3];
    ASSERT_TRUE(previous->isEnabled());
    ASSERT_TRUE(saveAs->isEnabled());
    const QRgb accent = fillOf(previous);
    const QRgb plain = fillOf(saveAs);
    EXPECT_NE(accent, plain) << "a look of its own";
    // Together with the check above this bounds the tint from both sides: it must differ from the
    // plain fill, yet stay under a contrast of 1.25 to it.
    EXPECT_LT(testing_support::contrastRatio(accent, plain), 1.25)
        << testing_support::hexOf(accent) << " beside the plain " << testing_support::hexOf(plain);
}

// Nothing creates the template folder here, so the list must supply Default by itself and Finish
// must make both the folder and the file.
TEST_F(NewProjectTest, WithoutAFolderFinishWritesTheDefaultTemplate) {
    frmNewProject wizard;
    EXPECT_EQ(items(wizard), QStringList({"Default"}));
    EXPECT_EQ(wizard.windowTitle(), "New Project Wizard   [Default]");
    wizard.show();
    // Every tab is visited before Finish, which shows that merely looking at the pages does not
    // stop the wizard from finishing.
    for (int32_t page = 0; page < frmNewProject::kPages; ++page) {
        wizard.ssoptPage[page]->click();
        EXPECT_EQ(wizard.selectedPage(), page);
        wizard.grab().save(QString("/tmp/shots/wizard-page%1.png").arg(page));
    }
    wizard.Command1[2]->click();
    EXPECT_FALSE(wizard.PRV_Cancel);
    EXPECT_EQ(wizard.PRV_RetPath, templates() + "/Default.tpw");
    // The record has a fixed size, so an empty or cut-off file would show up here.
    EXPECT_EQ(QFileInfo(wizard.PRV_RetPath).size(), projects::kProjectTemplateFileBytes);
    int32_t type = shell::kIniTextType;
    // Finish also remembers the chosen name. It is the same entry the next test fills with a name
    // that has no file.
    EXPECT_EQ(shell::IniText(shell::ReadINIValue("", "New Project Wizard", "Last Template Name", "", type)),
              "Default");
}

// Five files give one new row. The two Defaults differ only in case and fall together with the
// built-in one, ".tpw" has no name before its extension, and notes.txt has another extension.
// Motor.TPW counts, since the extension's case does not matter.
TEST_F(NewProjectTest, TheListNamesEachTemplateOnce) {
    addTemplate("Default.tpw");
    addTemplate("DEFAULT.TPW");
    addTemplate(".tpw");
    addTemplate("Motor.TPW");
    addTemplate("notes.txt");
    // No template is called Gone, so the wizard has to fall back to Default instead of opening
    // with nothing selected.
    shell::WriteINIValue(Program().ApplicationFolders.MainIniFile, "New Project Wizard", "Last Template Name", "Gone");
    frmNewProject wizard;
    EXPECT_EQ(items(wizard), QStringList({"Default", "Motor"}));
    EXPECT_EQ(wizard.windowTitle(), "New Project Wizard   [Default]");
}

// Topic numbers follow the tabs from 5900 on: the tab with index 2 asks for 5902.
TEST_F(NewProjectTest, EachTabAsksForItsHelpTopic) {
    std::vector<int32_t> pageTopics;
    for (int32_t page = 0; page < frmNewProject::kPages; ++page) pageTopics.push_back(5900 + page);
    testing_support::ShownHelpTopics topics(pageTopics);
    frmNewProject wizard;
    for (int32_t page = 0; page < frmNewProject::kPages; ++page) {
        // Emptied before each click, so that a topic left from the tab before cannot pass for this
        // one's.
        topics.clear();
        wizard.ssoptPage[page]->click();
        EXPECT_EQ(topics.last(), testing_support::HelpTopicName(5900 + page));
    }
}

// Columns and horizontal spacing share the sheet's width: the wider the spacing, the fewer columns
// fit. The test fills the sheet to its limit, tries to widen the spacing, then makes room and
// tries again.
TEST_F(NewProjectTest, SpacingRisesOnlyWhileTheColumnsFit) {
    frmNewProject wizard;
    wizard.show();
    wizard.ssoptPage[1]->click();
    const float spacing = Program().CurrentProjectTemplate.grid.horizontalSpacing;
    const int32_t limit = projects::TemplateColumnLimit(spacing);
    // The refusal below depends on this: if one more unit of spacing left the column limit
    // unchanged, the full sheet would still fit and the step would rightly be taken.
    ASSERT_LT(projects::TemplateColumnLimit(spacing + 1), limit);
    type(wizard.ctnColumns, QString::number(limit));
    EXPECT_EQ(Program().CurrentProjectTemplate.grid.columns, limit);
    wizard.ctnHorizontalGridSpacing->stepBy(1);
    EXPECT_EQ(Program().CurrentProjectTemplate.grid.horizontalSpacing, spacing) << "refused";
    // Twenty columns fewer than the limit leave room for one more unit of spacing, so the same
    // step that was refused is now taken and the label shows the new, lower limit.
    type(wizard.ctnColumns, QString::number(limit - 20));
    wizard.ctnHorizontalGridSpacing->stepBy(1);
    EXPECT_EQ(Program().CurrentProjectTemplate.grid.horizontalSpacing, spacing + 1);
    EXPECT_EQ(wizard.lblMaxColumns->text(),
              QString("(Maximum Columns: %1)").arg(projects::TemplateColumnLimit(spacing + 1)));

    // A typed spacing is taken on leaving, refused like a spin where the columns no longer fit.
    type(wizard.ctnHorizontalGridSpacing, "0");
    EXPECT_EQ(Program().CurrentProjectTemplate.grid.horizontalSpacing, 0.0f);
    // At spacing 0 the limit is at its widest. Filling the sheet to it leaves no room for a
    // spacing of 50, and the box must go back to 0 along with the record.
    type(wizard.ctnColumns, QString::number(projects::TemplateColumnLimit(0.0f)));
    type(wizard.ctnHorizontalGridSpacing, "50");
    EXPECT_EQ(Program().CurrentProjectTemplate.grid.horizontalSpacing, 0.0f);
    EXPECT_EQ(wizard.ctnHorizontalGridSpacing->value(), 0.0);

    // Rungs are held to their range without being refused: 0 becomes 1, and 99999 becomes the
    // limit for the current vertical spacing.
    type(wizard.ctnRungs, "0");
    EXPECT_EQ(Program().CurrentProjectTemplate.grid.rungs, 1);
    type(wizard.ctnRungs, "99999");
    EXPECT_EQ(Program().CurrentProjectTemplate.grid.rungs,
              projects::TemplateRungLimit(Program().CurrentProjectTemplate.grid.verticalSpacing));
}

// With the built-in Default the list has three rows. Row 0 is refused outright, while another row
// is deleted after a question.
TEST_F(NewProjectTest, DeletingTemplates) {
    addTemplate("Alpha.tpw");
    addTemplate("Beta.tpw");
    frmNewProject wizard;
    const int32_t last = wizard.ctlistTemplates->count() - 1;
    wizard.SelectTemplate(0);
    wizard.Command1[4]->click();
    // A single message means that the refusal came without asking first whether to delete.
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text, "The 'Default' template cannot be deleted.");
    EXPECT_EQ(m_messages.requests()[0].caption, "Delete Template");

    wizard.SelectTemplate(last);
    // The name is taken from the row and not assumed, and it is read before the click, which
    // removes the item.
    const QString name = wizard.ctlistTemplates->item(last)->text();
    // The answer has to be waiting before the click, because the question is asked and answered
    // within it.
    m_messages.answerNext(IDYES);
    wizard.Command1[4]->click();
    EXPECT_FALSE(QFile::exists(templates() + "/" + name + ".tpw"));
    EXPECT_EQ(wizard.ctlistTemplates->count(), 2);
    // The deleted row was 2 of rows 0 to 2. Rows 0 and 1 remain, and the selection moves to 1
    // instead of being lost.
    EXPECT_EQ(wizard.ctlistTemplates->currentRow(), 1) << "the new last item";
}

TEST_F(NewProjectTest, DocumentsLoadIntoThePreviewAndClearBeforeFinish) {
    QFile text(QString::fromStdString(m_root.file("notes.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Pump wiring notes");
    // Closed so that the text is on disk before the wizard reads it.
    text.close();
    frmNewProject wizard;
    wizard.show();
    wizard.ssoptPage[2]->click();
    wizard.txtDocumentFileName->setText(text.fileName());
    // Setting the text from code does not count as finishing an edit. Going to another tab and
    // back makes the wizard take the path and load the document into the preview.
    wizard.ssoptPage[4]->click();
    wizard.ssoptPage[2]->click();
    EXPECT_EQ(wizard.txDocument->toPlainText(), "Pump wiring notes");

    // No file of this name exists, yet the message is about its type: the extension is judged
    // before the file is looked for.
    wizard.txtDocumentFileName->setText(QString::fromStdString(m_root.file("plan.xyz")));
    wizard.ssoptPage[4]->click();
    wizard.ssoptPage[2]->click();
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text, "The document specified is not a supported file type.");
    EXPECT_EQ(m_messages.requests()[0].caption, "File Type Not Supported");

    // This button empties the document's path, so Finish is not held up by the refused file.
    wizard.cmdDocumentBrowse[1]->click();
    wizard.Command1[2]->click();
    // Read back from disk and not from the live record, to show that the cleared path is what was
    // saved.
    const auto saved = projects::ReadProjectTemplateFile(wizard.PRV_RetPath.toStdString());
    ASSERT_TRUE(saved);
    EXPECT_EQ(projects::TemplateText(saved->documents.mainDocument.documentPath), "");
}

// The main document's Options... turns the preview's sheet: the page the
// dialog returns, upright and with its orientation, is the preview's page.
TEST_F(NewProjectTest, LandscapeChosenUnderOptionsTurnsTheMainDocumentsPreview) {
    frmNewProject wizard;
    wizard.show();
    wizard.ssoptPage[2]->click();
    // Driven as a QDialog: the page options window keeps its reject() to itself.
    testing_support::WhileShown<QDialog>([&wizard] { wizard.cmdDocumentBrowse[2]->click(); }, [](QDialog& shown) {
        auto* dialog = dynamic_cast<frmNewProjectPageOptions*>(&shown);
        ASSERT_NE(dialog, nullptr);
        dialog->ssoptOrientation[1]->click();
        dialog->Command1[0]->click();
    });
    const DocumentPageSettings& chosen = Program().CurrentProjectTemplate.documents.mainDocument;
    // Guards the comparison below, which takes its expected values from this same record and would
    // also hold for a dialog that changed nothing.
    ASSERT_EQ(chosen.orientation, 1);
    EXPECT_EQ(wizard.txDocument->SectionPageOf(1),
              (documents::SectionPage{chosen.pageWidth, chosen.pageHeight, 1, chosen.leftMargin, chosen.rightMargin,
                                      chosen.topMargin, chosen.bottomMargin}));
}

// The template keeps its paths as Windows-1252: a browsed legend in a folder
// whose name that encoding cannot hold is refused with a message and leaves
// the box and the template as they were; one in Latin-1 letters is taken.
TEST_F(NewProjectTest, ABrowsedPathTheTemplateCannotHoldIsRefused) {
    frmNewProject wizard;
    wizard.show();
    wizard.ssoptPage[0]->click();
    const QString before = wizard.txtLegendFileName->text();
    // Kept as a copy, since the record's own text is what the browse might overwrite.
    const std::string storedBefore = projects::TemplateText(Program().CurrentProjectTemplate.documents.legendPath);
    // The slash fits the encoding, so the first letter of the folder name, U+0441, is the one the
    // message has to name.
    const QString cyrillic = QString::fromUtf8("/\u0441\u0445\u0435\u043c\u044b/Motor.lgd");
    m_browser.answer(cyrillic);
    wizard.cmdLegendBrowse[0]->click();
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text,
              ("The template cannot keep the path '" + cyrillic + "'. " + shell::SingleByteRefusal(U'\u0441'))
                  .toStdString());
    EXPECT_EQ(wizard.txtLegendFileName->text(), before);
    EXPECT_EQ(projects::TemplateText(Program().CurrentProjectTemplate.documents.legendPath), storedBefore);
    m_browser.answer(QString::fromUtf8("/Pl\u00e4ne/Motor.lgd"));
    wizard.cmdLegendBrowse[0]->click();
    // Still the one message from before: the second path was taken silently.
    EXPECT_EQ(m_messages.requests().size(), 1u);
    // The letter is stored as the single byte E4, where UTF-8 would need the two bytes C3 A4. The
    // hex escape ends before the n only because n is no hex digit.
    EXPECT_EQ(projects::TemplateText(Program().CurrentProjectTemplate.documents.legendPath), "/Pl\xE4ne/Motor.lgd");
}

// Finish saves the selected template over its file, and what the user did not
// change goes back as it was read, byte for byte: the shipped templates,
// whose channels without a sound the load takes at volume 0, and one whose
// texts were never set (zero bytes, not blanks), each looked through page by
// page with every box left as the focus leaves it.
TEST_F(NewProjectTest, FinishWritesWhatTheUserLeftAloneAsItWasRead) {
    QDir().mkpath(templates());
    QStringList names;
    for (const QFileInfo& shipped : QDir(PROJECT_TEMPLATE_FOLDER).entryInfoList({"*.tpw"}, QDir::Files)) {
        ASSERT_TRUE(QFile::copy(shipped.filePath(), templates() + "/" + shipped.fileName()));
        names << shipped.completeBaseName();
    }
    // A wrong or empty folder would leave the loop below with almost nothing to compare, and the
    // test would pass without testing.
    ASSERT_GE(names.size(), 3);
    ProjectTemplate neverSet = projects::ProjectTemplateDefaults();
    ProjectTemplateDocuments& documents = neverSet.documents;
    // The loop variable is a plain pointer, so the length cannot be taken from it. The size of
    // templatePath is used for all five, which requires that none of the others is shorter.
    for (char* text : {documents.templatePath, documents.legendPath, documents.mainDocument.documentPath,
                       documents.workbook.documentPath, documents.notes.documentPath}) {
        std::memset(text, 0, sizeof documents.templatePath);
    }
    addTemplate("Never Set.tpw", neverSet);
    names << "Never Set";
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString path = templates() + "/" + name + ".tpw";
        // The reference bytes are read before the wizard opens, since Finish overwrites this very
        // file.
        const QByteArray read = testing_support::fileBytes(path);
        frmNewProject wizard;
        wizard.show();
        const QList<QListWidgetItem*> found = wizard.ctlistTemplates->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        // A mouse click in the middle of the row takes the way a user would, through the list's
        // own selection handling, instead of calling SelectTemplate.
        QTest::mouseClick(wizard.ctlistTemplates->viewport(), Qt::LeftButton, {},
                          wizard.ctlistTemplates->visualItemRect(found[0]).center());
        ASSERT_EQ(wizard.windowTitle(), "New Project Wizard   [" + name + "]");
        for (int32_t page = 0; page < frmNewProject::kPages; ++page) {
            wizard.ssoptPage[page]->click();
            // Mimics the focus leaving every box on the page. Any box that rounds, trims or pads
            // its value and stores it again would change the file and be caught below. The line
            // edits found next include the ones inside the spin boxes.
            for (QAbstractSpinBox* box : wizard.findChildren<QAbstractSpinBox*>()) emit box->editingFinished();
            for (QLineEdit* box : wizard.findChildren<QLineEdit*>()) emit box->editingFinished();
        }
        wizard.Command1[2]->click();
        ASSERT_EQ(wizard.PRV_RetPath, path);
        const QByteArray written = testing_support::fileBytes(path);
        // The sizes must match first, because the comparison below walks through the written bytes
        // as far as the read ones go.
        ASSERT_EQ(written.size(), read.size());
        // The offset of the first difference, or the full size when there is none. A failure
        // therefore prints where in the record the change begins.
        const qsizetype changed = std::mismatch(read.begin(), read.end(), written.begin()).first - read.begin();
        EXPECT_EQ(changed, read.size()) << "the first byte changed";
        EXPECT_TRUE(m_messages.requests().empty());
    }
}

TEST_F(NewProjectTest, FinishRefusesATemplateTheReaderWouldRejectAndStaysOpen) {
    frmNewProject wizard;
    wizard.show();
    // Set after the wizard is built, since loading the template would overwrite it, and set
    // directly in the record.
    Program().CurrentProjectTemplate.documents.notes.viewMode = 1;
    wizard.Command1[2]->click();
    EXPECT_TRUE(wizard.isVisible());
    // The wizard turns to the page that holds the rejected value, so the user sees where to
    // correct it.
    EXPECT_EQ(wizard.selectedPage(), frmNewProject::kNotesPage);
    EXPECT_TRUE(wizard.PRV_RetPath.isEmpty());
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_FALSE(QFile::exists(templates() + "/Default.tpw"));
}

// A plain file stands where a parent folder would have to be, so the folder cannot be created.
// This fails for any user, while a write-protected folder would not stop an administrator.
TEST_F(NewProjectTest, AFailedSaveKeepsTheWizardOpen) {
    QFile blocker(QString::fromStdString(m_root.file("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Program().ApplicationFolders.ProjectWizardFolder = blocker.fileName() + "/Templates";
    frmNewProject wizard;
    wizard.show();
    wizard.Command1[2]->click();
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_TRUE(wizard.PRV_RetPath.isEmpty());
    ASSERT_EQ(m_messages.requests().size(), 1u);
    // The message only has to start with this text; rfind with position 0 tests just the
    // beginning.
    EXPECT_EQ(m_messages.requests()[0].text.rfind("The following error has occurred while trying to save", 0), 0u);
}

// A file saved in the template folder joins the list and becomes its selected row. One saved
// elsewhere cannot be a row, so the list has no selection, yet Finish still has to return its
// path.
TEST_F(NewProjectTest, SaveTemplateAsSelectsTheNewTemplateOrHandsBackTheFileSavedElsewhere) {
    frmNewProject wizard;
    m_browser.answer(templates() + "/Pump.tpw");
    wizard.Command1[3]->click();
    EXPECT_EQ(items(wizard), QStringList({"Default", "Pump"}));
    EXPECT_EQ(wizard.windowTitle(), "New Project Wizard   [Pump]");

    const QString elsewhere = QString::fromStdString(m_root.file("Fan.tpw"));
    m_browser.answer(elsewhere);
    wizard.Command1[3]->click();
    EXPECT_EQ(wizard.ctlistTemplates->currentRow(), -1);
    wizard.Command1[2]->click();
    EXPECT_EQ(wizard.PRV_RetPath, elsewhere);
    EXPECT_EQ(QFileInfo(elsewhere).size(), projects::kProjectTemplateFileBytes);
}

TEST_F(NewProjectTest, TheCloseBoxCancelsAndTheWindowKeepsItsLeastSize) {
    frmNewProject wizard;
    wizard.show();
    // Asks for less than the minimum in both directions; the window must stop at 760 by 572.
    wizard.resize(500, 300);
    EXPECT_GE(wizard.width(), 760);
    EXPECT_GE(wizard.height(), 572);
    // Closing counts as Cancel, whereas Finish leaves PRV_Cancel false.
    wizard.close();
    EXPECT_TRUE(wizard.PRV_Cancel);
}

TEST_F(NewProjectTest, LabelShapesFollowTheSheetAndAPitchlessLabelDrawsNothing) {
    LabelDocument sheet{};
    projects::SetTemplateText(sheet.name, "Generic Labels");
    sheet.pageWidth = 12240;
    sheet.pageHeight = 15840;
    sheet.leftMargin = 881;
    sheet.rightMargin = sheet.topMargin = sheet.bottomMargin = 720;
    sheet.labelWidth = 1440;
    sheet.labelHeight = 720;
    sheet.columnSpace = sheet.rowSpace = 360;
    sheet.bottomTape = 720;
    // The labels as the sheet's loop places them.
    std::vector<QRectF> expected;
    const double s = 0.05;
    // Columns start at 881 and step by 1800. The sixth, at 9881, ends at 11321, within 11520; a
    // seventh would end at 13121, so the row wraps. Rows start at 720 and also step by 1800, and
    // the last that fits is at 13320. That makes 6 by 8, or 48 labels.
    for (int32_t y0 = 720, x0 = 881; 15840 - 720 > y0 + 720 + 720 - 15;) {
        expected.emplace_back(x0 * s, y0 * s, 1440 * s, 720 * s);
        x0 += 1440 + 360;
        if (12240 - 720 < x0 + 1440) {
            y0 += 720 + 720 + 360;
            x0 = 881;
        }
    }
    const auto shapes = projects::LabelSheetShapes(sheet, s);
    ASSERT_EQ(shapes.size(), expected.size());
    for (size_t i = 0; i < shapes.size(); ++i) {
        EXPECT_EQ(shapes[i].label, expected[i]) << i;
        EXPECT_TRUE(shapes[i].tape.has_value());
    }
    // With no label width and no column space the step across is 0. The loop above would stay at
    // 881 and never end, so such a sheet must give no shapes at all.
    LabelDocument pitchless = sheet;
    pitchless.labelWidth = 0;
    pitchless.bottomTape = 0;
    pitchless.columnSpace = 0;
    EXPECT_TRUE(projects::LabelSheetShapes(pitchless, s).empty());

    // The sheet as a template of the page window, chosen there.
    const QString labelTemplates = QString::fromStdString(m_root.file("Wire Label Templates"));
    QDir().mkpath(labelTemplates);
    ASSERT_EQ(output::WriteLabelTemplateFile(m_root.file("Wire Label Templates/Generic Labels.twt"), sheet), 0);
    Program().ApplicationFolders.WireLabelTemplatesFolder = labelTemplates;
    // Done before the wizard's browse button asks for the page options window.
    output::RegisterOutputWindows();
    frmNewProject wizard;
    wizard.show();
    wizard.ssoptPage[3]->click();
    testing_support::WhileShown<frmWireLabelPageOptions>([&wizard] { wizard.cmdLabelsBrowse[0]->click(); },
                                                         [](frmWireLabelPageOptions& dialog) {
                                                             dialog.comboPaperStyles->setCurrentIndex(0);
                                                             dialog.Command1[0]->click();
                                                         });
    EXPECT_EQ(wizard.txtLabelsFileName->text(), "Generic Labels");
    // Only the count is compared, since the wizard draws at a scale of its own.
    EXPECT_EQ(wizard.labelShapes.size(), expected.size());
    wizard.grab().save("/tmp/shots/wizard-page3-labels.png");
}

// Only the second argument changes in the first three lines: 7320 gives 50, while 1300 and 30000
// give 10 and 100. In the last line the first argument is 3, and the lengths that gave 50 now give
// 100.
TEST_F(NewProjectTest, PreviewZoomInPageLayout) {
    EXPECT_EQ(projects::PreviewZoom(2, 7320, 12240), 50);
    EXPECT_EQ(projects::PreviewZoom(2, 1300, 12240), 10);
    EXPECT_EQ(projects::PreviewZoom(2, 30000, 12240), 100);
    EXPECT_EQ(projects::PreviewZoom(3, 7320, 12240), 100);
}

} // namespace new_project_test
