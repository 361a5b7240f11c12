// The main window's layout outside the diagram panes: the toolbar band for
// the screen size, the right-hand panels, the status bar and the document controls.

#include "app/forms/shell/frmMain.h"

#include "app/base/program_state.h"
#include "app/documents/document_controls.h"
#include "app/documents/document_files.h"
#include "app/forms/shell/twips_geometry.h"
#include "app/projects/diagram_files.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMargins>
#include <QMenuBar>
#include <QPoint>
#include <QTabBar>
#include <algorithm>
#include <array>

using namespace twips_geometry;

namespace {

// Places the main window's fixed controls, in twips except where Qt pixels are set directly.
// SetStaticControlPositions does the work that depends on the screen: it sizes the band, fills its
// rows from left to right and lays out the status bar. It then calls SetDynamicControlPositions,
// which ties the right-hand panels and the status bar to the window's present size, and finishes
// the panels whose places follow from that. PlaceDocumentControls stacks the document's bars,
// rulers and text below the band's top edge, each taking its place from the one above.
constexpr int32_t kWidestHiddenDrawingTools = 968;  // pixels
constexpr int32_t kMainButtonsWidth = 6495;
constexpr int32_t kLayerButtonsWidth = 1575;
constexpr int32_t kDrawingToolsWidth = 2955;
constexpr int32_t kWireButtonsWidth = 4920;
constexpr int32_t kSpacingWidth = 5880;
constexpr int32_t kNarrowestRowThreeFiller = 120;
constexpr int32_t kDiagramSizeWidth = 1395;
constexpr int32_t kStatusLeftWidth = 3300;
constexpr int32_t kStatusTextWidth = 3300 - 810;
constexpr int32_t kStatusWideRoom = 3500;
constexpr int32_t kCommandBarsHeight = 720;
constexpr int32_t kMenuBarPixels = 22;
constexpr int32_t kDocumentButtonBarWidth = 11875;

} // namespace

void frmMain::SetStaticControlPositions() {
    const shell::ScreenTwips screen = ScreenSize();
    // The static layout depends on the screen alone, so an unchanged size has nothing to redo.
    // This return also skips the call to SetDynamicControlPositions below; a mere window resize
    // must call that method itself.
    if (screen.width == m_lastScreen.width && screen.height == m_lastScreen.height) return;
    m_lastScreen = screen;
    const int32_t sw = screen.width;
    pnlToolBar[12]->setEnabled(false);
    Place(pnlToolBar[11], 0, 0, sw, Height(pnlToolBar[0]) + Height(pnlToolBar[7]));
    for (const int32_t index : {7, 8, 17, 14, 15}) pnlToolBar[index]->show();
    // Must come before layOutRowTwo, which asks whether this panel is shown to decide where the
    // filler starts. A screen exactly 968 pixels wide still hides it; 969 shows it.
    pnlToolBar[13]->setVisible(TwipsToPixels(sw) > kWidestHiddenDrawingTools);
    Move(pnlToolBar[0], 0, 0);
    Move(pnlToolBar[7], 0, Height(pnlToolBar[0]));
    Move(pnlToolBar[6], Left(pnlToolBar[6]), 0);
    Move(pnlToolBar[8], Left(pnlToolBar[8]), Top(pnlToolBar[7]));
    layOutRowTwo(sw);
    layOutRowThree(sw);
    layOutStatusBar(sw);
    const int32_t colourBottom = Bottom(lblColor);
    Place(PowerSwitchImage, (Width(pnlToolBar[7]) - px(35)) / 2,
          colourBottom + (Height(pnlToolBar[7]) - colourBottom - px(32)) / 2 + px(1), px(35), px(32));
    // Moves panel 6 to its place at the right; the next line reads that place to set panel 2
    // against its left edge.
    SetDynamicControlPositions();
    Place(pnlToolBar[2], Left(pnlToolBar[6]) - kDiagramSizeWidth, 0, kDiagramSizeWidth, Height(pnlToolBar[2]));
    SetWidth(pnlToolBar[0], sw - Width(pnlToolBar[6]) - Width(pnlToolBar[2]) - px(6));
    // The title starts 32 pixels in and is 36 narrower than panel 0, which leaves 4 pixels free at
    // the right. Panel 0 must have its final width first.
    Place(pnlToolBar[3], px(32), Top(pnlToolBar[3]), Width(pnlToolBar[0]) - px(36), Height(pnlToolBar[0]) - px(2));
    SetHeight(pnlToolBar[5], Height(pnlToolBar[3]));
    pnlToolBar[12]->setEnabled(true);
    pnlToolBar[12]->show();
}

void frmMain::layOutRowTwo(int32_t sw) {
    const int32_t top = Top(pnlToolBar[7]);
    const int32_t height = Height(pnlToolBar[12]);
    Place(pnlToolBar[12], Width(pnlToolBar[7]), top, kMainButtonsWidth, height);
    Place(pnlToolBar[17], Right(pnlToolBar[12]), top, kLayerButtonsWidth, height);
    Place(pnlToolBar[13], Right(pnlToolBar[17]), top, kDrawingToolsWidth, height);
    // isVisibleTo asks whether the panel would show if the band did, so the answer holds even
    // while the band itself is hidden. With the drawing tools hidden the filler starts after panel
    // 17 and takes their room.
    const int32_t fillerLeft = pnlToolBar[13]->isVisibleTo(pnlToolBar[11]) ? Right(pnlToolBar[13])
                                                                           : Right(pnlToolBar[17]);
    // The filler ends where panel 8 begins in a window as wide as the screen: the 7 pixels are the
    // same right margin that SetDynamicControlPositions keeps beside panel 6.
    Place(pnlToolBar[18], fillerLeft, top, sw - fillerLeft - Width(pnlToolBar[6]) - Width(pnlToolBar[8]) - px(7),
          height);
}

void frmMain::layOutRowThree(int32_t sw) {
    const int32_t top = Bottom(pnlToolBar[12]);
    const int32_t height = Height(pnlToolBar[14]);
    Place(pnlToolBar[14], Width(pnlToolBar[7]), top, kWireButtonsWidth, height);
    Place(pnlToolBar[15], Right(pnlToolBar[14]), top, kSpacingWidth, height);
    int32_t filler = sw - px(7);
    // Panels 14 and 15 count with the widths set just above, together 4920 + 5880 = 10800 twips,
    // so they must be placed before this sum.
    for (const int32_t index : {7, 6, 8, 14, 15}) filler -= Width(pnlToolBar[index]);
    // On a narrow screen the remainder can be small or negative; the filler then keeps 120 twips
    // and reaches under or over its right-hand neighbours.
    Place(pnlToolBar[16], Right(pnlToolBar[15]), top, std::max(filler, kNarrowestRowThreeFiller), height);
}

void frmMain::layOutStatusBar(int32_t sw) {
    SetWidth(pnlstatus[0], kStatusLeftWidth);
    SetWidth(pnlstatus[1], kStatusTextWidth);
    pnlstatus[0]->show();
    pnlstatus[2]->show();
    Place(pnlstatus[2], kStatusLeftWidth - 15, Top(pnlstatus[2]), sw - kStatusLeftWidth + px(8),
          Height(pnlstatus[2]));
    const std::array<std::pair<int32_t, int32_t>, 3> pairs = {{{3, 6}, {4, 7}, {5, 8}}};
    for (const auto& [first, second] : pairs) {
        // Works in Qt pixels, unlike the twips around it: each second panel starts 2 pixels after
        // its partner's right edge and keeps its own height on the bar.
        pnlstatus[second]->move(pnlstatus[first]->x() + pnlstatus[first]->width() + 2, pnlstatus[second]->y());
    }
    // Panel 8 was moved by the loop, so its left edge is read only now. With a screen of 28800
    // twips and a left edge at 6000 it becomes 28800 - 6000 - 3500 = 19300 wide.
    SetWidth(pnlstatus[8], sw - Left(pnlstatus[8]) - kStatusWideRoom);
}

// The text control's bar, then each colour swatch after its divider with its
// label (at least as wide as its text), in one row where the width (twips)
// has room: the text control's bar keeps its full width where the whole row
// fits, else takes its own, and a swatch that its row cannot hold starts the
// next row. Returns the bar's height.
int32_t frmMain::layOutDocumentButtonBar(int32_t width) {
    std::array<int32_t, 2> labelWidths = {px(51), px(91)};
    std::array<int32_t, 2> groupWidths{};
    for (size_t n = 0; n < 2; ++n) {
        labelWidths[n] = std::max(labelWidths[n], px(lblMainDocumentButtonBarColor[n]->sizeHint().width()));
        // Counts what the loop below places: 10 pixels from divider to swatch, 27 for the swatch,
        // 8 before the label. A change to one of these needs the same change there, or the
        // wrapping test goes wrong.
        groupWidths[n] = px(10 + 27 + 8) + labelWidths[n];
    }
    QWidget* buttons = Documents->TXButtonBar1;
    // At 15 twips to a pixel and with the smallest labels this is 11875 + 1440 + 120 + 2040 =
    // 15475 twips; a narrower bar makes the text control's part shrink to its size hint.
    const int32_t wholeRow = kDocumentButtonBarWidth + groupWidths[0] + px(8) + groupWidths[1];
    const int32_t buttonsWidth =
        wholeRow <= width ? kDocumentButtonBarWidth : std::min(px(buttons->sizeHint().width()), width);
    Place(buttons, 0, 0, buttonsWidth, px(26));
    int32_t lineX = buttonsWidth;
    int32_t top = 0;
    for (size_t n = 0; n < 2; ++n) {
        // The test for lineX > 0 keeps a group that is too wide even for an empty row from
        // wrapping again and leaving a blank row above it.
        if (lineX > 0 && lineX + groupWidths[n] > width) {
            lineX = 0;
            top += px(26);
        }
        Place(lineMainDocumentButtonBarDivider[n], lineX, top + px(3), px(1), px(21) - px(3));
        Place(picMainDocumentButtonBarColor[n], lineX + px(10), top + px(5), px(27), px(16));
        Place(lblMainDocumentButtonBarColor[n], Right(picMainDocumentButtonBarColor[n]) + px(8), top + px(7),
              labelWidths[n], px(15));
        lineX = Right(lblMainDocumentButtonBarColor[n]) + px(8);
    }
    // top is the offset of the last row used, so one row gives 26 pixels and two give 52.
    return top + px(26);
}

// The menu bar and the tab toolbar fill the strip above the band.
void frmMain::placeCommandBars() {
    const int32_t width = centralWidget()->width();
    MenuBar->setGeometry(0, 0, width, kMenuBarPixels);
    // The tab toolbar gets what the menu bar leaves of the strip: at 15 twips to a pixel, 720 / 15
    // - 22 = 26 pixels.
    TabToolbar->setGeometry(0, kMenuBarPixels, width, TwipsToPixels(kCommandBarsHeight) - kMenuBarPixels);
}

void frmMain::SetDynamicControlPositions() {
    placeCommandBars();
    // Measured from the window's width, not the screen's, so these panels stay at the window's
    // right edge while the rest of the band keeps its screen-wide layout.
    const int32_t left = px(width()) - Width(pnlToolBar[6]) - px(7);
    Move(pnlToolBar[6], left, Top(pnlToolBar[6]));
    Move(pnlToolBar[8], left - Width(pnlToolBar[8]), Top(pnlToolBar[8]));
    Move(pnlToolBar[2], left - Width(pnlToolBar[2]), Top(pnlToolBar[2]));
    const int32_t statusTop = ScaleHeightTwips() - Height(pnlstatus[0]) + 12;
    Move(pnlstatus[0], Left(pnlstatus[0]), statusTop);
    Move(pnlstatus[2], Left(pnlstatus[2]), statusTop);
    // Comes last because it compares the title with the new place of panel 2.
    keepTitleInSight();
}

// The title panel is as wide as the screen; in a narrower window the
// right-hand panels, which follow the window's edge, cover its end. The name
// is centred and fitted in the part left in sight, which is the whole panel
// in a window as wide as the screen.
void frmMain::keepTitleInSight() {
    auto* title = static_cast<QLabel*>(pnlToolBar[3]);
    const int32_t titleLeft = title->mapTo(pnlToolBar[11], QPoint(0, 0)).x();
    // A title at 32 that is 1000 wide, with panel 2 at 900, has 132 pixels covered. The clamp
    // gives 0 when nothing overlaps and at most the whole title.
    const int32_t covered = std::clamp(titleLeft + title->width() - pnlToolBar[2]->x(), 0, title->width());
    // An unchanged margin needs no new fitting of the name, which keeps repeated calls cheap.
    if (title->contentsMargins().right() == covered) return;
    title->setContentsMargins(0, 0, covered, 0);
    projects::RefitDiagramTitle(*title);
}

void frmMain::SetToolBarPosition(int32_t position) {
    pnlToolBar[11]->hide();
    placeBandBelowCommandBars();
    if (position != kToolBarOutOfTheWay) pnlToolBar[11]->show();
    SetDynamicControlPositions();
    // Waiting events are handled before the divider is placed, so other handlers can run in the
    // middle of this method.
    QCoreApplication::processEvents();
    PlaceWindowDivider(shell::Program().views.SplitMode);
}

void frmMain::placeBandBelowCommandBars() {
    Move(pnlToolBar[0], Left(pnlToolBar[0]), 0);
    Move(pnlToolBar[11], Left(pnlToolBar[11]), kCommandBarsHeight);
}

// A band moved out of the way leaves the panes its room.
int32_t frmMain::BandBottomTwips() const {
    return pnlToolBar[11]->isHidden() ? Top(pnlToolBar[11]) : Bottom(pnlToolBar[11]);
}

void frmMain::placeDocumentControls() { PlaceDocumentControls(); }

void frmMain::PlaceDocumentControls() {
    const int32_t left = Left(pnlToolBar[11]);
    const int32_t top = Top(pnlToolBar[11]);
    const int32_t width = ScaleWidthTwips() + px(1);
    const int32_t statusTop = ScaleHeightTwips() - px(20);
    for (QFrame* toolbar : {ssDocumentToolbar, ssLabelToolbar}) {
        Place(toolbar, left, top, width, Height(toolbar));
        toolbar->update();
    }
    // layOutDocumentButtonBar places the bar's children and returns its height, so a second row of
    // swatches pushes the rulers and the text down.
    Place(picDocumentButtonBar, left, Bottom(ssDocumentToolbar), width, layOutDocumentButtonBar(width));
    picDocumentButtonBar->update();
    Place(Documents->TXStatusBar1, left, statusTop, width, px(20));
    QWidget* horizontalRuler = Documents->TXRuler1[0];
    QWidget* verticalRuler = Documents->TXRuler1[1];
    Place(horizontalRuler, left, Bottom(picDocumentButtonBar), width, px(25));
    const int32_t rulerTop = Top(horizontalRuler) + px(25);
    // The ruler fills the height between the horizontal ruler and the status bar; the main
    // document copies that height below.
    Place(verticalRuler, left, rulerTop, px(25), statusTop - rulerTop);
    Place(Documents->txMainDocument[0], Left(verticalRuler) + px(25), rulerTop, width - Width(verticalRuler),
          Height(verticalRuler));
    const int32_t labelsTop = Bottom(ssDocumentToolbar) - px(1);
    // Covers the button bar, rulers and text area as one sheet, from a pixel above the toolbar's
    // bottom to a pixel below the status bar's top.
    Place(picWireLabels, left, labelsTop, width, statusTop + px(1) - labelsTop);
    // Uses the panel's own pixel rectangle, so the panel must have been placed first.
    Documents->txMainDocument[documents::kWireLabelSheet]->setGeometry(picWireLabels->rect());
}
