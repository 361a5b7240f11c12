// The indent a heading numbering's level gives, kept in its list format.

#include "app/documents/lists/heading_numbering.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextList>
#include <algorithm>

namespace documents {
namespace heading_numbering {

// A heading numbering's level indent, hanging and what follows its label.
constexpr int kLeftProperty = QTextFormat::UserProperty + 848;
constexpr int kHangingProperty = QTextFormat::UserProperty + 849;
constexpr int kFollowerProperty = QTextFormat::UserProperty + 850;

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

bool IsNumberedHeading(const QTextBlock& block) {
    const QTextList* list = block.textList();
    return list != nullptr && block.blockFormat().headingLevel() > 0 && HeadingLabelIndentOf(list->format()).has_value();
}

} // namespace documents
