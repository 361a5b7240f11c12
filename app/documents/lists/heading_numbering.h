// Headings numbered through their paragraph style: their list adds no list
// step, and each label stands at its level's own indent, before the text.
#pragma once

#include <QTextListFormat>
#include <cstdint>
#include <optional>

class QTextBlock;
class QTextDocument;

namespace documents {

// What comes between a label and its text, as word processors name it.
enum class LabelFollower { Tab, Space, Nothing };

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

// Gives each heading of a heading numbering its level's indent, its first
// line starting where the label does and its text after the label, as the
// word processors lay it out. Run once a reader has made the whole text.
void PlaceHeadingLabels(QTextDocument& text);
// How far before its first line's text a numbered heading's label starts, in
// pixels; none for a paragraph that is no numbered heading.
std::optional<qreal> HeadingLabelOffset(const QTextBlock& block);

} // namespace documents
