// The one message that names what an import left out and how many of each.

#include "app/documents/exchange/left_out_content.h"

#include <QStringList>
#include <array>

namespace documents {
namespace {

// Turns the counts that an import gathered by kind into one sentence for the user. The message
// walks the table of names from top to bottom, asks for each kind's count and joins those above
// zero with commas. A kind without a row in the table would still be counted, but the message
// would pass over it.
struct KindName {
    LeftOutKind kind;
    const char* one;
    const char* many;
};

constexpr std::array<KindName, 8> kKindNames{{
    {LeftOutKind::WmfPicture, "WMF picture", "WMF pictures"},
    {LeftOutKind::OtherPicture, "picture of a kind that cannot be drawn", "pictures of kinds that cannot be drawn"},
    {LeftOutKind::SmartArt, "SmartArt diagram", "SmartArt diagrams"},
    {LeftOutKind::Chart, "chart", "charts"},
    {LeftOutKind::Shape, "drawn shape", "drawn shapes"},
    {LeftOutKind::LinkedPicture, "picture linked from outside the file", "pictures linked from outside the file"},
    {LeftOutKind::Object, "embedded object without a picture", "embedded objects without a picture"},
    {LeftOutKind::Comment, "comment", "comments"},
}};

} // namespace

int LeftOutContent::count(LeftOutKind kind) const {
    // Looked up with find, as operator[] would add a zero entry for a kind never met, and empty()
    // would then no longer hold.
    const auto found = m_counts.find(kind);
    return found == m_counts.end() ? 0 : found->second;
}

QString LeftOutContent::message() const {
    QStringList parts;
    for (const KindName& name : kKindNames) {
        const int n = count(name.kind);
        if (n > 0) parts.push_back(QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? name.one : name.many)));
    }
    if (parts.isEmpty()) return {};
    return QStringLiteral("The file holds content that cannot be shown here and was left out: ") +
           parts.join(QStringLiteral(", ")) + u'.';
}

} // namespace documents
