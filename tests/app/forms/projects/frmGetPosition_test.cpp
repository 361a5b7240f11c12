// The Insert/Delete Rungs And Columns window through its real controls,
// opened by the Edit command beside the real main window: its captions, its
// number box, its applies with their undo points, and the close request
// that the input poll carries out.

#include "app/forms/projects/frmGetPosition.h"

#include "app/base/diagram_spacing.h"
#include "app/shell/edit_commands.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using shell::Program;
using namespace platform::user;

constexpr int32_t kRungsAndColumnsCommand = 12;

class GetPositionTest : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        // The window's maximum is one less than the diagram's size, so 50 rungs and 15 columns
        // give the 49 and 14 that the tests expect.
        ASSERT_EQ(shell::SetDiagramSize(50, 15), 0);
        QDir().mkpath("/tmp/shots");
    }
    // The main window owns this one, so it is deleted before the base fixture takes the main
    // window down. The closing mark and the remembered choices live in the program state and
    // survive the window; they are reset so that the next test starts with the default options.
    void TearDown() override {
        delete shell::WidgetOf(Program().windows.RungColumnWindow);
        Program().toolWindows.GetPositionClosingMark = 0;
        Program().toolWindows.RungColumn = {};
        DesignInputTest::TearDown();
    }

    // Goes through the menu command and then takes the window from the program state, so it also
    // shows that the command registered it. The result is null if no window of this type is there.
    static frmGetPosition* open() {
        shell::EditMenuCommand(kRungsAndColumnsCommand, false);
        return dynamic_cast<frmGetPosition*>(Program().windows.RungColumnWindow);
    }
    // setText leaves the cursor at the end, so without a selection the keys are appended, and with
    // one the first accepted key replaces the old text. setText itself is not held to the maximum,
    // which lets a case start from 95.
    static void type(frmGetPosition& window, const QString& start, bool selected, const QString& keys) {
        window.Text1->setText(start);
        if (selected) window.Text1->selectAll();
        else window.Text1->deselect();
        QTest::keyClicks(window.Text1, keys);
    }
};

TEST_F(GetPositionTest, OpensOnceWithTheMaximumAndCaptionOfItsOptions) {
    frmGetPosition* window = open();
    ASSERT_NE(window, nullptr);
    // The mark holds the window's handle while it is open; a close request turns it negative.
    EXPECT_EQ(Program().toolWindows.GetPositionClosingMark, static_cast<int32_t>(window->hWnd()));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->parentWidget(), m_window.get()) << "owned by the main window";
    EXPECT_EQ(window->windowTitle(), "Insert/Delete Rungs And Columns");
    EXPECT_EQ(window->SSPanel1[2]->text(), "(Maximum = 49)");
    EXPECT_EQ(window->Command1[0]->text(), "Insert Rung");
    window->grab().save("/tmp/shots/frmGetPosition.png");

    window->optInsertDelete[1]->click();
    window->optColRung[1]->click();
    EXPECT_EQ(window->SSPanel1[2]->text(), "(Maximum = 14)");
    EXPECT_EQ(window->Command1[0]->text(), "Delete Column");
    EXPECT_EQ(open(), window) << "a second command brings the open window forward";
}

TEST_F(GetPositionTest, TheNumberBoxTakesDigitsUpToTheMaximum) {
    frmGetPosition& window = *open();
    struct Case {
        const char* start;
        bool selected;
        const char* keys;
        const char* result;
    };
    // The maximum is 49 here. 4 and 5 make 45 and pass; 9 and 5 would make 95, so the 5 is
    // refused. After 12, both 123 and 124 are too high, so neither key gets in. A 7 typed over the
    // selected 95 is judged alone.
    const Case cases[] = {
        {"4", false, "5", "45"}, {"9", false, "5", "9"},  {"1", false, "a-x", "1"},
        {"95", true, "7", "7"},  {"12", false, "34", "12"},
    };
    for (const Case& c : cases) {
        type(window, c.start, c.selected, c.keys);
        EXPECT_EQ(window.Text1->text(), c.result) << c.start << " + " << c.keys;
    }
}

TEST_F(GetPositionTest, EachApplyTakesItsUndoPointAndTheWindowStays) {
    frmGetPosition& window = *open();
    struct Case {
        int32_t action;
        int32_t object;
        int32_t undoKind;
    };
    // The undo kind works out as 4 + action + 2 x object: inserting a column is 4 + 0 + 2 = 6,
    // deleting one is 4 + 1 + 2 = 7. Both inserts come before the deletes, so the diagram ends at
    // its first size.
    const Case cases[] = {{0, 0, 4}, {0, 1, 6}, {1, 0, 5}, {1, 1, 7}};
    for (const Case& c : cases) {
        testing_support::putWire(5, 1, 5);
        // Cleared in each pass, after the wire is placed, so the flag read below can only come
        // from this apply.
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        window.optInsertDelete[c.action]->click();
        window.optColRung[c.object]->click();
        window.Text1->setText("5");
        // Return typed in the number box applies the choice, so this path is covered without a
        // click on the button.
        window.Text1->setFocus();
        QTest::keyClick(window.Text1, Qt::Key_Return);
        EXPECT_EQ(Program().tables.UndoCaptions.currentKind, c.undoKind) << window.Command1[0]->text().toStdString();
        EXPECT_NE(ACCESSDIAGRAMMODIFIEDFLAG(2), 0) << "the change is marked for saving";
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(m_messages.requests().size(), 0u);
    }
    EXPECT_EQ(GETLADINDEXSYMBOLPTR(5, 1, 5), -1) << "inserted and deleted again at rung and column 5";

    // A refused number keeps the window open and selects the box's text, so the next key typed
    // replaces it.
    for (const char* number : {"0", ""}) {
        window.Text1->setText(number);
        window.Command1[0]->click();
        // Fatal on purpose: back() on an empty list would be undefined.
        ASSERT_FALSE(m_messages.requests().empty());
        EXPECT_EQ(m_messages.requests().back().text, "Please enter a valid number.");
        EXPECT_EQ(m_messages.requests().back().style, MB_OK | MB_ICONASTERISK);
        EXPECT_EQ(window.Text1->selectedText(), window.Text1->text());
        EXPECT_TRUE(window.isVisible());
    }
}

TEST_F(GetPositionTest, CloseAsksThePollToUnloadAndTheChoicesComeBack) {
    for (const bool byCloseBox : {false, true}) {
        frmGetPosition* window = open();
        ASSERT_NE(window, nullptr);
        // Taken while the window still exists, since the poll deletes it before the last checks.
        const auto handle = static_cast<int32_t>(window->hWnd());
        window->optInsertDelete[1]->click();
        window->optColRung[1]->click();
        // The click toggles a setting that is kept between windows. The first round turns it on;
        // the second opens with it on and turns it off, hence !byCloseBox in the checks below.
        window->SSCheck1->click();
        if (byCloseBox) window->close();
        else window->Command1[1]->click();
        // Both ways of closing only negate the mark. The window is still registered until
        // TrackDiagramMouse sees the negative value, unloads it and sets the mark to 0.
        EXPECT_EQ(Program().toolWindows.GetPositionClosingMark, -handle) << byCloseBox;
        editing::TrackDiagramMouse();
        EXPECT_EQ(Program().windows.RungColumnWindow, nullptr) << "unloaded by the next tick: " << byCloseBox;
        EXPECT_EQ(Program().toolWindows.GetPositionClosingMark, 0) << byCloseBox;

        window = open();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->optInsertDelete[1]->isChecked()) << byCloseBox;
        EXPECT_TRUE(window->optColRung[1]->isChecked()) << byCloseBox;
        EXPECT_EQ(window->SSCheck1->isChecked(), !byCloseBox) << "the setting follows the check box";
        EXPECT_EQ(Program().toolWindows.RungColumn.UpdateDrawingObjectPositions, !byCloseBox);
        // The reopened window has to go as well, or the next round's open() would bring it forward
        // instead of creating a new one.
        window->Command1[1]->click();
        editing::TrackDiagramMouse();
    }
}

} // namespace
