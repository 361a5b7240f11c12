// A run's character marks and a paragraph's alignment, tab stops, spacing and
// indents as WordprocessingML holds them (w:rPr, w:jc, w:tabs, w:spacing,
// w:ind), read into Qt's formats and written from them.
#pragma once

#include <QString>
#include <Qt>

class QColor;
class QTextBlockFormat;
class QTextCharFormat;
class QXmlStreamReader;
class QXmlStreamWriter;

namespace documents::docx {

class DocxStyles;

// The fonts of the package's theme that runs may name instead of a font of
// their own (w:asciiTheme): the headings' (major) and the body's (minor).
struct ThemeFonts {
    QString major;
    QString minor;
};

// Reads the w:rPr element the reader stands on into the format: its
// character style's marks (from `styles`, when given), then its own bold,
// italic, capitals, underline, strike-out, font (a theme's one from `theme`),
// size, colour, highlight or shading as its background, and raised or lowered text.
void ReadRunProperties(QXmlStreamReader& xml, QTextCharFormat& format, const DocxStyles* styles,
                       const ThemeFonts& theme);
// Whether w:rPr says that a mark the format sets off is off: needless for a
// run's own marks, which are off unless said, but those that go over others'
// (a list level's over its paragraph mark's) switch them off so.
enum class MarksOff { Unsaid, Said };
// Writes w:rPr with the marks the format sets of its own; nothing when it
// sets none. A background in one of Word's highlight colours is its highlight, another its shading.
void WriteRunProperties(QXmlStreamWriter& xml, const QTextCharFormat& format, MarksOff off = MarksOff::Unsaid);

// Reads the w:spacing element the reader stands on into the format: the
// space before and after the paragraph and its line height, automatic lines
// in 240ths of a line, exact and least ones in twips.
void ReadSpacing(const QXmlStreamReader& xml, QTextBlockFormat& format);
// Reads the w:ind element the reader stands on into the format: the left
// (start) and right (end) indents and the first line's, hanging or further in.
// A hanging is also kept apart (see TakeGivenHanging).
void ReadIndent(const QXmlStreamReader& xml, QTextBlockFormat& format);
// Word merges w:ind attribute by attribute: a w:hanging that a style (or one
// it is based on) gives outweighs a w:firstLine given over it, as it does
// within one w:ind. Whether the format, merged from those, holds a hanging:
// it is taken off the format, whose first-line indent becomes the hanging's.
bool TakeGivenHanging(QTextBlockFormat& format);
// Reads the w:tabs element the reader stands on, to its end, into the
// format's tab stops: left, right, centred and decimal ones.
void ReadTabs(QXmlStreamReader& xml, QTextBlockFormat& format);
// Writes w:tabs, w:spacing and w:ind with what the format sets of its own,
// in the schema's order; nothing for what it does not set.
void WriteParagraphLayout(QXmlStreamWriter& xml, const QTextBlockFormat& format);

// Writes w:shd filling with the colour (a run's or a cell's background).
void WriteShading(QXmlStreamWriter& xml, const QColor& colour);

// w:jc's value of a horizontal alignment ("" for one WordprocessingML does not
// name), and the alignment of a value (left for an unknown one).
QString JustificationOf(Qt::Alignment alignment);
Qt::Alignment AlignmentOfJustification(const QString& value);

} // namespace documents::docx
