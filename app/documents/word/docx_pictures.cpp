// DrawingML's picture elements in a w:drawing: its extent, float and the blip
// that names the picture part, read from any drawing and written as the
// smallest inline or anchored drawing Word shows.

#include "app/documents/word/docx_pictures.h"

#include "app/base/twips.h"
#include "app/documents/text_control/document_parts.h"
#include "app/documents/word/docx_xml.h"
#include "app/documents/pictures/picture_placement.h"

#include <QTextLength>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

namespace documents::docx {
namespace docx_pictures {

constexpr auto kDrawingNamespace = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
constexpr auto kMainDrawingNamespace = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr auto kPictureNamespace = "http://schemas.openxmlformats.org/drawingml/2006/picture";
constexpr auto kShapeNamespace = "http://schemas.microsoft.com/office/word/2010/wordprocessingShape";
// A line that gives no width is three quarters of a point wide.
constexpr double kUnsizedLineUnits = 9525;

// English metric units: 914400 an inch, 9525 a pixel at 96 dots per inch.
constexpr double kUnitsPerPixel = 9525.0;
// Word's largest drawing, 22 inches, in pixels.
constexpr double kMostPixels = 22 * 96;
// An anchor's distance attributes, in the order of a picture's distances.
constexpr std::array<const char*, 4> kDistanceAttributes{"distL", "distT", "distR", "distB"};

double pixelsOf(QStringView units) { return std::clamp(units.toDouble() / kUnitsPerPixel, 0.0, kMostPixels); }

QString unitsOf(double pixels) { return QString::number(std::llround(pixels * kUnitsPerPixel)); }

// An offset from the column, the margin or the page in pixels from the column's left edge.
double columnOffsetOf(const QString& units, const QString& from) {
    const double pixels = std::clamp(units.toDouble() / kUnitsPerPixel, -kMostPixels, kMostPixels);
    if (from != QLatin1String("page")) return pixels;
    return pixels - SectionPage{}.leftMargin / double(shell::TwipsPerPixel);
}

bool isNamed(const QXmlStreamReader& xml, const char* space, const char* name) {
    return xml.namespaceUri() == QLatin1String(space) && xml.name() == QLatin1String(name);
}

// The picture's relationship: r:embed of the blip (r:link, a picture outside the package, is never fetched).
QString embeddedPicture(const QXmlStreamReader& xml) { return RelationshipAttribute(xml, "embed"); }

// What a graphic holds by its data's kind; a picture's kind until its blip is met.
DrawingContent contentOfGraphic(const QXmlStreamReader& xml) {
    const QStringView uri = xml.attributes().value(QLatin1String("uri"));
    if (uri.endsWith(QLatin1String("/chart")) || uri.endsWith(QLatin1String("/chartex"))) return DrawingContent::Chart;
    if (uri.endsWith(QLatin1String("/diagram"))) return DrawingContent::Diagram;
    return DrawingContent::Shape;
}

void startElement(QXmlStreamWriter& xml, const char* space, const char* name) {
    xml.writeStartElement(QLatin1String(space), QLatin1String(name));
}

void emptyElement(QXmlStreamWriter& xml, const char* space, const char* name) {
    xml.writeEmptyElement(QLatin1String(space), QLatin1String(name));
}

void writeExtent(QXmlStreamWriter& xml, const char* space, const char* name, QSizeF size) {
    emptyElement(xml, space, name);
    xml.writeAttribute(QStringLiteral("cx"), unitsOf(size.width()));
    xml.writeAttribute(QStringLiteral("cy"), unitsOf(size.height()));
}

void writeNames(QXmlStreamWriter& xml, const char* space, const char* name, int number) {
    emptyElement(xml, space, name);
    xml.writeAttribute(QStringLiteral("id"), QString::number(number));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("Picture %1").arg(number));
}

void writePicture(QXmlStreamWriter& xml, const DrawingPicture& picture, int number) {
    startElement(xml, kPictureNamespace, "pic");
    startElement(xml, kPictureNamespace, "nvPicPr");
    writeNames(xml, kPictureNamespace, "cNvPr", number);
    emptyElement(xml, kPictureNamespace, "cNvPicPr");
    xml.writeEndElement();
    startElement(xml, kPictureNamespace, "blipFill");
    emptyElement(xml, kMainDrawingNamespace, "blip");
    xml.writeAttribute(QLatin1String(kRelationshipNamespace), QLatin1String("embed"), picture.relationshipId);
    startElement(xml, kMainDrawingNamespace, "stretch");
    emptyElement(xml, kMainDrawingNamespace, "fillRect");
    xml.writeEndElement();
    xml.writeEndElement();
    startElement(xml, kPictureNamespace, "spPr");
    startElement(xml, kMainDrawingNamespace, "xfrm");
    emptyElement(xml, kMainDrawingNamespace, "off");
    xml.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
    writeExtent(xml, kMainDrawingNamespace, "ext", picture.size);
    xml.writeEndElement();
    startElement(xml, kMainDrawingNamespace, "prstGeom");
    xml.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
    emptyElement(xml, kMainDrawingNamespace, "avLst");
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

void writeGraphic(QXmlStreamWriter& xml, const DrawingPicture& picture, int number) {
    writeNames(xml, kDrawingNamespace, "docPr", number);
    startElement(xml, kMainDrawingNamespace, "graphic");
    startElement(xml, kMainDrawingNamespace, "graphicData");
    xml.writeAttribute(QStringLiteral("uri"), QLatin1String(kPictureNamespace));
    writePicture(xml, picture, number);
    xml.writeEndElement();
    xml.writeEndElement();
}

// A DrawingML colour element: an RGB value, a preset or system colour, or a
// theme colour as Word's default theme gives its light and dark ones; none for another.
std::optional<QColor> colourOf(const QXmlStreamReader& xml) {
    const QString value = xml.attributes().value(QLatin1String("val")).toString();
    if (isNamed(xml, kMainDrawingNamespace, "srgbClr")) {
        const QColor colour(u'#' + value);
        return value.size() == 6 && colour.isValid() ? std::optional(colour) : std::nullopt;
    }
    if (isNamed(xml, kMainDrawingNamespace, "sysClr")) {
        const QColor colour(u'#' + xml.attributes().value(QLatin1String("lastClr")).toString());
        return colour.isValid() ? std::optional(colour) : std::nullopt;
    }
    if (isNamed(xml, kMainDrawingNamespace, "prstClr")) {
        const QColor colour = QColor::fromString(value);
        return colour.isValid() ? std::optional(colour) : std::nullopt;
    }
    if (!isNamed(xml, kMainDrawingNamespace, "schemeClr")) return std::nullopt;
    if (value == "lt1" || value == "bg1" || value == "lt2" || value == "bg2") return QColor(Qt::white);
    if (value == "dk1" || value == "tx1" || value == "dk2" || value == "tx2") return QColor(Qt::black);
    return std::nullopt;
}

// A shape's look from its properties (wps:spPr): its line (a:ln, black
// where it names no colour) and its fill, each hidden by a:noFill.
class ShapeLookReader {
public:
    void start(const QXmlStreamReader& xml, int depth, ShapeLook& look) {
        if (isNamed(xml, kShapeNamespace, "spPr")) m_properties = depth;
        if (m_properties == 0) return;
        if (isNamed(xml, kMainDrawingNamespace, "ln") && depth == m_properties + 1) {
            m_line = depth;
            const QString width = xml.attributes().value(QLatin1String("w")).toString();
            bool number = false;
            const double units = width.toDouble(&number);
            look.linePixels = ShapeLinePixels(number ? units : kUnsizedLineUnits);
            look.lineColour = Qt::black;
        }
        const bool inLine = m_line != 0;
        if (isNamed(xml, kMainDrawingNamespace, "noFill")) {
            if (inLine) look.linePixels = 0;
            if (!inLine && depth == m_properties + 1) look.fill = QColor();
        }
        if (isNamed(xml, kMainDrawingNamespace, "solidFill")) m_fill = depth == m_properties + 1 || inLine ? depth : 0;
        const std::optional<QColor> colour = m_fill != 0 && depth == m_fill + 1 ? colourOf(xml) : std::nullopt;
        if (colour) (inLine ? look.lineColour : look.fill) = *colour;
    }
    void end(int depth) {
        if (depth == m_fill) m_fill = 0;
        if (depth == m_line) m_line = 0;
        if (depth == m_properties) m_properties = 0;
    }

private:
    int m_properties = 0;
    int m_line = 0;
    int m_fill = 0;
};

// The anchor's distances it gives; the others keep the program's.
void readDistances(const QXmlStreamReader& xml, DrawingPicture& picture) {
    for (size_t side = 0; side < kDistanceAttributes.size(); ++side) {
        bool number = false;
        const qlonglong units = xml.attributes().value(QLatin1String(kDistanceAttributes[side])).toLongLong(&number);
        if (number) picture.distances[side] = PictureDistanceOfUnits(units);
    }
}

void writeAttributes(QXmlStreamWriter& xml, const std::initializer_list<std::pair<const char*, const char*>>& values) {
    for (const auto& [name, value] : values) xml.writeAttribute(QLatin1String(name), QLatin1String(value));
}

// The elements come in the order the schema gives them.
void writeAnchor(QXmlStreamWriter& xml, const DrawingPicture& picture, int number) {
    startElement(xml, kDrawingNamespace, "anchor");
    for (const size_t side : {1, 3, 0, 2}) {
        xml.writeAttribute(QLatin1String(kDistanceAttributes[side]),
                           QString::number(picture.distances[side] * kEnglishUnitsPerTwip));
    }
    writeAttributes(xml, {{"simplePos", "0"}, {"relativeHeight", "0"}, {"behindDoc", "0"}, {"locked", "0"},
                          {"layoutInCell", "1"}, {"allowOverlap", "1"}});
    emptyElement(xml, kDrawingNamespace, "simplePos");
    writeAttributes(xml, {{"x", "0"}, {"y", "0"}});
    startElement(xml, kDrawingNamespace, "positionH");
    xml.writeAttribute(QStringLiteral("relativeFrom"), QStringLiteral("column"));
    xml.writeTextElement(QLatin1String(kDrawingNamespace), QStringLiteral("posOffset"), unitsOf(picture.offset));
    xml.writeEndElement();
    startElement(xml, kDrawingNamespace, "positionV");
    xml.writeAttribute(QStringLiteral("relativeFrom"), QStringLiteral("paragraph"));
    xml.writeTextElement(QLatin1String(kDrawingNamespace), QStringLiteral("posOffset"), unitsOf(picture.drop));
    xml.writeEndElement();
    writeExtent(xml, kDrawingNamespace, "extent", picture.size);
    emptyElement(xml, kDrawingNamespace, "effectExtent");
    writeAttributes(xml, {{"l", "0"}, {"t", "0"}, {"r", "0"}, {"b", "0"}});
    emptyElement(xml, kDrawingNamespace, "wrapSquare");
    xml.writeAttribute(QStringLiteral("wrapText"), QStringLiteral("bothSides"));
    writeGraphic(xml, picture, number);
    xml.writeEndElement();
}

} // namespace docx_pictures

using namespace docx_pictures;

// Walks the drawing's elements without recursion: the extent of the drawing
// (wp:extent), whether the text wraps round its sides (an anchored drawing's
// wrapSquare, wrapTight or wrapThrough) and at which side it stands, the
// first blip inside it, the kind of its graphic, and its text boxes with
// their shape's look, which its properties give before its text.
DrawingRead ReadDrawing(QXmlStreamReader& xml, const TextBoxReader& textBoxes) {
    DrawingPicture picture;
    DrawingRead read;
    bool inHorizontalPosition = false;
    bool wrapped = false;
    std::optional<bool> right;
    QString horizontalFrom;
    bool linked = false;
    // A drawing placed at an offset, not aligned, floats at the side its middle stands on.
    const auto placement = [&wrapped, &right, &picture] {
        if (!wrapped) return QTextFrameFormat::InFlow;
        const bool atRight = right ? *right : picture.offset + picture.size.width() / 2 > ShapeColumnPixels() / 2;
        return atRight ? QTextFrameFormat::FloatRight : QTextFrameFormat::FloatLeft;
    };
    ShapeLookReader look;
    for (int open = 1; open > 0 && !xml.atEnd();) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            look.end(open);
            --open;
            if (isNamed(xml, kDrawingNamespace, "positionH")) inHorizontalPosition = false;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        ++open;
        look.start(xml, open, picture.look);
        for (const char* wrap : {"wrapSquare", "wrapTight", "wrapThrough"}) {
            wrapped = wrapped || isNamed(xml, kDrawingNamespace, wrap);
        }
        if (isNamed(xml, kDrawingNamespace, "wrapNone")) picture.overText = true;
        if (isNamed(xml, kDrawingNamespace, "positionH")) {
            inHorizontalPosition = true;
            horizontalFrom = xml.attributes().value(QLatin1String("relativeFrom")).toString();
        }
        // Reading the text reads the end of the element too.
        if (inHorizontalPosition && isNamed(xml, kDrawingNamespace, "align")) {
            right = xml.readElementText() == QLatin1String("right");
            --open;
        }
        if (inHorizontalPosition && isNamed(xml, kDrawingNamespace, "posOffset")) {
            picture.offset = columnOffsetOf(xml.readElementText(), horizontalFrom);
            --open;
        }
        if (isNamed(xml, kDrawingNamespace, "anchor")) readDistances(xml, picture);
        if (isNamed(xml, kDrawingNamespace, "extent")) {
            picture.size = {pixelsOf(xml.attributes().value("cx")), pixelsOf(xml.attributes().value("cy"))};
        }
        if (isNamed(xml, kMainDrawingNamespace, "graphicData")) read.content = contentOfGraphic(xml);
        if (isNamed(xml, kMainDrawingNamespace, "blip") && picture.relationshipId.isEmpty()) {
            picture.relationshipId = embeddedPicture(xml);
            linked = linked || !RelationshipAttribute(xml, "link").isEmpty();
        }
        if (IsWordElement(xml, "txbxContent")) {
            picture.placement = placement();
            read.content = DrawingContent::TextBox;
            if (textBoxes) {
                textBoxes(picture);
                // The text box's reader read its end too.
                --open;
            }
        }
    }
    picture.placement = placement();
    if (!picture.relationshipId.isEmpty()) {
        read.picture = picture;
        read.content = DrawingContent::Picture;
    } else if (linked) {
        read.content = DrawingContent::LinkedPicture;
    }
    return read;
}

void DeclareDrawingNamespaces(QXmlStreamWriter& xml) {
    xml.writeNamespace(QLatin1String(kDrawingNamespace), QStringLiteral("wp"));
    xml.writeNamespace(QLatin1String(kMainDrawingNamespace), QStringLiteral("a"));
    xml.writeNamespace(QLatin1String(kPictureNamespace), QStringLiteral("pic"));
}

void WriteDrawing(QXmlStreamWriter& xml, const DrawingPicture& picture, int number) {
    StartWordElement(xml, "drawing");
    if (picture.placement == QTextFrameFormat::InFlow) {
        startElement(xml, kDrawingNamespace, "inline");
        writeExtent(xml, kDrawingNamespace, "extent", picture.size);
        writeGraphic(xml, picture, number);
        xml.writeEndElement();
    } else {
        writeAnchor(xml, picture, number);
    }
    xml.writeEndElement();
}

} // namespace documents::docx
