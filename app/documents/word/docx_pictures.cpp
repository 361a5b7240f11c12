// DrawingML's picture elements in a w:drawing: its place, extent, float and
// the blip that names the picture part, read from any drawing with its text
// boxes, and written as the smallest inline or anchored drawing Word shows.

#include "app/documents/word/docx_pictures.h"

#include "app/documents/frames/shape_places.h"
#include "app/documents/pictures/picture_placement.h"
#include "app/documents/word/docx_xml.h"

#include <QStringView>
#include <QTextFrame>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace documents::docx {
namespace docx_pictures {

constexpr auto kPictureNamespace = "http://schemas.openxmlformats.org/drawingml/2006/picture";
// A line that gives no width is three quarters of a point wide.
constexpr double kUnsizedLineUnits = 9525;

// Word's largest drawing, 22 inches, in pixels.
constexpr double kMostPixels = 22 * 96;
// An anchor's distance attributes, in the order of a picture's distances.
constexpr std::array<const char*, 4> kDistanceAttributes{"distL", "distT", "distR", "distB"};

// A number the file gives; none where it gives no number, or an infinite one or "nan".
std::optional<double> finiteNumberOf(QStringView text) {
    bool number = false;
    const double value = text.toDouble(&number);
    return number && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

double pixelsOf(QStringView units) {
    return std::clamp(finiteNumberOf(units).value_or(0) / kEnglishUnitsPerPixel, 0.0, kMostPixels);
}


// An offset along the page in pixels, no farther than Word's largest drawing.
double offsetPixelsOf(const QString& units) {
    return std::clamp(finiteNumberOf(units).value_or(0) / kEnglishUnitsPerPixel, -kMostPixels, kMostPixels);
}

// The stretches of the page WordprocessingML's relativeFrom names; the column, or the paragraph, for another.
AcrossFrom acrossFromOf(QStringView from) {
    if (from == QLatin1String("page")) return AcrossFrom::Page;
    if (from == QLatin1String("leftMargin") || from == QLatin1String("insideMargin")) return AcrossFrom::LeftMargin;
    if (from == QLatin1String("rightMargin") || from == QLatin1String("outsideMargin")) return AcrossFrom::RightMargin;
    return AcrossFrom::Column;
}

DownFrom downFromOf(QStringView from) {
    if (from == QLatin1String("page")) return DownFrom::Page;
    if (from == QLatin1String("margin")) return DownFrom::Margin;
    if (from == QLatin1String("topMargin") || from == QLatin1String("insideMargin")) return DownFrom::TopMargin;
    if (from == QLatin1String("bottomMargin") || from == QLatin1String("outsideMargin")) return DownFrom::BottomMargin;
    return DownFrom::Paragraph;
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

void writeExtent(QXmlStreamWriter& xml, const char* space, const char* name, QSizeF size) {
    WriteEmptyElementOf(xml, space, name);
    xml.writeAttribute(QStringLiteral("cx"), DrawingUnitsOf(size.width()));
    xml.writeAttribute(QStringLiteral("cy"), DrawingUnitsOf(size.height()));
}

void writeNames(QXmlStreamWriter& xml, const char* space, const char* name, int number) {
    WriteEmptyElementOf(xml, space, name);
    xml.writeAttribute(QStringLiteral("id"), QString::number(number));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("Picture %1").arg(number));
}

void writePicture(QXmlStreamWriter& xml, const DrawingPicture& picture, int number) {
    StartElementOf(xml, kPictureNamespace, "pic");
    StartElementOf(xml, kPictureNamespace, "nvPicPr");
    writeNames(xml, kPictureNamespace, "cNvPr", number);
    WriteEmptyElementOf(xml, kPictureNamespace, "cNvPicPr");
    xml.writeEndElement();
    StartElementOf(xml, kPictureNamespace, "blipFill");
    WriteEmptyElementOf(xml, kMainDrawingNamespace, "blip");
    xml.writeAttribute(QLatin1String(kRelationshipNamespace), QLatin1String("embed"), picture.relationshipId);
    StartElementOf(xml, kMainDrawingNamespace, "stretch");
    WriteEmptyElementOf(xml, kMainDrawingNamespace, "fillRect");
    xml.writeEndElement();
    xml.writeEndElement();
    StartElementOf(xml, kPictureNamespace, "spPr");
    StartElementOf(xml, kMainDrawingNamespace, "xfrm");
    WriteEmptyElementOf(xml, kMainDrawingNamespace, "off");
    xml.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
    writeExtent(xml, kMainDrawingNamespace, "ext", picture.size);
    xml.writeEndElement();
    StartElementOf(xml, kMainDrawingNamespace, "prstGeom");
    xml.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
    WriteEmptyElementOf(xml, kMainDrawingNamespace, "avLst");
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

void writeGraphic(QXmlStreamWriter& xml, const DrawingPicture& picture, int number) {
    writeNames(xml, kDrawingNamespace, "docPr", number);
    StartElementOf(xml, kMainDrawingNamespace, "graphic");
    StartElementOf(xml, kMainDrawingNamespace, "graphicData");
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
            const std::optional<double> units = finiteNumberOf(xml.attributes().value(QLatin1String("w")));
            look.linePixels = ShapeLinePixels(units.value_or(kUnsizedLineUnits));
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

// A place along the page: its offset from the stretch, else its alignment in it.
void writePlace(QXmlStreamWriter& xml, const char* element, const char* from, const std::optional<double>& offset,
                const char* align) {
    StartElementOf(xml, kDrawingNamespace, element);
    xml.writeAttribute(QStringLiteral("relativeFrom"), QLatin1String(from));
    if (offset) {
        xml.writeTextElement(QLatin1String(kDrawingNamespace), QStringLiteral("posOffset"), DrawingUnitsOf(*offset));
    } else {
        xml.writeTextElement(QLatin1String(kDrawingNamespace), QStringLiteral("align"), QLatin1String(align));
    }
    xml.writeEndElement();
}

// Walks the drawing's elements without recursion: the place its anchor gives
// it (wp:positionH, wp:positionV), the extent of the drawing (wp:extent),
// whether the text wraps round its sides (an anchored drawing's wrapSquare,
// wrapTight or wrapThrough) or runs over it (wrapNone), the first blip inside
// it, the kind of its graphic, and its text boxes with their shape's look,
// which its properties give before its text, and insets (wps:bodyPr), which
// come after its text: the text boxes' frames are dressed again at the end.
class DrawingReader {
public:
    DrawingReader(QXmlStreamReader& xml, const TextBoxReader& textBoxes, bool inCell)
        : m_xml(xml), m_textBoxes(textBoxes) {
        m_picture.inCell = inCell;
    }

    DrawingRead read() {
        for (int open = 1; open > 0 && !m_xml.atEnd();) {
            const QXmlStreamReader::TokenType token = m_xml.readNext();
            if (token == QXmlStreamReader::EndElement) m_look.end(open--);
            // An element read to its end closes at once.
            if (token == QXmlStreamReader::StartElement && !start(++open)) --open;
        }
        place();
        for (QTextFrame* box : m_boxes) box->setFrameFormat(TextBoxFormat(m_picture));
        if (!m_picture.relationshipId.isEmpty()) {
            m_read.picture = m_picture;
            m_read.content = DrawingContent::Picture;
        } else if (m_linked) {
            m_read.content = DrawingContent::LinkedPicture;
        }
        return m_read;
    }

private:
    // Reads the start of an element at the depth; false where it read the element to its end.
    bool start(int depth) {
        m_look.start(m_xml, depth, m_picture.look);
        for (const char* wrap : {"wrapSquare", "wrapTight", "wrapThrough"}) {
            m_wrapped = m_wrapped || isNamed(m_xml, kDrawingNamespace, wrap);
        }
        if (isNamed(m_xml, kDrawingNamespace, "wrapNone")) m_picture.overText = true;
        if (isNamed(m_xml, kDrawingNamespace, "anchor")) {
            m_anchored = true;
            readDistances(m_xml, m_picture);
        }
        if (isNamed(m_xml, kDrawingNamespace, "positionH")) {
            readPlace(m_across, acrossFromOf);
            return false;
        }
        if (isNamed(m_xml, kDrawingNamespace, "positionV")) {
            readPlace(m_down, downFromOf);
            return false;
        }
        if (isNamed(m_xml, kDrawingNamespace, "extent")) {
            m_picture.size = {pixelsOf(m_xml.attributes().value("cx")), pixelsOf(m_xml.attributes().value("cy"))};
        }
        if (isNamed(m_xml, kShapeNamespace, "bodyPr")) readInsets();
        if (isNamed(m_xml, kMainDrawingNamespace, "graphicData")) m_read.content = contentOfGraphic(m_xml);
        if (isNamed(m_xml, kMainDrawingNamespace, "blip") && m_picture.relationshipId.isEmpty()) {
            m_picture.relationshipId = embeddedPicture(m_xml);
            m_linked = m_linked || !RelationshipAttribute(m_xml, "link").isEmpty();
        }
        if (!IsWordElement(m_xml, "txbxContent")) return true;
        m_read.content = DrawingContent::TextBox;
        if (!m_textBoxes) return true;
        place();
        // The text box's reader reads its end too.
        if (QTextFrame* box = m_textBoxes(m_picture)) m_boxes.push_back(box);
        return false;
    }

    template <typename From>
    void readPlace(PlaceAlong<From>& along, From (*fromOf)(QStringView)) {
        along.from = fromOf(m_xml.attributes().value(QLatin1String("relativeFrom")));
        while (m_xml.readNextStartElement()) {
            if (isNamed(m_xml, kDrawingNamespace, "posOffset")) {
                along.offset = offsetPixelsOf(m_xml.readElementText());
            } else if (isNamed(m_xml, kDrawingNamespace, "align")) {
                along.align = m_xml.readElementText().trimmed();
            } else {
                m_xml.skipCurrentElement();
            }
        }
    }

    // The text's distances from the shape's left and right edges (lIns,
    // rIns), in English metric units; Word's where one is not given.
    void readInsets() {
        double pixels = 0;
        for (const char* side : {"lIns", "rIns"}) {
            const std::optional<double> units = finiteNumberOf(m_xml.attributes().value(QLatin1String(side)));
            pixels += units ? std::clamp(*units / kEnglishUnitsPerPixel, 0.0, kMostPixels) : kWordTextInsetPixels;
        }
        m_picture.inset = pixels / 2;
    }

    // An anchored drawing's place; one the text wraps round floats.
    void place() {
        m_picture.inLine = !m_anchored;
        if (m_picture.inLine && m_read.content == DrawingContent::TextBox) m_picture.distances = {};
        if (m_anchored) {
            const ShapePlace place = PlaceShape(m_across, m_down, m_picture.size.width(), m_picture.size.height());
            m_picture.offset = place.offset;
            m_picture.drop = place.drop;
            m_picture.pageTop = place.pageTop;
        }
        m_picture.placement = m_wrapped ? FloatSideOf(m_picture) : QTextFrameFormat::InFlow;
    }

    QXmlStreamReader& m_xml;
    const TextBoxReader& m_textBoxes;
    DrawingPicture m_picture;
    DrawingRead m_read;
    ShapeLookReader m_look;
    PlaceAlong<AcrossFrom> m_across;
    PlaceAlong<DownFrom> m_down;
    std::vector<QTextFrame*> m_boxes;
    bool m_anchored = false;
    bool m_wrapped = false;
    bool m_linked = false;
};

} // namespace docx_pictures

QString DrawingUnitsOf(double pixels) { return QString::number(std::llround(pixels * kEnglishUnitsPerPixel)); }

using namespace docx_pictures;

DrawingRead ReadDrawing(QXmlStreamReader& xml, const TextBoxReader& textBoxes, bool inCell) {
    return DrawingReader(xml, textBoxes, inCell).read();
}

void DeclareDrawingNamespaces(QXmlStreamWriter& xml) {
    xml.writeNamespace(QLatin1String(kDrawingNamespace), QStringLiteral("wp"));
    xml.writeNamespace(QLatin1String(kMainDrawingNamespace), QStringLiteral("a"));
    xml.writeNamespace(QLatin1String(kPictureNamespace), QStringLiteral("pic"));
}

// The elements come in the order the schema gives them.
void WriteAnchor(QXmlStreamWriter& xml, const TextBoxShape& shape, const std::function<void()>& graphic) {
    StartElementOf(xml, kDrawingNamespace, "anchor");
    for (const size_t side : {1, 3, 0, 2}) {
        xml.writeAttribute(QLatin1String(kDistanceAttributes[side]),
                           QString::number(shape.distances[side] * kEnglishUnitsPerTwip));
    }
    writeAttributes(xml, {{"simplePos", "0"}, {"relativeHeight", "0"}, {"behindDoc", "0"}, {"locked", "0"},
                          {"layoutInCell", "1"}, {"allowOverlap", "1"}});
    WriteEmptyElementOf(xml, kDrawingNamespace, "simplePos");
    writeAttributes(xml, {{"x", "0"}, {"y", "0"}});
    // A shape without an offset stands against its side, aligned between the
    // margins, or in a table's cell, its column: LibreOffice measures a
    // text's column from where a float before it in the paragraph pushes the
    // paragraph's lines, Word as the margins.
    const bool right = shape.placement == QTextFrameFormat::FloatRight;
    const bool fromColumn = shape.offset || shape.inCell;
    writePlace(xml, "positionH", fromColumn ? "column" : "margin", shape.offset, right ? "right" : "left");
    if (shape.pageTop) {
        writePlace(xml, "positionV", "page", shape.pageTop, "top");
    } else {
        writePlace(xml, "positionV", "paragraph", shape.drop, "top");
    }
    writeExtent(xml, kDrawingNamespace, "extent", shape.size);
    WriteEmptyElementOf(xml, kDrawingNamespace, "effectExtent");
    writeAttributes(xml, {{"l", "0"}, {"t", "0"}, {"r", "0"}, {"b", "0"}});
    WriteEmptyElementOf(xml, kDrawingNamespace, "wrapSquare");
    xml.writeAttribute(QStringLiteral("wrapText"), QStringLiteral("bothSides"));
    graphic();
    xml.writeEndElement();
}

void WriteInline(QXmlStreamWriter& xml, QSizeF size, const std::function<void()>& graphic) {
    StartElementOf(xml, kDrawingNamespace, "inline");
    // Without them LibreOffice keeps Word's 0.125 inch from the text round it.
    for (const char* side : kDistanceAttributes) xml.writeAttribute(QLatin1String(side), QStringLiteral("0"));
    writeExtent(xml, kDrawingNamespace, "extent", size);
    graphic();
    xml.writeEndElement();
}

void WriteDrawing(QXmlStreamWriter& xml, const DrawingPicture& picture, int number) {
    StartWordElement(xml, "drawing");
    if (picture.placement == QTextFrameFormat::InFlow) {
        WriteInline(xml, picture.size, [&xml, &picture, number] { writeGraphic(xml, picture, number); });
    } else {
        WriteAnchor(xml, picture, [&xml, &picture, number] { writeGraphic(xml, picture, number); });
    }
    xml.writeEndElement();
}

} // namespace documents::docx
