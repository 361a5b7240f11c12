// The export's drawing primitives: the colour rule, flipping, ellipses,
// rounded rectangles, polylines, text styles and the text width factor.

#include "app/output/export_drawing.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/kernel/clock.h"
#include "platform/text/cp1252.h"
#include "tests/support/widget_application.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <array>
#include <cmath>
#include <numbers>
#include <variant>

namespace {

// Calls the export's Add and text functions on a fresh drawing and reads the result back from its
// VDPro1 document. Entities are found by index in the order of the calls, and std::get unpacks the
// geometry, so a wrong kind of entity throws. With the total height set to 1000, a flipped y comes
// out as 1000 - y. Text calls need a style name, which GetExportTextStyle supplies first. Tests
// that measure text also need the widget application to exist before they start.
constexpr double kExportHeight = 1000;

output::ExportDrawing exportDrawing() {
    output::ExportDrawing drawing;
    drawing.setTotalHeight(kExportHeight);
    return drawing;
}

// The sample's width in pixels in an 8-point Arial screen font.
int32_t screenWidth(const QString& sample, bool bold) {
    namespace gdi = platform::gdi;
    // A negative height asks for the character height without internal leading. 8 points at 96
    // dots per inch are 8 * 96 / 72 = 10.67 pixels, hence 11.
    gdi::FontSpec spec;
    spec.face = "Arial";
    spec.height = -11;
    spec.weight = bold ? gdi::FW_BOLD : gdi::FW_NORMAL;
    const platform::Handle context = gdi::createCompatibleDC(0);
    const platform::Handle font = gdi::createFont(spec);
    const platform::Handle previous = gdi::selectObject(context, font);
    gdi::Size size{};
    gdi::getTextExtentPoint32(context, platform::text::toCp1252(sample), &size);
    // The old font goes back into the context first, because GDI does not properly delete a font
    // that is still selected.
    gdi::selectObject(context, previous);
    gdi::deleteObject(font);
    gdi::deleteDC(context);
    return size.width;
}

// Red goes into the low byte, the reverse of the order CadColour::fromRgb takes. Pure red is
// 0x0000FF here and 0xFF0000 there.
constexpr int32_t windowsRgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

TEST(ExportPrimitives, PenColoursFollowTheColourRule) {
    struct Case {
        const char* name;
        int32_t colour;
        output::CadColour pen;
    };
    // Black and white both become colour index 7, and other colours keep their RGB value. Grey has
    // three equal channels and would hide swapped bytes, so the red row is the one that proves the
    // order.
    const Case cases[] = {
        {"black", 0, output::CadColour::fromIndex(7)},
        {"white", windowsRgb(255, 255, 255), output::CadColour::fromIndex(7)},
        {"dark grey", windowsRgb(64, 64, 64), output::CadColour::fromRgb(0x404040)},
        {"red", windowsRgb(255, 0, 0), output::CadColour::fromRgb(0xFF0000)},
    };
    for (const Case& c : cases) {
        output::ExportDrawing drawing = exportDrawing();
        drawing.AddVDLine(0, 0, 10, 10, "Grid", c.colour, 1, 0, false);
        // The blue fill is 0xFF0000 in Windows order and must arrive as 0x0000FF. The fill stays
        // the same in each row, which shows that the pen rule does not touch it.
        drawing.AddVDCircle(5, 5, 2, "Grid", c.colour, windowsRgb(0, 0, 255), 1, 1, 0, false);
        EXPECT_EQ(drawing.VDPro1.at(0).pen, c.pen) << c.name;
        EXPECT_EQ(drawing.VDPro1.at(1).pen, c.pen) << c.name;
        EXPECT_EQ(drawing.VDPro1.at(1).fill.rgb, 0x0000FFu) << c.name;
        EXPECT_TRUE(drawing.VDPro1.at(1).fill.filled) << c.name;
    }
}

TEST(ExportPrimitives, FlipTurnsYOnlyWhenAsked) {
    output::ExportDrawing drawing = exportDrawing();
    // The two lines share their coordinates and differ in the flip flag, the line type and the
    // layer. Flipped, y 100 becomes 900 and y 300 becomes 700. Line type 2 is dotted and -1 leaves
    // the choice to the layer.
    drawing.AddVDLine(1, 100, 2, 300, "Grid", 0, 2, 2, true);
    drawing.AddVDLine(1, 100, 2, 300, "Wires", 0, 2, -1, false);
    const auto& flipped = std::get<output::CadLine>(drawing.VDPro1.at(0).geometry);
    const auto& kept = std::get<output::CadLine>(drawing.VDPro1.at(1).geometry);
    EXPECT_EQ(flipped.start, (output::CadPoint{1, 900}));
    EXPECT_EQ(flipped.end, (output::CadPoint{2, 700}));
    EXPECT_EQ(kept.end, (output::CadPoint{2, 300}));
    EXPECT_EQ(drawing.VDPro1.at(0).lineType, output::CadLineType::Dotted);
    EXPECT_EQ(drawing.VDPro1.at(1).lineType, output::CadLineType::ByLayer);
    EXPECT_EQ(drawing.VDPro1.at(1).layer, "Wires");
    EXPECT_DOUBLE_EQ(drawing.VDPro1.at(0).lineWeight, 2);
}

TEST(ExportPrimitives, BoxFormsOrderTheirCornersAndStandOnTheLowerEdge) {
    output::ExportDrawing drawing = exportDrawing();
    // The corners are given from right to left and from bottom to top, so correct results show
    // that they were put in order. The box spans x 10 to 20 + 10 and y 20 to 40. Its lower edge, y
    // 40, flips to 960, and the up vector of 20 reaches 980.
    drawing.AddExportRectFromBox(30, 40, 10, 20, "Grid", 0, 0, 0, 1, 0, true);
    drawing.AddExportEllipseFromBox(30, 40, 10, 20, "Grid", 0, 0, 0, 1, 0, true);
    drawing.AddExportRoundRectFromBox(30, 40, 10, 20, "Grid", 0, 0, 0, 1, 0, true);
    const auto& rect = std::get<output::CadRectangle>(drawing.VDPro1.at(0).geometry);
    EXPECT_EQ(rect.corner, (output::CadPoint{10, 960}));
    EXPECT_EQ(rect.side, (output::CadPoint{20, 0}));
    EXPECT_EQ(rect.up, (output::CadPoint{0, 20}));
    const auto& ellipse = std::get<output::CadEllipse>(drawing.VDPro1.at(1).geometry);
    // The centre of the box is (20, 30), and y 30 flips to 970.
    EXPECT_EQ(ellipse.centre, (output::CadPoint{20, 970}));
    const output::CadBox round = drawing.VDPro1.boundingBox(2);
    EXPECT_NEAR(round.x1, 10, 1e-9);
    EXPECT_NEAR(round.y1, 960, 1e-9);
    EXPECT_NEAR(round.y2, 980, 1e-9);
}

TEST(ExportPrimitives, AnUprightEllipseTurnsAQuarterAndItsAnglesBack) {
    output::ExportDrawing drawing = exportDrawing();
    // This ellipse is 20 wide and 40 high, so the major axis is the vertical one: radii 20 and 10
    // with a rotation of a quarter turn. The second ellipse has the sizes swapped and needs no
    // rotation.
    drawing.AddVDEllipse(50, 60, 20, 40, 0, 0, "Grid", 0, 0, 0, 1, 0, false);
    drawing.AddVDEllipse(50, 60, 40, 20, 0.5, 1, "Grid", 0, 0, 0, 1, 0, false);
    const auto& upright = std::get<output::CadEllipse>(drawing.VDPro1.at(0).geometry);
    EXPECT_DOUBLE_EQ(upright.majorRadius, 20);
    EXPECT_DOUBLE_EQ(upright.minorRadius, 10);
    EXPECT_NEAR(upright.rotation, std::numbers::pi / 2, 1e-12);
    // Angles count from the major axis, so the quarter turn has to be taken off them again. 0 -
    // pi/2 is negative and wraps to 3 * pi/2.
    EXPECT_NEAR(upright.startAngle, 3 * std::numbers::pi / 2, 1e-9);
    EXPECT_NEAR(upright.endAngle, 3 * std::numbers::pi / 2, 1e-9);
    const auto& lying = std::get<output::CadEllipse>(drawing.VDPro1.at(1).geometry);
    EXPECT_DOUBLE_EQ(lying.majorRadius, 20);
    EXPECT_DOUBLE_EQ(lying.rotation, 0);
    EXPECT_DOUBLE_EQ(lying.startAngle, 0.5);
}

TEST(ExportPrimitives, WrapAngleBringsSumsIntoOneTurn) {
    // A negative sum gains one turn: -1.5708 + 6.2832 = 4.7124. A sum past one turn loses one, so
    // 7 becomes 0.7168, and 3 is already in range and stays.
    EXPECT_NEAR(output::ExportDrawing::WrapAngle(0, -1.570796326794895), 4.71238898038469, 1e-9);
    EXPECT_NEAR(output::ExportDrawing::WrapAngle(6, 1), 6 + 1 - 6.28318530717958, 1e-12);
    EXPECT_DOUBLE_EQ(output::ExportDrawing::WrapAngle(1, 2), 3);
}

TEST(ExportPrimitives, RoundedRectangleCornersAreAThirdOfTheShortSideAtMost30) {
    struct Case {
        double width, height, corner;
    };
    // The short side gives 60 / 3 = 20 and 9 / 3 = 3. For 300 by 300 a third would be 100, so the
    // limit of 30 applies.
    for (const Case c : {Case{60, 150, 20}, Case{300, 300, 30}, Case{9, 90, 3}}) {
        output::ExportDrawing drawing = exportDrawing();
        drawing.AddVDRoundRect(100, 200, c.width, c.height, "Grid", 0, 0, 0, 1, 0, false);
        const auto& outline = std::get<output::CadPolyline>(drawing.VDPro1.at(0).geometry);
        // Four sides and four corners make eight segments. The ninth vertex repeats the first to
        // close the outline.
        ASSERT_EQ(outline.vertices.size(), 9u) << c.width;
        EXPECT_EQ(outline.vertices[0].point, (output::CadPoint{100 + c.corner, 200})) << c.width;
        EXPECT_EQ(outline.vertices[2].point, (output::CadPoint{100 + c.width, 200 + c.corner})) << c.width;
        EXPECT_EQ(outline.vertices[8].point, outline.vertices[0].point);
        // A bulge belongs to the segment that starts at its vertex. Sides start at even vertices
        // and are straight, corners start at odd ones. An exact quarter circle would have a bulge
        // of about 0.414, so 0.4 is slightly flatter.
        for (size_t i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(outline.vertices[i].bulge, i % 2 ? 0.4 : 0) << i;
    }
}

TEST(ExportPrimitives, PolylinesTakeWholePairsAndAlwaysFlip) {
    output::ExportDrawing drawing = exportDrawing();
    // One number makes no pair, and then no entity is added at all, not even an empty polyline.
    drawing.AddExportPolyline({"1"}, "Grid", 0, 0, 0, 1);
    EXPECT_EQ(drawing.VDPro1.count(), 0);
    // Five strings give two points and the unpaired fifth is dropped. Blanks around a number do
    // not matter. There is no flip argument: y 2 and y 4 become 998 and 996.
    drawing.AddExportPolyline({"1", "2", " 3.5 ", "4", "5"}, "Grid", windowsRgb(64, 64, 64), 0, 0, 1);
    ASSERT_EQ(drawing.VDPro1.count(), 1);
    const auto& polyline = std::get<output::CadPolyline>(drawing.VDPro1.at(0).geometry);
    ASSERT_EQ(polyline.vertices.size(), 2u);
    EXPECT_EQ(polyline.vertices[0].point, (output::CadPoint{1, 998}));
    EXPECT_EQ(polyline.vertices[1].point, (output::CadPoint{3.5, 996}));
    EXPECT_EQ(drawing.VDPro1.at(0).pen, output::CadColour::fromRgb(0x404040));
}

TEST(ExportText, TextsAlwaysFlipAndTakeEightTenthsOfTheHeight) {
    testing_support::ensureWidgetApplication();
    output::ExportDrawing drawing = exportDrawing();
    const QString style = drawing.GetExportTextStyle("Arial", false, false, false);
    output::CadBox box;
    // The height of 20 is written as 20 * 0.8 = 16, and y 100 flips to 900 without a flag. White
    // follows the same colour rule as the pens.
    drawing.AddVDText(10, 100, "K1", 20, 1, style, 6, "Text", 0xFFFFFF, 0, box, 8);
    const auto& text = std::get<output::CadText>(drawing.VDPro1.at(0).geometry);
    EXPECT_EQ(text.insertion, (output::CadPoint{10, 900}));
    EXPECT_DOUBLE_EQ(text.height, 16);
    EXPECT_EQ(text.horizontal, output::CadHorizontal::Centre);
    EXPECT_EQ(text.vertical, output::CadVertical::Baseline);
    EXPECT_EQ(drawing.VDPro1.at(0).pen, output::CadColour::fromIndex(7));
    ASSERT_FALSE(box.empty);
    // The text is centred on x 10, so its box must reach out on both sides of the insertion point.
    EXPECT_LT(box.x1, 10);
    EXPECT_GT(box.x2, 10);
    EXPECT_LE(box.y1, 900);
}

TEST(ExportText, StylesAreSharedPerFontAndFlagsNotSize) {
    output::ExportDrawing drawing = exportDrawing();
    const QString boldFirst = drawing.GetExportTextStyle("Arial", true, false, false);
    // Blanks and letter case in the font name are ignored when an existing style is looked for.
    // The text size is no argument here, so it cannot split styles.
    EXPECT_EQ(drawing.GetExportTextStyle(" arial ", true, false, false), boldFirst);
    const QString italic = drawing.GetExportTextStyle("Arial", false, true, false);
    EXPECT_NE(italic, boldFirst);
    EXPECT_EQ(drawing.VDPro1.textStyles().size(), 2u);
    const output::CadTextStyle* style = drawing.VDPro1.findTextStyle(italic);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->flags, output::kCadStyleItalic);
}

// The name is the tick count; on a stopped clock the next number is taken
// rather than drawing the same taken name for ever.
TEST(ExportText, StyleNamesTakeTheNextNumberOnAStoppedClock) {
    platform::kernel::useManualClock(5000, {});
    output::ExportDrawing drawing = exportDrawing();
    EXPECT_EQ(drawing.GetExportTextStyle("Arial", true, false, false), "5000");
    EXPECT_EQ(drawing.GetExportTextStyle("Arial", false, false, true), "5001");
    // EXPECT does not leave the test, so this line runs even after a failed check and later tests
    // get the running clock back.
    platform::kernel::useSystemClock();
}

TEST(ExportText, TheWidthFactorMakesTextsAsWideAsOnTheScreen) {
    testing_support::ensureWidgetApplication();
    for (const bool bold : {false, true}) {
        output::ExportDrawing drawing = exportDrawing();
        const QString style = drawing.GetExportTextStyle("Arial", bold, false, false);
        const double factor = drawing.GetExportWidthFactor(style, "", "Arial", 8, bold, false, false);
        const platform::gdi::TextMetrics metrics =
            output::ExportDrawing::GetExportFontMetrics("Arial", 8, bold, false, false);
        // With an ascent of zero the text below would have no height and the width comparison
        // would mean nothing.
        ASSERT_GT(metrics.ascent, 0);
        EXPECT_EQ(metrics.height, metrics.ascent + metrics.descent);
        const QString sample = "1234567890abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ/\\";
        output::CadBox box;
        // Drawn with the ascent as its height and with the factor applied, the sample must be as
        // wide in drawing units as in screen pixels, to within one pixel. The factor therefore
        // also has to allow for the eight tenths that AddVDText takes of the height.
        drawing.AddVDText(0, 0, sample, metrics.ascent, factor, style, 0, "0", 0, 0, box, 0);
        EXPECT_NEAR(box.x2 - box.x1, screenWidth(sample, bold), 1.0) << bold;
    }
}

TEST(ExportText, MeasuresAndNumbersForLaterCallers) {
    testing_support::ensureWidgetApplication();
    output::ExportDrawing drawing = exportDrawing();
    const QString style = drawing.GetExportTextStyle("Arial", false, false, false);
    // The result holds left, top, right and bottom in that order. Measuring must leave the
    // document as it was, hence the count of 0 below.
    const std::array<int32_t, 4> box = drawing.MeasureExportText(10, 100, "Motor", 10, 1, style, 0);
    EXPECT_EQ(box[0], 10);
    EXPECT_GT(box[2], box[0] + 10);
    EXPECT_LT(box[1], box[3]);
    EXPECT_EQ(drawing.VDPro1.count(), 0);
    // The number is cut to eight decimals; one with fewer decimals comes back unchanged, sign
    // included.
    EXPECT_DOUBLE_EQ(output::ExportDrawing::FormatExportNumber(1.0 / 3), 0.33333333);
    EXPECT_DOUBLE_EQ(output::ExportDrawing::FormatExportNumber(-2.5), -2.5);
}

} // namespace
