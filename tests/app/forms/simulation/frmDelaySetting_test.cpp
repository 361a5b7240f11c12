// The delay settings window through its real controls, opened by the symbol
// commands on relays of the shipped Default Library as the symbol menu opens
// it: each setup type's look, the latching and recycling relays, the time
// boxes, and what Ok, Clear and Cancel leave in the relay cell.

#include "app/forms/simulation/frmDelaySetting.h"

#include "app/base/record_packers.h"
#include "app/base/twips.h"
#include "app/editing/symbol_commands.h"
#include "app/editing/undo_redo.h"
#include "app/forms/simulation/timing_pictures.h"
#include "tests/support/deadline.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/modal_script.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/shipped_library_symbols.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <functional>

namespace delay_setting_test {

using platform::user::MB_ICONASTERISK;
using platform::user::MB_OK;
using shell::Program;
using shell::TwipsToPixels;
using Window = frmDelaySetting;
using Texts = std::array<QString, 4>;

// The initialisers below fill this by position, so the order must stay rung, side, column. The
// hover record in the Clear test takes rung, column, side instead, so the two must not be mixed
// up.
struct Cell {
    int32_t rung;
    int32_t side;
    int32_t column;
};
// Relay coils of the Default Library (entry, class): 35 standard relay (7),
// 38 interval relay (10), 39 recycling relay (11), 41 latching relay (13),
// 43 three-wire latching relay (15), 44 four-wire standard relay (61), 45
// and 46 one-shot relays (22, 63).
constexpr Cell kStandard{1, 1, 1};
// Two relays share a rung at columns 1 and 3, so a time stored under the wrong column or rung
// lands in another relay's cell, where a test can compare it.
constexpr Cell kInterval{1, 1, 3};
constexpr Cell kRecycling{2, 1, 1};
constexpr Cell kLatchOnly{2, 1, 3};
constexpr Cell kLatching{3, 1, 1};
constexpr Cell kTriggered{3, 1, 3};
constexpr Cell kOneShot{4, 1, 1};
constexpr Cell kPowerOneShot{4, 1, 3};

class DelaySettingTest : public testing_support::DesignInputTest {
protected:
    // Putting the symbols in comes before the flag is cleared, so that building the diagram cannot
    // count as a change. The tests later read the flag with argument 2 and take 0 to mean that the
    // window stored nothing.
    void SetUp() override {
        DesignInputTest::SetUp();
        const std::pair<Cell, int32_t> relays[] = {{kStandard, 35},  {kInterval, 38}, {kRecycling, 39},
                                                   {kLatchOnly, 41}, {kLatching, 43}, {kTriggered, 44},
                                                   {kOneShot, 45},   {kPowerOneShot, 46}};
        for (const auto& [at, entry] : relays) {
            testing_support::putSymbol(at.rung, at.side, at.column, testing_support::DefaultLibrarySymbol(entry));
        }
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        QDir().mkpath("/tmp/shots");
    }

    // Writes both times straight into the cell, in seconds, without the window. Tests call this
    // after SetUp has cleared the modified flag and still expect 0 from it, so they rely on these
    // two setters leaving the flag alone.
    static void setTimes(const Cell& at, float first, float second) {
        SETLADINDEXPROPERTY1(at.rung, at.side, at.column, first);
        SETLADINDEXPROPERTY2(at.rung, at.side, at.column, second);
    }
    // Reads back what the cell holds after the window has closed. The tests compare the floats
    // exactly, which works because their values, such as 4.5 and 7.25, have exact binary forms or
    // are rounded the same way as the stored one.
    static std::pair<float, float> times(const Cell& at) {
        std::pair<float, float> stored;
        GETLADINDEXPROPERTY1(at.rung, at.side, at.column, &stored.first);
        GETLADINDEXPROPERTY2(at.rung, at.side, at.column, &stored.second);
        return stored;
    }
    // Chooses the symbol command on the cell as the symbol menu does; the
    // action drives the window once it is active and must close it.
    static void command(int32_t code, const Cell& at, const std::function<void(Window&)>& action) {
        // The first function opens the window and the second drives it. Both hold references to
        // this call's arguments, so they must not outlive the call.
        testing_support::WhileShown<Window>(
            [code, &at] {
                LadIndexCell cell{};
                GETLADINDEX(at.rung, at.side, at.column, &cell);
                // The command takes the packed form of the cell as well as its place, so the cell
                // is read afresh at each call. If packing gives no value, an empty packed cell is
                // passed on.
                const LadIndexCellShort packed = shell::PackLadderCell(cell).value_or(LadIndexCellShort{});
                editing::ExecuteSymbolCommand(code, 0, at.rung, at.side, at.column, packed, packed.frame,
                                              GETLADSYMBOLCLASSTYPE(cell.symbolPointer),
                                              GETLADSYMBOLCLASS(cell.symbolPointer));
            },
            [&action](Window& window) {
                // Focus checks and key presses depend on the window being active, so the action
                // waits for that. Without it hasFocus could still be false although the window had
                // chosen the right box.
                EXPECT_TRUE(QTest::qWaitForWindowActive(&window, testing_support::kWaitDeadlineMs));
                action(window);
            });
    }

    // The boxes run hours, minutes, seconds, hundredths. A stored 3723.5 is 1 hour, 2 minutes, 3
    // seconds and 50 hundredths, so it reads as "1", "2", "3", "50".
    static Texts texts(const std::array<QLineEdit*, 4>& boxes) {
        Texts shown;
        for (size_t i = 0; i < shown.size(); ++i) shown[i] = boxes[i]->text();
        return shown;
    }
    // The pixmaps are turned into images because QImage compares by content, while QPixmap offers
    // no such comparison.
    static bool showsPicture(const Window& window, int32_t id) {
        return window.Image1->pixmap().toImage() == TimingPicture(id).toImage();
    }
    // Clicks into the box and types over its text.
    static void typeInto(QLineEdit* box, const QString& keys) {
        // The click moves the focus as a user would, so the box that had it runs its leaving check
        // before the new text is typed. Setting the text directly would pass by both that check
        // and the filter on typed keys.
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, keys);
    }
    // The list grows through a whole test and is not reset between steps, so a test that expects
    // several messages checks the size first and then reads the newest index.
    const std::vector<platform::user::MessageBoxRequest>& messages() const { return m_messages.requests(); }
};

TEST_F(DelaySettingTest, EachSetupTypeShowsItsCaptionPictureFramesAndExplanations) {
    // The heights are in twips, and heightTwips is the outer height with the caption included. A
    // null secondFrame also means that secondExplanation is not read, so the two must be null
    // together.
    struct Case {
        int32_t code;
        Cell at;
        const char* caption;
        int32_t heightTwips;
        int32_t pictureAreaTwips;
        int32_t picture;
        const char* firstFrame;
        const char* secondFrame;  // null when hidden
        const char* firstExplanation;
        const char* secondExplanation;
    };
    // The command code and the relay in the cell must belong together, since the command is run
    // with the class of the symbol found there. The explanations are only the opening words, as
    // the test compares them with startsWith.
    const Case cases[] = {
        {18, kStandard, "Standard Relay", 5940, 1425, 23, "Delay To ON", "Delay To OFF",
         "When the coil is ENERGIZED, any contacts", "When the coil is DE-ENERGIZED, any contacts"},
        {19, kInterval, "Interval Relay", 5940, 1425, 24, "Delay To ON", "Interval",
         "When the coil is energized, all contacts", "This delay duration will begin once the coil"},
        {20, kRecycling, "Recycling Relay", 6795, 1425, 25, "ON Cycle", "OFF Cycle", "The 'ON CYCLE' determines",
         "The 'OFF CYCLE' determines"},
        {21, kLatching, "Latching Relay", 4440, 1425, 23, "Delay Before Latching/Unlatching", nullptr,
         "All contacts will wait until this delay has elapsed before they change to either", nullptr},
        {34, kTriggered, "Standard Relay With Dry Contact Trigger", 6540, 1965, 39, "Delay To Activation",
         "Delay To De-Activation", "When the coil is ENERGIZED and the dry contact is closed, any contacts assigned as",
         "When the coil is ENERGIZED and the dry contact is open"},
        {39, kOneShot, "One Shot Relay With Dry Contact Trigger", 6540, 1965, 39, "Delay To Activation",
         "Delay To De-Activation", "When the coil is ENERGIZED and the dry contact closed, any contacts assigned will",
         "At the completion of the DELAY TO ACTIVATION cycle"},
        {40, kPowerOneShot, "One Shot Relay With Power Trigger", 6540, 1965, 39, "Delay To Activation",
         "Delay To De-Activation", "When the coil is ENERGIZED and the dry contact closed, any contacts assigned will",
         "At the completion of the DELAY TO ACTIVATION cycle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        command(c.code, c.at, [&c](Window& window) {
            EXPECT_EQ(window.windowTitle(), c.caption);
            // QWidget's height leaves out the title bar, so 450 twips come off the outer height:
            // 5940 becomes 5490 for the standard relay.
            EXPECT_EQ(window.height(), TwipsToPixels(c.heightTwips - 450)) << "the outer height less the caption";
            // The button row hangs from the bottom edge, with its top 1080 - 450 = 630 twips above
            // it, whichever height the setup type has.
            EXPECT_EQ(window.height() - window.Command1[0]->y(), TwipsToPixels(1080 - 450));
            EXPECT_EQ(window.Command1[1]->y(), window.Command1[0]->y());
            const QRect area = window.Picture2->geometry();
            EXPECT_EQ(area.height(), TwipsToPixels(c.pictureAreaTwips));
            EXPECT_TRUE(showsPicture(window, c.picture));
            // Image1's geometry is relative to its parent, so it is compared with the area's
            // rectangle moved to the origin, not with the area's place in the window.
            EXPECT_EQ(window.Image1->geometry().center(), QRect(QPoint(0, 0), area.size()).center())
                << "the picture is centred in its area";

            // The indexes of frames and explanations run opposite ways: SSFrame1[1] goes with
            // SSPanel1[0] for the first time, and SSFrame1[0] with SSPanel1[1] for the second.
            const QGroupBox* first = window.SSFrame1[1];
            EXPECT_EQ(first->title(), c.firstFrame);
            // QRect's bottom is the last row inside the rectangle, so 1 is added to reach the
            // first row below it before the gap of 225 twips is measured.
            EXPECT_EQ(first->y(), area.bottom() + 1 + TwipsToPixels(225));
            EXPECT_EQ(window.SSPanel1[0]->y(), first->y() + TwipsToPixels(60));
            EXPECT_TRUE(window.SSPanel1[0]->text().startsWith(c.firstExplanation)) << window.SSPanel1[0]->text().toStdString();
            const QGroupBox* second = window.SSFrame1[0];
            // isVisible is true only while the window itself is shown, so this has to be checked
            // before the window is closed.
            EXPECT_EQ(second->isVisible(), c.secondFrame != nullptr);
            EXPECT_EQ(window.SSPanel1[1]->isVisible(), c.secondFrame != nullptr);
            if (c.secondFrame != nullptr) {
                EXPECT_EQ(second->title(), c.secondFrame);
                EXPECT_EQ(second->y(), first->geometry().bottom() + 1 + TwipsToPixels(225));
                EXPECT_EQ(window.SSPanel1[1]->y(), second->y() + TwipsToPixels(60));
                EXPECT_TRUE(window.SSPanel1[1]->text().startsWith(c.secondExplanation));
                // The frames are placed downward from the picture and the buttons upward from the
                // bottom edge, so a wrong height for a setup type would show as an overlap here.
                EXPECT_LT(second->geometry().bottom(), window.Command1[0]->y());
            } else {
                EXPECT_LT(first->geometry().bottom(), window.Command1[0]->y());
            }
            EXPECT_EQ(window.SSFrame1[2]->isVisible(), c.code == 20) << "the starting cycle only for recycling relays";
            if (c.code == 20) {
                EXPECT_LT(window.SSFrame1[2]->geometry().bottom(), window.Command1[0]->y());
            }
            window.grab().save(QString("/tmp/shots/frmDelaySetting_%1.png").arg(c.code));
            // Command1[1] is Cancel. The window has to be closed here, or the command that opened
            // it would not return and the next case could not start.
            window.Command1[1]->click();
        });
    }
    // The flag is not reset inside the loop, so this one check covers the windows of all the
    // cases.
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0) << "Cancel stores nothing";
}

// Both relays are opened with the same command code, 21, so the difference in title, explanation
// and picture must come from the class of the symbol in the cell.
TEST_F(DelaySettingTest, ALatchingRelayThatOnlyLatchesNamesItsDelaySoAndKeepsItsHiddenSecondTime) {
    struct Case {
        const char* name;
        Cell at;
        const char* frame;
        const char* explanation;
        int32_t picture;
    };
    const Case cases[] = {
        {"class 13", kLatchOnly, "Delay Before Latching",
         "All contacts will wait until this delay has elapsed before they change to their ACTIVATED state.", 27},
        {"class 15", kLatching, "Delay Before Latching/Unlatching",
         "All contacts will wait until this delay has elapsed before they change to either their ACTIVATED or "
         "DE-ACTIVATED state.",
         23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second time has no visible boxes for these relays. A value other than zero makes it
        // plain if Ok overwrites it with something else.
        setTimes(c.at, 1.5f, 7.25f);
        command(21, c.at, [&c](Window& window) {
            EXPECT_EQ(window.SSFrame1[1]->title(), c.frame);
            EXPECT_EQ(window.SSPanel1[0]->text(), c.explanation);
            EXPECT_TRUE(showsPicture(window, c.picture));
            EXPECT_FALSE(window.SSFrame1[0]->isVisible());
            EXPECT_EQ(texts(window.Text1), (Texts{"0", "0", "1", "50"}));
            // Text1[3] is the last box of the first time. Enter would go on to the second time's
            // boxes, but those are hidden here, so the focus must land on Ok.
            window.Text1[3]->setFocus(Qt::TabFocusReason);
            QTest::keyClick(window.Text1[3], Qt::Key_Return);
            EXPECT_TRUE(window.Command1[0]->hasFocus()) << "Enter skips the hidden second time";
            // Only the seconds change, from 1 to 4, and the 50 hundredths stay, so 1.5 becomes
            // 4.5.
            typeInto(window.Text1[2], "4");
            window.Command1[0]->click();
        });
        EXPECT_EQ(times(c.at), std::make_pair(4.5f, 7.25f));
    }
}

TEST_F(DelaySettingTest, ARecyclingRelayBeginningWithItsOnCycleOpensOnThatOptionAndTheOptionsSwapThePictures) {
    // The sign of the first time carries the starting cycle: -2.5 means 2.5 seconds beginning with
    // the ON cycle. The boxes show the bare amount, "2" and "50", and the option shows the sign.
    setTimes(kRecycling, -2.5f, 4.0f);
    command(20, kRecycling, [](Window& window) {
        EXPECT_TRUE(window.SSOption1[1]->isChecked());
        EXPECT_EQ(window.SSOption1[0]->text(), "Begin with OFF cycle");
        EXPECT_EQ(window.SSOption1[1]->text(), "Begin with ON cycle");
        EXPECT_TRUE(window.SSOption1[0]->isEnabled() && window.SSOption1[1]->isEnabled());
        EXPECT_EQ(texts(window.Text1), (Texts{"0", "0", "2", "50"}));
        EXPECT_EQ(texts(window.Text2), (Texts{"0", "0", "4", "0"}));
        EXPECT_TRUE(showsPicture(window, 26));
        // Each option has its own picture, 25 for OFF first and 26 for ON first. The test goes
        // back to ON before Ok, so the stored value must be negative again.
        QTest::mouseClick(window.SSOption1[0], Qt::LeftButton);
        EXPECT_TRUE(showsPicture(window, 25));
        window.grab().save("/tmp/shots/frmDelaySetting_20_off.png");
        QTest::mouseClick(window.SSOption1[1], Qt::LeftButton);
        EXPECT_TRUE(showsPicture(window, 26));
        window.Command1[0]->click();
    });
    EXPECT_EQ(times(kRecycling), std::make_pair(-2.5f, 4.0f)) << "the on cycle first keeps its sign";

    // This second opening starts from the -2.5 just stored. Choosing OFF changes nothing but the
    // sign, which gives 2.5.
    command(20, kRecycling, [](Window& window) {
        QTest::mouseClick(window.SSOption1[0], Qt::LeftButton);
        window.Command1[0]->click();
    });
    EXPECT_EQ(times(kRecycling), std::make_pair(2.5f, 4.0f));
}

TEST_F(DelaySettingTest, ClearOfTheFirstTimeThenOkStoresZeroInTheCellOfTheCommandAndKeepsTheSecond) {
    setTimes(kStandard, 3723.5f, 12.25f);
    // The neighbour gets its own recognisable times, so that a store into the hovered cell instead
    // of the command's cell would be seen.
    setTimes(kInterval, 5, 6);
    // There must be something to undo before the window opens, or the later check that the undo
    // state is 0 would hold without Ok having done anything.
    editing::SaveUndoSnapshot(1);
    ASSERT_NE(Program().tables.UndoCaptions.currentKind, 0);
    command(18, kStandard, [this](Window& window) {
        EXPECT_EQ(texts(window.Text1), (Texts{"1", "2", "3", "50"}));
        EXPECT_EQ(texts(window.Text2), (Texts{"0", "0", "12", "25"}));
        // Command1[3] clears the first time and Command1[4], used further down, the second. Each
        // must leave the other's boxes as they are and put the focus in the hours box it has
        // cleared.
        window.Command1[3]->click();
        EXPECT_EQ(texts(window.Text1), (Texts{"0", "0", "0", "0"}));
        EXPECT_TRUE(window.Text1[0]->hasFocus());
        EXPECT_EQ(texts(window.Text2), (Texts{"0", "0", "12", "25"}));
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0) << "nothing is stored before Ok";
        // The mouse has gone over another relay meanwhile.
        Program().hover.Hover = {kInterval.rung, kInterval.column, kInterval.side, 1, 0};
        // The hover now names the interval relay, while the window was opened for the standard
        // one. Ok must store by the cell given with the command, as the two checks after the
        // window show.
        window.Command1[0]->click();
        EXPECT_TRUE(messages().empty());
    });
    EXPECT_EQ(times(kStandard), std::make_pair(0.0f, 12.25f));
    EXPECT_EQ(times(kInterval), std::make_pair(5.0f, 6.0f));
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 0) << "undo can no longer take the diagram back";

    // The first time is already 0 from the round before, so clearing the second leaves both at
    // zero. This also shows that zero times can be loaded again.
    command(18, kStandard, [](Window& window) {
        window.Command1[4]->click();
        EXPECT_EQ(texts(window.Text2), (Texts{"0", "0", "0", "0"}));
        EXPECT_TRUE(window.Text2[0]->hasFocus());
        window.Command1[0]->click();
    });
    EXPECT_EQ(times(kStandard), std::make_pair(0.0f, 0.0f));
}

TEST_F(DelaySettingTest, TheTimeBoxesRefuseEntriesAboveTheirLimitsAndEnterWalksToOk) {
    // 3723.5 fills the first boxes with 1, 2, 3, 50, and 61 fills the second with 0, 1, 1, 0. The
    // texts restored after each refusal below are taken from these.
    setTimes(kInterval, 3723.5f, 61.0f);
    command(19, kInterval, [this](Window& window) {
        // The limit is checked when the box is left, here by a click into the minutes. The refusal
        // puts back the old "1", returns the focus and selects the text, so the next key replaces
        // it.
        typeInto(window.Text1[0], "24");
        QTest::mouseClick(window.Text1[1], Qt::LeftButton);
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].text, "Maximum hours is 23");
        EXPECT_EQ(messages()[0].style, MB_OK | MB_ICONASTERISK);
        EXPECT_EQ(window.Text1[0]->text(), "1");
        EXPECT_TRUE(window.Text1[0]->hasFocus());
        EXPECT_EQ(window.Text1[0]->selectedText(), "1");

        typeInto(window.Text2[1], "60");
        QTest::keyClick(window.Text2[1], Qt::Key_Tab);
        ASSERT_EQ(messages().size(), 2u);
        EXPECT_EQ(messages()[1].text, "Maximum minutes is 59");
        EXPECT_EQ(window.Text2[1]->text(), "1");

        // QPushButton's click() does not move the focus, so the seconds box never gets a leaving
        // event. Ok has to run the check itself, and on refusal it must keep the window open.
        typeInto(window.Text2[2], "75");
        window.Command1[0]->click();
        ASSERT_EQ(messages().size(), 3u) << "Ok checks the box that still has the focus";
        EXPECT_EQ(messages()[2].text, "Maximum seconds is 59");
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.Text2[2]->text(), "1");

        typeInto(window.Text1[3], "x7");
        EXPECT_EQ(window.Text1[3]->text(), "7") << "letters are dropped";
        // A number with a needless zero is put into its short form when the box is left. Moving to
        // the first hours box causes that here and also sets the start of the walk below.
        typeInto(window.Text2[0], "00");
        window.Text1[0]->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(window.Text2[0]->text(), "0");
        // The focus widget is looked up again for each press because Enter moves it on. Four
        // presses pass the first time's boxes and four the second's, so the eighth arrives at Ok.
        for (int press = 0; press < 8; ++press) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(window.Command1[0]->hasFocus()) << "Enter walks through all eight boxes to Ok";
        QTest::keyClick(window.Command1[0], Qt::Key_Return);
        EXPECT_FALSE(window.isVisible()) << "Enter on Ok is Ok";
    });
    // The count is still 3, so neither the walk through the valid boxes nor the final Ok raised
    // another message.
    EXPECT_EQ(messages().size(), 3u);
    // The hundredths went from 50 to 7, so the first time is 3600 + 120 + 3 + 0.07 = 3723.07. That
    // has no exact float, so the expected value is worked out in double and rounded once at the
    // end. The second time is back at 61 because its refused entries were undone.
    EXPECT_EQ(times(kInterval), std::make_pair(static_cast<float>(3600 + 2 * 60 + 3 + 7 / 100.0), 61.0f));
}

TEST_F(DelaySettingTest, CancelEscapeAndTheCloseBoxStoreNothing) {
    setTimes(kTriggered, 1, 2);
    // The functions are kept as data so that the three ways of closing go through the same edits
    // and the same checks.
    const std::pair<const char*, std::function<void(Window&)>> ways[] = {
        {"Cancel", [](Window& window) { window.Command1[1]->click(); }},
        {"Escape", [](Window& window) { QTest::keyClick(window.Text1[2], Qt::Key_Escape); }},
        {"the close box", [](Window& window) { window.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.first);
        const std::function<void(Window&)>& close = way.second;
        command(34, kTriggered, [&close](Window& window) {
            // Both times are edited before closing, the first by typing and the second by its
            // Clear button, so there is something to lose in each. With no edits the test would
            // pass even if closing did store the boxes.
            typeInto(window.Text1[2], "9");
            window.Command1[4]->click();
            close(window);
        });
        // Since nothing may be stored, the times 1 and 2 set before the loop must survive every
        // round, and they are not set again in between.
        EXPECT_EQ(times(kTriggered), std::make_pair(1.0f, 2.0f));
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0);
    }
}

} // namespace delay_setting_test
