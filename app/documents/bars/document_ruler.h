// A document ruler TXRuler1: (0) across the page with its margins, the
// caret's paragraph indents and tab stops, (1) down the caret's page with its
// top and bottom margins; in the control's ruler unit. The indents and the
// tab stops drag, and a click on the text's width sets a left tab stop.
#pragma once

#include "app/documents/bars/document_bar_link.h"
#include "app/documents/text_control/document_parts.h"
#include "app/documents/bars/ruler_scale.h"

#include <QWidget>
#include <optional>

namespace documents {

class DocumentRuler : public QWidget {
public:
    DocumentRuler(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Follows the control's caret and section page from now on; null shows an empty ruler.
    void tie(DocumentTextControl* control);

    // What the ruler shows now, in its own pixels; the indents only across.
    RulerScale scale() const;
    ParagraphIndents indents() const;
    int32_t unit() const;

    // The three indent handles across the page.
    enum Handle { FirstLine, LeftIndent, RightIndent };
    double handlePixel(Handle handle) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool across() const { return m_orientation == Qt::Horizontal; }
    double pixelAlong(const QPointF& point) const { return across() ? point.x() : point.y(); }
    // Twips of the handle from its margin, at the pixel.
    int32_t handleTwipsAt(Handle handle, double pixel) const;
    std::optional<Handle> handleNear(const QPointF& point) const;
    double handlePixelOn(Handle handle, const RulerScale& ruler, const ParagraphIndents& now) const;
    std::optional<int32_t> tabNear(const QPointF& point) const;
    std::optional<int32_t> tabAt(const QPointF& point) const;
    double renderedPageEdge(const DocumentTextControl& control, const QRect& page, QPointF viewport) const;

    Qt::Orientation m_orientation;
    DocumentBarLink m_link;
    std::optional<Handle> m_dragged;
    int32_t m_draggedTwips = 0;
    // A tab stop dragged: where it was (none for a new one) and where it would
    // go (none: taken away), in twips from the left margin.
    struct TabDrag {
        std::optional<int32_t> from;
        std::optional<int32_t> to;
    };
    std::optional<TabDrag> m_tabDrag;
};

// The page of the section that holds the control's caret.
SectionPage SectionPageAtCaret(const DocumentTextControl& control);

} // namespace documents
