// The single-byte boxes, a one-line box made one and the box of several
// lines, driven by typing, pasting, dropping and an input method's commit: a
// letter Windows-1252 cannot hold is refused with a word naming it and the
// box keeps its text; Latin-1 and the Windows-1252 extras are taken.

#include "app/base/single_byte_box.h"

#include "tests/support/deadline.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/widget_application.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QAbstractScrollArea>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QToolTip>

#include <functional>
#include <memory>

namespace {

// Four Cyrillic letters, a blank and two Chinese characters. The first is U+041F and the last
// U+52A8, and the word expected after a refusal names one or the other.
const QString kCyrillicAndChinese = QString::fromUtf8("\u041f\u0443\u0441\u043a \u542f\u52a8");
const QString kGerman = QString::fromUtf8("Motorsch\u00fctz");

// One of the two kinds of box, as the tests drive it.
struct Box {
    // Owns the box, while the two functions below hold a plain pointer to it. They stay valid when
    // a Box is moved, but not after the widget is destroyed.
    std::unique_ptr<QWidget> widget;
    std::function<QString()> text;
    std::function<void(const QString&)> show;
};

Box lineBox() {
    auto* box = new QLineEdit;
    shell::MakeSingleByteBox(*box);
    return {std::unique_ptr<QWidget>(box), [box] { return box->text(); }, [box](const QString& t) { box->setText(t); }};
}

Box linesBox() {
    auto* box = new shell::SingleByteTextEdit(nullptr);
    return {std::unique_ptr<QWidget>(box), [box] { return box->toPlainText(); },
            [box](const QString& t) {
                box->setPlainText(t);
                // setPlainText leaves the caret at the start, while QLineEdit::setText leaves it
                // at the end. Moving it here lets the same expected texts serve both kinds of box.
                box->moveCursor(QTextCursor::End);
            }};
}

// The ways a user puts a text in at the caret.
enum class Way { Typed, Pasted, Dropped, Composed };

void putIn(QWidget& box, Way way, const QString& text) {
    switch (way) {
    case Way::Typed:
        // One key press for each character, so the box judges every letter separately. The key
        // code is 0 because the text carried by the event is what gets inserted.
        for (const QChar character : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
            QCoreApplication::sendEvent(&box, &press);
        }
        return;
    case Way::Pasted:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        return;
    case Way::Dropped: {
        QMimeData data;
        data.setText(text);
        // A scroll area takes its drops on the viewport, a one-line box on itself.
        QWidget* target = qobject_cast<QAbstractScrollArea*>(&box) != nullptr
                              ? static_cast<QAbstractScrollArea&>(box).viewport()
                              : &box;
        // A drop lands under the mouse and not at the caret. Two pixels from the right edge is
        // past the end of the short text, so the dropped text is appended as in the other ways.
        const QPoint at(target->width() - 2, target->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        return;
    }
    case Way::Composed: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(&box, &commit);
        return;
    }
    }
}

const char* nameOf(Way way) {
    switch (way) {
    case Way::Typed: return "typed";
    case Way::Pasted: return "pasted";
    case Way::Dropped: return "dropped";
    case Way::Composed: return "composed";
    }
    return "";
}

class SingleByteBoxTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::ensureWidgetApplication(); }
    // The tooltip and the clipboard belong to the application and would otherwise carry over into
    // the next test.
    void TearDown() override {
        QToolTip::hideText();
        QGuiApplication::clipboard()->clear();
    }

    static void driveBox(Box& box) {
        box.widget->show();
        box.widget->activateWindow();
        // Keyboard focus takes effect only in an active window, so this wait comes before
        // setFocus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(box.widget.get(), testing_support::kWaitDeadlineMs));
        box.widget->setFocus();
        for (const Way way : {Way::Typed, Way::Pasted, Way::Dropped, Way::Composed}) {
            SCOPED_TRACE(nameOf(way));
            // Typed letter by letter, each is refused on its own and the blank between them taken.
            const bool typed = way == Way::Typed;
            // Starts each way from the same text. Typing then adds only the blank between the
            // words, giving "Q1" and two blanks; the other ways bring the text in one piece and
            // add nothing.
            box.show("Q1 ");
            QToolTip::hideText();
            putIn(*box.widget, way, kCyrillicAndChinese);
            EXPECT_EQ(box.text(), typed ? "Q1  " : "Q1 ") << "refused, the box keeps its text";
            EXPECT_TRUE(QToolTip::isVisible());
            // When typed, each refused letter brings its own word, so the last one, U+52A8, is
            // left showing. A text refused whole is named by its first bad letter, U+041F.
            EXPECT_EQ(QToolTip::text(), QString::fromUtf8(typed ? "The file cannot hold \"\u52a8\" (U+52A8)."
                                                                : "The file cannot hold \"\u041f\" (U+041F)."))
                << "the word names it";
            box.show("Q1 ");
            // The euro sign is not in Latin-1 but has a place in Windows-1252, so this text covers
            // both sets.
            putIn(*box.widget, way, kGerman + QString::fromUtf8(" \u20ac"));
            EXPECT_EQ(box.text(), "Q1 " + kGerman + QString::fromUtf8(" \u20ac")) << "Latin-1 and the euro are taken";
        }
    }
};

TEST_F(SingleByteBoxTest, AOneLineBoxRefusesWhatTheFileCannotHoldAndTakesTheRest) {
    Box box = lineBox();
    driveBox(box);
}

TEST_F(SingleByteBoxTest, ABoxOfSeveralLinesRefusesWhatTheFileCannotHoldAndTakesTheRest) {
    Box box = linesBox();
    driveBox(box);
}

TEST_F(SingleByteBoxTest, ATextThatTheProgramShowsIsItsOwn) {
    for (const auto& make : {lineBox, linesBox}) {
        Box box = make();
        // Goes through setText or setPlainText and not through a user's input, so nothing is
        // refused, and the box still counts as a single-byte box afterwards.
        box.show(kCyrillicAndChinese);
        EXPECT_EQ(box.text(), kCyrillicAndChinese);
        EXPECT_TRUE(shell::IsSingleByteBox(*box.widget));
    }
}

} // namespace
