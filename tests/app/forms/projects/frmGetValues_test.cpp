// The value entry window through its real controls, and the counter command
// that opens it.

#include "app/forms/projects/frmGetValues.h"

#include "app/editing/symbol_commands.h"
#include "app/projects/grid_windows.h"
#include "tests/app/forms/projects/grid_window_fixture.h"
#include "tests/support/diagram_builder.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using grid_window_fixture::GridWindowTest;

constexpr int32_t kValueRung = 3, kValueSide = 1, kValueColumn = 2;

class GetValuesTest : public GridWindowTest {
protected:
    // Runs the real dialog call and lets the action work the window while that call waits. The
    // result is captured by reference and is complete once whileShown returns, so the action has
    // to close the window by a button, a key or its close box.
    static projects::EnteredValue ask(int32_t setupType, int32_t entryType,
                                      const std::function<void(frmGetValues&)>& action) {
        projects::EnteredValue entered;
        whileShown<frmGetValues>(
            [&] { entered = projects::AskForValue(kValueRung, kValueSide, kValueColumn, setupType, entryType); }, action);
        return entered;
    }
    // Empties the box with a key and then types, so each character passes the window's own key
    // filter, which setText would skip.
    static void type(frmGetValues& window, const char* text) {
        window.Text1->selectAll();
        QTest::keyClick(window.Text1, Qt::Key_Backspace);
        QTest::keyClicks(window.Text1, text);
    }
};

TEST_F(GetValuesTest, EachSetupShowsItsCaptionLabelsAndNumber) {
    // Setups 1 and 2 take their starting number from this symbol property, setup 3 from the log's
    // line limit. The values 25 and 300 differ so that a number read from the wrong source is
    // noticed.
    SETLADINDEXPROPERTY1(kValueRung, kValueSide, kValueColumn, 25);
    SETLOGMAXLINES(300);
    struct Case {
        int32_t setup;
        const char* caption;
        const char* field;
        const char* explanation;
        const char* number;
    };
    const Case cases[] = {
        {1, "Counter Value", "Number:", "Enter the number where the counter will begin counting down from.", "25"},
        {2, "Counter Value", "Number:", "Enter the number that the counter will count up to.", "25"},
        {3, "Log Size", "Maximum Lines:", "Enter the number for the maximum number of lines allowed in the log.", "300"},
    };
    for (const Case& c : cases) {
        ask(c.setup, 0, [&c](frmGetValues& window) {
            EXPECT_EQ(window.windowTitle(), c.caption);
            EXPECT_EQ(window.Label1[0]->text(), c.field);
            EXPECT_EQ(window.Label1[1]->text(), c.explanation);
            EXPECT_EQ(window.Text1->text(), c.number);
            // QRect's bottom() is the last row inside the label, so one more is the first row
            // below it.
            EXPECT_EQ(window.Text1->y(), window.Label1[1]->geometry().bottom() + 1) << "the box under the explanation";
            if (c.setup == 1) window.grab().save("/tmp/shots/frmGetValues.png");
            // Closes the window, which ends this call and lets the next setup open its own.
            window.Command1[0]->click();
        });
    }
}

// 77 is typed over the stored 25 first, so a 0 can be neither the old number nor the new one. The
// close box has to give the same result as Cancel.
TEST_F(GetValuesTest, CancelAndTheCloseBoxGiveZeroAndCancelled) {
    SETLADINDEXPROPERTY1(kValueRung, kValueSide, kValueColumn, 25);
    const projects::EnteredValue cancelled = ask(1, 0, [](frmGetValues& window) {
        type(window, "77");
        window.Command1[1]->click();
    });
    EXPECT_TRUE(cancelled.canceled);
    EXPECT_EQ(cancelled.value, 0);
    const projects::EnteredValue closed = ask(1, 0, [](frmGetValues& window) {
        type(window, "77");
        window.close();
    });
    EXPECT_TRUE(closed.canceled);
    EXPECT_EQ(closed.value, 0);
}

// Entry type 0 drops both the letter and the minus, so "1a-2" leaves 12; type 1 lets the minus in
// and gives -7. The first case ends with Return, which counts as Ok.
TEST_F(GetValuesTest, TheBoxTakesDigitsAndTheMinusOnlyWhereAskedAndAnEmptyBoxIsZero) {
    const projects::EnteredValue digits = ask(2, 0, [](frmGetValues& window) {
        type(window, "1a-2");
        EXPECT_EQ(window.Text1->text(), "12");
        QTest::keyClick(window.Text1, Qt::Key_Return);
    });
    EXPECT_FALSE(digits.canceled);
    EXPECT_EQ(digits.value, 12);
    const projects::EnteredValue negative = ask(2, 1, [](frmGetValues& window) {
        type(window, "-7");
        window.Command1[0]->click();
    });
    EXPECT_EQ(negative.value, -7);
    const projects::EnteredValue empty = ask(2, 0, [](frmGetValues& window) {
        window.Text1->clear();
        window.Command1[0]->click();
    });
    // An empty box and Cancel both give 0, so a caller has to look at canceled to tell them apart.
    EXPECT_FALSE(empty.canceled);
    EXPECT_EQ(empty.value, 0);
}

// Covers the path from the symbol to the stored number: the library symbol decides which
// explanation is shown, the placed symbol holds the number, and only Ok writes it back and marks
// the diagram as changed.
TEST_F(GetValuesTest, TheCounterCommandStoresTheNumberUnlessCancelled) {
    const int32_t counter = testing_support::addLibrarySymbol("Default Library", "Counter", 3, 1);
    LadSymbol symbol{};
    // The structure is a local copy, so the changed word takes effect only when it is stored
    // again.
    GETLADSYMBOLSTRUCTURE(counter, &symbol);
    symbol.propertyWords[1] = 1;  // counts down
    SETLADSYMBOLSTRUCTURE(counter, &symbol);
    testing_support::putSymbol(kValueRung, kValueSide, kValueColumn, counter);
    SETLADINDEXPROPERTY1(kValueRung, kValueSide, kValueColumn, 5);
    whileShown<frmGetValues>([] { editing::ShowCounterValueDialog(kValueRung, kValueSide, kValueColumn); },
                             [](frmGetValues& window) {
                                 EXPECT_EQ(window.Label1[1]->text(),
                                           "Enter the number where the counter will begin counting down from.");
                                 window.Command1[1]->click();
                             });
    // The property is set from a whole number but read back as a float through a pointer.
    float value = 0;
    GETLADINDEXPROPERTY1(kValueRung, kValueSide, kValueColumn, &value);
    EXPECT_EQ(value, 5.0f) << "Cancel keeps the counter";
    // Still 0 although the test has placed a symbol and set its number directly, so the 1 expected
    // at the end comes from the dialog's Ok.
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0);
    whileShown<frmGetValues>([] { editing::ShowCounterValueDialog(kValueRung, kValueSide, kValueColumn); },
                             [](frmGetValues& window) {
                                 type(window, "30");
                                 window.Command1[0]->click();
                             });
    GETLADINDEXPROPERTY1(kValueRung, kValueSide, kValueColumn, &value);
    EXPECT_EQ(value, 30.0f);
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
}

} // namespace
