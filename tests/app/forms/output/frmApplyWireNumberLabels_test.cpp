// The "Apply Wire Numbers To Labels" dialog as a user works it: the rows it
// offers for a diagram, the totals and their limits, typed custom rows, the
// starting position, the font and colour buttons, "Ok" and the place it keeps.

#include "app/forms/output/frmApplyWireNumberLabels.h"

#include "app/base/command_states.h"
#include "app/base/program_state.h"
#include "app/documents/document_files.h"
#include "app/documents/wire_labels/label_page.h"
#include "app/documents/wire_labels/label_page_defaults.h"
#include "app/documents/wire_labels/label_sheet.h"
#include "app/forms/shell/frmMain.h"
#include "app/output/apply_wire_labels.h"
#include "app/output/sample_label.h"
#include "platform/text/cp1252.h"
#include "platform/user/message_box.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/modal_script.h"
#include "tests/support/program_window.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/wait_until.h"
#include "tr10.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace apply_wire_number_labels_test {

using shell::Program;
using Window = frmApplyWireNumberLabels;

// One entry of the engine's wire label list in plain types, so that whole lists can be compared
// and printed. The custom field is 1 for a number the user typed and 0 for one from the diagram.
struct ListEntry {
    std::string text;
    int32_t count;
    int32_t custom;
};

// Reads the engine's list back in its stored order. Mode -2 gives the last index, and mode 0
// copies the entry at a 1-based index. An empty list gives an empty vector.
std::vector<ListEntry> engineList() {
    std::vector<ListEntry> entries;
    const int32_t last = ACCESSWIRENUMBERLABELCOUNTARRAY(-2, 0, nullptr);
    for (int32_t i = 1; i <= last; ++i) {
        WireNumberLabelCount entry{};
        ACCESSWIRENUMBERLABELCOUNTARRAY(0, i, &entry);
        // The name is a fixed-width field without a terminator, so its length comes from sizeof
        // and the padding blanks are trimmed off.
        const QString text = platform::text::fromCp1252(std::string_view(entry.name, sizeof entry.name)).trimmed();
        // The unary plus hands over a plain value instead of a reference to the struct's own
        // field.
        entries.push_back({text.toStdString(), +entry.count, +entry.customFlag});
    }
    return entries;
}

// EXPECT_EQ on two lists compares them entry by entry through this operator, so order, count and
// custom flag all matter.
bool operator==(const ListEntry& a, const ListEntry& b) {
    return a.text == b.text && a.count == b.count && a.custom == b.custom;
}
// GoogleTest finds this function by its argument's namespace and prints a differing entry as {W1,
// 3, 0} instead of raw bytes.
void PrintTo(const ListEntry& entry, std::ostream* out) {
    *out << '{' << entry.text << ", " << entry.count << ", " << entry.custom << '}';
}

// Replaces the engine's list with the given entries. Mode -1 comes first to drop what an earlier
// case left there, so an empty argument leaves an empty list.
void storeList(const std::vector<ListEntry>& entries) {
    WireNumberLabelCount none{};
    ACCESSWIRENUMBERLABELCOUNTARRAY(-1, 0, &none);
    int32_t index = 0;
    for (const ListEntry& listed : entries) {
        WireNumberLabelCount entry{};
        // Blanks fill the whole field before the text is copied over its start, which is the form
        // engineList() trims. The text must be no longer than the field, since its full length is
        // copied.
        std::memset(entry.name, ' ', sizeof entry.name);
        std::memcpy(entry.name, listed.text.data(), listed.text.size());
        entry.count = listed.count;
        entry.customFlag = listed.custom;
        // Mode 1 stores at a 1-based index, so the index is raised before its first use.
        ACCESSWIRENUMBERLABELCOUNTARRAY(1, ++index, &entry);
    }
}

// "Generic Labels" with 720-twip side margins and the label size, column space and bottom tape given.
LabelDocument pageOf(int32_t labelWidth, int32_t labelHeight, int32_t columnSpace, int32_t bottomTape) {
    LabelDocument page = documents::DefaultLabelTemplate();
    // Of the margins only the left one is assigned here; whatever this function does not assign
    // stays as the default template has it.
    page.leftMargin = 720;
    page.labelWidth = labelWidth;
    page.labelHeight = labelHeight;
    page.columnSpace = columnSpace;
    page.bottomTape = bottomTape;
    return page;
}

// Whether the page passes its check and has the labels across and down.
testing::AssertionResult hasGrid(const LabelDocument& page, int32_t across, int32_t down) {
    int32_t perRow = 0;
    int32_t rows = 0;
    documents::CountLabelsOnPage(page, perRow, rows);
    const int32_t check = documents::ValidateLabelPage(0, page, false);
    // A check result of 1 means the page is valid. Tests assert this first, so that an unexpected
    // grid stops them here instead of surfacing later as a wrong page count.
    if (check == 1 && perRow == across && rows == down) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "check " << check << ", " << perRow << " x " << rows;
}

// Finds a control by its object name. EXPECT_NE records a missing one but does not stop the test,
// so null can come back: a caller either checks for it, as caption() does, or relies on the
// control being there.
template <class T>
T* child(QWidget& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

// Page, font, label list and start position live in the engine and the program state, not in the
// window. A test therefore prepares them first, then calls open(), works the controls and reads
// the state back.
class ApplyWireLabelsTest : public testing_support::ProgramWindowTest {
protected:
    void SetUp() override {
        ProgramWindowTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so it has to be checked
        // here before the program state is used.
        if (HasFatalFailure()) return;
        // The window reads and writes its place in this file, so it is put in the test's own
        // folder, where a test can also prepare it.
        Program().ApplicationFolders.MainIniFile = QString::fromStdString(m_folder.file("Trellisande.ini"));
        setPage(documents::DefaultLabelTemplate());
        LabelDocumentFontInfo font = documents::DefaultLabelFont();
        // Mode 1 stores the font, as mode 0 reads it back in the test of the font buttons.
        ACCESSLABELDOCUMENTFONTINFO(1, &font);
        storeList({});
    }

    // Takes a copy because the engine call wants a pointer to a page it could change, while tests
    // keep their pages const.
    static void setPage(LabelDocument page) { ACCESSLABELDOCUMENT(1, &page); }

    // W1 on three wire cells of rung 1, W2 on two of rung 2.
    static void numberWires() {
        // Columns 2 to 4 give W1 three places, and columns 2 and 3 below give W2 two. These are
        // the counts 3 and 2 that the tests expect when the list holds none.
        for (int32_t column = 2; column <= 4; ++column) {
            testing_support::putWire(1, 1, column);
            testing_support::putTexts(1, 1, column, "W1");
        }
        for (int32_t column = 2; column <= 3; ++column) {
            testing_support::putWire(2, 1, column);
            testing_support::putTexts(2, 1, column, "W2");
        }
        SETXOVERSELECTIONS();
        SETRUNGUSAGEARRAY(0, 0);
        // The engine reports text;count pairs parted by commas. Checking them here separates a
        // badly built diagram from a fault in the dialog.
        ASSERT_STREQ(GETUNIQUEWIRENUMBERSDELIMITEDSTRING(), "W1;3,W2;2");
    }

    // Shows the window without exec(), so the call returns at once. The caller owns the window and
    // can still read its fields after a click on Ok or Cancel has closed it.
    std::unique_ptr<Window> open() {
        auto window = std::make_unique<Window>();
        window->show();
        window->activateWindow();
        // Keyboard focus needs an active window, and the tests that type rely on focus entering
        // and leaving a box.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get(), testing_support::kWaitDeadlineMs));
        // Showing it sized it: the rows are laid out again for its size.
        EXPECT_TRUE(testing_support::waitUntil([&window] { return !window->HiTime1->isActive(); }));
        return window;
    }

    // Rows are numbered from 1 on screen while Rows() starts at 0: the box txtWireNumber(3)
    // belongs to Rows()[2]. Diagram numbers take the first rows and custom rows follow them.
    static QLineEdit* rowBox(Window& window, int32_t row) {
        return child<QLineEdit>(window, QStringLiteral("txtWireNumber(%1)").arg(row));
    }
    static QSpinBox* rowCount(Window& window, int32_t row) {
        return child<QSpinBox>(window, QStringLiteral("ctNEdit1(%1)").arg(row));
    }
    static QString caption(Window& window, int32_t row) {
        const QLabel* label = child<QLabel>(window, QStringLiteral("lblWireNumber(%1)").arg(row));
        // A missing label gives an empty string, so the comparison in the test fails instead of
        // the program stopping on a null pointer.
        return label != nullptr ? label->text() : QString();
    }

    // Types into a row's box as the user does and leaves it for the sample box.
    static void typeInto(Window& window, QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        // The old text is deleted by a key of its own because keyClicks() with an empty string
        // sends nothing, and the box would then keep its text.
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        // Moving the focus away is the step that makes the window check the typed text and take or
        // refuse it.
        window.txtSample->setFocus();
    }

    testing_support::TemporaryFolder m_folder;
    // Records each message box and answers it at once. The requests add up over a whole test, so
    // tests with several cases look at the last one or at the growth in number.
    platform::user::MessageBoxRecorder m_messages;
};

TEST_F(ApplyWireLabelsTest, TheDiagramsNumbersComeFirstWithTheirPlacesUnlessTheListHoldsTheirCounts) {
    numberWires();
    // A listed count wins over the number of places in the diagram, even when it is 0. The last
    // case lists W2 before W1 to show that the rows keep the diagram's order all the same.
    const struct {
        const char* name;
        std::vector<ListEntry> list;
        int32_t w1, w2;
    } cases[] = {
        {"an empty list", {}, 3, 2},
        {"W1 listed with 7", {{"W1", 7, 0}}, 7, 2},
        {"both listed with 0", {{"W2", 0, 0}, {"W1", 0, 0}}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeList(c.list);
        const std::unique_ptr<Window> window = open();
        EXPECT_EQ(caption(*window, 1), "#1");
        EXPECT_EQ(rowBox(*window, 1)->text(), "W1");
        EXPECT_EQ(rowCount(*window, 1)->value(), c.w1);
        EXPECT_EQ(caption(*window, 2), "#2");
        EXPECT_EQ(rowBox(*window, 2)->text(), "W2");
        EXPECT_EQ(rowCount(*window, 2)->value(), c.w2);
        EXPECT_TRUE(rowBox(*window, 1)->isReadOnly());
        // Two diagram numbers and ten custom rows.
        EXPECT_EQ(window->Rows().size(), 12u);
        EXPECT_EQ(caption(*window, 3), "Custom #1");
        EXPECT_EQ(caption(*window, 12), "Custom #10");
        EXPECT_FALSE(rowBox(*window, 3)->isReadOnly());
        EXPECT_FALSE(rowCount(*window, 3)->isEnabled()) << "a blank custom row has no count";
        EXPECT_EQ(window->TotalLabelCount(), c.w1 + c.w2);
        window->Command1[1]->click();
        EXPECT_TRUE(window->PRV_Cancel);
    }
}

TEST_F(ApplyWireLabelsTest, ACustomEntryEqualToADiagramNumberIsDroppedAndTenCustomRowsRemain) {
    numberWires();
    // W2 is listed as custom although the diagram has it: it gets no custom row, but its count of
    // 4 goes to the diagram row. X9 then moves up to the first custom row, which is row 3.
    storeList({{"W2", 4, 1}, {"X9", 5, 1}, {"W1", 1, 0}});
    const std::unique_ptr<Window> window = open();
    std::vector<std::pair<QString, int32_t>> rows;
    for (const output::WireLabelRow& row : window->Rows()) rows.emplace_back(row.text, row.count);
    // W2's diagram row takes the listed count of its text.
    std::vector<std::pair<QString, int32_t>> expected = {{"W1", 1}, {"W2", 4}, {"X9", 5}};
    // Three rows are filled, so resizing to 12 adds nine blank ones; with X9 they make the ten
    // custom rows.
    expected.resize(12, {QString(), 0});
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(window->CountCustomRows(), 10);
    // The search ignores blanks around the text and returns a row number from 1, with 0 for no
    // match.
    EXPECT_EQ(window->FindWireNumberRow(" X9 "), 3);
    EXPECT_EQ(window->FindWireNumberRow("x9"), 0) << "letter case counts";
    EXPECT_EQ(caption(*window, 3), "Custom #1");
}

// Each caption stands whole before its text box, "Custom #10" too.
TEST_F(ApplyWireLabelsTest, EveryRowCaptionStandsWholeBeforeItsTextBox) {
    numberWires();
    const std::unique_ptr<Window> window = open();
    for (int32_t row = 1; row <= 12; ++row) {
        const QLabel* label = child<QLabel>(*window, QStringLiteral("lblWireNumber(%1)").arg(row));
        const QLineEdit* box = rowBox(*window, row);
        ASSERT_TRUE(label != nullptr && box != nullptr);
        // A caption wider than its label would be cut off, so the width of the text in the label's
        // own font is measured.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << row;
        // For a QRect, right() is the last pixel column inside it, so the two may touch but not
        // share a column.
        EXPECT_LT(label->geometry().right(), box->geometry().left()) << row;
    }
    window->Command1[1]->click();
}

TEST_F(ApplyWireLabelsTest, PagesNeededOnGenericLabels) {
    const std::unique_ptr<Window> window = open();
    // The default page holds 6 × 8 = 48 labels. Starting in column 2 leaves fewer than 48 cells on
    // the first page, so 48 labels need a second. Column 6, row 8 is the last cell: one label fits
    // there and two do not.
    const struct {
        int32_t labels, column, row, pages;
    } cases[] = {{48, 1, 1, 1}, {49, 1, 1, 2}, {48, 2, 1, 2}, {1, 6, 8, 1}, {2, 6, 8, 2}};
    for (const auto& c : cases) EXPECT_EQ(window->CountPagesNeeded(c.labels, c.column, c.row), c.pages);
}

TEST_F(ApplyWireLabelsTest, OverEitherLimitTheLineTurnsRedAndOkRefusesAndStaysOpen) {
    // Two labels with the space between them take 2880 + 5000 + 2880 = 10760 twips across, and
    // there are 2 × 5 = 10 labels on a page.
    const LabelDocument tenLabels = pageOf(2880, 2520, 5000, 0);
    ASSERT_TRUE(hasGrid(tenLabels, 2, 5));
    // Each case breaks one limit only. 2501 labels at 48 a page need 53 pages, which is below 100;
    // 2500 labels are still allowed, but at 10 a page they need 250 pages.
    const struct {
        const char* name;
        LabelDocument page;
        int32_t count;
        const char* note;
        const char* message;
    } cases[] = {
        {"2501 labels", documents::DefaultLabelTemplate(), 2501, "(The Maximum Number Of Labels Is 2500)",
         "The maximum number of labels allowed is 2500. You currently need 2501."},
        {"2500 labels on 250 pages", tenLabels, 2500,
         "Total Pages Needed: 250      (The Maximum Number of Pages Is 100)",
         "The maximum number of pages allowed is 100. You current need 250."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setPage(c.page);
        // The count from the list is taken as it is, even far above the 99 at which stepping a
        // count field stops.
        storeList({{"BIG", c.count, 1}});
        const std::unique_ptr<Window> window = open();
        EXPECT_TRUE(window->lblTotals->text().endsWith(c.note)) << window->lblTotals->text().toStdString();
        EXPECT_EQ(window->lblTotals->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // The recorder still holds the refusal of the previous case, so only the increase is
        // checked.
        const size_t before = m_messages.requests().size();
        window->Command1[0]->click();
        ASSERT_EQ(m_messages.requests().size(), before + 1);
        const platform::user::MessageBoxRequest& refusal = m_messages.requests().back();
        EXPECT_TRUE(QString::fromStdString(refusal.text).startsWith(c.message));
        EXPECT_EQ(refusal.caption, "Maximum Label Count");
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(engineList(), (std::vector<ListEntry>{{"BIG", c.count, 1}})) << "nothing stored";
        // Ten labels are within both limits, so the line must turn black again without the window
        // being reopened.
        rowCount(*window, 1)->setValue(10);
        EXPECT_EQ(window->lblTotals->palette().color(QPalette::WindowText), QColor(Qt::black));
        window->Command1[1]->click();
    }
}

TEST_F(ApplyWireLabelsTest, ATypedNumberAnotherRowHoldsIsRefusedInItsOwnCaseAccepted) {
    numberWires();
    const std::unique_ptr<Window> window = open();
    QLineEdit* custom = rowBox(*window, 3);
    // Row 1 already holds W1, so leaving the box brings up the message and sets the focus back
    // into it.
    typeInto(*window, custom, "W1");
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text, "The wire number 'W1' has already been used.");
    EXPECT_EQ(m_messages.requests()[0].caption, "Wire Number");
    EXPECT_EQ(QApplication::focusWidget(), custom) << "the box keeps the focus";
    EXPECT_EQ(window->Rows()[2].text, "") << "the row keeps its text";
    // The blanks around the text are dropped and the letter case is kept, so w1 differs from W1
    // and is accepted.
    typeInto(*window, custom, " w1 ");
    EXPECT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(window->Rows()[2].text, "w1");
    // W1 and W2 bring 3 and 2 labels, and the newly typed number starts with a count of 1.
    EXPECT_EQ(window->TotalLabelCount(), 3 + 2 + 1);
}

// A refused row shows the text and count it keeps, and the totals line counts
// what Ok then stores.
TEST_F(ApplyWireLabelsTest, ARefusedRowShowsWhatItKeepsAndTheTotalsMatchOk) {
    // The blank row must fall back to no text and count 0, the filled one to C4 and 4. The stored
    // lists show that the refused W1 never reaches the engine as a custom entry.
    const struct {
        const char* name;
        std::vector<ListEntry> list;
        QString keptText;
        int32_t keptCount;
        std::vector<ListEntry> stored;
    } cases[] = {
        {"a blank custom row", {}, "", 0, {{"W1", 3, 0}, {"W2", 2, 0}}},
        {"a custom row holding C4", {{"C4", 4, 1}}, "C4", 4, {{"W1", 3, 0}, {"W2", 2, 0}, {"C4", 4, 1}}},
    };
    numberWires();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeList(c.list);
        const std::unique_ptr<Window> window = open();
        QLineEdit* custom = rowBox(*window, 3);
        typeInto(*window, custom, "W1");
        ASSERT_FALSE(m_messages.requests().empty());
        EXPECT_EQ(m_messages.requests().back().text, "The wire number 'W1' has already been used.");
        EXPECT_EQ(custom->text(), c.keptText);
        EXPECT_EQ(rowCount(*window, 3)->value(), c.keptCount);
        // A row without text has its count field disabled; the row that keeps C4 stays editable.
        EXPECT_EQ(rowCount(*window, 3)->isEnabled(), c.keptCount > 0);
        // Gives 5 labels for the blank row and 3 + 2 + 4 = 9 for C4, the same sum as the counts
        // that Ok stores below.
        const int32_t labels = 3 + 2 + c.keptCount;
        EXPECT_TRUE(window->lblTotals->text().startsWith(QStringLiteral("Total Labels Selected: %1,").arg(labels)))
            << window->lblTotals->text().toStdString();
        window->Command1[0]->click();
        EXPECT_EQ(engineList(), c.stored);
    }
}

TEST_F(ApplyWireLabelsTest, EmptyingACustomRowDisablesItsCountAtZero) {
    // The diagram has no numbered wires here, so the custom entries begin at row 1. Emptying C4
    // takes its 4 off the total of 6 and leaves 2.
    storeList({{"C4", 4, 1}, {"C2", 2, 1}});
    const std::unique_ptr<Window> window = open();
    ASSERT_EQ(window->TotalLabelCount(), 6);
    QSpinBox* count = rowCount(*window, 1);
    EXPECT_TRUE(count->isEnabled());
    typeInto(*window, rowBox(*window, 1), "");
    EXPECT_FALSE(count->isEnabled());
    EXPECT_EQ(count->value(), 0);
    EXPECT_EQ(window->TotalLabelCount(), 2);
    EXPECT_TRUE(window->lblTotals->text().startsWith("Total Labels Selected: 2,   Total Pages Needed: 1"));
}

TEST_F(ApplyWireLabelsTest, CountFieldsStepBetweenZeroAndNinetyNine) {
    storeList({{"C", 98, 1}});
    const std::unique_ptr<Window> window = open();
    QSpinBox* count = rowCount(*window, 1);
    // Two steps up from 98 would give 100, and two steps down from 1 would give -1; the second
    // step must have no effect at either end.
    count->stepBy(1);
    count->stepBy(1);
    EXPECT_EQ(count->value(), 99);
    EXPECT_EQ(window->TotalLabelCount(), 99);
    count->setValue(1);
    count->stepBy(-1);
    count->stepBy(-1);
    EXPECT_EQ(count->value(), 0);
}

TEST_F(ApplyWireLabelsTest, TheStoredStartIsHeldToThePagesGrid) {
    // Four labels and three spaces take 4 × 2160 + 3 × 360 = 9720 twips across.
    const LabelDocument fourByEight = pageOf(2160, 720, 360, 720);
    ASSERT_TRUE(hasGrid(fourByEight, 4, 8));
    setPage(fourByEight);
    // The position kept from an earlier page may lie outside the present grid. Column 5 and row 9
    // are each one too many for 4 × 8, so the window must open at 4 and 8.
    Program().session.LastLabelStartPosition = {5, 9};
    const std::unique_ptr<Window> window = open();
    EXPECT_EQ(window->ctnStartingPosition[0]->value(), 4);
    EXPECT_EQ(window->ctnStartingPosition[1]->value(), 8);
    window->ctnStartingPosition[0]->stepBy(1);
    EXPECT_EQ(window->ctnStartingPosition[0]->value(), 4) << "the spin stops at the labels per row";
    window->ctnStartingPosition[1]->setFocus();
    // The field accepts 0 while it has the focus, and leaving it raises the value to 1. The focus
    // therefore has to be set before and moved away after.
    window->ctnStartingPosition[1]->setValue(0);
    window->txtSample->setFocus();
    EXPECT_EQ(window->ctnStartingPosition[1]->value(), 1) << "left below 1";
}

TEST_F(ApplyWireLabelsTest, OkStoresTheFontTheNonBlankRowsAndTheStart) {
    numberWires();
    const std::unique_ptr<Window> window = open();
    rowCount(*window, 1)->setValue(0);
    rowCount(*window, 2)->setValue(0);
    // Rows 3 and 4 stay blank, so the custom entry stands behind a gap. Typing gives it a count of
    // its own, which is why the count is set to 0 only afterwards.
    typeInto(*window, rowBox(*window, 5), "Spare");
    rowCount(*window, 5)->setValue(0);
    window->ctnStartingPosition[0]->setValue(3);
    window->ctnStartingPosition[1]->setValue(2);
    ASSERT_EQ(window->TotalLabelCount(), 0);
    window->Command1[0]->click();
    EXPECT_FALSE(window->PRV_Cancel);
    EXPECT_EQ(window->result(), QDialog::Accepted);
    // Blank rows are left out and the gap closes, so Spare becomes the third entry. Rows with text
    // are kept even at a count of 0, and a total of 0 does not stop Ok.
    EXPECT_EQ(engineList(), (std::vector<ListEntry>{{"W1", 0, 0}, {"W2", 0, 0}, {"Spare", 0, 1}}));
    EXPECT_EQ(window->PRV_RetStartingColumn, 3);
    EXPECT_EQ(window->PRV_RetStartingRow, 2);
    // The start goes to the caller through the window's fields and also into the session, from
    // which the next opening takes it.
    EXPECT_EQ(Program().session.LastLabelStartPosition.column, 3);
    EXPECT_EQ(Program().session.LastLabelStartPosition.row, 2);
}

TEST_F(ApplyWireLabelsTest, AFontTheLabelCannotTakeIsRefusedAndTheColourGoesWithTheFont) {
    const std::unique_ptr<Window> window = open();
    QFont offered;
    // Stands in for the font dialog: it notes the font offered as the preset and returns one far
    // too large for the label.
    window->FontDialog = [&offered](const QFont& preset) -> std::optional<QFont> {
        offered = preset;
        QFont huge("Arial");
        huge.setPointSize(250);
        return huge;
    };
    window->ctToolBarButton[1]->click();
    EXPECT_EQ(offered.family(), "Arial");
    EXPECT_EQ(offered.pointSize(), 8);
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].caption, "Font Setting Error");
    EXPECT_EQ(m_messages.requests()[0].text,
              "The font settings you have selected for the current text and label size will not work. The settings "
              "will be reset.");
    EXPECT_EQ(window->LabelFont().size, 8) << "the font is kept";
    EXPECT_EQ(output::SampleLabelFrame(window->txSample).text.split('\n').front(), "-Sample Wire Number-")
        << "the sample shows in the kept font again";

    // The alignment codes do not follow the button order: buttons 3, 4 and 5 give 0, 2 and 1.
    // Clicking 5 twice shows that a checked button stays checked, and ending on 4 leaves the 2
    // that is expected in the stored font.
    const struct {
        int button;
        int32_t alignment;
    } alignments[] = {{3, 0}, {4, 2}, {5, 1}, {5, 1}, {4, 2}};
    for (const auto& step : alignments) {
        window->ctToolBarButton[static_cast<size_t>(step.button)]->click();
        EXPECT_EQ(window->GetToolbarAlignment(), step.alignment) << step.button;
        EXPECT_EQ(window->LabelFont().alignment, step.alignment) << step.button;
        for (int other = 3; other <= 5; ++other) {
            EXPECT_EQ(window->ctToolBarButton[static_cast<size_t>(other)]->isChecked(), other == step.button)
                << step.button << " then " << other;
        }
    }
    // Returns the new colour only when the dialog is offered 0 as its start, so the stored colour
    // also proves which preset was passed.
    window->ColorDialog = [](int32_t start) { return start == 0 ? 0x0000C0 : -1; };
    window->ctToolBarButton[2]->click();
    window->FontDialog = [](const QFont&) -> std::optional<QFont> {
        QFont bold("Times New Roman");
        bold.setPointSize(12);
        bold.setBold(true);
        return bold;
    };
    window->ctToolBarButton[1]->click();
    // Still the one message from the refused font: 12 points fit the label.
    EXPECT_EQ(m_messages.requests().size(), 1u);
    window->Command1[0]->click();
    LabelDocumentFontInfo stored{};
    ACCESSLABELDOCUMENTFONTINFO(0, &stored);
    EXPECT_EQ(platform::text::fromCp1252(std::string_view(stored.fontName, sizeof stored.fontName)).trimmed(),
              "Times New Roman");
    EXPECT_EQ(+stored.size, 12);
    // The engine's flag for true is -1, not 1.
    EXPECT_EQ(+stored.bold, -1);
    EXPECT_EQ(+stored.alignment, 2) << "the alignment of the buttons";
    EXPECT_EQ(+stored.lineSpacing, 125);
    // The colour was chosen before the font, so it must survive the font change.
    EXPECT_EQ(+stored.color, 0x0000C0);
}

TEST_F(ApplyWireLabelsTest, TheSampleLabelShowsTheTypedTextOnALabelOfThePage) {
    LabelDocument page = documents::DefaultLabelTemplate();
    page.labelWidth = 2880;
    page.labelHeight = 1440;
    setPage(page);
    const std::unique_ptr<Window> window = open();
    EXPECT_EQ(child<QLabel>(*window, "Label1(3)")->text(), "Label Size: 2 x 1 Inches");
    EXPECT_FALSE(window->txSample->isEnabled());
    // At 1440 twips to the inch the label is 2 × 1 inches. The picture takes 15 twips to a pixel
    // and one pixel more each way: 193 × 97.
    EXPECT_EQ(window->picSample->size(), QSize(2880 / 15 + 1, 1440 / 15 + 1));
    window->txtSample->setText("K7");
    const output::SampleFrame frame = output::SampleLabelFrame(window->txSample);
    ASSERT_TRUE(frame.shown);
    const QStringList lines = frame.text.split('\n');
    EXPECT_GT(lines.size(), 1) << "fitted: repeated on the lines the label holds";
    // Every line must be the typed text, so the number of matching lines equals the number of
    // lines.
    EXPECT_EQ(lines.count("K7"), lines.size());
    EXPECT_GE(frame.spacing, 0);
    // The label's page stands at the picture's corner: its top-left pixel is the frame's border.
    const QImage shown = window->picSample->grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::white));
    QDir().mkpath("/tmp/shots");
    shown.save("/tmp/shots/apply_sample_label.png");
}

TEST_F(ApplyWireLabelsTest, RowsBeyondThePanelAreReachedByScrolling) {
    // Thirty different numbers and the ten custom rows make 40 rows.
    for (int32_t rung = 1; rung <= 30; ++rung) {
        testing_support::putWire(rung, 1, 2);
        testing_support::putTexts(rung, 1, 2, "N" + std::to_string(rung));
    }
    SETXOVERSELECTIONS();
    SETRUNGUSAGEARRAY(0, 0);
    // The stored place has to be written before the window opens. State 0 with a fixed size keeps
    // it from opening maximised, where more rows could fit.
    QFile ini(Program().ApplicationFolders.MainIniFile);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Apply Wire Labels]\r\nForm State=0\r\nForm Width=10000\r\nForm Height=9000\r\n");
    ini.close();
    const std::unique_ptr<Window> window = open();
    ASSERT_FALSE(window->isMaximized());
    int32_t perLine = 0;
    int32_t lines = 0;
    window->CountVisibleRows(perLine, lines);
    // Scrolling can only be tested if the panel holds fewer than the 40 rows.
    ASSERT_LT(perLine * lines, 40);
    EXPECT_TRUE(window->VScroll1->isVisible());
    // Only rows in view have boxes. The search goes straight to findChild() because rowBox() would
    // record the expected null as a failure.
    EXPECT_EQ(window->findChild<QLineEdit*>("txtWireNumber(40)"), nullptr);
    window->VScroll1->setValue(window->VScroll1->maximum());
    // Moving the bar only starts the timer; the boxes change when it fires, so the next line waits
    // for row 40 to appear.
    EXPECT_TRUE(window->HiTime1->isActive());
    QTRY_VERIFY(window->findChild<QLineEdit*>("txtWireNumber(40)") != nullptr);
    EXPECT_EQ(window->findChild<QLineEdit*>("txtWireNumber(1)"), nullptr);
    EXPECT_EQ(caption(*window, 40), "Custom #10");
}

TEST_F(ApplyWireLabelsTest, TheFiveKeysAreWrittenAsPlainDecimalsAndAStoredMinimisedStateOpensMaximised) {
    numberWires();
    storeList({{"W2", 0, 0}, {"Spare", 4, 1}});
    QFile ini(Program().ApplicationFolders.MainIniFile);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Apply Wire Labels]\r\nForm State=1\r\n");
    ini.close();
    {
        const std::unique_ptr<Window> window = open();
        EXPECT_TRUE(window->isMaximized());
        QDir().mkpath("/tmp/shots");
        window->grab().save("/tmp/shots/apply_wire_labels.png");
        window->Command1[1]->click();
    }
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(ini.readAll());
    for (const char* key : {"Form State", "Form Left", "Form Top", "Form Width", "Form Height"}) {
        // The multiline option lets ^ and $ match at each line, and \r? allows for the line ends
        // of the file. A minus sign is accepted, but a decimal point or an exponent is not.
        const QRegularExpression plain(QStringLiteral("^%1=-?\\d+\\r?$").arg(key), QRegularExpression::MultilineOption);
        EXPECT_TRUE(plain.match(text).hasMatch()) << key << " in " << text.toStdString();
    }
    // The state read was 1, but the window was maximised, and that is written as 2.
    EXPECT_TRUE(text.contains("Form State=2"));
}

TEST_F(ApplyWireLabelsTest, TheToolbarsCallReturnsTheStartOrCancelled) {
    numberWires();
    const output::WireLabelStart cancelled = [] {
        // Starts as not cancelled, so the true checked below can only come from the call.
        output::WireLabelStart start{false, 0, 0};
        testing_support::WhileShown<Window>([&start] { start = output::ShowApplyWireNumberLabels(); },
                                            [](Window& window) { window.Command1[1]->click(); });
        return start;
    }();
    EXPECT_TRUE(cancelled.cancelled);
    output::WireLabelStart accepted;
    testing_support::WhileShown<Window>([&accepted] { accepted = output::ShowApplyWireNumberLabels(); },
                                        [](Window& window) {
                                            window.ctnStartingPosition[0]->setValue(2);
                                            window.Command1[0]->click();
                                        });
    EXPECT_FALSE(accepted.cancelled);
    EXPECT_EQ(accepted.column, 2);
    // The row was not touched in the dialog, so it comes back as 1.
    EXPECT_EQ(accepted.row, 1);
    EXPECT_EQ(engineList(), (std::vector<ListEntry>{{"W1", 3, 0}, {"W2", 2, 0}}));
}

TEST_F(ApplyWireLabelsTest, TheLabelToolbarsApplyButtonBuildsTheSheetFromTheDialogsStart) {
    numberWires();
    Program().ApplicationFolders.ApplicationDataFolder = testing_support::BuiltDataFolder();
    m_window->BuildMenu();
    activate();
    shell::UpdateLabelToolbarCommands();
    testing_support::WhileShown<Window>([this] { QTest::mouseClick(m_window->ribLabelToolbar[3], Qt::LeftButton); },
                                        [](Window& window) {
                                            // Column 6, row 8 is the last cell of the 6 × 8 page,
                                            // so the labels must run over onto a second page.
                                            window.ctnStartingPosition[0]->setValue(6);
                                            window.ctnStartingPosition[1]->setValue(8);
                                            window.Command1[0]->click();
                                        });
    EXPECT_TRUE(Program().session.WireLabelsBuilt);
    EXPECT_NE(ACCESSDIAGRAMMODIFIEDFLAG(2), 0);
    // Five labels from the last cell of the first page: one there, four on the second page.
    std::vector<std::pair<int32_t, QString>> labelled;
    int32_t empty = 0;
    for (const documents::LabelFrame& frame : documents::LabelSheetOf(documents::kWireLabelSheet)->Frames()) {
        if (frame.text.isEmpty()) {
            ++empty;
        } else {
            // The number is repeated on the lines of its label, so the first line is enough to
            // tell which it is.
            labelled.emplace_back(frame.page, frame.text.split('\n').front());
        }
    }
    EXPECT_EQ(labelled,
              (std::vector<std::pair<int32_t, QString>>{{1, "W1"}, {2, "W1"}, {2, "W1"}, {2, "W2"}, {2, "W2"}}));
    // The second page has 48 cells, four of them filled. The 47 cells before the start on the
    // first page are not among the frames, or the number would be 91.
    EXPECT_EQ(empty, 44);
}

} // namespace apply_wire_number_labels_test
