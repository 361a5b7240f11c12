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
    // The document's default character marks (w:docDefaults), under every
    // style's and every run's own.
    const QTextCharFormat& defaults() const { return m_defaults; }

private:
    friend DocxStyles ReadDocxStyles(const QByteArray& xml);
    std::map<QString, DocxStyle> m_styles;
    QTextCharFormat m_defaults;
};

// The styles and defaults of the part; none when it cannot be read (the text
// loads without them). Marks the defaults leave unset, the text control's own
// font gives.
DocxStyles ReadDocxStyles(const QByteArray& xml);

} // namespace documents::docx
