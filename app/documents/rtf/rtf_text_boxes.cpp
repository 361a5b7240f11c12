// Text boxes as RTF shapes: their place in twips and their look as the
// shape properties Word and LibreOffice read.

#include "app/documents/rtf/rtf_text_boxes.h"

#include "app/documents/rtf/rtf_numbers.h"

#include "app/documents/pictures/picture_placement.h"

#include <QColor>
#include <QTextFrameFormat>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace documents::rtf {
namespace rtf_text_boxes {
namespace {

// Shape type of a text box; horizontal alignments (posh) at the left and
// right; what its place is measured from (posrelh, posrelv): the column,
// the page, the paragraph; wraps (\shpwr): above and below, and square.
constexpr int kTextBoxShapeType = 202;
constexpr int kAtLeft = 1;
constexpr int kAtRight = 3;
constexpr int kFromColumn = 2;
constexpr int kFromPage = 1;
constexpr int kFromParagraph = 2;
constexpr int kAboveAndBelow = 1;
constexpr int kSquare = 2;

int64_t unitsOf(double pixels) { return std::llround(pixels * kEnglishUnitsPerPixel); }
// A colour as shapes give it, a COLORREF (0x00BBGGRR).
int64_t colourValue(const QColor& colour) { return colour.red() | colour.green() << 8 | colour.blue() << 16; }

QByteArray property(const char* name, int64_t value) {
    return "{\\sp{\\sn " + QByteArray(name) + "}{\\sv " + Decimal(value) + "}}";
}

// Where the shape's edges stand, in twips from the column's left and from its paragraph's or page's top.
QByteArray edges(const TextBoxShape& shape, double column) {
    const bool right = shape.placement == QTextFrameFormat::FloatRight;
    const double left = shape.offset.value_or(right ? column - shape.size.width() : 0);
    const double top = shape.pageTop.value_or(shape.drop);
    return "\\shpleft" + TwipsOfPixels(left) + "\\shptop" + TwipsOfPixels(top) + "\\shpright" +
           TwipsOfPixels(left + shape.size.width()) + "\\shpbottom" + TwipsOfPixels(top + shape.size.height());
}

QByteArray placeProperties(const TextBoxShape& shape) {
    QByteArray properties;
    if (!shape.offset) properties += property("posh", shape.placement == QTextFrameFormat::FloatRight ? kAtRight : kAtLeft);
    return properties + property("posrelh", kFromColumn) +
           property("posrelv", shape.pageTop ? kFromPage : kFromParagraph);
}

QByteArray lookProperties(const ShapeLook& look) {
    QByteArray properties = property("fFilled", look.fill.isValid() ? 1 : 0);
    if (look.fill.isValid()) properties += property("fillColor", colourValue(look.fill));
    properties += property("fLine", look.linePixels > 0 ? 1 : 0);
    if (look.linePixels > 0) {
        properties += property("lineColor", colourValue(look.lineColour)) +
                      property("lineWidth", unitsOf(look.linePixels));
    }
    return properties;
}

// The text's distance from each edge of the box, and the box's from the text round it.
QByteArray distanceProperties(const TextBoxShape& shape) {
    QByteArray properties;
    for (const char* side : {"dxTextLeft", "dyTextTop", "dxTextRight", "dyTextBottom"}) {
        properties += property(side, unitsOf(shape.inset));
    }
    const std::array<const char*, 4> wrapSides{"dxWrapDistLeft", "dyWrapDistTop", "dxWrapDistRight",
                                               "dyWrapDistBottom"};
    for (std::size_t side = 0; side < wrapSides.size(); ++side) {
        properties += property(wrapSides[side], shape.distances[side] * kEnglishUnitsPerTwip);
    }
    return properties;
}

} // namespace
} // namespace rtf_text_boxes

using namespace rtf_text_boxes;

QByteArray TextBoxShapeOpening(const TextBoxShape& shape, double column, int number) {
    const int wrap = shape.placement == QTextFrameFormat::InFlow ? kAboveAndBelow : kSquare;
    const QByteArray down = shape.pageTop ? "\\shpbypage" : "\\shpbypara";
    return "{\\shp{\\*\\shpinst" + edges(shape, column) + "\\shpfhdr0\\shpbxcolumn\\shpbxignore" + down +
           "\\shpbyignore\\shpwr" + Decimal(wrap) + "\\shpwrk0\\shpfblwtxt0\\shpz" + Decimal(number) + "\\shplid" +
           Decimal(1025 + number) + '\n' + property("shapeType", kTextBoxShapeType) + placeProperties(shape) +
           lookProperties(shape.look) + distanceProperties(shape) + "\n{\\shptxt ";
}

} // namespace documents::rtf
