// A word processor's text box as a frame of the text: how its shape looks,
// where it stands, and the frame's format that the Word and RTF readers give it.
#pragma once

#include "app/documents/pictures/picture_placement.h"

#include <QColor>
#include <QSizeF>
#include <QTextFrameFormat>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstdint>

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

// A line's width given in English metric units (9525 a pixel at 96 dots
// per inch) in pixels: at least one, at most Word's widest line, 20 points.
inline qreal ShapeLinePixels(double units) { return std::clamp(units / 9525, 1.0, 20 * 96.0 / 72); }

// A text box's shape: its size in pixels at 96 dots per inch, whether it
// stands in its line or floats at the left or right with the text wrapped
// round it, its distances from the text in twips (left, top, right,
// bottom), how it looks, and whether it is laid over the text, taking no
// room in it (an anchored shape the text does not wrap round, in front of it or behind it).
struct TextBoxShape {
    QSizeF size;
    QTextFrameFormat::Position placement = QTextFrameFormat::InFlow;
    std::array<int32_t, 4> distances = kDefaultPictureDistances;
    ShapeLook look;
    bool overText = false;
};

// Gives a text box's frame its shape's size and look: its width, the
// column's whole width where it is wider than the column; its height, none
// for a box laid over the text, which takes its text's height, as it takes
// no room in the text in Word; never smaller than Word's smallest box; its
// line as its solid border and its fill.
void DressTextBox(QTextFrameFormat& format, const TextBoxShape& shape);

// The frame of a text box: its shape's size and look, float and distances,
// kept as the program's own frames keep theirs.
QTextFrameFormat TextBoxFormat(const TextBoxShape& shape);

} // namespace documents
