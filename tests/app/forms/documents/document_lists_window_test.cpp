// Lists made with the document button bar's "•" and "1." buttons in the main
// document's page layout view, typed and deleted as a user would.

#include "app/base/command_ids.h"
#include "app/documents/document_button_bar.h"
#include "app/documents/document_pages.h"
#include "tests/app/forms/documents/document_window_fixture.h"

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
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

} // namespace
} // namespace document_lists_window_test
