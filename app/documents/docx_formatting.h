// A run's character marks and a paragraph's alignment as WordprocessingML
// holds them (w:rPr, w:jc), read into Qt's formats and written from them.
#pragma once

#include <QString>
#include <Qt>

class QTextCharFormat;
class QXmlStreamReader;
class QXmlStreamWriter;

namespace documents::docx {

class DocxStyles;

// Reads the w:rPr element the reader stands on into the format: its
// character style's marks (from `styles`, when given), then its own bold,
// italic, underline, strike-out, font, size, colour and raised or lowered text.
void ReadRunProperties(QXmlStreamReader& xml, QTextCharFormat& format, const DocxStyles* styles);
// Writes w:rPr with the marks the format sets of its own; nothing when it sets none.
void WriteRunProperties(QXmlStreamWriter& xml, const QTextCharFormat& format);

// w:jc's value of a horizontal alignment ("" for one WordprocessingML does not
// name), and the alignment of a value (left for an unknown one).
QString JustificationOf(Qt::Alignment alignment);
Qt::Alignment AlignmentOfJustification(const QString& value);

} // namespace documents::docx
