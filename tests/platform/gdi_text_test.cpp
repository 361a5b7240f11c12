/*
 * Checks text output against a real off-screen canvas by counting and bounding coloured pixels
 * instead of comparing stored images. Expected sizes come from measuring strings with the same
 * selected font, so most tests hold whatever the exact glyph widths are. Where a test needs the
 * whole text cell, it joins the green background pixels with the black glyph pixels and takes
 * their bounding rectangle. Rounding, font substitution and height rules are checked first,
 * because layout and drawing build on them.
 */
#include "gdi_canvas.h"

#include "platform/gdi/qt_fonts.h"
#include "platform/gdi/text.h"

#include <QFontInfo>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace gdi_testing;

class GdiText : public ::testing::Test {
protected:
    void SetUp() override { ensureGuiApplication(); }

    // Measures with whatever font is selected into canvas.dc at the time of the call, so
    // expectations must be taken while the fixture's font is still the selected one.
    Size extent(const std::string& text) {
        Size size;
        getTextExtentPoint32(canvas.dc, text, &size);
        return size;
    }

    Canvas canvas{160, 60};
    // Must stay below canvas: its initializer uses canvas.dc, and members are destroyed in reverse
    // order, so the selection ends before the canvas goes away.
    Selected font{canvas.dc, createFont(arial(-13))};
};

TEST(GdiMulDiv, RoundsHalfAwayFromZeroAndRefusesWhatCannotBe) {
    // 10 * 96 / 72 is 13.33 and gives 13, while 8 * 96 / 72 is 10.67 and gives 11. Exact halves
    // move away from zero on both sides, so 1.5 gives 2 and -1.5 gives -2. A zero denominator or a
    // result beyond 32 bits yields -1. The last row fits only if the product is held in more than
    // 32 bits before dividing.
    const struct {
        int32_t number, numerator, denominator, result;
    } cases[] = {
        {10, 96, 72, 13},  {-10, 96, 72, -13}, {3, 1, 2, 2},          {-3, 1, 2, -2},       {3, 1, -2, -2},
        {8, 96, 72, 11},   {9, 96, 72, 12},    {7, 0, 5, 0},          {5, 1, 0, -1},
        {INT32_MAX, 2, 1, -1},                 {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mulDiv(c.number, c.numerator, c.denominator), c.result)
            << c.number << " * " << c.numerator << " / " << c.denominator;
    }
}

TEST_F(GdiText, FacesAreSubstitutedByInstalledFamilies) {
    const struct {
        const char* face;
        const char* family;
    } cases[] = {
        {"Arial", "Liberation Sans"},       {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"},
        {"MS Sans Serif", "Liberation Sans"}, {"Small Fonts", "Liberation Sans"},    {"SYSTEM", "Liberation Sans"},
        {"  arial ", "Liberation Sans"},    {"", "Liberation Sans"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        EXPECT_EQ(substituteFace(c.face), c.family);
        FontSpec spec;
        spec.face = c.face;
        // QFontInfo reports the font Qt really matched, not the one requested, so this also fails
        // on a machine that lacks the family.
        EXPECT_EQ(QFontInfo(qtFont(spec)).family(), c.family) << "the family must be installed";
    }
}

TEST_F(GdiText, NegativeHeightsAskForCharacterHeightPositiveForCellHeight) {
    for (const int32_t height : {8, 13, 20, 33}) {
        SCOPED_TRACE(height);
        EXPECT_EQ(qtFont(arial(-height)).pixelSize(), height);
        // A positive height covers ascent plus descent, so the resulting cell may miss the request
        // by one pixel but no more.
        Selected cell(canvas.dc, createFont(arial(height)));
        TextMetrics metrics;
        ASSERT_TRUE(getTextMetrics(canvas.dc, &metrics));
        EXPECT_NEAR(metrics.height, height, 1);
        EXPECT_EQ(metrics.height, metrics.ascent + metrics.descent);
        EXPECT_GE(metrics.internalLeading, height >= 13 ? 1 : 0);
        EXPECT_LT(metrics.internalLeading, height / 2 + 1);
    }
}

TEST_F(GdiText, TextIsDrawnWithoutAntialiasing) {
    Rect box{0, 0, 160, 60};
    ASSERT_GT(drawText(canvas.dc, "Quick brown fox, 0123", &box, DT_SINGLELINE | DT_VCENTER), 0);
    // The floor of 50 black pixels proves that something was drawn; a blank white canvas would
    // satisfy the sum below on its own. Any blended grey pixel would leave that sum short of 9600.
    const size_t black = canvas.pixelsOf(kBlack).size();
    EXPECT_GT(black, 50u);
    EXPECT_EQ(black + canvas.pixelsOf(kWhite).size(), 160u * 60u);
}

TEST_F(GdiText, OpaqueTextCellsArePlacedByTheAlignmentFlags) {
    const Size size = extent("Align");
    // The box is 140 wide and 44 high, which is where those numbers in the centred rows come from.
    const Rect box{10, 8, 150, 52};
    const struct {
        const char* name;
        uint32_t format;
        int left;
        int top;
    } cases[] = {
        {"left top", DT_LEFT | DT_TOP, box.left, box.top},
        {"centre", DT_CENTER, box.left + (140 - size.width) / 2, box.top},
        {"right", DT_RIGHT, box.right - size.width, box.top},
        {"vertical centre", DT_VCENTER, box.left, box.top + (44 - size.height) / 2},
        {"bottom right", DT_BOTTOM | DT_RIGHT, box.right - size.width, box.bottom - size.height},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Pixels left by the previous alignment would widen the measured cell.
        canvas.fill(kWhite);
        setBkMode(canvas.dc, OPAQUE);
        setBkColor(canvas.dc, kGreen);
        Rect target = box;
        const int32_t height = drawText(canvas.dc, "Align", &target, c.format | DT_SINGLELINE);
        PixelSet cell = canvas.pixelsOf(kGreen);
        for (const Pixel& pixel : canvas.pixelsOf(kBlack)) cell.insert(pixel);
        EXPECT_EQ(extentOf(cell), (Rect{c.left, c.top, c.left + size.width, c.top + size.height}));
        // The result counts from the top of the box, not from the top of the text: a
        // bottom-aligned line returns the full 44.
        EXPECT_EQ(height, c.top - box.top + size.height) << "distance to the text's bottom";
    }
}

TEST_F(GdiText, TextIsClippedToItsRectangle) {
    Rect target{20, 10, 60, 30};
    setBkColor(canvas.dc, kGreen);
    drawText(canvas.dc, "a text far wider than its box", &target, DT_SINGLELINE | DT_CENTER);
    PixelSet drawn = canvas.pixelsOf(kGreen);
    for (const Pixel& pixel : canvas.pixelsOf(kBlack)) drawn.insert(pixel);
    const Rect reach = extentOf(drawn);
    EXPECT_EQ(reach.left, 20) << "the centred text is cut on both sides";
    EXPECT_EQ(reach.right, 60);
    EXPECT_GE(reach.top, 10);
    EXPECT_LE(reach.bottom, 30);
}

TEST_F(GdiText, LinesBreakAtLineBreaksAndBetweenWords) {
    // One pixel more than "one two" leaves no room for "three", which forces the second line. A
    // word wider than the rectangle is not split, so the measured width may exceed the one passed
    // in. A carriage return with its line feed counts as one break, and in single-line mode
    // neither adds width.
    const int line = extent("x").height;
    const int twoWords = extent("one two").width;
    const struct {
        const char* name;
        const char* text;
        uint32_t format;
        int right;  // of the rectangle
        int lines;
        int width;
    } cases[] = {
        {"words wrap", "one two three", DT_WORDBREAK, twoWords + 1, 2, twoWords},
        {"a long word keeps its line", "one unbreakable", DT_WORDBREAK, 5, 2, extent("unbreakable").width},
        {"no word break", "one two three", 0, twoWords + 1, 1, extent("one two three").width},
        {"line breaks", "one\r\ntwo\nthree", 0, 150, 3, extent("three").width},
        {"single line ignores breaks", "one\r\ntwo", DT_SINGLELINE, 150, 1, extent("onetwo").width},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The bottom of 10 is only a starting value that the measured height must replace.
        Rect target{0, 0, c.right, 10};
        EXPECT_EQ(drawText(canvas.dc, c.text, &target, c.format | DT_CALCRECT), c.lines * line);
        EXPECT_EQ(target, (Rect{0, 0, c.width, c.lines * line}));
        EXPECT_TRUE(canvas.pixelsOf(kBlack).empty()) << "measuring draws nothing";
    }
}

TEST_F(GdiText, AmpersandsMarkUnderlinedLettersUnlessPrefixesAreOff) {
    const struct {
        const char* text;
        uint32_t format;
        const char* shown;
    } cases[] = {
        {"&File", 0, "File"},
        {"A&&B", 0, "A&B"},
        {"&File", DT_NOPREFIX, "&File"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Rect target{0, 0, 150, 40};
        drawText(canvas.dc, c.text, &target, c.format | DT_CALCRECT | DT_SINGLELINE);
        EXPECT_EQ(target.right, extent(c.shown).width);
    }
    const auto drawn = [&](const char* text, uint32_t format) {
        canvas.fill(kWhite);
        Rect target{4, 4, 150, 40};
        drawText(canvas.dc, text, &target, format | DT_SINGLELINE);
        return canvas.pixelsOf(kBlack);
    };
    // Both strings put the same letters at the same origin, so removing the plain pixels from the
    // marked ones leaves just the underline.
    const PixelSet plain = drawn("File", DT_NOPREFIX);
    const PixelSet marked = drawn("&File", 0);
    PixelSet underline;
    for (const Pixel& pixel : marked) {
        if (!plain.count(pixel)) underline.insert(pixel);
    }
    ASSERT_FALSE(underline.empty());
    const Rect mark = extentOf(underline);
    EXPECT_GE(mark.left, 4);
    EXPECT_LE(mark.right, 4 + extent("F").width);
    EXPECT_GT(mark.top, extentOf(plain).top + extent("F").height / 2) << "below the letter";
}

TEST_F(GdiText, TextOutPutsTheTopLeftOfItsCellAtThePoint) {
    setBkColor(canvas.dc, kGreen);
    ASSERT_TRUE(textOut(canvas.dc, 7, 9, "Cell"));
    const Size size = extent("Cell");
    PixelSet cell = canvas.pixelsOf(kGreen);
    for (const Pixel& pixel : canvas.pixelsOf(kBlack)) cell.insert(pixel);
    EXPECT_EQ(extentOf(cell), (Rect{7, 9, 7 + size.width, 9 + size.height}));
}

} // namespace
