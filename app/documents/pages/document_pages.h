// A document's pages: the main text laid out by the pages of its sections,
// the header at the header distance from the top edge and the footer at the
// footer distance from the bottom, the first page with its own parts.
#pragma once

#include "app/documents/text_control/document_parts.h"
#include "app/documents/pages/page_source.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QTextDocument;

namespace documents {

// A section's sheet as it lies, in twips: landscape turns the upright sheet.
QSize sheetSize(const SectionPage& page);
// A page with room for text: margins not negative, and short of the sheet's width and height.
bool leavesRoomForText(const SectionPage& page);
// Lays the text out by pages of the section's page: page size with its height
// and the root frame's margins the page margins, 15 twips a layout pixel.
// Values already in place are left alone, so that the text is not laid out again.
void applyPageLayout(QTextDocument& text, const SectionPage& page);

// The control zooms its parts by scaling their default font: this gives a
// copy the font at 100 % again, as pages and files have it.
void unzoomDefaultFont(QTextDocument& copy, int32_t zoom);

// The pages are laid out on copies of the parts, so that showing or printing
// them never touches the text a control edits (its undo, its changes). Qt
// gives a document one page size: each section is a copy of its own text,
// laid out on its own pages.
class DocumentPages final : public PageSource {
public:
    explicit DocumentPages(const DocumentParts& parts);
    ~DocumentPages() override;

    int pageCount() const override;
    QSize pageSize(int page) const override;
    void paintPage(int page, QPainter& painter) const override;
    // The page (from 1) on which a main text position lies.
    int pageOf(int position) const;
    // Where a part's characters lie: the page (from 1) and a rectangle on it
    // (twips from its top left corner) one line high; page 0 for none.
    struct PagePlace {
        int page = 0;
        QRectF twips;
    };
    // The caret's line at a main text position, no wider than a point.
    PagePlace placeOf(int position) const;
    // The main text's characters from..to, a rectangle for each line they take.
    std::vector<PagePlace> placesOf(int from, int to) const;
    // The same for any part (16 the main text): a header or footer part shows
    // on several pages, and its places repeat on each page that shows it.
    // from == to gives the caret's line there, no wider than a point.
    std::vector<PagePlace> partPlacesOf(int32_t part, int from, int to) const;
    // A part's character position at a point of page n (twips from its top
    // left corner); -1 off that part's text or on a page that does not show
    // it. Qt::FuzzyHit gives the nearest position instead, as a click places
    // the caret: on the nearest line of the page, its end for a point past it,
    // the end of the page's last line for a point below it, the cell under a
    // point in a table; -1 only for a page that does not show the part.
    int partPositionAt(int32_t part, int page, QPointF twips, Qt::HitTestAccuracy accuracy = Qt::ExactHit) const;
    // The position of a part's floating picture drawn at a point of page n; -1 for none.
    int partPictureAt(int32_t part, int page, QPointF twips) const;
    // The main text's position of the first character on page n; -1 for no such page.
    int firstPositionOn(int page) const;
    // Section n's laid-out copy (from 0), with the main text's position of its
    // first character in *start; null for no such section.
    const QTextDocument* sectionText(size_t section, int* start) const;

private:
    struct SectionPages {
        QTextDocument* text = nullptr;
        int start = 0;  // the main text's position of the copy's first character
        SectionPage page;
        int firstPage = 1;
        int pageCount = 1;
    };
    const SectionPages* sectionOf(int page) const;
    // A part's laid-out copy that page n shows, the point in its layout, the
    // main text's position of its first character and the page's stretch of
    // its layout; none where the page shows no such part.
    struct PointInPart {
        const QTextDocument* text;
        QPointF inLayout;
        int start;
        double top;
        double bottom;
    };
    std::optional<PointInPart> pointInPart(int32_t part, int page, QPointF twips) const;
    const SectionPages& sectionHolding(int position) const;
    // A line's piece of a section's copy (layout pixels) placed on its page.
    PagePlace placeOnPage(const SectionPages& section, const QRectF& piece) const;
    // The copy of a header or footer part; null outside the set.
    QTextDocument* edgeCopy(int32_t part) const;
    QTextDocument* partOnPage(int page, int32_t part, int32_t firstPagePart) const;
    // The header or footer part's copy that page n shows in the part's place,
    // laid out for the page, with where its layout's top left corner stands on
    // the page (layout pixels); null when the page shows another or none.
    QTextDocument* edgePartOn(int page, int32_t part, QPointF* origin) const;
    QPointF layOutEdgePart(QTextDocument& part, const SectionPage& page, bool atBottom) const;
    void paintEdgePart(QTextDocument* part, QPainter& painter, const SectionPage& page, bool atBottom) const;

    std::vector<std::unique_ptr<QTextDocument>> m_copies;
    std::vector<SectionPages> m_sections;
    std::array<QTextDocument*, 4> m_edgeParts{};  // in the order of kHeaderFooterParts
    int32_t m_headerDistance;
    int32_t m_footerDistance;
};

// The pages the renderer lays out for the parts as they are now: laid out
// once for each state of the texts and the page settings, then shared, so
// that painting, scrolling and finding the caret on a long document do not
// lay the whole of it out again each time.
std::shared_ptr<const DocumentPages> PagesOf(const DocumentParts& parts);

// The page view of a document (view mode 2) at the parts' zoom: what the
// control paints, `view` its viewport's rectangle and `scroll` the content
// point at its top left; and the content's size for its scroll bars.
void paintDocumentPageView(const DocumentParts& parts, QPainter& painter, const QRect& view, QPoint scroll);
QSize documentPageViewExtent(const DocumentParts& parts, int viewWidth);
// A part's character position under a point of the page view's content
// (scroll added), the pages at the zoom; -1 off that part's text. Qt::FuzzyHit
// gives the part's nearest position on the nearest page instead
// (DocumentPages::partPositionAt).
int documentPositionInPageView(const DocumentPages& pages, int zoom, int32_t part, QPoint contentPoint, int viewWidth,
                               Qt::HitTestAccuracy accuracy = Qt::ExactHit);
// The position of a part's floating picture under a point of the page view's content; -1 for none.
int documentPictureInPageView(const DocumentPages& pages, int zoom, int32_t part, QPoint contentPoint, int viewWidth);
// A part's caret at a position on each page that shows it (the main text's on
// its one page), and that page, in pixels of the page view's content (before
// scrolling); the pages at the zoom, laid out once by the caller for all it asks.
struct CaretInPageView {
    QRect caret;
    QRect page;
};
std::vector<CaretInPageView> documentCaretsInPageView(const DocumentPages& pages, int zoom, int32_t part, int position,
                                                      int viewWidth);
// The rectangles of a part's characters from..to, on each page that shows them.
std::vector<QRect> documentSelectionInPageView(const DocumentPages& pages, int zoom, int32_t part, int from, int to,
                                               int viewWidth);

} // namespace documents
