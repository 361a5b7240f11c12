// The two diagram reports printed from the Tools menu on a PDF printer, read
// back with pdfinfo, pdftotext and pdftoppm.

#include "app/output/diagram_reports.h"

#include "app/base/command_bar.h"
#include "app/base/progress_window.h"
#include "app/base/program_state.h"
#include "app/output/report_texts.h"
#include "app/shell/command_dispatch.h"
#include "platform/handles/handle_registry.h"
#include "platform/print/current_printer.h"
#include "platform/print/printers.h"
#include "platform/user/message_box.h"
#include "tests/app/output/printer_fixture.h"
#include "tests/support/deadline.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/new_diagram_fixture.h"
#include "tests/support/pdf_raster.h"
#include "tests/support/pdf_words.h"
#include "tests/support/program_window.h"
#include "tests/support/recorded_progress.h"
#include "tests/support/shipped_class_types.h"
#include "tr10.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Prints the technical and the general report through their menu items on a PDF printer and checks
// the resulting files with outside tools. A fixture builds a new diagram in the program window,
// sets up one printer that writes to a temporary folder, and replaces progress windows and message
// boxes with recorders. Tests add symbols and cells, trigger a report, take the file name from the
// print job log, and read text, page sizes and ink rows back. A derived fixture fills the diagram
// with parents and contacts for the general report. Printers, the chosen printer and the program's
// seams are shared state, so set-up order and clean-up matter.
constexpr char kPrinter[] = "Report Printer";
// These are the numbers under which the main menu finds the two report items.
constexpr int32_t kTechnicalReport = 210;
constexpr int32_t kGeneralReport = 211;

using testing_support::ProgressRecorder;

// Waits for the tool to finish, up to the shared deadline, and returns its standard output only. A
// tool that cannot be started gives an empty string, so callers see missing text, not an error of
// its own.
QString runTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(testing_support::kOutsideProgramDeadlineMs);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of one page (from 1), each line's runs of blanks made one blank.
QStringList pageLines(const QString& file, int page) {
    const QString number = QString::number(page);
    QStringList lines;
    // The same first and last page limits the output to one page, -layout keeps the cells of a
    // printed row on one line, and the final "-" sends the text to standard output.
    for (const QString& line : runTool("pdftotext", {"-f", number, "-l", number, "-layout", file, "-"}).split('\n')) {
        const QString simple = line.simplified();
        // Empty lines are dropped, so an index into the result counts printed lines only and
        // vertical gaps cannot be seen in it.
        if (!simple.isEmpty()) lines.append(simple);
    }
    return lines;
}

// A file that pdfinfo cannot read gives 0, which fails a comparison with any real page count.
int pageCount(const QString& file) {
    const QRegularExpressionMatch match =
        QRegularExpression(R"(Pages:\s+(\d+))").match(runTool("pdfinfo", {file}));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The first page's size in points, "612 x 792" portrait Letter.
QString pageSize(const QString& file) {
    const QRegularExpressionMatch match =
        QRegularExpression(R"(Page size:\s+([\d.]+ x [\d.]+))").match(runTool("pdfinfo", {file}));
    return match.captured(1);
}

// The first row with ink darker than mid grey on the page at 96 dots per inch; -1 when blank.
int firstInkRow(const QString& file, int page) {
    // With -singlefile the tool adds just ".png" to this prefix, so the picture lands beside the
    // PDF without matching "*.pdf".
    const QString prefix = file + ".top";
    const QString number = QString::number(page);
    QProcess process;
    process.start("pdftoppm", {"-r", "96", "-png", "-singlefile", "-f", number, "-l", number, file, prefix});
    process.waitForFinished(testing_support::kOutsideProgramDeadlineMs);
    // If no picture was made, the image is null with height 0, the loops do not run and the result
    // is -1.
    const QImage image = QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) return y;
        }
    }
    return -1;
}

// A contact of a parent: its cell, class, key and first position value.
struct Child {
    int32_t rung = 0;
    int32_t column = 0;
    int32_t symbolClass = 0;
    // For a relay's contact, 0 is reported as "Instant" and 1 as "Delayed".
    int32_t key = 0;
    // Bits for the positions of a selector head: 0b101 puts two x marks in the contact's row.
    int32_t positions = 0;
};

// Makes the cell the next parent with these children on side 1.
void assignChildren(int32_t rung, int32_t side, int32_t column, const std::vector<Child>& children) {
    for (size_t n = 0; n < children.size(); ++n) {
        // The record is zeroed for each child, so nothing carries over from the one before and
        // fields not set here are 0.
        LadAssignment record{};
        record.rung = children[n].rung;
        record.side = 1;
        record.column = children[n].column;
        record.symbolClass = children[n].symbolClass;
        record.key = children[n].key;
        record.positionBits[0] = children[n].positions;
        // Only the first child's call names the parent. The later ones are appended without it, so
        // they must follow directly, before another parent's list is begun. An empty list makes no
        // call at all.
        if (n == 0) {
            CREATEFIRSTASSIGNMENT(rung, side, column, &record);
        } else {
            APPENDASSIGNMENT(&record);
        }
    }
}

// The print set-up shared by both reports. The printers and the environment variable outlive a
// test, so what is set up here is undone in TearDown.
class DiagramReportsTest : public testing_support::ProgramWindowTest {
protected:
    void SetUp() override {
        ProgramWindowTest::SetUp();
        // A fatal failure in the base only returns from the base's own function, so it has to be
        // asked for here before the window is used.
        if (HasFatalFailure()) return;
        // The shipped classes must be loaded because symbols are added by class and take their
        // class type from the class record.
        testing_support::LoadShippedClasses();
        testing_support::BuildNewDiagram();
        // Printed files go to this test's own temporary folder, which one test later counts.
        setenv("TRELLISANDE_PDF_FOLDER", m_pdfFolder.path().c_str(), 1);
        platform::print::resetPdfPrinters();
        // The program's own PDF printer is taken away, which leaves the report printer as the only
        // one. Tests that need none at all can then simply remove that one.
        platform::print::removePdfPrinter(platform::print::kPdfPrinterName);
        platform::print::addPdfPrinter(kPrinter, {testing_support::kLetter});
        ASSERT_TRUE(platform::print::choosePrinter(kPrinter));
        ASSERT_TRUE(platform::print::setPaperSize(testing_support::kLetter));
        // The system default is answered here too, so the outcome does not depend on the machine's
        // printers.
        shell::Program().seams.DefaultPrinterName = [] { return QString(kPrinter); };
        shell::Program().windows.ProgressWindows = m_progress;
        // The menu is built before its commands are connected, and print() needs both, as it finds
        // an item and triggers it.
        m_window->BuildMenu();
        shell::ConnectMainCommands(*m_window);
    }
    // Undoes the print set-up before the base closes down, so the next test does not inherit this
    // folder, printer list or choice.
    void TearDown() override {
        unsetenv("TRELLISANDE_PDF_FOLDER");
        platform::print::resetPdfPrinters();
        platform::print::resetCurrentPrinter();
        ProgramWindowTest::TearDown();
    }

    // Chooses the report's item of the Tools menu; the file it printed, "" for none.
    QString print(int32_t item) {
        // The job log grows over the whole test, so a new job is recognised by its length. A job
        // that was thrown away is logged as well and still returns its file name, although the
        // file is gone.
        const size_t jobs = platform::print::jobLog().size();
        // The trigger runs the whole report before it returns, so the log can be read straight
        // afterwards.
        m_window->commandbarMainMenu->find(item)->trigger();
        if (platform::print::jobLog().size() == jobs) return {};
        return platform::print::jobLog().back().file;
    }

    // Returns the new symbol's number in the diagram's table, which is what a cell is given. The
    // class type is looked up, so a test names just the class.
    static int32_t addSymbol(const std::string& name, int32_t symbolClass) {
        return testing_support::addLibrarySymbol("Report Library", name, classTypeOf(symbolClass), symbolClass);
    }
    // Reads the type from the class table, which SetUp has to have loaded.
    static int32_t classTypeOf(int32_t symbolClass) {
        ClassStructure record{};
        GETCLASSSTRUCTURE(symbolClass, &record);
        return record.classType;
    }
    static QString typeName(int32_t symbolClass) { return output::ClassTypeName(classTypeOf(symbolClass)); }

    testing_support::TemporaryFolder m_pdfFolder;
    // Shared with the program, which gets the same recorder, so the values a report sent can be
    // read after it has ended.
    std::shared_ptr<ProgressRecorder> m_progress = std::make_shared<ProgressRecorder>();
    // Collects message boxes instead of showing them. A test that needs a count per report makes a
    // recorder of its own, which then receives the requests.
    platform::user::MessageBoxRecorder m_messages;
};

// A new diagram's symbol table holds the six system symbols, the power point and the transformers.
TEST_F(DiagramReportsTest, TheTechnicalReportListsTheFileItsFontsAndEverySymbolOnALandscapePage) {
    // The six symbols already in the table make this number 7 and the next one 8, the positions
    // expected in the last two rows.
    addSymbol("CR1", 7);
    addSymbol("PB", 31);
    // Symbol 7 stands at rung 12, column 4, which is where the expected occupied area of 12 rungs
    // by 4 columns comes from.
    testing_support::putSymbol(12, 1, 4, 7);
    // Run after the cell is filled, so that the rung usage takes in the new symbol.
    SETRUNGUSAGEARRAY(0, 0);
    const QString file = print(kTechnicalReport);
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(pageCount(file), 1);
    // Letter is 8.5 by 11 inches at 72 points each, so 792 x 612 has the long side across.
    EXPECT_EQ(pageSize(file), "792 x 612");
    const QStringList lines = pageLines(file, 1);
    const QStringList expected = {
        "File Name: <No Title>",
        "File Format Type: Windows, Version 1.08",
        "Diagram Size: 50 Rungs X 15 Columns",
        "Occupied Area: 12 Rungs X 4 Columns",
        "Number Of Drawing Objects In Diagram: 0",
        "Total Fonts Used In Diagram: 1",
        "Font #1: Arial",
        "Total Symbols Used In Diagram: 8",
        "Library Name Position Symbol Name Class Type Class",
        "System Library 1 Power Point Inactive Power Point",
    };
    ASSERT_GE(lines.size(), expected.size());
    // The beginning is compared line by line and in order, then the last two lines. The system
    // symbols after the first are covered only by the total of 8.
    EXPECT_EQ(lines.mid(0, expected.size()), expected) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList{
                                                "Report Library 7 CR1 Relay Coil Two-Wire Standard Relay",
                                                "Report Library 8 PB Pushbutton Control Head Normally Closed "
                                                "Push-Button Head",
                                            }));
    EXPECT_EQ(m_progress->values.back(), 100.0f);
    EXPECT_TRUE(m_messages.requests().empty());
}

// With no printer chosen and no system default, the reports print on the
// printer the diagram would print on: the program's PDF printer, the only one.
TEST_F(DiagramReportsTest, BothReportsPrintOnTheProgramsPdfPrinterWhenItIsTheOnlyPrinter) {
    // Undoes SetUp's printer list and choice, which leaves the program's own PDF printer as the
    // one to fall back on.
    platform::print::resetPdfPrinters();
    platform::print::resetCurrentPrinter();
    shell::Program().seams.DefaultPrinterName = [] { return QString(); };
    for (const int32_t report : {kTechnicalReport, kGeneralReport}) {
        SCOPED_TRACE(report);
        ASSERT_FALSE(print(report).isEmpty());
        EXPECT_EQ(platform::print::deviceName(), platform::print::kPdfPrinterName);
    }
    EXPECT_TRUE(m_messages.requests().empty());
}

TEST_F(DiagramReportsTest, WithoutAnyPrinterTheReportsSayHowToAddOneAndPrintNothing) {
    // SetUp has already removed the program's own printer, so without this one none is left.
    platform::print::removePdfPrinter(kPrinter);
    platform::print::resetCurrentPrinter();
    for (const int32_t report : {kTechnicalReport, kGeneralReport}) {
        SCOPED_TRACE(report);
        // A fresh recorder for each report makes the count of one message hold per report and not
        // for both together.
        platform::user::MessageBoxRecorder messages;
        EXPECT_TRUE(print(report).isEmpty());
        ASSERT_EQ(messages.requests().size(), 1u);
        const std::string& text = messages.requests()[0].text;
        EXPECT_NE(text.find("There is no printer to print on. To add one,"), std::string::npos) << text;
        EXPECT_EQ(text.find("Start Menu"), std::string::npos) << text;
        // A report that could not print must leave its menu item usable, so the user can try again
        // once a printer has been added.
        EXPECT_TRUE(m_window->commandbarMainMenu->find(report)->isEnabled());
    }
}

// Each text of a symbol row stays inside its column: a text wider than its
// column is cut at a character of the printed font, never drawn past the
// column's edge. The last column runs on to the page's right edge, so a
// long class name is printed whole.
TEST_F(DiagramReportsTest, TheTechnicalReportsColumnsHoldTheirTextsOrCutThemAtACharacter) {
    // Thirty of the widest letter make a name that cannot fit its column, so a cut is certain.
    const QString symbolName = "PB" + QString(30, 'W');
    addSymbol(symbolName.toStdString(), 31);
    const QString file = print(kTechnicalReport);
    ASSERT_FALSE(file.isEmpty());
    const std::vector<testing_support::PdfWord> words = testing_support::pdfWords(file);
    // The heading row's words start at the column edges.
    const auto startOf = [&words](const QString& text, int skip = 0) {
        for (const testing_support::PdfWord& word : words) {
            // The skip count goes down only on a match, because the text is compared first.
            // "Class" stands twice in the heading, so a skip of 0 finds the "Class Type" column
            // and 1 the "Class" column.
            if (word.text == text && skip-- == 0) return word.box.left();
        }
        // A missing heading gives -1, which fails the check of the edges below.
        return -1.0;
    };
    constexpr double kPageRight = 792;  // landscape Letter, in points
    const double symbolEnd = startOf("Class");
    const double edges[] = {startOf("Library"), startOf("Position"), startOf("Symbol"), symbolEnd,
                            startOf("Class", 1), kPageRight};
    // The binary search over the edges needs them in ascending order, and a heading that was not
    // found would break that or make the first edge negative.
    ASSERT_TRUE(std::is_sorted(std::begin(edges), std::end(edges)) && edges[0] > 0);
    // The long symbol name identifies the row, and the other words of the row are then found by
    // their height on the page.
    const auto row = std::find_if(words.begin(), words.end(), [](const auto& word) { return word.text.startsWith("PB"); });
    ASSERT_NE(row, words.end());
    QString printedSymbol, printedClass;
    constexpr double kRounding = 0.5;
    for (const testing_support::PdfWord& word : words) {
        // Words whose tops differ by more than a point belong to another row.
        if (std::abs(word.box.top() - row->box.top()) > 1) continue;
        // Finds the first edge to the right of the word's start, which is the end of its column.
        // The allowance keeps a word at its own column's edge: with an edge at 200, a start of
        // 199.8 counts as 200.3 and falls in the column that begins there.
        const auto next = std::upper_bound(std::begin(edges), std::end(edges), word.box.left() + kRounding);
        ASSERT_NE(next, std::end(edges)) << word.text.toStdString();
        EXPECT_LE(word.box.right(), *next + kRounding) << word.text.toStdString() << " passes its column's edge";
        // Exact comparison works because the edge is a copy of this very value.
        if (*next == symbolEnd) printedSymbol += word.text;
        if (*next == kPageRight) printedClass += (printedClass.isEmpty() ? "" : " ") + word.text;
    }
    // What is printed must be a true beginning of the name: more than "PB", but shorter than the
    // whole.
    EXPECT_TRUE(symbolName.startsWith(printedSymbol) && printedSymbol.size() > 2 &&
                printedSymbol.size() < symbolName.size())
        << printedSymbol.toStdString();
    EXPECT_EQ(printedClass, "Normally Closed Push-Button Head");
}

TEST_F(DiagramReportsTest, TheTechnicalReportNamesTheFileFormatByItsVersion) {
    for (const auto& [version, text] :
         {std::pair{1.0f, "Dos, Version 1.0"}, std::pair{1.07f, "Windows, Version 1.07"}}) {
        // The version is changed in the session alone, with no file loaded, and each pass prints a
        // job of its own.
        shell::Program().session.LoadedDiagramVersion = version;
        const QString file = print(kTechnicalReport);
        ASSERT_FALSE(file.isEmpty());
        EXPECT_TRUE(pageLines(file, 1).contains(QString("File Format Type: ") + text)) << text;
    }
}

TEST_F(DiagramReportsTest, WithoutSymbolsTheTechnicalReportEndsWithTheHeadingRow) {
    // Empties the symbol table completely, system symbols included, so that the total is 0.
    SIZELADSYMBOLARRAY(0, 0);
    const QString file = print(kTechnicalReport);
    ASSERT_FALSE(file.isEmpty());
    const QStringList lines = pageLines(file, 1);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[lines.size() - 2], "Total Symbols Used In Diagram: 0");
    EXPECT_EQ(lines.back(), "Library Name Position Symbol Name Class Type Class");
    // With no symbols to go through, the last progress value is 1, not the 100 of a report that
    // lists some.
    EXPECT_EQ(m_progress->values.back(), 1.0f);
}

TEST_F(DiagramReportsTest, SymbolsPastAPageGoOnAtTheTopOfANewLandscapePage) {
    // With the six system symbols this makes 96 rows, more than one landscape page holds and few
    // enough for two.
    constexpr int32_t kSymbols = 90;
    for (int32_t n = 1; n <= kSymbols; ++n) addSymbol("S" + std::to_string(n), 24);
    const QString file = print(kTechnicalReport);
    ASSERT_FALSE(file.isEmpty());
    ASSERT_EQ(pageCount(file), 2);
    // Given a page range, pdfinfo lists the size of each page in it, so this checks the second
    // page and not only the first.
    EXPECT_EQ(runTool("pdfinfo", {"-f", "2", "-l", "2", file}).count("792 x 612"), 1);
    const QStringList first = pageLines(file, 1), second = pageLines(file, 2);
    // Captures the position number of a symbol row from either library. A line that is no symbol
    // row gives 0 after conversion.
    const QRegularExpression row(R"(^\w+ Library (\d+) )");
    const int lastOnFirst = row.match(first.back()).captured(1).toInt();
    EXPECT_GT(lastOnFirst, 1);
    // The second page begins with the very next symbol, so no row is lost or repeated at the break
    // and the heading is not printed again.
    EXPECT_EQ(row.match(second.front()).captured(1).toInt(), lastOnFirst + 1) << second.front().toStdString();
    EXPECT_EQ(row.match(second.back()).captured(1).toInt(), kSymbols + 6);
    // Row 30 of 600 dots per inch is row 4.8 at 96.
    const int top = firstInkRow(file, 2);
    EXPECT_GE(top, 4);
    // The upper bound leaves room for the blank part of the line above its letters.
    EXPECT_LT(top, 12);
    EXPECT_EQ(m_progress->values.back(), 100.0f);
}

// A relay with an instant and a delayed contact, a light without contacts,
// a two-position and an off-position selector head with a contact each, a
// maintained and locked push-button head, and a PLC module.
class GeneralReportTest : public DiagramReportsTest {
protected:
    void SetUp() override {
        DiagramReportsTest::SetUp();
        if (HasFatalFailure()) return;
        // The three numbers are rung, side and column. Side 1 is reported as horizontal and side 0
        // as vertical.
        place({1, 1, 3}, addSymbol("CR", 7), "Main Relay");
        LadIndexCell relay{};
        // The cell is read, changed and written back, so the symbol just placed stays in it. The
        // 2.5 appears as the delay on, and the fault code as "Coil Shorted".
        GETLADINDEX(1, 1, 3, &relay);
        relay.property1 = 2.5f;
        relay.faultCode = tr10::kDefectShorted;
        SETLADINDEX(1, 1, 3, &relay);
        place({2, 1, 1}, addSymbol("NO", 24), "Seal In");
        place({2, 1, 2}, addSymbol("NC", 23), "Interlock");
        // Lists the two cells above as the relay's contacts. Their descriptions come from the
        // cells, while the keys 0 and 1 give "Instant" and "Delayed".
        assignChildren(1, 1, 3, {{2, 1, 24, 0}, {2, 2, 23, 1}});
        place({4, 0, 3}, addSymbol("Light", 5), "Pilot");
        place({5, 1, 1}, addSymbol("SS2", 37), "Hand Auto");
        place({5, 1, 3}, addSymbol("NO", 24), "Auto Run");
        // One bit set in 0b10 means one x in the row of this two-position head.
        assignChildren(5, 1, 1, {{5, 3, 24, 0, 0b10}});
        place({6, 1, 1}, addSymbol("SS3", 44), "Off Selector");
        place({6, 1, 3}, addSymbol("NO", 24), "Off Run");
        // Two bits set in 0b101 mean two x marks among this head's three positions.
        assignChildren(6, 1, 1, {{6, 3, 24, 0, 0b101}});
        const int32_t button = addSymbol("PB", 32);
        LadSymbol maintained{};
        GETLADSYMBOLSTRUCTURE(button, &maintained);
        // Maintained is a property of the symbol, whereas the lock set further down belongs to the
        // cell. The report joins both in one line.
        maintained.propertyWords[1] = 1;
        SETLADSYMBOLSTRUCTURE(button, &maintained);
        place({7, 1, 1}, button, "Start");
        SETLADINDEXDEFECTIVE(7, 1, 1, tr10::kDefectLocked);
        testing_support::addMultiCellSymbol(10, 2, 2, 1, 1);
        // Comes last, after every cell has been filled.
        SETRUNGUSAGEARRAY(0, 0);
    }

    // Puts the symbol in its cell first and then gives that cell its description.
    static void place(const std::array<int32_t, 3>& at, int32_t symbol, const std::string& description) {
        testing_support::putSymbol(at[0], at[1], at[2], symbol);
        testing_support::putTexts(at[0], at[1], at[2], description);
    }
};

TEST_F(GeneralReportTest, TheGeneralReportListsTheParentsOfEachReportClassWithTheirContacts) {
    const QString file = print(kGeneralReport);
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(pageSize(file), "612 x 792");
    const QStringList lines = pageLines(file, 1);
    // Kept only for the failure messages, which then show the whole page.
    const QString all = lines.join('\n');
    const QStringList expected = {
        "File Name: <No Title>",
        "Power:",
        "Power Point Sets: 0",
        "Transformers: 0",
        "Symbols Used:",
    };
    ASSERT_GE(lines.size(), 5);
    // Just the first five lines are checked for their order. Those below may stand anywhere on the
    // page.
    EXPECT_EQ(lines.mid(0, 5), expected) << all.toStdString();
    // The four contacts are the relay's two and one for each selector head, and the two heads make
    // the switch count of 2.
    for (const char* line : {
             "Relay Coil: 1", "Contact: 4", "Multi-Position Switch Control Head: 2", "PLC I/O Modules Used: 1",
             "Terminal Strips Used: 0",
             "Relay Coils, Two-Wire Standard Relay",
             "- Description:Main Relay, Rung:1, Col:3, Horizontal, Coil:Coil Shorted, Delay On: 2.5 Sec, "
             "Delay Off:0 Sec, Contacts:2",
             "Contact Description Rung Column Orientation Type Locked Reaction",
             "Seal In 2 1 Horizontal NO No Instant",
             "Interlock 2 2 Horizontal NC No Delayed",
             "Indicator Lights",
             "- Description:Pilot, Rung:4, Col:3, Vertical, Status:Normal, Total Switches Associated:0",
             "Multi-Position Switch Control Heads, Two-Position Selector Head",
             "- Description:Hand Auto, Rung:5, Col:1, Horizontal, Contacts:1",
             "Contact Description Rung Column Orientation Type Locked Pos: 1 2",
             "Auto Run 5 3 Horizontal NO No x",
             "Multi-Position Switch Control Heads, Selector Head With Off Contact",
             "Contact Description Rung Column Orientation Type Locked Pos: 1 2 3",
             "Off Run 6 3 Horizontal NO No x x",
             "Pushbutton Control Heads, Normally Open Push-Button Head",
             "- Description:Start, Rung:7, Col:1, Horizontal, Maintained:Yes, Locked:Yes, Contacts:0",
             "PLC I/O Modules",
             "- Description: Block",
         }) {
        EXPECT_TRUE(lines.contains(line)) << line << "\n" << all.toStdString();
    }
    // Sections only for the classes present.
    for (const char* absent : {"Motors, ", "Standard Counter", "Soft Starter Modules"}) {
        EXPECT_FALSE(lines.contains(QRegularExpression(QString("^") + absent))) << absent;
    }
    // The light has no contacts: its line is followed by an empty line, then the next section.
    const qsizetype light = lines.indexOf(QRegularExpression("- Description:Pilot.*"));
    // A line that was not found gives -1, and the next check would then look at the first line of
    // the page.
    ASSERT_GE(light, 0);
    // Since pageLines drops empty lines, the next entry is the next printed text. A contact
    // heading under the light would turn up here.
    EXPECT_TRUE(lines[light + 1].startsWith("Pushbutton Control Heads")) << lines[light + 1].toStdString();
    EXPECT_EQ(m_progress->values.front(), 0.0f);
    EXPECT_EQ(m_progress->values.back(), 100.0f);
    EXPECT_TRUE(m_messages.requests().empty());
}

TEST_F(GeneralReportTest, ContinuationPagesStartAtTheVeryTop) {
    // Sixty more lights with a line each are more than one portrait page can take.
    for (int32_t rung = 11; rung <= 70; ++rung) place({rung, 0, 3}, addSymbol("Light", 5), "Lamp");
    SETRUNGUSAGEARRAY(0, 0);
    const QString file = print(kGeneralReport);
    ASSERT_FALSE(file.isEmpty());
    ASSERT_GE(pageCount(file), 2);
    EXPECT_EQ(runTool("pdfinfo", {"-f", "2", "-l", "2", file}).count("612 x 792"), 1);
    // The list goes on directly with the next light, without repeating a section heading.
    EXPECT_TRUE(pageLines(file, 2).front().startsWith("- Description:Lamp"));
    // The technical report starts its later pages at row 30, which is 4.8 at this resolution. A
    // first ink row below 4 therefore shows that this report starts higher.
    EXPECT_LT(firstInkRow(file, 2), 4) << "row 0, not 30";
    EXPECT_EQ(m_progress->values.back(), 100.0f);
}

// An error at a step of a report: the job is thrown away with its file, the
// fonts are back, the error is shown, and the next report is a job of its own.
TEST_F(GeneralReportTest, AnErrorMidReportThrowsTheJobAwayAndShowsIt) {
    // The same error number can lead to different messages: 6 gets the page size advice in the
    // general report only, while the technical report shows the error's own text.
    const struct {
        int32_t report;
        int32_t number;
        const char* shown;
    } rows[] = {
        {kTechnicalReport, 11, "The following error occured while printing: Division by zero"},
        {kGeneralReport, 11, "The following error occured while printing: Division by zero"},
        {kTechnicalReport, 6, "The following error occured while printing: Division by zero"},
        {kGeneralReport, 6,
         "The printer has encountered an error possibly due to the page size. If you have a USER DEFINED page size "
         "selected that is very large, you may need to select a smaller page size."},
    };
    for (const auto& row : rows) {
        platform::user::MessageBoxRecorder messages;
        int32_t steps = 0;
        const int32_t number = row.number;
        // The seam is asked at each step of a report. Seven steps pass and the eighth fails, by
        // which time the job has begun. It holds this pass's counter by reference, so it is
        // cleared before the pass ends.
        shell::Program().seams.ReportStepError = [&steps, number]() -> std::optional<std::pair<int32_t, QString>> {
            if (++steps < 8) return std::nullopt;
            return std::pair{number, QString("Division by zero")};
        };
        // Counted before printing, so that fonts the report creates and does not give back would
        // show as a difference.
        const size_t handles = platform::handles().size();
        const QString file = print(row.report);
        ASSERT_FALSE(file.isEmpty()) << row.report;
        // The log still names the file, but the file itself must have been deleted with the job.
        EXPECT_FALSE(QFile::exists(file)) << row.report;
        EXPECT_EQ(platform::print::jobPainter(), nullptr);
        EXPECT_EQ(platform::handles().size(), handles) << "the fonts are deleted";
        ASSERT_EQ(messages.requests().size(), 1u);
        EXPECT_EQ(messages.requests()[0].text, row.shown) << row.report << " " << row.number;
        EXPECT_EQ(messages.requests()[0].style, platform::user::MB_ICONEXCLAMATION);
        EXPECT_TRUE(CommandBar::isEnabled(m_window->commandbarMainMenu->find(row.report)));

        // Without the seam the same report runs to its end, which shows that nothing of the failed
        // job is left in its way.
        shell::Program().seams.ReportStepError = nullptr;
        const QString next = print(row.report);
        ASSERT_FALSE(next.isEmpty());
        EXPECT_EQ(pageLines(next, 1).front(), "File Name: <No Title>") << "a job of its own";
    }
    // Each of the four rows prints once with the error and once without. Only the second file of
    // each remains, which makes four.
    EXPECT_TRUE(QDir(QString::fromStdString(m_pdfFolder.path())).entryList({"*.pdf"}).size() == 4);
}

} // namespace
