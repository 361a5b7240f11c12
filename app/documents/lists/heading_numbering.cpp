// The indent a heading numbering's level gives, kept in its list format, and
// the headings laid out with their labels at the margin or the level's indent.

#include "app/documents/lists/heading_numbering.h"

#include "app/base/twips.h"
#include "app/documents/lists/list_labels.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <algorithm>
#include <cmath>
#include <map>

namespace documents {
namespace heading_numbering {

// A heading numbering's level indent, hanging and what follows its label.
constexpr int kLeftProperty = QTextFormat::UserProperty + 848;
constexpr int kHangingProperty = QTextFormat::UserProperty + 849;
constexpr int kFollowerProperty = QTextFormat::UserProperty + 850;

// Word's default tab stops, every half inch, where a tab after a label that fills its hanging goes.
constexpr qreal kDefaultTabPixels = 720.0 / shell::TwipsPerPixel;

qreal pixels(int32_t twips) { return qreal(twips) / shell::TwipsPerPixel; }

qreal labelWidth(const QString& label, const QFont& font) { return QFontMetricsF(font).horizontalAdvance(label); }

// Where the first line's text starts, from the margin: after the label and
// what follows it, the tab going to the indent when the label leaves room.
qreal textStart(const HeadingLabelIndent& indent, qreal labelEnd, const QFont& font) {
    const qreal left = pixels(indent.leftTwips);
    switch (indent.follower) {
    case LabelFollower::Nothing: return labelEnd;
    case LabelFollower::Space: return labelEnd + QFontMetricsF(font).horizontalAdvance(u' ');
    case LabelFollower::Tab: break;
    }
    if (labelEnd < left) return left;
    return (std::floor(labelEnd / kDefaultTabPixels) + 1) * kDefaultTabPixels;
}

void placeHeading(const QTextBlock& block, const HeadingLabelIndent& indent, const QString& label) {
    const QFont font = LabelFormatOf(block).font();
    const qreal left = pixels(indent.leftTwips);
    const qreal labelStart = left - pixels(indent.hangingTwips);
    QTextBlockFormat format = block.blockFormat();
    format.setLeftMargin(left);
    format.setTextIndent(textStart(indent, labelStart + labelWidth(label, font), font) - left);
    QTextCursor(block).setBlockFormat(format);
}

} // namespace heading_numbering

QTextListFormat HeadingListFormat(QTextListFormat format, const HeadingLabelIndent& indent) {
    using namespace heading_numbering;
    format.setIndent(0);
    format.setProperty(kLeftProperty, indent.leftTwips);
    format.setProperty(kHangingProperty, indent.hangingTwips);
    format.setProperty(kFollowerProperty, int(indent.follower));
    return format;
}

std::optional<HeadingLabelIndent> HeadingLabelIndentOf(const QTextListFormat& format) {
    using namespace heading_numbering;
    if (!format.hasProperty(kLeftProperty)) return std::nullopt;
    constexpr int32_t kWidestPage = 22 * 1440;
    const int follower = std::clamp(format.intProperty(kFollowerProperty), 0, int(LabelFollower::Nothing));
    return HeadingLabelIndent{std::clamp(format.intProperty(kLeftProperty), -kWidestPage, kWidestPage),
                              std::clamp(format.intProperty(kHangingProperty), -kWidestPage, kWidestPage),
                              static_cast<LabelFollower>(follower)};
}

void PlaceHeadingLabels(QTextDocument& text) {
    const std::map<int, QString> labels = ListLabels(text);
    for (const auto& [position, label] : labels) {
        const QTextBlock block = text.findBlock(position);
        if (block.blockFormat().headingLevel() <= 0) continue;
        if (const auto indent = HeadingLabelIndentOf(block.textList()->format())) {
            heading_numbering::placeHeading(block, *indent, label);
        }
    }
}

std::optional<qreal> HeadingLabelOffset(const QTextBlock& block) {
    const QTextList* list = block.textList();
    if (list == nullptr || block.blockFormat().headingLevel() <= 0) return std::nullopt;
    const std::optional<HeadingLabelIndent> indent = HeadingLabelIndentOf(list->format());
    if (!indent) return std::nullopt;
    return block.blockFormat().textIndent() + heading_numbering::pixels(indent->hangingTwips);
}

} // namespace documents
