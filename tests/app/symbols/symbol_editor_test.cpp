/*
 * Covers a symbol's life in the editor before and around drawing: sizing the tables, deciding
 * whether a class may be edited, setting frames and labels, shifting and comparing objects, and
 * loading from a library. A load fills a working and a reference copy, and later differences
 * between the two count as changes. The engine reaches the working list through a table id, so
 * that id must follow the list when it moves in memory. The first fixture supplies fresh tables
 * and recorded messages; the second adds a library file on disk.
 */
#include "app/symbols/draw_object_record.h"
#include "app/symbols/symbol_editor_state.h"
#include "app/symbols/symbol_editor_symbol.h"
#include "app/symbols/symbol_grid.h"

#include "app/base/program_state.h"
#include "app/base/symbol_library_edit.h"
#include "tests/app/base/library_workplace.h"
#include "tests/support/library_builder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace symbols;
using platform::kernel::FileLock;
using shell::Program;

// Builds an object in frame 1 with fixed colours. Values not given stay zero, and the copy has no
// bound of its own, so a caller passes ten at most.
DrawingObjectShort objectOf(int16_t list, uint8_t kind, std::initializer_list<int16_t> values) {
    DrawingObjectShort object{};
    object.optionBits = list;
    object.group = 1;
    object.kind = kind;
    std::copy(values.begin(), values.end(), object.values);
    object.color1 = 4;
    object.color2 = 15;
    return object;
}

class SymbolEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        library_tests::startEngine();
        SizeSymbolEditorTables();
    }
    SymbolEditorState& state() { return EditorState(); }

    library_tests::LibraryWorkplace m_place;
};

TEST_F(SymbolEditorTest, TheTablesStartEmptyAndTheEngineFollowsTheWorkingListWhenItMoves) {
    // Leaves an object and another frame behind, so the next sizing has something to reset.
    state().working.push_back(objectOf(0, 2, {1}));
    state().currentFrame = 3;
    SizeSymbolEditorTables();
    // An empty list still has entry 0, which keeps the real objects counted from 1.
    EXPECT_EQ(state().working.size(), 1u);
    EXPECT_EQ(state().reference.size(), 1u);
    EXPECT_EQ(state().currentFrame, 1);
    EXPECT_NE(state().workingTableId, 0);

    // Past the room made at start the list moves; the object last added must
    // be the one the engine finds by the id.
    const size_t room = state().working.capacity();
    DrawingObjectShort selected = objectOf(0, 2, {5});
    // The list already holds entry 0, so adding as many objects as the capacity must go one past
    // it and force the vector to reallocate. That makes earlier element addresses invalid.
    for (size_t k = 1; k <= room; ++k) AppendWorkingObject(state(), objectOf(0, 2, {1}));
    selected.status = 1;
    const int32_t last = AppendWorkingObject(state(), selected);
    ASSERT_GT(state().working.capacity(), room);
    // The selected object is appended after the move, so a table id still tied to the old memory
    // would not find it at this index.
    EXPECT_EQ(FINDOBJECTWITHSTATUS(state().workingTableId, last, 0, 1, 0), last);
}

TEST_F(SymbolEditorTest, OnlySystemSymbolsAreRefusedWithTheirMessage) {
    for (const int32_t classType : {1, 2, 10, 14, 21}) EXPECT_EQ(CheckSymbolEditable(classType), 1) << classType;
    EXPECT_TRUE(m_place.requests().empty());
    // Each refused class shows its own message, which is why two requests are expected at the end.
    // The accepted classes above show none.
    for (const int32_t classType : {12, 13}) {
        EXPECT_EQ(CheckSymbolEditable(classType), 0) << classType;
        ASSERT_FALSE(m_place.requests().empty());
        EXPECT_EQ(m_place.requests().back().text, "This is a system symbol and cannot be edited.");
        EXPECT_EQ(m_place.requests().back().style, platform::user::MB_OK | platform::user::MB_ICONASTERISK);
        EXPECT_EQ(m_place.requests().back().caption, "The Trellisande");
    }
    EXPECT_EQ(m_place.requests().size(), 2u);
}

TEST_F(SymbolEditorTest, TheClassGivesFramesAndALabelByTheTypeNameRule) {
    // Type names are padded to 30 characters as table entries, and the label must come out without
    // that padding.
    Program().tables.ClassTypeTable[5].name = QString("Common Point").leftJustified(30);
    Program().tables.ClassTypeTable[10].name = QString("Contact").leftJustified(30);
    Program().tables.ClassTypeTable[19].name = QString();
    const struct {
        int32_t classType;
        int32_t symbolClass;
        int32_t frames;
        const char* caption;
        const char* label;
    } cases[] = {
        {5, 6, 1, "1 Frame", "Common Point"},
        {10, 24, 2, "2 Frames", "Contact  -  Normally Open Contact"},
        {19, 38, 3, "3 Frames", "Three-Position Selector Head"},
    };
    // The label has three forms: the type name alone, type and class names joined by a dash, or
    // the class name alone when the type name is empty, as for type 19.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Beyond any frame count in the rows, so the current frame has to be brought down, here to
        // 1, 2 and 3.
        state().currentFrame = 8;
        SetSymbolClassValues(state(), c.symbolClass);
        EXPECT_EQ(state().frameCount, c.frames);
        EXPECT_EQ(state().currentFrame, c.frames);
        EXPECT_EQ(FrameCountCaption(state().frameCount), c.caption);
        EXPECT_EQ(SymbolClassLabel(c.classType, c.symbolClass), c.label);
    }
}

// How many points move depends on the kind: one pair for a dot, two for a line, four for an arc.
// The 9s fill places that the kind doesn't use and must come through unchanged, and so must the
// last two values, which are line style and width.
TEST_F(SymbolEditorTest, ShiftingMovesTheUsedPointsOfListZeroOnly) {
    const EditorObjectList objects = {
        DrawingObjectShort{},
        objectOf(0, kDotObject, {3, 4, 9, 9, 9, 9, 9, 9, 1, 2}),
        objectOf(0, 2, {3, 4, 5, 6, 9, 9, 9, 9, 1, 2}),
        objectOf(0, kArcObject, {3, 4, 5, 6, 7, 8, 9, 10, 1, 2}),
        objectOf(1, 2, {3, 4, 5, 6, 9, 9, 9, 9, 1, 2}),
    };
    const std::vector<std::vector<int16_t>> expected = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {5, 6, 9, 9, 9, 9, 9, 9, 1, 2},
        {5, 6, 7, 8, 9, 9, 9, 9, 1, 2},
        {5, 6, 7, 8, 9, 10, 11, 12, 1, 2},
        {3, 4, 5, 6, 9, 9, 9, 9, 1, 2},
    };
    EditorObjectList shifted;
    ShiftObjectsToGrid(objects, shifted, 2);
    ASSERT_EQ(shifted.size(), objects.size());
    for (size_t k = 0; k < shifted.size(); ++k) {
        EXPECT_EQ(std::vector<int16_t>(std::begin(shifted[k].values), std::end(shifted[k].values)), expected[k]) << k;
        EXPECT_EQ(shifted[k].color1, objects[k].color1) << k;
    }
}

// Any difference counts, even one that doesn't alter the drawing, such as a selection. A
// comparison that skipped a field would let that edit pass as no change.
TEST_F(SymbolEditorTest, EveryFieldOfAnObjectOrThePropertiesCountsAsAChange) {
    const EditorObjectList reference = {DrawingObjectShort{}, objectOf(0, 2, {1, 2, 3, 4}), objectOf(0, 4, {5})};
    const struct {
        const char* name;
        std::function<void(EditorObjectList&)> change;
    } objectCases[] = {
        {"an object added", [](EditorObjectList& l) { l.push_back(l[1]); }},
        {"an object selected", [](EditorObjectList& l) { l[2].status = 1; }},
        {"a display flag", [](EditorObjectList& l) { l[1].lookFlags = 4; }},
        {"the frame", [](EditorObjectList& l) { l[1].group = 2; }},
        {"the picture list", [](EditorObjectList& l) { l[1].optionBits = 1; }},
        {"the kind", [](EditorObjectList& l) { l[1].kind = 3; }},
        {"the line width", [](EditorObjectList& l) { l[2].values[9] = 2; }},
        {"the fill colour", [](EditorObjectList& l) { l[2].color2 = 0; }},
    };
    // Equal lists must not differ; without this check a function that always answered true would
    // pass the rows below.
    EXPECT_FALSE(DrawObjectsDiffer(reference, reference));
    for (const auto& c : objectCases) {
        // A new copy for each row, so that a difference found comes from that row's change alone.
        EditorObjectList working = reference;
        c.change(working);
        EXPECT_TRUE(DrawObjectsDiffer(working, reference)) << c.name;
    }

    SymbolProperties saved{};
    // Text fields are filled with blanks, not zeros, so the part number row changes a blank to a
    // letter.
    std::memset(saved.propertyText1, ' ', sizeof saved.propertyText1);
    const struct {
        const char* name;
        std::function<void(SymbolProperties&)> change;
    } propertyCases[] = {
        {"a part number", [](SymbolProperties& p) { p.propertyText1[0] = 'A'; }},
        {"the company number", [](SymbolProperties& p) { p.propertyText2[39] = 'B'; }},
        {"the cost", [](SymbolProperties& p) { p.costHigh = 1; }},
        {"an option", [](SymbolProperties& p) { p.propertyWords[1] = 1; }},
        {"a reserved value", [](SymbolProperties& p) { p.propertyValues[1] = 7; }},
    };
    EXPECT_FALSE(SymbolPropertiesDiffer(saved, saved));
    for (const auto& c : propertyCases) {
        SymbolProperties current = saved;
        c.change(current);
        EXPECT_TRUE(SymbolPropertiesDiffer(current, saved)) << c.name;
    }
}

// A unit is ten pixels wide and the division rounds down: 9 gives 0, 10 and 19 give 1, and 309
// gives 30.
TEST_F(SymbolEditorTest, OneGridPointBecomesTheUnitsItLiesIn) {
    const struct {
        PanePoint pixel;
        PanePoint unit;
    } cases[] = {{{0, 9}, {0, 0}}, {{10, 19}, {1, 1}}, {{154, 309}, {15, 30}}};
    for (const auto& c : cases) {
        // The conversion overwrites its argument, so it works on a copy and the row's pixel stays
        // available for the failure text.
        PanePoint point = c.pixel;
        PixelToUnit(point);
        EXPECT_EQ(point.x, c.unit.x) << c.pixel.x;
        EXPECT_EQ(point.y, c.unit.y) << c.pixel.y;
    }
}

// A library with a symbol of three objects in two frames, its properties set.
class LoadSymbolTest : public SymbolEditorTest {
protected:
    void SetUp() override {
        // The tables and engine have to be ready before the library is written and the symbol is
        // described.
        SymbolEditorTest::SetUp();
        testing_support::writeLibrary(m_path, {{"Alpha", 2}});
        // Closes when SetUp ends, so the tests begin with the library free to be opened.
        platform::kernel::ScopedFile file;
        ASSERT_EQ(file.open(m_path, platform::kernel::FileMode::ReadWrite), 0);
        m_block.objects.push_back(objectOf(0, kArcObject, {1, 2, 3, 4, 5, 6, 7, 8, 0, 1}));
        m_block.objects.push_back(objectOf(0, 2, {10, 11, 12, 13}));
        // Puts the second object in frame 2; the other two stay in frame 1.
        m_block.objects.back().group = 2;
        m_block.objects.push_back(objectOf(1, 2, {20, 21, 22, 23}));
        std::memcpy(m_block.properties.text1, "OEM-7", 5);
        // The cost is 64 bits wide. The high half is 3 and the low half 25000, and the load test
        // reads the two halves as separate fields.
        m_block.properties.cost = (int64_t{3} << 32) + 25000;
        m_block.properties.options[1] = 1;
        m_block.properties.reserved2 = 9;
        ASSERT_EQ(shell::AppendLibrarySymbol(file.handle(), "Relay Two", 7, 7, m_block), 0);
        shell::RecentFile& slot = Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles];
        slot.folder = m_place.path("");
        slot.name = "lib.slb";
        // Lower case and padded to 25 characters, unlike the stored "Relay Two", so the lookup has
        // to ignore both case and trailing blanks.
        Program().symbols.CurrentSymbolName = QString("relay two").leftJustified(25);
    }
    // Whether the library can be held again: the read let it go.
    bool libraryFree() {
        platform::kernel::ScopedFile file;
        // An exclusive open fails while another handle is on the file, so success means the load
        // has closed its own.
        return file.open(m_path, platform::kernel::FileMode::ReadWrite, FileLock::Exclusive) == 0;
    }
    // The state after a failed load: the requested name stays, but both lists hold entry 0 alone
    // and the class is 0. The library must also have been released, so a test that holds it open
    // closes it before calling this.
    void expectEmptySymbol(const QString& shown) {
        EXPECT_EQ(shown, Program().symbols.CurrentSymbolName);
        EXPECT_EQ(state().working.size(), 1u);
        EXPECT_EQ(state().reference.size(), 1u);
        EXPECT_EQ(Program().symbols.CurrentSymbolClass, 0);
        EXPECT_TRUE(libraryFree());
    }

    // Uses m_place from the base class, which is constructed before the members here.
    std::string m_path = m_place.file("lib.slb");
    shell::SymbolDataBlock m_block;
};

TEST_F(LoadSymbolTest, TheNamedSymbolBecomesTheWorkingAndReferenceSymbol) {
    const QString shown = LoadSymbolFromLibrary(state());
    // The name comes back as the library spells it, not as it was asked for.
    EXPECT_EQ(shown, "Relay Two");
    EXPECT_EQ(Program().symbols.CurrentSymbolClassType, 7);
    EXPECT_EQ(Program().symbols.CurrentSymbolClass, 7);
    // Three frames although the objects use frames 1 and 2 only, so the count can't have been
    // taken from the highest frame in use.
    EXPECT_EQ(state().frameCount, 3);
    ASSERT_EQ(state().working.size(), m_block.objects.size());
    for (size_t k = 0; k < m_block.objects.size(); ++k) {
        // Compares whole records byte by byte, so a field that no other check here names is
        // covered as well.
        EXPECT_EQ(std::memcmp(&state().working[k], &m_block.objects[k], sizeof(DrawingObjectShort)), 0) << k;
    }
    EXPECT_FALSE(DrawObjectsDiffer(state().working, state().reference));
    const SymbolProperties& read = Program().symbols.CurrentSymbolProperties;
    EXPECT_EQ(std::string(read.propertyText1, 5), "OEM-7");
    // The packed record's fields are compared as values: a reference to one could be misaligned.
    EXPECT_EQ(+read.costHigh, 3);
    // The unary plus makes a temporary value, and the check's reference parameter binds to that
    // and not to the packed field.
    EXPECT_EQ(+read.costLow, 25000);
    EXPECT_EQ(+read.propertyWords[1], 1);
    EXPECT_EQ(+read.propertyValues[1], 9);
    EXPECT_FALSE(SymbolPropertiesDiffer(read, state().referenceProperties));
    EXPECT_EQ(FINDOBJECTWITHSTATUS(state().workingTableId, 3, 0, 0xFFFF, 0), 0) << "lent, nothing selected";
    EXPECT_TRUE(m_place.requests().empty());
    EXPECT_TRUE(libraryFree());
}

TEST_F(LoadSymbolTest, AHeldLibraryIsAskedAboutThenLeavesAnEmptySymbolUnderTheName) {
    library_tests::OtherOpen other(m_path, FileLock::Shared);
    // The load asks and waits within the call, so the answer has to be queued before it.
    m_place.answerNext(platform::user::IDCANCEL);
    const QString shown = LoadSymbolFromLibrary(state());
    ASSERT_EQ(m_place.requests().size(), 1u);
    // This message uses the library's title, while the one for a failed read gives the file name.
    EXPECT_EQ(m_place.requests()[0].text, "The library [Test Library] is in use by another user or is locked.");
    EXPECT_EQ(m_place.requests()[0].style,
              platform::user::MB_RETRYCANCEL | platform::user::MB_ICONEXCLAMATION);
    // The exclusive open inside expectEmptySymbol would fail while this handle is still there.
    other.close();
    expectEmptySymbol(shown);
}

TEST_F(LoadSymbolTest, RetryReadsTheLibraryOnceTheOtherOpenLetsGo) {
    library_tests::OtherOpen other(m_path, FileLock::Shared);
    int32_t asked = 0;
    // Cancel after a few asks, so that a lock that is never let go cannot hang the test.
    platform::user::setMessageBoxPresenter([&](const platform::user::MessageBoxRequest&) {
        // The first Retry meets the lock again. The second ask closes the other handle before
        // answering, so the third attempt succeeds and the count ends at 2.
        if (++asked == 2) other.close();
        return platform::user::MessageBoxAnswer{asked < 5 ? platform::user::IDRETRY : platform::user::IDCANCEL,
                                                std::nullopt};
    });
    const QString shown = LoadSymbolFromLibrary(state());
    // The presenter refers to local variables of this test, so it is taken out before they go.
    platform::user::setMessageBoxPresenter({});
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(shown, "Relay Two");
    EXPECT_EQ(state().working.size(), m_block.objects.size());
}

TEST_F(LoadSymbolTest, ASymbolThatCannotBeReadLeavesAnEmptySymbolAfterItsMessage) {
    const struct {
        const char* name;
        std::function<void()> spoil;
    } cases[] = {
        {"no such name", [] { Program().symbols.CurrentSymbolName = "Gamma"; }},
        {"a cut file", [this] { std::filesystem::resize_file(m_path, 100); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        // Fills both lists first, so the empty symbol expected afterwards must be the work of the
        // failed load and not what was there already.
        AppendWorkingObject(state(), objectOf(0, 2, {1}));
        state().reference = state().working;
        const QString shown = LoadSymbolFromLibrary(state());
        ASSERT_FALSE(m_place.requests().empty());
        EXPECT_EQ(m_place.requests().back().text,
                  "An unknown error has occured while accessing the library [lib.slb].");
        // Compares the icon part of the style only, leaving the buttons open.
        EXPECT_EQ(m_place.requests().back().style & platform::user::kIconMask, platform::user::MB_ICONEXCLAMATION);
        expectEmptySymbol(shown);
    }
}

} // namespace
