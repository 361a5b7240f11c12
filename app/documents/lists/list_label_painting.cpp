// The labels of lists Qt draws no label for, painted over a text's layout
// at their items' first-line indent as their levels align them, for the
// pane, the pages and the print alike.

#include "app/documents/lists/list_labels.h"

#include "app/documents/lists/list_label_places.h"

#include <QAbstractTextDocumentLayout>
#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>
#include <algorithm>
#include <optional>

namespace documents {
namespace list_label_painting {

// The label laid out in its characters (the paragraph mark's, with its
// level's over them), as Qt lays out the text itself, on their background.
void paintLabel(const QTextDocument& text, const QTextBlock& block, const QString& label, QPainter& painter,
                const QRectF& clip, const QColor& textColour) {
    const QTextLayout* layout = block.layout();
    if (layout == nullptr || layout->lineCount() == 0) return;
    const QRectF bounds = text.documentLayout()->blockBoundingRect(block);
    if (clip.isValid() && !bounds.intersects(clip)) return;
    const QTextLine first = layout->lineAt(0);
    // The block's bounding rectangle starts where its layout stands, the lines' own indents not counted.
    const QPointF origin = bounds.topLeft() + first.naturalTextRect().topLeft();
    const QTextCharFormat characters = LabelFormatOf(block);
    const QFont font = characters.font().resolve(text.defaultFont());
    QTextLayout labelLayout(label, font);
    labelLayout.beginLayout();
    QTextLine line = labelLayout.createLine();
    labelLayout.endLayout();
    if (!line.isValid()) return;
    const std::optional<qreal> offset = ListLabelOffset(block, line.naturalTextWidth());
    if (!offset) return;
    // The label stands at its item's first-line indent as aligned, or at the page's edge where that lies before it.
    const qreal x = std::max(origin.x() - *offset, 0.0);
    const QPointF at(x, origin.y() + first.ascent() - line.ascent());
    painter.save();
    // A highlighted paragraph mark highlights its label, as Word draws it.
    if (characters.background().style() != Qt::NoBrush) {
        painter.fillRect(line.naturalTextRect().translated(at), characters.background());
    }
    const QBrush colour = characters.foreground();
    painter.setPen(colour.style() == Qt::NoBrush ? textColour : colour.color());
    labelLayout.draw(&painter, at);
    painter.restore();
}

} // namespace list_label_painting

void PaintListLabels(const QTextDocument& text, QPainter& painter, const QRectF& clip, const QColor& textColour) {
    using namespace list_label_painting;
    for (const auto& [position, label] : ListLabels(text)) {
        const QTextBlock block = text.findBlock(position);
        if (!label.isEmpty() && LabelDrawnByProgram(block)) paintLabel(text, block, label, painter, clip, textColour);
    }
}

} // namespace documents
