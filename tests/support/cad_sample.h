// A CAD document with every entity kind on layers of their own, a block of
// every kind inserted three times (once mirrored), a text style, an image,
// extended data and texts with "Ä" and a character CP1252 does not have.
#pragma once

#include "app/output/cad_document.h"

#include <QImage>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <numbers>

namespace testing_support {

// The sample's image, a file beside the drawing.
inline constexpr const char* kCadSampleImage = "sample-logo.png";

// Sets only the geometry and the layer; pen, fill, line type and the texts keep the defaults of
// CadEntity until the caller changes them. The layer name is read as Latin-1, so it cannot hold
// characters beyond that set.
inline output::CadEntity cadSampleEntity(output::CadGeometry geometry, const char* layer) {
    output::CadEntity entity;
    entity.geometry = std::move(geometry);
    entity.layer = QString::fromLatin1(layer);
    return entity;
}

// One entity of every kind but insertion, each on a layer of its own: fills,
// true colours, a line weight and type, extended data and an image.
inline std::vector<output::CadEntity> cadSampleEntities() {
    using namespace output;
    std::vector<CadEntity> entities;
    CadEntity line = cadSampleEntity(CadLine{{0, 0}, {100, 50}}, "Lines");
    line.pen = CadColour::fromRgb(0x404040);
    line.lineWeight = 2;
    line.lineType = CadLineType::Dotted;
    entities.push_back(line);
    // Only the middle vertex has a bulge, and a negative one, so both the value and its sign must
    // survive a round trip. The final false leaves the polyline open.
    CadEntity polyline = cadSampleEntity(CadPolyline{{{{0, 0}, 0}, {{10, 0}, -1.0471975511965976}, {{20, 0}, 0}}, false},
                                         "Polylines");
    polyline.lineType = CadLineType::ByLayer;
    entities.push_back(polyline);
    CadEntity circle = cadSampleEntity(CadCircle{{50, 50}, 5}, "Circles");
    // Black, which files without true colour give the index white also takes.
    circle.fill = {true, 0x000000};
    entities.push_back(circle);
    // Start and end angle are both 0 here, while the next ellipse has a rotation of a quarter turn
    // and angles from 0 to three quarters of a turn.
    CadEntity filledEllipse = cadSampleEntity(CadEllipse{{80, 60}, 12, 6, 0, 0, 0}, "Ellipses");
    filledEllipse.fill = {true, 0x00FF00};
    entities.push_back(filledEllipse);
    entities.push_back(
        cadSampleEntity(CadEllipse{{80, 20}, 20, 10, std::numbers::pi / 2, 0, 3 * std::numbers::pi / 2}, "Ellipses"));
    // A rectangle is a corner and two edge vectors, not two corners: from (0,60) the edges (30,0)
    // and (0,20) reach the opposite corner (30,80).
    CadEntity rectangle = cadSampleEntity(CadRectangle{{0, 60}, {30, 0}, {0, 20}}, "PROPERTIES");
    rectangle.fill = {true, 0x0000FF};
    rectangle.marker = QStringLiteral("TLXEXPORT,VER=1.0");
    rectangle.caption = QStringLiteral("Motor Ä \u03A9");
    entities.push_back(rectangle);
    // The style is named, not held: the name must match the one cadSampleDocument registers with
    // addTextStyle. The text contains a single real backslash, a character that text formats often
    // treat as an escape, and it is turned by 30 degrees.
    entities.push_back(cadSampleEntity(CadText{{10, 90}, QStringLiteral("Ä \u03A9 back\\slash"), QStringLiteral("1234567"),
                                               6.4, 1.1, std::numbers::pi / 6, CadHorizontal::Centre, CadVertical::Top},
                                       "Texts"));
    // The entity carries only the image's name and its place; the pixels are registered under the
    // same name in cadSampleDocument.
    entities.push_back(cadSampleEntity(CadImage{QString::fromLatin1(kCadSampleImage), {100, 100}, {40, 0}, {0, 20}},
                                       "Images"));
    return entities;
}

// A symbol block of a grid line, a frame and every other entity kind.
inline output::CadBlock cadSampleBlock() {
    using namespace output;
    // The base point (15,15) is the centre of the 30 by 30 frame added below. Insertions find the
    // block by this name, so a change here must be made in cadSampleDocument too.
    CadBlock block{QStringLiteral("EXPORT_12001_1"), {15, 15}, {}};
    block.entities.push_back(cadSampleEntity(CadLine{{0, 0}, {30, 30}}, "Grid"));
    CadEntity frame = cadSampleEntity(CadRectangle{{0, 0}, {30, 0}, {0, 30}}, "ALIGNMENT");
    // A pen given by colour index, where the line in cadSampleEntities has one given by RGB value,
    // so the sample covers both forms.
    frame.pen = CadColour::fromIndex(1);
    block.entities.push_back(frame);
    // The same entities also stand directly in the document, so each of these kinds is seen both
    // inside a block and outside one.
    for (const CadEntity& entity : cadSampleEntities()) block.entities.push_back(entity);
    return block;
}

// Registers the style, image, block and hidden layer first, and then adds the entities that refer
// to them by name.
inline output::CadDocument cadSampleDocument() {
    using namespace output;
    CadDocument document;
    document.addTextStyle({QStringLiteral("1234567"), QStringLiteral("Arial"), kCadStyleBold, 0});
    QImage pixels(4, 2, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so without this fill the sample could differ from run to
    // run.
    pixels.fill(Qt::red);
    document.addImage({QString::fromLatin1(kCadSampleImage), pixels});
    document.addBlock(cadSampleBlock());
    // addLayer gives access to the layer itself, so it can be hidden in the same statement. The
    // last line of the document is put on it, which gives the hidden layer some content.
    document.addLayer(QStringLiteral("Hidden")).hidden = true;
    for (const CadEntity& entity : cadSampleEntities()) document.add(entity);
    // QTransform applies the step added last to a point first, so the block is turned about its
    // origin and then moved: (10,0) becomes (0,10) and ends at (200,60). Swapping the calls would
    // turn the offset as well.
    QTransform turned;
    turned.translate(200, 50);
    turned.rotateRadians(std::numbers::pi / 2);
    // Mirrors x first and moves afterwards, so (10,0) becomes (-10,0) and ends at (290,50). The
    // negative determinant is what sets this placement apart from the other two.
    QTransform mirrored;
    mirrored.translate(300, 50);
    mirrored.scale(-1, 1);
    for (const QTransform& place : {QTransform::fromTranslate(100, 50), turned, mirrored})
        document.add(cadSampleEntity(CadInsertion{QStringLiteral("EXPORT_12001_1"), place}, "Symbols"));
    document.add(cadSampleEntity(CadLine{{0, 0}, {1, 1}}, "Hidden"));
    return document;
}

// A document as text, one line per table entry and entity, numbers to six
// places, so two documents compare as strings and a difference shows where.
inline std::string cadNumberText(double value) {
    char text[32];
    // Values that would round to zero are replaced by a plain 0.0, because -1e-9 would otherwise
    // print as -0.000000 and differ from 0.000000. Rounding noise from sines and cosines is thus
    // ignored. snprintf cuts a number too long for the buffer instead of writing past it.
    std::snprintf(text, sizeof text, "%.6f", std::abs(value) < 5e-7 ? 0.0 : value);
    return text;
}

inline std::string cadPointText(output::CadPoint p) { return "(" + cadNumberText(p.x) + "," + cadNumberText(p.y) + ")"; }

// Tries the geometry kinds one after another and gives each its own leading word, so different
// kinds cannot give the same text. A polyline has no test of its own and is what remains at the
// end.
inline std::string cadGeometryText(const output::CadGeometry& g) {
    using namespace output;
    if (const auto* line = std::get_if<CadLine>(&g)) return "line " + cadPointText(line->start) + cadPointText(line->end);
    if (const auto* circle = std::get_if<CadCircle>(&g))
        return "circle " + cadPointText(circle->centre) + " r" + cadNumberText(circle->radius);
    if (const auto* e = std::get_if<CadEllipse>(&g))
        return "ellipse " + cadPointText(e->centre) + " " + cadNumberText(e->majorRadius) + " " + cadNumberText(e->minorRadius) +
               " rot" + cadNumberText(e->rotation) + " " + cadNumberText(e->startAngle) + ".." + cadNumberText(e->endAngle);
    if (const auto* r = std::get_if<CadRectangle>(&g))
        return "rectangle " + cadPointText(r->corner) + cadPointText(r->side) + cadPointText(r->up);
    if (const auto* image = std::get_if<CadImage>(&g))
        return "image " + image->imageName.toStdString() + " " + cadPointText(image->corner) + cadPointText(image->side) +
               cadPointText(image->up);
    if (const auto* t = std::get_if<CadText>(&g))
        return "text \"" + t->text.toStdString() + "\" " + t->style.toStdString() + " " + cadPointText(t->insertion) + " h" +
               cadNumberText(t->height) + " w" + cadNumberText(t->widthFactor) + " rot" + cadNumberText(t->rotation) + " " +
               std::to_string(static_cast<int>(t->horizontal)) + "/" + std::to_string(static_cast<int>(t->vertical));
    if (const auto* i = std::get_if<CadInsertion>(&g)) {
        // Prints the four scale and rotation factors and then the offset. A pure move by (100,50)
        // gives 1, 0, 0, 1, 100, 50, each to six places.
        const QTransform& m = i->transform;
        return "insert " + i->blockName.toStdString() + " [" + cadNumberText(m.m11()) + " " + cadNumberText(m.m12()) + " " +
               cadNumberText(m.m21()) + " " + cadNumberText(m.m22()) + " " + cadNumberText(m.dx()) + " " +
               cadNumberText(m.dy()) + "]";
    }
    std::string text = "polyline";
    // std::get throws if the geometry is not a polyline, so a kind newly added to CadGeometry
    // needs its own branch above this line.
    for (const CadVertex& v : std::get<CadPolyline>(g).vertices) text += " " + cadPointText(v.point) + "b" + cadNumberText(v.bulge);
    return text + (std::get<CadPolyline>(g).closed ? " closed" : "");
}

// Adds everything but the shape to the geometry's text and ends the line itself, so callers just
// join the results. Line types appear as their enumerator numbers, which means that reordering the
// enumeration changes the text. The fill is left out when the entity is not filled, even if a fill
// colour is stored.
inline std::string cadEntityText(const output::CadEntity& e) {
    return cadGeometryText(e.geometry) + " | " + e.layer.toStdString() + " pen " + std::to_string(e.pen.index) + ":" +
           std::to_string(e.pen.rgb) + (e.fill.filled ? " fill " + std::to_string(e.fill.rgb) : std::string()) + " w" +
           cadNumberText(e.lineWeight) + " type " + std::to_string(static_cast<int>(e.lineType)) + " [" +
           e.marker.toStdString() + "|" + e.caption.toStdString() + "]\n";
}

// Writes layers, styles, images, blocks and then loose entities, each in the order the document
// holds them. Nothing is sorted, so two documents with the same content in another order give
// different texts.
inline std::string describeCadDocument(const output::CadDocument& document) {
    using namespace output;
    std::string text;
    for (const CadLayer& layer : document.layers())
        text += "layer " + layer.name.toStdString() + (layer.hidden ? " hidden" : "") + (layer.secondFlag ? " second" : "") + "\n";
    for (const CadTextStyle& style : document.textStyles())
        text += "style " + style.name.toStdString() + " " + style.fontName.toStdString() + " " + std::to_string(style.flags) + "\n";
    // An image counts by name and size alone, such as 4x2 for the sample's; its pixels do not
    // enter the comparison.
    for (const CadImageEntry& image : document.images())
        text += "image " + image.name.toStdString() + " " + std::to_string(image.pixels.width()) + "x" +
                std::to_string(image.pixels.height()) + "\n";
    for (const CadBlock& block : document.blocks()) {
        text += "block " + block.name.toStdString() + " " + cadPointText(block.basePoint) + "\n";
        // The indent marks the entities of a block, so one that moved out of its block into the
        // document shows up as a difference.
        for (const CadEntity& entity : block.entities) text += "  " + cadEntityText(entity);
    }
    for (const CadEntity& entity : document.entities()) text += cadEntityText(entity);
    return text;
}

} // namespace testing_support
