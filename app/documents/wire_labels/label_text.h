// The text of one label frame laid out in twips: the one layout that fitting
// measures with and that the view, the preview, printing and PDF paint.
#pragma once

#include "tr10.h"

#include <QRect>
#include <QString>
#include <array>
#include <cstdint>

class QPainter;

namespace documents {

// How a label's text is set: the font record's fields as the layout needs
// them; alignment 0 left, 1 right, 2 centred; line spacing in per cent of the
// font's line height; the colour 0x00BBGGRR.
struct LabelTextStyle {
    QString fontName = QStringLiteral("Arial");
    int32_t size = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    int32_t alignment = 2;
    int32_t lineSpacing = 100;
    int32_t colour = 0;
};

// The style of a label font record (name trimmed, flags non-zero set).
LabelTextStyle LabelTextStyleOf(const LabelDocumentFontInfo& font);

// One text frame of the label sheet: a record, never a widget. The box is in
// twips on its page (from 1); the text's lines are split at "\n". Distance 1
// and 3 are kept free left and right of the text; distance 2 is the height
// the text leaves in the box, half above and half below it; distance 4 is
// kept free below.
struct LabelFrame {
    int32_t page = 1;
    QRect box;
    QString text;
    LabelTextStyle style;
    int32_t borderWidth = 1;
    std::array<int32_t, 4> distances{};
};

// A frame's text as the layout sets it: the lines it lays out, the lines that
// show in the box, and the extent of all lines.
struct LabelTextExtent {
    int32_t lines = 0;
    int32_t shownLines = 0;
    double width = 0;
    double height = 0;
};
LabelTextExtent MeasureLabelText(const LabelFrame& frame);

// Paints the frame onto a painter whose unit is one twip, origin the page's
// top left corner: its border and the lines of its text that show.
void PaintLabelFrame(QPainter& painter, const LabelFrame& frame);

} // namespace documents
