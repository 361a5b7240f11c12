/*
 * Checks the program's message window from outside: what it looks like, where it opens and which
 * code each way of closing it returns. AppMsgBox blocks until the window is gone, so a test first
 * queues an action on a zero timer and then makes the call; the timer fires inside the message's
 * own event loop and ends it. Every test runs once with a skin marked as loaded and once without.
 * The skin flag and the installed presenter are program-wide, so the fixture sets both before a
 * test and clears them after it.
 */
#include "app/shell/message_presenter.h"

#include "app/base/app_message_box.h"
#include "app/base/program_state.h"
#include "tests/support/wait_until.h"
#include "tests/support/widget_application.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QTextEdit>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace platform::user;

// The message window while a skin is loaded, and before one is (when it
// wears the shipped skin the program carries).
enum class Box { Skinned, NoSkinLoaded };

// What the test does to the message window once it is up.
using Action = std::function<void(QDialog&)>;

void pressKey(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// The box's buttons, left to right.
QList<QPushButton*> buttonsOf(QDialog& box) {
    QList<QPushButton*> buttons;
    // The walk stops at the first missing number, so the names have to run from Command1(0)
    // upwards without a gap; a button after a gap would not be found.
    for (int i = 0; auto* button = box.findChild<QPushButton*>(QString("Command1(%1)").arg(i)); ++i) {
        buttons.append(button);
    }
    return buttons;
}

Action clickButton(int index) {
    return [index](QDialog& box) { buttonsOf(box).at(index)->click(); };
}
const Action kPressEscape = [](QDialog& box) { pressKey(&box, Qt::Key_Escape); };
// sendEvent delivers straight to the widget it is given and does not look for the focus, so the
// key is aimed at the focused widget here, with the window itself as the fallback.
const Action kPressEnter = [](QDialog& box) { pressKey(box.focusWidget() ? box.focusWidget() : &box, Qt::Key_Return); };
const Action kCloseBox = [](QDialog& box) { box.close(); };

class ProgramMessages : public ::testing::TestWithParam<Box> {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        shell::installProgramMessageBoxPresenter();
        shell::Program().skin.SkinLoaded = GetParam() == Box::Skinned;
    }
    void TearDown() override {
        shell::Program().skin.SkinLoaded = false;
        setMessageBoxPresenter({});
    }

    // Runs the action on the message window as soon as it is up; `seen`
    // receives what the test wants to look at before the window goes.
    static void whenShown(Action action, std::function<void(QDialog&)> seen = {}) {
        // Must be queued before the message is raised, since the raising call does not return
        // while the window is up. Both functions are captured by value because the timer fires
        // after whenShown has returned.
        QTimer::singleShot(0, [action, seen] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // Looking comes first, because the action normally closes the window.
            if (seen) seen(*box);
            action(*box);
        });
    }

    static int32_t answer(uint32_t style, Action action) {
        whenShown(action);
        return shell::AppMsgBox("Message", style);
    }
};

TEST_P(ProgramMessages, EverySetAnswersWithItsButtonsEscapeAndCloseBoxCodes) {
    // Counts through the style values, so the button sets have to be consecutive numbers from
    // MB_OK to MB_YESNOTOALLCANCEL.
    for (uint32_t set = MB_OK; set <= MB_YESNOTOALLCANCEL; ++set) {
        SCOPED_TRACE(set);
        const ButtonSet expected = buttonSetOf(set);
        std::vector<int32_t> clicked;
        for (size_t i = 0; i < expected.buttons.size(); ++i) {
            // A click ends the message, so each button needs a message of its own; the codes are
            // gathered in button order to match expected.buttons.
            clicked.push_back(answer(set | MB_ICONQUESTION, clickButton(static_cast<int>(i))));
        }
        EXPECT_EQ(clicked, expected.buttons);
        EXPECT_EQ(answer(set, kPressEscape), expected.escapeButton);
        EXPECT_EQ(answer(set, kCloseBox), expected.closeButton);
    }
}

// The codes are written out here instead of being taken from buttonSetOf, so a wrong entry in that
// table shows up for these two sets.
TEST_P(ProgramMessages, AbortRetryIgnoreIgnoresOnEscapeAndAbortsOnTheCloseBox) {
    EXPECT_EQ(answer(MB_ABORTRETRYIGNORE, kPressEscape), IDIGNORE);
    EXPECT_EQ(answer(MB_ABORTRETRYIGNORE, kCloseBox), IDABORT);
    EXPECT_EQ(answer(MB_OK, kPressEscape), IDOK);
    EXPECT_EQ(answer(MB_OK, kCloseBox), IDOK);
}

TEST_P(ProgramMessages, EnterAnswersWithTheDefaultButton) {
    EXPECT_EQ(answer(MB_YESNO, kPressEnter), IDYES);
    // MB_DEFBUTTON2 moves the default to the second button, so Enter gives IDNO where the plain
    // style gives IDYES.
    EXPECT_EQ(answer(MB_YESNO | MB_DEFBUTTON2, kPressEnter), IDNO);
    EXPECT_EQ(answer(MB_YESNOTOALLCANCEL | MB_DEFBUTTON4, kPressEnter), IDNOTOALL);
}

TEST_P(ProgramMessages, AnEmptyTitleBecomesTheProgramsNameAndABlankOneIsTrimmed) {
    QString caption;
    const auto readCaption = [&caption](QDialog& box) { caption = box.windowTitle(); };
    whenShown(clickButton(0), readCaption);
    shell::AppMsgBox("Message", MB_OK, "");
    EXPECT_EQ(caption, "The Trellisande");
    whenShown(clickButton(0), readCaption);
    shell::AppMsgBox("Message", MB_OK, "   ");
    // Only a title that is empty as passed gets the program's name; three spaces are trimmed to
    // nothing and stay that way.
    EXPECT_EQ(caption, "");
}

TEST_P(ProgramMessages, TheArrowShowsDuringTheMessageAndTheHourglassComesBack) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Starts as the hourglass, so the check below fails if the window never came up to be looked
    // at.
    Qt::CursorShape during = Qt::WaitCursor;
    whenShown(clickButton(0), [&during](QDialog&) { during = QApplication::overrideCursor()->shape(); });
    shell::AppMsgBox("Working...");
    EXPECT_EQ(during, Qt::ArrowCursor);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Takes off the cursor pushed at the start of the test; override cursors are a stack shared by
    // the whole application and would carry over into later tests.
    QApplication::restoreOverrideCursor();
}

// The program's own messages, the start-up's before the skin is loaded too,
// and the engine's come in the one message window, with or without the skin.
TEST_P(ProgramMessages, EveryMessageComesInTheProgramsMessageWindow) {
    QStringList shownBy;
    const auto noteWindow = [&shownBy](QDialog& box) { shownBy << box.metaObject()->className(); };
    whenShown(clickButton(0), noteWindow);
    EXPECT_EQ(shell::AppMsgBox("Unable to continue loading The Trellisande.", MB_OK | MB_ICONHAND), IDOK);
    whenShown(clickButton(0), noteWindow);
    EXPECT_EQ(showEngineMessageBox("Input past end", "The Trellisande [Error]", MB_ICONEXCLAMATION), IDOK);
    EXPECT_EQ(shownBy, QStringList({"frmMsgBox", "frmMsgBox"}));
}

TEST_P(ProgramMessages, OnlyTheSkinnedBoxShowsAndAnswersTheCheckBox) {
    bool checkBoxShown = false;
    whenShown(
        [](QDialog& box) {
            if (auto* check = box.findChild<QCheckBox*>("Check1"); check && check->isVisible()) check->click();
            buttonsOf(box).at(0)->click();
        },
        [&checkBoxShown](QDialog& box) {
            const auto* check = box.findChild<QCheckBox*>();
            checkBoxShown = check && check->isVisible();
        });
    // Neither 0 nor 1, so an untouched value can be told from an answer: the skinned box turns 7
    // into 1, the other leaves 7.
    int32_t state = 7;
    EXPECT_EQ(shell::AppMsgBox("Tip", MB_OK, "", "Do not show this again", 0, &state), IDOK);
    EXPECT_EQ(checkBoxShown, GetParam() == Box::Skinned);
    EXPECT_EQ(state, GetParam() == Box::Skinned ? 1 : 7) << "ticked, or left as the caller had it";
}

// A message opens centred over the window it belongs to, wherever that
// window is, and whole on the screen. The owners have no frame, as on a
// display without a window manager; the box's own frame may take the
// platform's two pixels a side.
TEST_P(ProgramMessages, OpensCentredOverTheWindowItBelongsTo) {
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    const auto shownOver = [](const QRect& place) {
        QDialog owner(nullptr, Qt::FramelessWindowHint);
        owner.setGeometry(place);
        owner.show();
        owner.activateWindow();
        // The message call names no owner, so the dialog has to be the active window before the
        // message is raised.
        EXPECT_TRUE(testing_support::waitUntil([&owner] { return QApplication::activeWindow() == &owner; }));
        QRect shown;
        whenShown(clickButton(0), [&shown](QDialog& box) { shown = box.frameGeometry(); });
        shell::AppMsgBox("Valid numbers are 2 to 50", MB_ICONASTERISK);
        return shown;
    };
    // One owner near each of two opposite corners. The second starts 430 pixels left of the right
    // edge and is 420 wide, so it still lies wholly on the screen.
    for (const QRect place : {QRect(room.topLeft() + QPoint(20, 20), QSize(400, 300)),
                              QRect(room.bottomRight() - QPoint(430, 330), QSize(420, 320))}) {
        const QPoint off = shownOver(place).center() - place.center();
        EXPECT_LE(std::abs(off.x()), 2) << place.x() << "," << place.y();
        EXPECT_LE(std::abs(off.y()), 2) << place.x() << "," << place.y();
    }
    // This owner starts 60 pixels from the right edge but is 120 wide, so its centre is about at
    // the screen's corner. Plain centring would put most of the box outside; it has to be moved
    // back in.
    const QRect shown = shownOver(QRect(room.bottomRight() - QPoint(60, 40), QSize(120, 80)));
    EXPECT_TRUE(room.contains(shown)) << "an owner in the corner: " << shown.x() << "," << shown.y();
}

// Letters of any script reach the screen as typed, the title's and the check box's too.
TEST_P(ProgramMessages, ShowsTheTextInEveryLetterAsTyped) {
    const QString text = QString::fromUtf8("Файл «Трансформатор» не найден: 变压器, Gr\u00fc\u00dfe, \u20ac 5.");
    const QString title = QString::fromUtf8("Сообщение");
    const QString checkText = QString::fromUtf8("Больше не показывать");
    QString shownText;
    QString shownTitle;
    QString shownCheck;
    whenShown(clickButton(0), [&](QDialog& box) {
        shownTitle = box.windowTitle();
        shownText = box.findChild<QTextEdit*>("Text1")->toPlainText().trimmed();
        // Read in both runs, so Check1 has to exist even where it is not shown; its text is
        // compared only with the skin.
        shownCheck = box.findChild<QCheckBox*>("Check1")->text();
    });
    shell::AppMsgBox(text, MB_OK | MB_ICONEXCLAMATION, title, checkText);
    EXPECT_EQ(shownText, text);
    EXPECT_EQ(shownTitle, title);
    if (GetParam() == Box::Skinned) {
        EXPECT_EQ(shownCheck, checkText);
    }
}

// The suffix tells the two runs apart in the results, as in
// Boxes/ProgramMessages.EnterAnswersWithTheDefaultButton/Skinned. GoogleTest needs these suffixes
// to be unique.
INSTANTIATE_TEST_SUITE_P(Boxes, ProgramMessages, ::testing::Values(Box::Skinned, Box::NoSkinLoaded),
                         [](const auto& info) { return info.param == Box::Skinned ? "Skinned" : "NoSkinLoaded"; });

} // namespace
