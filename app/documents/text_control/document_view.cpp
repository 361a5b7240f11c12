// How a document text control shows its text: view modes, zoom, control characters,
// the page painter's hook and scroll range, frame markers and hits by position.

#include "app/documents/text_control/document_text_control.h"

#include "app/base/twips.h"
#include "app/documents/pages/document_pages.h"
#include "app/documents/frames/text_frame_format.h"
#include "app/documents/lists/list_labels.h"
#include "app/documents/pages/page_renderer.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextFrame>

namespace documents {
namespace {

constexpr int32_t kTextWidthView = 0;
constexpr int32_t kWindowWidthView = 3;
constexpr QTextOption::Flags kControlCharacterFlags =
    QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators;

// A length of the page in twips as pixels on screen at the zoom.
int zoomedPixels(int32_t twips, int32_t zoom) {
    return static_cast<int>(static_cast<qint64>(twips) * zoom / (100 * shell::TwipsPerPixel));
}

} // namespace

// Headers and footers are shown and edited in page layout only: another view leaves their editing.
void DocumentTextControl::SetViewMode(int32_t mode) {
    if (mode != kTextWidthView && mode != kPageLayoutView && mode != kWindowWidthView) return;
    m_parts->viewMode = mode;
    if (mode != kPageLayoutView) SetActivePart(kLeaveHeaderFooterPart);
    applyView();
}

// Zoom scales the parts' fonts: the layout, and so the hits by position, follow it.
void DocumentTextControl::SetZoom(int32_t percent) {
    if (percent <= 0) return;
    m_parts->zoom = percent;
    forEachPart([this](QTextDocument& document) { applyZoomTo(document); });
    applyView();
}

void DocumentTextControl::applyZoomTo(QTextDocument& document) const {
    QFont scaled = font();
    scaled.setPointSizeF(m_fullSize * m_parts->zoom / 100.0);
    document.setDefaultFont(scaled);
}

// The editor gives the shown part the widget's new font: the zoom is applied again over it.
void DocumentTextControl::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    m_fullSize = font().pointSizeF();
    SetZoom(m_parts->zoom);
}

// Text width: the lines of the caret's section's page between its margins
// (the view follows the caret from section to section);
// page layout: the same lines placed on the page between its margins (or,
// painted by the renderer, its pages across the whole viewport); window width: the window's.
void DocumentTextControl::applyView() {
    m_viewSection = CurrentSection();
    const SectionPage page = SectionPageOf(m_viewSection);
    const int32_t zoom = m_parts->zoom;
    const int32_t sheetWidth = page.orientation == 1 ? page.height : page.width;
    const int textWidth = zoomedPixels(sheetWidth - page.leftMargin - page.rightMargin, zoom) +
                          2 * static_cast<int>(document()->documentMargin());
    const bool pages = m_parts->viewMode == kPageLayoutView;
    setLineWrapMode(m_parts->viewMode == kWindowWidthView ? QTextEdit::WidgetWidth : QTextEdit::FixedPixelWidth);
    // The editor lays its whole text out afresh whenever its width is set, even to the same.
    if (lineWrapColumnOrWidth() != std::max(textWidth, 1)) setLineWrapColumnOrWidth(std::max(textWidth, 1));
    if (pages && !m_pagePainter) {
        setViewportMargins(zoomedPixels(page.leftMargin, zoom), zoomedPixels(page.topMargin, zoom),
                           zoomedPixels(page.rightMargin, zoom), zoomedPixels(page.bottomMargin, zoom));
    } else {
        setViewportMargins(0, 0, 0, 0);
    }
    if (showsRenderedPages()) {
        fitScrollBarsToPages();
    } else {
        // The editor sets its scroll bars again by its own layout.
        QResizeEvent same(viewport()->size(), viewport()->size());
        QTextEdit::resizeEvent(&same);
    }
    viewport()->update();
}

QSize DocumentTextControl::renderedPagesExtent(int viewWidth) const {
    return documentPageViewExtent(*m_parts, viewWidth);
}

bool DocumentTextControl::showsRenderedPages() const {
    return m_parts->viewMode == kPageLayoutView && m_pagePainter != nullptr;
}

// The editor sets its scroll bars by its own layout whenever that changes;
// over the rendered pages they span the renderer's page view instead.
void DocumentTextControl::fitScrollBarsToPages() {
    if (!showsRenderedPages() || m_fittingScrollBars || m_loadingText) return;
    m_fittingScrollBars = true;
    const QSize shown = viewport()->size();
    const QSize extent = renderedPagesExtent(shown.width());
    horizontalScrollBar()->setRange(0, std::max(extent.width() - shown.width(), 0));
    horizontalScrollBar()->setPageStep(shown.width());
    verticalScrollBar()->setRange(0, std::max(extent.height() - shown.height(), 0));
    verticalScrollBar()->setPageStep(shown.height());
    m_fittingScrollBars = false;
}

// The editor scrolls to the caret by its own layout after a key; over the
// rendered pages the view keeps its place and follows the caret on the pages.
void DocumentTextControl::keyPressEvent(QKeyEvent* event) {
    if (moveBetweenCells(*event) || changeListLevel(*event)) return;
    const auto type = [this, event] {
        if (!continueListItem(*event)) QTextEdit::keyPressEvent(event);
    };
    if (!showsRenderedPages()) return type();
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    type();
    fitScrollBarsToPages();
    horizontalScrollBar()->setValue(scroll.x());
    verticalScrollBar()->setValue(scroll.y());
    showCaretOnPages();
}

// The caret shows with the focus; the editor repaints only its own caret's place.
void DocumentTextControl::focusInEvent(QFocusEvent* event) {
    QTextEdit::focusInEvent(event);
    if (showsRenderedPages()) viewport()->update();
}

void DocumentTextControl::focusOutEvent(QFocusEvent* event) {
    QTextEdit::focusOutEvent(event);
    if (showsRenderedPages()) viewport()->update();
}

std::optional<CaretInPageView> DocumentTextControl::caretOnPages() const {
    if (!showsRenderedPages()) return std::nullopt;
    const QRect shown(QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()), viewport()->size());
    const auto distance = [&shown](const QRect& caret) {
        if (caret.intersects(shown)) return 0;
        return std::min(std::abs(caret.top() - shown.bottom()), std::abs(caret.bottom() - shown.top()));
    };
    std::optional<CaretInPageView> nearest;
    for (const CaretInPageView& each :
         documentCaretsInPageView(*PagesOf(*m_parts), m_parts->zoom, m_activePart, textCursor().position(),
                                  viewport()->width())) {
        if (!nearest || distance(each.caret) < distance(nearest->caret)) nearest = each;
    }
    return nearest;
}

// At the part's start (Ctrl+Home) the view shows its page's top left corner
// too, with the margin and the header above the first line, where that leaves the caret in view.
void DocumentTextControl::showCaretOnPages() {
    if (const std::optional<CaretInPageView> caret = caretOnPages()) {
        if (textCursor().position() == 0) {
            const QPoint corner = caret->page.topLeft() - QPoint(kPageViewGap, kPageViewGap);
            scrollToShow(QRect(corner, caret->caret.bottomRight()));
        }
        scrollToShow(caret->caret);
    }
    viewport()->update();
}

void DocumentTextControl::scrollToShow(const QRect& content) {
    const auto follow = [](QScrollBar* bar, int from, int to, int shown) {
        if (from < bar->value()) bar->setValue(from);
        else if (to > bar->value() + shown) bar->setValue(to - shown);
    };
    follow(horizontalScrollBar(), content.left(), content.right() + 1, viewport()->width());
    follow(verticalScrollBar(), content.top(), content.bottom() + 1, viewport()->height());
}

// Qt's text edit scrolls to the caret by its own layout whenever the caret
// moves (by code, by an input method), on a request of its inner text
// control; the request is taken here, so that over the rendered pages the
// view follows the caret on the pages.
void DocumentTextControl::takeOverCaretScrolling() {
    for (QObject* child : children()) {
        if (!child->inherits("QWidgetTextControl")) continue;
        disconnect(child, SIGNAL(visibilityRequest(QRectF)), this, nullptr);
        connect(child, SIGNAL(visibilityRequest(QRectF)), this, SLOT(showRequestedPlace(QRectF)));
    }
}

// Otherwise as the editor does: its scroll bars first cover a place past their end.
void DocumentTextControl::showRequestedPlace(const QRectF& editorPlace) {
    if (showsRenderedPages()) return showCaretOnPages();
    const QRect place = editorPlace.toAlignedRect();
    if (verticalScrollBar()->maximum() < place.bottom() || horizontalScrollBar()->maximum() < place.right()) {
        QResizeEvent same(viewport()->size(), viewport()->size());
        QTextEdit::resizeEvent(&same);
    }
    scrollToShow(place);
}

bool DocumentTextControl::ControlCharacters() const {
    return (m_parts->mainText().defaultTextOption().flags() & kControlCharacterFlags) != 0;
}

void DocumentTextControl::SetControlCharacters(bool shown) {
    forEachPart([shown](QTextDocument& document) {
        QTextOption option = document.defaultTextOption();
        option.setFlags(shown ? option.flags() | kControlCharacterFlags : option.flags() & ~kControlCharacterFlags);
        document.setDefaultTextOption(option);
    });
}

void DocumentTextControl::ToggleTextFrameMarkers() { SetTextFrameMarkers(!m_frameMarkers); }

void DocumentTextControl::SetTextFrameMarkers(bool shown) {
    m_frameMarkers = shown;
    viewport()->update();
}

// In page layout the page painter draws the pages when it is registered.
void DocumentTextControl::paintEvent(QPaintEvent* event) {
    bool painted = false;
    if (showsRenderedPages()) {
        QPainter painter(viewport());
        painted = m_pagePainter(painter, *this, event->rect());
    }
    if (!painted) {
        QTextEdit::paintEvent(event);
        paintListLabels();
    }
    if (m_frameMarkers) paintFrameMarkers();
}

void DocumentTextControl::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    applyView();
}

// The labels Qt's layout leaves to the program, over the editor's own drawing.
void DocumentTextControl::paintListLabels() {
    QPainter painter(viewport());
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    PaintListLabels(*document(), painter, QRectF(), palette().color(QPalette::Text));
}

// A dotted outline round each text frame, where the layout put it.
void DocumentTextControl::paintFrameMarkers() {
    QPainter painter(viewport());
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
    auto* layout = document()->documentLayout();
    for (QTextFrame* frame : document()->rootFrame()->childFrames()) {
        if (IsTextFrame(*frame)) painter.drawRect(layout->frameBoundingRect(frame).adjusted(0, 0, -1, -1));
    }
}

std::shared_ptr<const DocumentPages> DocumentTextControl::renderedPages() const {
    return showsRenderedPages() ? PagesOf(*m_parts) : nullptr;
}

QPoint DocumentTextControl::contentPointOf(const QPoint& viewportPoint) const {
    return viewportPoint + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

int32_t DocumentTextControl::CharacterAtPoint(const QPoint& viewportPoint, Qt::HitTestAccuracy accuracy) const {
    return characterAt(viewportPoint, renderedPages().get(), accuracy);
}

int32_t DocumentTextControl::characterAt(const QPoint& viewportPoint, const DocumentPages* pages,
                                         Qt::HitTestAccuracy accuracy) const {
    const QPoint inContent = contentPointOf(viewportPoint);
    if (pages != nullptr) {
        return documentPositionInPageView(*pages, m_parts->zoom, m_activePart, inContent, viewport()->width(), accuracy);
    }
    return document()->documentLayout()->hitTest(inContent, accuracy);
}

} // namespace documents
