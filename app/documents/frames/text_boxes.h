// A word processor's text box as a frame of the text: how its shape looks,
// where it stands, and the frame's format that the Word and RTF readers give it.
#pragma once

#include "app/documents/pictures/picture_placement.h"

#include <QColor>
#include <QSizeF>
#include <QTextBlockFormat>
#include <QTextFrameFormat>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

class QTextDocument;
class QTextFrame;

namespace documents {

// How a shape draws its outline and inside: its line's width in pixels (0
// for none) and colour, and its fill (invalid for none), as a text box's frame shows them.
struct ShapeLook {
    qreal linePixels = 0;
    QColor lineColour;
    QColor fill;
};

// What Word draws for a shape of the older kinds (VML, RTF's shapes) that
// names no line or fill: a black line three quarters of a point (a pixel) wide, no fill.
inline ShapeLook UnnamedShapeLook() { return {0.75 * 96 / 72, QColor(Qt::black), QColor()}; }

// The width in pixels of the column a text gets on the program's page,
// which shapes are placed and sized against (a file's own page is not read).
double ShapeColumnPixels();

// English metric units, which shapes are measured in: 914400 an inch, this many a pixel at 96 dots per inch.
inline constexpr double kEnglishUnitsPerPixel = 9525;

// A line's width given in English metric units in pixels: at least one, at
// most Word's widest line, 20 points.
inline qreal ShapeLinePixels(double units) { return std::clamp(units / kEnglishUnitsPerPixel, 1.0, 20 * 96.0 / 72); }

// Word's text boxes keep their text 0.1 inch in from their left and right edges unless the file says otherwise.
inline constexpr double kWordTextInsetPixels = 9.6;

// A text box's shape: its size in pixels at 96 dots per inch, whether it
// stands in its line or floats at the left or right with the text wrapped
// round it, its distances from the text in twips (left, top, right,
// bottom), how it looks, whether it is laid over the text, taking no room
// in it (an anchored shape the text does not wrap round, in front of it or
// behind it), how far its text stands in from its left and right edges, and
// where the file places it: its left edge in pixels from the column's left
// edge (none: against the edge of its side), its top in pixels below the
// top of the paragraph it is anchored in, or below its page's top edge; and
// whether it stands in a table's cell, at the edge of its side of the cell.
struct TextBoxShape {
    QSizeF size;
    QTextFrameFormat::Position placement = QTextFrameFormat::InFlow;
    std::array<int32_t, 4> distances = kDefaultPictureDistances;
    ShapeLook look;
    bool overText = false;
    double inset = kWordTextInsetPixels;
    std::optional<double> offset;
    double drop = 0;
    std::optional<double> pageTop;
    bool inCell = false;
};

// The side a floating shape stands at: the one of the column its middle
// stands on where its file places it, else the left.
QTextFrameFormat::Position FloatSideOf(const TextBoxShape& shape);

// The frame of a text box, drawn at its shape's size where it fits the
// column (else as wide as the column), at its place where the column has
// room for it there, else at the edge of its side; its text in from its
// edges by its inset; floating or in the flow as the shape stands, with the
// shape's distances from the text, as the program's own frames keep theirs.
// A box laid over the text floats at the side its middle stands on, so that
// the text it would cover runs beside or below it, and takes its text's
// height; a box in a table's cell floats at its side of the cell at its
// shape's size; a box is never smaller than Word's smallest box. Qt counts a
// frame's margins in its size, so the margins are added to the shape's.
QTextFrameFormat TextBoxFormat(const TextBoxShape& shape);

// The shape a text frame is drawn as in a column of the width in pixels, for
// the writers: its box inside its margins, line, fill and inset; its offset from the column's left edge
// where it stands apart from the edge of its side (none where it stands
// against it), its drop below its paragraph's top, or, floating, its place on the page,
// and its margins as its distances from the text. A box that grows with its
// text is as high as it is laid out; one in a table's cell stands at its side of the cell.
TextBoxShape ShapeOfTextFrame(QTextFrame& frame, double column);

// The paragraph a box in the flow stands alone in where the exports write
// it in its line: indented and spaced by the frame's margins.
QTextBlockFormat RoomBesideTextBox(const QTextFrameFormat& frame);

// A box in the flow that stood alone in the paragraph takes the paragraph's
// indents and spacing as its margins, and grows by them where its size is fixed.
void TakeParagraphRoom(QTextFrame& box, const QTextBlockFormat& paragraph);

// A text read from a file, once whole: each box of a fixed height that its
// text does not fit grows to its text, so that the text never runs out of it
// over the text below, and each taller than the program's page holds is as
// tall as its text, as word processors lay it out on the pages.
void FitTextBoxesToText(QTextDocument& text);

// Qt's first layout of a text places the lines and tables after a floating
// text box before it knows the box's height, and can stand a table over the
// box: once that layout is done, the text from the first floating box on is
// laid out again, the boxes' heights known.
void LayOutAgainBesideFloatingBoxes(QTextDocument& text);

} // namespace documents
