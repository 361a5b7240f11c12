// What the text control's documents may load by name: data URLs and Qt's
// resources, never a file or address outside (a loaded page could name any).

#include "app/documents/text_control/document_text_control.h"

#include <QImage>
#include <QTextDocument>
#include <QUrl>

namespace documents {

QVariant DocumentTextControl::loadResource(int type, const QUrl& name) {
    const bool inside = name.scheme() == QLatin1String("data") || name.scheme() == QLatin1String("qrc") ||
                        name.toString().startsWith(u':');
    if (inside) return QTextEdit::loadResource(type, name);
    // A value that is not null stops the document from looking for a file.
    if (type == QTextDocument::ImageResource) return QImage();
    return QString();
}

} // namespace documents
