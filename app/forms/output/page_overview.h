// The page overview on the left of the diagram print preview: every page of
// the grid as a thumbnail, drawn when it comes into view, clicked to select
// or unselect it for printing, with its scroll bars, tip and zoom.
#pragma once

#include "app/output/page_overview_layout.h"
#include "app/output/preview_pages.h"
#include "platform/handles/handle_registry.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class PictureBox;
class QScrollBar;
class QTimer;

class PageOverview : public QWidget {
    Q_OBJECT
public:
    // Draws page (row, column) into a device context as a thumbnail: a page of
    // width x height page pixels at the print scale and the zoom, its corner
    // at (left, top), which are 0 here.
    using ThumbnailDrawing = std::function<void(platform::Handle deviceContext, int32_t row, int32_t column,
                                                int32_t width, int32_t height, int32_t left, int32_t top,
                                                float scale, float zoom)>;

    // The children laid out over the widget's area; nothing is drawn until
    // SizeThumbnails and RedrawOverview run.
    explicit PageOverview(output::PreviewPages& pages, QWidget* parent = nullptr);
    ~PageOverview() override;

    // ---- What the preview sets ----
    // By page usage: Individual, Combined.
    ThumbnailDrawing DrawIndividualThumbnail;
    ThumbnailDrawing DrawCombinedThumbnail;
    // The "Pages Selected" panel's text, after every change of the selection.
    std::function<void(const QString& text)> ShowSelectedCountText;
    // The zoom box's text, after every change of the zoom.
    std::function<void(const QString& text)> ShowZoomText;

    // ---- Geometry and drawing ----
    // Thumbnail size, gap and totals from W, H, the zoom and the grid; the
    // single-page picture (tw - 1) x (th - 1); the drawn flags reset.
    void SizeThumbnails();
    // The whole overview again: background, bars, empty thumbnails, then
    // those in view drawn. The preview calls it on its first activation, on
    // resize while visible and after the pages were recomputed.
    void RedrawOverview();
    void SetOverviewScrollBars();
    // Draws the thumbnails in view that are not drawn yet.
    void DrawVisibleThumbnails();
    QRect ThumbnailRect(int32_t row, int32_t column) const;
    int32_t ThumbnailVisibility(int32_t row, int32_t column) const;
    int32_t PageAtPoint(int32_t x, int32_t y, int32_t& row, int32_t& column) const;
    // Inverts the thumbnail inside its frame: an unselected page shows inverted.
    void InvertThumbnail(platform::Handle deviceContext, int32_t row, int32_t column);
    const output::ThumbnailGrid& Grid() const { return m_grid; }
    // One flag per page, row by row: drawn since the last full redraw.
    const std::vector<bool>& DrawnFlags() const { return m_drawn; }

    // ---- Selection ----
    int32_t CountSelectedPages() const;
    void ShowSelectedPageCount();
    // Gives every page the flag, inverting each thumbnail whose flag changes.
    void SetAllPageSelections(int16_t flag);
    // The "P&ages" menu's "Select &All Pages" and "&Clear All Selections".
    void SelectAllPages();
    void ClearAllSelections();
    void ResizePageSelection(int32_t rows, int32_t columns);
    void TogglePageSelection(int32_t row, int32_t column);
    void InvertSelectedThumbnails();

    // ---- Zoom: the "Zoom" frame and the "&Zoom" menu ----
    void IncreaseZoom();
    void DecreaseZoom();
    void SetZoom(float zoom);
    // Enter in the zoom box with its text.
    void EnterZoomBox(const QString& text);
    void AutoFitZoomToDisplay();
    float AutoFitZoom() const;

    // ---- Tip ----
    void TipTimer_Timer();
    // Empties the tip and stops its timer.
    void ResetTip();
    QString TipText() const;

    // ---- Controls ----
    // 0 the frame, 1 the thumbnail picture inside it, 2 the hidden single-page picture.
    std::array<PictureBox*, 3> picOverview{};
    // Element 1 of each bar array.
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    // Between the bars when both show; the preview gives it the focus.
    QWidget* picCorner = nullptr;
    // 250 ms after the mouse last moved to a new place the tip shows.
    QTimer* TipTimer = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void layOutControls();
    QPoint scroll() const;
    QSize view() const;
    int32_t pageIndex(int32_t row, int32_t column) const;
    void drawThumbnail(int32_t row, int32_t column);
    void drawEmptyThumbnails();
    void showThumbnailPicture(int32_t row, int32_t column);
    void barsMoved();
    void forgetPicturesOutOfView();
    void zoomChanged();
    void thumbnailPressed(QPoint point);
    void mouseMovedTo(QPoint point);

    output::PreviewPages& m_pages;
    output::ThumbnailGrid m_grid;
    std::vector<bool> m_drawn;
    // Each drawn thumbnail's inside as it was drawn, so that a scroll shows
    // it again without drawing the page again.
    std::vector<QImage> m_pictures;
    QPoint m_tipPoint{-1, -1};
    bool m_settingBars = false;
};
