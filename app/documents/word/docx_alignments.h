// Where a WordprocessingML table stands between the margins (w:tblPr/w:jc)
// and where its cells put their text between their top and bottom
// (w:tcPr/w:vAlign): read, and written back.
#pragma once

#include <QString>
#include <QTextCharFormat>
#include <Qt>
#include <optional>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace documents::docx {

// A table's w:jc: centred, at the right (also "end"), else at the left.
Qt::Alignment TableAlignmentOf(const QString& value);
// The table's w:jc where it does not stand at the left; nothing where it does.
void WriteTableAlignment(QXmlStreamWriter& xml, Qt::Alignment alignment);

// A cell's w:vAlign the reader stands on: top, centre or bottom; none for a value Word does not know.
std::optional<QTextCharFormat::VerticalAlignment> ReadCellAlignment(const QXmlStreamReader& xml);
// The cell's w:vAlign where it is centred or at the bottom; nothing at the top, Word's own.
void WriteCellAlignment(QXmlStreamWriter& xml, QTextCharFormat::VerticalAlignment alignment);

} // namespace documents::docx
