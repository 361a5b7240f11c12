/*
 * Exercises how the symbol editor turns a tool number and two grid points into a drawing object
 * and stores it in the working list. The tests go through one shared editor state: the fixture
 * sets its colours, a test may set the frame or arc points, and AddObjectProcedure reads them when
 * it is called. Passing index 0 appends and returns the new index, while an existing index
 * rebuilds that entry in place. A returned 0 means the object was refused, which works because
 * entry 0 is taken from the start and no added object can have that index.
 */
#include "app/symbols/symbol_editor_objects.h"

#include "app/base/standard_colors.h"
#include "app/symbols/symbol_editor_pictures.h"
#include "tests/app/base/library_workplace.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using namespace symbols;
using shell::QBColor;

// Compared as a whole with the recorded message, so it must follow any change of wording or of the
// 200-object limit.
constexpr char kFrameFull[] =
    "The maximum of 200 objects per frame has been reached. The object cannot be added.";

class SymbolEditorObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // EditorState() outlives a single test, so the tables are sized again here to drop objects
        // left by an earlier one. Pen 4 and fill 14 are palette numbers; the finished objects hold
        // QBColor(4) and QBColor(14) instead.
        library_tests::startEngine();
        SizeSymbolEditorTables();
        state().penColor = 4;
        state().fillColor = 14;
    }
    SymbolEditorState& state() { return EditorState(); }
    const DrawingObjectShort& object(int32_t index) { return state().working[static_cast<size_t>(index)]; }
    static std::vector<int16_t> values(const DrawingObjectShort& made) {
        return {std::begin(made.values), std::end(made.values)};
    }

    library_tests::LibraryWorkplace m_place;
};

TEST_F(SymbolEditorObjectsTest, EachToolBuildsItsKindWithThePartsItUsesInTheCurrentFrame) {
    struct Case {
        int32_t tool;
        PanePoint p1, p2;
        std::vector<int16_t> values;
        int32_t colour2;
    };
    // In the rows below, the point drops its second position, the line keeps its points in drawing
    // order, and tool 3 sorts its corners: (20,9) and (3,4) become 3, 4, 20, 9. Tool 10 starts
    // with 10 in its sixth value and gets no fill colour, since its color2 holds packed text.
    const int32_t pen = QBColor(4), fill = QBColor(14);
    // An arc's P5..P8 are its points; a rounded box's P5 its corner; P9 and
    // P10 line style and width where the kind has a line.
    const std::vector<Case> cases = {
        {1, {3, 4}, {9, 9}, {3, 4, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {2, {20, 4}, {3, 9}, {20, 4, 3, 9, 0, 0, 0, 0, 0, 1}, fill},
        {3, {20, 9}, {3, 4}, {3, 4, 20, 9, 0, 0, 0, 0, 0, 1}, fill},
        {4, {3, 4}, {20, 9}, {3, 4, 20, 9, 0, 0, 0, 0, 0, 1}, fill},
        {5, {3, 4}, {20, 9}, {3, 4, 20, 9, 0, 0, 0, 0, 0, 1}, fill},
        {6, {3, 4}, {20, 9}, {3, 4, 20, 9, 0, 0, 0, 0, 0, 1}, fill},
        {7, {3, 4}, {20, 9}, {3, 4, 20, 9, 20, 6, 3, 6, 0, 0}, 0},
        {8, {3, 4}, {20, 9}, {3, 4, 20, 9, 7, 0, 0, 0, 0, 1}, fill},
        {9, {3, 4}, {20, 9}, {3, 4, 20, 9, 7, 0, 0, 0, 0, 1}, fill},
        {10, {20, 9}, {3, 4}, {3, 4, 20, 9, 0, 10, 0, 0, 0, 0}, 0},
    };
    state().currentFrame = 3;
    // Set for the whole loop, yet only the tool 7 row expects these numbers, so the other tools
    // must leave them out.
    state().arcPoints = {PanePoint{20, 6}, PanePoint{3, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tool " << c.tool);
        const int32_t index = AddObjectProcedure(state(), 0, c.tool, c.p1, c.p2);
        ASSERT_EQ(index, static_cast<int32_t>(state().working.size()) - 1);
        const DrawingObjectShort& made = object(index);
        EXPECT_EQ(made.kind, c.tool);
        EXPECT_EQ(made.optionBits, 0) << "picture list";
        EXPECT_EQ(made.group, 3) << "frame";
        EXPECT_EQ(made.status, 0);
        EXPECT_EQ(made.lookFlags, 0);
        EXPECT_EQ(values(made), c.values);
        EXPECT_EQ(made.color1, pen);
        EXPECT_EQ(made.color2, c.colour2);
    }
    EXPECT_TRUE(m_place.messages().empty());
}

TEST_F(SymbolEditorObjectsTest, ARebuiltObjectKeepsItsStatusFlagsTextAndFontSize) {
    const int32_t box = AddObjectProcedure(state(), 0, 4, {2, 2}, {8, 8});
    const int32_t text = AddObjectProcedure(state(), 0, kTextBoxTool, {2, 2}, {8, 8});
    state().working[static_cast<size_t>(box)].status = 1;
    state().working[static_cast<size_t>(box)].lookFlags = 5;
    // 14 differs from the 10 that a new text frame gets, so a rebuild that fell back to the
    // default would show.
    state().working[static_cast<size_t>(text)].values[5] = 14;
    state().working[static_cast<size_t>(text)].color2 = PackTextToLong("AB");
    state().penColor = 2;
    EXPECT_EQ(AddObjectProcedure(state(), box, 4, {9, 9}, {1, 3}), box);
    EXPECT_EQ(AddObjectProcedure(state(), text, kTextBoxTool, {1, 1}, {5, 5}), text);
    // Three entries: entry 0, the box and the text frame.
    EXPECT_EQ(state().working.size(), 3u) << "nothing appended";
    // The corners are sorted on a rebuild too: (9,9) and (1,3) give 1, 3, 9, 9.
    EXPECT_EQ(values(object(box)), (std::vector<int16_t>{1, 3, 9, 9, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(object(box).status, 1);
    EXPECT_EQ(object(box).lookFlags, 5);
    EXPECT_EQ(object(box).color1, QBColor(2)) << "the current pen";
    EXPECT_EQ(object(text).values[5], 14);
    EXPECT_EQ(object(text).color2, 0x4241);
    EXPECT_EQ(object(text).color1, QBColor(2));
}

TEST_F(SymbolEditorObjectsTest, TheTwoHundredAndFirstObjectOfAFrameIsRefusedAndOtherFramesStillTakeObjects) {
    // Sizing the tables left frame 1 current, so this loop fills that frame exactly. An early
    // refusal would return 0 and stop the test here.
    for (int32_t n = 0; n < MaxObjectsPerFrame; ++n) ASSERT_GT(AddObjectProcedure(state(), 0, 2, {1, 1}, {2, 2}), 0);
    ASSERT_TRUE(m_place.messages().empty());
    const size_t full = state().working.size();
    EXPECT_EQ(AddObjectProcedure(state(), 0, 3, {1, 1}, {5, 5}), 0);
    EXPECT_EQ(state().working.size(), full);
    ASSERT_EQ(m_place.requests().size(), 1u);
    EXPECT_EQ(m_place.requests()[0].text, kFrameFull);
    EXPECT_EQ(m_place.requests()[0].style, platform::user::MB_OK | platform::user::MB_ICONASTERISK);
    state().currentFrame = 2;
    // The new index equals the old list size, because the refused call added nothing.
    EXPECT_EQ(AddObjectProcedure(state(), 0, 3, {1, 1}, {5, 5}), static_cast<int32_t>(full));
    EXPECT_EQ(ObjectsInFrame(state().working, 2, 0), 1);
}

TEST_F(SymbolEditorObjectsTest, PackTextToLongPutsTheFirstCharacterInTheLowByte) {
    EXPECT_EQ(PackTextToLong("AB"), 0x4241);
    EXPECT_EQ(PackTextToLong("ABCD"), 0x44434241);
    EXPECT_EQ(PackTextToLong(""), 0);
    EXPECT_EQ(PackTextToLong("ABCDE"), 0x44434241) << "four characters at most";
    // A character above 0x7F must stay positive: 0xE9 is 233, and sign extension would turn it
    // into a negative number.
    EXPECT_EQ(PackTextToLong(QString(QChar(0xE9))), 0xE9);
}

TEST_F(SymbolEditorObjectsTest, BoxCornersAreOrderedOnePastTheLargerAndAShapeClearsToNothing) {
    DrawingObjectShort made{};
    made.kind = 3;
    made.group = 2;
    made.status = 1;
    made.lookFlags = 3;
    const std::array<int16_t, 10> points = {9, 2, 4, 7, 5, 6, 7, 8, 0, 1};
    std::copy(points.begin(), points.end(), made.values);
    // From (9,2) and (4,7) the smaller values give 4, 2, and the larger ones plus one give 10, 8.
    // The line below has the same points and gets neither the sorting nor the extra one.
    EXPECT_EQ(OrderBoxCorners(made), (std::array<int16_t, 4>{4, 2, 10, 8}));
    made.kind = 2;
    EXPECT_EQ(OrderBoxCorners(made), (std::array<int16_t, 4>{9, 2, 4, 7})) << "a line as it is";
    made.color1 = 5;
    made.color2 = 6;
    // Clearing wipes the kind, look flags, values and colours but leaves the frame and status, so
    // the entry keeps its place and its selection.
    ClearObjectShape(made);
    EXPECT_EQ(made.kind, 0);
    EXPECT_EQ(made.lookFlags, 0);
    EXPECT_EQ(values(made), std::vector<int16_t>(10, 0));
    EXPECT_EQ(made.color1, 0);
    EXPECT_EQ(made.color2, 0);
    EXPECT_EQ(made.group, 2);
    EXPECT_EQ(made.status, 1);
}

} // namespace
