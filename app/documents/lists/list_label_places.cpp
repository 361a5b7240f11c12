// The label of a labelled list item at its first-line indent and its text's
// first line after it: each item's indent and hanging (its paragraph's own,
// its numbered heading level's or its list level's), and the text's start by
// what follows the label.

#include "app/documents/lists/list_label_places.h"

#include "app/base/twips.h"
#include "app/documents/lists/heading_numbering.h"
#include "app/documents/lists/list_item_indents.h"
#include "app/documents/lists/list_labels.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <cmath>
#include <map>

namespace documents {
namespace list_label_places {

// Word's default tab stops, every half inch, where a tab after a label that fills its hanging goes.
constexpr qreal kDefaultTabPixels = 720.0 / shell::TwipsPerPixel;
// First lines that start less than this from their text indent start there.
constexpr qreal kLeastTextIndent = 0.5;

// Where an item's text stands (its left indent, from the margin), how far its
// label hangs before it and what follows the label, in pixels.
struct LabelPlace {
    qreal left = 0;
    qreal hanging = 0;
    LabelFollower follower = LabelFollower::Tab;
    bool heading = false;
    LabelAlignment alignment = LabelAlignment::Left;
};

// How far before its alignment's point a label of the width starts.
qreal alignedShift(LabelAlignment alignment, qreal width) {
    if (alignment == LabelAlignment::Right) return width;
    return alignment == LabelAlignment::Centre ? width / 2 : 0;
}

std::optional<LabelPlace> placeOf(const QTextBlock& block) {
    const QTextList* list = block.textList();
    if (list == nullptr) return std::nullopt;
    const std::optional<ListLabelPlace> place = ListLabelPlaceOf(list->format());
    if (!place) return std::nullopt;
    const std::optional<int32_t> ownHanging = OwnListItemHangingTwips(block);
    if (const std::optional<HeadingLabelIndent> heading = HeadingLabelIndentOf(list->format());
        heading && block.blockFormat().headingLevel() > 0) {
        return LabelPlace{shell::PixelsOfTwips(heading->leftTwips),
                          shell::PixelsOfTwips(ownHanging.value_or(heading->hangingTwips)), heading->follower, true};
    }
    const ListLevelLabel& level = place->numbering.levels[std::size_t(place->level)];
    return LabelPlace{ListIndentPixels(block) + block.blockFormat().leftMargin(),
                      shell::PixelsOfTwips(ownHanging.value_or(level.hanging)), level.follower, false, level.alignment};
}

// Where the first line's text starts, from the margin: after the label and
// what follows it, a tab going to the text indent where the label leaves
// room, else to the next default tab stop.
qreal textStart(const LabelPlace& place, qreal labelEnd, const QFont& font) {
    switch (place.follower) {
    case LabelFollower::Nothing: return labelEnd;
    case LabelFollower::Space: return labelEnd + QFontMetricsF(font).horizontalAdvance(u' ');
    case LabelFollower::Tab: break;
    }
    if (labelEnd < place.left) return place.left;
    return (std::floor(labelEnd / kDefaultTabPixels) + 1) * kDefaultTabPixels;
}

void placeItem(const QTextDocument& text, const QTextBlock& block, const LabelPlace& place, const QString& label) {
    const QFont font = LabelFormatOf(block).font().resolve(text.defaultFont());
    const qreal width = QFontMetricsF(font).horizontalAdvance(label);
    const qreal labelEnd = place.left - place.hanging - alignedShift(place.alignment, width) + width;
    const qreal indent = textStart(place, labelEnd, font) - place.left;
    QTextBlockFormat format = block.blockFormat();
    if (place.heading) format.setLeftMargin(place.left);
    if (place.heading || std::abs(indent) >= kLeastTextIndent) {
        format.setTextIndent(indent);
    } else {
        format.clearProperty(QTextFormat::TextIndent);
    }
    // A text placed before stays as it is, unchanged and not laid out again.
    if (format != block.blockFormat()) QTextCursor(block).setBlockFormat(format);
}

} // namespace list_label_places

bool LabelDrawnByProgram(const QTextBlock& block) {
    const QTextList* list = block.textList();
    return list != nullptr && list->format().style() == QTextListFormat::ListStyleUndefined;
}

void PlaceListLabels(QTextDocument& text) {
    using namespace list_label_places;
    for (const auto& [position, label] : ListLabels(text)) {
        const QTextBlock block = text.findBlock(position);
        const std::optional<LabelPlace> place = placeOf(block);
        if (place && (place->heading || LabelDrawnByProgram(block))) placeItem(text, block, *place, label);
    }
}

std::optional<qreal> ListLabelOffset(const QTextBlock& block, qreal labelWidth) {
    using namespace list_label_places;
    const std::optional<LabelPlace> place = placeOf(block);
    if (!place) return std::nullopt;
    return block.blockFormat().textIndent() + place->hanging + alignedShift(place->alignment, labelWidth);
}

} // namespace documents
