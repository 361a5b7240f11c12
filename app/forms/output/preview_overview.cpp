// The print preview's overview at work: the page layout's hooks into it, the
// thumbnails drawn by the page drawing, the "Zoom" frame and menu, the
// "P&ages" menu and the selected-page count.

#include "app/forms/output/frmDiagramPrintPreview.h"

#include "app/forms/output/page_overview.h"
#include "app/output/page_thumbnails.h"
#include "app/output/print_legend.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace preview_overview {

// The fixed zooms of the menu, after its first item.
constexpr std::array<float, 5> kMenuZooms = {1.0f, 0.75f, 0.5f, 0.25f, 0.1f};

} // namespace preview_overview

using print_preview::ConnectMenu;

// Ties the page layout and the overview widget together in both directions. The layout's hooks
// fetch the legend height, resize the page selection, size the thumbnails and renew the count and
// the picture; the overview's callbacks draw thumbnails from the shared pages and pass its texts
// to the label and the zoom box. The drawing callbacks hold a reference to m_pages, so they must
// not run once the form's pages are gone. Redraws requested before the first activation are
// dropped, and Activated makes up for them with one full redraw.
void frmDiagramPrintPreview::connectOverview() {
    output::PreviewPages& pages = m_pages;
    overview->DrawIndividualThumbnail = [&pages](platform::Handle dc, int32_t row, int32_t column, int32_t width,
                                                 int32_t height, int32_t left, int32_t top, float scale, float zoom) {
        output::DrawIndividualThumbnail(pages, static_cast<int32_t>(dc), row, column, width, height, left, top, scale,
                                        zoom);
    };
    overview->DrawCombinedThumbnail = [&pages](platform::Handle dc, int32_t row, int32_t column, int32_t width,
                                               int32_t height, int32_t left, int32_t top, float scale, float zoom) {
        output::DrawCombinedThumbnail(pages, static_cast<int32_t>(dc), row, column, width, height, left, top, scale,
                                      zoom);
    };
    overview->ShowSelectedCountText = [this](const QString& text) { lblPagesSelected->setText(text); };
    overview->ShowZoomText = [this](const QString& text) { txtZoom->setText(text); };
    // The hooks are matched by position, so their order must stay as the layout expects it.
    m_pages.layout.setHooks({
        [this] { return output::GetPrivateLegendHeight(m_pages.layout.inputs().legendOption); },
        [this](int32_t rows, int32_t columns) { overview->ResizePageSelection(rows, columns); },
        [this] { overview->SizeThumbnails(); },
        [this] {
            showSelectedPageCount();
            redrawOverview();
        },
    });
    connect(cmdZoom[0], &QToolButton::clicked, overview, &PageOverview::IncreaseZoom);
    connect(cmdZoom[1], &QToolButton::clicked, overview, &PageOverview::DecreaseZoom);
    connect(txtZoom, &QLineEdit::returnPressed, this, [this] { overview->EnterZoomBox(txtZoom->text()); });
    connect(cmdAutoFitZoom, &QPushButton::clicked, overview, &PageOverview::AutoFitZoomToDisplay);
    ConnectMenu(mnuTop[2], this, 8, [this](int32_t item) { chooseZoomItem(item); });
    ConnectMenu(mnuTop[3], this, 2, [this](int32_t item) {
        if (item == 0) return overview->SelectAllPages();
        overview->ClearAllSelections();
    });
}

void frmDiagramPrintPreview::chooseZoomItem(int32_t item) {
    if (item == 0) return overview->AutoFitZoomToDisplay();
    if (item == 6) return overview->IncreaseZoom();
    if (item == 7) return overview->DecreaseZoom();
    // Items 1 to 5 remain here, so item 1 takes element 0, a zoom of 1, and item 5 takes element
    // 4, a zoom of 0.1.
    overview->SetZoom(preview_overview::kMenuZooms[static_cast<size_t>(item - 1)]);
}

void frmDiagramPrintPreview::showSelectedPageCount() { overview->ShowSelectedPageCount(); }

// Drawn only once the window has been shown: the first activation draws it.
void frmDiagramPrintPreview::redrawOverview() {
    // A minimised window still counts as visible in Qt, hence the separate test.
    if (PRV_FormActivated != 0 && isVisible() && !isMinimized()) overview->RedrawOverview();
}

// The flag is set before drawing, so an activation arriving during the redraw returns at once, and
// redrawOverview lets later requests through.
void frmDiagramPrintPreview::Activated() {
    if (PRV_FormActivated != 0) return;
    PRV_FormActivated = 1;
    overview->RedrawOverview();
}
