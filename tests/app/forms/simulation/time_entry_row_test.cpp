// The time-entry row through its real boxes, two rows and an Ok button in a
// window of their own, typed into as the user types: the key filter, the
// Enter order, the leave checks, Clear, and the split and join of a time.

#include "app/forms/simulation/time_entry_row.h"

#include "platform/user/message_box.h"
#include "tests/support/deadline.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/widget_application.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <memory>

namespace time_entry_row_test {

using platform::user::MB_ICONASTERISK;
using platform::user::MB_OK;
using Texts = std::array<QString, 4>;

// Both rows and the button are children of m_window, so the raw pointers hold until TearDown drops
// the window and must not be used after it. GoogleTest builds a new fixture for each test, but
// inside one test the recorded messages pile up from case to case.
class TimeEntryRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt needs its application object before the first widget is made.
        testing_support::ensureWidgetApplication();
        m_window = std::make_unique<QDialog>();
        m_window->resize(300, 200);
        m_first = new TimeEntryRow("Text1", "SSPanel1(4)", "Command1(3)", 120, 120, m_window.get());
        m_second = new TimeEntryRow("Text2", "SSPanel1(3)", "Command1(4)", 120, 1200, m_window.get());
        m_ok = new QPushButton("Ok", m_window.get());
        m_ok->move(0, 170);
        // These hooks join the rows for Enter: after the last box of the first row comes the first
        // box of the second, and after that row's last box comes Ok.
        m_first->SetAfterLastBox([this] { m_second->Boxes[0]->setFocus(); });
        m_second->SetAfterLastBox([this] { m_ok->setFocus(); });
        m_window->show();
        m_window->activateWindow();
        // hasFocus() is true only in the active window, so the focus checks depend on this wait. A
        // failed ASSERT in SetUp also keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get(), testing_support::kWaitDeadlineMs));
        // With the focus on Ok a test starts outside both rows: the first click into a box is then
        // an entry into it, and CheckFocusedBox finds nothing to check.
        m_ok->setFocus();
    }
    void TearDown() override { m_window.reset(); }

    // Enters the box as Tab does and types the keys over its text.
    static void typeInto(QLineEdit* box, const QString& keys) {
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        // Backspace over the selection empties the box even when keys is empty, which is how the
        // case of an empty box gets its entry.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, keys);
    }
    // Index 0 is hours, 1 minutes, 2 seconds and 3 hundredths.
    static Texts texts(const TimeEntryRow& row) {
        Texts shown;
        for (size_t i = 0; i < shown.size(); ++i) shown[i] = row.Boxes[i]->text();
        return shown;
    }
    // setText sends no key events, so a text put here does not pass through the key filter.
    static void show(TimeEntryRow& row, const Texts& entered) {
        for (size_t i = 0; i < entered.size(); ++i) row.Boxes[i]->setText(entered[i]);
    }
    const std::vector<platform::user::MessageBoxRequest>& messages() const { return m_messages.requests(); }

    platform::user::MessageBoxRecorder m_messages;
    std::unique_ptr<QDialog> m_window;
    TimeEntryRow* m_first = nullptr;
    TimeEntryRow* m_second = nullptr;
    QPushButton* m_ok = nullptr;
};

TEST_F(TimeEntryRowTest, TheRowHasItsNamedControlsAndBoxesOfTwoCharacters) {
    EXPECT_EQ(m_first->Header->objectName(), "SSPanel1(4)");
    EXPECT_EQ(m_first->Header->text(), "Hours     Min      Sec    100th's");
    EXPECT_EQ(m_second->ClearButton->objectName(), "Command1(4)");
    EXPECT_EQ(m_second->ClearButton->text(), "Clear");
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(m_second->Boxes[i]->objectName(), QString("Text2(%1)").arg(i));
        EXPECT_EQ(m_second->Boxes[i]->maxLength(), 2);
    }
}

TEST_F(TimeEntryRowTest, LeavingABoxTurnsNothingIntoZeroAndRefusesAnEntryAboveItsLimit) {
    struct Case {
        const char* name;
        size_t box;
        QString before;
        QString typed;
        const char* refusal;  // null when the entry is kept
        QString after;
    };
    // The limits are inclusive: 23 hours stay and 24 are refused. An entry worth nothing ("",
    // "00", ".") becomes "0", while "2." and ".9" have a value and stay as typed.
    const Case cases[] = {
        {"24 hours", 0, "5", "24", "Maximum hours is 23", "5"},
        {"60 minutes", 1, "7", "60", "Maximum minutes is 59", "7"},
        {"60 seconds", 2, "0", "60", "Maximum seconds is 59", "0"},
        {"23 hours", 0, "5", "23", nullptr, "23"},
        {"59 seconds", 2, "1", "59", nullptr, "59"},
        {"99 hundredths, which are not checked", 3, "0", "99", nullptr, "99"},
        {"an empty box", 1, "7", "", nullptr, "0"},
        {"00", 2, "7", "00", nullptr, "0"},
        {"a point alone", 0, "7", ".", nullptr, "0"},
        {"a number with its point", 0, "7", "2.", nullptr, "2."},
        {"a fraction", 1, "7", ".9", nullptr, ".9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder keeps the requests of earlier cases, so a refusal shows as one more than
        // this count.
        const size_t before = messages().size();
        QLineEdit* box = m_first->Boxes[c.box];
        // This is set before typeInto moves the focus in, so it is the text the box holds on entry
        // and the one a refusal has to bring back.
        box->setText(c.before);
        typeInto(box, c.typed);
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(box->text(), c.after);
        if (c.refusal == nullptr) {
            EXPECT_EQ(messages().size(), before);
            continue;
        }
        // This must be an ASSERT, since back() on an empty list is undefined.
        ASSERT_EQ(messages().size(), before + 1);
        EXPECT_EQ(messages().back().text, c.refusal);
        EXPECT_EQ(messages().back().caption, "The Trellisande");
        EXPECT_EQ(messages().back().style, MB_OK | MB_ICONASTERISK);
        EXPECT_TRUE(box->hasFocus()) << "the box gets the focus back";
        EXPECT_EQ(box->selectedText(), c.before) << "with its text selected";
    }
}

TEST_F(TimeEntryRowTest, ARefusalIsToldOnceThoughTheMessageTakesTheFocus) {
    int told = 0;
    platform::user::setMessageBoxPresenter([this, &told](const platform::user::MessageBoxRequest&) {
        ++told;
        m_second->ClearButton->setFocus();  // the message box's own control
        return platform::user::MessageBoxAnswer{};
    });
    // The box the focus goes to holds an entry above its limit as well: its
    // leave check would tell a second refusal when the message takes the focus.
    m_first->Boxes[1]->setText("99");
    QLineEdit* hours = m_first->Boxes[0];
    hours->setText("12");
    // 30 is above the limit of 23, so Tab starts a refusal. While it is being told, the presenter
    // moves the focus to the other row's button; told must stay at 1 although the minutes hold 99,
    // and the hours must end with 12 and the focus.
    typeInto(hours, "30");
    QTest::keyClick(hours, Qt::Key_Tab);
    // The presenter refers to the local variable told, so it is taken out before the test returns.
    platform::user::setMessageBoxPresenter({});
    EXPECT_EQ(told, 1);
    EXPECT_EQ(hours->text(), "12");
    EXPECT_TRUE(hours->hasFocus());
}

TEST_F(TimeEntryRowTest, BoxesTakeOnlyTheKeysOfTheNumericKeyTest) {
    struct Case {
        const char* name;
        QString keys;
        QString kept;
    };
    // ".", "%" and "'" have the codes of keys the test passes.
    const Case cases[] = {
        {"letters", "a1", "1"},
        {"a minus sign", "-5", "5"},
        {"a point", ".5", ".5"},
        {"percent and quote", "%'", "%'"},
        {"blanks and signs", " +3", "3"},
    };
    QLineEdit* box = m_second->Boxes[2];
    // The character codes of ".", "%" and "'" are 46, 37 and 39, which as Windows virtual-key
    // codes are Delete, Left and Right. A refused key does not use up one of the two places: " +3"
    // leaves "3".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        typeInto(box, c.keys);
        EXPECT_EQ(box->text(), c.kept);
    }
    typeInto(box, "12");
    // From "12", Home and Delete leave "2", then End and Backspace leave nothing, so the filter
    // must let the editing keys through as well.
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->text(), "2") << "Delete and the arrows keep working";
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "");
}

TEST_F(TimeEntryRowTest, EnterWalksThroughBothRowsToOk) {
    m_first->Boxes[0]->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> walked;
    // Each press goes to the widget the last one moved to. Eight presses from the first box make
    // three steps in the first row, one across, three in the second row and one to Ok.
    for (int press = 0; press < 8; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        walked.push_back(QApplication::focusWidget());
    }
    const std::vector<QWidget*> expected = {m_first->Boxes[1],  m_first->Boxes[2],  m_first->Boxes[3],
                                            m_second->Boxes[0], m_second->Boxes[1], m_second->Boxes[2],
                                            m_second->Boxes[3], m_ok};
    EXPECT_EQ(walked, expected);
    EXPECT_TRUE(messages().empty());

    // A longer text than the "0" of a fresh box shows that the whole text is selected; typing "4"
    // must then leave "4" and not "12".
    m_second->Boxes[0]->setText("12");
    m_first->Boxes[3]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_first->Boxes[3], Qt::Key_Return);
    EXPECT_EQ(m_second->Boxes[0]->selectedText(), "12") << "the box Enter moves to has its text selected";
    QTest::keyClicks(m_second->Boxes[0], "4");
    EXPECT_EQ(m_second->Boxes[0]->text(), "4") << "typing replaces it";

    // Enter has to run the same leave check as Tab: 75 is above 59, so the message comes and the
    // focus stays.
    typeInto(m_second->Boxes[1], "75");
    QTest::keyClick(m_second->Boxes[1], Qt::Key_Return);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Maximum minutes is 59");
    EXPECT_TRUE(m_second->Boxes[1]->hasFocus()) << "Enter does not pass a refused entry";
}

// A box holding "0" is full to its two characters only after a digit; a
// click, Tab or Ctrl+A selects its text so that what is typed replaces it.
TEST_F(TimeEntryRowTest, AClickTabOrCtrlASelectsTheBoxSoThatTypingReplacesIt) {
    QLineEdit* seconds = m_first->Boxes[2];
    // The focus is still on Ok, so this click enters the box and selects its text, unlike the
    // second click below.
    QTest::mouseClick(seconds, Qt::LeftButton, {}, seconds->rect().center());
    ASSERT_TRUE(seconds->hasFocus());
    EXPECT_EQ(seconds->selectedText(), "0") << "a click into the box";
    QTest::keyClicks(seconds, "3");
    EXPECT_EQ(seconds->text(), "3");

    QTest::mouseClick(seconds, Qt::LeftButton, {}, seconds->rect().center());
    EXPECT_EQ(seconds->selectedText(), "") << "a click in the box it is in places the caret";
    QTest::keyClick(seconds, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(seconds->selectedText(), "3") << "Ctrl+A";
    // Only a replaced selection can give "45": with "3" kept, the box would be full after the "4"
    // and the "5" would be lost.
    QTest::keyClicks(seconds, "45");
    EXPECT_EQ(seconds->text(), "45");

    QTest::keyClick(seconds, Qt::Key_Tab);
    ASSERT_TRUE(m_first->Boxes[3]->hasFocus());
    EXPECT_EQ(m_first->Boxes[3]->selectedText(), "0") << "Tab into the box";
    QTest::keyClicks(m_first->Boxes[3], "7");
    EXPECT_EQ(m_first->Boxes[3]->text(), "7");
}

TEST_F(TimeEntryRowTest, ClearEmptiesOneRowAndFocusesItsFirstBox) {
    // 1 clears the first row and 2 the second; 0 shows that another value clears the second row
    // too.
    for (const int32_t which : {1, 2, 0}) {
        SCOPED_TRACE(which);
        // Eight different texts make it visible if the wrong row is cleared or a box is missed.
        show(*m_first, {"1", "2", "3", "4"});
        show(*m_second, {"5", "6", "7", "8"});
        ClearDelayProcedure(which, *m_first, *m_second);
        TimeEntryRow& cleared = which == 1 ? *m_first : *m_second;
        TimeEntryRow& kept = which == 1 ? *m_second : *m_first;
        EXPECT_EQ(texts(cleared), (Texts{"0", "0", "0", "0"}));
        EXPECT_EQ(texts(kept), which == 1 ? (Texts{"5", "6", "7", "8"}) : (Texts{"1", "2", "3", "4"}));
        EXPECT_TRUE(cleared.Boxes[0]->hasFocus());
    }
}

TEST_F(TimeEntryRowTest, ASecondsValueIsSplitWithHundredthsCarriedIntoTheSeconds) {
    struct Case {
        float seconds;
        Texts shown;
    };
    // 0.996 s is 99.6 hundredths, which round to 100 and carry into 1 second; 59.996 carries on
    // into a minute and 3599.999 into an hour. The nearest float to 86399.99 is 86399.9921875,
    // whose 99.2 hundredths round to 99, so the last case stays below 24 hours.
    const Case cases[] = {
        {0.0f, {"0", "0", "0", "0"}},
        {3723.5f, {"1", "2", "3", "50"}},
        {2.5f, {"0", "0", "2", "50"}},
        {0.996f, {"0", "0", "1", "0"}},
        {59.996f, {"0", "1", "0", "0"}},
        {3599.999f, {"1", "0", "0", "0"}},
        {86399.99f, {"23", "59", "59", "99"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        m_first->ShowSeconds(c.seconds);
        EXPECT_EQ(texts(*m_first), c.shown);
    }
}

TEST_F(TimeEntryRowTest, TheEntryIsJoinedInSinglePrecisionFromTheNumbersOfTheBoxes) {
    struct Case {
        Texts entered;
        float seconds;
    };
    // A box without a number counts as 0, so ".", "", "5.", ".5" give 5 + 0.5 / 100 = 5.005. The
    // expected values are worked out in double and rounded once to float, and EXPECT_EQ compares
    // them exactly, without a tolerance.
    const Case cases[] = {
        {{"1", "2", "3", "50"}, 3723.5f},
        {{"23", "59", "59", "99"}, static_cast<float>(23 * 3600 + 59 * 60 + 59 + 99 / 100.0)},
        {{"0", "0", "0", "1"}, static_cast<float>(1 / 100.0)},
        {{".", "", "5.", ".5"}, static_cast<float>(5 + 0.5 / 100)},
        {{"%", "'", "0", "0"}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered[0].toStdString() + " " + c.entered[3].toStdString());
        show(*m_first, c.entered);
        EXPECT_EQ(m_first->Seconds(), c.seconds);
    }
}

TEST_F(TimeEntryRowTest, TheFocusedBoxIsCheckedOnRequest) {
    EXPECT_TRUE(m_first->CheckFocusedBox()) << "no box of the row has the focus";
    m_first->Boxes[2]->setText("4");
    // The box is not left after typing, so its leave check has not run and CheckFocusedBox is what
    // finds the 88.
    typeInto(m_first->Boxes[2], "88");
    EXPECT_FALSE(m_first->CheckFocusedBox());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Maximum seconds is 59");
    EXPECT_EQ(m_first->Boxes[2]->text(), "4");
    // The refusal put back "4", so a second check passes.
    EXPECT_TRUE(m_first->CheckFocusedBox());
}

} // namespace time_entry_row_test
