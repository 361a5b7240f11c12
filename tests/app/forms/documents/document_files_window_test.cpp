// Inserting a text file and exporting a document through the main window's
// commands, with the file browser answered by a script: where the text
// lands, which format the chosen entry picks, what the INI file remembers
// and what the user is told when it fails.

#include "app/base/ini_values.h"
#include "app/base/program_state.h"
#include "app/documents/text_control/document_errors.h"
#include "app/forms/shell/frmLoad.h"
#include "app/shell/program_file_browser.h"
#include "platform/kernel/clock.h"
#include "tests/app/forms/documents/document_window_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/modal_script.h"
#include "tests/support/scripted_file_browser.h"
#include "tests/support/temporary_folder.h"
#include "tr10.h"

#include <QApplication>
#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace document_files_window_test {
namespace {

using shell::Program;

constexpr int32_t kExportCommand = 1086;
constexpr int32_t kInsertTextFileCommand = 1170;  // the document toolbar's button 14
constexpr int32_t kAnsiTextEntry = 2;
constexpr int32_t kHtmlEntry = 5;
constexpr char kInsertFilter[] =
    "Microsoft Word 97-2003 Document [*.doc]|*.doc|Microsoft Word Document [*.docx]|*.docx|Text Format "
    "(ANSI)[*.txt]|*.txt|Rich Text Format [*.rtf]|*.rtf|Hyper Text Markup Language [*.htm]|*.htm|Hyper Text "
    "Markup Language [*.html]|*.html";
constexpr char kExportFilter[] =
    "Microsoft Word 97-2003 Document [*.doc]|*.doc|Microsoft Word Document [*.docx]|*.docx|Adobe PDF Format "
    "[*.pdf]|*.pdf|Plain Text Format (ANSI)[*.txt]|*.txt|Plain Text Format (Unicode) [*.txt]|*.txt|Rich Text "
    "Format [*.rtf]|*.rtf|Hyper Text Markup Language [*.htm]|*.htm|Hyper Text Markup Language [*.html]|*.html";

QString text(const std::string& path) { return QString::fromStdString(path); }

class DocumentFilesWindowTest : public testing_support::DocumentWindowTest {
protected:
    void SetUp() override {
        DocumentWindowTest::SetUp();
        Program().ApplicationFolders.MainIniFile = text(m_folder.file("Trellisande.ini"));
        Program().ApplicationFolders.DocumentsDataFolder = text(m_folder.path());
        testing_support::installScriptedFileBrowser(m_browser);
    }
    QString iniFile() const { return Program().ApplicationFolders.MainIniFile; }
    QString pathsKey(const char* key) const {
        int32_t type = shell::kIniTextType;
        return shell::IniText(shell::ReadINIValue(iniFile(), "Paths", key, QStringLiteral("(unset)"), type));
    }
    // The folder under the test's folder, made.
    QString folder(const char* name) const {
        const QString path = text(m_folder.file(name));
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }
    std::string lastMessage() const { return m_messages.requests().empty() ? "" : m_messages.requests().back().text; }

    testing_support::TemporaryFolder m_folder;
    testing_support::BrowserScript m_browser;
};

TEST_F(DocumentFilesWindowTest, ATextFileLandsAtTheCaretAndItsFolderAndTypeAreRemembered) {
    const QString notes = folder("notes");
    ASSERT_TRUE(testing_support::writeFileBytes(notes + "/Relay.txt", QByteArray("Gr\xFC\xDF" "e ")));  // code page 1252
    m_browser.answer(notes + "/Relay.txt");
    m_browser.fileTypeIndex = kAnsiTextEntry;
    ACCESSDIAGRAMMODIFIEDFLAG(0);
    choose(kInsertTextFileCommand);

    EXPECT_EQ(document().toPlainText(), QString::fromUtf8("Before Grüße after"));
    EXPECT_NE(ACCESSDIAGRAMMODIFIEDFLAG(2), 0) << "an insert is an edit of the document";
    ASSERT_EQ(m_browser.customSettings.size(), 1u);
    const shell::BrowserCustomSettings& settings = m_browser.customSettings[0];
    EXPECT_EQ(settings.caption, "Insert Text File");
    EXPECT_EQ(settings.dialogType, 0);
    EXPECT_EQ(settings.displayItems, 3);
    EXPECT_EQ(settings.flags, 4096);
    EXPECT_EQ(settings.filterString, kInsertFilter);
    EXPECT_EQ(settings.defaultFilter, "txt");
    EXPECT_EQ(settings.button1Caption, "Ok");
    EXPECT_EQ(settings.button2Caption, "Cancel");
    ASSERT_EQ(m_browser.runs.size(), 1u);
    EXPECT_EQ(m_browser.runs[0].setupType, shell::kCustomBrowserSetup);
    EXPECT_EQ(m_browser.runs[0].startFolder, text(m_folder.path())) << "the documents folder at first";
    EXPECT_EQ(m_browser.runs[0].proposedName, "");
    EXPECT_EQ(pathsKey("Insert Text Path"), notes);
    EXPECT_EQ(pathsKey("Insert Text Type"), "txt");
    EXPECT_TRUE(m_messages.requests().empty());

    // The next insert starts where the last one was chosen, on its type; an
    // HTML file's link becomes a field.
    ASSERT_TRUE(testing_support::writeFileBytes(notes + "/Link.html", "<html><body><a href=\"https://example.com/coil\">coil</a></body></html>"));
    m_browser.answer(notes + "/Link.html");
    m_browser.fileTypeIndex = kHtmlEntry;
    document().moveCursor(QTextCursor::End);
    choose(kInsertTextFileCommand);
    EXPECT_EQ(m_browser.runs.back().startFolder, notes);
    EXPECT_EQ(m_browser.customSettings.back().defaultFilter, "txt");
    EXPECT_TRUE(document().toPlainText().endsWith("aftercoil"));
    EXPECT_EQ(document().NextField(0) != 0, true) << "the link is a marked field";
    EXPECT_EQ(pathsKey("Insert Text Type"), "html");
    document().undo();
    EXPECT_EQ(document().toPlainText(), QString::fromUtf8("Before Grüße after")) << "each insert one undo step";
}

// A long text as a Word and an RTF file, made by the exports from a
// control of their own: each paragraph names its number.
constexpr int kLongParagraphs = 300;
QString longText() {
    QStringList lines;
    for (int line = 1; line <= kLongParagraphs; ++line) lines << QStringLiteral("Line %1 of the long text").arg(line);
    return lines.join(u'\n');
}

constexpr int32_t kWordEntry = 1;
constexpr int32_t kRtfEntry = 3;
constexpr char kLoadCaption[] = "Loading Document...";

bool loadWindowShown() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowTitle() == kLoadCaption && window->isVisible()) return true;
    }
    return false;
}

class LongInsertTest : public DocumentFilesWindowTest {
protected:
    void SetUp() override {
        DocumentFilesWindowTest::SetUp();
        documents::DocumentTextControl maker;
        maker.setPlainText(longText());
        m_files = {{folder("long") + "/Long.docx", kWordEntry}, {folder("long") + "/Long.rtf", kRtfEntry}};
        for (const auto& [path, entry] : m_files) {
            ASSERT_EQ(maker.Save(path, 0, entry == kWordEntry ? documents::kWordXmlFormat : documents::kRichTextFormat).number, 0);
        }
        // Each look at the clock moves it on, so that the load's steps take time.
        platform::kernel::useManualClock(0, {10, 0, 0, 0});
        platform::kernel::onManualClockRead([] { platform::kernel::advanceManualClock(5); });
    }
    void TearDown() override {
        Program().seams.ProcessEvents = nullptr;
        platform::kernel::useSystemClock();
        DocumentFilesWindowTest::TearDown();
    }
    void insert(const std::pair<QString, int32_t>& file) {
        m_browser.answer(file.first);
        m_browser.fileTypeIndex = file.second;
        choose(kInsertTextFileCommand);
    }

    std::vector<std::pair<QString, int32_t>> m_files;
};

// A long file inserted shows the progress window while it loads and lets the
// windows repaint, both while the file is read and while its text is laid
// out; what is typed meanwhile is dropped and a second insert is not begun.
// The window is gone afterwards and the text is whole, one step of undo.
TEST_F(LongInsertTest, ShowsItsProgressAndTakesNoInputMeanwhile) {
    for (const auto& file : m_files) {
        SCOPED_TRACE(file.first.toStdString());
        document().setPlainText("Before after");
        placeCaret(7);
        bool shown = false;
        bool whileReading = false;
        bool whileLayingOut = false;
        Program().seams.ProcessEvents = [&] {
            shown = shown || loadWindowShown();
            const bool read = document().toPlainText() != "Before after";
            whileReading = whileReading || !read;
            whileLayingOut = whileLayingOut || read;
            QTest::keyClick(&document(), Qt::Key_X);
            choose(kInsertTextFileCommand);
            QApplication::processEvents();
        };
        const size_t runs = m_browser.runs.size();
        insert(file);
        Program().seams.ProcessEvents = nullptr;
        EXPECT_TRUE(shown);
        EXPECT_TRUE(whileReading);
        EXPECT_TRUE(whileLayingOut);
        EXPECT_FALSE(loadWindowShown()) << "the window is gone after the load";
        EXPECT_EQ(m_browser.runs.size(), runs + 1) << "no second insert began";
        EXPECT_EQ(document().toPlainText(), "Before " + longText() + "after");
        EXPECT_TRUE(m_messages.requests().empty()) << lastMessage();
        document().undo();
        EXPECT_EQ(document().toPlainText(), "Before after");
    }
}

// Once the program is told to end, a load stops where it is: nothing comes
// in, nothing is asked and the folder is not remembered.
TEST_F(LongInsertTest, StopsWhenTheProgramEnds) {
    for (const auto& file : m_files) {
        SCOPED_TRACE(file.first.toStdString());
        Program().seams.ProcessEvents = [] { Program().flags.EndingWithoutAsking = true; };
        insert(file);
        Program().flags.EndingWithoutAsking = false;
        EXPECT_EQ(document().toPlainText(), "Before after");
        EXPECT_FALSE(document().CanUndo());
        EXPECT_FALSE(loadWindowShown());
        EXPECT_TRUE(m_messages.requests().empty()) << lastMessage();
        EXPECT_FALSE(QFile::exists(iniFile())) << "nothing remembered";
    }
}

TEST_F(DocumentFilesWindowTest, ACancelledBrowserLeavesTheIniFileByteIdentical) {
    ASSERT_TRUE(shell::WriteINIValue(iniFile(), "Paths", "Insert Text Path", "/kept/texts"));
    ASSERT_TRUE(shell::WriteINIValue(iniFile(), "Paths", "Export Microsoft Word Path", "/kept/exports"));
    const QByteArray before = testing_support::fileBytes(iniFile());
    m_browser.answerCancel();
    choose(kInsertTextFileCommand);
    choose(kExportCommand);
    EXPECT_EQ(testing_support::fileBytes(iniFile()), before);
    EXPECT_EQ(document().toPlainText(), "Before after");
    ASSERT_EQ(m_browser.runs.size(), 2u);
    EXPECT_EQ(m_browser.runs[0].startFolder, "/kept/texts");
    EXPECT_EQ(m_browser.runs[1].startFolder, "/kept/exports");
    EXPECT_TRUE(m_messages.requests().empty());
}

// A Word 97 file, and random bytes offered as a web page: the insert's own
// message names the file and why, and nothing comes in.
TEST_F(DocumentFilesWindowTest, AFileTheChosenFormatCannotReadShowsTheInsertMessageAndChangesNothing) {
    const QString old = folder("old");
    QByteArray noise(6144, '\0');
    std::mt19937 random(112);
    for (char& byte : noise) byte = static_cast<char>(random() & 0xFF);
    const struct {
        const char* name;
        int32_t entry;
        QByteArray bytes;
        int32_t error;
    } files[] = {
        {"Plan.doc", 0, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8), documents::kDocumentFormatNotAvailable},
        {"Noise.html", kHtmlEntry, noise, documents::kDocumentNotText},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const QString path = old + "/" + file.name;
        ASSERT_TRUE(testing_support::writeFileBytes(path, file.bytes));
        const size_t shown = m_messages.requests().size();
        m_browser.answer(path);
        m_browser.fileTypeIndex = file.entry;
        choose(kInsertTextFileCommand);
        ASSERT_EQ(m_messages.requests().size(), shown + 1);
        const platform::user::MessageBoxRequest& message = m_messages.requests().back();
        EXPECT_EQ(message.text, "The following error has occurred while trying to insert the text file: \r\n\r\n" +
                                    path.toStdString() + ": " + documents::DocumentErrorText(file.error).toStdString());
        EXPECT_EQ(message.style, platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION);
        EXPECT_EQ(message.caption, "The Trellisande");
        EXPECT_EQ(document().toPlainText(), "Before after");
        EXPECT_FALSE(document().CanUndo());
    }
    EXPECT_FALSE(QFile::exists(iniFile())) << "nothing remembered";
}

// A damaged file is the control's own error: its error event keeps the
// number and tells the user once, naming the file, and the document is left
// as it was.
TEST_F(DocumentFilesWindowTest, ADamagedFileOfEachFormatIsTheDocumentsErrorAndChangesNothing) {
    const QString damaged = folder("damaged");
    const struct {
        const char* name;
        int32_t entry;
        QByteArray bytes;
    } files[] = {
        {"Word.docx", 1, QByteArray("PK\x03\x04 not a package")},
        {"Text.txt", kAnsiTextEntry, QByteArray("a NUL \0 inside", 14)},
        {"Rich.rtf", 3, "{\\rtf1 {\\b never closed"},
    };
    for (const auto& file : files) {
        const QString path = damaged + "/" + file.name;
        ASSERT_TRUE(testing_support::writeFileBytes(path, file.bytes));
        m_browser.answer(path);
        m_browser.fileTypeIndex = file.entry;
        Program().documentPanes.LastDocumentError = 0;
        const size_t shown = m_messages.requests().size();
        choose(kInsertTextFileCommand);
        EXPECT_EQ(Program().documentPanes.LastDocumentError, documents::kDocumentDamagedFile) << file.name;
        ASSERT_EQ(m_messages.requests().size(), shown + 1) << file.name << ": told once";
        EXPECT_EQ(m_messages.requests().back().caption, "Document Error") << file.name;
        EXPECT_EQ(m_messages.requests().back().text,
                  "The following error has occurred with the Main Document:\r\n\r\n" + path.toStdString() + ": " +
                      documents::DocumentErrorText(documents::kDocumentDamagedFile).toStdString())
            << file.name;
        EXPECT_EQ(document().toPlainText(), "Before after") << file.name;
        EXPECT_FALSE(document().CanUndo()) << file.name;
    }
    EXPECT_FALSE(QFile::exists(iniFile())) << "nothing remembered";
}

// The message names the format chosen, the file and the reason.
TEST_F(DocumentFilesWindowTest, AnExportToAFolderFailsWithTheMessageYetKeepsTheExportFolder) {
    const QString exports = folder("exports");
    folder("exports/Report.pdf");  // a folder where the file should go
    m_browser.answer(exports + "/Report.pdf");
    m_browser.fileTypeIndex = 2;
    choose(kExportCommand);
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text,
              "The following error has occurred while trying to export to the Adobe PDF document:\r\n\r\n" +
                  exports.toStdString() + "/Report.pdf: Path/file access error");
    EXPECT_EQ(pathsKey("Export Microsoft Word Path"), exports);
    EXPECT_TRUE(QFileInfo(exports + "/Report.pdf").isDir());

    ASSERT_EQ(m_browser.customSettings.size(), 1u);
    const shell::BrowserCustomSettings& settings = m_browser.customSettings[0];
    EXPECT_EQ(settings.caption, "Export Microsoft Word Document");
    EXPECT_EQ(settings.dialogType, 1);
    EXPECT_EQ(settings.displayItems, 3);
    EXPECT_EQ(settings.flags, 6);
    EXPECT_EQ(settings.filterString, kExportFilter);
    EXPECT_EQ(settings.defaultFilter, "docx");
    EXPECT_TRUE(settings.allowUserActions);
    EXPECT_EQ(m_browser.runs[0].startFolder, text(m_folder.path()));
}

// The browser's caption names the type the user picks in its list.
TEST_F(DocumentFilesWindowTest, TheExportBrowsersCaptionFollowsTheChosenType) {
    shell::InstallProgramFileBrowser();
    testing_support::ModalScript script;
    QStringList captions;
    script.then<frmLoad>([&captions](frmLoad& browser) {
        captions << browser.windowTitle();
        QTest::keyClick(browser.comboFileType, Qt::Key_Down);
        captions << browser.windowTitle() + " for " + browser.comboFileType->currentText();
        QTest::mouseClick(browser.Command1[1], Qt::LeftButton);
    });
    choose(kExportCommand);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(captions, (QStringList{"Export Microsoft Word Document",
                                     "Export Adobe PDF Document for Adobe PDF Format [*.pdf]"}));
}

// A name with one of the entries' extensions, or none of them, picks the
// format as below; the entry picks it among those of the same extension.
TEST_F(DocumentFilesWindowTest, AnExportSavesTheWholeDocumentInTheFormatOfTheChosenEntry) {
    const QString exports = folder("exports");
    document().setPlainText(QString::fromUtf8("Grüße €"));
    document().selectAll();
    const struct {
        const char* name;
        int32_t entry;
        QByteArray starts;
    } rows[] = {
        {"a.txt", 3, QByteArray("Gr\xFC\xDF" "e \x80")},
        {"u.txt", 4, QByteArray("\xFF\xFEG\0", 4)},
        {"p.htm", 6, QByteArray("<!DOCTYPE")},
        {"d.pdf", 2, QByteArray("%PDF")},
        {"w.docx", 1, QByteArray("PK\x03\x04")},
        {"r.rtf", 5, QByteArray("{\\rtf1")},
    };
    for (const auto& row : rows) {
        m_browser.answer(exports + "/" + row.name);
        m_browser.fileTypeIndex = row.entry;
        choose(kExportCommand);
        EXPECT_TRUE(testing_support::fileBytes(exports + "/" + row.name).startsWith(row.starts)) << row.name;
    }
    EXPECT_TRUE(m_messages.requests().empty()) << lastMessage();
    EXPECT_EQ(QDir(exports).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"a.txt", "d.pdf", "p.htm", "r.rtf", "u.txt", "w.docx"}))
        << "no temporary file is left beside them";

    // The Word document goes back in at the caret through the insert's .docx entry.
    document().setPlainText("Before after");
    placeCaret(7);
    m_browser.answer(exports + "/w.docx");
    m_browser.fileTypeIndex = 1;
    choose(kInsertTextFileCommand);
    EXPECT_EQ(document().toPlainText(), QString::fromUtf8("Before Grüße €after"));

    m_browser.answer(exports + "/w.doc");
    m_browser.fileTypeIndex = 0;
    choose(kExportCommand);
    EXPECT_FALSE(QFile::exists(exports + "/w.doc"));
    EXPECT_EQ(lastMessage(), "The following error has occurred while trying to export to the Microsoft Word "
                             "document:\r\n\r\n" +
                                 (exports + "/w.doc: ").toStdString() +
                                 documents::DocumentErrorText(documents::kDocumentFormatNotAvailable).toStdString());
}

// Moves the browser's type list to the entry by keys, as a user would.
void chooseType(frmLoad& browser, int32_t entry) {
    browser.comboFileType->setFocus();
    while (browser.comboFileType->currentIndex() != entry) {
        const int32_t before = browser.comboFileType->currentIndex();
        QTest::keyClick(browser.comboFileType, before < entry ? Qt::Key_Down : Qt::Key_Up);
        if (browser.comboFileType->currentIndex() == before) return;  // the keys do not reach it
    }
}

// A path typed in the real browser says what the file holds: the extension of
// one of the entries chooses that entry's format, any other name gets the
// chosen entry's extension.
TEST_F(DocumentFilesWindowTest, TheExportedFileHoldsWhatItsNameSays) {
    shell::InstallProgramFileBrowser();
    const QString exports = folder("exports");
    document().setPlainText(QString::fromUtf8("Grüße €"));
    const struct {
        int32_t chosen;
        const char* typed;
        const char* written;
        QByteArray starts;
    } rows[] = {
        {1, "notes.rtf", "notes.rtf", QByteArray("{\\rtf1")},
        {5, "notes.docx", "notes.docx", QByteArray("PK\x03\x04")},
        {1, "notes.PDF", "notes.PDF", QByteArray("%PDF")},
        {2, "notes.html", "notes.html", QByteArray("<!DOCTYPE")},
        {3, "notes.htm", "notes.htm", QByteArray("<!DOCTYPE")},
        {4, "notes.txt", "notes.txt", QByteArray("\xFF\xFEG\0", 4)},
        {1, "notes.txt", "notes.txt", QByteArray("Gr\xFC\xDF" "e \x80")},
        {5, "notes", "notes.rtf", QByteArray("{\\rtf1")},
        {2, "notes.v2", "notes.v2.pdf", QByteArray("%PDF")},
        {6, "notes.", "notes.htm", QByteArray("<!DOCTYPE")},
        {1, "notes.odt", "notes.odt.docx", QByteArray("PK\x03\x04")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        testing_support::ModalScript script;
        script.then<frmLoad>([&row, &exports](frmLoad& browser) {
            chooseType(browser, row.chosen);
            QTest::keyClicks(browser.txtFileName, exports + "/" + row.typed);
            QTest::mouseClick(browser.Command1[0], Qt::LeftButton);
        });
        script.runGuarded([this] { choose(kExportCommand); });
        const QStringList written = QDir(exports).entryList(QDir::Files);
        EXPECT_EQ(written.join(", ").toStdString(), row.written);
        EXPECT_TRUE(testing_support::fileBytes(exports + "/" + row.written).startsWith(row.starts));
        for (const QString& file : written) QFile::remove(exports + "/" + file);
    }
    EXPECT_TRUE(m_messages.requests().empty()) << lastMessage();
}

} // namespace
} // namespace document_files_window_test
