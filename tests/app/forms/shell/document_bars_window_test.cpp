/*
 * Drives the main window's document views with simulated keys and clicks, then checks what the
 * shared button bar, status bar and rulers show. SetUp gives the window a fixed size and a made-up
 * screen, so positions don't depend on the machine's display. Both tests pick a view with
 * ShowMainView before they read a bar; view numbers run one ahead of the document index, so view 3
 * shows document(2). After typing or moving a caret, settle() has to run before the bars are
 * checked.
 */
#include "tests/support/program_window.h"

#include "app/base/pane_buffers.h"
#include "app/documents/document_controls.h"

#include <QLayout>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

namespace {

using documents::DocumentButtonBar;

class DocumentBarsWindowTest : public testing_support::ProgramWindowTest {
protected:
    void SetUp() override {
        ProgramWindowTest::SetUp();
        // Laid out for a screen as start-up lays it out.
        m_window->ScreenSize = [] { return shell::ScreenTwips{1280 * 15, 1024 * 15}; };
        m_window->resize(1000, 700);
        // resize() leaves the layout to a later event; activate() applies it now, so the
        // positioning steps below work on a window already laid out at 1000 by 700.
        m_window->layout()->activate();
        m_window->SetStaticControlPositions();
        m_window->SetToolBarPosition();
        shell::ResizeDiagramWindows(false, false, true);
        activate();
    }
    documents::DocumentControls& controls() const { return *m_window->Documents; }
    documents::DocumentTextControl& document(int kind) const { return *controls().txMainDocument[kind]; }
    // The bars show the control anew once its events are done.
    static void settle() { QCoreApplication::processEvents(); }
    QToolButton* button(DocumentButtonBar::Button which) const { return controls().TXButtonBar1->button(which); }
    // Four pages: three typed page breaks.
    static void typeFourPages(documents::DocumentTextControl& control) {
        QTest::keyClicks(&control, "one");
        for (const char* page : {"two", "three", "four"}) {
            control.InsertPageBreak();
            QTest::keyClicks(&control, page);
        }
    }
};

TEST_F(DocumentBarsWindowTest, BarsFollowTheCaretOfTheDocumentOnShow) {
    m_window->ShowMainView(1);
    documents::DocumentTextControl& main = document(0);
    QTest::keyClicks(&main, "ab");
    button(DocumentButtonBar::Bold)->click();
    QTest::keyClicks(&main, "cd");
    settle();
    EXPECT_TRUE(button(DocumentButtonBar::Bold)->isChecked()) << "typed bold";
    // Two steps left from the end of "abcd" leave two letters before the caret, and columns count
    // from 1, hence column 3. Bold reads as off because the letter before the caret decides.
    QTest::keyClick(&main, Qt::Key_Left);
    QTest::keyClick(&main, Qt::Key_Left);
    settle();
    EXPECT_FALSE(button(DocumentButtonBar::Bold)->isChecked()) << "after the plain \"b\"";
    EXPECT_EQ(controls().TXStatusBar1->columnText(), "Column 3");
    QTest::keyClick(&main, Qt::Key_End);
    typeFourPages(main);
    main.moveCursor(QTextCursor::Start);
    for (int n = 0; n < 8; ++n) QTest::keyClick(&main, Qt::Key_Right);  // "abcdone" and the page break
    settle();
    EXPECT_EQ(controls().TXStatusBar1->pageText(), "Page 2 of 4");

    m_window->ShowMainView(3);
    // There is no settle() before this check: switching the view has to refresh the bars by
    // itself.
    EXPECT_EQ(controls().TXStatusBar1->pageText(), "Page 1 of 1") << "the workbook's own caret";
    EXPECT_FALSE(button(DocumentButtonBar::Bold)->isChecked());
    QTest::keyClicks(&document(2), "xy");
    settle();
    EXPECT_EQ(controls().TXStatusBar1->columnText(), "Column 3");
    // This caret lands after the four letters of "four", so bars still tied to the main document
    // would move off column 3.
    main.moveCursor(QTextCursor::End);
    settle();
    EXPECT_EQ(controls().TXStatusBar1->columnText(), "Column 3") << "the main document no longer drives the bars";
}

TEST_F(DocumentBarsWindowTest, WorkbookInPageViewShowsItsBarsAndRulers) {
    m_window->ShowMainView(3);
    documents::DocumentTextControl& workbook = document(2);
    workbook.SetViewMode(2);
    typeFourPages(workbook);
    workbook.moveCursor(QTextCursor::Start);
    workbook.verticalScrollBar()->setValue(0);  // the top edge of page 1 in view
    settle();
    const QImage picture = m_window->grab().toImage();
    // Each ruler shades the margin before the text, as seen in the window.
    for (documents::DocumentRuler* ruler : controls().TXRuler1) {
        const bool across = ruler == controls().TXRuler1[0];
        // Three pixels short of where the scale puts 1440 is still inside the margin. The other
        // coordinate is the middle of the ruler's thickness, clear of its edges.
        const int margin = static_cast<int>(ruler->scale().toPixel(1440)) - 3;
        const QPoint inMargin = across ? QPoint(margin, ruler->height() / 2) : QPoint(ruler->width() / 2, margin);
        EXPECT_EQ(picture.pixel(ruler->mapTo(m_window.get(), inMargin)), ruler->palette().mid().color().rgb())
            << (across ? "across" : "down");
    }
    const QToolButton* bold = button(DocumentButtonBar::Bold);
    EXPECT_TRUE(bold->isVisibleTo(m_window.get()));
    // isVisibleTo() also accepts a button pushed past the window's edge, so its rectangle is
    // checked against the window's too.
    EXPECT_TRUE(m_window->rect().contains(QRect(bold->mapTo(m_window.get(), QPoint(0, 0)), bold->size())));
    EXPECT_EQ(controls().TXStatusBar1->pageText(), "Page 1 of 4");
}

} // namespace
