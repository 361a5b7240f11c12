// Per-pane records through their exports: the argument orders of each group,
// which panes each table has, single geometry values and 16-bit scrolls.

#include "engine/state/pane_tables.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Stores recognisable records through the per-pane exports and checks that they come back byte for
// byte from the same pane and from no other. filledWith builds the records, same compares them,
// and checkPaneTable runs one store-and-read sequence over tables of different record types.
// Several tests also expect zeros in panes they have not written, so each starts from the LIBMAIN
// call in SetUp. Where a test needs to look at stored state itself, it goes through
// tr10::state::panes().
template <class Record>
Record filledWith(int32_t tag) {
    Record record;
    // Each 32-bit word gets its own value, tag * 100 plus its index, so tag 3 gives 300, 301 and
    // so on. Records with different tags differ in every word as long as they have no more than
    // 100 words. A size that is not a multiple of 4 would leave the last bytes unset.
    for (size_t i = 0; i < sizeof record / sizeof(int32_t); ++i) {
        const int32_t value = tag * 100 + static_cast<int32_t>(i);
        std::memcpy(reinterpret_cast<char*>(&record) + i * sizeof value, &value, sizeof value);
    }
    return record;
}

// Compares raw bytes, padding included, so both records need every byte set, as filledWith or a
// whole-record copy does.
template <class Record>
bool same(const Record& a, const Record& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class PaneSettings : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(LIBMAIN(0, 1, 0), 1); }
};

// Stores a different record in every pane the table has, reads each back,
// and checks that a pane beyond the table neither stores nor fills.
template <class Record>
void checkPaneTable(const char* name, int32_t lastPane, void (*store)(int32_t, const Record*),
                    void (*copy)(int32_t, Record*)) {
    // Every pane is written before the first is read, so a store that landed in a neighbouring
    // pane would show up.
    for (int32_t pane = 0; pane <= lastPane; ++pane) {
        const Record record = filledWith<Record>(pane + 1);
        store(pane, &record);
    }
    for (int32_t pane = 0; pane <= lastPane; ++pane) {
        Record back{};
        copy(pane, &back);
        EXPECT_TRUE(same(back, filledWith<Record>(pane + 1))) << name << " pane " << pane;
    }
    // Tag 9 is offered to a pane on either side of the table and the reading buffer holds tag 7.
    // The buffer must still hold tag 7 afterwards; zeros would mean that the getter had cleared
    // it.
    for (int32_t pane : {-1, lastPane + 1}) {
        const Record record = filledWith<Record>(9);
        store(pane, &record);
        Record back = filledWith<Record>(7);
        copy(pane, &back);
        EXPECT_TRUE(same(back, filledWith<Record>(7))) << name << " pane " << pane << " is left alone";
    }
    // Nothing is compared after these two calls; they just have to return.
    store(0, nullptr);
    copy(0, nullptr);
}

TEST_F(PaneSettings, PaneRecordsKeepOneRecordPerPane) {
    // Geometry and symbol sizes take (record, pane) and have the 100 % pane 2.
    checkPaneTable<DisplayStructure>(
        "display", 2, [](int32_t pane, const DisplayStructure* r) { SETDLLDISPLAYSTRUCTURE(r, pane); },
        [](int32_t pane, DisplayStructure* r) { GETDLLDISPLAYSTRUCTURE(r, pane); });
    checkPaneTable<SymbolSizeStructure>(
        "symbol sizes", 2, [](int32_t pane, const SymbolSizeStructure* r) { SETDLLSYMBOLSIZESTRUCTURE(r, pane); },
        [](int32_t pane, SymbolSizeStructure* r) { GETDLLSYMBOLSIZESTRUCTURE(r, pane); });
    // Text styles take (pane, record) and have panes 0 and 1 only.
    checkPaneTable<FontOptions>("description", 1, SETDLLDESCRIPTIONSTRUCTURE, GETDLLDESCRIPTIONSTRUCTURE);
    checkPaneTable<FontOptions>("wire id", 1, SETDLLWIREIDSTRUCTURE, GETDLLWIREIDSTRUCTURE);
    checkPaneTable<FontOptions>("terminal id", 1, SETDLLTERMINALIDSTRUCTURE, GETDLLTERMINALIDSTRUCTURE);
}

TEST_F(PaneSettings, ReferenceTextStylesAreSeparateFromThePanes) {
    const FontOptions description = filledWith<FontOptions>(1);
    const FontOptions wireId = filledWith<FontOptions>(2);
    const FontOptions terminalId = filledWith<FontOptions>(3);
    SETDLLDESCRIPTIONZOOM100STRUCTURE(&description);
    SETDLLWIREIDZOOM100STRUCTURE(&wireId);
    SETDLLTERMINALIDZOOM100STRUCTURE(&terminalId);

    // The same buffer is reused for all the reads, so each getter has to replace what the one
    // before it left there.
    FontOptions back{};
    GETDLLDESCRIPTIONZOOM100STRUCTURE(&back);
    EXPECT_TRUE(same(back, description));
    GETDLLWIREIDZOOM100STRUCTURE(&back);
    EXPECT_TRUE(same(back, wireId));
    GETDLLTERMINALIDZOOM100STRUCTURE(&back);
    EXPECT_TRUE(same(back, terminalId));
    GETDLLDESCRIPTIONSTRUCTURE(0, &back);
    EXPECT_TRUE(same(back, FontOptions{})) << "the pane styles are derived elsewhere";
    // The expected text is the first word of the terminal-id record, 3 * 100 + 0.
    EXPECT_STREQ(DEBUGGETVALUE(), "300") << "the diagnostic reads the 100 % terminal-id font";
}

using ValueGetter = int32_t (*)(int32_t);

TEST_F(PaneSettings, SingleGeometryValuesReadTheirOwnField) {
    // Tags 5 and 6 give the two records separate ranges, 500 upwards and 600 upwards. A getter
    // that read a neighbouring field or the other record would return a different number.
    const DisplayStructure display = filledWith<DisplayStructure>(5);
    const SymbolSizeStructure sizes = filledWith<SymbolSizeStructure>(6);
    SETDLLDISPLAYSTRUCTURE(&display, 2);
    SETDLLSYMBOLSIZESTRUCTURE(&sizes, 2);

    struct Case {
        const char* name;
        ValueGetter get;
        int32_t expected;
    };
    const Case cases[] = {
        {"cell width", GETDISPLAYCELLSIZEX, display.cellWidth},
        {"cell height", GETDISPLAYCELLSIZEY, display.cellHeight},
        {"total width", GETDISPLAYTOTALSIZEX, display.totalWidth},
        {"total height", GETDISPLAYTOTALSIZEY, display.totalHeight},
        {"left margin", GETDISPLAYLEFTMARGIN, display.leftMargin},
        {"upper margin", GETDISPLAYUPPERMARGIN, display.upperMargin},
        {"right margin", GETDISPLAYRIGHTMARGIN, display.rightMargin},
        {"lower margin", GETDISPLAYLOWERMARGIN, display.lowerMargin},
        {"overlap", GETDISPLAYOVERLAPSIZE, display.overlap},
        {"symbol size", GETSYMBOLSIZE, sizes.symbolSize},
        {"horizontal line", GETSYMBOLHORIZLINE, sizes.horizontalLineLength},
        {"vertical line", GETSYMBOLVERTLINE, sizes.verticalLineLength},
    };
    // Only pane 2 was stored. Pane 0 exists but still holds zero, and pane 3 lies outside the
    // table, where the getters answer 0 as well.
    for (const Case& c : cases) {
        EXPECT_EQ(c.get(2), c.expected) << c.name;
        EXPECT_EQ(c.get(0), 0) << c.name << " of another pane";
        EXPECT_EQ(c.get(3), 0) << c.name << " outside the table";
    }
}

TEST_F(PaneSettings, ScrollValuesAreSixteenBitsPerPaneAndAxis) {
    // 40000 does not fit a signed 16-bit value and comes back as 40000 - 65536 = -25536. Pane 1
    // gets a vertical value alone, so its horizontal 0 shows that the axes are stored apart.
    SETDLLVSCROLLGLOBALS(40000, 0);
    SETDLLHSCROLLGLOBALS(123, 0);
    SETDLLVSCROLLGLOBALS(-7, 1);
    SETDLLVSCROLLGLOBALS(55, 2);
    EXPECT_EQ(GETDLLVSCROLL(0), 40000 - 65536);
    EXPECT_EQ(GETDLLHSCROLL(0), 123);
    EXPECT_EQ(GETDLLVSCROLL(1), -7);
    EXPECT_EQ(GETDLLHSCROLL(1), 0);
    EXPECT_EQ(GETDLLVSCROLL(2), 0) << "no scroll value for the 100 % reference";
}

TEST_F(PaneSettings, PictureBoxesAndBackBuffersAreStored) {
    // After the pane come the device context, the window and the scaled width and height; 11 and
    // 22 differ so that swapping the two handles would be noticed. Pane 3 is past the last picture
    // box.
    SETDLLPICTUREBOXARRAY(2, 11, 22, 330, 440);
    SETDLLPICTUREBOXARRAY(3, 1, 1, 1, 1);
    const PictureBoxInfo& box = tr10::state::panes().pictureBoxes[2];
    EXPECT_EQ(box.window, 22);
    EXPECT_EQ(box.deviceContext, 11);
    EXPECT_EQ(box.scaleWidth, 330);
    EXPECT_EQ(box.scaleHeight, 440);

    const BitmapObject buffer{5, 6, 7};
    SETDLLBITMAPARRAY(1, &buffer);
    // There are two back buffers, for panes 0 and 1, so index 2 is out of range and must not make
    // the table grow.
    SETDLLBITMAPARRAY(2, &buffer);
    EXPECT_TRUE(same(tr10::state::panes().backBuffers[1], buffer));
    EXPECT_EQ(tr10::state::panes().backBuffers.size(), 2u);
}

TEST_F(PaneSettings, VisibleRangeStartsAreSignExtended) {
    // The range is written through a reference straight into the engine's state, and the exports
    // then read it. The column start of -1 has to keep its sign in the 32-bit result, and pane 2
    // has no range and gives 0.
    DisplayStartStop& range = tr10::state::panes().visibleRanges[1];
    range.firstRung = 12;
    range.firstColumn = -1;
    EXPECT_EQ(GETDLLDISPLAYSTARTSTOPRUNGSTART(1), 12);
    EXPECT_EQ(GETDLLDISPLAYSTARTSTOPCOLSTART(1), -1);
    EXPECT_EQ(GETDLLDISPLAYSTARTSTOPRUNGSTART(2), 0);
}

} // namespace
