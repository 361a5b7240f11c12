// Pictures in WordprocessingML: a w:drawing (DrawingML) that shows a picture
// of the package, read for its relationship id, size and float, and written
// inline or anchored beside the text.
#pragma once

#include "app/documents/frames/text_boxes.h"

#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>

class QTextFrame;
class QXmlStreamReader;
class QXmlStreamWriter;

namespace documents::docx {

inline constexpr auto kDrawingNamespace = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
inline constexpr auto kMainDrawingNamespace = "http://schemas.openxmlformats.org/drawingml/2006/main";
inline constexpr auto kShapeNamespace = "http://schemas.microsoft.com/office/word/2010/wordprocessingShape";

// A picture a drawing shows, or a text box it holds: the relationship of
// its picture part and its shape (its size, float, distances from the text,
// look, whether it is laid over the text, and where it stands). An inline
// text box keeps no distance from the text: its paragraph spaces it.
struct DrawingPicture : TextBoxShape {
    QString relationshipId;
    // Whether it stands in its line (wp:inline) rather than anchored.
    bool inLine = false;
};

// What a drawing shows besides or instead of a picture.
enum class DrawingContent { Picture, TextBox, Chart, Diagram, LinkedPicture, Shape };

struct DrawingRead {
    std::optional<DrawingPicture> picture;
    DrawingContent content = DrawingContent::Shape;
};

// Reads a text box's content (w:txbxContent, the reader on its start) to its
// end, into a frame placed and sized as the drawing that holds it; returns
// the frame, null where the text went into the flow. The drawing gives the
// frame its shape's last details (its insets) once it is read to its end.
using TextBoxReader = std::function<QTextFrame*(const DrawingPicture& frame)>;

// Reads the w:drawing the reader stands on to its end; the picture it shows,
// inline or anchored, or none (a chart, a SmartArt diagram, a shape, a
// picture linked from outside), and each text box it holds through `textBoxes`.
// An anchored drawing stands where its anchor places it on the page the text
// gets (the file's own is not read); with the text wrapped round its sides it
// floats right when that place puts its middle right of the middle of the
// column, else left; one with the text above and below it, and an inline
// one, stand in the flow; one in a table's cell (`inCell`) at its side of the cell.
DrawingRead ReadDrawing(QXmlStreamReader& xml, const TextBoxReader& textBoxes, bool inCell);
// A length in pixels as English metric units, as drawings give their sizes and places.
QString DrawingUnitsOf(double pixels);

// Declares the drawing namespaces on the element about to be started (the root).
void DeclareDrawingNamespaces(QXmlStreamWriter& xml);
// Writes a wp:anchor of the shape's size and distances from the text: at its
// offset from the column's left, else aligned at its side, and its drop from
// its paragraph's top or its place on the page, the text wrapped round its
// sides; `graphic` writes its wp:docPr and a:graphic.
void WriteAnchor(QXmlStreamWriter& xml, const TextBoxShape& shape, const std::function<void()>& graphic);
// Writes a wp:inline of the size, standing in its line; `graphic` writes its wp:docPr and a:graphic.
void WriteInline(QXmlStreamWriter& xml, QSizeF size, const std::function<void()>& graphic);
// Writes a w:drawing showing the picture inline, or anchored at its offset
// from the column's left (aligned to its side of the column where it has
// none) and its drop from its paragraph's top with the text wrapped round
// it; `number` tells the document's drawings apart (from 1).
void WriteDrawing(QXmlStreamWriter& xml, const DrawingPicture& picture, int number);

} // namespace documents::docx
