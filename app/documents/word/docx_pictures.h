// Pictures in WordprocessingML: a w:drawing (DrawingML) that shows a picture
// of the package, read for its relationship id, size and float, and written
// inline or anchored beside the text.
#pragma once

#include "app/documents/pictures/picture_placement.h"

#include <QColor>
#include <QSizeF>
#include <QString>
#include <QTextFrameFormat>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QTextFrame;
class QXmlStreamReader;
class QXmlStreamWriter;

namespace documents::docx {

// How a shape draws its outline and inside: its line's width in pixels (0
// for none) and colour, and its fill (invalid for none), as a text box's frame shows them.
struct ShapeLook {
    qreal linePixels = 0;
    QColor lineColour;
    QColor fill;
};

// A picture a drawing shows: the relationship of its picture part, its
// size in pixels at 96 dots per inch, whether it stands in its line or
// floats at the left or right with the text wrapped round it, a floating
// one's distances from the text in twips (left, top, right, bottom), how
// far its left edge stands from the column's in pixels, and how far its top
// stands below its paragraph's; a shape's, how it looks, and whether it is
// laid over the text, taking no room in it (an anchored shape the text does
// not wrap round, in front of it or behind it).
struct DrawingPicture {
    QString relationshipId;
    QSizeF size;
    QTextFrameFormat::Position placement = QTextFrameFormat::InFlow;
    std::array<int32_t, 4> distances = kDefaultPictureDistances;
    double offset = 0;
    double drop = 0;
    ShapeLook look;
    bool overText = false;
};

// Gives a text box's frame its shape's size and look: its width, the
// column's whole width where it is wider than the column; its height, none
// for a box laid over the text, which takes its text's height, as it takes
// no room in the text in Word; never smaller than Word's smallest box; its
// line as its solid border and its fill.
void DressTextBox(QTextFrameFormat& format, const DrawingPicture& shape);

// What a drawing shows besides or instead of a picture.
enum class DrawingContent { Picture, TextBox, Chart, Diagram, LinkedPicture, Shape };

struct DrawingRead {
    std::optional<DrawingPicture> picture;
    DrawingContent content = DrawingContent::Shape;
};

// Reads a text box's content (w:txbxContent, the reader on its start) to its
// end, into a frame placed and sized as the drawing that holds it; returns
// the frame, null where the text went into the flow.
using TextBoxReader = std::function<QTextFrame*(const DrawingPicture& frame)>;

// Reads the w:drawing the reader stands on to its end; the picture it shows,
// inline or anchored, or none (a chart, a SmartArt diagram, a shape, a
// picture linked from outside), and each text box it holds through `textBoxes`.
// An anchored drawing with the text wrapped round its sides floats right
// when aligned right, or placed at an offset that puts its middle right of
// the middle of the column (of the page the text gets: the file's own is not
// read), else left; any other stands in its line.
DrawingRead ReadDrawing(QXmlStreamReader& xml, const TextBoxReader& textBoxes);
// Declares the drawing namespaces on the element about to be started (the root).
void DeclareDrawingNamespaces(QXmlStreamWriter& xml);
// Writes a w:drawing showing the picture inline, or anchored at its offset
// from the column's left and its drop from its paragraph's top with the text wrapped round it; `number` tells the
// document's drawings apart (from 1).
void WriteDrawing(QXmlStreamWriter& xml, const DrawingPicture& picture, int number);

} // namespace documents::docx
