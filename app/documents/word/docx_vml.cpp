// Walking VML shapes without recursion: the style of the shape being read,
// its wrap, line and fill, picture, text box and WordArt, each shape's kept apart by its depth.

#include "app/documents/word/docx_vml.h"

#include "app/documents/frames/shape_places.h"
#include "app/documents/word/docx_xml.h"

#include <QStringList>
#include <QStringView>
#include <QTextFrame>
#include <array>
#include <utility>
#include <algorithm>
#include <cmath>

namespace documents::docx {
namespace docx_vml {

// Word's largest shape, 22 inches, in pixels.
constexpr double kMostPixels = 22 * 96;

bool isVml(const QXmlStreamReader& xml, const char* name) {
    return xml.namespaceUri() == QLatin1String(kVmlNamespace) && xml.name() == QLatin1String(name);
}

// A CSS length of a VML style in pixels at 96 dots per inch; 0 for none, or for no finite number.
double pixelsOfLength(QString length) {
    length = length.trimmed();
    static const std::array<std::pair<const char*, double>, 6> kUnits{
        {{"pt", 96.0 / 72}, {"in", 96.0}, {"cm", 96 / 2.54}, {"mm", 96 / 25.4}, {"px", 1.0}, {"pc", 16.0}}};
    double scale = 96.0 / 72 / 20;  // a bare number: twentieths of a point (EMU-free VML writers use twips)
    for (const auto& [unit, factor] : kUnits) {
        if (length.endsWith(QLatin1String(unit))) {
            length.chop(2);
            scale = factor;
            break;
        }
    }
    bool number = false;
    const double value = length.toDouble(&number);
    return number && std::isfinite(value) ? std::clamp(value * scale, 0.0, kMostPixels) : 0;
}

// A VML colour: "#rrggbb" or a name, with what follows a space (a palette index) left out.
QColor colourOfValue(QStringView value) {
    const QColor colour = QColor::fromString(value.trimmed().toString().section(u' ', 0, 0));
    return colour.isValid() ? colour : QColor();
}

bool isOff(QStringView value) { return value == QLatin1String("f") || value == QLatin1String("false"); }

// The line and fill a shape's attributes (stroked, strokecolor, strokeweight,
// filled, fillcolor) or its v:stroke and v:fill (on, color, weight) give,
// over what VML draws where none is named (UnnamedShapeLook).
void readLook(const QXmlStreamReader& xml, ShapeLook& look, bool shapeElement) {
    const QXmlStreamAttributes attributes = xml.attributes();
    const auto value = [&attributes, shapeElement](const char* own, const char* child) {
        return attributes.value(QLatin1String(shapeElement ? own : child));
    };
    if (shapeElement || isVml(xml, "stroke")) {
        if (!value("strokecolor", "color").isEmpty()) look.lineColour = colourOfValue(value("strokecolor", "color"));
        if (!value("strokeweight", "weight").isEmpty()) {
            look.linePixels = std::max(1.0, pixelsOfLength(value("strokeweight", "weight").toString()));
        }
        if (isOff(value("stroked", "on"))) look.linePixels = 0;
    }
    if (shapeElement || isVml(xml, "fill")) {
        if (!value("fillcolor", "color").isEmpty()) look.fill = colourOfValue(value("fillcolor", "color"));
        if (isOff(value("filled", "on"))) look.fill = QColor();
    }
}

// The shape being read: what its style and wrap say, and its pictures and
// text frames, placed once its wrap, which may follow them, is known.
struct Shape {
    int depth = 0;
    DrawingPicture frame;
    bool wrapped = false;
    std::vector<size_t> pictures;
    std::vector<QTextFrame*> boxes;
    bool wordArt = false;  // its line and fill are its letters', not a box's
};

// The stretches of the page VML's relative positions name; the column, or the paragraph, for another.
AcrossFrom acrossFromOf(QStringView from) {
    if (from == QLatin1String("page")) return AcrossFrom::Page;
    if (from == QLatin1String("left-margin-area") || from == QLatin1String("inner-margin-area")) {
        return AcrossFrom::LeftMargin;
    }
    const bool right = from == QLatin1String("right-margin-area") || from == QLatin1String("outer-margin-area");
    return right ? AcrossFrom::RightMargin : AcrossFrom::Column;
}

DownFrom downFromOf(QStringView from) {
    if (from == QLatin1String("page")) return DownFrom::Page;
    if (from == QLatin1String("margin")) return DownFrom::Margin;
    if (from == QLatin1String("top-margin-area") || from == QLatin1String("inner-margin-area")) {
        return DownFrom::TopMargin;
    }
    const bool bottom = from == QLatin1String("bottom-margin-area") || from == QLatin1String("outer-margin-area");
    return bottom ? DownFrom::BottomMargin : DownFrom::Paragraph;
}

// A CSS length that may be negative (a margin), in pixels.
double offsetPixelsOf(const QString& length) {
    const QString trimmed = length.trimmed();
    const bool negative = trimmed.startsWith(u'-');
    const double pixels = pixelsOfLength(negative ? trimmed.mid(1) : trimmed);
    return negative ? -pixels : pixels;
}

// A shape laid over the text or floating (position:absolute) is placed by
// its style's margins or alignment; one in its line is not.
void readPlace(const QStringList& rules, DrawingPicture& frame) {
    PlaceAlong<AcrossFrom> across;
    PlaceAlong<DownFrom> down;
    bool absolute = false;
    for (const QString& rule : rules) {
        const QString name = rule.section(u':', 0, 0).trimmed();
        const QString value = rule.section(u':', 1).trimmed();
        if (name == QLatin1String("position")) absolute = value == QLatin1String("absolute");
        if (name == QLatin1String("margin-left")) across.offset = offsetPixelsOf(value);
        if (name == QLatin1String("margin-top")) down.offset = offsetPixelsOf(value);
        if (name == QLatin1String("mso-position-horizontal")) across.align = value;
        if (name == QLatin1String("mso-position-vertical")) down.align = value;
        if (name == QLatin1String("mso-position-horizontal-relative")) across.from = acrossFromOf(value);
        if (name == QLatin1String("mso-position-vertical-relative")) down.from = downFromOf(value);
    }
    // An alignment other than "absolute" goes over the margin.
    if (!across.align.isEmpty() && across.align != QLatin1String("absolute")) across.offset.reset();
    if (!down.align.isEmpty() && down.align != QLatin1String("absolute")) down.offset.reset();
    frame.overText = absolute;
    if (!absolute) return;
    const ShapePlace place = PlaceShape(across, down, frame.size.width(), frame.size.height());
    frame.offset = place.offset;
    frame.drop = place.drop;
    frame.pageTop = place.pageTop;
}

Shape shapeOf(const QXmlStreamReader& xml, int depth) {
    Shape shape;
    shape.depth = depth;
    double width = 0;
    double height = 0;
    const QStringList rules = xml.attributes().value(QLatin1String("style")).toString().split(u';');
    for (const QString& rule : rules) {
        const QString name = rule.section(u':', 0, 0).trimmed();
        const QString value = rule.section(u':', 1).trimmed();
        if (name == QLatin1String("width")) width = pixelsOfLength(value);
        if (name == QLatin1String("height")) height = pixelsOfLength(value);
    }
    shape.frame.size = QSizeF(width, height);
    readPlace(rules, shape.frame);
    shape.frame.look = UnnamedShapeLook();
    readLook(xml, shape.frame.look, true);
    return shape;
}

// A v:textbox's inset, "left,top,right,bottom" lengths: the text's distance from the shape's left and right edges.
void readInset(const QXmlStreamReader& xml, DrawingPicture& frame) {
    const QStringList sides = xml.attributes().value(QLatin1String("inset")).toString().split(u',');
    if (sides.size() < 3) return;
    const auto inset = [](const QString& length) {
        return length.trimmed().isEmpty() ? kWordTextInsetPixels : pixelsOfLength(length);
    };
    frame.inset = (inset(sides[0]) + inset(sides[2])) / 2;
}

// A shape the text wraps round floats.
QTextFrameFormat::Position placementOf(const Shape& shape) {
    return shape.wrapped ? FloatSideOf(shape.frame) : QTextFrameFormat::InFlow;
}

void placeShape(const Shape& shape, VmlRead& read) {
    for (const size_t picture : shape.pictures) read.pictures[picture].placement = placementOf(shape);
    DrawingPicture dressed = shape.frame;
    dressed.placement = placementOf(shape);
    // WordArt's letters are its shape: no line, no fill, no inset.
    if (shape.wordArt) {
        dressed.look = {};
        dressed.inset = 0;
    }
    for (QTextFrame* box : shape.boxes) box->setFrameFormat(TextBoxFormat(dressed));
}

bool isShape(const QXmlStreamReader& xml) {
    for (const char* name : {"shape", "rect", "roundrect", "oval", "image"}) {
        if (isVml(xml, name)) return true;
    }
    return false;
}

} // namespace docx_vml

using namespace docx_vml;

VmlRead ReadVml(QXmlStreamReader& xml, const TextBoxReader& textBoxes, const WordArtWriter& wordArt, bool inCell) {
    VmlRead read;
    std::vector<Shape> shapes;
    for (int open = 1; open > 0 && !xml.atEnd();) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (!shapes.empty() && shapes.back().depth == open) {
                placeShape(shapes.back(), read);
                shapes.pop_back();
            }
            --open;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        ++open;
        if (isShape(xml)) {
            shapes.push_back(shapeOf(xml, open));
            shapes.back().frame.inCell = inCell;
        }
        if (shapes.empty()) continue;
        Shape& shape = shapes.back();
        if (isVml(xml, "stroke") || isVml(xml, "fill")) readLook(xml, shape.frame.look, false);
        if (isVml(xml, "textbox")) readInset(xml, shape.frame);
        if (xml.namespaceUri() == QLatin1String(kWordVmlNamespace) && xml.name() == QLatin1String("wrap")) {
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            shape.wrapped = type == QLatin1String("square") || type == QLatin1String("tight") ||
                            type == QLatin1String("through");
            shape.frame.overText = shape.frame.overText && (type.isEmpty() || type == QLatin1String("none"));
        }
        if (isVml(xml, "imagedata")) {
            DrawingPicture picture = shape.frame;
            picture.relationshipId = RelationshipAttribute(xml, "id");
            if (picture.relationshipId.isEmpty()) picture.relationshipId = RelationshipAttribute(xml, "pict");
            if (!picture.relationshipId.isEmpty()) {
                shape.pictures.push_back(read.pictures.size());
                read.pictures.push_back(picture);
            }
        }
        const QString wordArtText =
            isVml(xml, "textpath") ? xml.attributes().value(QLatin1String("string")).toString() : QString();
        if (!wordArtText.isEmpty() && wordArt) {
            shape.wordArt = true;
            DrawingPicture letters = shape.frame;
            letters.look = {};
            if (QTextFrame* box = wordArt(letters, wordArtText)) shape.boxes.push_back(box);
        }
        if (IsWordElement(xml, "txbxContent")) {
            read.textBox = true;
            if (textBoxes) {
                if (QTextFrame* box = textBoxes(shape.frame)) shape.boxes.push_back(box);
                // The text box's reader read its end too.
                --open;
            }
        }
    }
    return read;
}

} // namespace documents::docx
