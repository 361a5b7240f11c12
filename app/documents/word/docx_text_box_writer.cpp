// Text boxes as Word writes them: a wps shape in an anchored drawing, or an
// inline one for a box in the flow, its VML twin as the fallback of an
// alternative, each holding the box's text.

#include "app/documents/word/docx_text_box_writer.h"

#include "app/documents/word/docx_content.h"
#include "app/documents/word/docx_pictures.h"
#include "app/documents/word/docx_vml.h"
#include "app/documents/word/docx_xml.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QTextFrameFormat>
#include <QXmlStreamWriter>

namespace documents::docx {
namespace docx_text_box_writer {
namespace {

// Writes a text box in two forms, a DrawingML shape and a VML rectangle, inside one
// mc:AlternateContent element. WriteTextBox hands over to writeAlternatives, which passes the same
// shape and the same writeText callback to writeGraphic and writeVml, so the callback has to be
// able to write its text again. Sizes in the shape are pixels, turned into drawing units for the
// one form and points for the other. DeclareTextBoxNamespaces has to put the prefixes in scope
// round the place where a box is written.
constexpr double kPointsPerPixel = 72.0 / 96;

// At 96 pixels and 72 points to the inch, 100 pixels give 75.00pt. QString::number writes a
// decimal point in every locale, which matters where commas separate the values.
QString pointsOf(double pixels) { return QString::number(pixels * kPointsPerPixel, 'f', 2) + QLatin1String("pt"); }
// QColor's name is # and six digits, so #1a2b3c becomes 1A2B3C. The VML attributes take the name
// with its # instead.
QString hexOf(const QColor& colour) { return colour.name().mid(1).toUpper(); }

void writeColour(QXmlStreamWriter& xml, const QColor& colour) {
    StartElementOf(xml, kMainDrawingNamespace, "solidFill");
    // An empty element takes attributes until the next thing is written and needs no end of its
    // own; the writeEndElement below closes solidFill.
    WriteEmptyElementOf(xml, kMainDrawingNamespace, "srgbClr");
    xml.writeAttribute(QStringLiteral("val"), hexOf(colour));
    xml.writeEndElement();
}

// The shape's rectangle, its fill and its line, each a:noFill where it has none.
void writeShapeProperties(QXmlStreamWriter& xml, const TextBoxShape& shape) {
    StartElementOf(xml, kShapeNamespace, "spPr");
    // The schema fixes the order of the children: the transform, the geometry, the fill, then the
    // line.
    StartElementOf(xml, kMainDrawingNamespace, "xfrm");
    WriteEmptyElementOf(xml, kMainDrawingNamespace, "off");
    xml.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
    WriteEmptyElementOf(xml, kMainDrawingNamespace, "ext");
    xml.writeAttribute(QStringLiteral("cx"), DrawingUnitsOf(shape.size.width()));
    xml.writeAttribute(QStringLiteral("cy"), DrawingUnitsOf(shape.size.height()));
    xml.writeEndElement();
    StartElementOf(xml, kMainDrawingNamespace, "prstGeom");
    xml.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
    WriteEmptyElementOf(xml, kMainDrawingNamespace, "avLst");
    xml.writeEndElement();
    const ShapeLook& look = shape.look;
    if (look.fill.isValid()) {
        writeColour(xml, look.fill);
    } else {
        WriteEmptyElementOf(xml, kMainDrawingNamespace, "noFill");
    }
    StartElementOf(xml, kMainDrawingNamespace, "ln");
    if (look.linePixels > 0) {
        // The width has to be written before writeColour opens a child, since attributes can only
        // go into a start tag that is still open.
        xml.writeAttribute(QStringLiteral("w"), DrawingUnitsOf(look.linePixels));
        writeColour(xml, look.lineColour);
    } else {
        WriteEmptyElementOf(xml, kMainDrawingNamespace, "noFill");
    }
    xml.writeEndElement();
    xml.writeEndElement();
}

// The text's distance from each edge, which the box's text keeps all round.
void writeBodyProperties(QXmlStreamWriter& xml, const TextBoxShape& shape) {
    WriteEmptyElementOf(xml, kShapeNamespace, "bodyPr");
    const QString inset = DrawingUnitsOf(shape.inset);
    for (const char* side : {"lIns", "tIns", "rIns", "bIns"}) xml.writeAttribute(QLatin1String(side), inset);
    xml.writeAttribute(QStringLiteral("wrap"), QStringLiteral("square"));
    xml.writeAttribute(QStringLiteral("anchor"), QStringLiteral("t"));
}

// The callback has to close every element it opens, because writeEndElement closes whichever is
// innermost.
void writeTextContent(QXmlStreamWriter& xml, const std::function<void()>& writeText) {
    StartWordElement(xml, "txbxContent");
    writeText();
    xml.writeEndElement();
}

void writeGraphic(QXmlStreamWriter& xml, const TextBoxShape& shape, int number,
                  const std::function<void()>& writeText) {
    WriteEmptyElementOf(xml, kDrawingNamespace, "docPr");
    // The number serves as both id and name, so 3 gives "Text Box 3". The caller chooses it and
    // should give each drawing in the document its own.
    xml.writeAttribute(QStringLiteral("id"), QString::number(number));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("Text Box %1").arg(number));
    StartElementOf(xml, kMainDrawingNamespace, "graphic");
    StartElementOf(xml, kMainDrawingNamespace, "graphicData");
    xml.writeAttribute(QStringLiteral("uri"), QLatin1String(kShapeNamespace));
    StartElementOf(xml, kShapeNamespace, "wsp");
    WriteEmptyElementOf(xml, kShapeNamespace, "cNvSpPr");
    xml.writeAttribute(QStringLiteral("txBox"), QStringLiteral("1"));
    writeShapeProperties(xml, shape);
    StartElementOf(xml, kShapeNamespace, "txbx");
    writeTextContent(xml, writeText);
    xml.writeEndElement();
    writeBodyProperties(xml, shape);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

bool standsInFlow(const TextBoxShape& shape) { return shape.placement == QTextFrameFormat::InFlow; }

// The VML shape's place and size as CSS: in its line where it stands in the
// flow, else at its offset or aligned at its side, from the column (VML's
// "text") and from its paragraph or its page.
QString vmlStyle(const TextBoxShape& shape) {
    const QString size = QLatin1String("width:") + pointsOf(shape.size.width()) + QLatin1String(";height:") +
                         pointsOf(shape.size.height());
    if (standsInFlow(shape)) return size;
    QStringList style{QStringLiteral("position:absolute")};
    // A stated offset wins over the side, even when it is 0, because the test is whether it is
    // there. Without one, every placement but FloatRight goes to the left.
    if (shape.offset) {
        style << QLatin1String("margin-left:") + pointsOf(*shape.offset);
    } else {
        const bool right = shape.placement == QTextFrameFormat::FloatRight;
        style << QLatin1String("mso-position-horizontal:") + QLatin1String(right ? "right" : "left");
    }
    // The distance and the edge it is measured from must be chosen by the same test. A pageTop of
    // 96 pixels gives 72.00pt from the page; without it, a drop of 20 gives 15.00pt from the
    // paragraph.
    style << QLatin1String("margin-top:") + pointsOf(shape.pageTop.value_or(shape.drop)) << size
          << QStringLiteral("mso-position-horizontal-relative:text")
          << QLatin1String("mso-position-vertical-relative:") + QLatin1String(shape.pageTop ? "page" : "text");
    return style.join(u';');
}

// Writes only attributes, so it has to run while the rectangle's start tag is open. A VML shape is
// filled and outlined by default, so having neither must be stated with "f".
void writeVmlLook(QXmlStreamWriter& xml, const ShapeLook& look) {
    if (look.fill.isValid()) {
        xml.writeAttribute(QStringLiteral("fillcolor"), look.fill.name());
    } else {
        xml.writeAttribute(QStringLiteral("filled"), QStringLiteral("f"));
    }
    if (look.linePixels > 0) {
        xml.writeAttribute(QStringLiteral("strokecolor"), look.lineColour.name());
        xml.writeAttribute(QStringLiteral("strokeweight"), pointsOf(look.linePixels));
    } else {
        xml.writeAttribute(QStringLiteral("stroked"), QStringLiteral("f"));
    }
}

void writeVml(QXmlStreamWriter& xml, const TextBoxShape& shape, const std::function<void()>& writeText) {
    StartWordElement(xml, "pict");
    StartElementOf(xml, kVmlNamespace, "rect");
    xml.writeAttribute(QStringLiteral("style"), vmlStyle(shape));
    writeVmlLook(xml, shape.look);
    StartElementOf(xml, kVmlNamespace, "textbox");
    const QString inset = pointsOf(shape.inset);
    // The four values stand for left, top, right and bottom: 8 pixels give 6.00pt four times.
    xml.writeAttribute(QStringLiteral("inset"), QStringList{inset, inset, inset, inset}.join(u','));
    writeTextContent(xml, writeText);
    xml.writeEndElement();
    // Text wraps only round a box that floats; one in the flow sits in its line like a character.
    if (!standsInFlow(shape)) {
        WriteEmptyElementOf(xml, kWordVmlNamespace, "wrap");
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("square"));
    }
    xml.writeEndElement();
    xml.writeEndElement();
}

// The drawing for readers that know Word's shapes, the VML for those that do not.
void writeAlternatives(QXmlStreamWriter& xml, const TextBoxShape& shape, int number,
                       const std::function<void()>& writeText) {
    // A reader takes the Choice if it understands the namespace that Requires names, and the
    // Fallback otherwise, so the box is shown once although it is written twice.
    StartElementOf(xml, kCompatibilityNamespace, "AlternateContent");
    StartElementOf(xml, kCompatibilityNamespace, "Choice");
    xml.writeAttribute(QStringLiteral("Requires"), QStringLiteral("wps"));
    StartWordElement(xml, "drawing");
    // Captures by reference, so it may be called only while this function runs; inline and
    // anchored drawings share it and differ only in what surrounds the graphic.
    const auto graphic = [&] { writeGraphic(xml, shape, number, writeText); };
    if (standsInFlow(shape)) {
        WriteInline(xml, shape.size, graphic);
    } else {
        WriteAnchor(xml, shape, graphic);
    }
    xml.writeEndElement();
    xml.writeEndElement();
    StartElementOf(xml, kCompatibilityNamespace, "Fallback");
    writeVml(xml, shape, writeText);
    xml.writeEndElement();
    xml.writeEndElement();
}

} // namespace
} // namespace docx_text_box_writer

using namespace docx_text_box_writer;

// The prefixes are fixed because Requires names "wps" as plain text, which the writer does not
// adjust. With a generated prefix in its place, that word would point to no namespace.
void DeclareTextBoxNamespaces(QXmlStreamWriter& xml) {
    xml.writeNamespace(QLatin1String(kCompatibilityNamespace), QStringLiteral("mc"));
    xml.writeNamespace(QLatin1String(kShapeNamespace), QStringLiteral("wps"));
    xml.writeNamespace(QLatin1String(kVmlNamespace), QStringLiteral("v"));
    xml.writeNamespace(QLatin1String(kWordVmlNamespace), QStringLiteral("w10"));
}

// The writer must stand where a run's content may go, and writeText must hold a function, as
// calling an empty std::function throws. The number reaches only the drawing; the VML form carries
// none.
void WriteTextBox(QXmlStreamWriter& xml, const TextBoxShape& shape, int number,
                  const std::function<void()>& writeText) {
    writeAlternatives(xml, shape, number, writeText);
}

} // namespace documents::docx
