// A text control in page view paints through the page renderer across its whole
// viewport, and its scroll bars and mouse follow the renderer's pages.

#include "app/documents/text_control/control_page_view.h"

#include "app/documents/pages/document_pages.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/pages/page_renderer.h"
#include "tests/app/documents/text_control_fixture.h"
#include "tests/support/deadline.h"
#include "tests/support/widget_application.h"

#include <QImage>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Paints the same pages twice, once through the control's viewport and once by calling the
// renderer directly, and expects equal pictures. The control is never shown and has no focus, so
// no caret disturbs the comparison.
TEST(ControlPageViewTest, ThePageViewShowsTheRenderersPagesWithTheHeader) {
    testing_support::ensureWidgetApplication();
    documents::DocumentTextControl control;
    documents::UsePageRenderer(control);
    control.resize(700, 600);
    control.parts().mainText().setPlainText("Body text");
    // The header is switched on before its part is fetched, because the pointer returned for the
    // part is used unchecked.
    control.parts().setHeaderFooterSet(documents::kHeaderPart);
    control.parts().part(documents::kHeaderPart)->setPlainText("Head");
    control.SetViewMode(2);

    // Both pictures are brought to one format, since QImage's comparison looks at the format as
    // well as the pixels.
    const QImage shown = control.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(shown.size(), QImage::Format_RGB32);
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&expected);
        const QPoint scroll(control.horizontalScrollBar()->value(), control.verticalScrollBar()->value());
        documents::paintDocumentPageView(control.parts(), painter, QRect(QPoint(0, 0), shown.size()), scroll);
    }
    // With the environment variable set to a file name, the control's picture is saved there for a
    // person to look at; the result of the test does not depend on it.
    if (const char* look = getenv("TRELLISANDE_LOOK")) control.grab().save(look);
    // A fixed pixel is checked too, as two equally blank pictures would also compare equal.
    EXPECT_EQ(shown.pixel(2, 2), qRgb(128, 128, 128)) << "the ground around the pages";
    EXPECT_EQ(shown, expected);
}

// A shown control in page view painted by the renderer, holding text on three
// pages (two form feeds).
class RenderedPagesTest : public testing_support::TextControlTest {
protected:
    // Counted from 0, "First page" takes positions 0 to 9, the form feed 10, "Second page" 11 to
    // 21, the next form feed 22 and "Third" 23 to 27. The tests derive their positions from this
    // text.
    RenderedPagesTest() {
        documents::UsePageRenderer(*control);
        control->parts().mainText().setPlainText(QString("First page") + QChar(12) + "Second page" + QChar(12) + "Third");
        control->SetViewMode(2);
    }

    QScrollBar& bar() { return *control->verticalScrollBar(); }
    // Content points and viewport points differ by this offset: viewport = content - scroll. It
    // has to be read again after each change of a bar.
    QPoint scroll() { return {control->horizontalScrollBar()->value(), bar().value()}; }

    // A point of the page view's content on the left half of a part's
    // character, found on the renderer's pages (the first showing it from `fromPage`).
    QPoint contentPointOf(int position, int32_t part = documents::kMainTextPartCode, size_t fromPage = 0) {
        const documents::DocumentPages pages(control->parts());
        const int zoom = control->parts().zoom;
        const std::vector<QRect> places = documents::pageViewPlaces(pages, zoom, control->viewport()->width());
        for (size_t index = fromPage; index < places.size(); ++index) {
            for (int y = places[index].top(); y <= places[index].bottom(); y += 2) {
                for (int x = places[index].left(); x <= places[index].right(); ++x) {
                    // The renderer wants twips from the page's own corner, so the page's place is
                    // taken off and the zoom divided out: at 15 twips to a pixel, 30 pixels in
                    // become 450 twips. Page numbers start at 1, the places at 0.
                    const QPointF twips = QPointF(QPoint(x, y) - places[index].topLeft()) / documents::pixelsPerTwip(zoom);
                    if (pages.partPositionAt(part, static_cast<int>(index) + 1, twips) == position) return {x, y};
                }
            }
        }
        ADD_FAILURE() << "no point shows position " << position;
        return {};
    }

    // Scrolls the content point into view; the point in the viewport.
    QPoint showContentPoint(QPoint point) {
        // The bar clamps its value, so the result is worked out from the scroll really reached. A
        // point at y = 1300 scrolls to 1200 and shows at 100, if the range goes that far; one at y
        // = 60 leaves the bar at 0 and shows at 60.
        bar().setValue(point.y() - 100);
        return point - scroll();
    }

    // Where the viewport shows more than the renderer's pages (the caret, the
    // selection), in viewport pixels; empty where it shows just the pages.
    QRect drawnOverThePages() {
        const QImage shown = control->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage pages(shown.size(), QImage::Format_RGB32);
        {
            QPainter painter(&pages);
            documents::paintDocumentPageView(control->parts(), painter, QRect(QPoint(0, 0), shown.size()), scroll());
        }
        QRect drawn;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, y) != pages.pixel(x, y)) drawn |= QRect(x, y, 1, 1);
            }
        }
        return drawn;
    }

    // The caret tests need the focus, and the window system activates a window some time after the
    // request, hence the wait. A failed assertion leaves only this helper; the calling test goes
    // on.
    void focus() {
        control->activateWindow();
        control->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(control.get(), testing_support::kWaitDeadlineMs));
        ASSERT_TRUE(control->hasFocus());
    }

    // Without an anchor both ends land on the position and any selection is dropped. With one,
    // placeCaret(17, 11) selects positions 11 to 17 with the caret at 17. The cursor is a copy, so
    // it must be set back on the control to take effect.
    void placeCaret(int position, int anchor = -1) {
        QTextCursor cursor = control->textCursor();
        cursor.setPosition(anchor < 0 ? position : anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        control->setTextCursor(cursor);
    }

    // Takes a content point, not a viewport point; one already converted would have the scroll
    // taken off twice.
    bool inView(QPoint content) { return control->viewport()->rect().contains(content - scroll()); }

    static constexpr int kOnPageTwo = 10 + 1 + 2;  // the "c" of "Second"
};

TEST_F(RenderedPagesTest, ThePagesFillTheWholeViewportAsTheRendererPaintsThem) {
    // The viewport should fill the contents rectangle less the scroll bars that show, so the
    // expected area is built from those parts rather than read from the viewport.
    QRect area = control->contentsRect();
    if (bar().isVisibleTo(control.get())) area.setRight(area.right() - bar().width());
    if (control->horizontalScrollBar()->isVisibleTo(control.get())) {
        area.setBottom(area.bottom() - control->horizontalScrollBar()->height());
    }
    EXPECT_EQ(control->viewport()->geometry(), area) << "no page margins around the viewport";

    // Halfway down, the comparison also covers a scrolled view, where a wrong offset would show.
    bar().setValue(bar().maximum() / 2);
    // The grab is of the control, cropped to the area, so a viewport shifted inside the control
    // would give a different picture.
    const QImage shown = control->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(area.size(), QImage::Format_RGB32);
    {
        QPainter painter(&expected);
        documents::paintDocumentPageView(control->parts(), painter, QRect(QPoint(0, 0), area.size()), scroll());
    }
    EXPECT_EQ(shown, expected);
}

TEST_F(RenderedPagesTest, ALeftClickOnALinkOnThePagesReportsItsData) {
    // Ten characters and the form feed come before it, so this is position 11, the first one on
    // page 2.
    const int onPageTwo = QString("First page").size() + 1;
    QTextCursor cursor = control->textCursor();
    cursor.setPosition(onPageTwo);
    control->setTextCursor(cursor);
    ASSERT_NE(control->InsertField("LINK"), 0);
    control->SetFieldData("https://example.com/");
    QSignalSpy clicked(control.get(), &documents::DocumentTextControl::linkClicked);
    // One position into the field, so that the click falls inside the link and not on its edge.
    const QPoint target = showContentPoint(contentPointOf(onPageTwo + 1));
    // The pointer's shape follows mouse moves, so the mouse is moved there before the shape is
    // checked.
    QTest::mouseMove(control->viewport(), target);
    EXPECT_EQ(control->viewport()->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(control->viewport(), Qt::LeftButton, {}, target);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toString(), "https://example.com/");
}

TEST_F(RenderedPagesTest, TheScrollBarsReachTheEndOfTheLastPageAndGoBackWithTheView) {
    const int viewHeight = control->viewport()->height();
    const QSize extent = documents::documentPageViewExtent(control->parts(), control->viewport()->width());
    // A bar's maximum is the content's height less the view's: 3000 pixels of pages in a view of
    // 600 would scroll to 2400, where the last page's end meets the lower edge.
    EXPECT_EQ(bar().maximum() + viewHeight, extent.height());
    EXPECT_EQ(bar().pageStep(), viewHeight);

    // A form feed starts a new page, so this single character lengthens the content.
    control->textCursor().insertText(QString(QChar(12)));
    const QSize longer = documents::documentPageViewExtent(control->parts(), control->viewport()->width());
    EXPECT_GT(longer.height(), extent.height()) << "a page more";
    EXPECT_EQ(bar().maximum() + viewHeight, longer.height()) << "the range follows the text";

    control->SetViewMode(0);
    EXPECT_EQ(bar().maximum(), 0) << "the editor's own layout of four short lines fits the view";
}

TEST_F(RenderedPagesTest, TheMousePlacesTheCaretAndSelectsOnThePagesItPointsAt) {
    const int onPageTwo = QString("First page").size() + 1 + 2;  // the "c" of "Second"
    const QPoint target = showContentPoint(contentPointOf(onPageTwo));
    // Taken after the target was scrolled into view, so that only a scroll caused by the click
    // itself can change it.
    const int scrolled = bar().value();
    QTest::mouseClick(control->viewport(), Qt::LeftButton, {}, target);
    EXPECT_EQ(control->textCursor().position(), onPageTwo);
    EXPECT_EQ(control->CurrentPage(), 2);
    EXPECT_EQ(control->CharacterAtPoint(target), onPageTwo);
    EXPECT_EQ(bar().value(), scrolled) << "the view stays where the user clicked";

    const int onPageOne = 1;
    const QPoint from = contentPointOf(onPageOne);
    // The start was found in content coordinates; with the bar at 0 it can serve as a viewport
    // point directly.
    bar().setValue(0);
    QTest::mousePress(control->viewport(), Qt::LeftButton, {}, from);
    // The view scrolls between press and release, so the selection's start has to be kept as a
    // text position, not as a point in the viewport.
    const QPoint to = showContentPoint(contentPointOf(onPageTwo));
    // The move event is built by hand to report the left button as held down, which makes it a
    // drag.
    QMouseEvent drag(QEvent::MouseMove, to, control->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(control->viewport(), &drag);
    QTest::mouseRelease(control->viewport(), Qt::LeftButton, {}, to);
    EXPECT_EQ(control->SelectionStart(), onPageOne);
    // From position 1 to position 13, 12 characters, with the form feed between the pages among
    // them.
    EXPECT_EQ(control->SelectionLength(), onPageTwo - onPageOne);

    // The point is worked out again, as the view may have moved since the click above.
    const QPoint word = showContentPoint(contentPointOf(onPageTwo));
    QTest::mouseDClick(control->viewport(), Qt::LeftButton, {}, word);
    EXPECT_EQ(control->textCursor().selectedText(), "Second") << "a double click selects the word";
}

// A click off the characters puts the caret at the nearest position of the
// nearest line, as in every word processor; Shift+click extends the selection so.
TEST_F(RenderedPagesTest, AClickOffTheCharactersPlacesTheCaretAtTheNearestPositionOfItsLine) {
    control->SetZoom(75);  // the pages narrower than the view, the ground beside them
    QTextCursor build(&control->parts().mainText());
    // Inserting over a selection of the whole document replaces the fixture's three pages.
    build.select(QTextCursor::Document);
    build.insertText("A longer title line");
    build.insertBlock();
    build.insertText("short");
    build.insertBlock();
    QTextTable* table = build.insertTable(1, 2);
    table->cellAt(0, 0).firstCursorPosition().insertText("a");
    // The right cell gets three lines and the left one only "a", which leaves an empty part below
    // "a" to click into.
    QTextCursor tall = table->cellAt(0, 1).firstCursorPosition();
    for (const char* line : {"b", "c"}) {
        tall.insertText(line);
        tall.insertBlock();
    }
    tall.insertText("d");
    const int a = table->cellAt(0, 0).firstPosition();
    // The cursor stands after the "d" just typed, so the character itself begins one position
    // earlier.
    const int d = tall.position() - 1;
    // Leaves the table; the last lines belong after it.
    build.movePosition(QTextCursor::End);
    build.insertText(QString("end line") + QChar(12) + "Second page");
    // A snapshot the two lookups below search, taking the first match. In it "short" begins at 20
    // and ends at 25. Clicks do not change the text, so it holds until the typing at the end.
    const QString all = text();
    const auto endOf = [&all](const QString& line) { return static_cast<int>(all.indexOf(line) + line.size()); };
    const auto startOf = [&all](const QString& line) { return static_cast<int>(all.indexOf(line)); };

    // The caret's place on the pages at a position, in content pixels.
    const auto caretAt = [this](int position) {
        // A position in the main text stands on one page only, unlike one in a header, so exactly
        // one caret is expected. An empty one is returned on failure so that the test can go on.
        const std::vector<documents::CaretInPageView> carets =
            documents::documentCaretsInPageView(documents::DocumentPages(control->parts()), control->parts().zoom,
                                                documents::kMainTextPartCode, position, control->viewport()->width());
        EXPECT_EQ(carets.size(), 1u) << position;
        return carets.empty() ? documents::CaretInPageView{} : carets.front();
    };
    // Keeps the line's height and goes 60 pixels right of the caret, which from a line's end is
    // beyond its characters.
    const auto rightOf = [&](int position) { return caretAt(position).caret.center() + QPoint(60, 0); };
    struct Row {
        const char* name;
        QPoint content;
        int position;
    };
    const documents::CaretInPageView title = caretAt(0);
    const documents::CaretInPageView secondPage = caretAt(startOf("Second page"));
    // The clicks are derived from carets and page rectangles, not written as fixed pixels, so they
    // do not depend on the font. In the table row, x comes from the cell of "a" and y from the
    // line of "d": the click has to stay in its own cell and end up after "a", not in the taller
    // neighbour.
    const Row rows[] = {
        {"past a line's end", rightOf(endOf("short")), endOf("short")},
        {"in the left margin", QPoint(title.page.left() + 10, caretAt(startOf("short")).caret.center().y()),
         startOf("short")},
        {"in the top margin, past the first line's end", QPoint(rightOf(endOf("title line")).x(), title.page.top() + 10),
         endOf("title line")},
        {"in a table cell's empty part", QPoint(caretAt(a).caret.x() + 3, caretAt(d).caret.center().y()), a + 1},
        {"below the last line of the page", QPoint(title.caret.x() + 3, title.page.bottom() - 10), endOf("end line")},
        {"between the pages, on the next page's first line",
         QPoint(secondPage.page.left() + 10, secondPage.page.top() - 4), startOf("Second page")},
        {"below the last line", QPoint(secondPage.caret.x(), secondPage.page.bottom() - 10), endOf("Second page")},
        {"beside the page", QPoint(secondPage.page.right() + 6, secondPage.caret.center().y()), endOf("Second page")},
    };
    for (const Row& row : rows) {
        // Position 9 is none of the expected results, so a click that did nothing would be
        // noticed.
        placeCaret(startOf("title"));
        QTest::mouseClick(control->viewport(), Qt::LeftButton, {}, showContentPoint(row.content));
        EXPECT_EQ(control->textCursor().position(), row.position) << row.name;
        EXPECT_FALSE(control->textCursor().hasSelection()) << row.name;
    }

    placeCaret(0);
    QTest::mouseClick(control->viewport(), Qt::LeftButton, Qt::ShiftModifier, showContentPoint(rightOf(endOf("short"))));
    EXPECT_EQ(control->SelectionStart(), 0);
    EXPECT_EQ(control->SelectionLength(), endOf("short")) << "Shift+click extends to the line's end";

    QTest::mouseClick(control->viewport(), Qt::LeftButton, {}, showContentPoint(rightOf(endOf("short"))));
    // Typing shows that the caret is really there for editing: the letter joins the end of "short"
    // and does not start the next line.
    type("X");
    EXPECT_TRUE(text().startsWith("A longer title line\nshortX\n")) << text().toStdString();
}

TEST_F(RenderedPagesTest, TheCaretIsDrawnOnThePagesWhereTheyLayItsCharacterOut) {
    focus();
    placeCaret(kOnPageTwo);
    // Called for its scrolling too: the caret's page has to be in the viewport before the
    // differences are taken.
    const QPoint character = showContentPoint(contentPointOf(kOnPageTwo));
    control->viewport()->repaint();
    const QRect caret = drawnOverThePages();
    if (const char* look = getenv("TRELLISANDE_LOOK")) control->grab().save(look);
    ASSERT_FALSE(caret.isEmpty()) << "the caret is drawn";
    EXPECT_LE(caret.width(), 2) << "a thin line";
    // The point found is the leftmost one that maps to the character, and the caret stands at that
    // character's left edge, so the two agree to within a couple of pixels.
    EXPECT_NEAR(caret.left(), character.x(), 2) << "at the left edge of its character";
    EXPECT_LE(caret.top(), character.y());
    EXPECT_GE(caret.bottom(), character.y());
    EXPECT_GE(caret.height(), 8) << "as high as the line";
}

TEST_F(RenderedPagesTest, ASelectionIsHighlightedOnThePagesWithoutTheFocusToo) {
    const int second = kOnPageTwo - 2;
    // Selects positions 11 to 17, the word "Second". focus() is not called, so what is drawn over
    // the pages is the highlight and no caret.
    placeCaret(second + 6, second);
    const QPoint first = showContentPoint(contentPointOf(second));
    // Uses the scroll set for the first letter; calling showContentPoint again could move the view
    // and make the first point stale.
    const QPoint last = contentPointOf(second + 5) - scroll();
    control->viewport()->repaint();
    const QRect highlight = drawnOverThePages();
    EXPECT_TRUE(highlight.contains(first)) << "over the word \"Second\" on page 2";
    EXPECT_TRUE(highlight.contains(last));
    EXPECT_LT(highlight.height(), 40) << "one line";

    // The counter-check: with the selection gone nothing may differ from the bare pages, so the
    // rectangle above was the highlight's.
    placeCaret(second);
    control->viewport()->repaint();
    EXPECT_TRUE(drawnOverThePages().isEmpty()) << "no focus, no selection: the pages alone";
}

TEST_F(RenderedPagesTest, KeysAndTypingScrollThePagesToKeepTheCaretInView) {
    focus();
    placeCaret(static_cast<int>(text().size()));
    // Puts the caret on page 3 out of sight, so that typing has to bring the view down to it.
    bar().setValue(0);
    type(" and more");
    EXPECT_EQ(control->CurrentPage(), 3);
    EXPECT_GT(bar().value(), 0);
    control->viewport()->repaint();
    EXPECT_FALSE(drawnOverThePages().isEmpty()) << "the caret at the end of page 3 is in view";

    QTest::keyClick(control.get(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(control->textCursor().position(), 0);
    control->viewport()->repaint();
    const QRect caret = drawnOverThePages();
    EXPECT_FALSE(caret.isEmpty()) << "back at the top of page 1";
    EXPECT_EQ(bar().value(), 0) << "the top of page 1 shows, with its margin above the first line";

    // Scrolls a little way into page 1 with its first line still showing. Bringing just the caret
    // into view would change nothing here, so the bar's return to 0 tests the extra step up to the
    // page's top.
    bar().setValue(documents::kPageViewGap + 40);
    QTest::keyClick(control.get(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(bar().value(), 0) << "a caret in view at the top: the page's top comes into view too";
}

TEST_F(RenderedPagesTest, CaretMovesByCodeAndByAnInputMethodFollowTheCaretOnThePages) {
    focus();
    // Adding the scroll back turns the viewport point into a content point, which stays valid when
    // the view moves later.
    const QPoint onPageTwo = showContentPoint(contentPointOf(kOnPageTwo)) + scroll();
    const int scrolled = bar().value();
    placeCaret(kOnPageTwo + 1);
    EXPECT_EQ(bar().value(), scrolled) << "a caret already in view leaves the view alone";

    // Back at the top, so the match on page 3 is out of view and the search itself has to scroll.
    bar().setValue(0);
    ASSERT_TRUE(control->FindText("Third", {}));
    EXPECT_TRUE(inView(contentPointOf(static_cast<int>(text().indexOf("Third"))))) << "the match is shown on page 3";

    placeCaret(static_cast<int>(text().size()));
    bar().setValue(0);
    // An input method delivers its text in an event of its own and not as key presses, so this way
    // of typing needs its own check that the view follows.
    QInputMethodEvent composed;
    composed.setCommitString(" typed");
    QCoreApplication::sendEvent(control.get(), &composed);
    EXPECT_TRUE(text().endsWith("Third typed"));
    // Looks for the last character, since the position after it has no character to point at.
    EXPECT_TRUE(inView(contentPointOf(static_cast<int>(text().size()) - 1))) << "the end of page 3 is shown";
    EXPECT_FALSE(inView(onPageTwo));
}

// The header shows on every page; its caret, clicks and the ruler's page are
// those of the header on the pages, the one in view or else the nearest.
TEST_F(RenderedPagesTest, WithTheHeaderActiveTheCaretAndTheMouseAreTheHeadersOnThePages) {
    // The header is switched on before it is made the active part.
    control->SetHeaderFooterFlags(documents::kHeaderPart);
    control->SetActivePart(documents::kHeaderPart);
    control->textCursor().insertText("Running head");
    focus();
    placeCaret(2);
    bar().setValue(0);
    control->viewport()->repaint();
    const QRect caret = drawnOverThePages();
    ASSERT_FALSE(caret.isEmpty()) << "the header's caret on page 1";
    EXPECT_NEAR(caret.left(), contentPointOf(2, documents::kHeaderPart).x() - scroll().x(), 3);

    // The search starts at index 1, page 2. From index 0 it would find the same header position on
    // page 1.
    const QPoint onPageTwo = contentPointOf(7, documents::kHeaderPart, 1);
    const QPoint target = showContentPoint(onPageTwo);
    const int scrolled = bar().value();
    QTest::mouseClick(control->viewport(), Qt::LeftButton, {}, target);
    EXPECT_EQ(control->ActivePart(), documents::kHeaderPart);
    EXPECT_EQ(control->textCursor().position(), 7) << "the click lands in the header on page 2";
    EXPECT_EQ(bar().value(), scrolled);
    ASSERT_TRUE(control->caretOnPages().has_value());
    EXPECT_TRUE(control->caretOnPages()->page.contains(onPageTwo)) << "the rulers measure page 2";
    // 200 pixels further right is beyond the short header text "Running head", whose 12 characters
    // end at position 12.
    QTest::mouseClick(control->viewport(), Qt::LeftButton, {}, target + QPoint(200, 0));
    EXPECT_EQ(control->textCursor().position(), 12) << "a click past the header's end: its end";

    bar().setValue(bar().maximum());
    // The caret already stands at 12, so the key does not move it in the text; the view must still
    // return to it from the bottom of the last page.
    QTest::keyClick(control.get(), Qt::Key_End);
    EXPECT_EQ(control->textCursor().position(), 12);
    EXPECT_LT(bar().value(), bar().maximum()) << "back up to the header of the last page";
    EXPECT_TRUE(inView(control->caretOnPages()->caret.center()));
}

// A text made in the normal view, then shown as pages: where page 1 (at
// 100 %, a pixel to 15 twips) shows ink, and how many separate bands of rows hold it.
class NormalThenPagesTest : public testing_support::TextControlTest {
protected:
    // The control starts in the normal view, so the text is made there and the pages are laid out
    // for it only afterwards.
    NormalThenPagesTest() {
        documents::UsePageRenderer(*control);
        control->SetViewMode(0);
    }

    struct Ink {
        int top = -1;
        int bands = 0;
    };

    // Switches the control to page view and leaves it there; a test that wants to go on in the
    // normal view has to switch back itself. The page is painted onto an image of its own, so
    // scrolling, caret and selection play no part.
    Ink inkOnFirstPage() {
        control->SetViewMode(2);
        const documents::DocumentPages pages(control->parts());
        QImage page(pages.pageSize(1) / 15, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            // The pages paint in twips, and this scale puts 15 of them on a pixel, matching the
            // image's size.
            painter.scale(1.0 / 15, 1.0 / 15);
            pages.paintPage(1, painter);
        }
        Ink ink;
        bool inBand = false;
        for (int y = 0; y < page.height(); ++y) {
            bool inked = false;
            // A row counts as inked at its first dark pixel; the pale edges of smoothed letters
            // are left out.
            for (int x = 0; x < page.width() && !inked; ++x) inked = qGray(page.pixel(x, y)) < 128;
            if (inked && ink.top < 0) ink.top = y;
            // A band begins where an inked row follows a blank one. With ink in rows 100 to 110
            // and 120 to 130, top is 100 and bands is 2.
            if (inked && !inBand) ++ink.bands;
            inBand = inked;
        }
        return ink;
    }

    // 1440 twips at 15 to a pixel are 96 pixels.
    static constexpr int kTopMarginPixels = 1440 / 15;
};

TEST_F(NormalThenPagesTest, TypedTextStartsBelowThePagesTopMargin) {
    type("plain text");
    const Ink ink = inkOnFirstPage();
    EXPECT_GE(ink.top, kTopMarginPixels);
    EXPECT_EQ(ink.bands, 1);
    control->SetViewMode(0);
    EXPECT_GE(inkOnFirstPage().top, kTopMarginPixels) << "on a later switch too";
}

// Bullets on the empty text, a switch to the pages and back, lines of
// bullets and numbers, all deleted: the one paragraph left shows one marker.
TEST_F(NormalThenPagesTest, AListedTextShowsOneMarkerBelowTheTopMarginForItsOneParagraph) {
    control->SetListFormat(2);
    // No text has been typed yet, so the one band can only be the marker.
    EXPECT_EQ(inkOnFirstPage().bands, 1) << "the bullet";
    control->SetViewMode(0);
    for (const char* line : {"one", "two"}) {
        type(line);
        QTest::keyClick(control.get(), Qt::Key_Return);
    }
    // The Return after "two" has opened an empty paragraph; the other format is set there before
    // "three" is typed. With "four" that makes four lines, hence four bands.
    control->SetListFormat(3);
    type("three");
    QTest::keyClick(control.get(), Qt::Key_Return);
    type("four");
    const Ink listed = inkOnFirstPage();
    EXPECT_GE(listed.top, kTopMarginPixels);
    EXPECT_EQ(listed.bands, 4);
    control->SetViewMode(0);
    // Deleting the whole text still leaves one paragraph, as a text document has no fewer.
    QTest::keyClick(control.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(control.get(), Qt::Key_Delete);
    const Ink left = inkOnFirstPage();
    EXPECT_GE(left.top, kTopMarginPixels);
    EXPECT_EQ(left.bands, 1) << "one marker for the one paragraph";
}

// Headers and footers are edited in page layout only: the normal view
// edits the main text, which the pages then show below the top margin, under the header.
TEST_F(NormalThenPagesTest, TheNormalViewEditsTheMainTextAfterTheHeaderWasEdited) {
    control->SetViewMode(2);
    control->ToggleHeadersAndFooters();
    ASSERT_EQ(control->ActivePart(), documents::kHeaderPart);
    type("Head");
    // Leaving page view with the header active must hand editing back to the main text, or the
    // next typing would end up in the header.
    control->SetViewMode(0);
    EXPECT_EQ(control->ActivePart(), documents::kMainTextPart);
    type("plain text");
    control->SetViewMode(2);
    EXPECT_EQ(control->parts().mainText().toPlainText(), "plain text");
    EXPECT_EQ(control->parts().part(documents::kHeaderPart)->toPlainText(), "Head");
    const documents::DocumentPages pages(control->parts());
    // Measured in twips on the page, so the margin is the plain 1440 and no zoom or scroll enters
    // into it.
    EXPECT_GE(pages.placeOf(0).twips.top(), 1440) << "below the top margin";
}

} // namespace
