/*
 * Saves ladder diagrams through projects::SaveCurrentDiagram and opens them through
 * projects::OpenDiagram, with real files in temporary folders, and checks what both leave behind.
 * A typical path fills the engine tables and document panes, saves, replaces everything with other
 * content, opens the file and compares. The remaining checks read shared state reached through
 * Program() and the window: title, current path, recent files, undo kind, modified flags and
 * recorded message boxes. The fixture resets that state before each test and replaces the file
 * browser with a script, so an answer must be queued before a call that asks for a path. Refused
 * files, half-opened diagrams, failed saves and damaged documents are each checked for the state
 * they must keep or clear.
 */
#include "app/projects/diagram_files.h"

#include "app/base/file_kind_headers.h"
#include "app/base/command_bar.h"
#include "app/base/command_ids.h"
#include "app/base/fonts.h"
#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "app/base/view_state.h"
#include "app/documents/document_controls.h"
#include "app/documents/document_files.h"
#include "app/documents/text_control/document_parts.h"
#include "app/documents/text_control/document_text.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/wire_labels/label_page_defaults.h"
#include "app/documents/wire_labels/label_sheet.h"
#include "app/forms/simulation/simulation_windows.h"
#include "app/projects/new_diagram.h"
#include "app/shell/command_dispatch.h"
#include "tests/app/documents/every_format_document.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/exported_tables.h"
#include "tests/support/legacy_diagram_writer.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/scripted_file_browser.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/text_formats_dump.h"
#include "tr10.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

namespace {

using shell::Program;
using namespace platform::user;

// The engine's tables as the program reaches them: the grid, the drawing
// layer, symbols, texts, power sources, relations, fonts and the owner text.
testing_support::DiagramTables savedDiagramTables() {
    using testing_support::exported_tables_detail::appendBytes;
    // Starts from the tables the shared helper exports and appends the ones below, so two
    // snapshots taken at different moments can be compared entry by entry.
    testing_support::DiagramTables tables = testing_support::exportedDiagramTables();
    std::string symbols, texts, powerPoints, assignments, fonts;
    // The engine counts its entries from 1 and reports the last index, not a size, hence the
    // inclusive bound; a table reporting 0 adds nothing.
    for (int32_t n = 1; n <= GETUBLADSYMBOL(); ++n) {
        // Cleared before the call so that a field the engine leaves alone does not carry over from
        // the previous entry into the compared bytes.
        LadSymbol symbol{};
        GETLADSYMBOLSTRUCTURE(n, &symbol);
        appendBytes(symbols, symbol);
    }
    // Reads one text table through its pair of engine calls: the length comes first because the
    // getter writes into a buffer the caller must already have sized. All three tables collect
    // into the same string, in the order of the calls below.
    const auto readTexts = [&texts](int32_t last, int32_t (*length)(int32_t), void (*get)(int32_t, char*)) {
        for (int32_t n = 1; n <= last; ++n) {
            // A negative length would become a huge size_t, so it is raised to 0 first.
            std::string text(static_cast<size_t>(std::max(length(n), 0)), ' ');
            get(n, text.data());
            // The bar keeps neighbouring texts apart: "ab" and "c" give "ab|c|", while "a" and
            // "bc" give "a|bc|", so text that moves between entries still shows as a difference.
            texts += text + "|";
        }
    };
    readTexts(GETUBDESCRIPTIONTEXT(), GETDESCRIPTIONTEXTLENGTH, GETDESCRIPTIONTEXT);
    readTexts(GETUBTERMINALIDTEXT(), GETTERMINALIDTEXTLENGTH, GETTERMINALIDTEXT);
    readTexts(GETUBFONTTABLE(), GETFONTNAMELENGTH, GETFONTNAME);
    for (int32_t n = 1; n <= GETUBPOWERPOINT(); ++n) {
        PowerPoint point{};
        GETPOWERPOINTSTRUCTURE(n, &point);
        appendBytes(powerPoints, point);
    }
    for (int32_t n = 1; n <= GETUBLADASSIGNMENT(); ++n) {
        LadAssignment assignment{};
        GETLADASSIGNMENTSTRUCTURE(n, &assignment);
        appendBytes(assignments, assignment);
    }
    tables.push_back({"symbols", symbols});
    // Descriptions, terminal ids and font names share this one entry, so a reported difference
    // here may come from any of the three.
    tables.push_back({"texts", texts});
    tables.push_back({"power points", powerPoints});
    tables.push_back({"assignments", assignments});
    // A first argument of 0 reads the owner text and ignores nothing else of the snapshot;
    // buildDiagram passes 1 to store it.
    tables.push_back({"owner", ACCESSOWNERINFORMATION(0, "")});
    return tables;
}

// A file that cannot be opened reads as an empty array, so the result alone does not tell a
// missing file from an empty one.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Binary mode keeps line-end bytes as given, and an existing file is truncated. The stream is a
// temporary, so it is closed by the end of the statement and the bytes are on hand for the open
// that follows.
void writeBytes(const QString& path, const std::string& bytes) {
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

// GoogleTest builds a new object of this class for each test, so the folders, the browser script
// and its recorded runs start fresh, while state behind Program() has to be reset by SetUp.
class DiagramFilesTest : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function; without this check
        // the next line would go on to use a window that may not be there.
        if (HasFatalFailure()) return;
        m_window->BuildMenu();
        m_temp = QString::fromStdString(m_tempFolder.path());
        m_files = QString::fromStdString(m_fileFolder.path());
        Program().ApplicationFolders.TempFolder = m_temp;
        // The engine keeps folder paths of its own, so it is pointed at the same temporary folder
        // as the program.
        SETDLLPATHS(m_temp.toStdString().c_str(), m_temp.toStdString().c_str());
        shell::FillFileKindHeaders(Program().tables.FileKindHeaders);
        shell::BuildFontList();
        Program().fonts.DiagramDefaultFont = "Arial";
        // The session, the recent list and the diagram's recent-file slot are emptied together,
        // because the tests compare all three and a leftover path would look like a result.
        Program().session = {};
        Program().Settings.recentDiagrams = {};
        Program().tables.RecentFileSlot[shell::kDiagramFiles] = {};
        // The script is a member and the tests queue answers after this call, so the installed
        // browser works on m_browser itself and not on its state at this moment.
        testing_support::installScriptedFileBrowser(m_browser);
        projects::UpdateDiagramTitle({});
        // Calls queued while the window was being set up are dropped here, so they cannot run in
        // the middle of a test.
        shell::ClearPendingCalls();
    }
    void TearDown() override {
        // Taken out while m_browser still exists: the script is destroyed with the fixture right
        // after TearDown.
        Program().seams.LoadFileBrowser = nullptr;
        DesignInputTest::TearDown();
    }

    QString file(const QString& name) const { return m_files + "/" + name; }
    // The toolbar holds its panels by a more general type, and the cast is unchecked, so panel 3
    // must remain the label that shows the diagram's title.
    QLabel& title() const { return *static_cast<QLabel*>(m_window->pnlToolBar[3]); }
    // The index is the document kind: 0 is the main document and 2 the workbook. A pane's view
    // number in ShowMainView is one higher than its kind.
    documents::DocumentTextControl& document(int32_t kind) const {
        return *m_window->Documents->txMainDocument[static_cast<size_t>(kind)];
    }
    // Lists plain files directly in the temporary folder; subfolders are not counted.
    QStringList leftInTemp() const { return QDir(m_temp).entryList(QDir::Files); }

    // Symbols, a wire, texts, a supply, an assignment, drawing objects, the
    // owner text and two documents with text in them.
    void buildDiagram() {
        const DiagramSize size{6, 6};
        // The grid gets its size before anything is placed, since the symbols, wire and supply
        // below refer to rungs and columns inside it.
        SETDLLDIAGRAMSIZESTRUCTURE(&size);
        // Measured for this system, as start-up and every open leave the styles.
        projects::LoadDiagramTextStyles();
        // The library symbol comes first because its returned index is what putSymbol places on
        // the grid.
        const int32_t coil = testing_support::addLibrarySymbol("Default Library", "Coil", 9, 20);
        const int32_t contact = testing_support::addLibrarySymbol("Default Library", "NO Contact", 1, 1);
        // Positions are rung, side, column: the contact stands in column 3 and the coil in column
        // 5 of rung 2, with the wire in column 4 joining them.
        testing_support::putSymbol(2, 1, 3, contact);
        testing_support::putSymbol(2, 1, 5, coil);
        testing_support::putWire(2, 1, 4);
        testing_support::putTexts(2, 1, 5, "Pump relay", "A1", "A2");
        // A failed assertion here returns from buildDiagram only, leaving the rest of the diagram
        // unbuilt while the calling test runs on with the failure recorded.
        ASSERT_EQ(testing_support::putPowerPoints({1, 0, 1}, {1, 0, 6}), 0);
        LadAssignment child{};
        child.rung = 2;
        child.side = 1;
        child.column = 3;
        child.symbolClass = 1;
        // Ties the contact in column 3, described by child, to the coil in column 5 of the same
        // rung, so the relation table has an entry to save.
        CREATEFIRSTASSIGNMENT(2, 1, 5, &child);
        testing_support::addDrawingObject(3, 40, 40, 90, 80);
        testing_support::addDrawingObject(1, 10, 100, 120, 100, true);
        ACCESSOWNERINFORMATION(1, "Plant Engineering");
        document(0).setPlainText("Main document: start the pump first.");
        document(3).setHtml("<p>Notes <b>bold</b></p>");
    }

    // Saves under a path as if the user had picked it in the browser. The answer must be queued
    // first, because the empty folder and name passed to the save are what make it ask.
    void saveAs(const QString& path) {
        m_browser.answer(path);
        // SaveCurrentDiagram returns false when the diagram was saved and true when it was not,
        // which is easy to read the wrong way round.
        ASSERT_FALSE(projects::SaveCurrentDiagram({}, {}));
    }

    // Marks the state a failed open must leave alone.
    void haveOpenDiagram() {
        // Only names and paths are set; plant.lad is not written here, so a test that needs the
        // file saves it itself.
        Program().tables.RecentFileSlot[shell::kDiagramFiles] = {"plant.lad", m_files + "/", ""};
        Program().session.CurrentDiagramPath = file("plant.lad");
        Program().Settings.recentDiagrams = {file("plant.lad"), file("other.lad"), "", ""};
        projects::UpdateDiagramTitle("plant.lad");
        // An argument of 1 raises the flag; the checks elsewhere pass 2, which reads it. The
        // autosave flag is separate and has to be raised and checked on its own.
        ACCESSDIAGRAMMODIFIEDFLAG(1);
        SETAUTOSAVEDIAGRAMMODIFIEDFLAG();
    }

    // The folders are kept apart so that leftInTemp() sees what a save or open leaves in the
    // program's temporary folder and not the diagrams the tests write.
    testing_support::TemporaryFolder m_tempFolder;
    testing_support::TemporaryFolder m_fileFolder;
    QString m_temp;
    QString m_files;
    // Holds the queued answers and a record of each run with its setup type, start folder and
    // proposed name.
    testing_support::BrowserScript m_browser;
};

TEST_F(DiagramFilesTest, ASavedDiagramOpensAgainAsItWasSaved) {
    buildDiagram();
    const QString first = file("plant.lad");
    saveAs(first);
    // Taken after the save, so the comparison is with the state the save left behind, including
    // anything the save itself brought into order.
    const testing_support::DiagramTables saved = savedDiagramTables();
    const QString mainText = document(0).toPlainText();
    const QString notesHtml = document(3).toHtml();

    // Without a new diagram and foreign text in the panes, an open that loaded nothing would still
    // find the old content in place and pass.
    projects::NewDiagram(false, false);
    for (int32_t kind = 0; kind < 4; ++kind) document(kind).setPlainText("other diagram");
    // Raised so that the 0 expected after the open is the open's doing.
    ACCESSDIAGRAMMODIFIEDFLAG(1);
    projects::OpenDiagram(first);

    EXPECT_EQ(testing_support::tableDifference(saved, savedDiagramTables()), "");
    // The stored status may differ from object to object, so the selection is checked one by one
    // after the tables have been compared.
    for (int32_t object = 1; object <= GETUBDRAWINGOBJECTS(0); ++object) {
        EXPECT_EQ(GETDRAWINGOBJECTSTATUS(0, object), 0) << "object " << object << " is not selected";
    }
    EXPECT_EQ(document(0).toPlainText(), mainText);
    EXPECT_EQ(document(2).toPlainText(), "") << "the workbook was saved empty";
    EXPECT_EQ(document(3).toHtml(), notesHtml);
    EXPECT_EQ(title().text(), "plant.lad");
    EXPECT_EQ(title().toolTip(), "plant.lad");
    EXPECT_EQ(Program().Settings.recentDiagrams[0], first);
    EXPECT_EQ(Program().session.CurrentDiagramPath, first);
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0);
    EXPECT_EQ(GETAUTOSAVEDIAGRAMMODIFIEDFLAG(), 0);
    EXPECT_EQ(Program().session.LoadedDiagramVersion, 1.08f);
    // Also shows that OpenDiagram itself asks nothing about unsaved changes, although the modified
    // flag was raised before the call. The conditional keeps the failure text from indexing an
    // empty list.
    EXPECT_TRUE(m_messages.requests().empty()) << (m_messages.requests().empty() ? "" : m_messages.requests()[0].text);
    // The pictures are for looking at; no check depends on whether they could be written.
    QDir().mkpath("/tmp/shots");
    m_window->grab().save("/tmp/shots/opened-diagram.png");
    title().grab().save("/tmp/shots/title.png");

    // With both folder and name given, the save does not ask the browser. Equal bytes show that
    // the open restored all that the file holds, even values that the table comparison above does
    // not read.
    EXPECT_FALSE(projects::SaveCurrentDiagram(m_files, "copy.lad"));
    EXPECT_EQ(fileBytes(file("copy.lad")), fileBytes(first));
    // The copy goes to the front of the recent list and pushes the opened file from place 0 to
    // place 1.
    EXPECT_EQ(Program().Settings.recentDiagrams[0], file("copy.lad"));
    EXPECT_EQ(Program().Settings.recentDiagrams[1], first);
    EXPECT_EQ(leftInTemp(), QStringList()) << "no temporary document is left";
}

// Each document pane's document: one holding every format the windows set,
// and a Word and an RTF file imported. A save and an open bring each back
// whole, format by format, with its headers, footers, sections and view.
TEST_F(DiagramFilesTest, EveryFormatOfTheDocumentsComesBackAfterASaveAndAnOpen) {
    const QString picture = file("photo.png");
    testing_support::writeFile(picture, testing_support::pngPicture(30, 20, Qt::darkGreen));
    testing_support::writeFile(file("word.docx"), testing_support::wordFileOfOwnSizes());
    testing_support::writeFile(file("libre.rtf"), testing_support::rtfFileOfOwnSizes());
    // Builds a filler for one pane. Path and format are captured by value because the string made
    // by file() is gone once the table of panes has been set up.
    const auto load = [](const QString& path, int32_t format) {
        return [path, format](documents::DocumentTextControl& control) {
            ASSERT_EQ(control.Load(path, 0, format).number, 0);
        };
    };
    const struct {
        // The kind selects the pane; 1 is absent from the table, so that pane is neither filled
        // nor compared.
        int32_t kind;
        const char* what;
        std::function<void(documents::DocumentTextControl&)> fill;
    } panes[] = {
        {0, "set through the windows",
         [&picture](documents::DocumentTextControl& control) {
             testing_support::fillThroughTheWindows(control, picture);
         }},
        {2, "a Word file", load(file("word.docx"), documents::kWordXmlFormat)},
        {3, "an RTF file", load(file("libre.rtf"), documents::kRichTextFormat)},
    };
    std::vector<testing_support::TextDump> before;
    for (const auto& pane : panes) {
        pane.fill(document(pane.kind));
        // The dump is taken before the save, so a format lost while writing shows up as well as
        // one lost while reading.
        before.push_back(testing_support::documentDump(document(pane.kind).parts()));
    }
    saveAs(file("documents.lad"));
    projects::NewDiagram(false, false);
    // Each compared pane gets other text, so a document that was not loaded cannot pass with its
    // old content.
    for (const auto& pane : panes) document(pane.kind).setPlainText("other diagram");
    projects::OpenDiagram(file("documents.lad"));

    for (size_t n = 0; n < std::size(panes); ++n) {
        const testing_support::TextDump after = testing_support::documentDump(document(panes[n].kind).parts());
        EXPECT_EQ(testing_support::textDifference(before[n], after), "") << panes[n].what;
    }
}

TEST_F(DiagramFilesTest, AFileTheEngineRefusesLeavesEverythingAsItWasButForItsMessage) {
    testing_support::LegacyDiagram noRungs = testing_support::smallLegacyDiagram(1.07f);
    // Zero rungs in an otherwise whole file, so the size check is what refuses it and not an early
    // end of file.
    noRungs.size = {0, 3};
    std::string cut = testing_support::legacyDiagramBytes(testing_support::smallLegacyDiagram(1.07f));
    // Half the file keeps a valid header and size but ends inside the data, which gets further
    // into the read than the other refused files.
    cut.resize(cut.size() / 2);
    // A header of the right size and kind whose title is another program's.
    std::string foreign = testing_support::fileKindHeaderBytes(1, 1.08f, 1.5f);
    // The replacement is exactly 15 characters long, as is the part it overwrites, so the header
    // keeps its length and the fields after the title stay in place.
    foreign.replace(0, 15, "Another program");
    // The version cases lie on both sides of what opens: 1.09 is above the 1.08 that a save writes
    // and is refused as newer, 1.02 is refused as a beta, while 1.03 and 1.07 are opened by other
    // tests here.
    const struct {
        const char* name;
        std::string bytes;  // none: the file is not there
        // Needed because the missing and the empty file both have no bytes, yet each has a message
        // of its own.
        bool exists;
        QString message;
    } cases[] = {
        {"wrong check value", foreign, true,
         "The file '" + file("case.lad") + "' is not a ladder diagram and cannot be loaded."},
        {"no rungs", testing_support::legacyDiagramBytes(noRungs), true,
         "The diagram size indicated in this file is not valid. This may be due to the file being corrupted or that "
         "the file is not a ladder diagram file. Unable to continue loading."},
        {"missing", "", false, "The file '" + file("case.lad") + "' could not be found."},
        {"empty", "", true,
         "The following error has occurred while trying to access the file 'case.lad':\r\n\r\nInput past end: the "
         "file is empty."},
        {"cut inside its header", testing_support::fileKindHeaderBytes(1, 1.08f).substr(0, 100), true,
         "The following error has occurred while trying to access the file 'case.lad':\r\n\r\nInput past end: the "
         "file ends in the header."},
        {"newer", testing_support::fileKindHeaderBytes(1, 1.09f), true,
         "The file you are trying to load was created with a version of The Trellisande that is newer then the one "
         "you are currently running. You will need to get a more recent version of The Trellisande before you can "
         "load this file."},
        {"beta", testing_support::fileKindHeaderBytes(1, 1.02f), true,
         "This version of The Trellisande will not load older beta version files."},
        {"DOS", "The Trellisande ladder diagram " + std::string(200, 'x'), true,
         "The file " + file("case.lad").toUpper() +
             " was created with a DOS version of The Trellisande and cannot be loaded with this version of the "
             "program."},
        {"damaged check value", testing_support::fileKindHeaderBytes(1, 1.08f, 1.0f) + std::string(200, 'x'), true,
         "The following error has occurred while trying to access the file 'case.lad':\r\n\r\nDevice I/O error: "
         "the header's check value is damaged."},
        {"cut", cut, true, "The following error has occurred while trying to access the file 'case.lad':\r\n\r\nInput past end: the "
         "file ends in the sound channels."},
    };
    buildDiagram();
    haveOpenDiagram();
    // Taken once for all cases: each refused file is measured against the same starting state, so
    // damage done by one case also shows in those after it.
    const testing_support::DiagramTables before = savedDiagramTables();
    const QString mainText = document(0).toPlainText();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one file name, so the previous file must go; otherwise the missing case
        // would find the bytes of the case before it.
        QFile::remove(file("case.lad"));
        if (c.exists) writeBytes(file("case.lad"), c.bytes);
        // A recorder for each case starts empty, so the count below covers this one open.
        MessageBoxRecorder messages;
        shell::ClearPendingCalls();
        // A value other than 0, which is what a cleared undo leaves; here it has to survive, and
        // in the half-opened cases it has to become 0.
        Program().tables.UndoCaptions.currentKind = 2;
        projects::OpenDiagram(file("case.lad"));
        // Fatal, since the lines below index the first request; a miss ends the test and the cases
        // after it are not run.
        ASSERT_EQ(messages.requests().size(), 1u);
        EXPECT_EQ(messages.requests()[0].text, c.message.toStdString());
        EXPECT_EQ(messages.requests()[0].style, MB_ICONEXCLAMATION);
        EXPECT_EQ(messages.requests()[0].caption, "The Trellisande");
        EXPECT_EQ(testing_support::tableDifference(before, savedDiagramTables()), "");
        EXPECT_EQ(document(0).toPlainText(), mainText);
        EXPECT_EQ(title().text(), "plant.lad");
        EXPECT_EQ(Program().session.CurrentDiagramPath, file("plant.lad"));
        EXPECT_EQ(Program().tables.RecentFileSlot[shell::kDiagramFiles].name, "plant.lad");
        EXPECT_EQ(Program().Settings.recentDiagrams[0], file("plant.lad"));
        EXPECT_EQ(Program().Settings.recentDiagrams[1], file("other.lad"));
        EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 2) << "undo stays";
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
        EXPECT_EQ(GETAUTOSAVEDIAGRAMMODIFIEDFLAG(), 1);
        // A refused open must also give back the window and the pointer: a disabled window or a
        // leftover wait cursor would keep the user from going on with the diagram that is still
        // open.
        EXPECT_TRUE(m_window->isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// A panel buttons window whose captions fail once, as a fault of the program
// would make them: only the open's refresh fails, and the new diagram that
// replaces the half-opened one refreshes them again.
class FailingPanelButtonLabels : public simulation::SimulationWindows {
public:
    void RefreshPanelButtonLabels() override {
        if (m_failed) return;
        // Set before the throw, so the second refresh, made for the replacing diagram, returns
        // quietly instead of failing too.
        m_failed = true;
        throw std::runtime_error("boom");
    }

private:
    bool m_failed = false;
};

// What the engine read is dropped for a new diagram, which starts without the
// save question: a Yes would write the half-opened diagram over its own file.
TEST_F(DiagramFilesTest, AHalfOpenedDiagramThatMustGiveWayIsReplacedWithoutTheSaveQuestion) {
    // A header alone, with nothing after it; version 1.01 ends in the unknown-error message and
    // not in the beta message that 1.02 gets.
    writeBytes(file("one.lad"), testing_support::fileKindHeaderBytes(1, 1.01f));
    // Saved before the password is set, so that this file opens without the password window and
    // reaches the failing step.
    saveAs(file("plant.lad"));
    ACCESSPASSWORD(1, 1, "secret");
    // A password alone lets the file open restricted, as the next test shows; with this permission
    // flag stored as well, closing the password window makes the open give way.
    ACCESSPERMISSIONFLAG(1, 7, 1);
    saveAs(file("locked.lad"));
    const struct {
        const char* name;
        QString path;
        bool failingStep;
        QString message;  // "" for none
    } cases[] = {
        {"a refused password", file("locked.lad"), false, ""},
        {"a damaged version-1.01 file", file("one.lad"), false,
         "An unknown error has occured while accessing the file " + file("one.lad").toUpper() + "."},
        {"a failing step", file("plant.lad"), true,
         "The following error has occurred while trying to load the diagram:\r\n\r\nboom.\r\n\r\nThe file could "
         "not be loaded."},
    };
    // The password window of the locked file is closed with its close box.
    QTimer closer;
    // The password window runs its own event loop inside OpenDiagram, so the call does not return
    // until something closes the window. The timer fires within that loop, and does nothing while
    // no modal window is up.
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    closer.start(10);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Repeated in each case because the open before it ended in a new, untitled diagram. It
        // also raises the modified flag, which gives a save question a reason to appear if the
        // replacement were to ask one.
        haveOpenDiagram();
        MessageBoxRecorder messages;
        // The shared pointer keeps the real windows alive while the failing ones stand in their
        // place, and they are put back straight after the open, before any check can end the test.
        const std::shared_ptr<simulation::SimulationWindowPort> panelWindows = Program().windows.SimulationWindows;
        if (c.failingStep) Program().windows.SimulationWindows = std::make_shared<FailingPanelButtonLabels>();
        shell::ClearPendingCalls();
        Program().tables.UndoCaptions.currentKind = 2;
        projects::OpenDiagram(c.path);
        Program().windows.SimulationWindows = panelWindows;
        // The count covers the save question too: one asked during the refused password would make
        // it 1 instead of 0, and 2 instead of 1 in the other cases.
        ASSERT_EQ(messages.requests().size(), c.message.isEmpty() ? 0u : 1u);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(messages.requests()[0].text, c.message.toStdString());
        }
        EXPECT_EQ(title().text(), "<No Title>") << "a new diagram took its place";
        EXPECT_EQ(Program().session.CurrentDiagramPath, "");
        EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 0) << "undo and redo are cleared";
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0);
        EXPECT_TRUE(m_window->isEnabled());
        // The slot's name is expected empty for the refused password and the damaged file; the
        // failing step makes no statement about it.
        if (!c.failingStep) {
            EXPECT_EQ(Program().tables.RecentFileSlot[shell::kDiagramFiles].name, "");
        }
    }
}

TEST_F(DiagramFilesTest, APasswordAskedForButNotRequiredOpensRestricted) {
    // No permission flag goes with the password here, in contrast to the locked file of the
    // previous test.
    ACCESSPASSWORD(1, 1, "secret");
    saveAs(file("guarded.lad"));
    projects::OpenDiagram(file("guarded.lad"));
    // The login state of -1 marks the restricted opening, and the title below shows that the
    // diagram stayed open instead of giving way to a new one.
    EXPECT_EQ(Program().session.DiagramLoginState, -1);
    EXPECT_EQ(title().text(), "guarded.lad");
}

TEST_F(DiagramFilesTest, TheWireLabelSheetIsRebuiltFromItsTemplateOrResetWithoutOne) {
    LabelDocument labels{};
    // The name is a fixed-length field, and one made of blanks stands for no template chosen.
    std::memset(labels.name, ' ', sizeof labels.name);
    ACCESSLABELDOCUMENT(1, &labels);
    saveAs(file("plain.lad"));
    labels = documents::DefaultLabelTemplate();
    // A margin that is not 0, so the 0 expected on the sheet after the open cannot simply be the
    // template's own value.
    labels.leftMargin = 900;
    ACCESSLABELDOCUMENT(1, &labels);
    saveAs(file("labelled.lad"));

    // The references are taken once, before both opens, which are expected to refill the same
    // sheet and caption rather than create new ones.
    const documents::LabelSheet& sheet = *documents::LabelSheetOf(documents::kWireLabelSheet);
    const QLabel& caption = *Program().windows.MainDocuments->lblDocumentName;
    projects::OpenDiagram(file("plain.lad"));
    EXPECT_EQ(sheet.ViewMode(), 3) << "the sheet shown without template";
    EXPECT_TRUE(sheet.toPlainText().endsWith("- A Label Template Has Not Been Selected Yet -"));
    EXPECT_EQ(caption.text(), "Label Template - No Label Template Specified");
    // Opened after the plain file, so the sheet has to drop the notice it shows without a template
    // and change its view as well.
    projects::OpenDiagram(file("labelled.lad"));
    EXPECT_EQ(caption.text(), "Label Template - Generic Labels");
    EXPECT_EQ(sheet.ViewMode(), documents::kPageLayoutView);
    // The default template puts 48 labels on a page, and a diagram without wire labels still gets
    // one full page of them.
    EXPECT_EQ(sheet.Frames().size(), 48u) << "one page of empty frames for an empty list";
    EXPECT_EQ(sheet.SectionPageOf(1).leftMargin, 0) << "the labels stand at page positions of their own";
}

TEST_F(DiagramFilesTest, AnOlderFileIsUpgradedOnlyWhenTheUserAgreesAndAskedOnce) {
    writeBytes(file("old.lad"), testing_support::legacyDiagramBytes(testing_support::smallLegacyDiagram(1.03f)));
    projects::OpenDiagram(file("old.lad"));
    // The version kept from the open is what the save goes by when it decides whether to ask; the
    // steps below rest on it.
    ASSERT_FLOAT_EQ(Program().session.LoadedDiagramVersion, 1.03f);
    // The small file's description style names no font: its repair has its own message.
    const size_t opened = m_messages.requests().size();

    // Each answer is queued before the save, because the message box is answered while the call is
    // running.
    m_messages.answerNext(IDNO);
    EXPECT_TRUE(projects::SaveCurrentDiagram(m_files, "old.lad"));
    ASSERT_EQ(m_messages.requests().size(), opened + 1);
    EXPECT_EQ(m_messages.requests()[opened].text,
              "This file was originally saved using an earlier version of the Trellisande.\r\n\r\nIf you continue, the "
              "file will be saved using the newer format and it will not be supported by earlier versions of the "
              "Trellisande.\r\n\r\nDo you wish to continue?");
    // MB_DEFBUTTON2 makes No the preselected button, so pressing Enter does not upgrade the file.
    EXPECT_EQ(m_messages.requests()[opened].style, MB_YESNO | MB_ICONASTERISK | MB_DEFBUTTON2);
    const std::string old = testing_support::legacyDiagramBytes(testing_support::smallLegacyDiagram(1.03f));
    EXPECT_EQ(fileBytes(file("old.lad")).toStdString(), old) << "No writes nothing";

    m_messages.answerNext(IDYES);
    // After this save the diagram counts as current, so the next one writes without asking. The
    // totals run opened + 1 for the No, opened + 2 for the Yes, and stay there for the third save.
    EXPECT_FALSE(projects::SaveCurrentDiagram(m_files, "old.lad"));
    EXPECT_NE(fileBytes(file("old.lad")).toStdString(), old);
    EXPECT_FALSE(projects::SaveCurrentDiagram(m_files, "old.lad"));
    EXPECT_EQ(m_messages.requests().size(), opened + 2) << "the upgraded file is not asked about again";
    // Folder and name were given each time, so even the refused save did not fall back on the
    // browser.
    EXPECT_TRUE(m_browser.runs.empty());
}

TEST_F(DiagramFilesTest, TheBrowserNamesANewDiagramAndSaveAsAndItsCancelSavesNothing) {
    // An empty name with a folder is a diagram that has no file yet but a place to start looking
    // from, and the browser is expected to open in that folder.
    Program().tables.RecentFileSlot[shell::kDiagramFiles] = {"", m_files, ""};
    m_browser.answerCancel();
    // A cancelled browser counts as not saved, hence true.
    EXPECT_TRUE(projects::SaveCurrentDiagram({}, {}));
    ASSERT_EQ(m_browser.runs.size(), 1u);
    EXPECT_EQ(m_browser.runs[0].setupType, 1);
    EXPECT_EQ(m_browser.runs[0].startFolder, m_files);
    EXPECT_TRUE(m_messages.requests().empty()) << "a new diagram is not asked about its format";
    EXPECT_EQ(title().text(), "<No Title>");
    EXPECT_EQ(title().toolTip(), "File has not been saved yet.");

    saveAs(file("first.lad"));
    EXPECT_EQ(title().text(), "first.lad");
    m_browser.answer(file("second.lad"));
    EXPECT_FALSE(projects::SaveCurrentDiagram({}, {})) << "Save As asks even for a diagram with a file";
    // One run for the cancel, one for first.lad and one for second.lad, so index 2 below is the
    // last run, which proposes the name of the file saved before it.
    EXPECT_EQ(m_browser.runs.size(), 3u);
    EXPECT_EQ(m_browser.runs[2].proposedName, "first.lad");
    EXPECT_TRUE(QFile::exists(file("second.lad")));
}

TEST_F(DiagramFilesTest, AFailedWriteSaysSoAndKeepsNameTitlePathAndFlags) {
    haveOpenDiagram();
    // The folder does not exist, so writing the diagram file fails after its documents have been
    // put in the temporary folder.
    EXPECT_TRUE(projects::SaveCurrentDiagram(m_files + "/gone", "new.lad"));
    ASSERT_EQ(m_messages.requests().size(), 1u);
    // The reason in the middle of the message comes from the failed write, so just the fixed
    // beginning and end are compared.
    const QString text = QString::fromStdString(m_messages.requests()[0].text);
    EXPECT_TRUE(text.startsWith("The following error has occurred while trying to save the diagram to '" + m_files +
                                "/gone/new.lad':\r\n\r\n"))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(".\r\n\r\nThe diagram was not saved.")) << text.toStdString();
    EXPECT_EQ(m_messages.requests()[0].caption, "Save Diagram");
    EXPECT_EQ(m_messages.requests()[0].style, MB_ICONEXCLAMATION);
    EXPECT_EQ(title().text(), "plant.lad");
    EXPECT_EQ(Program().session.CurrentDiagramPath, file("plant.lad"));
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
    EXPECT_EQ(GETAUTOSAVEDIAGRAMMODIFIEDFLAG(), 1);
    EXPECT_EQ(Program().tables.RecentFileSlot[shell::kDiagramFiles].name, "plant.lad");
    EXPECT_EQ(Program().tables.RecentFileSlot[shell::kDiagramFiles].folder, m_files + "/");
    EXPECT_EQ(leftInTemp(), QStringList()) << "the failed save's documents are gone too";
}

TEST_F(DiagramFilesTest, ADocumentThatCannotBeHandedOnStopsTheSave) {
    document(0).setPlainText("not to be lost");
    // Only the program's folder is changed, not the engine's path set in SetUp. The main document
    // passes through a file in this folder on its way to the diagram, so the save has to stop
    // before it writes plant.lad.
    Program().ApplicationFolders.TempFolder = m_temp + "/gone";
    EXPECT_TRUE(projects::SaveCurrentDiagram(m_files, "plant.lad"));
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(QString::fromStdString(m_messages.requests()[0].text),
              "The following error has occurred while trying to save the diagram to '" + file("plant.lad") +
                  "':\r\n\r\nPath not found.\r\n\r\nThe diagram was not saved.");
    EXPECT_FALSE(QFile::exists(file("plant.lad")));
}

TEST_F(DiagramFilesTest, AZoomedPaneKeepsItsDrawingObjectsWhereItShowsThemAfterASave) {
    const int32_t box = testing_support::addDrawingObject(3, 40, 40, 90, 80);
    SETSCREENZOOMVALUE(0, 0.5f);
    // Recomputes the objects' values for the new zoom from their grid reference, so the snapshot
    // below holds the half-size positions that the pane shows.
    SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(0);
    DrawingObject shown{};
    GETDRAWINGOBJECTSTRUCTURE(0, box, &shown);
    saveAs(file("zoomed.lad"));
    DrawingObject after{};
    GETDRAWINGOBJECTSTRUCTURE(0, box, &after);
    // Compares the whole structure; both copies were cleared before being filled, and the first
    // two values are printed to show how far an object moved.
    EXPECT_EQ(std::memcmp(&shown, &after, sizeof shown), 0) << after.values[0] << ", " << after.values[1];
    // The zoom is held by the engine and not by the fixture, so it is put back for whatever runs
    // next.
    SETSCREENZOOMVALUE(0, 1.0f);
}

TEST_F(DiagramFilesTest, AnAutosaveCopyOpensUntitledAndOutOfTheRecentFiles) {
    saveAs(file("plant.lad"));
    // The copy has the content of an ordinary diagram, so only where it lies and what it is called
    // can mark it as an autosave.
    QFile::copy(file("plant.lad"), m_temp + "/autosave.tmp");
    // The save above has just filled the slot, path, list and title with plant.lad; they are
    // cleared so that the checks see what the open does to them.
    Program().tables.RecentFileSlot[shell::kDiagramFiles] = {};
    Program().session.CurrentDiagramPath.clear();
    // One known entry makes both mistakes visible: the autosave path being added, or the list
    // being emptied.
    Program().Settings.recentDiagrams = {file("a.lad"), "", "", ""};
    projects::UpdateDiagramTitle({});
    projects::OpenDiagram(m_temp + "/autosave.tmp");
    EXPECT_TRUE(m_messages.requests().empty());
    EXPECT_EQ(title().text(), "<No Title>");
    EXPECT_EQ(Program().session.CurrentDiagramPath, "");
    EXPECT_EQ(Program().Settings.recentDiagrams, (std::array<QString, 4>{file("a.lad"), "", "", ""}));
}

// What the document's header and footer commands show: the display button
// pressed, View > Headers and Footers checked, the header-to-footer switch open.
struct HeaderFooterCommands {
    bool displayPressed = false;
    bool menuChecked = false;
    bool switchOpen = false;
    // Compares the three flags member by member, so a value made with empty braces stands for the
    // state in which the main text takes the typing.
    friend bool operator==(const HeaderFooterCommands&, const HeaderFooterCommands&) = default;
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside the struct; failures
// then name the flags instead of showing raw bytes.
void PrintTo(const HeaderFooterCommands& shown, std::ostream* out) {
    *out << "{pressed " << shown.displayPressed << ", checked " << shown.menuChecked << ", switch "
         << shown.switchOpen << "}";
}

// A project saved with its main document in page layout under a header opens
// again typing into the main text, and the header commands say so until the
// display button takes the typing into the header.
TEST_F(DiagramFilesTest, AReopenedDocumentWithAHeaderShowsItsCommandsWhereTheTypingGoes) {
    documents::DocumentTextControl& text = document(0);
    const auto shown = [this] {
        CommandBar& bar = *m_window->commandbarMainMenu;
        // Stands in for the user opening the View menu, so whatever is brought up to date on
        // opening is current before the check mark is read.
        emit bar.menuOf(commands::kDocumentViewMenu)->aboutToShow();
        return HeaderFooterCommands{m_window->ribDocumentToolbar[19]->isChecked(),
                                    bar.find(commands::kHeadersAndFooters)->isChecked(),
                                    m_window->ribDocumentToolbar[16]->isEnabled()};
    };
    // Letters typed at the end of the part the caret is in.
    const auto typed = [&text](const char* letters) {
        // Ctrl+End goes to the end of the part being edited, so the letters follow the text
        // already there, in the header or in the main text.
        QTest::keyClick(&text, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(&text, letters);
        // The part is null while the document has no header; the substitute text keeps that apart
        // from a header that is merely empty.
        const QTextDocument* header = text.parts().part(documents::kHeaderPart);
        return std::pair(header != nullptr ? header->toPlainText() : QString("no header"),
                         text.parts().mainText().toPlainText());
    };
    // Without these connections the menu entries and toolbar buttons used below would have no
    // effect.
    shell::ConnectMainCommands(*m_window);
    m_window->ShowMainView(1);
    m_window->commandbarMainMenu->find(commands::kPageLayoutView)->trigger();
    ASSERT_EQ(text.ViewMode(), documents::kPageLayoutView);
    m_window->ribDocumentToolbar[19]->click();
    ASSERT_EQ(text.ActivePart(), documents::kHeaderPart);
    ASSERT_EQ(typed("Pump station"), std::pair(QString("Pump station"), QString()));
    // The same button leads into the header and out again, so each click here depends on the
    // number of clicks before it.
    m_window->ribDocumentToolbar[19]->click();
    ASSERT_EQ(typed("Start"), std::pair(QString("Pump station"), QString("Start")));
    saveAs(file("plant.lad"));
    projects::NewDiagram(false, false);
    projects::OpenDiagram(file("plant.lad"));
    // Leaves the document view and comes back, so the toolbar is set for the reopened document and
    // does not keep its state from before the save.
    m_window->ShowMainView(0);
    m_window->ShowMainView(1);
    ASSERT_EQ(text.ViewMode(), documents::kPageLayoutView);
    ASSERT_EQ(text.HeaderFooterFlags(), documents::kHeadersAndFootersFlags);

    // The document has headers and footers, as the flags above show, yet all three commands are
    // off: they follow where the typing goes and not whether a header exists.
    EXPECT_EQ(shown(), HeaderFooterCommands{}) << "the main text takes the typing";
    EXPECT_EQ(typed(" the pump"), std::pair(QString("Pump station"), QString("Start the pump")));
    m_window->ribDocumentToolbar[19]->click();
    EXPECT_EQ(shown(), (HeaderFooterCommands{true, true, true})) << "the header takes the typing";
    // The header grows from "Pump station" to "Pump station 2" while the main text stays as it
    // was, which shows that the click moved the typing.
    EXPECT_EQ(typed(" 2"), std::pair(QString("Pump station 2"), QString("Start the pump")));
    m_window->ribDocumentToolbar[19]->click();
    EXPECT_EQ(shown(), HeaderFooterCommands{}) << "back in the main text";
}

TEST_F(DiagramFilesTest, AFileWithoutAMainDocumentLeavesTheMainDocumentEmpty) {
    writeBytes(file("bare.lad"), testing_support::legacyDiagramBytes(testing_support::smallLegacyDiagram(1.07f)));
    // Text from an earlier diagram, which must not stay and pass for part of a file that carries
    // no main document.
    document(0).setPlainText("the last diagram's text");
    projects::OpenDiagram(file("bare.lad"));
    EXPECT_EQ(document(0).toPlainText(), "");
}

// A diagram whose stored Workbook has one byte changed, opened through File >
// Open Project while the Workbook pane shows another diagram's workbook in
// each of the pane's modes: the Workbook comes up empty, editing its main
// text, and the message names the diagram and the document, never the
// temporary file the document came in; the rest of the diagram opens.
TEST_F(DiagramFilesTest, ADamagedDocumentOfAnOpenedDiagramLeavesItsPaneEmptyWhateverThePaneWasDoing) {
    // View numbers start one above the document kinds, so the workbook's kind is its view number
    // less one.
    constexpr int32_t kWorkbook = shell::kWorkbookView - 1;
    documents::DocumentTextControl& workbook = document(kWorkbook);
    shell::ConnectMainCommands(*m_window);
    const auto openProject = [this](const QString& path) {
        // Cleared first, so that File > Open Project has no unsaved change to ask about and the
        // queued answer goes to the browser.
        projects::ClearDiagramModified();
        m_browser.answer(path);
        m_window->commandbarMainMenu->find(commands::kOpenProject)->trigger();
    };
    document(0).setPlainText("Motor main document");
    workbook.setPlainText("Motor workbook: check the overload relay");
    saveAs(file("Motor.lad"));
    QByteArray motor = fileBytes(file("Motor.lad"));
    // Finds the text in the raw file. A search that fails gives -1, which the assertion below
    // stops before it can be used as an index.
    const qsizetype stored = motor.indexOf("overload relay");
    ASSERT_GE(stored, 0) << "the workbook's text is stored as it is";
    // Changes "overload" to "Overload": the length stays the same and the text remains readable,
    // so the damage can be noticed only by checking the content.
    motor[stored] = 'O';
    writeBytes(file("Motor.lad"), motor.toStdString());
    document(0).setPlainText("Plant main document");
    workbook.setPlainText("the plant's workbook");
    saveAs(file("Plant.lad"));

    const struct {
        const char* mode;
        std::function<void()> enter;
    } modes[] = {
        {"the caret in the text", [&workbook] { workbook.SetSelection(3, 0); }},
        {"a selection", [&workbook] { workbook.SetSelection(4, 7); }},
        {"editing the header",
         [this, &workbook] {
             m_window->commandbarMainMenu->find(commands::kPageLayoutView)->trigger();
             m_window->ribDocumentToolbar[19]->click();
             QTest::keyClicks(&workbook, "plant header");
         }},
        {"editing a text frame",
         [&workbook] {
             ASSERT_TRUE(workbook.InsertTextFrameWith(documents::TextFrameSpec{.position = 0}));
             QTest::keyClicks(&workbook, "plant frame");
             // Proves that the caret is in the inserted frame and not in the root frame, so the
             // case really starts from editing a frame. A failure returns from this lambda only.
             ASSERT_NE(workbook.textCursor().currentFrame(), workbook.document()->rootFrame()) << "typed in the frame";
         }},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.mode);
        // Each mode begins from a freshly opened plant diagram, so a header or frame left by the
        // mode before does not carry over.
        openProject(file("Plant.lad"));
        m_window->ShowMainView(shell::kWorkbookView);
        ASSERT_EQ(workbook.toPlainText(), "the plant's workbook");
        mode.enter();
        // The count is taken after the plant diagram is open and the mode entered, so the one
        // message expected below belongs to the damaged file.
        const size_t shownBefore = m_messages.requests().size();

        openProject(file("Motor.lad"));

        EXPECT_EQ(title().text(), "Motor.lad");
        EXPECT_EQ(document(0).toPlainText(), "Motor main document");
        // Reads the main text part directly, since the pane may have been editing its header when
        // the file was opened.
        EXPECT_EQ(workbook.parts().mainText().toPlainText(), "") << "nothing of the plant's workbook";
        EXPECT_TRUE(workbook.parts().mainText().rootFrame()->childFrames().isEmpty()) << "no frame";
        EXPECT_EQ(workbook.HeaderFooterFlags(), 0);
        EXPECT_EQ(workbook.ActivePart(), documents::kMainTextPart);
        ASSERT_EQ(m_messages.requests().size(), shownBefore + 1);
        EXPECT_EQ(m_messages.requests().back().text,
                  "The following error has occurred while trying to load the Workbook Document of Motor.lad:\r\n\r\n"
                  "The Workbook Document of Motor.lad is damaged or is not in the expected format. The Workbook "
                  "Document is left empty.");
    }
}

TEST_F(DiagramFilesTest, FontsThatAreNotInstalledTakeTheDefaultDiagramFontOneMessageEach) {
    // Two missing fonts stand around an installed one, so the pass must go on after its first
    // replacement and leave Arial without a message.
    ADDFONTNAMETOFONTTABLE("Nowhere Sans");
    ADDFONTNAMETOFONTTABLE("Arial");
    ADDFONTNAMETOFONTTABLE("Absent Serif");
    projects::SubstituteMissingFonts();
    ASSERT_EQ(m_messages.requests().size(), 2u);
    EXPECT_EQ(m_messages.requests()[0].text,
              "The diagram being loaded is using the font 'NOWHERE SANS', which cannot be found on this system. The "
              "font 'ARIAL' will be substituted for it.");
    EXPECT_EQ(m_messages.requests()[0].style, MB_ICONASTERISK);
    EXPECT_NE(m_messages.requests()[1].text.find("'ABSENT SERIF'"), std::string::npos);
    // The entries are replaced in place, so styles that refer to a font by its index stay valid;
    // several entries may then hold the same name.
    for (int32_t entry = 1; entry <= GETUBFONTTABLE(); ++entry) {
        std::string name(static_cast<size_t>(GETFONTNAMELENGTH(entry)), ' ');
        GETFONTNAME(entry, name.data());
        // The name is trimmed because the engine may return it padded with blanks.
        EXPECT_EQ(QString::fromStdString(name).trimmed(), "Arial") << entry;
    }
}

TEST_F(DiagramFilesTest, AStyleWithABadFontIndexOrSizeIsRepairedWithOneMessage) {
    const struct {
        const char* name;
        int32_t font;
        float size;
    } cases[] = {{"index past the table", 9, 10.0f}, {"size below 6", 1, 5.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageBoxRecorder messages;
        FontOptions style{};
        // The style is read first so that only font and size are changed. This is the copy for
        // full zoom, from which the load derives the measured style read back below.
        GETDLLWIREIDZOOM100STRUCTURE(&style);
        style.font = c.font;
        style.size = c.size;
        SETDLLWIREIDZOOM100STRUCTURE(&style);
        projects::LoadDiagramTextStyles();
        ASSERT_EQ(messages.requests().size(), 1u);
        EXPECT_EQ(messages.requests()[0].text,
                  "An error has occured extracting information from the Font Table for this diagram. Default fonts "
                  "will be substituted. Some text may appear differently due to this.");
        FontOptions repaired{};
        GETDLLWIREIDSTRUCTURE(1, &repaired);
        EXPECT_EQ(repaired.font, 1);
        // Only the bad value is replaced: index 9 with size 10 becomes font 1 and keeps 10, while
        // font 1 with size 5 keeps its font and gets size 8.
        EXPECT_EQ(repaired.size, c.font == 1 ? 8.0f : 10.0f);
        EXPECT_GT(repaired.lineHeight, 0);
        EXPECT_GT(repaired.widths[3], 0) << "the widest character is measured";
    }
    MessageBoxRecorder messages;
    // Loads once more without touching the style: silence means that the repair was stored in the
    // full-zoom copy and not just in the measured one.
    projects::LoadDiagramTextStyles();
    EXPECT_TRUE(messages.requests().empty()) << "repaired styles need no message";
}

} // namespace
