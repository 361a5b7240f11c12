// Reading and rewriting the data text of simulation action links.

#include "app/documents/action_link_text.h"

#include <cstring>

namespace documents {
namespace {

// Code page 1252 upper-cases no other letter into the marker's ASCII ones,
// so only a to z change (Unicode would also make "ı" an "I").
QChar asciiUpper(QChar c) { return c >= u'a' && c <= u'z' ? QChar(c.unicode() - u'a' + u'A') : c; }

} // namespace

bool IsActionLinkData(const QString& data) {
    const qsizetype length = qsizetype(std::strlen(kActionLinkMarker));
    if (data.size() < length) return false;
    for (qsizetype i = 0; i < length; ++i) {
        if (asciiUpper(data[i]) != QLatin1Char(kActionLinkMarker[i])) return false;
    }
    return true;
}

} // namespace documents
