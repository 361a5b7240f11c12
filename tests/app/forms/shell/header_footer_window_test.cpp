// The header and footer window opened with the document toolbar's button 15:
// what its distance boxes take in inches and millimetres, their four-inch
// limit on leaving, Return's order, and Ok, Cancel and the close box.

#include "app/base/program_state.h"
#include "app/documents/document_controls.h"
#include "app/documents/text_control/document_parts.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/forms/documents/frmHeaderFooter.h"
#include "app/forms/shell/document_command_states.h"
#include "app/forms/shell/frmMain.h"
#include "tests/support/modal_script.h"
#include "tests/support/program_window.h"
#include "tests/support/wait_until.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

// Its own namespace: the file is compiled in one unit with others.
namespace header_footer_window_test {
namespace {

using shell::Program;

constexpr int32_t kMainDocumentView = 1;
constexpr int32_t kInches = 0;
constexpr int32_t kMillimetres = 1;
// Four inches at 1440 twips to the inch.
constexpr int32_t kFourInches = 5760;

class HeaderFooterWindowTest : public testing_support::ProgramWindowTest {
protected:
    void SetUp() override {
        // The base class comes first, since the lines below already use its m_window.
        ProgramWindowTest::SetUp();
        m_window->resize(900, 700);
        m_window->show();
        m_window->ShowMainView(kMainDocumentView);
        document().SetViewMode(documents::kPageLayoutView);
        m_window->documentCommandStates().UpdateDocumentFormatCommands(0, false);
    }

    documents::DocumentTextControl& document() const { return *m_window->Documents->txMainDocument[0]; }

    // Button 15 over a document with the distances and set, in the unit; the
    // action answers the window once it is active.
    void openFromButton(int32_t unit, int32_t headerTwips, int32_t footerTwips, int32_t set,
                        const std::function<void(frmHeaderFooter&)>& answer) {
        // Unit, set and distances must be in place before the click, because the window fills its
        // boxes from them as it opens. Setting them on each call also lets a test open the window
        // repeatedly from the same start.
        Program().Settings.measurementScale = unit;
        document().SetHeaderFooterFlags(set);
        document().SetHeaderFooterDistance(documents::kHeaderPart, headerTwips);
        document().SetHeaderFooterDistance(documents::kFooterPart, footerTwips);
        QToolButton& button = *m_window->ribDocumentToolbar[15];
        // A disabled button ignores click(), so the test does not depend on what the toolbar made
        // of the current document state.
        button.setEnabled(true);
        // The click returns only when the window has closed, so an answer has to end with Ok,
        // Cancel or the close box. What the window writes to the document can then be read as soon
        // as this helper returns.
        testing_support::WhileShown<frmHeaderFooter>([&button] { button.click(); },
                                                     [&answer](frmHeaderFooter& window) {
                                                         // Keyboard focus needs an active window, and
                                                         // typeInto waits for it. On a timeout the assertion
                                                         // leaves only this lambda, and the answer is
                                                         // skipped.
                                                         ASSERT_TRUE(QTest::qWaitForWindowActive(
                                                             &window, testing_support::kWaitDeadlineMs));
                                                         answer(window);
                                                     });
    }
    int32_t distance(int32_t part) const { return document().HeaderFooterDistance(part); }
};

// The box takes the focus (its text all selected) and the keys are typed.
void typeInto(QLineEdit* box, const QString& keys) {
    // Moving the focus here also makes the box left behind apply its four-inch limit, so typing
    // into one box is how the tests trigger the check on the other.
    box->setFocus();
    EXPECT_TRUE(testing_support::waitUntil([box] { return box->hasFocus(); })) << box->objectName().toStdString();
    box->selectAll();
    QTest::keyClicks(box, keys);
}

// Return on the control with the focus; the next control then selects its text.
void pressReturn() {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, Qt::Key_Return);
    // Lets the newly focused box select its text before more keys arrive; they then replace the
    // old value instead of adding to it.
    QCoreApplication::processEvents();
}

TEST_F(HeaderFooterWindowTest, InchesTakeTwoDecimalsBelowOneHundredAndKeepToFourOnLeaving) {
    // 720 twips are half an inch and 1440 a whole one, which gives the texts 0.5 and 1 below.
    openFromButton(kInches, 720, 1440, documents::kHeadersAndFootersFlags, [](frmHeaderFooter& window) {
        EXPECT_EQ(window.windowTitle(), "Header And Footer");
        EXPECT_EQ(window.lblScale[0]->text(), "Inches");
        EXPECT_EQ(window.txtMargin[0]->text(), "0.5");
        EXPECT_EQ(window.txtMargin[1]->text(), "1");
        EXPECT_EQ(window.txtMargin[0]->maxLength(), 4);
        EXPECT_FALSE(window.Check1->isChecked()) << "set 5 has no first-page header";

        typeInto(window.txtMargin[0], "4.251");
        EXPECT_EQ(window.txtMargin[0]->text(), "4.25") << "a third decimal is refused";
        // The keys are judged one at a time: 1 and 10 are accepted, and the last 0 is refused
        // because it would make 100. The 10 left over does no harm, as the footer is overwritten
        // with 2.25 further down.
        typeInto(window.txtMargin[1], "100");
        EXPECT_EQ(window.txtMargin[1]->text(), "10") << "100 inches are refused";
        EXPECT_EQ(window.txtMargin[0]->text(), "4") << "4.25 became 4 on leaving";

        typeInto(window.txtMargin[0], "1.5");
        pressReturn();
        EXPECT_TRUE(window.txtMargin[1]->hasFocus()) << "Return goes from the header to the footer";
        QTest::keyClicks(window.txtMargin[1], "2.25");
        EXPECT_EQ(window.txtMargin[1]->text(), "2.25") << "the footer's text was all selected";
        pressReturn();
        EXPECT_TRUE(window.Command1[0]->hasFocus()) << "Return goes from the footer to Ok";
        QTest::mouseClick(window.lblCheck1, Qt::LeftButton);
        EXPECT_TRUE(window.Check1->isChecked()) << "the caption ticks its box";
        // pressReturn goes to whichever control has the focus, so Ok gets it back explicitly after
        // the click on the caption.
        window.Command1[0]->setFocus();
        pressReturn();
        EXPECT_FALSE(window.PRV_Cancel);
        EXPECT_FLOAT_EQ(window.PRV_HeaderValue, 1.5F);
        EXPECT_FLOAT_EQ(window.PRV_FooterValue, 2.25F);
        EXPECT_EQ(window.PRV_FirstPageDifferent, 1);
    });
    // 1.5 x 1440 = 2160 and 2.25 x 1440 = 3240.
    EXPECT_EQ(distance(documents::kHeaderPart), 2160);
    EXPECT_EQ(distance(documents::kFooterPart), 3240);
    // Ticking the first-page box has widened the set from 5 to 15.
    EXPECT_EQ(document().HeaderFooterFlags(), documents::kAllHeaderFooterParts);
}

TEST_F(HeaderFooterWindowTest, MillimetresAreWholeNumbersAndKeepTo101Point6) {
    openFromButton(kMillimetres, 720, 1000, documents::kAllHeaderFooterParts, [](frmHeaderFooter& window) {
        EXPECT_EQ(window.lblScale[1]->text(), "Millimeters");
        // 720 twips are 12.7 mm and 1000 twips about 17.6 mm, both rounded to whole millimetres.
        EXPECT_EQ(window.txtMargin[0]->text(), "13");
        EXPECT_EQ(window.txtMargin[1]->text(), "18");
        EXPECT_EQ(window.txtMargin[0]->maxLength(), 3);
        EXPECT_TRUE(window.Check1->isChecked()) << "set 15 has a first-page header";

        // Only the point is refused; the 5 typed after it is still taken, which turns 1.5 into 15.
        typeInto(window.txtMargin[0], "1.5");
        EXPECT_EQ(window.txtMargin[0]->text(), "15") << "no point in millimetres";
        typeInto(window.txtMargin[0], "150");
        // Typing here takes the focus from the header box, whose 150 is then cut to 101.6. That
        // text has five characters although typing is limited to three, so the limit must not
        // shorten a value the window sets itself.
        typeInto(window.txtMargin[1], "50");
        EXPECT_EQ(window.txtMargin[0]->text(), "101.6") << "above four inches on leaving, whole in its short box";
        QTest::keyClick(window.txtMargin[0], Qt::Key_End);
        QTest::keyClicks(window.txtMargin[0], "7");
        EXPECT_EQ(window.txtMargin[0]->text(), "101.6") << "a box longer than it takes takes no more";
        QTest::mouseClick(window.Command1[0], Qt::LeftButton);
        // The results are in inches whatever the unit shown: 101.6 / 25.4 = 4.
        EXPECT_FLOAT_EQ(window.PRV_HeaderValue, 4.0F);
        EXPECT_FLOAT_EQ(window.PRV_FooterValue, 50 / 25.4F);
        EXPECT_EQ(window.PRV_MeasurementScale, kMillimetres);
    });
    EXPECT_EQ(distance(documents::kHeaderPart), kFourInches);
    // 50 / 25.4 x 1440 is about 2834.6, rounded to the nearest twip.
    EXPECT_EQ(distance(documents::kFooterPart), 2835);
}

TEST_F(HeaderFooterWindowTest, TheCloseBoxAndCancelLeaveTheDocumentAsItWas) {
    for (const bool closeBox : {true, false}) {
        openFromButton(kInches, 720, 720, documents::kHeadersAndFootersFlags, [closeBox](frmHeaderFooter& window) {
            // Changes both a distance and the tick box, so that either one reaching the document
            // would show: the header would read 2880, or the set would gain its first-page parts.
            typeInto(window.txtMargin[0], "2");
            window.Check1->setChecked(true);
            if (closeBox) {
                window.close();
            } else {
                window.Command1[1]->click();
            }
            // The fields are still readable here, because the window object outlives its closing
            // until the answer returns.
            EXPECT_TRUE(window.PRV_Cancel) << closeBox;
        });
        EXPECT_EQ(distance(documents::kHeaderPart), 720) << closeBox;
        EXPECT_EQ(document().HeaderFooterFlags(), documents::kHeadersAndFootersFlags) << closeBox;
    }
}

} // namespace
} // namespace header_footer_window_test
