/*
 * Opens the display properties dialog from a symbol editor and checks what it shows for the
 * selected objects and what OK writes back. A test adds hand-made objects to the editor's working
 * list, and their status says whether they are selected. openDialog then runs the dialog modally
 * while a callback reads its controls, clicks and leaves it. After openDialog returns, the test
 * compares the objects' colours, flags, text or size. Values the selected objects do not share
 * appear as -1 or as an empty control, and stay untouched unless the user chooses something.
 */
#include "app/forms/symbols/frmSymbolObjectProperties.h"

#include "app/base/picture_box.h"
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "app/base/twips.h"
#include "platform/user/input_state.h"
#include "tests/app/forms/symbols/symbol_editor_fixture.h"
#include "tests/support/modal_script.h"
#include "tests/support/qstring_printer.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

namespace {

using Dialog = frmSymbolObjectProperties;
using shell::QBColor;

// The default status of the made objects: one of several selected. A lone selected object gets
// kObjectSelectedWithHandles and an unselected one kObjectNormal, and the dialog treats the three
// differently.
constexpr int16_t kSeveral = tr10::kObjectOneOfSeveralSelected;
// The dialog's height with the text frames in it, in twips. At 15 twips to a pixel it is 272
// pixels.
constexpr int32_t kFullHeightTwips = 4080;

DrawingObjectShort madeObject(uint8_t kind, int32_t pen, int32_t fill, int16_t status = kSeveral, uint8_t flags = 0) {
    DrawingObjectShort made{};
    made.group = 1;
    made.kind = kind;
    made.status = status;
    // A set bit means "No": 0x01 hides the object while editing, 0x02 while the circuit runs and
    // 0x04 when printing. Zero shows it in all three.
    made.lookFlags = flags;
    const int16_t corners[] = {2, 2, 12, 9};
    std::copy(std::begin(corners), std::end(corners), made.values);
    made.color1 = pen;
    made.color2 = fill;
    return made;
}

// A text box keeps its characters where other objects keep the fill colour, packed one to a byte
// with the first in the lowest: "AB" is 'A' | 'B' << 8. The font size sits in values[5], behind
// the four corners.
DrawingObjectShort textBox(int32_t packed, int16_t size, int16_t status = kSeveral) {
    DrawingObjectShort made = madeObject(tr10::kObjectTextBox, QBColor(0), packed, status);
    made.values[5] = size;
    return made;
}

// Which of a "Yes" / "No" pair is checked: 0, 1, or -1 for neither.
int32_t checkedOption(const std::array<QRadioButton*, 2>& options) {
    if (options[0]->isChecked()) return 0;
    return options[1]->isChecked() ? 1 : -1;
}

// The centre of palette cell n: two rows of eight 16-pixel cells, 17 apart,
// 3 pixels in.
QPoint cellCentre(int32_t n) { return {3 + (n % 8) * 17 + 8, 3 + (n / 8) * 17 + 8}; }

// The button decides what is set, left for the border and right for the fill; the cell number is
// also the QBColor number. Cell 9 is the second in the lower row, so the click lands at (28, 28).
void pressCell(Dialog& dialog, Qt::MouseButton button, int32_t n) {
    QTest::mouseClick(dialog.Picture1[0], button, {}, cellCentre(n));
}

void clickOk(Dialog& dialog) { QTest::mouseClick(dialog.Command1[0], Qt::LeftButton); }

// A new symbol's editor with the objects the test puts into frame 1.
class SymbolObjectPropertiesTest : public testing_support::SymbolEditorTest {
protected:
    // Counting starts at 1: the first object a test adds is objects()[1], the next objects()[2].
    symbols::EditorObjectList& objects() { return m_editor->State().working; }
    void add(std::initializer_list<DrawingObjectShort> made) {
        for (const DrawingObjectShort& one : made) symbols::AppendWorkingObject(m_editor->State(), one);
    }
    // Opens the dialog from the editor and lets the action drive it to its close.
    void openDialog(const std::function<void(Dialog&)>& action) {
        // The editor's call blocks until the dialog is closed, so the action has to end by leaving
        // it. Checks placed after openDialog therefore see what the dialog stored.
        testing_support::WhileShown<Dialog>([this] { m_editor->DisplayPropertiesForm(); }, action);
    }
};

TEST_F(SymbolObjectPropertiesTest, OneLineHiddenWhileRunningShowsNoThereAndAShorterWindowWithoutText) {
    // The flag 0x02 alone is set, so of the four option pairs just the running one is expected at
    // "No", index 1.
    add({madeObject(tr10::kObjectLine, QBColor(4), QBColor(15), tr10::kObjectSelectedWithHandles, 0x02)});
    openDialog([](Dialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Display Properties");
        EXPECT_EQ(dialog.fraRunning->title(), "Visible When Circuit Is Running");
        EXPECT_EQ(checkedOption(dialog.optRunning), 1);
        EXPECT_EQ(checkedOption(dialog.optEditing), 0);
        EXPECT_EQ(checkedOption(dialog.optPrinting), 0);
        EXPECT_EQ(checkedOption(dialog.optRotate), 0);
        EXPECT_TRUE(dialog.fraText->isHidden());
        EXPECT_TRUE(dialog.fraFontSize->isHidden());
        // Without a text box among the objects the window loses 825 twips, leaving 3255. The loop
        // below makes sure the buttons moved up with the lower edge yet stay under the rotate
        // frame.
        EXPECT_EQ(dialog.height(), shell::TwipsToPixels(kFullHeightTwips - 825));
        for (QPushButton* button : dialog.Command1) {
            EXPECT_LE(button->geometry().bottom(), dialog.height()) << "the buttons stay inside";
            EXPECT_GT(button->y(), dialog.fraRotate->geometry().bottom());
        }
        clickOk(dialog);
    });
    // OK without any choice must write back the same flags.
    EXPECT_EQ(objects()[1].lookFlags, 0x02);
}

TEST_F(SymbolObjectPropertiesTest, AFlagTheObjectsDoNotShareShowsNeitherOptionAndStaysUnlessChosen) {
    // The two selected objects differ in the printing bit, 0x04 against 0x00. The third is not
    // selected and is there to show that later choices pass it by.
    add({madeObject(tr10::kObjectLine, QBColor(4), QBColor(15), kSeveral, 0x04),
         madeObject(tr10::kObjectRectangle, QBColor(4), QBColor(15), kSeveral, 0x00),
         madeObject(tr10::kObjectLine, QBColor(4), QBColor(15), tr10::kObjectNormal, 0x00)});
    openDialog([](Dialog& dialog) {
        EXPECT_EQ(checkedOption(dialog.optPrinting), -1);
        EXPECT_EQ(dialog.PRV_RetPrint, -1);
        clickOk(dialog);
    });
    EXPECT_EQ(objects()[1].lookFlags, 0x04);
    EXPECT_EQ(objects()[2].lookFlags, 0x00);

    // Chosen "No" for editing and "Yes" for printing: both selected take them, the unselected one not.
    openDialog([](Dialog& dialog) {
        QTest::mouseClick(dialog.optEditing[1], Qt::LeftButton);
        QTest::mouseClick(dialog.optPrinting[0], Qt::LeftButton);
        clickOk(dialog);
    });
    // The first object had 0x04: "No" for editing sets 0x01 and "Yes" for printing clears 0x04,
    // leaving 0x01. The second goes from 0x00 to the same value.
    EXPECT_EQ(objects()[1].lookFlags, 0x01);
    EXPECT_EQ(objects()[2].lookFlags, 0x01);
    EXPECT_EQ(objects()[3].lookFlags, 0x00);
}

TEST_F(SymbolObjectPropertiesTest, AFilledAndAnUnfilledObjectOfferTheBorderColourAloneCentred) {
    // The line has no fill, and one such object is enough to take the fill choice away, although
    // the rectangle beside it has one.
    add({madeObject(tr10::kObjectFilledRectangle, QBColor(4), QBColor(14)),
         madeObject(tr10::kObjectLine, QBColor(4), QBColor(14))});
    openDialog([](Dialog& dialog) {
        EXPECT_EQ(dialog.lblInstructions->text(), "Use the left mouse button to select the color.");
        EXPECT_TRUE(dialog.SSPanel1[1]->isHidden());
        EXPECT_TRUE(dialog.Label1[1]->isHidden());
        // With the fill's panel and label hidden, the border's pair moves to the middle: 1035 and
        // 900 twips, or 69 and 60 pixels at 15 twips to a pixel.
        EXPECT_EQ(dialog.SSPanel1[0]->x(), shell::TwipsToPixels(1035));
        EXPECT_EQ(dialog.Label1[0]->x(), shell::TwipsToPixels(900));
        pressCell(dialog, Qt::RightButton, 9);
        EXPECT_EQ(dialog.PRV_FillColor, QBColor(14)) << "the right button is ignored";
        pressCell(dialog, Qt::LeftButton, 2);
        EXPECT_EQ(dialog.PRV_ForeColor, QBColor(2));
        clickOk(dialog);
    });
    EXPECT_EQ(objects()[1].color1, QBColor(2));
    EXPECT_EQ(objects()[2].color1, QBColor(2));
    // The rectangle's own fill survives OK, even though the dialog offered no fill and ignored the
    // right click.
    EXPECT_EQ(objects()[1].color2, QBColor(14));
}

TEST_F(SymbolObjectPropertiesTest, PalettePressesSetBorderAndFillOfEverySelectedObject) {
    // The selected borders differ, 4 and 1, while both fills are 14. The unselected ellipse has
    // fill 3; if it counted, the fills would differ as well and 14 could not be shown.
    add({madeObject(tr10::kObjectFilledRectangle, QBColor(4), QBColor(14)),
         madeObject(tr10::kObjectFilledEllipse, QBColor(1), QBColor(14)),
         madeObject(tr10::kObjectFilledEllipse, QBColor(1), QBColor(3), tr10::kObjectNormal)});
    openDialog([](Dialog& dialog) {
        EXPECT_EQ(dialog.lblInstructions->text(), "Use the left mouse button to select the BORDER color and the "
                                                  "right mouse button to select the FILL Color.");
        EXPECT_FALSE(dialog.SSPanel1[1]->isHidden());
        EXPECT_EQ(dialog.PRV_ForeColor, -1) << "the borders differ";
        EXPECT_EQ(dialog.Label1[1]->palette().window().color(), shell::QtColour(QBColor(14)));
        // The first and last cell of both rows: a wrong cell size, gap or row length would move at
        // least one of these points onto another colour.
        for (int32_t n : {0, 7, 8, 15}) {
            EXPECT_EQ(dialog.Picture1[0]->Point(cellCentre(n).x(), cellCentre(n).y()), QBColor(n)) << "cell " << n;
        }
        // While the button is down the pressed cell is framed in white.
        const QPoint cell = cellCentre(10);
        QTest::mousePress(dialog.Picture1[0], Qt::LeftButton, {}, cell);
        // Eight pixels left of the centre is the cell's left edge: cell 10 is centred at x = 45
        // and begins at 3 + 2 * 17 = 37. Press and release are sent apart, so that the frame can
        // be read while the button is down.
        EXPECT_EQ(dialog.Picture1[0]->Point(cell.x() - 8, cell.y()), QBColor(15));
        QTest::mouseRelease(dialog.Picture1[0], Qt::LeftButton, {}, cell);
        EXPECT_EQ(dialog.Picture1[0]->Point(cell.x() - 8, cell.y()), QBColor(0)) << "redrawn on release";
        pressCell(dialog, Qt::RightButton, 5);
        EXPECT_EQ(dialog.Label1[0]->palette().window().color(), shell::QtColour(QBColor(10)));
        EXPECT_EQ(dialog.Label1[1]->palette().window().color(), shell::QtColour(QBColor(5)));
        clickOk(dialog);
    });
    for (size_t n : {1u, 2u}) {
        EXPECT_EQ(objects()[n].color1, QBColor(10));
        EXPECT_EQ(objects()[n].color2, QBColor(5));
    }
    EXPECT_EQ(objects()[3].color1, QBColor(1)) << "not selected";
    EXPECT_EQ(objects()[3].color2, QBColor(3));
}

TEST_F(SymbolObjectPropertiesTest, TextBoxesOfDifferentSizesShowNoSizeAndKeepTheirs) {
    // Sizes 8 and 10 have no common value, so the combo box is blank. OK must then take the blank
    // as "leave as it is" and not store it as a size.
    add({textBox('A', 8), textBox('B', 10)});
    openDialog([](Dialog& dialog) {
        EXPECT_TRUE(dialog.fraText->isHidden()) << "text is offered for one text box only";
        EXPECT_FALSE(dialog.fraFontSize->isHidden());
        EXPECT_EQ(dialog.cmbFontSize->count(), 14);
        EXPECT_EQ(dialog.cmbFontSize->currentText(), "");
        EXPECT_EQ(dialog.height(), shell::TwipsToPixels(kFullHeightTwips));
        clickOk(dialog);
    });
    EXPECT_EQ(objects()[1].values[5], 8);
    EXPECT_EQ(objects()[2].values[5], 10);
    // The packed text lies in color2, so writing a fill colour there would destroy it.
    EXPECT_EQ(objects()[1].color2, 'A');
}

TEST_F(SymbolObjectPropertiesTest, OneTextBoxShowsItsTextAndStoresTheTypedTextAndSize) {
    const int32_t packed = 'A' | 'B' << 8;
    struct Case {
        const char* name;
        const char* typed;
        int32_t stored;
    };
    // The third case types five letters: the packed text has room for four bytes, so the T is
    // dropped. Three blanks count as no text and keep "AB", while the new size is still stored.
    for (const Case& c : {Case{"typed", "XY", 'X' | 'Y' << 8}, Case{"three blanks", "   ", packed},
                          Case{"four at most", "PQRST", 'P' | 'Q' << 8 | 'R' << 16 | 'S' << 24}}) {
        SCOPED_TRACE(c.name);
        // Empties the symbol left by the case before, so that the new text box is objects()[1]
        // again.
        symbols::ResetEditorSymbol(m_editor->State());
        add({textBox(packed, 10, tr10::kObjectSelectedWithHandles)});
        openDialog([&c](Dialog& dialog) {
            EXPECT_FALSE(dialog.fraText->isHidden());
            EXPECT_EQ(dialog.Text1->text(), "AB");
            EXPECT_EQ(dialog.cmbFontSize->currentText(), "10");
            // Selecting the old text makes the typed keys replace "AB" instead of adding to it.
            dialog.Text1->selectAll();
            QTest::keyClicks(dialog.Text1, c.typed);
            dialog.cmbFontSize->setCurrentIndex(dialog.cmbFontSize->findText("14"));
            clickOk(dialog);
        });
        EXPECT_EQ(objects()[1].color2, c.stored);
        EXPECT_EQ(objects()[1].values[5], 14);
    }
}

TEST_F(SymbolObjectPropertiesTest, CancelTheCloseBoxAndEscapeChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(Dialog&)> leave;
    };
    const Case cases[] = {
        {"Cancel", [](Dialog& dialog) { QTest::mouseClick(dialog.Command1[1], Qt::LeftButton); }},
        {"close box", [](Dialog& dialog) { dialog.close(); }},
        {"Escape", [](Dialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        symbols::ResetEditorSymbol(m_editor->State());
        add({textBox('A', 8, tr10::kObjectSelectedWithHandles)});
        const DrawingObjectShort before = objects()[1];
        // Starts at -1, a value the check does not accept, so the expected 0 also proves that the
        // action ran to its end. It is read inside the action, while the dialog can still be
        // reached.
        int32_t loaded = -1;
        openDialog([&c, &loaded](Dialog& dialog) {
            // An option, a colour, the text and the font size are all touched before leaving, so
            // that a way out which stored any of them would be noticed.
            QTest::mouseClick(dialog.optEditing[1], Qt::LeftButton);
            pressCell(dialog, Qt::LeftButton, 4);
            QTest::keyClicks(dialog.Text1, "Z");
            dialog.cmbFontSize->setCurrentIndex(0);
            c.leave(dialog);
            loaded = dialog.PRV_FormLoaded;
        });
        EXPECT_EQ(loaded, 0);
        // Comparing the raw bytes covers the whole object, including fields this test does not
        // name.
        EXPECT_EQ(std::memcmp(&objects()[1], &before, sizeof before), 0);
    }
}

} // namespace
