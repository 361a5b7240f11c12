/*
 * Checks the window that edits the terminal labels of a transformer: which of its seven boxes
 * appear, how Enter moves between them, and what is stored. A test places a transformer with known
 * labels, opens the window from one of its cells and ends it with Ok, Cancel or the close box. The
 * labels are then read from the transformer's record, where each is four characters long and
 * padded with blanks. Boxes 1 to 4 stand for the labels H1 to H4 and boxes 5 to 7 for X1 to X3.
 */
#include "app/forms/editing/frmXfmrConnectionLabels.h"

#include "app/editing/placed_symbol_edits.h"
#include "app/editing/symbol_dialogs.h"
#include "app/forms/editing/drawing_box.h"
#include "tests/app/forms/editing/placed_symbol_fixture.h"
#include "tests/support/deadline.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using placed_symbol_fixture::PlacedSymbolDialogTest;

class ConnectionLabelsTest : public PlacedSymbolDialogTest {
public:
    // A transformer of the type and winding in rung cells, labelled "H1" .. "H4", "X1" .. "X3".
    Xfmr place(int32_t type, int32_t winding) {
        int32_t rung = 0, column = 0;
        EXPECT_EQ(SETXFMR(type, winding, 1, 2, 0, 2, 0, 0, &rung, &column), 0);
        Xfmr transformer{};
        ACCESSXFMRSTRUCTURE(1, &transformer, 0);
        const char* labels[] = {"H1", "H2", "H3", "H4", "X1", "X2", "X3"};
        // Copies two characters without a terminator. The other two of the four stay as placing
        // left them, which is why the tests expect "H2" followed by two blanks.
        for (size_t i = 0; i < 7; ++i) std::memcpy(transformer.terminalLabels[i], labels[i], 2);
        // The last argument selects the direction: 0 reads the record into the structure, 1 writes
        // it back.
        ACCESSXFMRSTRUCTURE(1, &transformer, 1);
        // Clears the modified flag after the setup, so that a flag found later was set by the
        // window.
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        shell::ClearPendingCalls();
        return transformer;
    }
    // Takes the box number, which counts from 1. The length is given because the field has no room
    // for a terminator when its four characters are filled.
    static std::string label(int32_t i) {
        Xfmr transformer{};
        ACCESSXFMRSTRUCTURE(1, &transformer, 0);
        return std::string(transformer.terminalLabels[i - 1], 4);
    }
    void open(const editing::CellPlace& cell, const std::function<void(frmXfmrConnectionLabels&)>& action) {
        markPane();
        whileShown<frmXfmrConnectionLabels>(
            [cell] { editing::ShowXfmrConnectionLabels(cell.rung, cell.side, cell.column); }, action);
    }
    static std::vector<std::pair<int32_t, QPoint>> shownBoxes(const frmXfmrConnectionLabels& window) {
        std::vector<std::pair<int32_t, QPoint>> shown;
        for (int32_t i = 1; i <= 7; ++i) {
            if (window.Text1[i]->isVisible()) shown.emplace_back(i, window.Text1[i]->pos());
        }
        return shown;
    }
};

// Boxes without a terminal are hidden, not moved up: box 4 stays at x = 186 whether or not 2 and 3
// are shown. The upper row lies at y = 6 when all four of its boxes are there and at 13 when there
// are fewer.
TEST_F(ConnectionLabelsTest, TheBoxesShownAreTheTerminalsTheTransformerHas) {
    using Boxes = std::vector<std::pair<int32_t, QPoint>>;
    const struct {
        const char* name;
        int32_t type;
        int32_t winding;
        Boxes boxes;
    } cases[] = {
        {"single winding, two-wire secondary", 4, 0, {{1, {66, 13}}, {4, {186, 13}}, {5, {69, 44}}, {7, {189, 44}}}},
        {"parallel winding, centre tap", 5, 1,
         {{1, {66, 6}}, {2, {107, 6}}, {3, {145, 6}}, {4, {186, 6}}, {5, {69, 44}}, {6, {111, 44}}, {7, {189, 44}}}},
        {"series winding, two-wire", 4, 2, {{1, {66, 6}}, {2, {107, 6}}, {3, {145, 6}}, {4, {186, 6}}, {5, {69, 44}}, {7, {189, 44}}}},
        {"three phase", 6, 0, {{1, {66, 13}}, {2, {107, 13}}, {4, {186, 13}}, {5, {69, 44}}, {6, {111, 44}}, {7, {189, 44}}}},
    };
    for (const auto& c : cases) {
        // Empties the arrays so that the next transformer becomes record 1 again, the one place
        // and label read.
        SIZEXFMRARRAY(0);
        SIZEPOWERPOINTARRAY(0);
        SIZELADINDEXARRAY(12, 12);
        const Xfmr transformer = place(c.type, c.winding);
        open({transformer.rung, transformer.side, transformer.column}, [&c](frmXfmrConnectionLabels& window) {
            EXPECT_EQ(shownBoxes(window), c.boxes) << c.name;
            const DrawingBox& secondary = *window.picLoadPicture[1];
            // The shape starts six rows above the picture's bottom but is seven high, and it is
            // one pixel wider, so it reaches one pixel past the picture's size at the right and
            // the bottom.
            EXPECT_EQ(window.Shape2->geometry(), QRect(0, secondary.height() - 6, secondary.width() + 1, 7)) << c.name;
            window.grab().save(QString("/tmp/shots/connection-labels-%1-%2.png").arg(c.type).arg(c.winding));
            window.Command1[1]->click();
        });
    }
}

TEST_F(ConnectionLabelsTest, EnterWalksTheShownBoxesAndFromTheLastGoesToOk) {
    const Xfmr transformer = place(4, 0);
    open({transformer.rung, transformer.side, transformer.column}, [](frmXfmrConnectionLabels& window) {
        // Keyboard focus only counts in an active window, so the hasFocus checks would fail
        // without this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testing_support::kWaitDeadlineMs));
        window.Text1[1]->setFocus();
        for (const int32_t next : {4, 5, 7}) {
            // The key goes to whichever widget has the focus, so every step starts where the last
            // one ended. Boxes 2, 3 and 6 are hidden here and must be passed over.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_TRUE(window.Text1[next]->hasFocus()) << next;
            // The box that gets the focus has its whole text selected, so typing replaces the
            // label.
            EXPECT_EQ(window.Text1[next]->selectedText(), window.Text1[next]->text()) << next;
        }
        QTest::keyClick(window.Text1[7], Qt::Key_Return);
        EXPECT_TRUE(window.Command1[0]->hasFocus());
        EXPECT_TRUE(window.isVisible()) << "Enter does not close the window";
        window.Command1[1]->click();
    });
}

TEST_F(ConnectionLabelsTest, OkStoresTheBoxesAndAnEmptiedOneAsBlanks) {
    const Xfmr transformer = place(4, 0);
    const auto before = dump();
    open(editing::TransformerCells(transformer)[2], [](frmXfmrConnectionLabels& window) {
        EXPECT_EQ(window.Text1[1]->text(), "H1");
        window.Text1[1]->clear();
        window.Text1[5]->setText("L");
        window.Command1[0]->click();
    });
    // An emptied label is stored as four blanks, not as zero bytes, and the single "L" is filled
    // up to four characters in the same way.
    EXPECT_EQ(label(1), "    ") << "an emptied box";
    EXPECT_EQ(label(5), "L   ");
    // Ok must not write the hidden boxes as blanks; their labels stay as they were placed.
    const std::pair<int32_t, const char*> hidden[] = {{2, "H2  "}, {3, "H3  "}, {6, "X2  "}};
    for (const auto& [i, text] : hidden) EXPECT_EQ(label(i), text) << "hidden box " << i;
    EXPECT_TRUE(paneRedrawn());
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
    ACCESSDIAGRAMMODIFIEDFLAG(0);
    RESETAUTOSAVEDIAGRAMMODIFIEDFLAG();
    // The labels have changed by now, yet no difference is expected: this comparison speaks for
    // the cells, not for the transformer's record.
    EXPECT_EQ(difference(before), "") << "the cells stay";
}

TEST_F(ConnectionLabelsTest, CancelAndTheCloseBoxKeepTheRecordAndDoNotRedraw) {
    // Type 6 is used because it shows box 2, the one that gets edited below.
    const Xfmr transformer = place(6, 0);
    for (const bool closeBox : {false, true}) {
        open({transformer.rung, transformer.side, transformer.column}, [closeBox](frmXfmrConnectionLabels& window) {
            window.Text1[2]->setText("Q");
            if (closeBox) window.close(); else window.Command1[1]->click();
        });
        EXPECT_EQ(label(2), "H2  ");
        EXPECT_FALSE(paneRedrawn());
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0);
    }
}

} // namespace
