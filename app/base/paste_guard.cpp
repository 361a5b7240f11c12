// Reading pasted or dropped data once into the program's own copy.

#include "app/base/paste_guard.h"

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QStringList>

namespace shell {
namespace {

// The forms of text a text control reads: plain text in any of its kinds,
// HTML, Markdown and Qt's rich text. Others (pictures, a program's own data)
// are not asked for: each is a round trip to an owner that may never answer.
bool isTextFormat(const QString& format) {
    return format.startsWith(QLatin1String("text/")) || format == QLatin1String("application/x-qrichtext") ||
           format == QLatin1String("application/x-qt-richtext");
}

// Every form of text the source offers now, in its order, with the bytes it
// gives for it now; forms that give nothing are left out.
std::unique_ptr<OwnMimeData> readEachFormat(const QMimeData& source) {
    auto copy = std::make_unique<OwnMimeData>();
    const QStringList formats = source.formats();
    for (const QString& format : formats) {
        if (!isTextFormat(format)) continue;
        const QByteArray bytes = source.data(format);
        if (!bytes.isEmpty()) copy->setData(format, bytes);
    }
    return copy;
}

} // namespace

ReadOnceMimeData::ReadOnceMimeData(const QMimeData* source) {
    if (source == nullptr) return;
    if (const auto* own = dynamic_cast<const OwnMimeData*>(source)) {
        m_data = own;
        return;
    }
    m_copy = readEachFormat(*source);
    if (!m_copy->formats().isEmpty()) m_data = m_copy.get();
}

} // namespace shell
