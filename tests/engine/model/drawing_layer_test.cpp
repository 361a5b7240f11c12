// Drawing-layer upkeep through its exports: removing objects without a kind
// and the selected objects, storing and removing text-box texts, and placing
// objects from their grid references in a pane's geometry.

#include "tests/engine/geometry/geometry_fixture.h"

#include "engine/model/text_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using geometry_testing::GeometryFixture;

// Tests fill a set, run an upkeep export and read objects, texts and grid references back. Sets 0
// and 1 hold objects, while GETUBDRAWINGOBJECTS(2) gives the bound of the grid references that
// belong to set 0. Object and text numbers start at 1; a text index of 0 means no text.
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
    // Grid reference n of objects 1..count remembers n as its first rung.
    static void numberGridReferences(int32_t count) {
        // Call this after setObjects, since sizing set 0 clears the references. The number then
        // travels with its reference and tells which original object ended up at a place.
        for (int32_t n = 1; n <= count; ++n) {
            GridReference reference{};
            reference.rungs[0] = n;
            SETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(n, &reference);
        }
    }
    static int32_t gridReferenceNumber(int32_t n) {
        GridReference reference{};
        GETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(n, &reference);
        return reference.rungs[0];
    }
    static DrawingObject ofKind(int32_t kind, int32_t textOrSlot = 0) {
        DrawingObject record{};
        record.kind = kind;
        // The same entry carries a text index for a text box and a slot for a picture, so code
        // that renumbers texts has to look at the kind first.
        record.values[tr10::kValueText] = textOrSlot;
        return record;
    }
};

// ---- Objects without a kind ----------------------------------------------------------------

TEST_F(DrawingLayer, ObjectsWithoutAKindGoWithTheirGridReferences) {
    // Objects 2, 4 and 5 have kind 0. The neighbours 4 and 5 would expose a removal loop that
    // steps on after deleting and so skips the entry that moved into the gap.
    setObjects(0, {ofKind(3), ofKind(0), ofKind(5), ofKind(0), ofKind(0), ofKind(10)});
    numberGridReferences(6);

    REMOVEINVALIDDRAWINGOBJECTS();

    ASSERT_EQ(GETUBDRAWINGOBJECTS(0), 3);
    EXPECT_EQ(GETUBDRAWINGOBJECTS(2), 3);
    const std::array<std::array<int32_t, 2>, 3> expected{{{3, 1}, {5, 3}, {10, 6}}};  // kind, original number
    for (int32_t n = 1; n <= 3; ++n) {
        EXPECT_EQ((std::array<int32_t, 2>{object(0, n).kind, gridReferenceNumber(n)}), expected[n - 1]) << n;
    }
}

TEST_F(DrawingLayer, AnEmptyLayerStaysEmpty) {
    REMOVEINVALIDDRAWINGOBJECTS();
    EXPECT_EQ(GETUBDRAWINGOBJECTS(0), 0);
    EXPECT_EQ(GETUBDRAWINGOBJECTS(2), 0);
}

// ---- Blank texts ---------------------------------------------------------------------------

class BlankTexts : public DrawingLayer, public ::testing::WithParamInterface<int32_t> {};

// Texts 2, 4, 5 and 6 are blank and go, so text 3 becomes text 2. The text indexes follow: 3 turns
// into 2, the index of a removed text into 0, and 1 stays. The picture keeps its 5, although text
// 5 is removed.
TEST_P(BlankTexts, AreRemovedAndTheOtherIndexesCloseUp) {
    const int32_t set = GetParam();
    // Texts 1..6; a picture showing slot 5 holds a number that is not a text index.
    setObjects(set, {ofKind(10, 2), ofKind(10, 1), ofKind(13, 5), ofKind(10, 3), ofKind(10, 4), ofKind(10, 5),
                     ofKind(10, 6), ofKind(10, 0)});
    ASSERT_EQ(SIZEDRAWINGTEXTARRAY(set, 6, 0), 1);
    // The sixth text is a single NUL and is written into the table directly, because passed as a C
    // string it would end before its first character.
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
    // The test sets no zoom for pane 2, so that pane has to be listed with 1 for the expected
    // points to hold.
    float zoom;
};

class Placing : public DrawingLayer, public ::testing::WithParamInterface<PaneZoom> {};

TEST_P(Placing, PointsAreZoomedOffsetsFromTheirAnchorCells) {
    const auto [pane, zoom] = GetParam();
    if (pane != 2) SETSCREENZOOMVALUE(pane, zoom);
    // A line is used because its points are placed independently. Point 2 hangs two columns before
    // point 1; a rectangle or text box would have its x pushed to one pixel right of point 1.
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

// Zoom 0.5 turns odd offsets into halves and so exercises ties. 0.3f has no exact binary value, so
// a product formed from the double 0.3 would be a slightly different number.
INSTANTIATE_TEST_SUITE_P(Panes, Placing,
                         ::testing::Values(PaneZoom{2, 1.0f}, PaneZoom{0, 0.5f}, PaneZoom{1, 0.3f}),
                         [](const auto& info) { return "Pane" + std::to_string(info.param.pane); });

// Point 2 is 4 - 10 = -6 across and 6 - 10 = -4 down from point 1. A line or point keeps that; a
// rectangle or text box keeps point 1 and gets point 2 moved to one pixel right of and below it.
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
        // Setting the objects anew in each round also clears the reference left by the previous
        // shape.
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

// ---- Text-box texts, by set number and by table id ------------------------------------------

// One way of naming the tables: the set number, or the table ids.
struct TextForms {
    const char* name;
    int32_t set;
    // Both forms have to behave alike, so the helpers below choose the export and the tests stay
    // the same. By id, calls that touch objects need the object table and the text table named
    // separately; a set number names the pair.
    bool byId;

    int32_t objectTable() const { return GETDRAWINGOBJECTARRAYPTR(set); }
    int32_t textTable() const { return set == 0 ? tr10::kDrawingLayerTextTableId : tr10::kMultiCellTextTableId; }
    // Index 0 appends and the index of an existing text overwrites it. The result is the index
    // stored at, or 0 when nothing was stored.
    int32_t edit(const char* text, int32_t index) const {
        return byId ? EDITELEMENTINDRAWINGTEXTSTRINGARRAY(textTable(), text, index)
                    : EDITELEMENTINDRAWINGTEXTSTRINGARRAYPROCEDURE(set, text, index);
    }
    // Here index is a place in the text table, and text boxes are not renumbered. deleteObjectText
    // takes an object number instead and lowers the other boxes' indexes as needed.
    int32_t deleteEntry(int32_t index) const {
        return byId ? DELETEELEMENTINDRAWINGTEXTSTRINGARRAY(textTable(), index)
                    : DELETEELEMENTINDRAWINGTEXTSTRINGARRAYPROCEDURE(set, index);
    }
    void deleteObjectText(int32_t n) const {
        if (byId) {
            DELETEDRAWINGTEXTINARRAY(objectTable(), textTable(), n);
        } else {
            DELETEDRAWINGTEXTINARRAYPROCEDURE(set, n);
        }
    }
    int32_t removeInvalid() const {
        return byId ? REMOVEINVALIDDRAWINGTEXT(objectTable(), textTable()) : REMOVEINVALIDDRAWINGTEXTPROCEDURE(set);
    }
};

// Runs each test by set number and by table id, for sets 0 and 1. Helpers go through
// GetParam().set, so what is written and read back belongs to the set under test.
class DrawingTexts : public DrawingLayer, public ::testing::WithParamInterface<TextForms> {
protected:
    // Text boxes showing texts 1..n in the order given, the texts named by their index.
    void setTextBoxes(const std::vector<int32_t>& indexes, const std::vector<std::string>& texts) {
        std::vector<DrawingObject> boxes;
        for (int32_t index : indexes) boxes.push_back(ofKind(tr10::kObjectTextBox, index));
        setObjects(GetParam().set, boxes);
        // The assignment that follows replaces the whole vector, so texts must begin with the
        // unused entry 0. Writing directly also lets blank texts in, which edit would refuse.
        ASSERT_EQ(SIZEDRAWINGTEXTARRAY(GetParam().set, static_cast<int32_t>(texts.size()), 0), 1);
        *tr10::model::drawingTextTable(GetParam().set) = texts;
    }
    std::vector<int32_t> textIndexes() const {
        std::vector<int32_t> indexes;
        for (int32_t n = 1; n <= GETUBDRAWINGOBJECTS(GetParam().set); ++n) {
            indexes.push_back(object(GetParam().set, n).values[tr10::kValueText]);
        }
        return indexes;
    }
    std::vector<std::string> texts() const { return *tr10::model::drawingTextTable(GetParam().set); }
};

// Box A gives up text 2 and gets index 0. Index 3 drops to 2 because "c" moved down, while index 1
// lies below the gap and stays.
TEST_P(DrawingTexts, RemovingABoxTextLowersOnlyTheHigherIndexes) {
    setTextBoxes({2, 1, 3}, {"", "b", "a", "c"});  // A shows text 2, B text 1, C text 3
    GetParam().deleteObjectText(1);
    EXPECT_EQ(textIndexes(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(texts(), (std::vector<std::string>{"", "b", "c"}));

    GetParam().deleteObjectText(1);  // A has no text any more
    EXPECT_EQ(texts(), (std::vector<std::string>{"", "b", "c"}));
}

TEST_P(DrawingTexts, OnlyATextBoxLosesItsText) {
    setTextBoxes({1}, {"", "a", "b"});
    DrawingObject bitmap = ofKind(tr10::kObjectBitmap, 2);  // shows slot 2, not text 2
    // The value 2 would be a valid text index, so the object's kind alone protects text 2. Object
    // 7 in the second call lies past the set's single object.
    SETDRAWINGOBJECTSTRUCTURE(GetParam().set, 1, &bitmap);
    GetParam().deleteObjectText(1);
    GetParam().deleteObjectText(7);
    EXPECT_EQ(texts(), (std::vector<std::string>{"", "a", "b"}));
}

TEST_P(DrawingTexts, StoringTakesTextsThatAreNotBlankAtAnIndexOrAtTheEnd) {
    setTextBoxes({}, {"", "a"});
    struct Case {
        const char* text;
        int32_t index;
        int32_t result;
    };
    // The cases share one table and depend on their order: "y" lands at 2 because one text was
    // there, and 4 is past the end of the two texts then held.
    const Case cases[] = {
        {"   ", 1, 0},    // blank: nothing stored
        {"   ", 0, 0},
        {" x ", 1, 1},    // overwritten, untrimmed
        {"y", 0, 2},      // appended
        {"z", 4, 0},      // past the end
        {"z", -1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(GetParam().edit(c.text, c.index), c.result) << c.text << c.index;
    EXPECT_EQ(texts(), (std::vector<std::string>{"", " x ", "y"}));
}

TEST_P(DrawingTexts, DeletingAnEntryRenumbersNoTextBox) {
    setTextBoxes({1, 3}, {"", "a", "b", "c"});
    // Text "c" moves from 3 to 2, so deleting entry 3 afterwards finds nothing. The second box
    // still says 3, now past the end; a caller of this export has to adjust the boxes itself.
    EXPECT_EQ(GetParam().deleteEntry(2), 2);
    EXPECT_EQ(GetParam().deleteEntry(3), 0);
    EXPECT_EQ(GetParam().deleteEntry(0), 0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"", "a", "c"}));
    EXPECT_EQ(textIndexes(), (std::vector<int32_t>{1, 3}));
}

TEST_P(DrawingTexts, LineBreaksAndANulAreRemovedAsTexts) {
    // A single line break counts as blank, whether CR LF, LF or CR, but two in a row are a text
    // and stay. The kept texts 2 and 6 become 1 and 2, and their boxes follow.
    setTextBoxes({1, 2, 3, 4, 5, 6}, {"", "\r\n", " a ", "\n", "\r", std::string(1, '\0'), "\r\n\r\n"});
    EXPECT_EQ(GetParam().removeInvalid(), 4);
    EXPECT_EQ(texts(), (std::vector<std::string>{"", " a ", "\r\n\r\n"}));
    EXPECT_EQ(textIndexes(), (std::vector<int32_t>{0, 1, 0, 0, 0, 2}));
}

INSTANTIATE_TEST_SUITE_P(Forms, DrawingTexts,
                         ::testing::Values(TextForms{"DrawingLayer", 0, false}, TextForms{"DrawingLayerById", 0, true},
                                           TextForms{"MultiCellSymbols", 1, false},
                                           TextForms{"MultiCellSymbolsById", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawingLayer, UnknownTablesAndLentArraysChangeNoText) {
    setObjects(0, {ofKind(tr10::kObjectTextBox, 1)});
    ASSERT_EQ(EDITELEMENTINDRAWINGTEXTSTRINGARRAYPROCEDURE(0, "a", 0), 1);
    // This array has to outlive the calls below, since its id leads to this very memory and not to
    // a copy.
    std::vector<DrawingObjectShort> lent(2);
    const int32_t lentId = GETSYMBOLDRAWEDITARRAYPTR(lent.data());
    const int32_t layer = GETDRAWINGOBJECTARRAYPTR(0);

    // The calls from here on name set 2 or -1, the id 0, an object table in place of a text table,
    // or a lent array. Text 1 and the index of the box showing it must both survive, as changing
    // one alone would break their link.
    EXPECT_EQ(EDITELEMENTINDRAWINGTEXTSTRINGARRAYPROCEDURE(2, "b", 0), 0);
    EXPECT_EQ(EDITELEMENTINDRAWINGTEXTSTRINGARRAY(layer, "b", 0), 0) << "an object table is no text table";
    EXPECT_EQ(DELETEELEMENTINDRAWINGTEXTSTRINGARRAY(0, 1), 0);
    DELETEDRAWINGTEXTINARRAY(lentId, tr10::kDrawingLayerTextTableId, 1);
    DELETEDRAWINGTEXTINARRAY(layer, 0, 1);
    DELETEDRAWINGTEXTINARRAYPROCEDURE(-1, 1);
    EXPECT_EQ(REMOVEINVALIDDRAWINGTEXT(lentId, tr10::kDrawingLayerTextTableId), 0);
    EXPECT_EQ(*tr10::model::drawingTextTable(0), (std::vector<std::string>{"", "a"}));
    EXPECT_EQ(object(0, 1).values[tr10::kValueText], 1);
}

// ---- Deleting the selected objects ------------------------------------------------------------

TEST_F(DrawingLayer, SelectedObjectsGoWithTheirGridReferencesAndTexts) {
    const auto withStatus = [](DrawingObject object, int32_t status) {
        object.status = status;
        return object;
    };
    // Statuses 1 and 2 mark objects 2, 3 and 6 for removal; 0, 4 and 16 do not. Text 1 goes with
    // object 2, so the boxes showing texts 2 and 3 end up with 1 and 2.
    setObjects(0, {ofKind(tr10::kObjectRectangle), withStatus(ofKind(tr10::kObjectTextBox, 1), 1),
                   withStatus(ofKind(tr10::kObjectLine), 2), ofKind(tr10::kObjectTextBox, 2),
                   withStatus(ofKind(tr10::kObjectRectangle), 4), withStatus(ofKind(tr10::kObjectEllipse), 2),
                   withStatus(ofKind(tr10::kObjectTextBox, 3), 16)});
    *tr10::model::drawingTextTable(0) = {"", "gone", "kept", "edited"};
    numberGridReferences(7);

    DELETEHIGHLIGHTEDDRAWOBJECTS();

    ASSERT_EQ(GETUBDRAWINGOBJECTS(0), 4);
    ASSERT_EQ(GETUBDRAWINGOBJECTS(2), 4);
    const std::array<int32_t, 4> originals{1, 4, 5, 7};  // the container and the box being edited stay
    for (int32_t n = 1; n <= 4; ++n) EXPECT_EQ(gridReferenceNumber(n), originals[static_cast<size_t>(n - 1)]) << n;
    EXPECT_EQ(*tr10::model::drawingTextTable(0), (std::vector<std::string>{"", "kept", "edited"}));
    EXPECT_EQ(object(0, 2).values[tr10::kValueText], 1);
    EXPECT_EQ(object(0, 4).values[tr10::kValueText], 2);
}

} // namespace
