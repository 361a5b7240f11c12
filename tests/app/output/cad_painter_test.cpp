// Drawing a CAD document onto an image: y up, the contrast colour against
// the background, hidden layers, fills and texts within their measured box.

#include "app/output/cad_document.h"
#include "app/output/cad_painter.h"
#include "tests/support/widget_application.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using namespace output;

CadEntity cadPaintEntity(CadGeometry geometry, const char* layer = "0") {
    CadEntity entity;
    entity.geometry = std::move(geometry);
    entity.layer = QString::fromLatin1(layer);
    return entity;
}

// 100 × 100 pixels showing the drawing units 0..100 both ways, y up: the
// pixel row of y is 100 - y.
QImage paintCadDocument(const CadDocument& document) {
    testing_support::ensureWidgetApplication();
    QImage image(100, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintCadDocument(painter, document, CadDeviceTransform({50, 50}, 1, QSizeF(100, 100)), QSizeF(100, 100));
    return image;
}

// The drawing units that a painted picture's non-white pixels cover.
CadBox inkBox(const QImage& image) {
    CadBox ink;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if ((image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu) ink.add({x + 0.5, 100 - (y + 0.5)});
    return ink;
}

QRgb cadPixel(const QImage& image, double x, double y) {
    return image.pixel(static_cast<int>(x), static_cast<int>(100 - y)) & 0xFFFFFFu;
}

TEST(CadPainter, DrawsYUpWithTheContrastColourOnItsBackground) {
    struct Row {
        const char* background;
        QRgb paper;
        QRgb ink;
    };
    for (const Row& row : {Row{"(255,255,255)", 0xFFFFFF, 0x000000}, Row{"( 0, 0, 0 )", 0x000000, 0xFFFFFF}}) {
        SCOPED_TRACE(row.background);
        CadDocument document;
        document.setBackground(QString::fromLatin1(row.background));
        document.add(cadPaintEntity(CadLine{{10, 10.5}, {90, 10.5}}));
        CadEntity grey = cadPaintEntity(CadLine{{10, 80.5}, {90, 80.5}});
        grey.pen = CadColour::fromRgb(0x404040);
        document.add(grey);
        const QImage image = paintCadDocument(document);
        EXPECT_EQ(cadPixel(image, 50, 10.5), row.ink);
        EXPECT_EQ(cadPixel(image, 50, 80.5), 0x404040u);
        EXPECT_EQ(cadPixel(image, 50, 50), row.paper);
    }
}

TEST(CadPainter, SkipsHiddenLayersAndFillsShapes) {
    CadDocument document;
    CadEntity box = cadPaintEntity(CadRectangle{{20, 20}, {30, 0}, {0, 20}}, "Boxes");
    box.fill = {true, 0xFF0000};
    box.pen = CadColour::fromRgb(0x0000FF);
    document.add(box);
    document.add(cadPaintEntity(CadLine{{0, 70.5}, {100, 70.5}}, "Off"));
    document.addLayer(QStringLiteral("off")).hidden = true;
    const QImage image = paintCadDocument(document);
    EXPECT_EQ(cadPixel(image, 35, 30), 0xFF0000u);
    EXPECT_EQ(cadPixel(image, 50, 70.5), 0xFFFFFFu);
}

// A text's ink lies within the box the model measures for it and reaches
// near its ends, standing on its baseline or hanging from its cap line: the
// screen and the model use one measure.
TEST(CadPainter, DrawsTextsWithinTheirMeasuredBox) {
    struct Row {
        const char* name;
        CadVertical vertical;
        double inkBottom;
    };
    for (const Row& row : {Row{"baseline", CadVertical::Baseline, 40}, Row{"top", CadVertical::Top, 28}}) {
        SCOPED_TRACE(row.name);
        CadDocument document;
        document.addTextStyle({QStringLiteral("S"), QStringLiteral("Arial"), 0, 0});
        document.add(cadPaintEntity(CadText{{50, 40}, QStringLiteral("HHHH"), QStringLiteral("S"), 12, 1.5, 0,
                                            CadHorizontal::Centre, row.vertical}));
        const QImage image = paintCadDocument(document);
        const CadBox box = document.boundingBox(0);
        const CadBox ink = inkBox(image);
        ASSERT_FALSE(ink.empty);
        EXPECT_GE(ink.x1, box.x1 - 1);
        EXPECT_LE(ink.x2, box.x2 + 1);
        EXPECT_LT(ink.x1, box.x1 + 3);
        EXPECT_GT(ink.x2, box.x2 - 3);
        EXPECT_NEAR(ink.y1, row.inkBottom, 1.5);
        EXPECT_NEAR(ink.y2, row.inkBottom + 12, 1.5);  // the cap height
    }
}

// An italic's slant and the overhang of letters like "f" reach past the
// advance; the box holds them, whatever the justification, so the drawing's
// extents hold them too.
TEST(CadPainter, SlantedAndOverhangingLettersStayInsideTheTextsBox) {
    for (const int32_t flags : {kCadStyleItalic, kCadStyleBold | kCadStyleItalic}) {
        for (const CadHorizontal horizontal : {CadHorizontal::Left, CadHorizontal::Centre, CadHorizontal::Right}) {
            SCOPED_TRACE(testing::Message() << "flags " << flags << ", justification " << static_cast<int>(horizontal));
            CadDocument document;
            document.addTextStyle({QStringLiteral("S"), QStringLiteral("Arial"), flags, 0});
            const double x = horizontal == CadHorizontal::Left ? 20 : horizontal == CadHorizontal::Centre ? 50 : 80;
            document.add(cadPaintEntity(CadText{{x, 40}, QStringLiteral("fWf"), QStringLiteral("S"), 20, 1, 0,
                                                horizontal, CadVertical::Baseline}));
            const QImage image = paintCadDocument(document);
            const CadBox box = document.boundingBox(0);
            const CadBox ink = inkBox(image);
            ASSERT_FALSE(ink.empty);
            EXPECT_GE(ink.x1, box.x1 - 1);
            EXPECT_LE(ink.x2, box.x2 + 1);
            EXPECT_GE(ink.y1, box.y1 - 1);
            EXPECT_LE(ink.y2, box.y2 + 1);
        }
    }
}

TEST(CadPainter, DrawsBlocksThroughTheirInsertions) {
    CadDocument document;
    CadBlock block{QStringLiteral("B"), {5, 5}, {}};
    CadEntity square = cadPaintEntity(CadRectangle{{0, 0}, {10, 0}, {0, 10}});
    square.fill = {true, 0x00FF00};
    block.entities.push_back(square);
    document.addBlock(block);
    document.add(cadPaintEntity(CadInsertion{QStringLiteral("B"), QTransform::fromTranslate(70, 30)}));
    const QImage image = paintCadDocument(document);
    EXPECT_EQ(cadPixel(image, 70, 30), 0x00FF00u);
    EXPECT_EQ(cadPixel(image, 5, 5), 0xFFFFFFu);
}

} // namespace
