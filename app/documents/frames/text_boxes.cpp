// Text boxes' frames sized, lined, filled and floated as their shapes.

#include "app/documents/frames/text_boxes.h"

#include "app/base/twips.h"
#include "app/documents/text_control/document_parts.h"
#include "app/documents/frames/text_frame_format.h"

#include <QTextLength>
#include <algorithm>

namespace documents {
namespace text_boxes {
namespace {

// Word's smallest text box, that the frame of one we read is never narrower or lower than: a quarter inch.
constexpr double kLeastTextBoxPixels = 24;

} // namespace
} // namespace text_boxes

using namespace text_boxes;

double ShapeColumnPixels() { return TextTwipsOf(SectionPage{}) / double(shell::TwipsPerPixel); }

void DressTextBox(QTextFrameFormat& format, const TextBoxShape& shape) {
    const double width = std::max(shape.size.width(), kLeastTextBoxPixels);
    format.setWidth(width > ShapeColumnPixels() ? QTextLength(QTextLength::PercentageLength, 100)
                                                : QTextLength(QTextLength::FixedLength, width));
    if (shape.overText) {
        format.clearProperty(QTextFormat::FrameHeight);
    } else {
        format.setHeight(std::max(shape.size.height(), kLeastTextBoxPixels));
    }
    const ShapeLook& look = shape.look;
    format.setBorder(look.linePixels);
    const bool lined = look.linePixels > 0;
    format.setBorderStyle(lined ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None);
    if (lined) format.setBorderBrush(look.lineColour.isValid() ? look.lineColour : QColor(Qt::black));
    if (look.fill.isValid()) format.setBackground(look.fill);
}

QTextFrameFormat TextBoxFormat(const TextBoxShape& shape) {
    QTextFrameFormat format;
    const bool floating = shape.placement != QTextFrameFormat::InFlow;
    format.setPosition(shape.placement);
    DressTextBox(format, shape);
    format.setLeftMargin(shape.distances[0] / shell::TwipsPerPixel);
    format.setTopMargin(shape.distances[1] / shell::TwipsPerPixel);
    format.setRightMargin(shape.distances[2] / shell::TwipsPerPixel);
    format.setBottomMargin(shape.distances[3] / shell::TwipsPerPixel);
    format.setProperty(kFrameAlignmentProperty,
                       shape.placement == QTextFrameFormat::FloatRight ? kRightAlignment : kLeftAlignment);
    format.setProperty(kFrameWrapModeProperty, floating ? kSidesWrap : kAboveAndBelowWrap);
    format.setProperty(kFrameXProperty, 0);
    format.setProperty(kFrameYProperty, 0);
    return format;
}

} // namespace documents
