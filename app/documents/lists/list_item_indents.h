// A word processor's list item gives its list's indent as the paragraph's
// own; in Qt the list indents its items, so the paragraph keeps neither.
#pragma once

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextFormat>

namespace documents {

// Takes the left and first-line indents off the cursor's paragraph, which is
// about to become a list item: the list's indent stands for them.
inline void DropListIndents(QTextCursor& cursor) {
    QTextBlockFormat format = cursor.blockFormat();
    format.clearProperty(QTextFormat::BlockLeftMargin);
    format.clearProperty(QTextFormat::TextIndent);
    cursor.setBlockFormat(format);
}

} // namespace documents
