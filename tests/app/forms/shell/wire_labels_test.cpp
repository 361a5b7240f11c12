// The Wire Labels document on the real main window: building the label sheet
// from the engine's list, its failures, the sheet without template, the
// caption, and the label toolbar's clicks.

#include "app/base/command_states.h"
#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "app/documents/document_controls.h"
#include "app/documents/text_control/document_errors.h"
#include "app/documents/document_files.h"
#include "app/documents/wire_labels/label_page.h"
#include "app/documents/wire_labels/label_page_defaults.h"
#include "app/documents/wire_labels/label_sheet.h"
#include "app/documents/wire_labels/wire_labels.h"
#include "app/editing/edit_step.h"
#include "app/forms/shell/frmMain.h"
#include "platform/kernel/clock.h"
#include "platform/user/message_box.h"
#include "tests/support/noting_output_port.h"
#include "tests/support/program_window.h"
#include "tr10.h"

#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <algorithm>
#include <cstring>
#include <memory>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The undo kind of clearing the wire labels, any undo point will do.
constexpr int32_t kClearWireLabelsUndo = 18;

using documents::LabelFrame;
using documents::LabelSheet;

// One line of the label list: the text and how many labels carry it. A count of 0 is allowed and
// yields no label.
struct Entry {
    std::string text;
    int32_t count;
};

// Replaces the engine's whole label list. Each text must fit the record's name field, since it is
// copied without a length check.
void storeEntries(const std::vector<Entry>& entries) {
    // Empties the list first. Otherwise a shorter list would keep the tail of the one before:
    // after A, B, C, storing only A and B would leave C's label on the sheet.
    ACCESSWIRENUMBERLABELCOUNTARRAY(-1, 0, nullptr);
    // The engine's records are numbered from 1.
    int32_t n = 1;
    for (const Entry& entry : entries) {
        WireNumberLabelCount record{};
        std::memset(record.name, ' ', sizeof record.name);
        std::memcpy(record.name, entry.text.data(), entry.text.size());
        record.count = entry.count;
        ACCESSWIRENUMBERLABELCOUNTARRAY(1, n++, &record);
    }
}

// The first line of a frame's text: the entry it labels, "" for an empty frame.
QString entryOf(const LabelFrame& frame) { return frame.text.section('\n', 0, 0); }

// Labelled and empty frames on one page.
std::pair<int, int> countsOnPage(const LabelSheet& sheet, int32_t page) {
    // The first number counts labelled frames, the second empty ones.
    std::pair<int, int> counts{0, 0};
    for (const LabelFrame& frame : sheet.Frames()) {
        if (frame.page != page) continue;
        (frame.text.isEmpty() ? counts.second : counts.first)++;
    }
    return counts;
}

// Collects the label rectangle of each grid cell as x, y, width, height, cut to whole numbers so
// that it can be compared exactly with boxOf of a frame.
std::set<std::tuple<int, int, int, int>> labelAreas(const LabelDocument& page) {
    std::set<std::tuple<int, int, int, int>> areas;
    documents::LabelGrid(page, [&areas](const documents::LabelCell& cell) {
        areas.insert({static_cast<int>(cell.labelX), static_cast<int>(cell.labelY), static_cast<int>(cell.labelWidth),
                      static_cast<int>(cell.labelHeight)});
    });
    return areas;
}

std::tuple<int, int, int, int> boxOf(const LabelFrame& frame) {
    return {frame.box.x(), frame.box.y(), frame.box.width(), frame.box.height()};
}

// The main window over a new diagram on "Generic Labels" in the default label font.
class WireLabelsTest : public testing_support::ProgramWindowTest {
protected:
    void SetUp() override {
        ProgramWindowTest::SetUp();
        // The base's fatal failure does not stop this function by itself, and the lines below need
        // the window.
        if (HasFatalFailure()) return;
        shell::Program().ApplicationFolders.ApplicationDataFolder = testing_support::BuiltDataFolder();
        m_window->BuildMenu();
        // The engine gets the same page and font that build() passes directly. The tab and the
        // toolbar take no such arguments, so a test going through them relies on these records.
        ACCESSLABELDOCUMENT(1, &page);
        ACCESSLABELDOCUMENTFONTINFO(1, &font);
        activate();
    }

    LabelSheet& sheet() const { return *documents::LabelSheetOf(documents::kWireLabelSheet); }
    // Builds without the progress window from the test's own page and font, so a test can alter
    // those members without storing them. The result is -1 for success and 0 for a refused or
    // failed build.
    int32_t build(int32_t column, int32_t row, bool cellFrames = false) const {
        return documents::BuildWireLabelDocumentAligned(page, font, column, row, false, cellFrames);
    }
    // A form feed, character 12, stands between pages, so a sheet of two pages holds one.
    int formFeeds() const { return static_cast<int>(sheet().toPlainText().count(QChar(12))); }
    // Every way out of a build leaves the pointer, the window and the sheet as they were.
    void expectRestored(const char* name) const {
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << name;
        EXPECT_TRUE(m_window->isEnabled()) << name;
        EXPECT_FALSE(sheet().isHidden()) << name;
    }

    LabelDocument page = documents::DefaultLabelTemplate();
    LabelDocumentFontInfo font = documents::DefaultLabelFont();
    // Keeps the message boxes asked for during the test, so their texts can be checked and their
    // answers set beforehand.
    platform::user::MessageBoxRecorder boxes;
};

TEST_F(WireLabelsTest, BuildPlacesTheListFromTheStartOnOverAllPages) {
    // The pairs are labelled and empty frames on pages 1 and 2. A page holds 6 columns by 8 rows,
    // 48 positions. Starting at column 3 of row 2 passes over 6 + 2 = 8 positions, which get no
    // frame at all, so page 1 takes 40 labels and page 2 the other 10, with 38 empty frames
    // filling it up. A list without any labels still makes one page of 48 empty frames.
    const struct {
        const char* name;
        std::vector<Entry> entries;
        int32_t column;
        int32_t row;
        int pages;
        std::pair<int, int> first;
        std::pair<int, int> second;
    } rows[] = {
        {"50 labels from (1, 1)", {{"W1", 50}}, 1, 1, 2, {48, 0}, {2, 46}},
        {"50 labels from (3, 2)", {{"W1", 50}}, 3, 2, 2, {40, 0}, {10, 38}},
        {"a count-0 entry", {{"A", 2}, {"B", 0}, {"C", 1}}, 1, 1, 1, {3, 45}, {0, 0}},
        {"all counts 0", {{"A", 0}, {"B", 0}}, 1, 1, 1, {0, 48}, {0, 0}},
    };
    const auto areas = labelAreas(page);
    for (const auto& row : rows) {
        // Each row builds over the sheet of the row before, so the counts also show that a build
        // replaces the old frames.
        storeEntries(row.entries);
        ASSERT_EQ(build(row.column, row.row), -1) << row.name;
        EXPECT_EQ(sheet().PageCount(), row.pages) << row.name;
        EXPECT_EQ(formFeeds(), row.pages - 1) << row.name;
        EXPECT_EQ(countsOnPage(sheet(), 1), row.first) << row.name;
        EXPECT_EQ(countsOnPage(sheet(), 2), row.second) << row.name;
        EXPECT_EQ(sheet().ViewMode(), documents::kPageLayoutView) << row.name;
        for (const LabelFrame& frame : sheet().Frames()) {
            // Empty frames are held to the grid as well, not just the labelled ones.
            EXPECT_TRUE(areas.contains(boxOf(frame))) << row.name;
            EXPECT_EQ(frame.borderWidth, 1) << row.name;
            EXPECT_EQ(frame.distances[0], 1) << row.name;
            EXPECT_EQ(frame.distances[2], 0) << row.name;
            EXPECT_EQ(frame.distances[3], 0) << row.name;
            EXPECT_EQ(frame.style.lineSpacing, 125) << row.name;
        }
    }
    // The last row's list left the first frame at the first cell; (3, 2) starts at the third cell of row 2.
    storeEntries({{"W1", 50}});
    build(3, 2);
    // Cells lie 1800 apart both ways, so the frame starts at x = 881 + 3600 = 4481 and y = 720 +
    // 1800 = 2520. Its size is that of the label alone, without the tape.
    EXPECT_EQ(boxOf(sheet().Frames().front()), std::make_tuple(881 + 2 * 1800, 720 + 1800, 1440, 720));
    storeEntries({{"A", 2}, {"B", 0}, {"C", 1}});
    build(1, 1);
    const std::vector<QString> firstTexts = {entryOf(sheet().Frames()[0]), entryOf(sheet().Frames()[1]),
                                             entryOf(sheet().Frames()[2]), entryOf(sheet().Frames()[3])};
    // B has a count of 0 and takes no position, so C follows the second A directly.
    EXPECT_EQ(firstTexts, (std::vector<QString>{"A", "A", "C", ""}));
    font.color = 0x0000FF;
    build(1, 1);
    EXPECT_EQ(sheet().Frames().front().style.colour, 0x0000FF) << "the labels take the font record's colour";
}

TEST_F(WireLabelsTest, LabelAlignmentAddsAnEmptyWholeCellFrameWhereTheCellHasTapes) {
    storeEntries({{"W1", 3}});
    ASSERT_EQ(build(1, 1, true), -1);
    // One page of 48 positions, each with a cell frame followed by its label frame. The indexes
    // below rely on that order: 0 is the first cell, 1 its label.
    ASSERT_EQ(sheet().Frames().size(), 96u) << "two frames a position";
    const LabelFrame& cell = sheet().Frames()[0];
    // The cell starts where its label does but is 1440 high against the label's 720; the bottom
    // tape makes up the other 720.
    EXPECT_EQ(boxOf(cell), std::make_tuple(881, 720, 1440, 1440)) << "the label and its bottom tape";
    EXPECT_TRUE(cell.text.isEmpty());
    EXPECT_EQ(entryOf(sheet().Frames()[1]), "W1");
    ASSERT_EQ(build(1, 1, false), -1);
    EXPECT_EQ(sheet().Frames().size(), 48u) << "without the switch";
    page.bottomTape = 0;
    int32_t perRow = 0;
    int32_t rows = 0;
    // Without the tape a different number of rows may fit, so the expected count is worked out
    // from the changed page instead of being taken as 48.
    documents::CountLabelsOnPage(page, perRow, rows);
    ASSERT_EQ(build(1, 1, true), -1);
    EXPECT_EQ(sheet().Frames().size(), static_cast<size_t>(perRow * rows)) << "without tapes, one frame a position";
}

// Covers two kinds of failure: arguments refused before the sheet is touched, and a font refused
// halfway, when frames are already being placed. Either way the pointer, the window and the
// sheet's visibility must come back.
TEST_F(WireLabelsTest, ABuildThatFailsSaysSoAndRestoresTheWindow) {
    storeEntries({{"W1", 5}});
    ASSERT_EQ(build(1, 1), -1);
    // A good sheet is built first so that a refused build has something it could damage.
    const size_t built = sheet().Frames().size();
    // Each row breaks one thing only: a width of 0 with a valid start, or a valid width with a
    // start outside columns 1 to 6 or rows 1 to 8.
    const struct {
        const char* name;
        int32_t labelWidth;
        int32_t column;
        int32_t row;
    } refused[] = {
        {"a page failing its check", 0, 1, 1},
        {"column 7 of 6", 1440, 7, 1},
        {"row 9 of 8", 1440, 1, 9},
        {"column 0", 1440, 0, 1},
    };
    for (const auto& row : refused) {
        page.labelWidth = row.labelWidth;
        EXPECT_EQ(build(row.column, row.row), 0) << row.name;
        EXPECT_EQ(sheet().Frames().size(), built) << row.name << ": the sheet is untouched";
        EXPECT_FALSE(shell::Program().session.WireLabelsBuilt) << row.name;
        expectRestored(row.name);
    }
    // Back to a usable page, so that the font is the only reason left for the next build to fail.
    page.labelWidth = 1440;
    font.size = 0;
    // Cell frames are switched on because the first of them is placed without text before the
    // label's font is tried; that is the single frame left over. The frames of the earlier sheet
    // are gone by then.
    EXPECT_EQ(build(1, 1, true), 0) << "a font the sheet refuses";
    EXPECT_EQ(sheet().Frames().size(), 1u) << "the frame placed before the label stays";
    EXPECT_EQ(shell::Program().documentPanes.LastDocumentError, documents::kDocumentBadFont);
    // The recorder has been running since the test began, so exactly one box also means that the
    // four refused builds above showed none.
    ASSERT_EQ(boxes.requests().size(), 1u) << "the sheet's error event tells the user";
    EXPECT_NE(boxes.requests()[0].text.find("The font name or size is not valid."), std::string::npos);
    expectRestored("a refused font");
    // The build must put back the enabled state it found, not simply enable the window at the end.
    m_window->setEnabled(false);
    font.size = 8;
    EXPECT_EQ(build(1, 1), -1);
    EXPECT_FALSE(m_window->isEnabled()) << "a disabled window stays disabled";
}

// The progress window shows at least half a second on the engine's clock and is gone afterwards.
TEST_F(WireLabelsTest, TheProgressWindowStaysHalfASecondAndClosesAfterTheBuild) {
    storeEntries({{"W1", 50}});
    // From here until the system clock returns, only non-fatal checks are used: a fatal one would
    // leave the test early with the manual clock still set for later tests.
    platform::kernel::useManualClock(0, {10, 0, 0, 0});
    bool progressShown = false;
    // Time passes only in this hook, 10 milliseconds a call, so half a second takes at least 50
    // calls. It is also the one moment the test can look at the window while the build runs.
    shell::Program().seams.ProcessEvents = [&progressShown] {
        platform::kernel::advanceManualClock(10);
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            progressShown = progressShown || (window->windowTitle() == "Applying Wire Numbers..." && window->isVisible());
        }
    };
    const uint32_t start = platform::kernel::tickCount();
    EXPECT_EQ(documents::BuildWireLabelDocumentAligned(page, font, 1, 1, true, false), -1);
    // The hook holds a reference to a local variable and must be gone before the test ends.
    shell::Program().seams.ProcessEvents = nullptr;
    EXPECT_GE(platform::kernel::tickCount() - start, 500u);
    platform::kernel::useSystemClock();
    EXPECT_TRUE(progressShown);
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        // A closed window may still be listed among the top-level widgets, so the title alone
        // would not tell.
        EXPECT_FALSE(window->windowTitle() == "Applying Wire Numbers..." && window->isVisible());
    }
    expectRestored("with progress");
}

// What printing does around its pages: no borders, then one screen pixel's width.
TEST_F(WireLabelsTest, EveryFrameTakesTheBorderWidth) {
    storeEntries({{"W1", 3}});
    // Built with cell frames, so that the width is seen to reach both kinds of frame.
    ASSERT_EQ(build(1, 1, true), -1);
    documents::SetLabelFrameBorderWidth(0, false);
    EXPECT_TRUE(sheet().isHidden()) << "left hidden when not asked to show";
    for (const LabelFrame& frame : sheet().Frames()) EXPECT_EQ(frame.borderWidth, 0);
    documents::SetLabelFrameBorderWidth(15, true);
    EXPECT_FALSE(sheet().isHidden());
    for (const LabelFrame& frame : sheet().Frames()) EXPECT_EQ(frame.borderWidth, 15);
}

// Starts from a built sheet, so that the reset has frames, page settings and a view mode to
// replace.
TEST_F(WireLabelsTest, TheSheetWithoutTemplateAndTheCaption) {
    storeEntries({{"W1", 5}});
    build(1, 1);
    documents::ResetWireLabelsDocument();
    EXPECT_TRUE(sheet().Frames().empty());
    EXPECT_EQ(sheet().SectionPageOf(1).width, 12240);
    EXPECT_EQ(sheet().SectionPageOf(1).height, 15840);
    EXPECT_EQ(sheet().BackColour(), 0xDCDCDC);
    EXPECT_EQ(sheet().ViewMode(), 3);
    // The four line breaks put the notice in the fifth block, which is why the last block is the
    // one examined for its format below.
    EXPECT_EQ(sheet().toPlainText(), "\n\n\n\n- A Label Template Has Not Been Selected Yet -");
    const QTextCursor caret = sheet().textCursor();
    // The caret has to be back at the start with nothing selected, whatever was needed to write
    // and format the notice.
    EXPECT_EQ(caret.position(), 0);
    EXPECT_FALSE(caret.hasSelection());
    QTextCursor last(sheet().document()->lastBlock());
    // At the end of the block the cursor reports the format of the notice's last character.
    last.movePosition(QTextCursor::EndOfBlock);
    EXPECT_EQ(last.block().blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(last.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(last.charFormat().fontPointSize(), 10);
    EXPECT_EQ(last.charFormat().fontFamilies().toStringList(), QStringList{"Arial"});
    const QLabel* caption = shell::Program().windows.MainDocuments->lblDocumentName;
    // Blanks on both sides are cut from the caption, and a name of blanks alone counts as no
    // template.
    documents::ShowLabelTemplateName("  Generic Labels  ");
    EXPECT_EQ(caption->text(), "Label Template - Generic Labels");
    documents::ShowLabelTemplateName("   ");
    EXPECT_EQ(caption->text(), "Label Template - No Label Template Specified");
}

// The toolbar's buttons, clicked as a user would, on the Wire Labels view.
class LabelToolbarTest : public WireLabelsTest {
protected:
    void SetUp() override {
        WireLabelsTest::SetUp();
        if (HasFatalFailure()) return;
        // 50 labels spread over two pages, so a complete sheet has 96 frames in the tests below.
        storeEntries({{"W1", 50}});
        // Brings the buttons up to date with the list just stored; a mouse click on a disabled
        // button would do nothing.
        shell::UpdateLabelToolbarCommands();
        shell::ClearPendingCalls();
    }
    void click(int32_t index) const { QTest::mouseClick(m_window->ribLabelToolbar[static_cast<size_t>(index)], Qt::LeftButton); }
    // Reads the engine's page record: a first argument of 0 fetches it, where 1 stores it.
    static LabelDocument storedPage() {
        LabelDocument stored{};
        ACCESSLABELDOCUMENT(0, &stored);
        return stored;
    }
};

TEST_F(LabelToolbarTest, RemovingTheTemplateBlanksOnlyItsNameWhenConfirmed) {
    ASSERT_EQ(build(1, 1), -1);
    // Set by hand so that both answers can be told apart: No must leave it true, Yes must clear
    // it.
    shell::Program().session.WireLabelsBuilt = true;
    // The answer is queued before the click because the question is asked and answered inside it.
    boxes.answerNext(platform::user::IDNO);
    click(2);
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text, "Are you sure that you want to remove the label template from the project?");
    EXPECT_EQ(boxes.requests()[0].caption, "Remove Label Template");
    EXPECT_EQ(storedPage().name[0], 'G');
    EXPECT_EQ(sheet().Frames().size(), 96u);
    EXPECT_TRUE(shell::Program().session.WireLabelsBuilt);
    boxes.answerNext(platform::user::IDYES);
    click(2);
    const LabelDocument removed = storedPage();
    // Compared over the full width of the field, since the blank name has no terminator.
    EXPECT_EQ(std::string(removed.name, sizeof removed.name), std::string(sizeof removed.name, ' '));
    // The name is the first member, so both comparisons start right behind it and cover the rest
    // of the record byte by byte.
    EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&removed) + sizeof removed.name,
                          reinterpret_cast<const char*>(&page) + sizeof page.name, sizeof page - sizeof page.name),
              0)
        << "every other field is kept";
    EXPECT_TRUE(sheet().Frames().empty());
    EXPECT_EQ(sheet().ViewMode(), 3);
    EXPECT_FALSE(shell::Program().session.WireLabelsBuilt);
}

TEST_F(LabelToolbarTest, ApplyingMarksTheDiagramShowsTheLabelsAndBuildsFromTheChosenStart) {
    // The dialog answers through the output window port: cancelled first, then the start (3, 2).
    const auto port = std::make_shared<testing_support::NotingOutputPort>();
    shell::Program().windows.OutputWindows = port;
    // Counts the dialog's calls since the last clearing, so the second click raises the number to
    // 2.
    const auto shown = [] {
        return std::ranges::count(shell::PendingCalls(), std::string("ShowApplyWireNumberLabels"));
    };
    shell::ClearPendingCalls();
    click(3);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0) << "a cancelled dialog changes nothing";
    // Leaves an undo point of a known kind, so that its disappearance after applying can be seen.
    editing::EditStep(kClearWireLabelsUndo).Changed();
    ASSERT_EQ(shell::Program().tables.UndoCaptions.currentKind, kClearWireLabelsUndo);
    // Cleared after the undo point is made, so that a set flag further down comes from applying
    // the labels.
    RESETAUTOSAVEDIAGRAMMODIFIEDFLAG();
    // The dialog's next answer: not cancelled, column 3, row 2.
    port->ApplyAnswer = {false, 3, 2};
    click(3);
    EXPECT_EQ(shown(), 2);
    EXPECT_NE(ACCESSDIAGRAMMODIFIEDFLAG(2), 0);
    EXPECT_NE(GETAUTOSAVEDIAGRAMMODIFIEDFLAG(), 0) << "the autosave sees the change";
    EXPECT_EQ(shell::Program().tables.UndoCaptions.currentKind, 0) << "undo no longer fits the diagram";
    EXPECT_EQ(m_window->TabToolbar->tabText(m_window->TabToolbar->currentIndex()), "Wire Labels");
    EXPECT_TRUE(shell::Program().session.WireLabelsBuilt);
    EXPECT_EQ(countsOnPage(sheet(), 1), std::make_pair(40, 0)) << "built from the dialog's start";
    EXPECT_EQ(countsOnPage(sheet(), 2), std::make_pair(10, 38));
    expectRestored("apply");
}

TEST_F(LabelToolbarTest, TheWireLabelsTabBuildsOnceWhileTheSheetIsStale) {
    m_window->TabToolbar->setCurrentIndex(2);
    EXPECT_TRUE(shell::Program().session.WireLabelsBuilt);
    EXPECT_EQ(sheet().Frames().size(), 96u);
    // Two labels would fit one page of 48 frames, so 96 after the round trip by tab 0 means that
    // the old sheet was kept.
    storeEntries({{"W1", 2}});
    m_window->TabToolbar->setCurrentIndex(0);
    m_window->TabToolbar->setCurrentIndex(2);
    EXPECT_EQ(sheet().Frames().size(), 96u) << "built already";
}

} // namespace
