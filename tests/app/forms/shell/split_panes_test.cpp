/*
 * Checks the split diagram window: dragging the divider, switching what the second pane shows, and
 * swapping the diagram for a document in the main area. Mode 0 is unsplit, mode 1 puts the panes
 * side by side and mode 2 one above the other. Split mode, main view and second pane view are
 * changed through the window's methods and ribbon buttons, then read back from widget visibility,
 * geometry and the global program state. Tests that depend on where widgets lie run
 * ResizeDiagramWindows first.
 */
#include "tests/support/main_window_fixture.h"

#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "app/documents/document_controls.h"
#include "app/forms/shell/picture_box.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

namespace {

using testing_support::MainWindowTest;

class SplitPanesTest : public MainWindowTest {
protected:
    // The point is in the central widget's coordinates and is converted on each call, because the
    // divider moves between the events of one drag. The event is sent directly, so it has been
    // handled when the call returns.
    void mouse(QEvent::Type type, QPoint clientPoint) const {
        QWidget* divider = m_window->WindowDivider;
        const QPointF local = divider->mapFrom(m_window->centralWidget(), clientPoint);
        QMouseEvent event(type, local, divider->mapToGlobal(local), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(divider, &event);
    }
    // isVisibleTo tells whether the control would show if the window did, so the answer holds even
    // while the window itself is hidden.
    bool shown(const QWidget* control) const { return control->isVisibleTo(m_window.get()); }
    // 1 once the snap grid's bitmaps were made anew since the drag began: pane 0's dot bitmap has a new device context.
    int64_t rebuilds() const { return GETSNAPGRIDBITMAPHDC(0) != m_gridBefore ? 1 : 0; }
    // Pane 0's handle as read just before the press. Each case reads it again, since the drag
    // before it replaced the bitmaps.
    int32_t m_gridBefore = 0;
};

TEST_F(SplitPanesTest, DividerDragStopsAtItsLimitsAndRebuildsOnceAtTheEnd) {
    const int32_t width = m_window->centralWidget()->width();
    const int32_t height = m_window->centralWidget()->height();
    struct Case {
        int32_t mode;
        QPoint to;
        int32_t expected;
    };
    // An expected value of -1 means that the divider is free to follow the mouse. The other cases
    // pull past an edge and must stop at a limit: in mode 1 at 150 from the left or 160 short of
    // the width, in mode 2 at 77 + 110 = 187 from the top or 120 short of the height.
    const Case cases[] = {
        {1, {3, 300}, 150}, {1, {width + 50, 300}, width - 160}, {1, {400, 300}, -1},
        {2, {300, 3}, 77 + 110}, {2, {300, height + 50}, height - 120}, {2, {300, 400}, -1},
    };
    // Started once for all the cases, so each release has to set the poll going again after the
    // drag has stopped it.
    m_window->Timer2[0]->start();
    for (const Case& c : cases) {
        m_window->SetSplitMode(c.mode);
        shell::ResizeDiagramWindows(false, false, true);
        const QPoint grab = m_window->WindowDivider->geometry().center();
        // The divider is gripped at its centre and keeps that distance from the mouse. If its left
        // edge lies 3 pixels left of the grip, a drag to x = 400 leaves the edge at 397.
        const QPoint offset = m_window->WindowDivider->pos() - grab;
        m_gridBefore = GETSNAPGRIDBITMAPHDC(0);
        mouse(QEvent::MouseButtonPress, grab);
        mouse(QEvent::MouseMove, c.to);
        EXPECT_FALSE(m_window->Timer2[0]->isActive()) << "the poll waits during the drag";
        EXPECT_EQ(rebuilds(), 0);
        mouse(QEvent::MouseButtonRelease, c.to);
        EXPECT_TRUE(m_window->Timer2[0]->isActive());
        EXPECT_EQ(rebuilds(), 1);
        const QPoint free = c.to + offset;
        const int32_t wanted = c.expected >= 0 ? c.expected : (c.mode == 1 ? free.x() : free.y());
        const QPoint at = m_window->WindowDivider->pos();
        EXPECT_EQ(c.mode == 1 ? at.x() : at.y(), wanted) << c.mode << " " << c.to.x() << "," << c.to.y();
        // The settings keep the place at fifteen times its pixel value, so a divider at 150 is
        // stored as 2250.
        EXPECT_EQ(c.mode == 1 ? shell::Program().Settings.dividerLeft : shell::Program().Settings.dividerTop,
                  wanted * 15);
        const QRect pane0 = m_window->picwindow[3]->geometry();
        // Pane 0 ends 17 pixels before the divider: at 150 in mode 1 it is 133 wide, and at 187 in
        // mode 2 its lower edge is at 170.
        EXPECT_EQ((c.mode == 1 ? pane0.width() : pane0.y() + pane0.height()) + 17, wanted) << "the panes follow";
    }
}

// The loop starts at -1, which shows none of the contents and has no button to click. Scroll bars
// and zoom controls belong to the diagram, view 0, and must come and go with it; the help view's
// timer and hook must run just while that view is shown.
TEST_F(SplitPanesTest, SecondPaneShowsOneContentAtATime) {
    m_window->SetSplitMode(1);
    const auto& documents = *m_window->Documents;
    const std::array<const char*, 5> captions = {"Ladder Diagram", "Active Help", "Simulation Log", "Workbook",
                                                 "Notes"};
    for (int32_t view = -1; view <= 4; ++view) {
        m_window->ShowSecondPane(view);
        EXPECT_EQ(shown(m_window->picwindow[4]), view == 0) << view;
        EXPECT_EQ(shown(m_window->VScrollWindow[1]), view == 0) << view;
        EXPECT_EQ(shown(m_window->HScrollWindow[1]), view == 0) << view;
        EXPECT_EQ(shown(m_window->cmdZoomIn[1]), view == 0) << view;
        EXPECT_EQ(shown(m_window->picZoomPercent[1]), view == 0) << view;
        EXPECT_EQ(shown(documents.picActiveHelp), view == 1) << view;
        EXPECT_EQ(documents.timerActiveHelp->isActive(), view == 1) << view;
        EXPECT_EQ(documents.winhookActiveHelp->IsEnabled(), view == 1) << view;
        EXPECT_EQ(shown(m_window->picSimulationLog), view == 2) << view;
        EXPECT_EQ(shown(documents.txMainDocument[2]), view == 3) << view;
        EXPECT_EQ(shown(documents.txMainDocument[3]), view == 4) << view;
        if (view < 0) continue;
        // The direct call above is checked for visibility; the click must also record the view,
        // set the caption and check the button.
        m_window->ribToolbarSecondWindow[view]->click();
        EXPECT_EQ(shell::Program().views.SecondPaneView, view);
        EXPECT_EQ(m_window->lblToolbarSecondWindow->text(), captions[view]);
        EXPECT_TRUE(m_window->ribToolbarSecondWindow[view]->isChecked());
    }
}

// Splitting again has to bring back view 2, although the new mode differs from the first one and
// the button was unchecked in between.
TEST_F(SplitPanesTest, UnsplitAndSplitAgainRestoresTheLastContent) {
    m_window->SetSplitMode(2);
    m_window->ribToolbarSecondWindow[2]->click();
    m_window->SetSplitMode(0);
    EXPECT_FALSE(shown(m_window->picSimulationLog));
    EXPECT_FALSE(shown(m_window->WindowDivider));
    EXPECT_TRUE(std::none_of(m_window->ribToolbarSecondWindow.begin(), m_window->ribToolbarSecondWindow.end(),
                             [](const QToolButton* button) { return button->isChecked(); }));
    // The range starts zeroed, so the -1 values must come from the engine; they leave pane 1 with
    // no rungs or columns to show.
    DisplayStartStop range{};
    GETDISPLAYSTARTSTOPSTRUCTURE(1, &range);
    EXPECT_EQ(range.lastRung, -1);
    EXPECT_EQ(range.lastColumn, -1);
    m_window->SetSplitMode(1);
    EXPECT_EQ(shell::Program().views.SplitMode, 1);
    EXPECT_TRUE(shown(m_window->picSimulationLog));
    EXPECT_TRUE(m_window->ribToolbarSecondWindow[2]->isChecked());
    EXPECT_EQ(m_window->lblToolbarSecondWindow->text(), "Simulation Log");
    EXPECT_EQ(m_window->WindowDivider->cursor().shape(), Qt::SizeHorCursor);
}

TEST_F(SplitPanesTest, TheLogChosenUnderADocumentMovesInWhenTheDiagramReturns) {
    m_window->SetSplitMode(1);
    shell::ResizeDiagramWindows(false, false, true);
    m_window->ShowMainView(1);
    // An unlikely rectangle is set by hand so that a move made by the click would be seen. Placing
    // the log is left to ShowMainView(0).
    m_window->picSimulationLog->setGeometry(1, 1, 5, 5);
    m_window->ribToolbarSecondWindow[2]->click();
    EXPECT_EQ(m_window->picSimulationLog->geometry(), QRect(1, 1, 5, 5)) << "not moved while a document shows";
    m_window->ShowMainView(0);
    EXPECT_EQ(m_window->picSimulationLog->geometry(), m_window->SecondPaneRect());
    EXPECT_TRUE(shown(m_window->picSimulationLog));
}

TEST_F(SplitPanesTest, MainViewChoosesTheDocumentControls) {
    m_window->SetSplitMode(1);
    const auto& documents = *m_window->Documents;
    for (int32_t view = 0; view <= 4; ++view) {
        m_window->ShowMainView(view);
        // Views 1, 3 and 4 are text documents with the ruler and document toolbar. View 2, the
        // wire labels, has its own toolbar but shares the status bar. The stored kind is one less
        // than the view, so the diagram gives -1.
        const bool textDocument = view == 1 || view == 3 || view == 4;
        EXPECT_EQ(shell::Program().views.CurrentDocumentKind, view - 1);
        EXPECT_EQ(shown(documents.TXRuler1[0]), textDocument) << view;
        EXPECT_EQ(shown(m_window->picDocumentButtonBar), textDocument) << view;
        EXPECT_EQ(shown(m_window->ssDocumentToolbar), textDocument) << view;
        EXPECT_EQ(shown(documents.TXStatusBar1), view != 0) << view;
        EXPECT_EQ(shown(m_window->ssLabelToolbar), view == 2) << view;
        EXPECT_EQ(shown(m_window->WindowDivider), view == 0) << view;
        EXPECT_EQ(shown(documents.txMainDocument[0]), view == 1) << view;
        EXPECT_EQ(shown(m_window->picWireLabels), view == 2) << view;
        EXPECT_EQ(shown(documents.txMainDocument[2]), view == 3) << view;
        EXPECT_EQ(shown(documents.txMainDocument[3]), view == 4) << view;
        EXPECT_EQ(shown(m_window->picwindow[4]), view == 0) << "the second pane returns with the diagram";
    }
}

TEST_F(SplitPanesTest, ADocumentCoversTheDiagramsZoomAndSecondPaneControls) {
    m_window->SetSplitMode(1);
    shell::ResizeDiagramWindows(false, false, true);
    const auto& documents = *m_window->Documents;
    const std::array<QWidget*, 4> views = {documents.txMainDocument[0], m_window->picWireLabels,
                                           documents.txMainDocument[2], documents.txMainDocument[3]};
    for (int32_t view = 1; view <= 4; ++view) {
        m_window->ShowMainView(view);
        QWidget* document = views[static_cast<size_t>(view - 1)];
        for (QWidget* control : std::initializer_list<QWidget*>{m_window->picZoomPercent[0], m_window->pnlToolBarSecondWindow}) {
            const QPoint centre = control->mapTo(m_window.get(), control->rect().center());
            // The point has to lie inside the document, otherwise the widget found there would say
            // nothing about covering.
            ASSERT_TRUE(document->geometry().contains(document->parentWidget()->mapFrom(m_window.get(), centre)))
                << view << " " << control->objectName().toStdString();
            // childAt passes over hidden widgets and returns the topmost one, so the document or a
            // child of it must be shown above the control. A null result fails the check too.
            QWidget* top = m_window->childAt(centre);
            EXPECT_TRUE(top == document || document->isAncestorOf(top))
                << view << ": " << control->objectName().toStdString() << " is covered";
        }
    }
}

} // namespace
