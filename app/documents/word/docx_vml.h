// VML in WordprocessingML (w:pict, and w:object's preview): the pictures its
// shapes show (v:imagedata), the text boxes they hold (v:textbox) and the
// text of WordArt (v:textpath), read
// with their size and float as Word's older writers and fallbacks give them.
#pragma once

#include "app/documents/word/docx_pictures.h"

#include <QString>
#include <QXmlStreamReader>
#include <functional>
#include <vector>

namespace documents::docx {

inline constexpr auto kVmlNamespace = "urn:schemas-microsoft-com:vml";
inline constexpr auto kWordVmlNamespace = "urn:schemas-microsoft-com:office:word";

struct VmlRead {
    std::vector<DrawingPicture> pictures;
    bool textBox = false;
};

// Puts WordArt's text into a frame placed and sized as its shape; returns the frame, null for none.
using WordArtWriter = std::function<QTextFrame*(const DrawingPicture& frame, const QString& text)>;

// Reads the w:pict or w:object the reader stands on to its end: each shape's
// picture with the shape's size (its style's width and height) and float
// (a w10:wrap round its sides, at the side of the column its middle stands
// on), and each text box through `textBoxes` and WordArt's text through
// `wordArt`, placed as its shape: a shape laid over the text or floating
// (position:absolute) where its style's margins or alignment place it, a
// text box's text in from its edges by its v:textbox's inset; one in a
// table's cell (`inCell`) at its side of the cell.
VmlRead ReadVml(QXmlStreamReader& xml, const TextBoxReader& textBoxes, const WordArtWriter& wordArt, bool inCell);

} // namespace documents::docx
