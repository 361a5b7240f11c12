// The right margin that puts a centred or right-aligned table where it belongs.

#include "app/documents/tables/table_alignment.h"

#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace documents {

void FitAlignedTables(QTextDocument& text) {
    const QTextFrameFormat root = text.rootFrame()->frameFormat();
    const qreal left = root.leftMargin() + root.border() + root.padding();
    for (QTextFrame* frame : text.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (table == nullptr || !(table->format().alignment() & (Qt::AlignHCenter | Qt::AlignRight))) continue;
        QTextTableFormat format = table->format();
        if (format.rightMargin() == left) continue;
        format.setRightMargin(left);
        table->setFormat(format);
    }
}

} // namespace documents
