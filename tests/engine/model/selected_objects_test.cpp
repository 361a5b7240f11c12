// What the selected drawing objects share and changes to all of them,
// through the exports, on small drawing layers built with the setters.

#include "tr10.h"

#include "engine/model/text_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace selected_objects_test {

namespace {

using namespace tr10;

// Red is in the low byte and blue in the third, the order of a Windows COLORREF.
constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kBlue = 0xFF0000;

// A drawing object as the tests need it; selected (status 2) unless said otherwise.
struct Object {
    // The tables fill these fields by position or by name, and names must follow the declared
    // order too, so moving a field changes or breaks the cases.
    int32_t kind;
    int32_t status = kObjectOneOfSeveralSelected;
    int32_t fore = 0;
    int32_t fill = 0;
    int32_t font = 0;      // x3
    int32_t size = 0;      // y3
    int32_t style = 0;     // x4
    int32_t text = 0;      // y4
    int32_t lineStyle = 0;
    // Bit 0x1 is locked, 0x2 lock to grid and 0x4 auto size.
    int32_t options = 0;
};

int32_t layerTable() { return GETDRAWINGOBJECTARRAYPTR(0); }
int32_t layerCount() { return GETUBDRAWINGOBJECTS(0); }

class SelectedObjects : public ::testing::Test {
protected:
    // A fatal failure here makes the framework skip the test body, so no test runs on a library
    // that did not start.
    void SetUp() override { ASSERT_EQ(LIBMAIN(0, 1, 0), 1); }

    static void setLayer(const std::vector<Object>& objects) {
        ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(0, static_cast<int32_t>(objects.size())), 1);
        for (size_t i = 0; i < objects.size(); ++i) {
            const DrawingObject record = toRecord(objects[i]);
            // Objects are numbered from 1, so entry 0 of the vector becomes object 1.
            SETDRAWINGOBJECTSTRUCTURE(0, static_cast<int32_t>(i + 1), &record);
        }
    }
    static DrawingObject toRecord(const Object& o) {
        DrawingObject record{};
        record.kind = o.kind;
        record.status = o.status;
        record.color1 = o.fore;
        record.color2 = o.fill;
        record.values[kValueFont] = o.font;
        record.values[kValueFontSize] = o.size;
        record.values[kValueTextStyle] = o.style;
        record.values[kValueText] = o.text;
        record.values[kValueLineStyle] = o.lineStyle;
        record.optionBits = o.options;
        return record;
    }
    static DrawingObject object(int32_t n) {
        DrawingObject record{};
        GETDRAWINGOBJECTSTRUCTURE(0, n, &record);
        return record;
    }
    // The live table and not a copy: tests fill it through this reference and then see in it what
    // an export changed. Entry 0 stands for no text, and object indexes count from 1.
    static std::vector<std::string>& texts() { return *model::drawingTextTable(0); }
};

// ---- Common values ----------------------------------------------------------------------------

struct CommonCase {
    const char* name;
    std::vector<Object> objects;
    // Run by the test body once the layer is set. The case tables are built during static
    // initialisation, before SetUp has called LIBMAIN, so they may hold calls but not results.
    std::function<int32_t()> query;
    // The shared value, or -1 when the objects differ or there is nothing to compare. The fill
    // property is an exception and gives 0 for an empty selection.
    int32_t expected;
};

const auto foreColour = [] { return GETHIGHLIGHTEDOBJECTSFORECOLOR(layerTable(), layerCount()); };
// Every selected object is compared, but at least one must be of a kind with a filled twin. A
// filled rectangle and a line that are both red give red, while a line and a text box that are
// both red give -1.
const auto fillColour = [] { return GETHIGHLIGHTEDOBJECTSFILLCOLOR(layerTable(), layerCount()); };
// Only text objects are compared: a text box of 12 beside a line of 99 gives 12. Legend text is
// one of them, so 12 and 9 give -1.
const auto fontSize = [] { return GETHIGHLIGHTEDOBJECTSFONTSIZE(layerTable(), layerCount()); };
// 1 when all selected objects are filled, 0 when none is and -1 for a mixture.
const auto fillProperty = [] { return GETHIGHLIGHTEDOBJECTSFILLCOLORPROPERTY(layerTable(), layerCount()); };
// Operation 1 reads the font index. The second argument carries the new value for operations that
// set something, such as 2, 8 and 10. The index is compared over lines too, but without any text
// object the answer is -1.
const auto font = [] { return ACCESSDOHIGHLIGHTEDOBJECTSFONT(1, 0); };

// Statuses 1 and 2 take part, while 0, 4 and 16 do not. In the style cases bold is bit 0x10 and
// the alignment is in the low bits, so 0x52 and 0x02 share alignment 2 although their other bits
// differ, and 0x10 and 0x13 share bold.
const CommonCase kCommonCases[] = {
    {"ForeColourShared", {{kObjectLine, 2, kRed}, {kObjectRectangle, 1, kRed}}, foreColour, kRed},
    {"ForeColourDiffers", {{kObjectLine, 2, kRed}, {kObjectRectangle, 2, kBlue}}, foreColour, -1},
    {"ForeColourOfNothing", {{kObjectLine, 0, kRed}}, foreColour, -1},
    {"ContainerAndEditedBoxNeverCount",
     {{kObjectLine, 2, kRed}, {kObjectRectangle, 4, kBlue}, {kObjectTextBox, 16, kBlue}}, foreColour, kRed},
    {"FillOfRectangleAndLineOfOtherFill",
     {{kObjectFilledRectangle, 2, 0, kRed}, {kObjectLine, 2, 0, kBlue}}, fillColour, -1},
    {"FillOfRectangleAndLineOfTheSameFill",
     {{kObjectFilledRectangle, 2, 0, kRed}, {kObjectLine, 2, 0, kRed}}, fillColour, kRed},
    {"FillWithoutAKindThatHasAFilledTwin",
     {{kObjectLine, 2, 0, kRed}, {kObjectTextBox, 2, 0, kRed}}, fillColour, -1},
    {"FillOfAnUnselectedObjectIsNotCompared",
     {{kObjectRectangle, 2, 0, kRed}, {kObjectLine, 0, 0, kBlue}}, fillColour, kRed},
    {"SizesOfTwoTextBoxesDiffer",
     {{.kind = kObjectTextBox, .size = 10}, {.kind = kObjectTextBox, .size = 12}}, fontSize, -1},
    {"SizeOfATextBoxBesideALine",
     {{.kind = kObjectTextBox, .size = 12}, {.kind = kObjectLine, .size = 99}}, fontSize, 12},
    {"SizeOfLegendTextCounts",
     {{.kind = kObjectTextBox, .size = 12}, {.kind = kObjectLegendText, .size = 9}}, fontSize, -1},
    {"SizeWithoutTextObjects", {{.kind = kObjectLine, .size = 12}}, fontSize, -1},
    {"FontIndexComparedOverEveryObject",
     {{.kind = kObjectLine, .font = 2}, {.kind = kObjectTextBox, .font = 2}}, font, 2},
    {"FontIndexOfALineDiffers",
     {{.kind = kObjectTextBox, .font = 2}, {.kind = kObjectLine, .font = 0}}, font, -1},
    {"FontIndexWithoutTextObjects", {{.kind = kObjectLine, .font = 2}}, font, -1},
    {"BoldShared", {{.kind = kObjectTextBox, .style = 0x10}, {.kind = kObjectLine, .style = 0x13}},
     [] { return ACCESSDOHIGHLIGHTEDOBJECTSFONT(3, 0); }, 1},
    {"AlignmentDiffers", {{.kind = kObjectTextBox, .style = 0x12}, {.kind = kObjectTextBox, .style = 0x13}},
     [] { return ACCESSDOHIGHLIGHTEDOBJECTSFONT(9, 0); }, -1},
    {"AlignmentShared", {{.kind = kObjectTextBox, .style = 0x52}, {.kind = kObjectTextBox, .style = 0x02}},
     [] { return ACCESSDOHIGHLIGHTEDOBJECTSFONT(9, 0); }, 2},
    {"LineStyleShared", {{.kind = kObjectLine, .lineStyle = 3}, {.kind = kObjectEllipse, .lineStyle = 3}},
     [] { return GETDOHIGHLIGHTEDOBJECTSLINESTYLE(); }, 3},
    {"LockToGridShared", {{.kind = kObjectLine, .options = 0x2}, {.kind = kObjectEllipse, .options = 0x3}},
     [] { return GETDOHIGHLIGHTEDOBJECTSLOCKTOGRID(); }, 1},
    {"AutoSizeDiffers", {{.kind = kObjectLine, .options = 0x4}, {.kind = kObjectEllipse, .options = 0x3}},
     [] { return GETDOHIGHLIGHTEDOBJECTSLOCKTOGRIDAUTOSIZE(); }, -1},
    {"AllFilled", {{kObjectFilledRectangle}, {kObjectFilledCircle}}, fillProperty, 1},
    {"FilledAndHollow", {{kObjectFilledRectangle}, {kObjectLine}}, fillProperty, -1},
    {"NoneFilled", {{kObjectRectangle}, {kObjectFilledRectangle, 0}}, fillProperty, 0},
    {"NothingSelectedIsNotFilled", {{kObjectFilledRectangle, 0}}, fillProperty, 0},
    {"AllHaveFilledTwins", {{kObjectRectangle}, {kObjectFilledEllipse}},
     [] { return GETDOHIGHLIGHTEDOBJECTSISCONVERTABLEFILLEDTYPE(); }, 1},
    {"NoneHasAFilledTwin", {{kObjectLine}, {kObjectTextBox}},
     [] { return GETDOHIGHLIGHTEDOBJECTSISCONVERTABLEFILLEDTYPE(); }, 0},
    {"SomeHaveFilledTwins", {{kObjectRectangle}, {kObjectLine}},
     [] { return GETDOHIGHLIGHTEDOBJECTSISCONVERTABLEFILLEDTYPE(); }, -1},
    {"NoTwinsOfNothing", {{kObjectRectangle, 0}}, [] { return GETDOHIGHLIGHTEDOBJECTSISCONVERTABLEFILLEDTYPE(); }, -1},
};

// The parameter interface is added on its own because SelectedObjects already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class CommonValues : public SelectedObjects, public ::testing::WithParamInterface<CommonCase> {};

TEST_P(CommonValues, AreSharedOrMinusOne) {
    setLayer(GetParam().objects);
    EXPECT_EQ(GetParam().query(), GetParam().expected);
}

// The case name becomes part of the test name, so it has to be unique in its table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CommonValues, ::testing::ValuesIn(kCommonCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Setters -----------------------------------------------------------------------------------

struct SetterCase {
    const char* name;
    std::function<int32_t()> set;
    // The count the setter returns, which is smaller than the number of selected objects when a
    // kind is passed over.
    int32_t changed;
    std::function<int32_t(const DrawingObject&)> field;
    std::array<int32_t, 5> values;  // of the five objects of the fixture afterwards
};

// Objects 1 and 2 are selected, so the last three values of a row stay as they were. The text size
// reaches just the text box, hence a count of 1. Lock to grid without auto size sets 0x2 and
// clears 0x4, turning 0x5 into 0x3. Underline sets 0x40 for any value but 0 shown here, 5, giving
// 0x41. Alignment 0x36 drops its upper bits and replaces the old 1, giving 6.
const SetterCase kSetterCases[] = {
    {"ForeColour", [] { return SETHIGHLIGHTEDOBJECTSFORECOLOR(layerTable(), layerCount(), 9); },
     2, [](const DrawingObject& o) { return o.color1; }, {9, 9, 1, 1, 1}},
    {"FillColour", [] { return SETHIGHLIGHTEDOBJECTSFILLCOLOR(layerTable(), layerCount(), 9); },
     2, [](const DrawingObject& o) { return o.color2; }, {9, 9, 1, 1, 1}},
    {"TextSize", [] { return SETHIGHLIGHTEDOBJECTSFONTSIZE(layerTable(), layerCount(), 14); },
     1, [](const DrawingObject& o) { return o.values[kValueFontSize]; }, {1, 14, 1, 1, 1}},
    {"LineStyle", [] { return SETDOHIGHLIGHTEDOBJECTSLINESTYLE(4); }, 2,
     [](const DrawingObject& o) { return o.values[kValueLineStyle]; }, {4, 4, 1, 1, 1}},
    {"Locked", [] { return SETDOHIGHLIGHTEDOBJECTSLOCKED(0); }, 2, [](const DrawingObject& o) { return o.optionBits; },
     {0x4, 0x4, 0x5, 0x5, 0x5}},
    {"LockToGridWithoutAutoSize", [] { return SETDOHIGHLIGHTEDOBJECTSLOCKTOGRID(1, 0); }, 2,
     [](const DrawingObject& o) { return o.optionBits; }, {0x3, 0x3, 0x5, 0x5, 0x5}},
    {"FontIndex", [] { return ACCESSDOHIGHLIGHTEDOBJECTSFONT(2, 7); }, 2,
     [](const DrawingObject& o) { return o.values[kValueFont]; }, {7, 7, 1, 1, 1}},
    {"Underline", [] { return ACCESSDOHIGHLIGHTEDOBJECTSFONT(8, 5); }, 2,
     [](const DrawingObject& o) { return o.values[kValueTextStyle]; }, {0x41, 0x41, 1, 1, 1}},
    {"AlignmentFromTheLowBits", [] { return ACCESSDOHIGHLIGHTEDOBJECTSFONT(10, 0x36); }, 2,
     [](const DrawingObject& o) { return o.values[kValueTextStyle]; }, {6, 6, 1, 1, 1}},
    {"UnknownFontOperation", [] { return ACCESSDOHIGHLIGHTEDOBJECTSFONT(11, 5); }, 0,
     [](const DrawingObject& o) { return o.values[kValueTextStyle] + o.values[kValueFont]; }, {2, 2, 2, 2, 2}},
};

class Setters : public SelectedObjects, public ::testing::WithParamInterface<SetterCase> {};

TEST_P(Setters, ChangeTheSelectedObjectsAndCountThem) {
    // Every value starts as 1 (option bits 0x5: locked, auto size).
    const auto ofKind = [](int32_t kind, int32_t status) {
        // By position: kind, status, two colours, font, size, style, then text index 0, line style
        // and options. The 0 means that the text boxes refer to no text.
        return Object{kind, status, 1, 1, 1, 1, 1, 0, 1, 0x5};
    };
    // One object for each status that matters: 1, 2, unselected, container and text being edited.
    setLayer({ofKind(kObjectRectangle, 1), ofKind(kObjectTextBox, 2), ofKind(kObjectLine, 0),
              ofKind(kObjectRectangle, kObjectGroupContainer), ofKind(kObjectTextBox, kObjectTextBeingEdited)});
    EXPECT_EQ(GetParam().set(), GetParam().changed);
    std::array<int32_t, 5> values{};
    for (int32_t n = 1; n <= 5; ++n) values[static_cast<size_t>(n - 1)] = GetParam().field(object(n));
    EXPECT_EQ(values, GetParam().values);
}

INSTANTIATE_TEST_SUITE_P(Cases, Setters, ::testing::ValuesIn(kSetterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The selected rectangle, line and filled circle are each visited, which makes 3. The line has no
// twin and keeps kind and colour, while the circle is filled already and just takes the new
// colour. The ellipse is unselected and stays hollow.
TEST_F(SelectedObjects, ConvertingTurnsKindsThatHaveTwinsAndCountsEveryVisit) {
    setLayer({{kObjectRectangle, 2, 0, kBlue}, {kObjectLine, 2, 0, kBlue}, {kObjectEllipse, 0, 0, kBlue},
              {kObjectFilledCircle, 1, 0, kBlue}});
    EXPECT_EQ(CONVERTDOHIGHLIGHTEDOBJECTSFILLEDTYPE(1, kRed), 3);
    const std::array<std::array<int32_t, 2>, 4> expected{
        {{kObjectFilledRectangle, kRed}, {kObjectLine, kBlue}, {kObjectEllipse, kBlue}, {kObjectFilledCircle, kRed}}};
    for (int32_t n = 1; n <= 4; ++n) {
        const DrawingObject converted = object(n);
        EXPECT_EQ((std::array<int32_t, 2>{converted.kind, converted.color2}), expected[static_cast<size_t>(n - 1)]);
    }
    // Turning back also counts the line, and the blue passed here is not used for the rectangle.
    EXPECT_EQ(CONVERTDOHIGHLIGHTEDOBJECTSFILLEDTYPE(0, kBlue), 3);
    EXPECT_EQ(object(1).kind, kObjectRectangle);
    EXPECT_EQ(object(1).color2, kRed) << "hollowing keeps the fill colour";
}

// The list runs over the selected objects 1, 3 and 4, so its entry 2 belongs to object 3. Reading
// returns all 3 selected objects even when the upper bound lets it write just 2 entries, which
// lets a caller ask for the count with no list at all.
TEST_F(SelectedObjects, OptionBitListsFollowTableOrderWithinTheirUpperBound) {
    setLayer({{.kind = kObjectLine, .options = 0x2}, {.kind = kObjectLine, .status = 0, .options = 0x2},
              {.kind = kObjectLine, .options = 0x0}, {.kind = kObjectLine, .options = 0x2}});
    // The -7 values reveal any write to entry 0 or past the upper bound.
    std::array<int32_t, 4> list{-7, -7, -7, -7};
    EXPECT_EQ(GETALLDOHIGHLIGHTEDOBJECTSLOCKTOGRID(1, list.data(), 2), 3);
    EXPECT_EQ(list, (std::array<int32_t, 4>{-7, 1, 0, -7})) << "nothing past entry 2";
    EXPECT_EQ(GETALLDOHIGHLIGHTEDOBJECTSLOCKTOGRID(16, list.data(), 3), 0);
    EXPECT_EQ(GETALLDOHIGHLIGHTEDOBJECTSLOCKTOGRID(1, nullptr, 3), 3);

    // Entry 1 clears the bit of object 1, and entry 2 sets that of object 3, where 5 counts as on
    // and is stored as 0x2. Object 4 would need entry 3 and keeps its bit.
    const std::array<int32_t, 4> restored{0, 0, 5, 0};
    EXPECT_EQ(SETALLDOHIGHLIGHTEDOBJECTSLOCKTOGRID(1, restored.data(), 2), 2);
    const std::array<int32_t, 4> options{object(1).optionBits, object(2).optionBits, object(3).optionBits,
                                         object(4).optionBits};
    EXPECT_EQ(options, (std::array<int32_t, 4>{0x0, 0x2, 0x2, 0x2})) << "the third selected object is past the list";
}

// ---- Kinds -------------------------------------------------------------------------------------

TEST_F(SelectedObjects, KindsOfTheSelection) {
    struct Case {
        std::vector<int32_t> kinds;  // selected, after one unselected rectangle
        // Goes in through the last argument, which the call raises to 1 but does not reset.
        int32_t othersDifferBefore;
        // Kinds 3, 5 and 10 have no common kind, so the result is -1. The text box is counted
        // apart, and the other two differ from each other, so the last value becomes 1. With 10
        // and 3 there is a single other object, and it stays 0.
        std::array<int32_t, 7> expected;  // result, selected, text boxes, 0, 0, others, others differ
    };
    const Case cases[] = {
        {{}, 0, {0, 0, 0, 0, 0, 0, 0}},
        {{10, 10}, 0, {10, 2, 2, 0, 0, 0, 0}},
        {{10, 3}, 0, {-1, 2, 1, 0, 0, 1, 0}},
        {{3, 5, 10}, 0, {-1, 3, 1, 0, 0, 2, 1}},
        {{3, 3}, 1, {3, 2, 0, 0, 0, 2, 1}},  // never cleared
    };
    for (const Case& c : cases) {
        std::vector<Object> objects{{kObjectRectangle, 0}};
        for (int32_t kind : c.kinds) objects.push_back({kind});
        setLayer(objects);
        // The -5 values show that every count is written, even when it is 0.
        std::array<int32_t, 7> got{0, -5, -5, -5, -5, -5, c.othersDifferBefore};
        got[0] = GETDOHIGHLIGHTEDOBJECTSTYPE(&got[1], &got[2], &got[3], &got[4], &got[5], &got[6]);
        EXPECT_EQ(got, c.expected) << c.kinds.size() << " kinds";
    }
    // These counts use the layer left by the last case, an unselected rectangle and two selected
    // ones, so another case added at the end would change them.
    EXPECT_EQ(GETTOTALHIGHLIGHTEDOBJECTTYPE(layerTable(), layerCount(), kObjectRectangle), 2);
    EXPECT_EQ(GETTOTALHIGHLIGHTEDOBJECTTYPE(layerTable(), layerCount(), kObjectEllipse), 0);
}

// Objects 1 and 2 are red and 3 is blue, so a count of 2 gives red and a count of 3 gives -1. Once
// the first two are set to blue, all three agree. An unknown id reads as -1 and changes nothing.
TEST_F(SelectedObjects, ALentArrayIsReadUpToTheCount) {
    std::vector<DrawingObjectShort> lent(4);
    // Element 0 is marked selected as well, so its colour would change if the setter started
    // there.
    for (DrawingObjectShort& object : lent) object.status = kObjectOneOfSeveralSelected;
    lent[1].color1 = kRed, lent[2].color1 = kRed, lent[3].color1 = kBlue;
    const int32_t id = GETSYMBOLDRAWEDITARRAYPTR(lent.data());
    EXPECT_EQ(GETHIGHLIGHTEDOBJECTSFORECOLOR(id, 2), kRed);
    EXPECT_EQ(GETHIGHLIGHTEDOBJECTSFORECOLOR(id, 3), -1);
    EXPECT_EQ(SETHIGHLIGHTEDOBJECTSFORECOLOR(id, 2, kBlue), 2);
    EXPECT_EQ(lent[0].color1, 0) << "element 0 holds no object";
    EXPECT_EQ(GETHIGHLIGHTEDOBJECTSFORECOLOR(id, 3), kBlue);
    EXPECT_EQ(GETHIGHLIGHTEDOBJECTSFORECOLOR(999, 3), -1);
    EXPECT_EQ(SETHIGHLIGHTEDOBJECTSFORECOLOR(999, 3, kRed), 0);
}

// ---- Font sizes --------------------------------------------------------------------------------

TEST_F(SelectedObjects, ClosestFontSize) {
    struct Case {
        std::vector<int32_t> sizes;  // entry 0 first
        int32_t size;
        int32_t expected;
    };
    // 11 is one away from both 10 and 12, and the earlier entry wins. Entry 0 is no candidate, so
    // a size of 1 gives 8 and not 0, but it is the answer when no later entry is above 0.
    const Case cases[] = {
        {{0, 8, 10, 12}, 11, 10},  // the first of two equally near
        {{0, 8, 10, 12}, 13, 12},
        {{0, 8, 10, 12}, 1, 8},
        {{7, 0, -3}, 11, 7},       // none above 0: entry 0
        {{7}, 11, 7},
    };
    for (const Case& c : cases) {
        // The export takes the upper index, which is one less than the number of entries.
        const int32_t count = static_cast<int32_t>(c.sizes.size()) - 1;
        EXPECT_EQ(GETCLOSESTFONTSIZEINARRAY(c.sizes.data(), count, c.size), c.expected) << c.size;
    }
    EXPECT_EQ(GETCLOSESTFONTSIZEINARRAY(nullptr, 3, 11), 0);
}

// The boxes go from 11 to 10 and from 30 to 12, the largest listed. The line and the unselected
// text box keep 11. With an upper bound of 0 there is no size to choose from and the result is -1.
TEST_F(SelectedObjects, SelectedTextObjectsTakeTheClosestListedSize) {
    setLayer({{.kind = kObjectTextBox, .size = 11}, {.kind = kObjectLegendText, .size = 30},
              {.kind = kObjectLine, .size = 11}, {.kind = kObjectTextBox, .status = 0, .size = 11}});
    const std::array<int32_t, 4> sizes{0, 8, 10, 12};
    EXPECT_EQ(SETDOHIGHLIGHTEDTEXTBOXESTOCLOSESTFONTSIZE(sizes.data(), 0), -1);
    EXPECT_EQ(SETDOHIGHLIGHTEDTEXTBOXESTOCLOSESTFONTSIZE(sizes.data(), 3), 2);
    const std::array<int32_t, 4> got{object(1).values[kValueFontSize], object(2).values[kValueFontSize],
                                     object(3).values[kValueFontSize], object(4).values[kValueFontSize]};
    EXPECT_EQ(got, (std::array<int32_t, 4>{10, 12, 11, 11}));
}

// ---- Texts of text boxes -------------------------------------------------------------------------

TEST_F(SelectedObjects, TextBoxesAreComparedByTheirTexts) {
    struct Case {
        const char* name;
        std::vector<int32_t> indexes;  // of the selected text boxes
        int32_t expected;
    };
    // Entries 1 and 3 both read "same", so boxes with indexes 3 and 1 agree and the first box's
    // index, 3, is returned. An index of 0 counts as an empty text and agrees with the empty entry
    // 4.
    const Case cases[] = {
        {"EqualTextsAtOtherIndexes", {3, 1}, 3},
        {"DifferentTexts", {1, 2}, -1},
        {"NoIndexAndAnEmptyEntry", {0, 4}, 0},
        {"NoIndexAndAText", {-1, 1}, -1},
        {"NoTextBox", {}, 0},
    };
    for (const Case& c : cases) {
        // A line and an unselected box, both with text 2, come first in every case; if either were
        // compared, equal texts at 3 and 1 would no longer agree.
        std::vector<Object> objects{{.kind = kObjectLine, .text = 2}, {.kind = kObjectTextBox, .status = 0, .text = 2}};
        for (int32_t index : c.indexes) objects.push_back({.kind = kObjectTextBox, .text = index});
        setLayer(objects);
        texts() = {"", "same", "other", "same", ""};
        EXPECT_EQ(GETHIGHLIGHTEDTEXTBOXESTEXTARRAYINDEX(layerTable(), layerCount()), c.expected) << c.name;
    }
}

// Two blanks count as an empty text. Entry 2, "b", is removed and object 1 goes to index 0. Object
// 2 pointed at entry 3 and is lowered to 2, so it still shows "c", although it is not selected.
// Object 3 points below the gap and keeps 1. Object 4 had no text, so the count is 1.
TEST_F(SelectedObjects, AnEmptyTextRemovesTheEntriesAndLowersLaterIndexes) {
    setLayer({{.kind = kObjectTextBox, .text = 2}, {.kind = kObjectTextBox, .status = 0, .text = 3},
              {.kind = kObjectTextBox, .status = 0, .text = 1}, {.kind = kObjectTextBox, .text = 0}});
    texts() = {"", "a", "b", "c"};
    EXPECT_EQ(SETHIGHLIGHTEDTEXTBOXESTEXT(layerTable(), layerCount(), "  "), 1);
    EXPECT_EQ(texts(), (std::vector<std::string>{"", "a", "c"}));
    const std::array<int32_t, 4> indexes{object(1).values[kValueText], object(2).values[kValueText],
                                         object(3).values[kValueText], object(4).values[kValueText]};
    EXPECT_EQ(indexes, (std::array<int32_t, 4>{0, 2, 1, 0}));
}

// Object 1 has an entry, which is overwritten. Object 2 has index 0, so the text is appended as
// entry 3 and the object is pointed at it. The blanks around the word are kept, and "b", which
// belongs to an unselected box, stays.
TEST_F(SelectedObjects, ATextOverwritesOrIsAppended) {
    setLayer({{.kind = kObjectTextBox, .text = 1}, {.kind = kObjectTextBox, .text = 0},
              {.kind = kObjectLine, .text = 0}, {.kind = kObjectTextBox, .status = 0, .text = 2}});
    texts() = {"", "a", "b"};
    EXPECT_EQ(SETHIGHLIGHTEDTEXTBOXESTEXT(layerTable(), layerCount(), " new "), 2);
    EXPECT_EQ(texts(), (std::vector<std::string>{"", " new ", "b", " new "}));
    EXPECT_EQ(object(2).values[kValueText], 3);
    EXPECT_EQ(object(3).values[kValueText], 0) << "a line has no text";
}

} // namespace

} // namespace selected_objects_test
