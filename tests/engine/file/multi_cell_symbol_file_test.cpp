// The multi-cell symbol data file: what a whole file adds to the diagram, and
// every result of a file that does not load, each leaving the diagram's
// tables byte for byte and the out-arguments as they were.

#include "tr10.h"

#include "engine/file/multi_cell_symbol_file.h"
#include "engine/model/multi_cell_symbols.h"
#include "engine/state/file_kind_header.h"
#include "tests/support/sample_diagram.h"
#include "tests/engine/file/sample_symbol.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace multi_cell_symbol_file_test {

namespace {

using tr10::file::encodeMultiCellSymbolFile;
using tr10::model::MultiCellSymbolDefinition;

constexpr size_t kVersionOffset = 75;

struct Outs {
    int32_t symbol = -11;
    int32_t rung = -12;
    int32_t column = -13;
    bool operator==(const Outs&) const = default;
};

class MultiCellSymbolFile : public ::testing::Test {
protected:
    void SetUp() override { testing_support::setUpSymbolGrid(6, 5); }

    std::string write(const std::string& bytes, const std::string& name = "symbol.TIO") const {
        const std::string path = m_folder.file(name);
        testing_support::writeBytes(path, bytes);
        return path;
    }

    static int32_t load(const std::string& path, int32_t kind, int32_t rung, int32_t column, Outs& outs) {
        return LOADMULTICELLSYMBOLDATAFILE(path.c_str(), kind, rung, column, &outs.symbol, &outs.rung,
                                           &outs.column);
    }

    // Loads the bytes and expects the result with nothing changed.
    void expectRefused(const std::string& bytes, int32_t kind, int32_t result, const std::string& what) const {
        const auto before = testing_support::diagramTables();
        Outs outs;
        EXPECT_EQ(load(write(bytes), kind, 1, 1, outs), result) << what;
        EXPECT_EQ(outs, Outs{}) << what;
        EXPECT_EQ(testing_support::tableDifference(before, testing_support::diagramTables()), "")
            << what << ": the diagram changed";
    }

    static LadIndexCell cellAt(int32_t rung, int32_t side, int32_t column) {
        LadIndexCell cell{};
        GETLADINDEX(rung, side, column, &cell);
        return cell;
    }

    testing_support::TemporaryFolder m_folder;
};

template <class Value>
std::string patched(std::string bytes, size_t offset, Value value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
    return bytes;
}

TEST_F(MultiCellSymbolFile, AWholeFileAddsOneSymbolOverExactlyItsBlock) {
    const MultiCellSymbolDefinition definition = testing_support::sampleStripDefinition();
    ASSERT_EQ(tr10::model::definitionProblem(definition), nullptr);
    const std::string path = m_folder.file("strip.TIO");
    ASSERT_EQ(tr10::file::writeMultiCellSymbolFile(path, definition), 0);
    EXPECT_EQ(testing_support::readBytes(path), encodeMultiCellSymbolFile(definition));
    SETLADINDEXSYMBOLPTR(2, 1, 2, 7);  // pushes the block from (2, 2) to (2, 3)
    SETLADINDEXRBLINE(3, 1, 2, 1);     // a wire reaching the left column at rung line 3
    const int32_t fontsBefore = GETUBFONTTABLE();

    Outs outs;
    ASSERT_EQ(load(path, 2, 2, 2, outs), 0);

    EXPECT_EQ(outs, (Outs{1, 2, 3}));
    MultiCellSymbol symbol{};
    GETMULTICELLSYMBOLSTRUCTURE(1, &symbol);
    EXPECT_EQ(std::string(symbol.name, sizeof symbol.name), std::string("Sample terminal strip").append(27, ' '));
    EXPECT_EQ((std::array{symbol.firstRung, symbol.firstColumn, symbol.width, symbol.height}),
              (std::array{2, 3, 1, 2}));
    EXPECT_EQ((std::array{symbol.dataFileValue, symbol.kind}), (std::array{7, 2}));
    const tr10::model::Block block = tr10::model::blockOf(symbol);
    for (int32_t r = 0; r <= 6; ++r) {
        for (int32_t s = 0; s <= 1; ++s) {
            for (int32_t c = 0; c <= 5; ++c) {
                const bool inBlock = tr10::model::isBlockCell(block, r, s, c);
                EXPECT_EQ(GETLADINDEXSYMBOLPTR(r, s, c) == -4, inBlock) << r << "," << s << "," << c;
            }
        }
    }
    // Objects: the body 1..2, item 1 at 3, item 2 at 4..5, item 3 at 6.
    EXPECT_EQ(GETUBDRAWINGOBJECTS(1), 6);
    EXPECT_EQ(GETUBMULTICELLSYMBOLOBJECTINFO(), 6);
    const std::array<std::array<int32_t, 2>, 4> ranges{
        {{symbol.objectRanges[0].first, symbol.objectRanges[0].last},
         {symbol.objectRanges[1].first, symbol.objectRanges[1].last},
         {symbol.objectRanges[2].first, symbol.objectRanges[2].last},
         {symbol.objectRanges[3].first, symbol.objectRanges[3].last}}};
    EXPECT_EQ(ranges, (std::array<std::array<int32_t, 2>, 4>{{{1, 2}, {3, 3}, {4, 5}, {6, 6}}}));
    EXPECT_EQ(symbol.objectRanges[4].first, 0);
    // The text boxes: "TB1" appended, the blank one without text; both fonts
    // are one entry, " arial " trimmed.
    DrawingObject box{}, blank{}, wire{};
    GETDRAWINGOBJECTSTRUCTURE(1, 2, &box);
    GETDRAWINGOBJECTSTRUCTURE(1, 6, &blank);
    GETDRAWINGOBJECTSTRUCTURE(1, 5, &wire);
    EXPECT_EQ(GETUBDRAWINGTEXT(1), 1);
    std::string text(3, ' ');
    GETDRAWINGTEXT(1, box.values[7], text.data());
    EXPECT_EQ(text, "TB1");
    EXPECT_EQ(blank.values[7], 0);
    EXPECT_EQ(box.values[4], blank.values[4]);
    EXPECT_EQ(GETUBFONTTABLE(), fontsBefore + (box.values[4] > fontsBefore ? 1 : 0));
    std::string font(5, ' ');
    GETFONTNAME(box.values[4], font.data());
    EXPECT_EQ(font, "arial");
    EXPECT_EQ((std::array{box.values[5], box.values[6], box.values[8], box.values[9], box.color1, box.color2}),
              (std::array{8, 1, 13, 1, 0, 0xFFFFFF}));
    MultiCellSymbolObjectInfo wirePlacement{};
    GETMULTICELLSYMBOLOBJECTINFOSTRUCTURE(5, &wirePlacement);
    EXPECT_EQ(wirePlacement.flowColorFlag, 1);
    EXPECT_EQ((std::array{wire.kind, wire.lookFlags, wire.values[9], wire.color1}), (std::array{2, 7, 1, 0x800000}));
    // Points recomputed for pane 0; the outline stored; the items chosen.
    EXPECT_EQ(box.values[0], GETMULTICELLSYMBOLX(0, 3, 1, 12, 1, 1));
    PaneRect outline{};
    GETMULTICELLSYMBOLOUTLINERECT(2, 1, &outline);
    EXPECT_EQ((std::array{symbol.outline[0], symbol.outline[3]}), (std::array{outline.left, outline.bottom}));
    const LadIndexCell top = cellAt(2, 1, 3), wired = cellAt(3, 1, 3), vertical = cellAt(3, 0, 4);
    EXPECT_EQ((std::array{top.testPointPointers[0], top.testPointPointers[1], top.testPointPointers[2]}),
              (std::array{1, 1, 2}));
    EXPECT_EQ(wired.testPointPointers[0], 2) << "the wire from the left shows the wired screw";
    EXPECT_EQ(vertical.testPointPointers[1], 3) << "(s 0, r 1) is the first vertical row inside the block";
    EXPECT_EQ(cellAt(2, 0, 4).testPointPointers[1], 0);
    EXPECT_EQ((std::array{wired.leftTopWireIdText, wired.rightBottomWireIdText, wired.leftTopTerminalIdText,
                          wired.rightBottomTerminalIdText}),
              (std::array{1, 1, -1, 1}));
    EXPECT_EQ((std::array{wired.property1, wired.property2}), (std::array{2.0f, -3.0f}));
    EXPECT_EQ((std::array{wired.runTimeStatus, wired.leftTopLine, wired.rightBottomLine}), (std::array{1, 1, 1}));
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0) << "the program marks the diagram modified";
}

TEST_F(MultiCellSymbolFile, NoFileOrAnEmptyOneGivesMinusOneAndAnUnreadableOneMinusFive) {
    const auto before = testing_support::diagramTables();
    Outs outs;
    EXPECT_EQ(load(m_folder.file("missing.TIO"), 2, 1, 1, outs), -1);
    EXPECT_EQ(load(m_folder.file("no folder/missing.TIO"), 2, 1, 1, outs), -1);
    EXPECT_EQ(load(write(""), 2, 1, 1, outs), -1);
    EXPECT_EQ(LOADMULTICELLSYMBOLDATAFILE(nullptr, 2, 1, 1, &outs.symbol, &outs.rung, &outs.column), -5)
        << "an empty path names no file that can be read";
    EXPECT_EQ(load(m_folder.path(), 2, 1, 1, outs), -5) << "a folder cannot be read";
    EXPECT_EQ(outs, Outs{});
    EXPECT_EQ(testing_support::tableDifference(before, testing_support::diagramTables()), "");
}

TEST_F(MultiCellSymbolFile, AShortHeaderOrAWrongOneIsNoSymbolFile) {
    const std::string whole = encodeMultiCellSymbolFile(testing_support::sampleStripDefinition());
    for (size_t length = 1; length <= 132; ++length) {
        expectRefused(whole.substr(0, length), 2, -2, std::to_string(length) + " bytes");
    }
    expectRefused(patched(whole, 73, int16_t{12}), 2, -2, "file kind 12");
    expectRefused(patched(whole, 129, 12346.0f), 2, -2, "the engine data file's rounded check value");
    expectRefused(patched(whole, 129, std::nextafter(tr10::state::kCheckValue, 0.0f)), 2, -2, "a near check value");
}

TEST_F(MultiCellSymbolFile, Version1Point0LoadsAndANewerOneDoesNot) {
    const std::string whole = encodeMultiCellSymbolFile(testing_support::sampleStripDefinition());
    expectRefused(patched(whole, kVersionOffset, 1.01f), 2, -3, "version 1.01");
    expectRefused(patched(whole, kVersionOffset, std::numeric_limits<float>::quiet_NaN()), 2, -3, "no number");
    Outs outs;
    EXPECT_EQ(load(write(patched(whole, kVersionOffset, 0.9f)), 2, 1, 1, outs), 0) << "version 0.9";
    EXPECT_EQ(load(write(patched(whole, kVersionOffset, 1.0f)), 2, 1, 1, outs), 0) << "version 1.0";
    EXPECT_EQ(outs.symbol, 2);
}

TEST_F(MultiCellSymbolFile, ATerminalStripAskedForAsAModuleIsNoSymbolFile) {
    const std::string whole = encodeMultiCellSymbolFile(testing_support::sampleStripDefinition());
    expectRefused(whole, 1, -2, "kind 1");
    expectRefused(whole, 3, -2, "kind 3");
}

TEST_F(MultiCellSymbolFile, MisplacedFixedTagsGiveMinusFour) {
    std::vector<size_t> starts;
    const std::string whole = encodeMultiCellSymbolFile(testing_support::sampleStripDefinition(), &starts);
    // Fixed tags 15, 16, 29, 30, 28, then the ten values, then tag 24.
    ASSERT_GE(starts.size(), 7u);
    for (size_t record : {0, 1, 2, 3, 4, 6}) {
        expectRefused(patched(whole, starts[record], int32_t{99}), 2, -4, "record " + std::to_string(record));
    }
    expectRefused(whole.substr(0, starts[6]), 2, -4, "no body tag");
    // The kind is read before the name's tag.
    expectRefused(patched(patched(whole, starts[4], int32_t{99}), starts[3] + 4, int32_t{1}), 2, -2, "kind first");
}

TEST_F(MultiCellSymbolFile, FixedPartResultsComeBeforeRoomAndTheRestAfterIt) {
    std::vector<size_t> starts;
    const std::string whole = encodeMultiCellSymbolFile(testing_support::sampleStripDefinition(), &starts);
    for (int32_t r = 1; r <= 6; ++r) {
        for (int32_t c = 1; c <= 5; ++c) SETLADINDEXSYMBOLPTR(r, 1, c, -1);
    }
    expectRefused(whole, 2, -6, "a full diagram");
    expectRefused(whole, 4, -2, "the wrong kind on a full diagram");
    expectRefused(patched(whole, starts[0], int32_t{99}), 2, -4, "a fixed tag on a full diagram");
    expectRefused(whole.substr(0, starts[6]), 2, -6, "no body tag on a full diagram");
    expectRefused(patched(whole, starts[7] + 4, int32_t{-1}), 2, -6, "a damaged body on a full diagram");
}

TEST_F(MultiCellSymbolFile, ABodyOfNoObjectsGivesASymbolWithoutBody) {
    MultiCellSymbolDefinition definition = testing_support::sampleStripDefinition();
    definition.body.clear();
    Outs outs;
    ASSERT_EQ(load(write(encodeMultiCellSymbolFile(definition)), 2, 1, 1, outs), 0);
    MultiCellSymbol symbol{};
    GETMULTICELLSYMBOLSTRUCTURE(outs.symbol, &symbol);
    EXPECT_EQ((std::array{symbol.objectRanges[0].first, symbol.objectRanges[0].last}), (std::array{0, 0}));
    EXPECT_EQ((std::array{symbol.objectRanges[1].first, symbol.objectRanges[1].last}), (std::array{1, 1}));
}

TEST_F(MultiCellSymbolFile, ARecordOutOfRunOrderEndsTheStreamWithWhatCameBefore) {
    // One flow reference and then a cell-items record, which belongs to an
    // earlier run: the stream ends at it, and the rest is not read.
    MultiCellSymbolDefinition definition = testing_support::sampleStripDefinition();
    definition.pictureItems.clear();
    definition.flowReferences.resize(1);
    definition.xOffsets.clear();
    definition.yOffsets.clear();
    definition.conducting.clear();
    definition.lines.clear();
    MultiCellSymbolDefinition late;
    late.pictureItems.push_back({{1, 1, 1}, {1, 2, 0, 0}});
    late.lines.push_back({{1, 1, 1}, {1, 1, 0, 0}});
    std::vector<size_t> starts;
    const std::string lateBytes = encodeMultiCellSymbolFile(late, &starts);
    // The records after the header, fixed part and empty body of `late`.
    const std::string records = lateBytes.substr(starts[7]);
    Outs outs;
    ASSERT_EQ(load(write(encodeMultiCellSymbolFile(definition) + records), 2, 1, 1, outs), 0);
    const LadIndexCell first = cellAt(outs.rung, 1, outs.column);
    EXPECT_EQ(first.leftTopWireIdText, 0);
    EXPECT_EQ(first.rightBottomWireIdText, 1) << "the flow reference before it was read";
    EXPECT_EQ(first.testPointPointers[1], 0) << "the cell-items record was not read";
    EXPECT_EQ(first.leftTopLine, 0) << "nor anything after it";
}

TEST_F(MultiCellSymbolFile, AFileEndingBetweenRecordsLoadsAndOneCutInsideARecordDoesNot) {
    std::vector<size_t> starts;
    const std::string whole = encodeMultiCellSymbolFile(testing_support::sampleStripDefinition(), &starts);
    Outs outs;
    EXPECT_EQ(load(write(whole.substr(0, starts.back())), 2, 1, 1, outs), 0) << "before the last record";
    expectRefused(whole.substr(0, starts.back() + 2), 2, -5, "inside the last record's tag");
    expectRefused(whole.substr(0, whole.size() - 1), 2, -5, "inside the last record");
}

TEST_F(MultiCellSymbolFile, NoRoomGivesMinusSixAndNothingChanges) {
    const std::string whole = encodeMultiCellSymbolFile(testing_support::sampleStripDefinition());
    Outs outs;
    for (int32_t n = 1; n <= 3; ++n) ASSERT_EQ(load(write(whole), 2, 1, 1, outs), 0) << n;
    EXPECT_EQ(outs, (Outs{3, 3, 2}));
    for (int32_t c = 1; c <= 5; ++c) SETLADINDEXSYMBOLPTR(4, 1, c, -1);
    expectRefused(whole, 2, -6, "no place left");
}

TEST_F(MultiCellSymbolFile, DamageIsRefusedWithNothingChanged) {
    const auto definitionWith = [](auto change) {
        MultiCellSymbolDefinition d = testing_support::sampleStripDefinition();
        change(d);
        return encodeMultiCellSymbolFile(d);
    };
    using D = MultiCellSymbolDefinition;
    expectRefused(definitionWith([](D& d) { d.items[0].item = 0; }), 2, -5, "item 0");
    expectRefused(definitionWith([](D& d) { d.items[0].item = 26; }), 2, -5, "item 26");
    expectRefused(definitionWith([](D& d) { d.items[1].item = 1; }), 2, -5, "item 1 twice");
    expectRefused(definitionWith([](D& d) { d.pictureItems[0].values[3] = 26; }), 2, -5, "a cell's item 26");
    expectRefused(definitionWith([](D& d) { d.lines[0].at = {4, 1, 1}; }), 2, -5, "rung line beyond the block");
    expectRefused(definitionWith([](D& d) { d.conducting[0].at = {3, 0, 1}; }), 2, -5, "rung beyond the block");
    expectRefused(definitionWith([](D& d) { d.xOffsets[0].at = {1, 1, 2}; }), 2, -5, "column beyond the block");
    expectRefused(definitionWith([](D& d) { d.yOffsets[0].at = {1, 2, 1}; }), 2, -5, "side 2");
    expectRefused(definitionWith([](D& d) { d.flowReferences[0].at = {0, 1, 1}; }), 2, -5, "row 0");
    expectRefused(definitionWith([](D& d) { d.body[1].fontName = "   "; }), 2, -5, "a blank font name");
    expectRefused(definitionWith([](D& d) { d.body[0].kind = 256; }), 2, -5, "a kind of 256");
    expectRefused(definitionWith([](D& d) { d.body[0].displayBits = -1; }), 2, -5, "display bits -1");

    std::vector<size_t> starts;
    const std::string whole = encodeMultiCellSymbolFile(testing_support::sampleStripDefinition(), &starts);
    const size_t bodyCount = starts[6] + 4;
    expectRefused(patched(whole, bodyCount, int32_t{-1}), 2, -5, "a negative count");
    expectRefused(patched(whole, bodyCount, int32_t{1} << 30), 2, -5, "a huge count");
    const size_t textLength = starts[8] + 14 * 4;  // the text box: after kind, display bits and placement
    expectRefused(patched(whole, textLength, int32_t{-3}), 2, -5, "a negative text length");
    expectRefused(patched(whole, textLength, int32_t{1} << 30), 2, -5, "a huge text length");
}

TEST_F(MultiCellSymbolFile, ATableThatIsFullRollsEverythingBack) {
    // Set 1 holds 10000 objects at most: a file that would pass it adds nothing.
    ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(1, 9995), 1);
    ASSERT_EQ(SIZEMULTICELLSYMBOLOBJECTINFOARRAY(9995, 0), 1);
    expectRefused(encodeMultiCellSymbolFile(testing_support::sampleStripDefinition()), 2, -5, "six more objects");
    ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(1, 9994), 1);
    ASSERT_EQ(SIZEMULTICELLSYMBOLOBJECTINFOARRAY(9994, 0), 1);
    Outs outs;
    EXPECT_EQ(load(write(encodeMultiCellSymbolFile(testing_support::sampleStripDefinition())), 2, 1, 1, outs), 0);
    EXPECT_EQ(GETUBDRAWINGOBJECTS(1), 10000);
}

TEST_F(MultiCellSymbolFile, TheWriterRefusesWhatCouldNotBeLoadedAndLeavesNoFile) {
    MultiCellSymbolDefinition definition = testing_support::sampleStripDefinition();
    definition.items[0].item = 30;
    const std::string path = m_folder.file("refused.TIO");
    EXPECT_EQ(tr10::file::writeMultiCellSymbolFile(path, definition), 5);
    EXPECT_TRUE(m_folder.entries().empty());
    EXPECT_NE(tr10::file::writeMultiCellSymbolFile(m_folder.file("no folder/x.TIO"),
                                                   testing_support::sampleStripDefinition()),
              0);
}

} // namespace

} // namespace multi_cell_symbol_file_test
