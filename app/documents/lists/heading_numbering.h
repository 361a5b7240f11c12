// Headings numbered through their paragraph style: their list adds no list
// step, and each label stands at its level's own indent, before the text.
#pragma once

#include "app/documents/lists/list_labels.h"

#include <QTextListFormat>
#include <cstdint>
#include <optional>

class QTextBlock;

namespace documents {

// Where a numbered heading's level puts its label: the text indent and how
// far the first line, which starts with the label, hangs before it, in twips.
struct HeadingLabelIndent {
    int32_t leftTwips = 0;
    int32_t hangingTwips = 0;
    LabelFollower follower = LabelFollower::Tab;
    friend bool operator==(const HeadingLabelIndent&, const HeadingLabelIndent&) = default;
};

// The list format of a heading's numbering: the level's own indent in
// place of the list's step, which the list format keeps for the writers.
QTextListFormat HeadingListFormat(QTextListFormat format, const HeadingLabelIndent& indent);
// The label indent a heading's list format keeps; none for other lists.
std::optional<HeadingLabelIndent> HeadingLabelIndentOf(const QTextListFormat& format);

// Whether the paragraph is a heading of a heading numbering, which stands at
// its level's own indent (see PlaceListLabels).
bool IsNumberedHeading(const QTextBlock& block);

} // namespace documents
