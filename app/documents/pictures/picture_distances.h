// A floating picture's distances from the text in Qt's layout: the room the
// layout keeps round the picture, and the layout's picture drawing that keeps it.
#pragma once

#include <QMarginsF>

class QTextDocument;
class QTextFormat;

namespace documents {

// The room in layout pixels that a floating picture keeps round it: its
// distances on the sides that face the text, top and bottom and the side away
// from the column edge it floats at (which no text reaches); none for a
// picture standing in its line, and for anything else.
QMarginsF FloatingPictureRoom(const QTextDocument& text, const QTextFormat& format);

// The text's layout gives each floating picture its room: Qt floats a
// picture in a box of the picture's own size, so the box grows by the room
// and the picture is drawn inside it. A text laid out already is laid out anew.
void KeepFloatingPictureRooms(QTextDocument& text);

} // namespace documents
