// Writing in the program's document on a real X server, with the pointer and
// the keys the server sends: a click off the characters of the page view puts
// the caret at the nearest position of its line, where typing then goes.

#include "app/documents/document_controls.h"
#include "app/documents/document_pages.h"
#include "app/documents/document_text_control.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/x_server_program.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTabBar>
#include <vector>

namespace {

using testing_support::XServerProgramTest;

class ScreenDocumentsTest : public XServerProgramTest {
protected:
    documents::DocumentTextControl& document() const { return *window().Documents->txMainDocument[0]; }

    // The caret's place on the pages at a position of the main text, in the viewport.
    documents::CaretInPageView caretAt(int position) const {
        documents::DocumentTextControl& control = document();
        const std::vector<documents::CaretInPageView> carets = documents::documentCaretsInPageView(
            documents::DocumentPages(control.parts()), control.Zoom(), documents::kMainTextPartCode, position,
            control.viewport()->width());
        EXPECT_EQ(carets.size(), 1u) << position;
        if (carets.empty()) return {};
        const QPoint scroll(control.horizontalScrollBar()->value(), control.verticalScrollBar()->value());
        return {carets.front().caret.translated(-scroll), carets.front().page.translated(-scroll)};
    }
};

TEST_F(ScreenDocumentsTest, TypingAfterAClickOffTheCharactersGoesToTheNearestPositionOfTheLine) {
    QTabBar& tabs = *window().TabToolbar;
    click(&tabs, tabs.tabRect(1).center());
    ASSERT_TRUE(document().showsRenderedPages()) << "the document shows its pages";
    document().setPlainText("A longer title line\nshort");
    QWidget* pages = document().viewport();

    click(pages, caretAt(4).caret.center());
    const QPoint pastShort = caretAt(25).caret.center() + QPoint(80, 0);
    ASSERT_TRUE(pages->rect().contains(pastShort));
    click(pages, pastShort);
    typeChord({"x"});
    EXPECT_EQ(document().toPlainText(), "A longer title line\nshortx") << "typed at the end of the clicked line";

    const documents::CaretInPageView title = caretAt(0);
    const QPoint belowTheText(title.caret.x() + 20, title.caret.bottom() + 120);
    ASSERT_TRUE(pages->rect().contains(belowTheText));
    click(pages, belowTheText);
    typeChord({"y"});
    EXPECT_EQ(document().toPlainText(), "A longer title line\nshortxy") << "typed at the end of the document";
}

} // namespace
