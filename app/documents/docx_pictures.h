// Pictures in WordprocessingML: a w:drawing (DrawingML) that shows a picture
// of the package, read for its relationship id and size, and written inline.
#pragma once

#include <QSizeF>
#include <QString>
#include <optional>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace documents::docx {

// A picture a drawing shows: the relationship of its picture part and its
// size in pixels at 96 dots per inch.
struct DrawingPicture {
    QString relationshipId;
    QSizeF size;
};

// Reads the w:drawing the reader stands on to its end; the picture it shows,
// inline or anchored, or none (a chart, a shape, a picture linked from outside).
std::optional<DrawingPicture> ReadDrawing(QXmlStreamReader& xml);
// Declares the drawing namespaces on the element about to be started (the root).
void DeclareDrawingNamespaces(QXmlStreamWriter& xml);
// Writes a w:drawing showing the picture inline; `number` tells the
// document's drawings apart (from 1).
void WriteDrawing(QXmlStreamWriter& xml, const DrawingPicture& picture, int number);

} // namespace documents::docx
