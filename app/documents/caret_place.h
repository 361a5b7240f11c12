// Where the caret of a text control stands as a word processor counts it:
// the page and the page count, the line on that page and the column.
#pragma once

#include <cstdint>

class QTextEdit;

namespace documents {

// All counted from 1. Without a page height the whole text is one page.
struct CaretPlace {
    int32_t page = 1;
    int32_t pages = 1;
    int32_t line = 1;
    int32_t column = 1;
    friend bool operator==(const CaretPlace&, const CaretPlace&) = default;
};

CaretPlace PlaceOfCaret(const QTextEdit& control);

} // namespace documents
