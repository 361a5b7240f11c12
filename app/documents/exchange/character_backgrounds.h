// The colours behind characters as Word and RTF files hold them: Word's
// highlight colours by their names, and which background of a run is its own.
#pragma once

#include <QColor>
#include <QString>
#include <QTextCharFormat>
#include <optional>

class QTextBlock;

namespace documents {

// The colour of one of Word's sixteen highlights by its name (w:highlight's
// value: "yellow", "darkBlue", "lightGray", ...); none for "none" and any name Word does not give.
std::optional<QColor> HighlightColourOfName(const QString& name);

// The name of Word's highlight in the colour; "" for a colour no highlight has.
QString HighlightNameOfColour(const QColor& colour);

// The characters as a file writes them, without a background that is the
// shading of the table cell their paragraph stands in: text typed into a
// shaded cell takes the cell's format, background and all, which is no
// highlight of its own.
QTextCharFormat WithoutCellShading(QTextCharFormat format, const QTextBlock& block);

} // namespace documents
