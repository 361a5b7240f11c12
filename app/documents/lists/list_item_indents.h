// A word processor's list item gives its text's indent as the paragraph's
// own; in Qt the list indents its items, and the paragraph's left margin
// moves an item from there to the indent the file gives it. Its paragraph
// may give its label a hanging of its own too.
#pragma once

#include "app/base/twips.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextList>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace documents {

// Takes the left and first-line indents off the cursor's paragraph, which is
// about to become a list item: the list's indent and the item's own (see
// PlaceListItem) stand for them.
inline void DropListIndents(QTextCursor& cursor) {
    QTextBlockFormat format = cursor.blockFormat();
    format.clearProperty(QTextFormat::BlockLeftMargin);
    format.clearProperty(QTextFormat::TextIndent);
    cursor.setBlockFormat(format);
}

// How far Qt indents a list item's text for its list, in pixels.
inline double ListIndentPixels(const QTextBlock& item) {
    const QTextList* list = item.textList();
    return list == nullptr ? 0.0 : list->format().indent() * item.document()->indentWidth();
}

// Puts the list item's text at the indent in twips: its left margin makes up
// the difference from its list's indent.
inline void PlaceListItem(const QTextBlock& item, int32_t indentTwips) {
    QTextBlockFormat margin;
    margin.setLeftMargin(double(indentTwips) / shell::TwipsPerPixel - ListIndentPixels(item));
    QTextCursor(item).mergeBlockFormat(margin);
}

// The indent in twips of a list item's text that its paragraph moves from its
// list's indent; none for an item at its list's indent.
inline std::optional<int32_t> OwnListItemIndentTwips(const QTextBlock& item) {
    const QTextBlockFormat format = item.blockFormat();
    if (item.textList() == nullptr || !format.hasProperty(QTextFormat::BlockLeftMargin)) return std::nullopt;
    return int32_t(std::lround((format.leftMargin() + ListIndentPixels(item)) * shell::TwipsPerPixel));
}

// An item's own hanging, its paragraph's where it differs from its level's,
// kept apart from the first-line indent, which starts the item's text after its label.
inline constexpr int kOwnListItemHangingProperty = QTextFormat::UserProperty + 869;

inline void SetOwnListItemHanging(QTextCursor& item, int32_t hangingTwips) {
    QTextBlockFormat format;
    format.setProperty(kOwnListItemHangingProperty, hangingTwips);
    item.mergeBlockFormat(format);
}

// The hanging in twips the item's paragraph gives its label, within the widest page; none for its level's.
inline std::optional<int32_t> OwnListItemHangingTwips(const QTextBlock& item) {
    const QTextBlockFormat format = item.blockFormat();
    if (item.textList() == nullptr || !format.hasProperty(kOwnListItemHangingProperty)) return std::nullopt;
    constexpr int32_t kWidestPage = 22 * 1440;
    return std::clamp(format.intProperty(kOwnListItemHangingProperty), -kWidestPage, kWidestPage);
}

} // namespace documents
