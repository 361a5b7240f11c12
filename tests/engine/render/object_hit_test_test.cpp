// The drawing-layer object under a point, through its export: outlines and
// fills, the topmost object first, hollow kinds that let the object below
// show through, the group container that is never hit and the width factor.

#include "tests/support/diagram_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace testing_support;

namespace {

struct Object {
    int32_t kind;
    std::array<int32_t, 4> points;
    int32_t status = 0;
    int32_t group = 0;
};

class ObjectHitTest : public ::testing::Test {
protected:
    // 1 a filled box, 2 a hollow box over part of it, 3 a text box, 4 a
    // one-pixel line, 5 the group container around them all.
    void SetUp() override {
        const std::vector<Object> objects{{4, {200, 100, 300, 200}}, {3, {250, 150, 350, 250}},
                                          {10, {400, 100, 450, 130}}, {2, {100, 300, 300, 300}},
                                          {3, {90, 90, 460, 310}, 4, -1}};
        ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(0, static_cast<int32_t>(objects.size())), 1);
        for (size_t i = 0; i < objects.size(); ++i) {
            DrawingObject record{};
            record.kind = objects[i].kind;
            record.status = objects[i].status;
            record.group = objects[i].group;
            std::copy(objects[i].points.begin(), objects[i].points.end(), record.values);
            record.values[9] = 1;  // line width
            record.color1 = kBlack;
            record.color2 = kBlue;
            const auto n = static_cast<int32_t>(i + 1);
            SETDRAWINGOBJECTSTRUCTURE(0, n, &record);
            SETDRAWINGOBJECTGRIDREFERENCEVALUESBYOBJECTNUM(0, n);
        }
    }

    int32_t hitAt(int32_t x, int32_t y, int32_t widthFactor = 1, int32_t scrollX = 0, int32_t scrollY = 0) {
        return GETDRAWINGOBJECTID(0, diagram.bufferContext(), x - scrollX, y - scrollY, scrollX, scrollY, 1.0f,
                                  widthFactor);
    }

    DiagramFixture diagram{{10, 10, 1.0f}};
};

TEST_F(ObjectHitTest, OutlinesFillsAndTheObjectBelow) {
    const struct {
        const char* name;
        int32_t x, y, widthFactor, expected;
    } cases[] = {
        {"inside a filled box", 220, 120, 1, -1},
        {"on a filled box's edge", 200, 120, 1, 1},
        {"on the upper box's edge over the filled one", 250, 170, 1, 2},
        {"inside the hollow box: the filled one below", 270, 170, 1, -1},
        {"inside the hollow box alone: nothing", 320, 230, 1, 0},
        {"inside a text box", 420, 115, 1, -3},
        {"on the line", 200, 300, 1, 4},
        {"four pixels beside a line, widened", 200, 304, 9, 4},
        {"four pixels beside a line, not widened", 200, 304, 1, 0},
        {"on the container's edge", 90, 200, 9, 0},
        {"nowhere", 600, 600, 9, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(hitAt(c.x, c.y, c.widthFactor), c.expected) << c.name;
}

TEST_F(ObjectHitTest, TheScrollCountsAndTheWidthFactorBelowOneIsOne) {
    EXPECT_EQ(hitAt(220, 120, 1, 30, 40), -1);
    EXPECT_EQ(hitAt(200, 300, 0, 30, 40), 4);
}

TEST_F(ObjectHitTest, AWidePenReachesFarBesideItsLine) {
    // Object 4 with a line width of 4: a pen of 36 pixels with the factor 9.
    DrawingObject line{};
    GETDRAWINGOBJECTSTRUCTURE(0, 4, &line);
    line.values[9] = 4;
    SETDRAWINGOBJECTSTRUCTURE(0, 4, &line);
    EXPECT_EQ(hitAt(200, 315, 9), 4);
    EXPECT_EQ(hitAt(100 - 15, 300, 9), 4) << "past the line's end, under its round cap";
    EXPECT_EQ(hitAt(200, 320, 9), 0);
    EXPECT_EQ(hitAt(200, 315, 1), 0);
}

} // namespace
