// Text boxes' frames sized, placed, lined, filled and floated as their shapes,
// and grown to their text where it does not fit them.

#include "app/documents/frames/text_boxes.h"

#include "app/base/twips.h"
#include "app/documents/frames/text_frame_format.h"
#include "app/documents/text_control/document_parts.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextBlockFormat>
#include <QTextFrame>
#include <QBrush>
#include <QTextLength>
#include <QTextTable>
#include <algorithm>
#include <optional>
#include <vector>

namespace documents {
namespace text_boxes {
namespace {

// Word's smallest text box, that the frame of one we read is never narrower or lower than: a quarter inch.
constexpr double kLeastTextBoxPixels = 24;
// Less than a pixel more text than room is no overflow: Qt's layout rounds.
constexpr double kSlackPixels = 1;

// A box laid over the text floats; so does one in a table's cell, where Qt
// would lay a frame in the flow across the cell at its text's height.
QTextFrameFormat::Position placementOf(const TextBoxShape& shape) {
    const bool floats = shape.overText || shape.inCell;
    return floats && shape.placement == QTextFrameFormat::InFlow ? FloatSideOf(shape) : shape.placement;
}

struct Across {
    double left = 0;
    double right = 0;
};

// The frame's margins left and right of the shape: the side it floats at
// takes it to its place, the other keeps its distance from the text; a box
// in the flow stands at its place. Where the file gives no place, or the box
// stands in a table's cell, which its place is not measured from, both keep
// their distances. The margins leave the shape whole in the column, the
// side it floats at first.
Across marginsAcross(const TextBoxShape& shape, QTextFrameFormat::Position placement, double width, double column) {
    const double room = std::max(0.0, column - width);
    Across across{shell::PixelsOfTwips(shape.distances[0]), shell::PixelsOfTwips(shape.distances[2])};
    if (shape.offset && !shape.inCell) {
        const double fromLeft = std::max(0.0, *shape.offset);
        const double fromRight = std::max(0.0, column - *shape.offset - width);
        if (placement == QTextFrameFormat::FloatRight) across.right = fromRight;
        if (placement == QTextFrameFormat::FloatLeft) across.left = fromLeft;
        if (placement == QTextFrameFormat::InFlow) across = {fromLeft, 0};
    }
    if (placement == QTextFrameFormat::FloatRight) {
        across.right = std::min(across.right, room);
        across.left = std::min(across.left, room - across.right);
    } else {
        across.left = std::min(across.left, room);
        across.right = std::min(across.right, room - across.left);
    }
    return across;
}

// Its width and the margins beside it, or the whole column for a shape wider than it.
void placeAcross(QTextFrameFormat& format, const TextBoxShape& shape, QTextFrameFormat::Position placement) {
    const double column = ShapeColumnPixels();
    const double width = std::max(shape.size.width(), kLeastTextBoxPixels);
    if (width >= column) {
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setLeftMargin(0);
        format.setRightMargin(0);
        return;
    }
    const Across across = marginsAcross(shape, placement, width, column);
    format.setWidth(QTextLength(QTextLength::FixedLength, across.left + width + across.right));
    format.setLeftMargin(across.left);
    format.setRightMargin(across.right);
}

// Its top at its drop below its paragraph's top, at least its distance from
// the text above; its height, for a box not laid over the text or standing
// in a table's cell, with its margins.
void placeDown(QTextFrameFormat& format, const TextBoxShape& shape) {
    const double top = std::max(shape.drop, shell::PixelsOfTwips(shape.distances[1]));
    const double bottom = shell::PixelsOfTwips(shape.distances[3]);
    format.setTopMargin(top);
    format.setBottomMargin(bottom);
    if (shape.overText && !shape.inCell) {
        format.clearProperty(QTextFormat::FrameHeight);
    } else {
        format.setHeight(top + std::max(shape.size.height(), kLeastTextBoxPixels) + bottom);
    }
    if (shape.pageTop) format.setProperty(kFramePageTopProperty, *shape.pageTop);
}

// Its line as its solid border, its fill, and its text in from the shape's
// edge by its inset; the line and the inset leave the text room across the
// box where the shape is too narrow for them, as Qt would widen the box.
void dress(QTextFrameFormat& format, const TextBoxShape& shape) {
    const ShapeLook& look = shape.look;
    const double across = std::min(std::max(shape.size.width(), kLeastTextBoxPixels), ShapeColumnPixels());
    const double line = std::min(look.linePixels, across / 4);
    format.setBorder(line);
    const bool lined = line > 0;
    format.setBorderStyle(lined ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None);
    if (lined) format.setBorderBrush(look.lineColour.isValid() ? look.lineColour : QColor(Qt::black));
    if (look.fill.isValid()) format.setBackground(look.fill);
    format.setPadding(std::clamp(shape.inset - line, 0.0, across / 4));
}

void collectTextFrames(const QTextFrame& frame, std::vector<QTextFrame*>& frames) {
    for (QTextFrame* child : frame.childFrames()) {
        if (IsTextFrame(*child)) frames.push_back(child);
        collectTextFrames(*child, frames);
    }
}

// The room a box's text gets across and down: its size less its margins, line and padding.
double roomAcross(const QTextFrameFormat& format) {
    const QTextLength width = format.width();
    const double whole = width.type() == QTextLength::PercentageLength ? width.value(ShapeColumnPixels())
                                                                       : width.rawValue();
    return whole - format.leftMargin() - format.rightMargin() - 2 * (format.border() + format.padding());
}

double roomDown(const QTextFrameFormat& format) {
    return format.height().rawValue() - format.topMargin() - format.bottomMargin() -
           2 * (format.border() + format.padding());
}

// The height of the box's text laid out at the width it has in the box, in a
// text of its own, so that the text the box stands in need not be laid out.
double textHeightOf(const QTextFrame& box, double width) {
    QTextDocument* text = box.document();
    QTextCursor content(text);
    content.setPosition(box.firstPosition());
    content.setPosition(box.lastPosition(), QTextCursor::KeepAnchor);
    QTextDocument alone;
    alone.setDefaultFont(text->defaultFont());
    alone.setDocumentMargin(0);
    alone.setTextWidth(std::max(1.0, width));
    QTextCursor(&alone).insertFragment(content.selection());
    return alone.documentLayout()->documentSize().height();
}

// The height between the margins of the program's page.
double pageRoomDown() {
    const SectionPage page;
    return shell::PixelsOfTwips(page.height - page.topMargin - page.bottomMargin);
}

void fitToText(QTextFrame& box) {
    QTextFrameFormat format = box.frameFormat();
    if (format.height().type() != QTextLength::FixedLength) return;
    const bool pageHoldsIt = format.height().rawValue() <= pageRoomDown();
    if (pageHoldsIt && textHeightOf(box, roomAcross(format)) <= roomDown(format) + kSlackPixels) return;
    format.clearProperty(QTextFormat::FrameHeight);
    box.setFrameFormat(format);
}

// A margin narrower than half a pixel is none: the box stands against its edge.
constexpr double kNoMarginPixels = 0.5;

double outerWidthOf(const QTextFrameFormat& format, double column) {
    const QTextLength width = format.width();
    return width.type() == QTextLength::VariableLength ? column : width.value(column);
}

double outerHeightOf(QTextFrame& frame) {
    const QTextLength height = frame.frameFormat().height();
    if (height.type() == QTextLength::FixedLength) return height.rawValue();
    return frame.document()->documentLayout()->frameBoundingRect(&frame).height();
}

// The box's left edge from the column's where it stands apart from its side's edge.
std::optional<double> offsetOf(const QTextFrameFormat& format, double width, double column) {
    if (format.position() == QTextFrameFormat::FloatRight) {
        if (format.rightMargin() < kNoMarginPixels) return std::nullopt;
        return column - format.rightMargin() - width;
    }
    if (format.leftMargin() < kNoMarginPixels) return std::nullopt;
    return format.leftMargin();
}

bool standsInCell(const QTextFrame& frame) {
    for (const QTextFrame* outer = frame.parentFrame(); outer != nullptr; outer = outer->parentFrame()) {
        if (qobject_cast<const QTextTable*>(outer) != nullptr) return true;
    }
    return false;
}

ShapeLook lookOf(const QTextFrameFormat& format) {
    ShapeLook look;
    if (format.borderStyle() != QTextFrameFormat::BorderStyle_None && format.border() > 0) {
        look.linePixels = format.border();
        look.lineColour = format.borderBrush().style() == Qt::NoBrush ? QColor(Qt::black) : format.borderBrush().color();
    }
    if (format.background().style() != Qt::NoBrush) look.fill = format.background().color();
    return look;
}

} // namespace
} // namespace text_boxes

using namespace text_boxes;

double ShapeColumnPixels() { return TextTwipsOf(SectionPage{}) / double(shell::TwipsPerPixel); }

QTextFrameFormat::Position FloatSideOf(const TextBoxShape& shape) {
    const double middle = shape.offset.value_or(0) + shape.size.width() / 2;
    return middle > ShapeColumnPixels() / 2 ? QTextFrameFormat::FloatRight : QTextFrameFormat::FloatLeft;
}

QTextFrameFormat TextBoxFormat(const TextBoxShape& shape) {
    QTextFrameFormat format;
    const QTextFrameFormat::Position placement = placementOf(shape);
    format.setPosition(placement);
    placeAcross(format, shape, placement);
    placeDown(format, shape);
    dress(format, shape);
    format.setProperty(kFrameAlignmentProperty,
                       placement == QTextFrameFormat::FloatRight ? kRightAlignment : kLeftAlignment);
    format.setProperty(kFrameWrapModeProperty, placement == QTextFrameFormat::InFlow ? kAboveAndBelowWrap : kSidesWrap);
    format.setProperty(kFrameXProperty, 0);
    format.setProperty(kFrameYProperty, 0);
    return format;
}

// A floating picture's frame holds no text: its first position lies after its last.
bool IsTextFrame(const QTextFrame& frame) {
    return qobject_cast<const QTextTable*>(&frame) == nullptr && frame.firstPosition() <= frame.lastPosition();
}

std::vector<QTextFrame*> TextFramesOf(const QTextDocument& text) {
    std::vector<QTextFrame*> frames;
    collectTextFrames(*text.rootFrame(), frames);
    return frames;
}

TextBoxShape ShapeOfTextFrame(QTextFrame& frame, double column) {
    const QTextFrameFormat format = frame.frameFormat();
    TextBoxShape shape;
    shape.placement = format.position();
    shape.size = QSizeF(outerWidthOf(format, column) - format.leftMargin() - format.rightMargin(),
                        outerHeightOf(frame) - format.topMargin() - format.bottomMargin());
    shape.distances = {shell::TwipsOfPixels(format.leftMargin()), shell::TwipsOfPixels(format.topMargin()),
                       shell::TwipsOfPixels(format.rightMargin()), shell::TwipsOfPixels(format.bottomMargin())};
    shape.look = lookOf(format);
    shape.inset = format.padding() + shape.look.linePixels;
    shape.inCell = standsInCell(frame);
    if (!shape.inCell) shape.offset = offsetOf(format, shape.size.width(), column);
    shape.drop = format.topMargin();
    // A box in the flow stands where the flow puts it, whatever place on its page its file gave it.
    const bool placedOnPage = format.hasProperty(kFramePageTopProperty) && shape.placement != QTextFrameFormat::InFlow;
    if (placedOnPage) shape.pageTop = format.doubleProperty(kFramePageTopProperty);
    return shape;
}

QTextBlockFormat RoomBesideTextBox(const QTextFrameFormat& frame) {
    QTextBlockFormat paragraph;
    paragraph.setLeftMargin(frame.leftMargin());
    paragraph.setRightMargin(frame.rightMargin());
    paragraph.setTopMargin(frame.topMargin());
    paragraph.setBottomMargin(frame.bottomMargin());
    return paragraph;
}

void TakeParagraphRoom(QTextFrame& box, const QTextBlockFormat& paragraph) {
    QTextFrameFormat format = box.frameFormat();
    const double left = std::max(0.0, paragraph.leftMargin() + paragraph.textIndent());
    const double right = std::max(0.0, paragraph.rightMargin());
    const double top = std::max(0.0, paragraph.topMargin());
    const double bottom = std::max(0.0, paragraph.bottomMargin());
    format.setLeftMargin(format.leftMargin() + left);
    format.setRightMargin(format.rightMargin() + right);
    format.setTopMargin(format.topMargin() + top);
    format.setBottomMargin(format.bottomMargin() + bottom);
    if (format.width().type() == QTextLength::FixedLength) {
        format.setWidth(QTextLength(QTextLength::FixedLength, format.width().rawValue() + left + right));
    }
    if (format.height().type() == QTextLength::FixedLength) {
        format.setHeight(format.height().rawValue() + top + bottom);
    }
    box.setFrameFormat(format);
}

void FitTextBoxesToText(QTextDocument& text) {
    for (QTextFrame* box : TextFramesOf(text)) fitToText(*box);
}

void LayOutAgainBesideFloatingBoxes(QTextDocument& text) {
    const std::vector<QTextFrame*> boxes = TextFramesOf(text);
    const auto floating = std::find_if(boxes.begin(), boxes.end(), [](const QTextFrame* box) {
        return box->frameFormat().position() != QTextFrameFormat::InFlow;
    });
    if (floating == boxes.end()) return;
    text.documentLayout()->frameBoundingRect(text.rootFrame());
    const int from = (*floating)->firstPosition();
    text.markContentsDirty(from, text.characterCount() - from);
}

} // namespace documents
