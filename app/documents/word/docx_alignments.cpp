// The words of w:jc for tables and of w:vAlign for cells.

#include "app/documents/word/docx_alignments.h"

#include "app/documents/word/docx_xml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <array>

namespace documents::docx {
namespace docx_alignments {

struct CellAlignment {
    const char* word;
    QTextCharFormat::VerticalAlignment alignment;
};

// Word's "both" spreads the lines over the cell's height, which Qt cannot:
// they stand at the top. The first row of an alignment is the word written.
constexpr std::array<CellAlignment, 4> kCellAlignments{{
    {"top", QTextCharFormat::AlignTop},
    {"center", QTextCharFormat::AlignMiddle},
    {"bottom", QTextCharFormat::AlignBottom},
    {"both", QTextCharFormat::AlignTop},
}};

} // namespace docx_alignments

using namespace docx_alignments;

Qt::Alignment TableAlignmentOf(const QString& value) {
    if (value == QLatin1String("center")) return Qt::AlignHCenter;
    if (value == QLatin1String("right") || value == QLatin1String("end")) return Qt::AlignRight;
    return Qt::AlignLeft;
}

void WriteTableAlignment(QXmlStreamWriter& xml, Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter) WriteWordValue(xml, "jc", QStringLiteral("center"));
    if (alignment & Qt::AlignRight) WriteWordValue(xml, "jc", QStringLiteral("right"));
}

std::optional<QTextCharFormat::VerticalAlignment> ReadCellAlignment(const QXmlStreamReader& xml) {
    const QString value = WordAttribute(xml, "val");
    for (const CellAlignment& known : kCellAlignments) {
        if (value == QLatin1String(known.word)) return known.alignment;
    }
    return std::nullopt;
}

void WriteCellAlignment(QXmlStreamWriter& xml, QTextCharFormat::VerticalAlignment alignment) {
    if (alignment != QTextCharFormat::AlignMiddle && alignment != QTextCharFormat::AlignBottom) return;
    for (const CellAlignment& known : kCellAlignments) {
        if (known.alignment == alignment) return WriteWordValue(xml, "vAlign", QString::fromLatin1(known.word));
    }
}

} // namespace documents::docx
