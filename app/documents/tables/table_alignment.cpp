// The margins that put a centred or right-aligned table where it belongs.

#include "app/documents/tables/table_alignment.h"

#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace documents {

// Only tables directly in the root frame are visited; one nested in another table's cell keeps its
// margins.
void FitAlignedTables(QTextDocument& text) {
    const QTextFrameFormat root = text.rootFrame()->frameFormat();
    const qreal left = root.leftMargin() + root.border() + root.padding();
    for (QTextFrame* frame : text.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (table == nullptr) continue;
        const Qt::Alignment alignment = table->format().alignment();
        if (!(alignment & (Qt::AlignHCenter | Qt::AlignRight))) continue;
        // With 96 pixels left of the text, a right-aligned table gets margins of -96 and 96, a
        // centred one -48 and 48.
        const qreal shift = alignment & Qt::AlignRight ? left : left / 2;
        QTextTableFormat format = table->format();
        // A table already holding the pair is skipped, so a repeated call on an unchanged text
        // sets no format.
        if (format.leftMargin() == -shift && format.rightMargin() == shift) continue;
        format.setLeftMargin(-shift);
        format.setRightMargin(shift);
        table->setFormat(format);
    }
}

} // namespace documents
