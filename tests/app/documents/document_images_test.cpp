// Pictures through the real main window: the browser's choice inserted at the
// caret with the INI keys kept, the object menu over the picture, and the
// image dialog with the modes read from and written to the INI file.

#include "app/documents/document_images.h"

#include "app/base/ini_values.h"
#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "app/documents/document_controls.h"
#include "app/documents/bars/document_toolbar.h"
#include "app/forms/documents/frmDocumentImage.h"
#include "app/forms/shell/frmMain.h"
#include "platform/user/message_box.h"
#include "tests/support/context_menu_recorder.h"
#include "tests/support/modal_script.h"
#include "tests/support/program_window.h"
#include "tests/support/scripted_file_browser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>

// Its own namespace: the file is compiled in one unit with others.
namespace document_images_test {
namespace {

using documents::DocumentTextControl;
using documents::frmDocumentImage;
using shell::Program;

constexpr int32_t kMainDocumentView = 1;
// The caret goes to 5, just before the space, so a picture inserted there splits the text into
// "relay", the picture and " coil".
const QString kText = QStringLiteral("relay coil");

// Runs the program's window with its INI file and documents folder moved to a temporary folder,
// the file browser answered from a script and message boxes recorded. A test can therefore read
// back whatever the program stored, without a user at the screen.
class DocumentImagesTest : public testing_support::ProgramWindowTest {
protected:
    void SetUp() override {
        // The base class goes first, since the steps below need m_window.
        ProgramWindowTest::SetUp();
        Program().ApplicationFolders.MainIniFile = file("main.ini");
        Program().ApplicationFolders.DocumentsDataFolder = QString::fromStdString(m_files.path());
        testing_support::installScriptedFileBrowser(m_browser);
        // The right-click test aims at a fixed point of the viewport, so the window needs a real
        // size and has to be shown.
        m_window->resize(900, 700);
        m_window->show();
        m_window->ShowMainView(kMainDocumentView);
        document().setPlainText(kText);
        document().SetSelection(5, 0);
    }

    // Gives a path in the temporary folder without creating the file.
    QString file(const char* name) const { return QString::fromStdString(m_files.file(name)); }
    DocumentTextControl& document() const { return *m_window->Documents->txMainDocument[0]; }
    // Writes a real picture file and returns its path. Qt picks the file format from the name's
    // extension.
    QString picture(const char* name, QSize size = {40, 30}) const {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        EXPECT_TRUE(image.save(file(name)));
        return file(name);
    }
    QString ini(const char* section, const char* key) const {
        return shell::ReadFixedINIText(file("main.ini"), section, key);
    }
    // The raw bytes, so that any rewriting of the file shows. A file that cannot be opened gives
    // the same empty result as an empty one.
    QByteArray iniBytes() const {
        QFile ini(file("main.ini"));
        return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
    }
    // The picture's float as the document holds it.
    QTextFrameFormat::Position floatAt(int position) const {
        const QTextBlock block = document().document()->findBlock(position);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // Qt splits a block into fragments by format; the one holding the position carries the
            // picture's character format.
            if (!it.fragment().contains(position)) continue;
            // A picture inserted with an alignment is tied to a text frame through its format, and
            // the float is that frame's position. Without a frame the picture stands in the line.
            const auto* frame = qobject_cast<QTextFrame*>(document().document()->objectForFormat(it.fragment().charFormat()));
            return frame == nullptr ? QTextFrameFormat::InFlow : frame->frameFormat().position();
        }
        // Also reached when no fragment holds the position, so InFlow alone does not prove that a
        // picture is there.
        return QTextFrameFormat::InFlow;
    }
    // A picture inserted through button 12, the browser choosing it.
    void insertThroughTheToolbar(const QString& path) {
        // The answer has to be in place before the click, because the click runs the browser.
        m_browser.answer(path);
        m_browser.defaultExt = "png";
        documents::ribDocumentToolbar_Click(12, 1);
    }

    testing_support::TemporaryFolder m_files;
    testing_support::BrowserScript m_browser;
    // Lives as long as the fixture, so a test can also check that no message came up.
    platform::user::MessageBoxRecorder m_messages;
};

TEST_F(DocumentImagesTest, AChosenPictureFloatsLeftAtTheCaretAndItsFolderAndTypeAreKept) {
    insertThroughTheToolbar(picture("coil.png"));
    // The picture counts as one character, so it takes position 5 and the space moves to 6.
    EXPECT_EQ(document().toPlainText(), QString("relay") + QChar::ObjectReplacementCharacter + " coil");
    EXPECT_EQ(floatAt(5), QTextFrameFormat::FloatLeft);
    // Selects the single character at 5, the picture, for ImageAtCaret to describe.
    document().SetSelection(5, 1);
    const std::optional<documents::ImageSpec> spec = document().ImageAtCaret();
    ASSERT_TRUE(spec);
    EXPECT_EQ(spec->scaleX, 100);
    EXPECT_EQ(spec->scaleY, 100);
    EXPECT_EQ(ini("Paths", "Insert Image Path"), QString::fromStdString(m_files.path()));
    EXPECT_EQ(ini("Paths", "Insert Image Type"), "png");
    EXPECT_TRUE(m_messages.requests().empty());

    ASSERT_EQ(m_browser.runs.size(), 1u);
    EXPECT_EQ(m_browser.runs[0].setupType, shell::kCustomBrowserSetup);
    EXPECT_EQ(m_browser.runs[0].startFolder, QString::fromStdString(m_files.path())) << "the documents folder at first";
    ASSERT_EQ(m_browser.customSettings.size(), 1u);
    const shell::BrowserCustomSettings& settings = m_browser.customSettings[0];
    EXPECT_EQ(settings.caption, "Insert Image");
    EXPECT_EQ(settings.defaultFilter, "*.jpg");
    EXPECT_EQ(settings.flags, 4096);
    EXPECT_TRUE(settings.filterString.contains("|Portable Network Grapics [*.png]|*.png|"));

    // The first run offered "*.jpg" because no type was stored. It then stored "png", and the
    // second run passes that on as it stands, without "*.".
    insertThroughTheToolbar(picture("contact.png"));
    EXPECT_EQ(m_browser.customSettings[1].defaultFilter, "png") << "the type kept";
}

TEST_F(DocumentImagesTest, ACancelledBrowserChangesNeitherTheDocumentNorTheIniFile) {
    // A stored folder has two uses here: the browser must start in it instead of the documents
    // folder, and cancelling must leave it as it is.
    shell::WriteINIValue(file("main.ini"), "Paths", "Insert Image Path", "/somewhere");
    const QByteArray before = iniBytes();
    m_browser.answerCancel();
    documents::InsertImageIntoDocument(0);
    EXPECT_EQ(iniBytes(), before);
    EXPECT_EQ(document().toPlainText(), kText);
    ASSERT_EQ(m_browser.runs.size(), 1u);
    EXPECT_EQ(m_browser.runs[0].startFolder, "/somewhere");
}

TEST_F(DocumentImagesTest, ABadPictureIsReportedAndInsertsNothing) {
    // The file exists and has a picture's extension, so the failure comes from reading its
    // content, not from a missing file.
    QFile bad(file("coil.png"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture at all");
    // Closing writes out the buffered bytes before the program reads the file.
    bad.close();
    insertThroughTheToolbar(file("coil.png"));
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text,
              "The following error has occurred while trying to imsert the image: \r\n\r\n"
              "The file is not a picture that can be read.");
    EXPECT_EQ(document().toPlainText(), kText);
    EXPECT_TRUE(ini("Paths", "Insert Image Path").isEmpty()) << "kept only after a picture went in";
}

// Its "Format Images..." opens the image dialog for the picture.
TEST_F(DocumentImagesTest, ARightClickOnThePictureOffersFormatImages) {
    // With the caret at the start, the picture lands in the corner where the click is aimed.
    document().SetSelection(0, 0);
    insertThroughTheToolbar(picture("coil.png"));
    testing_support::ContextMenuRecorder menus;
    menus.choose("Format Images...");
    // Drops the calls recorded so far, so that the single ContextMenu call counted below belongs
    // to the right click.
    shell::ClearPendingCalls();
    bool pictureShown = false;
    // The picture floats at the text's top left corner.
    testing_support::WhileShown<frmDocumentImage>(
        [this] { QTest::mouseClick(document().viewport(), Qt::RightButton, {}, QPoint(20, 15)); },
        [&pictureShown](frmDocumentImage& dialog) {
            // The scale boxes are enabled only with a picture selected, so this shows that the
            // dialog found the one under the mouse.
            pictureShown = dialog.txtScaleX->isEnabled() && dialog.txtScaleX->value() == 100;
            dialog.cmdCancel->click();
        });
    EXPECT_TRUE(pictureShown);
    std::vector<std::string> calls = shell::PendingCalls();
    // Keeps the calls whose text begins with "ContextMenu"; rfind with start 0 can match only at
    // the very beginning.
    std::erase_if(calls, [](const std::string& call) { return call.rfind("ContextMenu", 0) != 0; });
    ASSERT_EQ(calls.size(), 1u) << ::testing::PrintToString(shell::PendingCalls());
    EXPECT_NE(calls[0].find("\"281 282 283 284\""), std::string::npos) << calls[0];
    // The test never selects the picture itself, so the selection comes from the right click.
    EXPECT_EQ(document().SelectionKind(), 1) << "the picture is selected";
}

// The dialog opens with the stored modes, clamped, and writes the chosen ones back.
TEST_F(DocumentImagesTest, TheImageDialogTakesItsModesFromTheIniFileAndWritesThemBack) {
    struct Case {
        const char* name;
        const char* savingMode;
        const char* sizeMode;
        int shownSaving;
        int shownSize;
    };
    // Nothing stored shows 1 and 3. Stored values outside the list go to its nearest end: 7
    // becomes 2, and -2 becomes 0.
    const Case cases[] = {{"none stored", nullptr, nullptr, 1, 3},
                          {"stored", "0", "2", 0, 2},
                          {"out of range", "7", "-2", 2, 0}};
    for (const Case& row : cases) {
        // The previous row's Ok wrote to the file, so each row starts without one.
        QFile::remove(file("main.ini"));
        if (row.savingMode != nullptr) {
            shell::WriteINIValue(file("main.ini"), "Document Image Properties", "Saving Mode", row.savingMode);
            shell::WriteINIValue(file("main.ini"), "Document Image Properties", "Size Mode", row.sizeMode);
        }
        testing_support::WhileShown<frmDocumentImage>([] { documents::DocumentImageProperties(0); },
                                                      [&row](frmDocumentImage& dialog) {
                                                          EXPECT_EQ(dialog.cboSavingMode->currentIndex(), row.shownSaving) << row.name;
                                                          EXPECT_EQ(dialog.cboSizeMode->currentIndex(), row.shownSize) << row.name;
                                                          EXPECT_FALSE(dialog.txtScaleX->isEnabled()) << "no picture selected";
                                                          dialog.cboSavingMode->setCurrentIndex(2);
                                                          // Size mode 1 differs from the 3, 2 and 0 shown by
                                                          // the rows, so finding it in the file proves that Ok
                                                          // wrote it.
                                                          dialog.cboSizeMode->setCurrentIndex(1);
                                                          dialog.cmdOk->click();
                                                      });
        EXPECT_EQ(ini("Document Image Properties", "Saving Mode"), "2") << row.name;
        EXPECT_EQ(ini("Document Image Properties", "Size Mode"), "1") << row.name;
    }
    // The last row began with no file and stored only the two modes, so this key was written by
    // the dialog's Ok.
    EXPECT_EQ(ini("Document Image Properties", "Keep Proportions"), "1") << "kept as it was, no picture chosen";
}

// The modes kept by the dialog in an earlier session hold for the next
// picture before the dialog is opened again: saved compressed, one pixel a
// screen pixel, though the picture's resolution would halve it.
TEST_F(DocumentImagesTest, APictureFollowsTheModesTheDialogKeptBeforeTheStart) {
    shell::WriteINIValue(file("main.ini"), "Document Image Properties", "Saving Mode", "2");
    shell::WriteINIValue(file("main.ini"), "Document Image Properties", "Size Mode", "0");
    QImage image(QSize(40, 30), QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    // 7560 dots per metre times 0.0254 is about 192 dots per inch, twice the usual 96. Sized by
    // its resolution, the picture would be 20 by 15 instead of 40 by 30.
    image.setDotsPerMeterX(7560);
    image.setDotsPerMeterY(7560);
    ASSERT_TRUE(image.save(file("fine.png")));
    insertThroughTheToolbar(file("fine.png"));
    QTextCursor after(document().document());
    // A cursor's charFormat describes the character before it, so position 6 reads the picture at
    // 5.
    after.setPosition(6);
    const QTextImageFormat inserted = after.charFormat().toImageFormat();
    ASSERT_TRUE(inserted.isValid());
    // The source is a PNG, so a JPEG data URL shows that the picture was compressed again and
    // embedded in the document.
    EXPECT_TRUE(inserted.name().startsWith("data:image/jpeg;")) << inserted.name().left(30).toStdString();
    EXPECT_EQ(QSizeF(inserted.width(), inserted.height()), QSizeF(40, 30));
}

// The dialog's Keep proportions becomes the picture's own: the dialog shows
// it for the picture again whatever is kept for new pictures.
TEST_F(DocumentImagesTest, TheImageDialogScalesTheSelectedPictureInProportion) {
    insertThroughTheToolbar(picture("coil.png"));
    document().SetSelection(5, 1);
    document().SetKeepImageProportions(true);
    testing_support::WhileShown<frmDocumentImage>([] { documents::DocumentImageProperties(0); },
                                                  [](frmDocumentImage& dialog) {
                                                      EXPECT_TRUE(dialog.txtScaleX->isEnabled());
                                                      // Only the horizontal scale is set; the vertical one
                                                      // has to follow to 50 because the proportions are
                                                      // kept.
                                                      dialog.txtScaleX->setValue(50);
                                                      EXPECT_EQ(dialog.txtScaleY->value(), 50);
                                                      dialog.cboAlignment->setCurrentIndex(1);
                                                      dialog.cmdOk->click();
                                                  });
    const std::optional<documents::ImageSpec> spec = document().ImageAtCaret();
    ASSERT_TRUE(spec);
    EXPECT_EQ(spec->scaleX, 50);
    EXPECT_EQ(spec->scaleY, 50);
    EXPECT_EQ(floatAt(5), QTextFrameFormat::FloatRight);
    EXPECT_TRUE(spec->keepProportions);

    // The file now says 0 while the picture says true. The box must still open checked, which
    // shows that the picture's own setting wins.
    shell::WriteINIValue(file("main.ini"), "Document Image Properties", "Keep Proportions", "0");
    testing_support::WhileShown<frmDocumentImage>([] { documents::DocumentImageProperties(0); },
                                                  [](frmDocumentImage& dialog) {
                                                      EXPECT_TRUE(dialog.chkKeepProportions->isChecked());
                                                      dialog.chkKeepProportions->setChecked(false);
                                                      dialog.cmdOk->click();
                                                  });
    EXPECT_FALSE(document().ImageAtCaret()->keepProportions);
}

// A new picture's Keep proportions is the one the dialog last kept, stored
// for the next start: the same for picture after picture until the user
// changes it, and then the changed one.
TEST_F(DocumentImagesTest, EachNewPictureShowsTheKeepProportionsLastChosen) {
    // Inserts a picture at the start, opens the dialog on it and presses Ok,
    // the box changed to `chosen` where given; what the box showed.
    const auto insertAndConfirm = [this](std::optional<bool> chosen) {
        // Each new picture goes in at position 0 and pushes the earlier ones right, so selecting
        // one character from 0 picks the newest.
        document().SetSelection(0, 0);
        insertThroughTheToolbar(picture("coil.png"));
        document().SetSelection(0, 1);
        bool shown = false;
        testing_support::WhileShown<frmDocumentImage>([] { documents::DocumentImageProperties(0); },
                                                      [&shown, chosen](frmDocumentImage& dialog) {
                                                          shown = dialog.chkKeepProportions->isChecked();
                                                          // Without a value the box stays as shown, and Ok
                                                          // confirms it unchanged.
                                                          if (chosen) dialog.chkKeepProportions->setChecked(*chosen);
                                                          dialog.cmdOk->click();
                                                      });
        return shown;
    };
    const struct {
        const char* stored;
        // Only a stored "0" shows the box unchecked; a missing key and an odd value such as "5"
        // both count as checked.
        bool shown;
    } rows[] = {{nullptr, true}, {"1", true}, {"0", false}, {"5", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored != nullptr ? row.stored : "none stored");
        QFile::remove(file("main.ini"));
        if (row.stored != nullptr) {
            shell::WriteINIValue(file("main.ini"), "Document Image Properties", "Keep Proportions", row.stored);
        }
        // The control is set to the opposite of what is expected, so the right result can only
        // come from the INI file.
        document().SetKeepImageProportions(!row.shown);
        // Three in a row, because Ok writes the setting back each time and must not turn it round
        // for the next picture.
        for (int picture = 1; picture <= 3; ++picture) EXPECT_EQ(insertAndConfirm({}), row.shown) << picture;
        // For the row "0" the box shows false, is changed to true, and the file then holds "1".
        insertAndConfirm(!row.shown);
        EXPECT_EQ(ini("Document Image Properties", "Keep Proportions"), row.shown ? "0" : "1");
        // Sets the control against the file once more, as if the program had started without
        // knowing the last choice. In the row "0" the control says false, the file "1", and the
        // next picture must show true.
        document().SetKeepImageProportions(row.shown);
        EXPECT_EQ(insertAndConfirm({}), !row.shown) << "the changed one, after a start too";
    }
}

} // namespace
} // namespace document_images_test
