// Draws a CAD document onto any painter: the preview window, the export's
// pictures and the tests' rasters all go through this one routine.

#include "app/output/cad_painter.h"

#include "app/output/cad_colours.h"
#include "app/output/cad_text_measure.h"

#include <QFontMetricsF>
#include <QPolygonF>
#include <QtMath>

namespace output {

namespace {

// Paints a document in two steps: PaintCadDocument fills the device with the background in plain
// device pixels, then sets the drawing's map and hands the entities to CadEntityPainter. That
// class recurses through block insertions, combining each block's placement with the painter's
// current map. The painter's map, pen and brush are shared state, so paintAll saves and restores
// them around each entity. Texts and images turn y over once more for themselves, since the map
// from CadDeviceTransform has y flipped.
QPolygonF cadPolygon(const std::vector<CadPoint>& points) {
    QPolygonF polygon;
    for (const CadPoint p : points) polygon << QPointF(p.x, p.y);
    return polygon;
}

// The corners run round the outline, so the polygon does not cross itself: corner (1,1), side
// (4,0) and up (0,2) give (1,1), (5,1), (5,3), (1,3).
QPolygonF cadParallelogram(CadPoint corner, CadPoint side, CadPoint up) {
    return cadPolygon({corner, {corner.x + side.x, corner.y + side.y},
                       {corner.x + side.x + up.x, corner.y + side.y + up.y}, {corner.x + up.x, corner.y + up.y}});
}

// One entity at a time with the pen and brush it asks for; insertions draw
// their block's entities through their map.
class CadEntityPainter {
public:
    CadEntityPainter(QPainter& painter, const CadDocument& document)
        : m_painter(painter), m_document(document), m_background(ParseCadBackground(document.background())) {}

    // The layer test applies at each depth: a hidden insertion hides its whole block, and a
    // block's own entity on a hidden layer is left out of a visible insertion.
    void paintAll(const std::vector<CadEntity>& entities, int32_t depth) {
        for (const CadEntity& entity : entities) {
            if (m_document.isLayerHidden(entity.layer)) continue;
            m_painter.save();
            applyPen(entity);
            paint(entity, depth);
            m_painter.restore();
        }
    }

private:
    // Ends the recursion of a block that inserts itself. The document's entities are depth 0, and
    // an insertion met at depth 16 is not expanded.
    static constexpr int32_t kMaxNesting = 16;

    void applyPen(const CadEntity& entity) {
        QPen pen(QColor(CadPenRgb(entity.pen, m_background)));
        pen.setWidthF(entity.lineWeight);
        // A cosmetic pen keeps its width in device pixels at any zoom; a positive weight is in
        // drawing units and scales with the map, block placements included.
        pen.setCosmetic(entity.lineWeight <= 0);
        pen.setStyle(entity.lineType == CadLineType::Dotted ? Qt::DotLine : Qt::SolidLine);
        m_painter.setPen(pen);
        // NoBrush is set explicitly because a block's entity would otherwise inherit the brush of
        // its insertion.
        m_painter.setBrush(entity.fill.filled ? QBrush(QColor(entity.fill.rgb)) : QBrush(Qt::NoBrush));
    }

    void paint(const CadEntity& entity, int32_t depth) {
        const CadGeometry& g = entity.geometry;
        if (const auto* line = std::get_if<CadLine>(&g)) {
            m_painter.drawLine(QPointF(line->start.x, line->start.y), QPointF(line->end.x, line->end.y));
        } else if (const auto* polyline = std::get_if<CadPolyline>(&g)) {
            paintOutline(cadPolygon(CadPolylinePoints(*polyline)), polyline->closed);
        } else if (const auto* circle = std::get_if<CadCircle>(&g)) {
            m_painter.drawEllipse(QPointF(circle->centre.x, circle->centre.y), circle->radius, circle->radius);
        } else if (const auto* ellipse = std::get_if<CadEllipse>(&g)) {
            // Equal angles mean the whole ellipse, drawn closed and filled; other angles give an
            // open, unfilled arc.
            paintOutline(cadPolygon(CadEllipsePoints(*ellipse)), ellipse->startAngle == ellipse->endAngle);
        } else if (const auto* rectangle = std::get_if<CadRectangle>(&g)) {
            m_painter.drawPolygon(cadParallelogram(rectangle->corner, rectangle->side, rectangle->up));
        } else if (const auto* text = std::get_if<CadText>(&g)) {
            paintText(*text);
        } else if (const auto* image = std::get_if<CadImage>(&g)) {
            paintImage(*image);
        } else if (const auto* insertion = std::get_if<CadInsertion>(&g)) {
            paintInsertion(*insertion, depth);
        }
    }

    void paintOutline(const QPolygonF& outline, bool closed) {
        if (closed) m_painter.drawPolygon(outline);
        else m_painter.drawPolyline(outline);
    }

    // Texts are drawn upright in the flipped map: the font is scaled so its
    // cap height is the text's height, and stretched by the width factor.
    void paintText(const CadText& text) {
        if (!(text.height > 0) || !(text.widthFactor > 0)) return;  // nothing to see, and no singular map
        const CadTextStyle* style = m_document.findTextStyle(text.style);
        // Without a style the empty name falls back to Arial. If the reference font's capitals
        // measure 716 pixels, a height of 3.58 gives a scale of 0.005.
        const CadScaledFont scaled = CadFontForHeight(style ? style->fontName : QString(), style ? style->flags : 0,
                                                      text.height);
        const double advance = QFontMetricsF(scaled.font).horizontalAdvance(text.text);
        const double left = CadTextLeft(text.horizontal, advance);
        // The font's y runs down: the model's baseline offset turns over.
        const double baseline = scaled.scale > 0 ? -CadTextBaseline(text.vertical, text.height) / scaled.scale : 0;
        // Qt applies the last of these calls to the glyphs first: they are scaled, then turned,
        // then moved. Scaling after the turn would skew a stretched text.
        m_painter.translate(text.insertion.x, text.insertion.y);
        m_painter.rotate(qRadiansToDegrees(text.rotation));
        m_painter.scale(scaled.scale * text.widthFactor, -scaled.scale);
        m_painter.setFont(scaled.font);
        m_painter.drawText(QPointF(left, baseline), text.text);
    }

    // The image's pixels fill its parallelogram, its top row along `up`'s end.
    void paintImage(const CadImage& image) {
        const CadImageEntry* entry = m_document.findImage(image.imageName);
        if (!entry || entry->pixels.isNull()) return;
        const double w = entry->pixels.width();
        const double h = entry->pixels.height();
        // Pixel (0,0) lands on corner + up and pixel (0,h) on corner. For 200 by 100 pixels with
        // corner (0,0), side (20,0) and up (0,10), pixel (200,100) lands on (20,0).
        m_painter.setTransform(QTransform(image.side.x / w, image.side.y / w, -image.up.x / h, -image.up.y / h,
                                          image.corner.x + image.up.x, image.corner.y + image.up.y),
                               true);
        m_painter.drawImage(QPointF(0, 0), entry->pixels);
    }

    void paintInsertion(const CadInsertion& insertion, int32_t depth) {
        const CadBlock* block = m_document.findBlock(insertion.blockName);
        if (!block || depth >= kMaxNesting) return;
        m_painter.setTransform(CadBlockPlacement(*block, insertion.transform), true);
        paintAll(block->entities, depth + 1);
    }

    QPainter& m_painter;
    const CadDocument& m_document;
    uint32_t m_background;
};

} // namespace

// Centre (100,50) at 0.5 units per pixel on an 800 by 600 device gives scale 2 and offsets 200 and
// 400, so the centre lands on pixel (400,300).
QTransform CadDeviceTransform(CadPoint centre, double unitsPerPixel, QSizeF device) {
    const double scale = unitsPerPixel > 0 ? 1 / unitsPerPixel : 1;
    return QTransform(scale, 0, 0, -scale, device.width() / 2 - centre.x * scale,
                      device.height() / 2 + centre.y * scale);
}

void PaintCadDocument(QPainter& painter, const CadDocument& document, const QTransform& toDevice, QSizeF device) {
    painter.save();
    painter.resetTransform();
    painter.fillRect(QRectF(QPointF(0, 0), device), QColor(ParseCadBackground(document.background())));
    // Replaces the map rather than adding to it, so toDevice must be the complete map; the
    // caller's own comes back with restore.
    painter.setTransform(toDevice);
    painter.setRenderHint(QPainter::Antialiasing, false);
    CadEntityPainter(painter, document).paintAll(document.entities(), 0);
    painter.restore();
}

} // namespace output
