// Lists made with the document button bar's "•" and "1." buttons in the main
// document's page layout view, typed and deleted as a user would.

#include "app/base/command_ids.h"
#include "app/documents/bars/document_button_bar.h"
#include "app/documents/pages/document_pages.h"
#include "tests/app/forms/documents/document_window_fixture.h"
#include "tests/support/qstring_printer.h"

#include <QScrollBar>
#include <QTest>
#include <QString>
#include <QTextBlock>
#include <QStringList>
#include <QTextList>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

// Its own namespace: the file is compiled in one unit with others.
namespace document_lists_window_test {
namespace {

using Button = documents::DocumentButtonBar::Button;

class DocumentListsWindowTest : public testing_support::DocumentWindowTest {
protected:
    void press(Button which) const { m_window->Documents->TXButtonBar1->button(which)->click(); }
    void type(const char* keys) const { QTest::keyClicks(&document(), keys); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QTest::keyClick(&document(), key, modifiers);
    }
    // Each paragraph's list level and marker ("0" outside a list), as "2 1.".
    QStringList levels() const {
        QStringList shown;
        for (QTextBlock block = document().document()->begin(); block.isValid(); block = block.next()) {
            const QTextList* list = block.textList();
            if (list == nullptr) {
                shown << "0";
            } else {
                shown << QString::number(list->format().indent()) + " " + list->itemText(block);
            }
        }
        return shown;
    }
};

// A text left empty but for one list item (the list button pressed on an
// empty text, or a text of lists selected and deleted) is laid out on its
// pages after every edit: the view's scroll range keeps spanning them.
TEST_F(DocumentListsWindowTest, ATextThatIsOneEmptyListItemKeepsItsPages) {
    const struct {
        const char* name;
        std::function<void()> steps;
        const char* text;
    } rows[] = {
        {"the bullet button on an empty text",
         [this] {
             press(Button::Bullets);
             type("one");
         },
         "one"},
        {"a bullet list and a numbered list selected and deleted",
         [this] {
             type("alpha");
             press(Button::Bullets);
             key(Qt::Key_Return);
             type("beta");
             key(Qt::Key_Return);
             press(Button::Numbers);
             type("one");
             key(Qt::Key_Return);
             type("two");
             key(Qt::Key_A, Qt::ControlModifier);
             key(Qt::Key_Delete);
             type("line");
             key(Qt::Key_Return);
         },
         "line\n"},
    };
    activate();
    choose(commands::kPageLayoutView);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        document().clear();
        document().setFocus();
        row.steps();
        EXPECT_EQ(document().toPlainText(), row.text);
        EXPECT_NE(document().document()->begin().textList(), nullptr) << "the paragraph is still a list item";
        const QSize shown = document().viewport()->size();
        const int pagesHeight = documents::documentPageViewExtent(document().parts(), shown.width()).height();
        EXPECT_EQ(document().verticalScrollBar()->maximum(), std::max(pagesHeight - shown.height(), 0));
    }
}

// Tab at the start of a list item, or over list items selected, moves them a
// level deeper and Shift+Tab a level back, each as one step of undo; the
// other items keep their numbers, and an item back at a level goes on with
// the list of that level before it. In the middle of a line Tab is a tab.
TEST_F(DocumentListsWindowTest, TabAndShiftTabMoveListItemsALevel) {
    const auto tab = [this] { key(Qt::Key_Tab); };
    const auto backTab = [this] { key(Qt::Key_Backtab, Qt::ShiftModifier); };
    const auto toSecondStart = [this] {
        key(Qt::Key_Up);
        key(Qt::Key_Home);
    };
    const struct {
        const char* name;
        std::function<void()> steps;
        QStringList levels;
        const char* text;
    } rows[] = {
        {"Tab at the start of the second item",
         [&] {
             toSecondStart();
             tab();
         },
         {"1 1.", "2 1.", "1 2."},
         "one\ntwo\nthree"},
        {"and Shift+Tab back",
         [&] {
             toSecondStart();
             tab();
             backTab();
         },
         {"1 1.", "1 2.", "1 3."},
         "one\ntwo\nthree"},
        {"Shift+Tab on an item of the first level",
         [&] {
             toSecondStart();
             backTab();
         },
         {"1 1.", "1 2.", "1 3."},
         "one\ntwo\nthree"},
        {"Tab in the middle of an item",
         [&] {
             key(Qt::Key_Up);
             key(Qt::Key_End);
             tab();
         },
         {"1 1.", "1 2.", "1 3."},
         "one\ntwo\t\nthree"},
        {"the whole list selected",
         [&] {
             key(Qt::Key_A, Qt::ControlModifier);
             tab();
         },
         {"2 1.", "2 2.", "2 3."},
         "one\ntwo\nthree"},
        {"the last two items selected",
         [&] {
             toSecondStart();
             key(Qt::Key_Down, Qt::ShiftModifier);
             key(Qt::Key_End, Qt::ShiftModifier);
             tab();
         },
         {"1 1.", "2 1.", "2 2."},
         "one\ntwo\nthree"},
        {"undone in one step",
         [&] {
             toSecondStart();
             tab();
             key(Qt::Key_Z, Qt::ControlModifier);
         },
         {"1 1.", "1 2.", "1 3."},
         "one\ntwo\nthree"},
        {"back from below a deeper item",
         [&] {
             toSecondStart();
             tab();
             key(Qt::Key_Down);
             key(Qt::Key_Home);
             tab();
             backTab();
         },
         {"1 1.", "2 1.", "1 2."},
         "one\ntwo\nthree"},
    };
    activate();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        document().clear();
        document().setFocus();
        type("one");
        press(Button::Numbers);
        key(Qt::Key_Return);
        type("two");
        key(Qt::Key_Return);
        type("three");
        ASSERT_EQ(levels(), QStringList({"1 1.", "1 2.", "1 3."}));
        row.steps();
        EXPECT_EQ(levels(), row.levels);
        EXPECT_EQ(document().toPlainText(), row.text);
    }
}

} // namespace
} // namespace document_lists_window_test
