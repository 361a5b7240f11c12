// The Rung Number Options window through its real controls.

#include "app/forms/projects/frmSetRungNumber.h"

#include "app/projects/grid_windows.h"
#include "tests/app/forms/projects/grid_window_fixture.h"
#include "tests/support/deadline.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using grid_window_fixture::GridWindowTest;
using namespace platform::user;

// One fixed place in the diagram, used by every test here both to store a number and to read it
// back.
constexpr int32_t kNumberRung = 2, kNumberSide = 1, kNumberColumn = 1;
constexpr char kTooLarge[] = "The maximum number allowed is 98000.";

class SetRungNumberTest : public GridWindowTest {
protected:
    // Starts at -1, which no test stores, so a read that wrote nothing cannot pass for the
    // automatic 0.
    static float stored() {
        float value = -1;
        GETLADINDEXPROPERTY1(kNumberRung, kNumberSide, kNumberColumn, &value);
        return value;
    }
    // The action has to end by closing the window, since the call that shows it does not return
    // before that.
    void open(const std::function<void(frmSetRungNumber&)>& action) {
        whileShown<frmSetRungNumber>([] { projects::ShowSetRungNumber(kNumberRung, kNumberSide, kNumberColumn); }, action);
    }
};

TEST_F(SetRungNumberTest, AStoredNumberOpensAsASpecificNumber) {
    SETLADINDEXPROPERTY1(kNumberRung, kNumberSide, kNumberColumn, 12);
    SETRUNGNUMBERFONTSIZE(9);
    open([](frmSetRungNumber& window) {
        EXPECT_EQ(window.windowTitle(), "Rung Number Options");
        EXPECT_TRUE(window.SSOption1[1]->isChecked());
        EXPECT_EQ(window.Text1->text(), "12");
        EXPECT_TRUE(window.Text1->isEnabled());
        window.grab().save("/tmp/shots/frmSetRungNumber.png");
        window.Command1[1]->click();
    });
    // A stored 0 means automatic numbering: the box shows its placeholder, leading space included,
    // and cannot be edited.
    SETLADINDEXPROPERTY1(kNumberRung, kNumberSide, kNumberColumn, 0);
    open([](frmSetRungNumber& window) {
        EXPECT_TRUE(window.SSOption1[0]->isChecked());
        EXPECT_EQ(window.Text1->text(), " <Auto>");
        EXPECT_FALSE(window.Text1->isEnabled());
        window.Command1[1]->click();
    });
    // Checked after both openings were cancelled. The argument 2 only reads the flag.
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0) << "Cancel stores nothing";
}

TEST_F(SetRungNumberTest, TypedDigitsAreStoredAndEnterIsOk) {
    SETLADINDEXPROPERTY1(kNumberRung, kNumberSide, kNumberColumn, 12);
    open([](frmSetRungNumber& window) {
        window.SSOption1[1]->click();
        window.Text1->clear();
        // Of the four keys only 4 and 2 get through, leaving 42.
        QTest::keyClicks(window.Text1, "4a-2");
        EXPECT_EQ(window.Text1->text(), "42") << "letters and signs are dropped";
        QTest::keyClick(window.Text1, Qt::Key_Return);
    });
    EXPECT_EQ(stored(), 42.0f);
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
    EXPECT_EQ(shell::PendingCalls(), std::vector<std::string>{});
}

TEST_F(SetRungNumberTest, SpecificWithAnEmptyBoxStoresAutomatic) {
    SETLADINDEXPROPERTY1(kNumberRung, kNumberSide, kNumberColumn, 12);
    open([](frmSetRungNumber& window) {
        // Going to automatic and back enables the box again before it is emptied, so Ok meets a
        // specific choice without a number.
        window.SSOption1[0]->click();
        window.SSOption1[1]->click();
        window.Text1->clear();
        window.Command1[0]->click();
    });
    EXPECT_EQ(stored(), 0.0f);
}

TEST_F(SetRungNumberTest, ANumberAboveTheLargestIsRefusedOnLeavingTheBoxAndOnOk) {
    open([this](frmSetRungNumber& window) {
        // The check runs when the focus leaves the box, and focus really moves only in an active
        // window.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testing_support::kWaitDeadlineMs));
        window.SSOption1[1]->click();
        // One more than the largest number allowed.
        QTest::keyClicks(window.Text1, "98001");
        window.cmbTextSize->setFocus();
        ASSERT_EQ(m_messages.requests().size(), 1u);
        EXPECT_EQ(m_messages.requests()[0].text, kTooLarge);
        EXPECT_EQ(m_messages.requests()[0].style, static_cast<uint32_t>(MB_ICONASTERISK));
        EXPECT_TRUE(window.Text1->hasFocus()) << "the box has the focus again";
        // Ok checks the number again by itself, hence a second message. The window stays open, and
        // Cancel has to end it.
        window.Command1[0]->click();
        EXPECT_EQ(m_messages.requests().size(), 2u);
        EXPECT_TRUE(window.isVisible()) << "Ok stopped";
        window.Command1[1]->click();
    });
    EXPECT_EQ(stored(), 0.0f);
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0);
}

TEST_F(SetRungNumberTest, SizeAndJustificationReachTheEngineAndAnUnlistedSizeIsKept) {
    SETRUNGNUMBERFONTSIZE(8);
    SETRUNGNUMBERJUSTIFICATION(0);
    open([](frmSetRungNumber& window) {
        EXPECT_EQ(window.cmbTextSize->currentText(), "8");
        EXPECT_TRUE(window.SSOption2[0]->isChecked());
        // Looked up by its text, so the test does not depend on where 11 stands in the list.
        window.cmbTextSize->setCurrentIndex(window.cmbTextSize->findText("11"));
        window.SSOption2[1]->click();
        window.Command1[0]->click();
    });
    EXPECT_EQ(GETRUNGNUMBERFONTSIZE(), 11);
    EXPECT_EQ(GETRUNGNUMBERJUSTIFICATION(), 1);
    // The list has no 14, so nothing is selected. Ok must then leave the size alone instead of
    // storing an empty choice.
    SETRUNGNUMBERFONTSIZE(14);
    open([](frmSetRungNumber& window) {
        EXPECT_EQ(window.cmbTextSize->currentIndex(), -1);
        window.Command1[0]->click();
    });
    EXPECT_EQ(GETRUNGNUMBERFONTSIZE(), 14);
}

} // namespace
