// Turning a link's data into the target a file of another program holds,
// and back, on Qt's URL rules.

#include "app/documents/links/link_exchange.h"

#include "app/documents/links/marked_fields.h"

#include <QDir>
#include <QUrl>
#include <algorithm>

namespace documents {
namespace link_exchange {

// Converts between the target kept in a link field and the form other programs' files hold. Both
// directions first trim the target and complete a bare web address, then use the scheme test to
// tell addresses from file paths. Only paths are encoded on the way out and decoded on the way
// back.
constexpr char kBareWebStart[] = "www.";
constexpr char kWebPrefix[] = "http://";

bool isSchemeCharacter(QChar c) { return c.isLetterOrNumber() || c == u'+' || c == u'.' || c == u'-'; }

// Documents written elsewhere may give paths with "\".
QString fileLinkOf(QString path) {
    path.replace(u'\\', u'/');
    if (QDir::isAbsolutePath(path)) return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    // The "/" is exempt from encoding so that folders stay separate: "docs\my file.txt" becomes
    // "docs/my%20file.txt".
    return QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

} // namespace link_exchange

QString TrimmedLinkTarget(const QString& target) {
    using namespace link_exchange;
    const QString trimmed = target.trimmed();
    return trimmed.startsWith(QLatin1String(kBareWebStart), Qt::CaseInsensitive) ? kWebPrefix + trimmed : trimmed;
}

bool HasLinkScheme(const QString& target) {
    const qsizetype colon = target.indexOf(QLatin1Char(':'));
    // One test covers no colon (-1), a leading colon (0) and a drive letter (1). It also ensures
    // the target is not empty before front() is called.
    if (colon < 2 || !target.front().isLetter()) return false;
    const QStringView scheme = QStringView(target).left(colon);
    return std::all_of(scheme.begin(), scheme.end(), link_exchange::isSchemeCharacter);
}

QString LinkTargetOfField(const FieldAttributes& attributes) {
    if (attributes.type != kLinkFieldType || IsActionLinkData(attributes.data.trimmed())) return {};
    const QString target = TrimmedLinkTarget(attributes.data);
    if (target.isEmpty() || HasLinkScheme(target)) return target;
    return link_exchange::fileLinkOf(target);
}

QString LinkDataOfTarget(const QString& target) {
    const QString trimmed = TrimmedLinkTarget(target);
    if (HasLinkScheme(trimmed)) {
        const QUrl url(trimmed);
        return url.isLocalFile() ? url.toLocalFile() : trimmed;
    }
    // A target starting with "#" is kept undecoded.
    return trimmed.startsWith(u'#') ? trimmed : QUrl::fromPercentEncoding(trimmed.toUtf8());
}

} // namespace documents
