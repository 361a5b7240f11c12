// The page overview: its children, the thumbnails drawn as they come into
// view, selection by clicking, the tip and the zoom.

#include "app/forms/output/page_overview.h"

#include "app/base/picture_box.h"
#include "app/base/standard_colors.h"
#include "app/output/page_selection.h"
#include "platform/gdi/basics.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"
#include "tr10.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

namespace page_overview {

namespace gdi = platform::gdi;

// Shows a document's pages as a scrollable grid of thumbnails, where a click toggles a page's
// selection and a resting pointer brings up a tip. A zoom change rebuilds the grid in
// SizeThumbnails and then redraws it, and that order matters because the redraw relies on the
// array sizes set there. A page is drawn into a hidden picture, kept as an image and copied into
// the visible one, so that scrolling can reuse it. The drawn flags and the kept images share one
// index and must change together. Unselected pages appear in inverted colours, selected ones in
// their own.
constexpr int32_t kLightYellow = 0xC0FFFF;
constexpr int32_t kOverviewGrey = static_cast<int32_t>(gdi::rgb(235, 235, 235));
constexpr int32_t kBarThickness = 17;
constexpr int kHorizontalSmallChange = 5;
constexpr int kLargeChange = 25;
// Milliseconds the pointer must rest before the tip shows, as each move to a new point restarts
// the timer.
constexpr int kTipDelay = 250;
// Past this many bytes of kept thumbnail pictures those out of view are let
// go; they are drawn again when they come back into view.
constexpr qsizetype kKeptPictureBytes = qsizetype{128} * 1024 * 1024;

template <typename Widget>
Widget* named(Widget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// Paints the pixels inside (left, top) .. (right, bottom), both included,
// in their opposite colours.
void invertPixels(platform::Handle deviceContext, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    // R2_NOT flips whatever is already there and ignores the brush's colour, so a second call with
    // the same bounds restores the pixels. The old mix, pen and brush are put back because the
    // device context is used for other drawing too.
    const int32_t oldMix = gdi::setROP2(deviceContext, gdi::R2_NOT);
    const platform::Handle oldPen = gdi::selectObject(deviceContext, gdi::getStockObject(gdi::StockObject::NullPen));
    const platform::Handle oldBrush =
        gdi::selectObject(deviceContext, gdi::getStockObject(gdi::StockObject::WhiteBrush));
    // With the null pen the brush leaves the last column and row out.
    gdi::rectangle(deviceContext, left, top, right + 2, bottom + 2);
    gdi::selectObject(deviceContext, oldBrush);
    gdi::selectObject(deviceContext, oldPen);
    gdi::setROP2(deviceContext, oldMix);
}

} // namespace page_overview

namespace po = page_overview;

// No thumbnails are sized here: the grid is first made by SizeThumbnails, which every zoom change
// runs.
PageOverview::PageOverview(output::PreviewPages& pages, QWidget* parent) : QWidget(parent), m_pages(pages) {
    setObjectName("PageOverview");
    buildControls();
    layOutControls();
}

PageOverview::~PageOverview() = default;

// The frame is the parent of both pictures, the bars and the corner. Qt stacks later siblings
// above earlier ones, so the bars and the corner, made after the thumbnail picture, cover its
// edges.
void PageOverview::buildControls() {
    picOverview[0] = po::named(new PictureBox(0, this), "picOverview(0)");
    picOverview[0]->setBackColor(po::kLightYellow);
    picOverview[1] = po::named(new PictureBox(1, picOverview[0]), "picOverview(1)");
    picOverview[1]->setBackColor(po::kOverviewGrey);
    // Without tracking Qt reports moves only while a button is held, and the tip would not start
    // on plain hovering.
    picOverview[1]->setMouseTracking(true);
    picOverview[1]->installEventFilter(this);
    picOverview[2] = po::named(new PictureBox(2, picOverview[0]), "picOverview(2)");
    picOverview[2]->setBackColor(shell::kWhiteRgb);
    // Pages are drawn into it by the printer's mapping, reduced by the zoom.
    picOverview[2]->UsePictureDrawing();
    picOverview[2]->hide();
    HScroll1 = po::named(new QScrollBar(Qt::Horizontal, picOverview[0]), "HScroll1(1)");
    HScroll1->setSingleStep(po::kHorizontalSmallChange);
    HScroll1->setPageStep(po::kLargeChange);
    VScroll1 = po::named(new QScrollBar(Qt::Vertical, picOverview[0]), "VScroll1(1)");
    VScroll1->setPageStep(po::kLargeChange);
    for (QScrollBar* bar : {HScroll1, VScroll1}) {
        // The range is set before the signal is connected, so barsMoved cannot run while the
        // controls are still being built.
        bar->setRange(0, 0);
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, this, &PageOverview::barsMoved);
    }
    picCorner = po::named(new QWidget(picOverview[0]), "picCorner");
    picCorner->setFocusPolicy(Qt::StrongFocus);
    picCorner->setAutoFillBackground(true);
    picCorner->hide();
    TipTimer = po::named(new QTimer(this), "TipTimer");
    TipTimer->setInterval(po::kTipDelay);
    connect(TipTimer, &QTimer::timeout, this, &PageOverview::TipTimer_Timer);
}

// This places the controls only; the bars' ranges and the thumbnails are renewed by
// RedrawOverview.
void PageOverview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOutControls();
}

// The frame fills the widget, the thumbnail picture the frame; the bars sit
// at the frame's bottom and right edges over the picture.
void PageOverview::layOutControls() {
    picOverview[0]->setGeometry(rect());
    picOverview[1]->setGeometry(picOverview[0]->rect());
    const int32_t width = picOverview[0]->width();
    const int32_t height = picOverview[0]->height();
    // Needs the frame's new size, so it comes after the frame is placed. In a 400 by 300 frame
    // with both bars the view is 383 by 283, and the corner fills the 17 by 17 pixels left over.
    const QSize shown = view();
    HScroll1->setGeometry(0, height - po::kBarThickness, std::max(shown.width(), 0), po::kBarThickness);
    VScroll1->setGeometry(width - po::kBarThickness, 0, po::kBarThickness, std::max(shown.height(), 0));
    picCorner->setGeometry(width - po::kBarThickness, height - po::kBarThickness, po::kBarThickness,
                           po::kBarThickness);
}

// ---- Geometry ----

QPoint PageOverview::scroll() const {
    // A hidden bar counts as 0 whatever value it holds. isVisibleTo asks whether the bar would
    // show along with this widget, so the answer is right even before the window is on screen.
    return {HScroll1->isVisibleTo(this) ? HScroll1->value() : 0, VScroll1->isVisibleTo(this) ? VScroll1->value() : 0};
}

// The result can be negative in a frame thinner than a bar, which is why layOutControls limits the
// bar lengths to 0.
QSize PageOverview::view() const {
    return {picOverview[0]->width() - (VScroll1->isVisibleTo(this) ? po::kBarThickness : 0),
            picOverview[0]->height() - (HScroll1->isVisibleTo(this) ? po::kBarThickness : 0)};
}

// Rows and columns count from 1, the index from 0, row by row: with 4 columns, row 2, column 3 is
// index 6.
int32_t PageOverview::pageIndex(int32_t row, int32_t column) const { return (row - 1) * m_grid.columns + column - 1; }

QRect PageOverview::ThumbnailRect(int32_t row, int32_t column) const {
    return m_grid.ThumbnailRect(row, column, scroll());
}

int32_t PageOverview::ThumbnailVisibility(int32_t row, int32_t column) const {
    return m_grid.ThumbnailVisibility(row, column, scroll(), view());
}

int32_t PageOverview::PageAtPoint(int32_t x, int32_t y, int32_t& row, int32_t& column) const {
    return m_grid.PageAtPoint(QPoint(x, y), scroll(), row, column);
}

void PageOverview::SizeThumbnails() {
    m_grid = output::MakeThumbnailGrid(m_pages);
    // One pixel less than the grid's thumbnail size: for a width of 100 the picture has columns 0
    // to 98, and drawThumbnail copies columns 1 to 98 as the inside.
    picOverview[2]->resize(std::max(m_grid.width - 1, 1), std::max(m_grid.height - 1, 1));
    picOverview[2]->Surface();
    const auto pages = static_cast<size_t>(std::max(m_grid.rows * m_grid.columns, 0));
    // Both arrays are replaced whole, because pictures of the former size no longer fit their
    // frames. RedrawOverview refills them without resizing.
    m_drawn.assign(pages, false);
    m_pictures.assign(pages, QImage());
}

void PageOverview::SetOverviewScrollBars() {
    const output::OverviewBars bars =
        output::DecideOverviewBars(picOverview[0]->size(), po::kBarThickness, po::kBarThickness, m_grid);
    // Changing a range can move a bar's value and emit valueChanged. The flag keeps barsMoved from
    // redrawing while one bar is set and the other is not.
    m_settingBars = true;
    HScroll1->setVisible(bars.horizontal);
    HScroll1->setRange(0, std::max(bars.horizontalMaximum, 0));
    VScroll1->setVisible(bars.vertical);
    VScroll1->setRange(0, std::max(bars.verticalMaximum, 0));
    picCorner->setVisible(bars.horizontal && bars.vertical);
    // Runs after both bars are shown or hidden, since view() derives their lengths from that
    // visibility.
    layOutControls();
    m_settingBars = false;
}

// ---- Drawing ----

void PageOverview::RedrawOverview() {
    picOverview[1]->setGeometry(picOverview[0]->rect());
    // The bars come first because their values and visibility decide where the thumbnails lie and
    // which are in view.
    SetOverviewScrollBars();
    std::fill(m_drawn.begin(), m_drawn.end(), false);
    std::fill(m_pictures.begin(), m_pictures.end(), QImage());
    drawEmptyThumbnails();
    DrawVisibleThumbnails();
}

// The background, and every thumbnail white in a black frame.
void PageOverview::drawEmptyThumbnails() {
    // This wipes the thumbnails drawn before, so a caller must follow it with their pictures, kept
    // or drawn anew.
    picOverview[1]->Surface();
    picOverview[1]->Cls();
    const platform::Handle dc = picOverview[1]->hDC();
    for (int32_t row = 1; row <= m_grid.rows; ++row) {
        for (int32_t column = 1; column <= m_grid.columns; ++column) {
            const QRect box = ThumbnailRect(row, column);
            RECTANGLEFILLABS(dc, box.left(), box.top(), box.right(), box.bottom(), shell::kBlackRgb, shell::kWhiteRgb, 0, 1);
        }
    }
}

void PageOverview::DrawVisibleThumbnails() {
    picOverview[2]->Cls();
    for (int32_t row = 1; row <= m_grid.rows; ++row) {
        for (int32_t column = 1; column <= m_grid.columns; ++column) {
            const size_t page = static_cast<size_t>(pageIndex(row, column));
            // Skips pages already drawn or out of view, and any index beyond the flags when the
            // grid and the arrays differ in size.
            if (page >= m_drawn.size() || m_drawn[page] || ThumbnailVisibility(row, column) == 0) continue;
            m_drawn[page] = true;
            drawThumbnail(row, column);
        }
    }
    picOverview[1]->update();
}

// Draws the page into the single-page picture and copies its inside into
// the thumbnail's frame.
void PageOverview::drawThumbnail(int32_t row, int32_t column) {
    const bool combined = m_pages.layout.inputs().pageUsage == output::kCombinedPages;
    const ThumbnailDrawing& draw = combined ? DrawCombinedThumbnail : DrawIndividualThumbnail;
    const platform::Handle single = picOverview[2]->hDC();
    if (draw) draw(single, row, column, m_pages.pageWidth(), m_pages.pageHeight(), 0, 0, m_pages.scale(), m_pages.zoom);
    // A thumbnail of less than three pixels has no inside to show.
    if (m_grid.width < 3 || m_grid.height < 3) return;
    // copy() makes a separate image, so drawing the next page into the shared picture leaves this
    // one intact. It is kept in its own colours; the selection is applied when it is shown.
    m_pictures[static_cast<size_t>(pageIndex(row, column))] =
        picOverview[2]->Surface().copy(1, 1, m_grid.width - 2, m_grid.height - 2);
    showThumbnailPicture(row, column);
}

void PageOverview::showThumbnailPicture(int32_t row, int32_t column) {
    const QImage& picture = m_pictures[static_cast<size_t>(pageIndex(row, column))];
    if (picture.isNull()) return;
    const QRect box = ThumbnailRect(row, column);
    {
        // The painter ends with this block, before InvertThumbnail draws on the same picture
        // through its device context.
        QPainter painter(&picOverview[1]->Surface());
        painter.drawImage(box.topLeft() + QPoint(1, 1), picture);
    }
    // The selection is looked up at each showing, so a kept picture stays usable after its page
    // was toggled out of view.
    if (!output::PageIsSelected(m_pages.selection, row, column)) {
        InvertThumbnail(picOverview[1]->hDC(), row, column);
    }
}

// For a box from column 10 to 109 this flips columns 12 to 108, leaving the frame and the column
// just inside its left edge alone. It does not touch the selection, so callers must flip once for
// each change of state.
void PageOverview::InvertThumbnail(platform::Handle deviceContext, int32_t row, int32_t column) {
    const QRect box = ThumbnailRect(row, column);
    po::invertPixels(deviceContext, box.left() + 2, box.top() + 2, box.right() - 1, box.bottom() - 1);
}

// A scroll shows the thumbnails drawn before from their pictures and draws
// only those that come into view for the first time.
void PageOverview::barsMoved() {
    if (m_settingBars) return;
    // Memory is freed first, judged by the new scroll position. Then come the empty frames, the
    // kept pictures and the pages still to be drawn; RedrawOverview would discard the kept ones.
    forgetPicturesOutOfView();
    drawEmptyThumbnails();
    for (int32_t row = 1; row <= m_grid.rows; ++row) {
        for (int32_t column = 1; column <= m_grid.columns; ++column) showThumbnailPicture(row, column);
    }
    DrawVisibleThumbnails();
}

void PageOverview::forgetPicturesOutOfView() {
    qsizetype kept = 0;
    // Pages without a picture add 0. At four bytes a pixel a 500 by 700 picture takes 1,400,000
    // bytes, so about 95 fit under the limit.
    for (const QImage& picture : m_pictures) kept += picture.sizeInBytes();
    if (kept <= po::kKeptPictureBytes) return;
    for (int32_t row = 1; row <= m_grid.rows; ++row) {
        for (int32_t column = 1; column <= m_grid.columns; ++column) {
            if (ThumbnailVisibility(row, column) != 0) continue;
            const auto page = static_cast<size_t>(pageIndex(row, column));
            m_pictures[page] = QImage();
            // Cleared along with the picture; otherwise DrawVisibleThumbnails would skip the page
            // and leave its frame empty when it scrolls back.
            m_drawn[page] = false;
        }
    }
}

// ---- Selection ----

int32_t PageOverview::CountSelectedPages() const { return output::CountSelectedPages(m_pages.selection); }

void PageOverview::ShowSelectedPageCount() {
    if (ShowSelectedCountText) ShowSelectedCountText(output::SelectedPageCountText(CountSelectedPages()));
}

void PageOverview::SetAllPageSelections(int16_t flag) {
    output::PageSelection& selection = m_pages.selection;
    for (int32_t row = 1; row <= selection.rows; ++row) {
        for (int32_t column = 1; column <= selection.columns; ++column) {
            // Flipping a page that already has the flag would show it in the wrong state, so only
            // real changes are inverted. The count and the repaint are left to the callers.
            if (selection.at(row, column) == flag) continue;
            selection.at(row, column) = flag;
            InvertThumbnail(picOverview[1]->hDC(), row, column);
        }
    }
}

void PageOverview::SelectAllPages() {
    SetAllPageSelections(output::kPageSelected);
    ShowSelectedPageCount();
    picOverview[1]->update();
}

void PageOverview::ClearAllSelections() {
    SetAllPageSelections(output::kPageNotSelected);
    ShowSelectedPageCount();
    picOverview[1]->update();
}

// Changes the selection only; the grid and the kept pictures are not resized with it.
void PageOverview::ResizePageSelection(int32_t rows, int32_t columns) {
    output::ResizePageSelection(m_pages.selection, rows, columns);
}

void PageOverview::TogglePageSelection(int32_t row, int32_t column) {
    output::PageSelection& selection = m_pages.selection;
    // Pages outside the selection are ignored: with 2 rows and 3 columns, row 3 or column 0 does
    // nothing.
    if (row < 1 || column < 1 || row > selection.rows || column > selection.columns) return;
    selection.at(row, column) =
        selection.at(row, column) == output::kPageSelected ? output::kPageNotSelected : output::kPageSelected;
    ShowSelectedPageCount();
    InvertThumbnail(picOverview[1]->hDC(), row, column);
    picOverview[1]->update();
}

// Flips the display of the selected pages without changing the selection, so a second call undoes
// the first. It requests no repaint itself.
void PageOverview::InvertSelectedThumbnails() {
    for (int32_t row = 1; row <= m_pages.selection.rows; ++row) {
        for (int32_t column = 1; column <= m_pages.selection.columns; ++column) {
            if (output::PageIsSelected(m_pages.selection, row, column)) {
                InvertThumbnail(picOverview[1]->hDC(), row, column);
            }
        }
    }
}

void PageOverview::thumbnailPressed(QPoint point) {
    int32_t row = 0;
    int32_t column = 0;
    // 0 means that no page lies under the point, so such a click changes nothing.
    if (PageAtPoint(point.x(), point.y(), row, column) == 0) return;
    TogglePageSelection(row, column);
}

// ---- Zoom ----

void PageOverview::IncreaseZoom() {
    // At the limit nothing is redrawn, which keeps the thumbnails already made.
    if (m_pages.zoom >= output::kMaximumOverviewZoom) return;
    SetZoom(output::IncreasedZoom(m_pages.zoom));
}

void PageOverview::DecreaseZoom() {
    if (m_pages.zoom <= output::kMinimumOverviewZoom) return;
    SetZoom(output::DecreasedZoom(m_pages.zoom));
}

// All zoom changes in this class pass through here; the value is taken as given, without a range
// check.
void PageOverview::SetZoom(float zoom) {
    m_pages.zoom = zoom;
    zoomChanged();
}

// toInt gives 0 for text that is not a whole number, so "75" passes 75 on but "75%" passes 0.
void PageOverview::EnterZoomBox(const QString& text) { SetZoom(output::ZoomFromPercent(text.trimmed().toInt())); }

// Fits to the whole frame, without taking off the space of bars now showing.
float PageOverview::AutoFitZoom() const { return output::AutoFitZoom(m_pages, picOverview[0]->size()); }

void PageOverview::AutoFitZoomToDisplay() { SetZoom(AutoFitZoom()); }

void PageOverview::zoomChanged() {
    if (ShowZoomText) ShowZoomText(QString::number(output::ZoomPercent(m_pages.zoom)));
    SizeThumbnails();
    RedrawOverview();
}

// ---- Tip ----

bool PageOverview::eventFilter(QObject* watched, QEvent* event) {
    // Events of the thumbnail picture are only observed: they go on to the base filter, so the
    // picture still gets them.
    if (watched != picOverview[1]) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) thumbnailPressed(press->position().toPoint());
    } else if (event->type() == QEvent::MouseMove) {
        mouseMovedTo(static_cast<QMouseEvent*>(event)->position().toPoint());
    } else if (event->type() == QEvent::Leave) {
        ResetTip();
    }
    return QWidget::eventFilter(watched, event);
}

void PageOverview::mouseMovedTo(QPoint point) {
    // A repeated event at the same point must not hide a tip already shown or restart the wait.
    if (point == m_tipPoint) return;
    ResetTip();
    m_tipPoint = point;
    TipTimer->start();
}

void PageOverview::TipTimer_Timer() {
    // The timer repeats by default, so it is stopped to fire once for each rest of the pointer.
    TipTimer->stop();
    int32_t row = 0;
    int32_t column = 0;
    QString text;
    if (PageAtPoint(m_tipPoint.x(), m_tipPoint.y(), row, column) != 0) {
        text = output::PageTipText(row, column, output::PageIsSelected(m_pages.selection, row, column));
    }
    // The text is stored on the picture as well as shown, since TipText reads it from there;
    // between pages it is empty.
    picOverview[1]->setToolTip(text);
    if (!text.isEmpty()) QToolTip::showText(picOverview[1]->mapToGlobal(m_tipPoint), text, picOverview[1]);
}

// Ends a pending wait as well as a shown tip, so that no tip appears after the pointer has left.
void PageOverview::ResetTip() {
    TipTimer->stop();
    picOverview[1]->setToolTip(QString());
    QToolTip::hideText();
}

QString PageOverview::TipText() const { return picOverview[1]->toolTip(); }
