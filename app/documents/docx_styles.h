// The paragraph and character styles of a DOCX package (word/styles.xml):
// each style's character marks, alignment and list, with those of the styles it is based on.
#pragma once

#include "app/documents/docx_numbering.h"

#include <QByteArray>
#include <QString>
#include <QTextCharFormat>
#include <Qt>
#include <map>
#include <optional>

namespace documents::docx {

struct DocxStyle {
    QTextCharFormat characters;
    std::optional<Qt::Alignment> alignment;
    std::optional<ListReference> list;  // the list its paragraphs belong to
};

class DocxStyles {
public:
    // The style of the id with what it inherits; null for none.
    const DocxStyle* find(const QString& id) const;

private:
    friend DocxStyles ReadDocxStyles(const QByteArray& xml);
    std::map<QString, DocxStyle> m_styles;
};

// The styles of the part; none when it cannot be read (the text loads without them).
// The document's defaults are left to the text control, whose own font the text keeps.
DocxStyles ReadDocxStyles(const QByteArray& xml);

} // namespace documents::docx
