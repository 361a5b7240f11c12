// The diagram area's layout for the split mode: the panes' containers and
// pictures, the scroll bars, the zoom groups, the second pane's toolbar and
// contents, and the divider kept inside the window.

#include "app/forms/shell/frmMain.h"

#include "app/base/program_state.h"
#include "app/base/view_state.h"
#include "app/documents/document_controls.h"
#include "app/forms/shell/command_states.h"
#include "app/forms/shell/divider_drag.h"
#include "app/forms/shell/picture_box.h"
#include "app/forms/shell/twips_geometry.h"
#include "tr10.h"

#include <QComboBox>
#include <QLayout>
#include <QFrame>
#include <QScrollBar>
#include <QToolButton>

using namespace twips_geometry;

namespace {

// The thickness in pixels of the vertical and the horizontal bars alike. Most of the layout passes
// it through px(), but SecondPaneRect works in the widgets' own pixels and adds it raw.
constexpr int32_t kBarPixels = 17;
constexpr int32_t kDividerPixels = 9;
constexpr int32_t kDividerBottomRoom = 100; // pixels

} // namespace

void frmMain::placePanes() { PlacePanes(shell::Program().views.SplitMode); }

// setVisibility reaches only the second pane's bars; the first pane's bars are placed but never
// shown or hidden here.
void frmMain::placeScrollBars(bool setVisibility) {
    PlaceVScrollBars(shell::Program().views.SplitMode, setVisibility);
    PlaceHScrollBars(shell::Program().views.SplitMode, setVisibility);
}

void frmMain::placeZoomControls() { PlaceZoomControls(); }

// Derives both containers from the divider's current geometry, so the divider has to be placed
// first. The scroll bars and zoom controls read the containers' edges in turn and have to be
// placed after this.
void frmMain::PlacePanes(int32_t mode) {
    // The window may still be hidden, when its layout has not run yet.
    layout()->activate();
    const int32_t w = ScaleWidthTwips();
    const int32_t h = ScaleHeightTwips();
    const int32_t b = BandBottomTwips();
    const int32_t s = Height(pnlstatus[0]);
    const int32_t v = px(kBarPixels);
    const int32_t hs = px(kBarPixels);
    const int32_t t2 = Height(pnlToolBarSecondWindow);
    const int32_t dl = Left(WindowDivider);
    const int32_t dt = Top(WindowDivider);
    const int32_t dw = Width(WindowDivider);
    const int32_t dh = Height(WindowDivider);
    PictureBox* c0 = picwindow[3];
    PictureBox* c1 = picwindow[4];
    if (mode == 1) {
        // Side by side. Each container leaves a strip for its vertical bar: with the divider at
        // 400, 9 wide, a 17 wide bar and a window of 1000, the left pane is 383 wide and its bar
        // fills 383 to 400; the right pane starts at 409, is 574 wide and leaves 983 to 1000 for
        // its bar.
        Place(c0, 0, b, dl - v, h - b - hs - s);
        Place(c1, dl + dw, b + t2, w - dl - v - dw, h - b - t2 - hs - s);
    } else if (mode == 2) {
        // Stacked. The upper pane ends one bar height above the divider, so the status panel's
        // height is taken off the lower pane only.
        Place(c0, 0, b, w - v, dt - b - hs);
        Place(c1, 0, dt + dh + t2, w - v, h - dt - dh - t2 - s - hs);
    } else {
        // With a single pane the second container keeps its old geometry; only its toolbar is
        // hidden.
        Place(c0, 0, b, w - v, h - b - hs - s);
        pnlToolBarSecondWindow->hide();
    }
    for (const int32_t pane : {0, 1}) {
        const int32_t overlap = GETDISPLAYOVERLAPSIZE(pane);
        const QWidget* container = picwindow[3 + pane];
        // The picture is larger than its container by the overlap on every side: a container 500
        // wide with an overlap of 20 gets a picture 540 wide starting at -20. Both panes are sized
        // in every mode.
        picwindow[pane]->setGeometry(-overlap, -overlap, container->width() + 2 * overlap,
                                     container->height() + 2 * overlap);
    }
    if (mode != 1 && mode != 2) return;
    // Fills the height t2 that was kept free above the second container, and reaches over the
    // vertical bar's width as well.
    Place(pnlToolBarSecondWindow, Left(c1), Top(c1) - t2, Width(c1) + px(kBarPixels), t2);
    m_commandStates->LayOutSecondPaneToolbar();
    pnlToolBarSecondWindow->show();
    pnlToolBarSecondWindow->update();
    // SecondPaneRect reads the second container, so this is correct only after the container has
    // been placed above.
    Documents->picActiveHelp->setGeometry(SecondPaneRect());
    placeSecondPaneContents(shell::Program().views.SecondPaneView);
}

QRect frmMain::SecondPaneRect() const {
    const PictureBox* c1 = picwindow[4];
    // The container together with its scroll bar strips, so that what is placed here covers the
    // bars too: 574 by 300 becomes 591 by 318.
    return {c1->x(), c1->y(), c1->width() + kBarPixels, c1->height() + kBarPixels + 1};
}

// While the diagram is the main view the workbook, notes or simulation log
// chosen for the second pane moves into it.
void frmMain::placeSecondPaneContents(int32_t view) {
    const QRect area = SecondPaneRect();
    if (shell::Program().views.MainView != 0) return;
    // The document array is indexed by the view number less one. A view that matches none of these
    // three tests moves nothing.
    if (view == shell::kWorkbookView) Documents->txMainDocument[shell::kWorkbookView - 1]->setGeometry(area);
    if (view == shell::kNotesView) Documents->txMainDocument[shell::kNotesView - 1]->setGeometry(area);
    if (view == shell::kSimulationLogPane) picSimulationLog->setGeometry(area);
}

void frmMain::PlaceVScrollBars(int32_t mode, bool setVisibility) {
    const QWidget* c0 = picwindow[3];
    const QWidget* c1 = picwindow[4];
    const int32_t v = px(kBarPixels);
    // The first container starts at 0 in every mode, so its width is also its right edge. The same
    // holds for the second container in mode 2, but not in mode 1, where Right is needed.
    Place(VScrollWindow[0], Width(c0), Top(c0), v, Height(c0));
    if (mode == 1) Place(VScrollWindow[1], Right(c1), Top(c1), v, Height(c1));
    if (mode == 2) Place(VScrollWindow[1], Width(c1), Top(c1), v, Height(c1));
    if (setVisibility) VScrollWindow[1]->setVisible(mode == 1 || mode == 2);
}

void frmMain::PlaceHScrollBars(int32_t mode, bool setVisibility) {
    const QWidget* c0 = picwindow[3];
    const QWidget* c1 = picwindow[4];
    const int32_t z = ZoomGroupWidthTwips();
    const int32_t hs = px(kBarPixels);
    // The zoom group takes the left end of the strip below the container and the bar the rest: a
    // group 120 wide under a container 383 wide leaves a bar of 263 starting at 120.
    Place(HScrollWindow[0], z, Bottom(c0), Width(c0) - z, hs);
    if (mode == 1) Place(HScrollWindow[1], Left(c1) + z, Bottom(c1), Width(c1) - z, hs);
    if (mode == 2) Place(HScrollWindow[1], z, Bottom(c1), Width(c1) - z, hs);
    if (setVisibility) HScrollWindow[1]->setVisible(mode == 1 || mode == 2);
}

int32_t frmMain::ZoomGroupWidthTwips() const {
    // Measured on the first pane's controls but used for both panes, so the two groups need equal
    // widths or the second bar would overlap its group or leave a gap.
    return Width(cmdZoomOut[0]) + Width(cmdZoomIn[0]) + Width(picZoomPercent[0]);
}

void frmMain::PlaceZoomControls() {
    for (const int32_t pane : {0, 1}) {
        const QWidget* container = picwindow[3 + pane];
        const int32_t top = Bottom(container);
        // Each control is placed against the right edge of the one before it, so the three moves
        // must keep this order.
        Move(cmdZoomOut[pane], Left(container), top);
        Move(cmdZoomIn[pane], Right(cmdZoomOut[pane]), top);
        Move(picZoomPercent[pane], Right(cmdZoomIn[pane]), top - 15);
    }
}

void frmMain::PlaceWindowDivider(int32_t mode) {
    const int32_t w = ScaleWidthTwips();
    const int32_t h = ScaleHeightTwips();
    if (mode == 1) {
        // A reference into the settings: a correction made here is kept as the new divider
        // position, and enlarging the window again does not bring back the old one.
        int32_t& stored = shell::Program().Settings.dividerLeft;
        if (stored > w - px(kDividerRightRoom)) stored = w - px(kDividerRightRoom);
        const int32_t top = BandBottomTwips();
        // Ends one unit short of the status panel's top.
        Place(WindowDivider, stored, top, px(kDividerPixels), Top(pnlstatus[0]) - top - 1);
    } else if (mode == 2) {
        int32_t& stored = shell::Program().Settings.dividerTop;
        // A divider too low is not moved to the limit but to just below the middle: in a window
        // 600 pixels high the limit is 500, so a stored 550 becomes 305.
        if (stored > h - px(kDividerBottomRoom)) stored = h / 2 + px(5);
        Place(WindowDivider, 0, stored, px(width()) - px(2), px(kDividerPixels));
    }
}
