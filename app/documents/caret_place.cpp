// The caret's page, line and column, read from the document's own layout:
// a page is a band of the page height, so page breaks and the page size
// that pagination uses count exactly as they are shown and printed.

#include "app/documents/caret_place.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace documents {
namespace {

// The top of the line that holds the position of the block, in document units.
qreal lineTop(const QTextDocument& document, const QTextBlock& block, const QTextLine& line) {
    const qreal blockTop = document.documentLayout()->blockBoundingRect(block).top();
    return line.isValid() ? blockTop + line.y() : blockTop;
}

QTextLine lineAt(const QTextBlock& block, int32_t positionInBlock) {
    const QTextLayout* layout = block.layout();
    return layout == nullptr ? QTextLine() : layout->lineForTextPosition(positionInBlock);
}

// The laid-out lines of the document from the page top down to the caret's line.
int32_t linesOnPageUpTo(const QTextDocument& document, qreal pageTop, qreal caretTop) {
    int32_t count = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (layout == nullptr) continue;
        for (int32_t n = 0; n < layout->lineCount(); ++n) {
            const qreal top = lineTop(document, block, layout->lineAt(n));
            if (top > caretTop) return count;
            if (top >= pageTop) ++count;
        }
    }
    return count;
}

} // namespace

CaretPlace PlaceOfCaret(const QTextEdit& control) {
    const QTextDocument& document = *control.document();
    const QTextCursor cursor = control.textCursor();
    const QTextLine line = lineAt(cursor.block(), cursor.positionInBlock());
    const qreal caretTop = lineTop(document, cursor.block(), line);
    const qreal pageHeight = document.pageSize().height();
    CaretPlace place;
    if (pageHeight > 0) place.page = static_cast<int32_t>(std::floor(caretTop / pageHeight)) + 1;
    place.pages = std::max(document.pageCount(), place.page);
    const qreal pageTop = pageHeight > 0 ? (place.page - 1) * pageHeight : 0;
    place.line = std::max(1, linesOnPageUpTo(document, pageTop, caretTop));
    place.column = cursor.positionInBlock() - (line.isValid() ? line.textStart() : 0) + 1;
    return place;
}

} // namespace documents
