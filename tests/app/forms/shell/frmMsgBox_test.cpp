/*
 * Checks a message box by calling Setup with a message, a style, a title, a check text and a check
 * value, then reading the laid-out child widgets back by object name. Geometry, captions and
 * result fields are ready as soon as Setup returns, so only the last test shows the window. The
 * text's own width, held between a lower and an upper limit, decides the text box, and the panel
 * and window sizes follow from that. The skin test instead fills the shared program state, shows
 * the box under a skinned owner, samples painted pixels and puts the state back.
 */
#include "app/forms/shell/frmMsgBox.h"

#include "app/base/program_state.h"
#include "app/base/skin_file.h"
#include "app/base/skins.h"
#include "platform/user/message_box.h"
#include "tests/support/widget_application.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace platform::user;

// The icon spans x 12 to 43, so text starting at 57 leaves 13 pixels between them.
constexpr int kIconTextLeft = 32 + 25;
constexpr int kPlainTextLeft = 10;

class frmMsgBoxSetup : public ::testing::Test {
protected:
    // The suite hook runs before a fixture object is constructed. SetUp would be too late, since
    // the box member is a widget and needs the application to exist already.
    static void SetUpTestSuite() { testing_support::ensureWidgetApplication(); }

    QWidget* picture() { return box.findChild<QWidget*>("Picture1"); }
    QTextEdit* text() { return box.findChild<QTextEdit*>("Text1"); }
    QCheckBox* check() { return box.findChild<QCheckBox*>("Check1"); }
    QPushButton* button(int index) { return box.findChild<QPushButton*>(QString("Command1(%1)").arg(index)); }
    // Counts laid-out lines, not paragraphs: a wrapped paragraph adds one for each row, and an
    // empty paragraph still adds one.
    int lines() {
        int count = 0;
        for (QTextBlock block = text()->document()->begin(); block.isValid(); block = block.next()) {
            count += block.layout()->lineCount();
        }
        return count;
    }
    // The height the shown lines take.
    int linesHeight() { return static_cast<int>(std::ceil(text()->document()->documentLayout()->documentSize().height())); }

    frmMsgBox box;
};

TEST_F(frmMsgBoxSetup, CentresOneLineInTheNarrowestTextBox) {
    box.Setup("Done.", MB_OK, "Title", "", 0);
    EXPECT_EQ(lines(), 1);
    // The text box is exactly as high as its lines and sits centred in a panel of 75. Its width is
    // the lower limit: 250 - 10 - 12 = 228.
    EXPECT_EQ(text()->geometry(), QRect(kPlainTextLeft, (75 - linesHeight()) / 2, 250 - kPlainTextLeft - 12, linesHeight()));
    EXPECT_EQ(text()->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(picture()->geometry(), QRect(15, 15, 250, 75)) << "at least 75 high";
}

TEST_F(frmMsgBoxSetup, GivesATextBetweenTheLimitsItsOwnWidth) {
    const QString message = "This message is wider than the narrowest box.";
    box.Setup(message, MB_OK | MB_ICONASTERISK, "Title", "", 0);
    const int own = static_cast<int>(std::ceil(QFontMetricsF(text()->font()).horizontalAdvance(message)));
    // These two guards keep the test meaningful with another font: the message must measure
    // between 181 and 331 pixels, or a limit would decide the width and not the text.
    ASSERT_GT(own, 250 - kIconTextLeft - 12);
    ASSERT_LT(own, 400 - kIconTextLeft - 12);
    EXPECT_EQ(text()->width(), own);
    EXPECT_EQ(lines(), 1) << "no wrap";
}

TEST_F(frmMsgBoxSetup, WrapsALongTextAtTheWidestBoxAndGrowsThePanel) {
    const QString message = QString("The following error has occurred while trying to copy the file. ").repeated(4);
    box.Setup(message, MB_YESNO | MB_ICONEXCLAMATION, "Title", "", 0);
    const int width = 400 - kIconTextLeft - 12;
    EXPECT_EQ(text()->width(), width);
    EXPECT_GT(lines(), 2);
    EXPECT_EQ(text()->height(), linesHeight());
    // The ideal width stays within the box only if no single word sticks out past the wrap width.
    EXPECT_LE(text()->document()->idealWidth(), width);
    EXPECT_EQ(text()->document()->defaultTextOption().alignment(), Qt::AlignLeft);
    // At the upper limit the panel is 57 + 331 + 12 = 400 wide. Its height is the lines plus 35,
    // which puts the text at y = 35 / 2 = 17.
    EXPECT_EQ(picture()->geometry(), QRect(15, 15, kIconTextLeft + width + 12, 15 + linesHeight() + 20));
    EXPECT_EQ(text()->y(), (picture()->height() - text()->height()) / 2);
}

TEST_F(frmMsgBoxSetup, LinesBreakWhereTheMessageBreaksThem) {
    box.Setup("First paragraph.\r\n\r\nSecond paragraph.", MB_OK, "Title", "", 0);
    EXPECT_EQ(lines(), 3);
    // Each CR LF pair must count as one break. Read as two, the message would show extra empty
    // lines.
    EXPECT_EQ(text()->toPlainText(), "First paragraph.\n\nSecond paragraph.");
}

TEST_F(frmMsgBoxSetup, ShowsTheIconOfTheStyleOnly) {
    struct Case {
        uint32_t icon;
        bool shown;
    };
    // The last two cases carry no icon: 0 has no icon bits, and 0x50 matches none of the four
    // known icons, so the text moves left as if no icon was asked for.
    for (const Case c : {Case{MB_ICONHAND, true}, Case{MB_ICONQUESTION, true}, Case{MB_ICONEXCLAMATION, true},
                         Case{MB_ICONASTERISK, true}, Case{0, false}, Case{0x50, false}}) {
        frmMsgBox fresh;
        fresh.Setup("Message", MB_OK | c.icon, "Title", "", 0);
        auto* image = fresh.findChild<QLabel*>("Image1");
        // isVisible would be false for a child of a window that was never shown, so the explicit
        // hidden flag is what tells the cases apart.
        EXPECT_EQ(!image->isHidden(), c.shown) << c.icon;
        EXPECT_EQ(fresh.findChild<QTextEdit*>("Text1")->x(), c.shown ? kIconTextLeft : kPlainTextLeft) << c.icon;
        if (c.shown) {
            EXPECT_EQ(image->geometry(), QRect(12, 11, 32, 32)) << c.icon;
        }
    }
}

TEST_F(frmMsgBoxSetup, CentresTheButtonRowAndLabelsEachButton) {
    box.Setup("Overwrite?", MB_YESNOTOALLCANCEL | MB_ICONQUESTION, "Title", "", 0);
    const QStringList captions = {"&Yes", "&No", "Y&es To All", "N&o To All", "&Cancel"};
    const int rowWidth = 5 * 75 + 4 * 6;
    const int inner = 2 * 15 + picture()->width();
    ASSERT_EQ(box.width(), inner);
    EXPECT_EQ(box.height(), 15 + picture()->height() + 70);
    for (int i = 0; i < captions.size(); ++i) {
        ASSERT_NE(button(i), nullptr) << i;
        EXPECT_EQ(button(i)->text(), captions[i]);
        // The step of 81 is a button of 75 and a gap of 6. A top 33 above the window's lower edge
        // leaves 10 pixels under a button 23 high.
        EXPECT_EQ(button(i)->geometry(), QRect((inner - rowWidth) / 2 + i * 81, box.height() - 33, 75, 23)) << i;
    }
    EXPECT_EQ(button(5), nullptr);
}

TEST_F(frmMsgBoxSetup, TheOkOnlyBoxUsesItsOwnCaption) {
    box.Setup("Done.", MB_OK, "Title", "", 0);
    EXPECT_EQ(button(0)->text(), "Ok");
    EXPECT_EQ(button(1), nullptr);
}

TEST_F(frmMsgBoxSetup, ACheckTextShowsTheCheckBoxAboveTheButtons) {
    box.Setup("Tip", MB_OK, "Title", "  Do not show this again  ", 1);
    ASSERT_FALSE(check()->isHidden());
    EXPECT_TRUE(check()->isChecked());
    EXPECT_EQ(box.PRV_CheckValue, 1);
    EXPECT_EQ(check()->x(), 20);
    // QRect::bottom() is the last row inside the rectangle, so adding 1 gives the first row below
    // it, 12 pixels above the buttons.
    EXPECT_EQ(check()->geometry().bottom() + 1, button(0)->y() - 12);
    // The check box row costs 20 pixels: 90 below the panel where a box without it has 70.
    EXPECT_EQ(box.height(), 15 + picture()->height() + 90);
    check()->click();
    // The click alone updates the value; no button has to be pressed first.
    EXPECT_EQ(box.PRV_CheckValue, 0);
}

TEST_F(frmMsgBoxSetup, ABlankCheckTextHidesTheCheckBoxButKeepsTheValue) {
    box.Setup("Tip", MB_OK, "Title", "   ", 1);
    EXPECT_TRUE(check()->isHidden());
    EXPECT_TRUE(check()->text().isEmpty());
    EXPECT_EQ(box.PRV_CheckValue, 1);
}

TEST_F(frmMsgBoxSetup, TheCaptionIsTheTrimmedTitle) {
    box.Setup("Message", MB_OK, "  Delete Template  ", "", 0);
    EXPECT_EQ(box.windowTitle(), "Delete Template");
    frmMsgBox blank;
    blank.Setup("Message", MB_OK, "   ", "", 0);
    EXPECT_EQ(blank.windowTitle(), "");
}

TEST_F(frmMsgBoxSetup, ButtonsAnswerWithTheirCodesAndTheCloseBoxWithTheSetsOwn) {
    box.Setup("Abort?", MB_ABORTRETRYIGNORE, "Title", "", 0);
    box.Command1_Click(1);
    EXPECT_EQ(box.PRV_ButtonClicked, IDRETRY);
    EXPECT_FALSE(box.PRV_Canceled);
    // In a QDialog the close box ends in reject(). This set has no Cancel button, so the answer
    // falls back to Abort, and PRV_Canceled is what separates it from a real press of Abort.
    box.reject();
    EXPECT_EQ(box.PRV_ButtonClicked, IDABORT);
    EXPECT_TRUE(box.PRV_Canceled);
}

TEST_F(frmMsgBoxSetup, AWindowShownWithoutSetupStillHasItsOkButton) {
    ASSERT_NE(button(0), nullptr);
    box.Command1_Click(0);
    EXPECT_EQ(box.PRV_ButtonClicked, IDOK);
    box.Command1_Click(7);
    EXPECT_EQ(box.PRV_ButtonClicked, IDOK) << "an index without a button changes nothing";
}

// In the skin, the panel and the text box both wear the skin's message colour,
// so that a short text, centred in its box, sits on no strip of another colour
// (the sheets had put the style's own backs over them).
TEST(frmMsgBoxInTheSkin, ThePanelAndTheTextBoxShareTheMessageColour) {
    testing_support::ensureWidgetApplication();
    shell::SkinFileResult read = shell::ReadSkinFile(SHIPPED_SKIN_FILE);
    ASSERT_TRUE(read.skin) << read.error.toStdString();
    shell::SkinState& skin = shell::Program().skin;
    skin.Skin = std::move(read.skin);
    skin.SkinLoaded = true;
    // The red byte is the lowest one: 0xF7FAF5 splits into blue F7, green FA and red F5, which Qt
    // names #f5faf7.
    skin.SkinColors[2] = 0xF7FAF5;  // #F5FAF7
    skin.SkinColors[3] = 0x283D1A;
    {
        // Its owner wears the skin's sheets, as the program's windows do.
        QWidget owner;
        shell::SkinWindow(&owner);
        frmMsgBox box(&owner);
        box.Setup("Valid numbers are 2 to 50 ", MB_ICONASTERISK, "The Trellisande", "", 0);
        box.show();
        const QImage picture = box.grab().toImage();
        const auto* panel = box.findChild<QWidget*>("Picture1");
        const auto* text = box.findChild<QTextEdit*>("Text1");
        // The sampled points avoid the glyphs: a short centred line leaves both ends of the text
        // box empty, and the panel points lie in the 12-pixel margin to the right of it.
        const int middle = text->height() / 2;
        const struct {
            const char* where;
            QPoint at;
        } spots[] = {
            {"the panel's corner", panel->mapTo(&box, QPoint(panel->width() - 3, panel->height() - 3))},
            {"the panel beside the text", panel->mapTo(&box, QPoint(panel->width() - 4, text->y() + middle))},
            {"the text box's left end", text->mapTo(&box, QPoint(1, middle))},
            {"the text box's right end", text->mapTo(&box, QPoint(text->width() - 2, middle))},
        };
        for (const auto& spot : spots) {
            EXPECT_EQ(QColor(picture.pixel(spot.at)).name(), "#f5faf7") << spot.where;
        }
    }
    // Reset only after the block has destroyed the box and its owner, so no window outlives the
    // skin it wears and later tests start without one.
    skin = shell::SkinState{};
}

} // namespace
