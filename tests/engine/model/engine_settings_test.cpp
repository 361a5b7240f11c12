// Engine-wide settings through their exports: flags and stored values, the
// diagram size and rung-usage table, colour lookups, legend-bitmap slots and
// their release, the mouse and Escape queries, and bounding boxes.

#include "engine/state/colour_tables.h"
#include "engine/state/diagram_settings.h"
#include "engine/state/pane_tables.h"
#include "engine/state/rung_usage.h"
#include "tr10.h"

#include "engine/model/queries.h"
#include "platform/gdi/device_context.h"
#include "platform/handles/handle_registry.h"
#include "platform/user/input_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Key states belong to the process and not to the test, so they are reset before and after each
// one; a key left down would otherwise show up in a later query.
class EngineSettings : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests expect start values such as a flag of 0 and nine bitmap slots, so this call
        // has to come first.
        ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
        platform::user::resetInputState();
    }
    void TearDown() override { platform::user::resetInputState(); }
};

// One export both reads and writes: 2 returns the flag, another argument is stored as it is and
// returns 0. The flag therefore cannot be set to 2.
TEST_F(EngineSettings, DiagramModifiedFlagReadsWithTwoAndStoresAnythingElse) {
    struct Step {
        int32_t operation;
        int32_t flagAfter;
    };
    const Step steps[] = {{1, 1}, {5, 5}, {0, 0}, {-1, -1}};
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0);
    for (const Step& step : steps) {
        // The 0 returned here is not the old flag: storing 0 after 5 still returns 0, and it takes
        // the separate read with 2 to see the change.
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(step.operation), 0) << "storing " << step.operation;
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), step.flagAfter) << "after " << step.operation;
    }
}

TEST_F(EngineSettings, AutosaveFlagIsSetAndReset) {
    EXPECT_EQ(GETAUTOSAVEDIAGRAMMODIFIEDFLAG(), 0);
    SETAUTOSAVEDIAGRAMMODIFIEDFLAG();
    EXPECT_EQ(GETAUTOSAVEDIAGRAMMODIFIEDFLAG(), 1);
    RESETAUTOSAVEDIAGRAMMODIFIEDFLAG();
    EXPECT_EQ(GETAUTOSAVEDIAGRAMMODIFIEDFLAG(), 0);
}

TEST_F(EngineSettings, ValuesAreStoredAsGiven) {
    struct Case {
        const char* name;
        void (*set)(int32_t);
        // Lambdas without captures convert to plain function pointers, so settings read straight
        // from the engine state fit the same table as exported getters.
        int32_t (*get)();
    };
    const Case cases[] = {
        {"rung-number font size", SETRUNGNUMBERFONTSIZE, GETRUNGNUMBERFONTSIZE},
        {"rung-number justification", SETRUNGNUMBERJUSTIFICATION, GETRUNGNUMBERJUSTIFICATION},
        {"last pane used", SETLASTWINDOWUSEDINDEX, GETLASTWINDOWUSEDINDEX},
        {"grid layer shown", SETGLBDISPLAYGRIDLAYER, [] { return tr10::state::settings().gridLayerShown; }},
        {"drawing layer shown", SETGLBDISPLAYDRAWINGLAYER, [] { return tr10::state::settings().drawingLayerShown; }},
        {"grid layer locked", SETGLBDISPLAYGRIDLAYERLOCK, [] { return tr10::state::settings().gridLayerLocked; }},
        {"drawing layer locked", SETGLBDISPLAYDRAWINGLAYERLOCK,
         [] { return tr10::state::settings().drawingLayerLocked; }},
        {"split type", SETDLLSPLITSCREENTYPE, [] { return tr10::state::settings().splitType; }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.get(), 0) << c.name << " starts at 0";
        // The values 17 and -1 show that nothing is reduced to 0 or 1, and ending on 0 puts the
        // setting back to its start value.
        for (int32_t value : {17, -1, 0}) {
            c.set(value);
            EXPECT_EQ(c.get(), value) << c.name;
        }
    }
}

TEST_F(EngineSettings, RungUsageTableFollowsTheStoredDiagramSize) {
    const DiagramSize size{12, 7};
    SETDLLDIAGRAMSIZESTRUCTURE(&size);
    DiagramSize back{};
    GETDLLDIAGRAMSIZESTRUCTURE(&back);
    EXPECT_EQ(back.rungs, 12);
    EXPECT_EQ(back.columns, 7);

    SIZERUNGUSAGEARRAY();
    // The reference is to the table itself and stays good when it is re-sized; its records are
    // looked up again by index each time.
    std::vector<tr10::state::RungUsage>& usage = tr10::state::rungUsage();
    // Twelve rungs need 13 records, because rungs count from 1 and record 0 is extra.
    ASSERT_EQ(usage.size(), 13u);
    // A mark is left in one record so that a second sizing to the same 13 records can be seen to
    // clear it, not just to keep the length.
    usage[4].last[1] = 9;
    SIZERUNGUSAGEARRAY();
    EXPECT_EQ(usage[4].last[1], 0) << "re-sizing clears every record";

    const DiagramSize negative{-3, 7};
    SETDLLDIAGRAMSIZESTRUCTURE(&negative);
    // The sizing reads the stored diagram size, so a rung count of -3 reaches it here; the table
    // keeps its 13 records.
    SIZERUNGUSAGEARRAY();
    EXPECT_EQ(usage.size(), 13u) << "a negative rung count is refused";
}

TEST_F(EngineSettings, StandardColourLookupGivesTheFirstMatch) {
    // Each index gets its own colour, index + 1 in all three bytes, so index 3 holds 0x040404 and
    // index 15 holds 0x101010.
    for (int32_t index = 0; index < 16; ++index) SETDLLQBCOLORS(index, 0x010101 * (index + 1));
    // Index 9 loses its own colour to share that of index 3, and the lookup must give the lower of
    // the two.
    SETDLLQBCOLORS(9, 0x040404);  // shared with index 3
    // Writes just past either end must neither land in a neighbouring entry nor lengthen the
    // table, which is why its size is checked as well.
    SETDLLQBCOLORS(16, 0x777777);
    SETDLLQBCOLORS(-1, 0x777777);

    EXPECT_EQ(GETQBCOLORINDEXFROMCOLOR(0x040404), 3);
    EXPECT_EQ(GETQBCOLORINDEXFROMCOLOR(0x101010), 15);
    EXPECT_EQ(GETQBCOLORINDEXFROMCOLOR(0x777777), -1) << "indexes outside 0..15 store nothing";
    EXPECT_EQ(tr10::state::colours().standardColours.size(), 16u);
}

// The lookup covers entries 13 to 28 of row 0 and returns k = entry - 13, or -1 when no entry
// matches.
TEST_F(EngineSettings, SchemeLookupSearchesTheBasicEntriesOfTheScreenRow) {
    SchemeInfo screen{};
    SchemeInfo print{};
    for (int32_t entry = 0; entry < 64; ++entry) screen.colors[entry] = 1000 + entry;
    // Entries 15 and 20 now both hold 1015. They stand for k = 2 and k = 7, and the lower one is
    // expected.
    screen.colors[20] = screen.colors[15];
    print.colors[13] = 555;
    SETDLLSCHEMEINFO(0, &screen);
    SETDLLSCHEMEINFO(1, &print);
    // The print colours are also passed with row number 2, outside the screen row, and 555 must
    // still not be found.
    SETDLLSCHEMEINFO(2, &print);

    struct Case {
        const char* name;
        int32_t colour;
        int32_t expected;
    };
    const Case cases[] = {
        {"entry 13 is k = 0", 1013, 0},
        {"entry 28 is k = 15", 1028, 15},
        {"a shared colour gives the lower k", 1015, 2},
        {"entry 12 is not a basic colour", 1012, -1},
        {"entry 29 is not a basic colour", 1029, -1},
        {"the print row is not searched", 555, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(GETSCHEMEBASICCOLORINDEXFROMCOLOR(c.colour), c.expected) << c.name;
}

TEST_F(EngineSettings, CrossoverSettingsComeOutInTheLongForm) {
    XoverStructure settings;
    // Filling the structure with 0xFF bytes makes an untouched integer read as -1, so the zeros
    // below prove that the export wrote those fields.
    std::memset(&settings, 0xFF, sizeof settings);
    GETDLLXOVERSTRUCTURE(&settings);
    EXPECT_EQ(settings.markBoxSize[0], 15);
    EXPECT_EQ(settings.markBoxSize[1], 15);
    EXPECT_EQ(settings.markStyleCount, 0);
    EXPECT_EQ(settings.markStyles[2], 0);
}

TEST_F(EngineSettings, FormatTextWindowsAreStored) {
    SETDLLFORMATTEXTHWNDS(41, 42);
    EXPECT_EQ(tr10::state::panes().formatTextWindows, (std::vector<int32_t>{41, 42}));
}

class LegendBitmaps : public EngineSettings {
protected:
    // A bitmap selected into a memory device context, as the program makes it.
    static BitmapObject makeBitmapObject() {
        namespace gdi = platform::gdi;
        BitmapObject object{};
        object.memoryDc = gdi::createCompatibleDC(0);
        object.bitmap = gdi::createCompatibleBitmap(object.memoryDc, 4, 4);
        // Windows GDI does not delete a bitmap while it is selected into a device context. The
        // object it displaced is kept so that it can be selected back before the release.
        object.previousObject = gdi::selectObject(object.memoryDc, object.bitmap);
        return object;
    }

    // True only when both handles are gone. A false result therefore means that at least one of
    // them is left, not that both are.
    static bool isReleased(const BitmapObject& object) {
        return !platform::handles().contains(object.bitmap) && !platform::handles().contains(object.memoryDc);
    }

    static BitmapObject slot(int32_t n) {
        // The -1 values survive if the export writes nothing, which tells a slot outside the table
        // from a cleared slot, whose fields are 0.
        BitmapObject object{-1, -1, -1};
        GETDLLBITMAPOBJECTARRAY(n, &object);
        return object;
    }
};

TEST_F(LegendBitmaps, SlotsAreSizedClearedAndKept) {
    EXPECT_EQ(GETUBBITMAPOBJECTARRAY(), 9);
    const BitmapObject object{1, 2, 3};
    SETDLLBITMAPOBJECTARRAY(4, &object);
    EXPECT_EQ(slot(4).memoryDc, 2);
    // The bound is the highest slot number, so slot 4 still exists after shrinking from 9 to 4 and
    // reads as 0 and not -1.
    SIZEDLLBITMAPOBJECTARRAY(4);
    EXPECT_EQ(GETUBBITMAPOBJECTARRAY(), 4);
    EXPECT_EQ(slot(4).bitmap, 0) << "sizing clears every slot";

    SETDLLBITMAPOBJECTARRAY(5, &object);
    EXPECT_EQ(slot(5).bitmap, -1) << "slots outside the table are left alone";
    SIZEDLLBITMAPOBJECTARRAY(-1);
    EXPECT_EQ(GETUBBITMAPOBJECTARRAY(), 4) << "a negative bound is refused";
}

// Releasing a slot destroys its bitmap and its device context and zeroes the three stored values,
// so the slot no longer refers to handles that are gone.
TEST_F(LegendBitmaps, DeletingReleasesTheHandlesAndClearsTheSlot) {
    const BitmapObject object = makeBitmapObject();
    SETDLLBITMAPOBJECTARRAY(3, &object);
    DELETEBITMAPOBJECTBITMAP(3);
    EXPECT_TRUE(isReleased(object));
    const BitmapObject cleared = slot(3);
    EXPECT_EQ(cleared.bitmap, 0);
    EXPECT_EQ(cleared.memoryDc, 0);
    EXPECT_EQ(cleared.previousObject, 0);
    EXPECT_TRUE(platform::handles().contains(object.previousObject)) << "the saved object stays";
}

TEST_F(LegendBitmaps, SlotZeroAndSlotsOutsideAreNeverReleased) {
    const BitmapObject object = makeBitmapObject();
    // Slot 0 can be stored and read like the others, but neither the single release nor the
    // release of all touches it.
    SETDLLBITMAPOBJECTARRAY(0, &object);
    DELETEBITMAPOBJECTBITMAP(0);
    // The table has slots 0 to 9 here, so 10 and -1 are the nearest numbers outside it.
    DELETEBITMAPOBJECTBITMAP(10);
    DELETEBITMAPOBJECTBITMAP(-1);
    EXPECT_EQ(slot(0).bitmap, object.bitmap);
    EXPECT_FALSE(isReleased(object));
    DELETEALLBITMAPOBJECTBITMAPS();
    EXPECT_FALSE(isReleased(object)) << "releasing all is slots 1 to 9";
}

TEST_F(LegendBitmaps, DeletingAllReleasesSlotsOneToNine) {
    // The table is made one slot larger than usual to show that the release covers the fixed range
    // 1 to 9 and does not follow the table's bound.
    SIZEDLLBITMAPOBJECTARRAY(10);
    std::vector<BitmapObject> objects;
    for (int32_t n = 1; n <= 10; ++n) {
        objects.push_back(makeBitmapObject());
        SETDLLBITMAPOBJECTARRAY(n, &objects.back());
    }
    DELETEALLBITMAPOBJECTBITMAPS();
    for (int32_t n = 1; n <= 9; ++n) {
        // The handles are checked from the test's own copies, because the slots have been cleared
        // by then.
        EXPECT_TRUE(isReleased(objects[static_cast<size_t>(n - 1)])) << n;
        EXPECT_EQ(slot(n).bitmap, 0) << n;
    }
    EXPECT_FALSE(isReleased(objects[9])) << "slot 10 is not one of the nine";
}

// The answer is one button even when several are down: left wins over right and right over middle,
// so right and middle together give 2.
TEST_F(EngineSettings, MouseButtonIsTheFirstOfLeftRightMiddle) {
    using namespace platform::user;
    struct Case {
        const char* name;
        bool left;
        bool right;
        bool middle;
        int32_t expected;
    };
    const Case cases[] = {
        {"none", false, false, false, 0},     {"left", true, false, false, 1},
        {"right", false, true, false, 2},     {"middle", false, false, true, 3},
        {"left and right", true, true, false, 1}, {"right and middle", false, true, true, 2},
    };
    for (const Case& c : cases) {
        // A press stays latched after it has been set, so without this reset a button from one
        // case could be reported in the next.
        resetInputState();
        setKeyDown(VK_LBUTTON, c.left);
        setKeyDown(VK_RBUTTON, c.right);
        setKeyDown(VK_MBUTTON, c.middle);
        EXPECT_EQ(GETMOUSEBUTTON(), c.expected) << c.name;
    }
}

// A press that is already over stays latched until that button is asked about. The first query
// finds left down and returns without asking about right, so the right click is still there for
// the second query. By the third both latches are used up.
TEST_F(EngineSettings, MouseButtonSeesAShortClickOnceAndKeepsLaterLatches) {
    using namespace platform::user;
    setKeyDown(VK_RBUTTON, true);
    setKeyDown(VK_RBUTTON, false);
    setKeyDown(VK_LBUTTON, true);
    EXPECT_EQ(GETMOUSEBUTTON(), 1) << "left is asked first";
    setKeyDown(VK_LBUTTON, false);
    EXPECT_EQ(GETMOUSEBUTTON(), 2) << "the right click was not asked about yet";
    EXPECT_EQ(GETMOUSEBUTTON(), 0);
}

TEST_F(EngineSettings, EscapeCountsOnlyWhileDown) {
    using namespace platform::user;
    EXPECT_EQ(GETESCKEY(), 0);
    setKeyDown(VK_ESCAPE, true);
    EXPECT_EQ(GETESCKEY(), 1);
    EXPECT_EQ(GETESCKEY(), 1);
    // Escape goes up, down and up again between two queries. Unlike a mouse button, the short
    // press in between is not reported.
    setKeyDown(VK_ESCAPE, false);
    setKeyDown(VK_ESCAPE, true);
    setKeyDown(VK_ESCAPE, false);
    EXPECT_EQ(GETESCKEY(), 0) << "a press already over does not count";
}

// The box is left, top, right, bottom and only ever grows. The line from (5, 7) to (20, -3) moves
// the top to -3 and the right to 20 and leaves the rest.
TEST_F(EngineSettings, ObjectBoundsTakeInTheObjectsPoints) {
    struct Case {
        const char* name;
        uint8_t kind;
        int16_t x1, y1, x2, y2;
        // The empty box starts with a large left and top and with 0 for right and bottom, so the
        // first object replaces all four. Its corners may come in either order: x values 8 and 2
        // give a left of 2 and a right of 8.
        int32_t box[4];
        int32_t expected[4];
    };
    const Case cases[] = {
        {"a point inside", 1, 5, 7, 90, 90, {0, 0, 10, 10}, {0, 0, 10, 10}},
        {"a point outside uses only its first point", 1, -4, 12, 90, 90, {0, 0, 10, 10}, {-4, 0, 10, 12}},
        {"a line grows the box", 2, 5, 7, 20, -3, {0, 0, 10, 10}, {0, -3, 20, 10}},
        {"an empty box takes the object", 3, 8, 9, 2, 30, {32676, 32676, 0, 0}, {2, 9, 8, 30}},
    };
    for (const Case& c : cases) {
        DrawingObjectShort object{};
        object.kind = c.kind;
        object.values[0] = c.x1;
        object.values[1] = c.y1;
        object.values[2] = c.x2;
        object.values[3] = c.y2;
        int32_t box[4] = {c.box[0], c.box[1], c.box[2], c.box[3]};
        // The four sides are passed by pointer and updated in place, so each case works on a copy
        // of its starting box.
        GETOBJECTBOUNDRIES(&object, &box[0], &box[1], &box[2], &box[3]);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(box[i], c.expected[i]) << c.name << ", value " << i;
    }
    int32_t value = 0;
    // A null object leaves the sides as they were.
    GETOBJECTBOUNDRIES(nullptr, &value, &value, &value, &value);
    EXPECT_EQ(value, 0);
}

// Positions count from 1 and entry 0 is not searched, so 0 can serve as "not found". In {0, 5, 7,
// 5} the key 5 gives 1 and not 3. An empty table gives 0 as well.
TEST(FindLongInArray, GivesTheFirstPositionFromOne) {
    struct Case {
        const char* name;
        std::vector<int32_t> values;
        int32_t key;
        int32_t expected;
    };
    const Case cases[] = {
        {"first of two", {0, 5, 7, 5}, 5, 1},
        {"later entry", {0, 5, 7, 5}, 7, 2},
        {"entry 0 is not searched", {9, 5}, 9, 0},
        {"absent", {0, 5}, 6, 0},
        {"empty table", {}, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(tr10::model::findLongInArray(c.values, c.key), c.expected) << c.name;
}

} // namespace
