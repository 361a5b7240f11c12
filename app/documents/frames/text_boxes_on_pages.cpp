// Text boxes moved down their paragraphs to their places on their pages.

#include "app/documents/frames/text_boxes_on_pages.h"

#include "app/documents/frames/text_frame_format.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLength>
#include <algorithm>
#include <cmath>

namespace documents {
namespace {

// The box's top margin brings its top down to its place on the page its
// paragraph stands on, no lower than leaves it on that page; its height,
// which counts the margin, grows with it.
void placeOnPage(QTextDocument& text, QTextFrame& box, double pageHeight, double bottomMargin) {
    QTextFrameFormat format = box.frameFormat();
    const QRectF outer = text.documentLayout()->frameBoundingRect(&box);
    const double pageStart = std::floor(outer.top() / pageHeight) * pageHeight;
    const double wanted = pageStart + format.doubleProperty(kFramePageTopProperty) - outer.top();
    const double lowest = pageStart + pageHeight - bottomMargin - outer.bottom() + format.topMargin();
    const double margin = std::max(format.topMargin(), std::min(wanted, lowest));
    if (margin == format.topMargin()) return;
    if (format.height().type() == QTextLength::FixedLength) {
        format.setHeight(format.height().rawValue() + margin - format.topMargin());
    }
    format.setTopMargin(margin);
    box.setFrameFormat(format);
}

} // namespace

void PlaceTextBoxesOnPages(QTextDocument& text) {
    const double pageHeight = text.pageSize().height();
    const double bottomMargin = text.rootFrame()->frameFormat().bottomMargin();
    if (pageHeight <= 0) return;
    for (QTextFrame* box : text.rootFrame()->childFrames()) {
        if (IsTextFrame(*box) && box->frameFormat().hasProperty(kFramePageTopProperty)) {
            placeOnPage(text, *box, pageHeight, bottomMargin);
        }
    }
}

} // namespace documents
