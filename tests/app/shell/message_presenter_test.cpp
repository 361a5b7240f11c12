#include "app/shell/message_presenter.h"

#include "app/base/app_message_box.h"
#include "app/base/program_state.h"
#include "tests/support/widget_application.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace platform::user;

enum class Box { Skinned, System };

// What the test does to the message window once it is up.
using Action = std::function<void(QDialog&)>;

void pressKey(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// The box's buttons: left to right in the program's window, in the
// platform's order in the stand-in.
QList<QPushButton*> buttonsOf(QDialog& box) {
    QList<QPushButton*> buttons;
    if (auto* system = qobject_cast<QMessageBox*>(&box)) {
        for (QAbstractButton* button : system->buttons()) buttons.append(qobject_cast<QPushButton*>(button));
    } else {
        for (int i = 0; auto* button = box.findChild<QPushButton*>(QString("Command1(%1)").arg(i)); ++i) {
            buttons.append(button);
        }
    }
    return buttons;
}

Action clickButton(int index) {
    return [index](QDialog& box) { buttonsOf(box).at(index)->click(); };
}
const Action kPressEscape = [](QDialog& box) { pressKey(&box, Qt::Key_Escape); };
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
        QTimer::singleShot(0, [action, seen] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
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
    for (uint32_t set = MB_OK; set <= MB_YESNOTOALLCANCEL; ++set) {
        SCOPED_TRACE(set);
        const ButtonSet expected = buttonSetOf(set);
        std::vector<int32_t> clicked;
        for (size_t i = 0; i < expected.buttons.size(); ++i) {
            clicked.push_back(answer(set | MB_ICONQUESTION, clickButton(static_cast<int>(i))));
        }
        if (GetParam() == Box::System) std::ranges::sort(clicked);  // the platform orders them
        std::vector<int32_t> buttons = expected.buttons;
        if (GetParam() == Box::System) std::ranges::sort(buttons);
        EXPECT_EQ(clicked, buttons);
        EXPECT_EQ(answer(set, kPressEscape), expected.escapeButton);
        EXPECT_EQ(answer(set, kCloseBox), expected.closeButton);
    }
}

TEST_P(ProgramMessages, AbortRetryIgnoreIgnoresOnEscapeAndAbortsOnTheCloseBox) {
    EXPECT_EQ(answer(MB_ABORTRETRYIGNORE, kPressEscape), IDIGNORE);
    EXPECT_EQ(answer(MB_ABORTRETRYIGNORE, kCloseBox), IDABORT);
    EXPECT_EQ(answer(MB_OK, kPressEscape), IDOK);
    EXPECT_EQ(answer(MB_OK, kCloseBox), IDOK);
}

TEST_P(ProgramMessages, EnterAnswersWithTheDefaultButton) {
    EXPECT_EQ(answer(MB_YESNO, kPressEnter), IDYES);
    EXPECT_EQ(answer(MB_YESNO | MB_DEFBUTTON2, kPressEnter), IDNO);
    EXPECT_EQ(answer(MB_YESNOTOALLCANCEL | MB_DEFBUTTON4, kPressEnter), IDNOTOALL);
}

TEST_P(ProgramMessages, AnEmptyTitleBecomesTheProgramsNameAndABlankOneStays) {
    QString caption;
    const auto readCaption = [&caption](QDialog& box) { caption = box.windowTitle(); };
    whenShown(clickButton(0), readCaption);
    shell::AppMsgBox("Message", MB_OK, "");
    EXPECT_EQ(caption, "The Trellisande");
    whenShown(clickButton(0), readCaption);
    shell::AppMsgBox("Message", MB_OK, "   ");
    EXPECT_EQ(caption, GetParam() == Box::Skinned ? "" : "   ") << "only the skinned box trims the title";
}

TEST_P(ProgramMessages, TheArrowShowsDuringTheMessageAndTheHourglassComesBack) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Qt::CursorShape during = Qt::WaitCursor;
    whenShown(clickButton(0), [&during](QDialog&) { during = QApplication::overrideCursor()->shape(); });
    shell::AppMsgBox("Working...");
    EXPECT_EQ(during, Qt::ArrowCursor);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
}

TEST_P(ProgramMessages, EngineMessagesTakeTheSameRoad) {
    QString shownBy;
    whenShown(clickButton(0), [&shownBy](QDialog& box) { shownBy = box.metaObject()->className(); });
    EXPECT_EQ(showEngineMessageBox("Input past end", "The Trellisande [Error]", MB_ICONEXCLAMATION), IDOK);
    EXPECT_EQ(shownBy == "frmMsgBox", GetParam() == Box::Skinned) << shownBy.toStdString();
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
    int32_t state = 7;
    EXPECT_EQ(shell::AppMsgBox("Tip", MB_OK, "", "Do not show this again", 0, &state), IDOK);
    EXPECT_EQ(checkBoxShown, GetParam() == Box::Skinned);
    EXPECT_EQ(state, GetParam() == Box::Skinned ? 1 : 7) << "ticked, or left as the caller had it";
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
        if (auto* system = qobject_cast<QMessageBox*>(&box)) {
            shownText = system->text();
            return;
        }
        shownText = box.findChild<QTextEdit*>("Text1")->toPlainText().trimmed();
        shownCheck = box.findChild<QCheckBox*>("Check1")->text();
    });
    shell::AppMsgBox(text, MB_OK | MB_ICONEXCLAMATION, title, checkText);
    EXPECT_EQ(shownText, text);
    EXPECT_EQ(shownTitle, title);
    if (GetParam() == Box::Skinned) {
        EXPECT_EQ(shownCheck, checkText);
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, ProgramMessages, ::testing::Values(Box::Skinned, Box::System),
                         [](const auto& info) { return info.param == Box::Skinned ? "Skinned" : "System"; });

} // namespace
