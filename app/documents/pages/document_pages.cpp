// The pages of a document's parts: sections laid out by QTextDocument's
// pagination, with text frames fitted to their pages and text boxes at their
// places on them, header and footer parts painted on each page.

#include "app/documents/pages/document_pages.h"

#include "app/documents/frames/text_boxes_on_pages.h"
#include "app/documents/lists/list_labels.h"
#include "app/documents/exchange/load_steps.h"
#include "app/documents/pages/page_renderer.h"
#include "app/documents/pictures/picture_distances.h"
#include "app/documents/pictures/picture_placement.h"
#include "app/documents/tables/table_alignment.h"
#include "app/documents/text_control/text_copy.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextLength>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace documents {
namespace document_paging {

double layoutPixels(int32_t twips) { return twips / kTwipsPerPixel; }

QMarginsF rootMargins(const QTextDocument& text) {
    const QTextFrameFormat format = text.rootFrame()->frameFormat();
    return {format.leftMargin(), format.topMargin(), format.rightMargin(), format.bottomMargin()};
}

// The text keeps a page break as a form feed; on the pages the paragraph
// after it starts a new page. One character takes the place of the other,
// so positions stay those of the main text.
void breakPagesAtFormFeeds(QTextDocument& copy) {
    const QString formFeed(QChar(12));
    for (QTextCursor found = copy.find(formFeed); !found.isNull(); found = copy.find(formFeed, found)) {
        QTextBlockFormat format = found.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        found.insertBlock(format);
    }
}

// A copy of the main text holding only the characters start..end. A section
// ending at a paragraph's start loses the paragraph mark before it, so no
// empty paragraph is left behind; its first paragraph keeps its own format,
// but not a page break before it: it starts the section's first page anyway.
std::unique_ptr<QTextDocument> sectionCopy(const QTextDocument& text, int start, int end) {
    std::unique_ptr<QTextDocument> copy = copyOfText(text);
    const int last = copy->characterCount() - 1;
    QTextCursor cursor(copy.get());
    if (end < last) {
        cursor.setPosition(end);
        if (cursor.atBlockStart() && end > start) cursor.setPosition(end - 1);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    breakPagesAtFormFeeds(*copy);
    QTextBlockFormat first = copy->findBlock(start).blockFormat();
    cursor.setPosition(0);
    if (start > 0) {
        cursor.setPosition(start, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    first.setPageBreakPolicy(first.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(first);
    return copy;
}

// A page with room for text, or else (bad input: no size, negative margins,
// margins that meet) the default Letter page, which Qt can paginate.
SectionPage usablePage(const SectionPage& page) { return leavesRoomForText(page) ? page : SectionPage{}; }

// Where a position of a paginated copy lies, in layout pixels from the top of its first page.
double verticalPositionOf(const QTextDocument& text, int position) {
    const QTextBlock block = text.findBlock(position);
    const double top = text.documentLayout()->blockBoundingRect(block).top();
    const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
    return top + (line.isValid() ? line.y() : 0);
}

// The first position of the first line reaching below a height (a page's top); -1 when none does.
int firstPositionBelow(const QTextDocument& text, double height) {
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        const double top = text.documentLayout()->blockBoundingRect(block).top();
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (top + line.y() + line.height() > height) return block.position() + line.textStart();
        }
    }
    return -1;
}

// A line holding nothing but floating pictures has no height of its own:
// the caret there is as high as a line of the paragraph's font.
double lineHeight(const QTextDocument& text, const QTextBlock& block, const QTextLine& line) {
    if (line.height() > 0) return line.height();
    return QFontMetricsF(block.charFormat().font().resolve(text.defaultFont())).height();
}

// Each line's piece of the characters from..to of a laid-out text, in the
// text's layout pixels; from == to gives the caret's line there, no wider than a point.
std::vector<QRectF> linePieces(const QTextDocument& text, int from, int to) {
    const auto piece = [&text](const QTextBlock& block, const QTextLine& line, int start, int end) {
        const QRectF blockRect = text.documentLayout()->blockBoundingRect(block);
        const double left = blockRect.left() + line.cursorToX(start - block.position());
        const double right = end > start ? blockRect.left() + line.cursorToX(end - block.position()) : left;
        return QRectF(left, blockRect.top() + line.y(), right - left, lineHeight(text, block, line));
    };
    std::vector<QRectF> pieces;
    if (from == to) {
        const QTextBlock block = text.findBlock(from);
        const QTextLayout* layout = block.layout();
        if (!layout || layout->lineCount() == 0) return pieces;
        QTextLine line = layout->lineForTextPosition(from - block.position());
        if (!line.isValid()) line = layout->lineAt(layout->lineCount() - 1);
        pieces.push_back(piece(block, line, from, from));
        return pieces;
    }
    for (QTextBlock block = text.findBlock(from); block.isValid() && block.position() < to; block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int lineStart = block.position() + line.textStart();
            const int start = std::max(from, lineStart);
            const int end = std::min(to, lineStart + line.textLength());
            if (start < end) pieces.push_back(piece(block, line, start, end));
        }
    }
    return pieces;
}

// A laid-out line of a text with its block, its rectangle in the text's layout pixels.
struct LaidOutLine {
    QTextBlock block;
    QTextLine line;
    QRectF rect;
};

// The first and the last line (by their bottoms) whose tops lie from top to
// below bottom (layout pixels), tables' cells too; none when no line does.
std::optional<std::pair<LaidOutLine, LaidOutLine>> outerLinesBetween(const QTextDocument& text, double top,
                                                                     double bottom) {
    std::optional<std::pair<LaidOutLine, LaidOutLine>> outer;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        const QRectF blockRect = text.documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const LaidOutLine laid{block, line, line.naturalTextRect().translated(blockRect.topLeft())};
            if (laid.rect.top() < top || laid.rect.top() >= bottom) continue;
            if (!outer) outer.emplace(laid, laid);
            if (laid.rect.top() < outer->first.rect.top()) outer->first = laid;
            if (laid.rect.bottom() >= outer->second.rect.bottom()) outer->second = laid;
        }
    }
    return outer;
}

// The position nearest to a point (layout pixels) among the lines whose tops
// lie from top to below bottom: a point above the first line counts as on
// it, a point below the last line takes that line's end, and in between Qt's
// nearest hit finds the line, or the table cell, and the place in it.
int nearestPosition(const QTextDocument& text, QPointF point, double top, double bottom) {
    const auto outer = outerLinesBetween(text, top, bottom);
    if (outer) {
        const LaidOutLine& last = outer->second;
        if (point.y() >= last.rect.bottom()) {
            return last.block.position() + last.line.xToCursor(last.line.naturalTextRect().right() + 1);
        }
        point.setY(std::max(point.y(), outer->first.rect.center().y()));
    }
    return text.documentLayout()->hitTest(point, Qt::FuzzyHit);
}

QRectF inTwips(const QRectF& layout) { return {layout.topLeft() * kTwipsPerPixel, layout.size() * kTwipsPerPixel}; }

// The height of the text's last paragraph when it is empty and follows the
// frame straight away (the rest of the paragraph its boxes are anchored in); 0 for any other.
double emptyEndAfter(const QTextDocument& text, const QTextFrame& frame) {
    const QTextBlock after = text.findBlock(frame.lastPosition() + 1);
    if (!after.isValid() || after.next().isValid() || !after.text().isEmpty()) return 0;
    return text.documentLayout()->blockBoundingRect(after).height();
}

// A text frame of a fixed height that would stand past the bottom of the
// page it starts on, or be pushed by its height onto the next page, leaving
// the rest of its page empty, is as tall as its text instead: word
// processors lay such boxes over their pages, and a box never puts text onto
// a page of its own. The text's empty last line after a frame counts as the frame's.
void fitFramesToPages(QTextDocument& text) {
    QAbstractTextDocumentLayout* layout = text.documentLayout();
    const double pageHeight = text.pageSize().height();
    const QTextFrameFormat page = text.rootFrame()->frameFormat();
    if (pageHeight <= page.topMargin() + page.bottomMargin()) return;
    // Less than a pixel of room is no room: Qt's layout rounds.
    constexpr double kSlack = 1;
    const auto pageOf = [pageHeight](double y) { return std::floor(y / pageHeight); };
    const auto fits = [&](const QRectF& box, double end) {
        return box.bottom() + end <= (pageOf(box.top()) + 1) * pageHeight - page.bottomMargin() + kSlack;
    };
    for (QTextFrame* frame : text.rootFrame()->childFrames()) {
        const QTextFrameFormat format = frame->frameFormat();
        if (qobject_cast<QTextTable*>(frame) != nullptr || format.height().type() != QTextLength::FixedLength) continue;
        const QRectF box = layout->frameBoundingRect(frame);
        const double end = emptyEndAfter(text, *frame);
        const bool atPageTop = std::abs(box.top() - pageOf(box.top()) * pageHeight - page.topMargin()) < kSlack;
        if (!atPageTop && fits(box, end)) continue;
        QTextFrameFormat loose = format;
        loose.clearProperty(QTextFormat::FrameHeight);
        frame->setFrameFormat(loose);
        // A frame that starts a page where it stood anyway keeps its height there.
        const QRectF natural = layout->frameBoundingRect(frame);
        if (atPageTop && pageOf(natural.top()) == pageOf(box.top()) && fits(box, end)) frame->setFrameFormat(format);
    }
}

// Draws the text's layout in layout pixels, black unless formatted otherwise.
void drawText(const QTextDocument& text, QPainter& painter, const QRectF& clip) {
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    context.clip = clip;
    text.documentLayout()->draw(&painter, context);
    PaintListLabels(text, painter, clip, Qt::black);
}

} // namespace document_paging

QSize sheetSize(const SectionPage& page) {
    return page.orientation == 1 ? QSize(page.height, page.width) : QSize(page.width, page.height);
}

bool leavesRoomForText(const SectionPage& page) {
    const QSize sheet = sheetSize(page);
    const bool marginsValid = page.leftMargin >= 0 && page.rightMargin >= 0 && page.topMargin >= 0 && page.bottomMargin >= 0;
    const bool room = page.leftMargin + page.rightMargin < sheet.width() && page.topMargin + page.bottomMargin < sheet.height();
    return marginsValid && room;
}

void applyPageLayout(QTextDocument& text, const SectionPage& page) {
    const QSizeF size = QSizeF(sheetSize(page)) / kTwipsPerPixel;
    if (text.pageSize() != size) text.setPageSize(size);
    using document_paging::layoutPixels;
    const QMarginsF margins(layoutPixels(page.leftMargin), layoutPixels(page.topMargin), layoutPixels(page.rightMargin),
                            layoutPixels(page.bottomMargin));
    if (document_paging::rootMargins(text) == margins) return;
    QTextFrameFormat format = text.rootFrame()->frameFormat();
    format.setLeftMargin(margins.left());
    format.setTopMargin(margins.top());
    format.setRightMargin(margins.right());
    format.setBottomMargin(margins.bottom());
    text.rootFrame()->setFrameFormat(format);
}

// The pages zoom by scaling the painter.
void unzoomDefaultFont(QTextDocument& copy, int32_t zoom) {
    QFont font = copy.defaultFont();
    if (zoom <= 0 || zoom == 100 || font.pointSizeF() <= 0) return;
    font.setPointSizeF(font.pointSizeF() * 100.0 / zoom);
    copy.setDefaultFont(font);
}

DocumentPages::DocumentPages(const DocumentParts& parts)
    : m_headerDistance(parts.headerDistance), m_footerDistance(parts.footerDistance) {
    const QTextDocument& mainText = parts.mainText();
    const int end = mainText.characterCount() - 1;
    int firstPage = 1;
    for (size_t index = 0; index < parts.sections.size(); ++index) {
        const int start = std::clamp(parts.sections[index].start, 0, end);
        const int next = index + 1 < parts.sections.size() ? std::clamp(parts.sections[index + 1].start, start, end) : end;
        m_copies.push_back(document_paging::sectionCopy(mainText, start, next));
        QTextDocument* text = m_copies.back().get();
        unzoomDefaultFont(*text, parts.zoom);
        const SectionPage page = document_paging::usablePage(parts.sections[index].page);
        applyPageLayout(*text, page);
        FitAlignedTables(*text);
        // Once the copy is made: a layout made earlier keeps an empty list item's mark from the page.
        KeepFloatingPictureRooms(*text);
        LayOutReportingSteps(*text, start, end);
        document_paging::fitFramesToPages(*text);
        PlaceTextBoxesOnPages(*text);
        m_sections.push_back({text, start, page, firstPage, std::max(text->pageCount(), 1)});
        firstPage += m_sections.back().pageCount;
    }
    for (size_t index = 0; index < kHeaderFooterParts.size(); ++index) {
        if (const QTextDocument* part = parts.part(kHeaderFooterParts[index])) {
            m_copies.push_back(copyOfText(*part));
            m_edgeParts[index] = m_copies.back().get();
            unzoomDefaultFont(*m_edgeParts[index], parts.zoom);
            KeepFloatingPictureRooms(*m_edgeParts[index]);
        }
    }
}

DocumentPages::~DocumentPages() = default;

const QTextDocument* DocumentPages::sectionText(size_t section, int* start) const {
    if (section >= m_sections.size()) return nullptr;
    if (start) *start = m_sections[section].start;
    return m_sections[section].text;
}

int DocumentPages::pageCount() const { return m_sections.back().firstPage + m_sections.back().pageCount - 1; }

QSize DocumentPages::pageSize(int page) const {
    const SectionPages* section = sectionOf(page);
    return section ? sheetSize(section->page) : QSize();
}

const DocumentPages::SectionPages* DocumentPages::sectionOf(int page) const {
    for (const SectionPages& section : m_sections) {
        if (page >= section.firstPage && page < section.firstPage + section.pageCount) return &section;
    }
    return nullptr;
}

QTextDocument* DocumentPages::edgeCopy(int32_t part) const {
    const auto found = std::find(kHeaderFooterParts.begin(), kHeaderFooterParts.end(), part);
    if (found == kHeaderFooterParts.end()) return nullptr;
    return m_edgeParts[static_cast<size_t>(found - kHeaderFooterParts.begin())];
}

// The first page shows its own part when the set holds it, every other page the part itself.
QTextDocument* DocumentPages::partOnPage(int page, int32_t part, int32_t firstPagePart) const {
    if (page == 1 && edgeCopy(firstPagePart) != nullptr) return edgeCopy(firstPagePart);
    return edgeCopy(part);
}

QTextDocument* DocumentPages::edgePartOn(int page, int32_t part, QPointF* origin) const {
    const SectionPages* section = sectionOf(page);
    if (!section) return nullptr;
    const bool footer = part == kFooterPart || part == kFirstPageFooterPart;
    QTextDocument* shown = footer ? partOnPage(page, kFooterPart, kFirstPageFooterPart)
                                  : partOnPage(page, kHeaderPart, kFirstPageHeaderPart);
    if (shown == nullptr || shown != edgeCopy(part)) return nullptr;
    *origin = layOutEdgePart(*shown, section->page, footer);
    return shown;
}

void DocumentPages::paintPage(int page, QPainter& painter) const {
    const SectionPages* section = sectionOf(page);
    if (!section) return;
    painter.save();
    painter.scale(kTwipsPerPixel, kTwipsPerPixel);
    const QSizeF pageSize = section->text->pageSize();
    const double top = (page - section->firstPage) * pageSize.height();
    painter.save();
    painter.translate(0, -top);
    const QRectF shown(QPointF(0, top), pageSize);
    painter.setClipRect(shown, Qt::IntersectClip);
    document_paging::drawText(*section->text, painter, shown);
    painter.restore();
    paintEdgePart(partOnPage(page, kHeaderPart, kFirstPageHeaderPart), painter, section->page, false);
    paintEdgePart(partOnPage(page, kFooterPart, kFirstPageFooterPart), painter, section->page, true);
    painter.restore();
}

// A header or footer part's layout belongs to the page whole.
std::optional<DocumentPages::PointInPart> DocumentPages::pointInPart(int32_t part, int page, QPointF twips) const {
    if (part != kMainTextPartCode) {
        QPointF origin;
        const QTextDocument* text = edgePartOn(page, part, &origin);
        if (text == nullptr) return std::nullopt;
        constexpr double kEverywhere = std::numeric_limits<double>::max();
        return PointInPart{text, twips / kTwipsPerPixel - origin, 0, -kEverywhere, kEverywhere};
    }
    const SectionPages* section = sectionOf(page);
    if (!section) return std::nullopt;
    const QTextDocument& text = *section->text;
    const double pageTop = (page - section->firstPage) * text.pageSize().height();
    const QPointF inLayout(twips.x() / kTwipsPerPixel, twips.y() / kTwipsPerPixel + pageTop);
    return PointInPart{&text, inLayout, section->start, pageTop, pageTop + text.pageSize().height()};
}

// The last section starting at or before the position holds it.
const DocumentPages::SectionPages& DocumentPages::sectionHolding(int position) const {
    const SectionPages* section = &m_sections.front();
    for (const SectionPages& each : m_sections) {
        if (each.start <= position) section = &each;
    }
    return *section;
}

int DocumentPages::pageOf(int position) const {
    const SectionPages& section = sectionHolding(position);
    const QTextDocument& text = *section.text;
    const int inCopy = std::clamp(position - section.start, 0, text.characterCount() - 1);
    const double y = document_paging::verticalPositionOf(text, inCopy);
    const int page = static_cast<int>(std::floor(y / text.pageSize().height()));
    return section.firstPage + std::clamp(page, 0, section.pageCount - 1);
}

// A line's piece of a section's copy on its page: the line's top decides the page.
DocumentPages::PagePlace DocumentPages::placeOnPage(const SectionPages& section, const QRectF& piece) const {
    const double pageHeight = section.text->pageSize().height();
    const int index = std::clamp(static_cast<int>(std::floor(piece.top() / pageHeight)), 0, section.pageCount - 1);
    return {section.firstPage + index, document_paging::inTwips(piece.translated(0, -index * pageHeight))};
}

DocumentPages::PagePlace DocumentPages::placeOf(int position) const {
    const SectionPages& section = sectionHolding(position);
    const int inCopy = std::clamp(position - section.start, 0, section.text->characterCount() - 1);
    const std::vector<QRectF> caret = document_paging::linePieces(*section.text, inCopy, inCopy);
    return caret.empty() ? PagePlace{} : placeOnPage(section, caret.front());
}

// Each section's copy gives the lines of its own share of from..to.
std::vector<DocumentPages::PagePlace> DocumentPages::placesOf(int from, int to) const {
    std::vector<PagePlace> places;
    for (const SectionPages& section : m_sections) {
        const int first = std::max(from - section.start, 0);
        const int last = std::min(to - section.start, section.text->characterCount() - 1);
        if (first >= last) continue;
        for (const QRectF& piece : document_paging::linePieces(*section.text, first, last)) {
            places.push_back(placeOnPage(section, piece));
        }
    }
    return places;
}

std::vector<DocumentPages::PagePlace> DocumentPages::partPlacesOf(int32_t part, int from, int to) const {
    if (part == kMainTextPartCode) {
        if (from != to) return placesOf(from, to);
        const PagePlace caret = placeOf(from);
        return caret.page == 0 ? std::vector<PagePlace>{} : std::vector<PagePlace>{caret};
    }
    std::vector<PagePlace> places;
    for (int page = 1; page <= pageCount(); ++page) {
        QPointF origin;
        const QTextDocument* text = edgePartOn(page, part, &origin);
        if (text == nullptr) continue;
        const int last = text->characterCount() - 1;
        for (const QRectF& piece : document_paging::linePieces(*text, std::clamp(from, 0, last), std::clamp(to, 0, last))) {
            places.push_back({page, document_paging::inTwips(piece.translated(origin))});
        }
    }
    return places;
}

int DocumentPages::partPositionAt(int32_t part, int page, QPointF twips, Qt::HitTestAccuracy accuracy) const {
    const std::optional<PointInPart> at = pointInPart(part, page, twips);
    if (!at) return -1;
    const int position = accuracy == Qt::FuzzyHit
                             ? document_paging::nearestPosition(*at->text, at->inLayout, at->top, at->bottom)
                             : at->text->documentLayout()->hitTest(at->inLayout, Qt::ExactHit);
    return position < 0 ? -1 : at->start + position;
}

int DocumentPages::partPictureAt(int32_t part, int page, QPointF twips) const {
    const std::optional<PointInPart> at = pointInPart(part, page, twips);
    if (!at) return -1;
    const int position = FloatingPictureAt(*at->text, at->inLayout);
    return position < 0 ? -1 : at->start + position;
}

int DocumentPages::firstPositionOn(int page) const {
    const SectionPages* section = sectionOf(page);
    if (!section) return -1;
    const double top = (page - section->firstPage) * section->text->pageSize().height();
    return section->start + std::max(document_paging::firstPositionBelow(*section->text, top), 0);
}

// A header's text starts at the header distance below the top edge, a
// footer's text ends at the footer distance above the bottom edge; both run
// between the page's side margins. The part keeps its layout while the width stays.
QPointF DocumentPages::layOutEdgePart(QTextDocument& part, const SectionPage& page, bool atBottom) const {
    using document_paging::layoutPixels;
    const QMarginsF root = document_paging::rootMargins(part);
    const QSize sheet = sheetSize(page);
    const double width = layoutPixels(sheet.width() - page.leftMargin - page.rightMargin) + root.left() + root.right();
    if (part.textWidth() != width) part.setTextWidth(width);
    const double height = part.size().height();  // lays the part out, for its lines too
    const double textTop = atBottom ? layoutPixels(sheet.height() - m_footerDistance) - (height - root.top() - root.bottom())
                                    : layoutPixels(m_headerDistance);
    return {layoutPixels(page.leftMargin) - root.left(), textTop - root.top()};
}

// The painter is in layout pixels.
void DocumentPages::paintEdgePart(QTextDocument* part, QPainter& painter, const SectionPage& page, bool atBottom) const {
    if (!part) return;
    painter.save();
    painter.translate(layOutEdgePart(*part, page, atBottom));
    document_paging::drawText(*part, painter, QRectF());
    painter.restore();
}

std::shared_ptr<const DocumentPages> PagesOf(const DocumentParts& parts) {
    const DocumentParts::PagesState now{parts.changeCount(), parts.zoom, parts.headerDistance, parts.footerDistance,
                                        parts.sections};
    if (!parts.laidOutPages || !(parts.laidOutState == now)) {
        parts.laidOutPages = std::make_shared<const DocumentPages>(parts);
        parts.laidOutState = now;
    }
    return parts.laidOutPages;
}

void paintDocumentPageView(const DocumentParts& parts, QPainter& painter, const QRect& view, QPoint scroll) {
    paintPageView(*PagesOf(parts), painter, parts.zoom, view, scroll);
}

QSize documentPageViewExtent(const DocumentParts& parts, int viewWidth) {
    return pageViewExtent(*PagesOf(parts), parts.zoom, viewWidth);
}

namespace document_page_view {

// The page (from 0) under a point of the page view's content; for the
// nearest hit, where no page is under it, the nearest page, the first of two
// as near. The pages stand one below the other: the nearest is the nearest in height.
std::optional<size_t> pageAt(const std::vector<QRect>& places, QPoint point, Qt::HitTestAccuracy accuracy) {
    std::optional<size_t> nearest;
    int nearestDistance = 0;
    for (size_t index = 0; index < places.size(); ++index) {
        if (places[index].contains(point)) return index;
        const int distance = std::max(places[index].top() - point.y(), point.y() - places[index].bottom());
        if (accuracy == Qt::FuzzyHit && (!nearest || distance < nearestDistance)) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// A place on page n as pixels of the page view's content.
QRect contentRect(const std::vector<QRect>& places, const DocumentPages::PagePlace& place, int zoom) {
    if (place.page < 1 || place.page > static_cast<int>(places.size())) return {};
    const double scale = pixelsPerTwip(zoom);
    const QRectF pixels(place.twips.topLeft() * scale, place.twips.size() * scale);
    return pixels.toAlignedRect().translated(places[static_cast<size_t>(place.page - 1)].topLeft());
}

} // namespace document_page_view

namespace document_page_view {

// The page (from 1) under a point of the page view's content and the point
// on it in twips; a point beside or between the pages counts, for the
// nearest hit, as on the nearest page's nearest edge.
std::optional<std::pair<int, QPointF>> pagePointAt(const DocumentPages& pages, int zoom, QPoint contentPoint,
                                                   int viewWidth, Qt::HitTestAccuracy accuracy) {
    const std::vector<QRect> places = pageViewPlaces(pages, zoom, viewWidth);
    const std::optional<size_t> index = pageAt(places, contentPoint, accuracy);
    if (!index) return std::nullopt;
    const QRect& place = places[*index];
    const QPoint onPage(std::clamp(contentPoint.x(), place.left(), place.right()),
                        std::clamp(contentPoint.y(), place.top(), place.bottom()));
    return std::pair{static_cast<int>(*index) + 1, QPointF(onPage - place.topLeft()) / pixelsPerTwip(zoom)};
}

} // namespace document_page_view

int documentPositionInPageView(const DocumentPages& pages, int zoom, int32_t part, QPoint contentPoint, int viewWidth,
                               Qt::HitTestAccuracy accuracy) {
    const auto at = document_page_view::pagePointAt(pages, zoom, contentPoint, viewWidth, accuracy);
    return at ? pages.partPositionAt(part, at->first, at->second, accuracy) : -1;
}

int documentPictureInPageView(const DocumentPages& pages, int zoom, int32_t part, QPoint contentPoint, int viewWidth) {
    const auto at = document_page_view::pagePointAt(pages, zoom, contentPoint, viewWidth, Qt::ExactHit);
    return at ? pages.partPictureAt(part, at->first, at->second) : -1;
}

std::vector<CaretInPageView> documentCaretsInPageView(const DocumentPages& pages, int zoom, int32_t part, int position,
                                                      int viewWidth) {
    const std::vector<QRect> places = pageViewPlaces(pages, zoom, viewWidth);
    std::vector<CaretInPageView> carets;
    for (const DocumentPages::PagePlace& place : pages.partPlacesOf(part, position, position)) {
        QRect caret = document_page_view::contentRect(places, place, zoom);
        if (caret.isNull()) continue;
        caret.setWidth(1);
        carets.push_back({caret, places[static_cast<size_t>(place.page - 1)]});
    }
    return carets;
}

std::vector<QRect> documentSelectionInPageView(const DocumentPages& pages, int zoom, int32_t part, int from, int to,
                                               int viewWidth) {
    if (from >= to) return {};
    const std::vector<QRect> places = pageViewPlaces(pages, zoom, viewWidth);
    std::vector<QRect> shown;
    for (const DocumentPages::PagePlace& place : pages.partPlacesOf(part, from, to)) {
        shown.push_back(document_page_view::contentRect(places, place, zoom));
    }
    return shown;
}

} // namespace documents
