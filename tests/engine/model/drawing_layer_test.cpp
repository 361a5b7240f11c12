// Drawing-layer upkeep through its exports: removing objects without a kind,
// removing blank text-box texts, and placing objects from their grid
// references in a pane's geometry.

#include "tests/engine/geometry/geometry_fixture.h"

#include "engine/model/text_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using geometry_testing::GeometryFixture;

class DrawingLayer : public GeometryFixture {
protected:
    void SetUp() override {
        GeometryFixture::SetUp();
        setUpDiagram(4, 4);
    }

    static void setObjects(int32_t set, const std::vector<DrawingObject>& objects) {
        ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(set, static_cast<int32_t>(objects.size())), 1);
        for (size_t i = 0; i < objects.size(); ++i) {
            SETDRAWINGOBJECTSTRUCTURE(set, static_cast<int32_t>(i + 1), &objects[i]);
        }
    }
    static DrawingObject object(int32_t set, int32_t n) {
        DrawingObject record{};
        GETDRAWINGOBJECTSTRUCTURE(set, n, &record);
        return record;
    }
    static DrawingObject ofKind(int32_t kind, int32_t textOrSlot = 0) {
        DrawingObject record{};
        record.kind = kind;
        record.values[tr10::kValueText] = textOrSlot;
        return record;
    }
};

// ---- Objects without a kind ----------------------------------------------------------------

TEST_F(DrawingLayer, ObjectsWithoutAKindGoWithTheirGridReferences) {
    setObjects(0, {ofKind(3), ofKind(0), ofKind(5), ofKind(0), ofKind(0), ofKind(10)});
    for (int32_t n = 1; n <= 6; ++n) {
        GridReference reference{};
        reference.rungs[0] = n;
        SETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(n, &reference);
    }

    REMOVEINVALIDDRAWINGOBJECTS();

    ASSERT_EQ(GETUBDRAWINGOBJECTS(0), 3);
    EXPECT_EQ(GETUBDRAWINGOBJECTS(2), 3);
    const std::array<std::array<int32_t, 2>, 3> expected{{{3, 1}, {5, 3}, {10, 6}}};  // kind, original number
    for (int32_t n = 1; n <= 3; ++n) {
        GridReference reference{};
        GETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(n, &reference);
        EXPECT_EQ((std::array<int32_t, 2>{object(0, n).kind, reference.rungs[0]}), expected[n - 1]) << n;
    }
}

TEST_F(DrawingLayer, AnEmptyLayerStaysEmpty) {
    REMOVEINVALIDDRAWINGOBJECTS();
    EXPECT_EQ(GETUBDRAWINGOBJECTS(0), 0);
    EXPECT_EQ(GETUBDRAWINGOBJECTS(2), 0);
}

// ---- Blank texts ---------------------------------------------------------------------------

class BlankTexts : public DrawingLayer, public ::testing::WithParamInterface<int32_t> {};

TEST_P(BlankTexts, AreRemovedAndTheOtherIndexesCloseUp) {
    const int32_t set = GetParam();
    // Texts 1..6; a picture showing slot 5 holds a number that is not a text index.
    setObjects(set, {ofKind(10, 2), ofKind(10, 1), ofKind(13, 5), ofKind(10, 3), ofKind(10, 4), ofKind(10, 5),
                     ofKind(10, 6), ofKind(10, 0)});
    ASSERT_EQ(SIZEDRAWINGTEXTARRAY(set, 6, 0), 1);
    const std::array<const char*, 5> texts{"keep", "\r\n", "  a  ", "   ", "\n"};
    for (size_t i = 0; i < texts.size(); ++i) SETDRAWINGTEXT(set, static_cast<int32_t>(i + 1), texts[i]);
    (*tr10::model::drawingTextTable(set))[6] = std::string(1, '\0');

    EXPECT_EQ(REMOVEINVALIDDRAWINGTEXTPROCEDURE(set), 4);

    EXPECT_EQ(GETUBDRAWINGTEXT(set), 2);
    EXPECT_EQ(*tr10::model::drawingTextTable(set), (std::vector<std::string>{"", "keep", "  a  "}));
    const std::array<int32_t, 8> indexes{0, 1, 5, 2, 0, 0, 0, 0};
    for (int32_t n = 1; n <= 8; ++n) EXPECT_EQ(object(set, n).values[tr10::kValueText], indexes[n - 1]) << n;
}

INSTANTIATE_TEST_SUITE_P(Sets, BlankTexts, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "DrawingLayer" : "MultiCellSymbols"; });

TEST_F(DrawingLayer, BlankTextsOfAnotherSetAreNotLookedFor) {
    EXPECT_EQ(REMOVEINVALIDDRAWINGTEXTPROCEDURE(2), 0);
    EXPECT_EQ(REMOVEINVALIDDRAWINGTEXTPROCEDURE(-1), 0);
}

// ---- Coordinates from grid references --------------------------------------------------------

struct PaneZoom {
    int32_t pane;
    float zoom;
};

class Placing : public DrawingLayer, public ::testing::WithParamInterface<PaneZoom> {};

TEST_P(Placing, PointsAreZoomedOffsetsFromTheirAnchorCells) {
    const auto [pane, zoom] = GetParam();
    if (pane != 2) SETSCREENZOOMVALUE(pane, zoom);
    setObjects(0, {ofKind(tr10::kObjectLine)});
    GridReference reference{};
    reference.rungs[0] = 2, reference.columns[0] = 3, reference.sides[0] = 1;
    reference.xOffsets[0] = 40, reference.yOffsets[0] = 9;
    reference.rungs[1] = 3, reference.columns[1] = 1, reference.sides[1] = 0;
    reference.xOffsets[1] = -5, reference.yOffsets[1] = 7;
    SETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(1, &reference);

    SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(pane);

    const DisplayStructure d = display(pane);
    const SymbolSizeStructure s = symbolSizes(pane);
    // The single-precision zoom times the offset, taken exactly, then rounded half to even.
    const auto at = [scale = static_cast<double>(zoom)](int32_t offset, int32_t edge) {
        return static_cast<int32_t>(std::nearbyint(scale * offset + edge));
    };
    const std::array<int32_t, 4> expected{at(40, GETSYMBOLLC(&d, &s, 3, 1)), at(9, GETSYMBOLUR(&d, &s, 2, 1)),
                                          at(-5, GETSYMBOLLC(&d, &s, 1, 0)), at(7, GETSYMBOLUR(&d, &s, 3, 0))};
    const DrawingObject placed = object(0, 1);
    EXPECT_EQ((std::array<int32_t, 4>{placed.values[0], placed.values[1], placed.values[2], placed.values[3]}),
              expected);
}

INSTANTIATE_TEST_SUITE_P(Panes, Placing,
                         ::testing::Values(PaneZoom{2, 1.0f}, PaneZoom{0, 0.5f}, PaneZoom{1, 0.3f}),
                         [](const auto& info) { return "Pane" + std::to_string(info.param.pane); });

TEST_F(DrawingLayer, ABoxIsKeptOnePixelWideAndHighWhereALineIsNot) {
    struct Shape {
        int32_t kind;
        std::array<int32_t, 4> corners;  // relative to point 1
    };
    // Both points anchored to the same cell; point 2 lies left of and above point 1.
    const Shape shapes[] = {
        {tr10::kObjectLine, {0, 0, -6, -4}},
        {tr10::kObjectPoint, {0, 0, -6, -4}},
        {tr10::kObjectRectangle, {0, 0, 1, 1}},
        {tr10::kObjectTextBox, {0, 0, 1, 1}},
    };
    for (const Shape& shape : shapes) {
        setObjects(0, {ofKind(shape.kind)});
        GridReference reference{};
        reference.rungs[0] = reference.rungs[1] = 1;
        reference.columns[0] = reference.columns[1] = 1;
        reference.xOffsets[0] = 10, reference.yOffsets[0] = 10;
        reference.xOffsets[1] = 4, reference.yOffsets[1] = 6;
        SETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(1, &reference);

        SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(2);

        const DrawingObject placed = object(0, 1);
        const int32_t x = placed.values[0], y = placed.values[1];
        EXPECT_EQ((std::array<int32_t, 4>{0, 0, placed.values[2] - x, placed.values[3] - y}), shape.corners)
            << "kind " << shape.kind;
    }
}

TEST_F(DrawingLayer, AnotherPaneLeavesTheObjectsAlone) {
    DrawingObject marked = ofKind(tr10::kObjectRectangle);
    marked.values[0] = 123;
    setObjects(0, {marked});
    SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(3);
    SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(-1);
    EXPECT_EQ(object(0, 1).values[0], 123);
}

} // namespace
