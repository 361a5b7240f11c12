// Where the caret of a document text control stands as a word processor
// counts it: the page and the page count, the line and the column.
#pragma once

#include <QtGlobal>
#include <cstdint>

class QTextEdit;

namespace documents {

class DocumentTextControl;

// All counted from 1.
struct CaretPlace {
    int32_t page = 1;
    int32_t pages = 1;
    int32_t line = 1;
    int32_t column = 1;
    friend bool operator==(const CaretPlace&, const CaretPlace&) = default;
};

// The page and page count are the control's; the line is counted from the
// top of the caret's page, in a header or footer from the part's start.
CaretPlace PlaceOfCaret(const DocumentTextControl& control);
// The top of the caret's page in the edited layout, in document units; 0
// where that layout has no page height.
qreal CaretPageTop(const QTextEdit& control);

} // namespace documents
