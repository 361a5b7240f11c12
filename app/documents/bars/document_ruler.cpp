// The rulers beside a document: the scale follows the page, the zoom and the
// scroll of the tied control; dragging an indent handle or a tab stop, or
// clicking to set a stop, changes every paragraph of the selection when the
// mouse button is let go.

#include "app/documents/bars/document_ruler.h"

#include "app/documents/text_control/caret_place.h"
#include "app/documents/pages/document_pages.h"
#include "app/documents/text_control/document_text_control.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>

namespace documents {
namespace {

constexpr double kRulerHandleReach = 5;
constexpr double kRulerHandleSize = 4;
constexpr double kTabDragAway = 10;  // pixels off the ruler that take a dragged tab stop away

int32_t pageAcross(const SectionPage& page) { return page.orientation == 0 ? page.width : page.height; }
int32_t pageDown(const SectionPage& page) { return page.orientation == 0 ? page.height : page.width; }

// Each paragraph the selection touches, its format changed as one undo step.
void changeSelectedParagraphs(DocumentTextControl& control, const std::function<void(QTextBlockFormat&)>& change) {
    QTextCursor cursor = control.textCursor();
    QTextDocument& document = *control.document();
    const QTextBlock last = document.findBlock(cursor.selectionEnd());
    cursor.beginEditBlock();
    for (QTextBlock block = document.findBlock(cursor.selectionStart()); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        change(format);
        QTextCursor(block).setBlockFormat(format);
        if (block == last) break;
    }
    cursor.endEditBlock();
}

void setParagraphIndent(DocumentTextControl& control, DocumentRuler::Handle handle, int32_t twips) {
    const double pixels = TwipsInLayoutPixels(twips);
    const double indentWidth = control.document()->indentWidth();
    changeSelectedParagraphs(control, [=](QTextBlockFormat& format) {
        const double level = format.indent() * indentWidth;
        if (handle == DocumentRuler::LeftIndent) format.setLeftMargin(std::max(0.0, pixels - level));
        if (handle == DocumentRuler::FirstLine) format.setTextIndent(pixels - level - format.leftMargin());
        if (handle == DocumentRuler::RightIndent) format.setRightMargin(std::max(0.0, pixels));
    });
}

// The stop at `from` taken away (when there is one) and a left stop set at
// `to` (when given), in each selected paragraph; the stops stay in order.
void moveParagraphTab(DocumentTextControl& control, std::optional<int32_t> from, std::optional<int32_t> to) {
    changeSelectedParagraphs(control, [=](QTextBlockFormat& format) {
        QList<QTextOption::Tab> tabs = format.tabPositions();
        const auto at = [](int32_t twips) {
            return [twips](const QTextOption::Tab& tab) { return LayoutPixelsInTwips(tab.position) == twips; };
        };
        if (from) tabs.removeIf(at(*from));
        if (to) {
            tabs.removeIf(at(*to));
            tabs.append(QTextOption::Tab(TwipsInLayoutPixels(*to), QTextOption::LeftTab));
        }
        std::sort(tabs.begin(), tabs.end(),
                  [](const QTextOption::Tab& a, const QTextOption::Tab& b) { return a.position < b.position; });
        format.setTabPositions(tabs);
    });
}

QPainterPath handleShape(QPointF tip, bool pointsDown) {
    const double rise = pointsDown ? -kRulerHandleSize : kRulerHandleSize;
    QPainterPath path(tip);
    path.lineTo(tip.x() - kRulerHandleSize, tip.y() + rise);
    path.lineTo(tip.x() + kRulerHandleSize, tip.y() + rise);
    path.closeSubpath();
    return path;
}

} // namespace

SectionPage SectionPageAtCaret(const DocumentTextControl& control) {
    return control.SectionPageOf(control.CurrentSection());
}

DocumentRuler::DocumentRuler(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), m_orientation(orientation) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DocumentRuler::tie(DocumentTextControl* control) {
    m_dragged.reset();
    m_link.tie(control, this, [this] { update(); });
    update();
}

int32_t DocumentRuler::unit() const {
    const DocumentTextControl* control = m_link.control();
    return control == nullptr ? kRulerInches : control->RulerUnit();
}

// Over the rendered pages the ruler measures from the edge of the page showing the caret
// as the page view shows it: its left edge across, its top down.
double DocumentRuler::renderedPageEdge(const DocumentTextControl& control, const QRect& page, QPointF viewport) const {
    if (across()) return viewport.x() - control.horizontalScrollBar()->value() + page.left();
    return viewport.y() - control.verticalScrollBar()->value() + page.top();
}

// The near margin lies where the control's text starts: the root frame's
// margin inside the viewport, less the scroll, and down the page of the caret.
RulerScale DocumentRuler::scale() const {
    RulerScale scale;
    const DocumentTextControl* control = m_link.control();
    if (control == nullptr) return scale;
    const SectionPage page = SectionPageAtCaret(*control);
    const QTextDocument& document = *control->document();
    const QTextFrameFormat frame = document.rootFrame()->frameFormat();
    const QPoint viewport = control->viewport()->mapTo(window(), QPoint(0, 0)) - mapTo(window(), QPoint(0, 0));
    scale.pixelsPerTwip = control->Zoom() / 100.0 / kTwipsPerDocumentPixel;
    double textStart = 0;
    if (across()) {
        scale.pageLength = pageAcross(page);
        scale.marginStart = page.leftMargin;
        scale.marginEnd = page.rightMargin;
        textStart = viewport.x() - control->horizontalScrollBar()->value() + frame.leftMargin();
    } else {
        scale.pageLength = pageDown(page);
        scale.marginStart = page.topMargin;
        scale.marginEnd = page.bottomMargin;
        textStart = viewport.y() - control->verticalScrollBar()->value() + CaretPageTop(*control) + frame.topMargin();
    }
    const std::optional<CaretInPageView> caret = control->caretOnPages();
    scale.origin = caret ? renderedPageEdge(*control, caret->page, QPointF(viewport))
                         : textStart - scale.marginStart * scale.pixelsPerTwip;
    return scale;
}

ParagraphIndents DocumentRuler::indents() const {
    const DocumentTextControl* control = m_link.control();
    if (control == nullptr || !across()) return {};
    return IndentsOf(control->textCursor().blockFormat(), *control->document());
}

double DocumentRuler::handlePixel(Handle handle) const { return handlePixelOn(handle, scale(), indents()); }

// The scale follows the caret's page (in page view, a layout of the pages):
// callers that place several handles measure it once.
double DocumentRuler::handlePixelOn(Handle handle, const RulerScale& ruler, const ParagraphIndents& now) const {
    int32_t twips = handle == FirstLine ? now.firstLine : handle == LeftIndent ? now.left : now.right;
    if (m_dragged == handle) twips = m_draggedTwips;
    if (handle == RightIndent) return ruler.toPixel(ruler.pageLength - ruler.marginEnd - twips);
    return ruler.toPixel(ruler.marginStart + twips);
}

int32_t DocumentRuler::handleTwipsAt(Handle handle, double pixel) const {
    const RulerScale ruler = scale();
    const double twips = ruler.toTwips(pixel);
    const double fromMargin = handle == RightIndent ? ruler.pageLength - ruler.marginEnd - twips
                                                    : twips - ruler.marginStart;
    const int32_t room = ruler.pageLength - ruler.marginStart - ruler.marginEnd;
    return std::clamp(SnapToRulerUnit(fromMargin, unit()), 0, std::max(0, room));
}

// The first-line handle hangs from the top edge, the left and right indents
// stand on the bottom edge; where two meet, the half of the ruler decides.
std::optional<DocumentRuler::Handle> DocumentRuler::handleNear(const QPointF& point) const {
    if (!across() || m_link.control() == nullptr) return std::nullopt;
    const bool upper = point.y() < height() / 2.0;
    const std::array<Handle, 3> order = upper ? std::array{FirstLine, LeftIndent, RightIndent}
                                              : std::array{LeftIndent, RightIndent, FirstLine};
    const RulerScale ruler = scale();
    const ParagraphIndents now = indents();
    for (const Handle handle : order) {
        if (std::abs(handlePixelOn(handle, ruler, now) - point.x()) <= kRulerHandleReach) return handle;
    }
    return std::nullopt;
}

std::optional<int32_t> DocumentRuler::tabNear(const QPointF& point) const {
    const RulerScale ruler = scale();
    for (const int32_t tab : indents().tabs) {
        if (std::abs(ruler.toPixel(ruler.marginStart + tab) - point.x()) <= kRulerHandleReach) return tab;
    }
    return std::nullopt;
}

// Twips of a tab stop from the left margin at the point, snapped to the
// ruler's marks; none for a point dragged off the ruler or outside the text.
std::optional<int32_t> DocumentRuler::tabAt(const QPointF& point) const {
    if (point.y() < -kTabDragAway || point.y() > height() + kTabDragAway) return std::nullopt;
    const RulerScale ruler = scale();
    const int32_t twips = SnapToRulerUnit(ruler.toTwips(point.x()) - ruler.marginStart, unit());
    if (twips <= 0 || twips >= ruler.pageLength - ruler.marginStart - ruler.marginEnd) return std::nullopt;
    return twips;
}

// A press on an indent handle drags it; on a tab stop drags the stop; on the
// text's width elsewhere sets a new stop there.
void DocumentRuler::mousePressEvent(QMouseEvent* event) {
    m_dragged.reset();
    m_tabDrag.reset();
    if (event->button() != Qt::LeftButton || !across() || m_link.control() == nullptr) return;
    const QPointF point = event->position();
    m_dragged = handleNear(point);
    if (m_dragged) {
        m_draggedTwips = handleTwipsAt(*m_dragged, point.x());
    } else if (const std::optional<int32_t> tab = tabNear(point)) {
        m_tabDrag = TabDrag{tab, tab};
    } else if (const std::optional<int32_t> placed = tabAt(point)) {
        m_tabDrag = TabDrag{std::nullopt, placed};
    }
    update();
}

void DocumentRuler::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragged) m_draggedTwips = handleTwipsAt(*m_dragged, pixelAlong(event->position()));
    if (m_tabDrag) m_tabDrag->to = tabAt(event->position());
    update();
}

// A stop dragged off the ruler is taken away.
void DocumentRuler::mouseReleaseEvent(QMouseEvent* event) {
    const std::optional<Handle> handle = std::exchange(m_dragged, std::nullopt);
    const std::optional<TabDrag> tab = std::exchange(m_tabDrag, std::nullopt);
    DocumentTextControl* control = m_link.control();
    if (control != nullptr && (handle || tab)) {
        if (handle) setParagraphIndent(*control, *handle, handleTwipsAt(*handle, pixelAlong(event->position())));
        if (tab) moveParagraphTab(*control, tab->from, tabAt(event->position()));
        control->setFocus();
    }
    update();
}

void DocumentRuler::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (m_link.control() == nullptr) return;
    const RulerScale ruler = scale();
    const double thickness = across() ? height() : width();
    const auto band = [this, thickness](double from, double to) {
        return across() ? QRectF(from, 3, to - from, thickness - 6) : QRectF(3, from, thickness - 6, to - from);
    };
    const double pageStart = ruler.toPixel(0);
    const double textStart = ruler.toPixel(ruler.marginStart);
    const double textEnd = ruler.toPixel(ruler.pageLength - ruler.marginEnd);
    const double pageEnd = ruler.toPixel(ruler.pageLength);
    painter.fillRect(band(pageStart, pageEnd), palette().mid());
    painter.fillRect(band(textStart, textEnd), palette().base());
    painter.setPen(palette().text().color());
    const auto mark = [this, thickness](double at, double length) {
        return across() ? QLineF(at, thickness - 3, at, thickness - 3 - length)
                        : QLineF(thickness - 3, at, thickness - 3 - length, at);
    };
    for (const double at : MinorMarks(ruler, unit())) painter.drawLine(mark(at, thickness / 6));
    QFont small = font();
    small.setPointSizeF(7);
    painter.setFont(small);
    for (const RulerMark& numbered : NumberedMarks(ruler, unit())) {
        const QRectF box = across() ? QRectF(numbered.pixel - 10, 3, 20, thickness - 6)
                                    : QRectF(3, numbered.pixel - 10, thickness - 6, 20);
        painter.drawText(box, Qt::AlignCenter, numbered.label);
    }
    if (!across()) return;
    const ParagraphIndents now = indents();
    std::vector<int32_t> tabs = now.tabs;
    if (m_tabDrag) {
        std::erase(tabs, m_tabDrag->from.value_or(-1));
        if (m_tabDrag->to) tabs.push_back(*m_tabDrag->to);
    }
    for (const int32_t tab : tabs) {
        const double at = ruler.toPixel(ruler.marginStart + tab);
        painter.drawLine(QLineF(at, thickness - 9, at, thickness - 4));
        painter.drawLine(QLineF(at, thickness - 4, at + 5, thickness - 4));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(palette().button());
    painter.drawPath(handleShape({handlePixelOn(FirstLine, ruler, now), 3 + kRulerHandleSize}, true));
    painter.drawPath(handleShape({handlePixelOn(LeftIndent, ruler, now), thickness - 3 - kRulerHandleSize}, false));
    painter.drawPath(handleShape({handlePixelOn(RightIndent, ruler, now), thickness - 3 - kRulerHandleSize}, false));
}

} // namespace documents
