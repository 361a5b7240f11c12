// The caret's page, line and column: the page and page count are the
// control's; line and column are read where the caret's section lies on its
// pages, so a page break or a full page starts the lines again at 1.

#include "app/documents/text_control/caret_place.h"

#include "app/documents/pages/document_pages.h"
#include "app/documents/text_control/document_text_control.h"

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
qreal caretLineTop(const QTextDocument& document, const QTextBlock& block, const QTextLine& line) {
    const qreal blockTop = document.documentLayout()->blockBoundingRect(block).top();
    return line.isValid() ? blockTop + line.y() : blockTop;
}

QTextLine caretLineAt(const QTextBlock& block, int32_t positionInBlock) {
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
            const qreal top = caretLineTop(document, block, layout->lineAt(n));
            if (top > caretTop) return count;
            if (top >= pageTop) ++count;
        }
    }
    return count;
}

qreal pageTopOf(const QTextDocument& document, qreal y) {
    const qreal pageHeight = document.pageSize().height();
    return pageHeight > 0 ? std::floor(y / pageHeight) * pageHeight : 0;
}

// Line on its page and column in its line of a position of a laid-out document.
void placeInLayout(const QTextDocument& document, int32_t position, CaretPlace& place) {
    const QTextBlock block = document.findBlock(position);
    const int32_t inBlock = position - block.position();
    const QTextLine line = caretLineAt(block, inBlock);
    const qreal top = caretLineTop(document, block, line);
    place.line = std::max(1, linesOnPageUpTo(document, pageTopOf(document, top), top));
    place.column = inBlock - (line.isValid() ? line.textStart() : 0) + 1;
}

} // namespace

qreal CaretPageTop(const QTextEdit& control) {
    const QTextDocument& document = *control.document();
    const QTextCursor cursor = control.textCursor();
    const QTextLine line = caretLineAt(cursor.block(), cursor.positionInBlock());
    return pageTopOf(document, caretLineTop(document, cursor.block(), line));
}

// Headers and footers have no pages of their own: their lines count from their start.
CaretPlace PlaceOfCaret(const DocumentTextControl& control) {
    // One pagination serves the page, the page count and the line.
    const std::shared_ptr<const DocumentPages> laidOut = PagesOf(control.parts());
    const DocumentPages& pages = *laidOut;
    const int32_t position = control.textCursor().position();
    const bool mainText = control.ActivePart() == kMainTextPart;
    CaretPlace place;
    place.page = mainText ? pages.pageOf(position) : 1;
    place.pages = std::max(pages.pageCount(), place.page);
    if (!mainText) {
        placeInLayout(*control.document(), position, place);
        return place;
    }
    const size_t section = static_cast<size_t>(std::max(1, control.CurrentSection()) - 1);
    int start = 0;
    const QTextDocument* text = pages.sectionText(section, &start);
    if (text != nullptr) placeInLayout(*text, position - start, place);
    return place;
}

} // namespace documents
