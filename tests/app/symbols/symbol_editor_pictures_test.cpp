/*
 * Checks the small decisions behind the editor's display: which status sentence to show, where the
 * connection markers stand and which point a marker's tip belongs to. The functions under test get
 * all they need as arguments, so no fixture, engine or widget has to be started and the tests can
 * run in any order.
 */
#include "app/symbols/symbol_editor_pictures.h"

#include <gtest/gtest.h>

namespace {

using symbols::GridCursor;
using symbols::StatusSituation;

// Indexed by object kind, so entry 0 stays empty, as do the kinds that the cases below don't use.
std::array<QString, 21> kindNames() {
    std::array<QString, 21> names;
    names[1] = "Point";
    names[2] = "Line";
    names[3] = "Rectangle";
    names[5] = "Ellipse";
    names[7] = "Arc";
    names[10] = "Text Frame";
    return names;
}

TEST(SymbolEditorStatusText, ChosenFromToolArcStepCurrentObjectCursorAndButton) {
    struct Case {
        const char* name;
        StatusSituation situation;
        const char* text;
    };
    // Fields: tool, arc step, current object's kind, group container, cursor, button down.
    const Case cases[] = {
        {"arc step 1", {7, 1, 0, false, GridCursor::Default, false},
         "Select Starting Point Of Arc.  [Press ESC To Cancel]"},
        {"arc step 2 with the button down", {7, 2, 0, false, GridCursor::Default, true},
         "Select Ending Point Of Arc, Counter-Clockwise From Starting Point.  [Press ESC To Cancel]"},
        {"arc tool, button down", {7, 0, 0, false, GridCursor::Default, true}, "Sizing Arc Boundry ..."},
        {"arc tool, button up", {7, 0, 0, false, GridCursor::Default, false}, "Create An Arc"},
        {"dot tool, button down", {1, 0, 0, false, GridCursor::Default, true}, "Setting Point ..."},
        {"dot tool, button up", {1, 0, 0, false, GridCursor::Default, false}, "Create A Point"},
        {"rectangle tool, button down", {3, 0, 0, false, GridCursor::Default, true}, "Sizing Rectangle ..."},
        {"text tool with an object current", {10, 0, 3, false, GridCursor::Move, false}, "Create A Text Frame"},
        {"pointer, nothing current", {0, 0, 0, false, GridCursor::Move, true}, "Pointer"},
        {"moving an object", {0, 0, 5, false, GridCursor::Move, true}, "Moving Ellipse ..."},
        {"moving the group", {0, 0, 3, true, GridCursor::Move, true}, "Moving group ..."},
        {"move an object", {0, 0, 2, false, GridCursor::Move, false}, "Move Line."},
        {"move the group", {0, 0, 3, true, GridCursor::Move, false}, "Move group."},
        {"resizing", {0, 0, 3, false, GridCursor::Resize, true}, "Resizing Rectangle ..."},
        {"resize", {0, 0, 3, false, GridCursor::Resize, false}, "Resize Rectangle."},
        {"an object selected", {0, 0, 10, false, GridCursor::Default, true}, "Text Frame selected."},
        {"the group selected", {0, 0, 3, true, GridCursor::Default, false}, "Group selected."},
    };
    // The rows fix an order of precedence. An arc step wins over the button, and a tool wins over
    // a current object, as in the text tool row with kind 3 current. With tool 0 and no object the
    // text is "Pointer", even with the Move cursor and the button down. Otherwise the cursor picks
    // moving, resizing or selected, the button picks the "-ing ..." form, and the container flag
    // replaces the kind's name with "group".
    for (const Case& c : cases) {
        EXPECT_EQ(symbols::SymbolEditorStatusText(c.situation, kindNames()).toStdString(), c.text) << c.name;
    }
}

TEST(SymbolEditorStatusText, TheSelectedNameStartsUpperCase) {
    std::array<QString, 21> names;
    // Given in lower case on purpose: the sentence begins with the name, so its first letter has
    // to be raised.
    names[4] = "filled rectangle";
    EXPECT_EQ(symbols::SymbolEditorStatusText({0, 0, 4, false, GridCursor::Default, false}, names),
              "Filled rectangle selected.");
}

TEST(SymbolEditorMarkers, PlacesBesideTheGridFrame) {
    const QRect frame(15, 15, 311, 311);
    // Worked from a marker size of 12: left is 15 - 12 - 1 = 2, right is 15 + 311 + 1 = 327, the
    // lower row is 15 + 311 - 12 = 314, and the middle row is 15 + 299 / 2 = 164 in whole numbers.
    const QPoint expected[] = {{2, 314}, {2, 15}, {327, 314}, {327, 15}, {2, 164}, {327, 164}};
    for (int32_t point = 1; point <= 6; ++point) {
        EXPECT_EQ(symbols::ConnectionMarkerPlace(point, frame, 12), expected[point - 1]) << "point " << point;
    }
}

TEST(SymbolEditorMarkers, OnlyClasses27And60SwapTheTipsOfPoints3And6WithOption2) {
    SymbolProperties set{};
    // Option 2 is the word at index 1, since the options are counted from one and the array from
    // zero.
    set.propertyWords[1] = 1;
    const SymbolProperties clear{};
    for (int32_t symbolClass : {27, 60}) {
        EXPECT_EQ(symbols::MarkerTipPoint(symbolClass, 3, set), 6);
        EXPECT_EQ(symbols::MarkerTipPoint(symbolClass, 6, set), 3);
        // Point 5 stays itself even with the option set; only the pair 3 and 6 trades places.
        EXPECT_EQ(symbols::MarkerTipPoint(symbolClass, 5, set), 5);
        EXPECT_EQ(symbols::MarkerTipPoint(symbolClass, 3, clear), 3);
    }
    EXPECT_EQ(symbols::MarkerTipPoint(28, 3, set), 3);
}

} // namespace
