// Border codes, widths and the border drawn on a memory device context,
// pixel by pixel against the rectangles its bits stand for.

#include "app/output/print_borders.h"

#include "platform/gdi/surfaces.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <QImage>
#include <vector>

namespace print_borders_test {

namespace gdi = platform::gdi;

// The width is the position of the highest set bit, counted from 1, plus 10. Type 7 has code 295 =
// 256 + 32 + 4 + 2 + 1, whose highest bit is the ninth, so its width is 19.
TEST(PrintBorderCodes, EachTypeHasItsCodeAndWidth) {
    const struct {
        int32_t type, code, width;
    } cases[] = {{0, 1, 11},  {1, 3, 12},   {2, 15, 14}, {3, 9, 14},
                 {4, 51, 16}, {5, 231, 18}, {6, 39, 16}, {7, 295, 19}};
    for (const auto& row : cases) {
        EXPECT_EQ(output::GetPRVBorderCode(row.type), row.code) << "type " << row.type;
        EXPECT_EQ(output::PrintBorderWidth(row.code), row.width) << "type " << row.type;
    }
    // Types outside 0 to 7 get code 0, which has no bits and so no width.
    EXPECT_EQ(output::GetPRVBorderCode(8), 0);
    EXPECT_EQ(output::GetPRVBorderCode(-1), 0);
}

// Bit 15 alone has no counted position but is still a code above 0, so its width is the bare 10.
// The negative code has all of bits 0 to 14 set and position 15, yet its width is 0.
TEST(PrintBorderCodes, OnlyBitsZeroToFourteenCount) {
    const struct {
        const char* name;
        int32_t code, highest, width;
    } cases[] = {
        {"no bit", 0, 0, 0},          {"bit 14", 1 << 14, 15, 25}, {"bit 15 alone", 1 << 15, 0, 10},
        {"negative", -1, 15, 0},      {"bit 0", 1, 1, 11},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(output::HighestSetBitPosition(row.code), row.highest) << row.name;
        EXPECT_EQ(output::PrintBorderWidth(row.code), row.width) << row.name;
    }
}

struct Corners {
    int32_t x1, y1, x2, y2;
};

// A white picture with the outlines of the rectangles in black.
QImage outlines(int width, int height, const std::vector<Corners>& rectangles) {
    // QImage compares unequal when formats differ, so this has to be the format drawn() converts
    // to.
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (const Corners& r : rectangles) {
        for (int x = r.x1; x <= r.x2; ++x) {
            picture.setPixel(x, r.y1, qRgb(0, 0, 0));
            picture.setPixel(x, r.y2, qRgb(0, 0, 0));
        }
        for (int y = r.y1; y <= r.y2; ++y) {
            picture.setPixel(r.x1, y, qRgb(0, 0, 0));
            picture.setPixel(r.x2, y, qRgb(0, 0, 0));
        }
    }
    return picture;
}

// Draws on a 40 x 40 bitmap that starts out white. The bitmap selected at first is kept in m_stock
// and put back before the deletes, because a bitmap should not be deleted while it is selected
// into a device context.
class PrintBorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dc = gdi::createCompatibleDC(0);
        m_bitmap = gdi::createCompatibleBitmap(m_dc, kSize, kSize);
        m_stock = gdi::selectObject(m_dc, m_bitmap);
        RECTANGLEFILLABS(m_dc, 0, 0, kSize - 1, kSize - 1, 0xFFFFFF, 0xFFFFFF, 0, 1);
    }
    void TearDown() override {
        gdi::selectObject(m_dc, m_stock);
        gdi::deleteDC(m_dc);
        gdi::deleteObject(m_bitmap);
    }
    QImage drawn() const { return gdi::selectedBitmap(m_dc)->image.convertToFormat(QImage::Format_RGB32); }

    static constexpr int kSize = 40;
    platform::Handle m_dc = 0;
    platform::Handle m_bitmap = 0;
    platform::Handle m_stock = 0;
};

// The positions of the bits set in code 295, counted from 0; each stands for one rectangle inset
// by that many pixels.
constexpr int32_t kInsets[] = {0, 1, 2, 5, 8};

// The outermost rectangle runs from x 3 + 1 = 4 to 37 - 1 - 1 = 35, and the innermost, inset by 8,
// from 12 to 27. The extra 1 is there because the right and bottom edges of the box are exclusive.
TEST_F(PrintBorderTest, AbsoluteRectanglesAreInsetFromTheGivenBox) {
    const int32_t left = 3, top = 4, right = 37, bottom = 35, edge = 1;
    output::PrintBorder(m_dc, 295, left, top, right, bottom, edge, true);
    std::vector<Corners> expected;
    for (int32_t i : kInsets) {
        expected.push_back({left + edge + i, top + edge + i, right - edge - i - 1, bottom - edge - i - 1});
    }
    EXPECT_EQ(drawn(), outlines(kSize, kSize, expected));
}

// Here the first corner is subtracted from both ends: the outermost rectangle runs from x 3 - 2 =
// 1 to 32 - 2 - 3 - 1 = 26.
TEST_F(PrintBorderTest, RelativeRectanglesStartFromTheFirstCorner) {
    const int32_t left = 2, top = 1, right = 32, bottom = 31, edge = 3;
    output::PrintBorder(m_dc, 295, left, top, right, bottom, edge, false);
    std::vector<Corners> expected;
    for (int32_t i : kInsets) {
        expected.push_back({edge + i - left, edge + i - top, right - left - edge - i - 1, bottom - top - edge - i - 1});
    }
    EXPECT_EQ(drawn(), outlines(kSize, kSize, expected));
}

} // namespace print_borders_test
