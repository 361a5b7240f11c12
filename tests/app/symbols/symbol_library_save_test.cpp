/*
 * Checks saving the edited symbol into a library file, down to the exact bytes, and what follows
 * from it: the editor's reference, the index and the copy of the symbol in the open diagram. The
 * fixture points the program at a library in a temporary folder, tests draw lines into the
 * editor's working list, and the save turns them into a block and an index entry. Further tests
 * cover locks, failing writes and a full library, where the file must stay as it was. The rest
 * check the steps on their own: sorting, the map byte and the packing of properties.
 */
#include "app/symbols/symbol_library_save.h"

#include "app/base/program_state.h"
#include "app/base/record_packers.h"
#include "app/base/symbol_library_extract.h"
#include "app/base/symbol_library_files.h"
#include "app/base/symbol_library_index.h"
#include "app/symbols/diagram_symbol_reload.h"
#include "app/symbols/symbol_editor_state.h"
#include "tests/app/base/library_workplace.h"
#include "tests/support/file_bytes.h"
#include "tests/support/library_builder.h"
#include "tests/support/symbol_editor_objects.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace symbols {
namespace {

using testing_support::EditorObject;
using testing_support::readBytes;

constexpr uint8_t kLine = 2;
// Not zero, so that a save which forgot to take the editor's offset off again would store wrong
// coordinates.
constexpr int32_t kOffset = 5;
// The messages name the library by its title, not by its file name test.slb.
constexpr char kInUse[] =
    "The library [Test Library] is currently in use by another user or is locked. Unable to access it at this time.";
constexpr char kUnknown[] = "An unknown error has occured while accessing the library [Test Library].";

// Little-endian bytes appended field by field, as a library file lays them out.
struct Bytes {
    std::string data;
    // The argument's type decides how many bytes are written, which is why callers spell out
    // int16_t or uint16_t instead of passing a plain number.
    template <typename T>
    Bytes& put(T value) {
        data.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    // Fills up with spaces to the field's width. The value must not be longer than the width, as
    // the difference is unsigned.
    Bytes& text(const std::string& value, size_t width) {
        data += value + std::string(width - value.size(), ' ');
        return *this;
    }
    Bytes& zeros(size_t count) {
        data.append(count, '\0');
        return *this;
    }
};

class SymbolLibrarySaveTest : public ::testing::Test {
protected:
    // The engine is started before the tables are sized and the program's state is filled in.
    // Class 24 and class type 10 come back as the two words after the name in the index entry.
    void SetUp() override {
        library_tests::startEngine();
        SizeSymbolEditorTables();
        shell::RecentFile& slot = shell::Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles];
        slot.folder = m_place.path("");
        slot.name = "test.slb";
        state().symbolOffset = kOffset;
        state().frameCount = 2;
        symbols().CurrentSymbolClass = 24;
        symbols().CurrentSymbolClassType = 10;
    }
    SymbolEditorState& state() { return EditorState(); }
    shell::SymbolHandover& symbols() { return shell::Program().symbols; }
    std::string library() const { return m_place.file("test.slb"); }
    QString libraryPath() const { return m_place.path("test.slb"); }
    // An object on the grid: the box's units moved by the editor's offset.
    void draw(testing_support::UnitBox box, int16_t frame = 1, uint8_t flags = 0) {
        // A box at (1, 10) is put in the list at (6, 15), and the saved block must hold (1, 10)
        // again.
        const auto shift = [](int16_t unit) { return static_cast<int16_t>(unit + kOffset); };
        DrawingObjectShort object =
            EditorObject(kLine, {shift(box.x1), shift(box.y1), shift(box.x2), shift(box.y2)}, frame);
        object.lookFlags = flags;
        AppendWorkingObject(state(), object);
    }
    // Reads the names back through the program's index reader, in file order. Entries count from
    // 1, and the spaces that fill up a name are trimmed.
    std::vector<std::string> names() const {
        platform::kernel::ScopedFile file;
        EXPECT_EQ(file.open(library(), platform::kernel::FileMode::Read), 0);
        std::vector<shell::LibraryIndexEntry> entries;
        int32_t count = 0;
        int32_t error = 0;
        shell::ReadLibraryIndex(file.handle(), entries, count, error);
        std::vector<std::string> result;
        for (int32_t k = 1; k <= count; ++k) {
            result.push_back(shell::LibraryEntryName(entries[static_cast<size_t>(k)]).trimmed().toStdString());
        }
        return result;
    }

    library_tests::LibraryWorkplace m_place;
};

TEST_F(SymbolLibrarySaveTest, ANewSymbolInAnEmptyLibraryIsTheBlockAndEntryOfTheLayout) {
    testing_support::writeLibrary(library(), {});
    const std::string empty = readBytes(library());
    ASSERT_EQ(empty.size(), 222u);
    // Frames 2, 1, 2, 1 in drawing order; the first point tells them apart.
    draw({1, 10, 20, 10}, 2);
    draw({2, 11, 21, 11}, 1);
    draw({3, 12, 22, 12}, 2);
    draw({4, 13, 23, 13}, 1);
    std::strcpy(symbols().CurrentSymbolProperties.propertyText1, "Relay");
    // Amounts are held in units of 1/10000 and split into two 32-bit halves for the editor; the
    // library stores them as one 8-byte number.
    const int64_t cost = 12345678;  // 1234.5678
    symbols().CurrentSymbolProperties.costLow = static_cast<int32_t>(cost & 0xFFFFFFFF);
    symbols().CurrentSymbolProperties.costHigh = static_cast<int32_t>(cost >> 32);
    symbols().CurrentSymbolProperties.propertyWords[4] = 12001;
    // The two halves differ to show that the block ends after the low word: the file gets 3, and
    // the 7 is not stored.
    symbols().CurrentSymbolProperties.propertyValues[1] = 0x00070003;

    ASSERT_EQ(SaveSymbolToLibrary(libraryPath(), "New One   "), 0);

    Bytes expected;
    // The first 183 bytes must stay as they were in the empty library; the new block starts right
    // after them and the index follows it.
    expected.data = empty.substr(0, 183);
    expected.put(1.0f).put(static_cast<uint8_t>(GETCLASSMAPVALUE(24))).put(int16_t{4}).zeros(36);
    // The order after sorting: frame 1 holds the lines starting at 2 and 4, frame 2 those at 1 and
    // 3, with the drawing order kept inside a frame.
    for (const int16_t first : {2, 4, 1, 3}) {
        DrawingObjectShort object = EditorObject(kLine, {first, static_cast<int16_t>(first + 9),
                                                         static_cast<int16_t>(first + 19),
                                                         static_cast<int16_t>(first + 9)},
                                                 static_cast<int16_t>(first % 2 == 0 ? 1 : 2));
        expected.data.append(reinterpret_cast<const char*>(&object), sizeof object);
    }
    expected.data.append("Relay", 5);
    expected.zeros(35 + 40).put(cost).put(int16_t{0}).put(int16_t{0}).put(int16_t{0}).put(int16_t{0}).put(int16_t{12001});
    expected.put(int16_t{0}).put(int32_t{0}).put(uint16_t{3});
    expected.data += std::string(shell::LibraryIndexMarker);
    // Positions count from 1, so the block at offset 183 is entered as 184. Its length is 43 bytes
    // up to the first object, 36 for each of the four objects and 106 for the properties, and 43 +
    // 106 = 149.
    expected.text("New One", 25).put(int16_t{10}).put(int16_t{24}).put(int32_t{184}).put(int32_t{149 + 36 * 4});
    expected.put(int16_t{1});
    EXPECT_EQ(readBytes(library()), expected.data);

    // The saved symbol is the editor's reference from now on.
    EXPECT_EQ(state().reference.size(), state().working.size());
    // Compares the raw bytes of the two structures, so a field left out of the copy shows as well.
    EXPECT_EQ(std::memcmp(&state().referenceProperties, &symbols().CurrentSymbolProperties, sizeof(SymbolProperties)),
              0);
    EXPECT_TRUE(m_place.requests().empty());
}

TEST_F(SymbolLibrarySaveTest, SavingUnderAnExistingNameReplacesTheSymbolInItsPlace) {
    testing_support::writeLibrary(library(), {{"Alpha", 2}, {"Beta", 3}, {"Gamma", 1}});
    const int64_t before = static_cast<int64_t>(readBytes(library()).size());
    draw({0, 15, 30, 15});

    // The name is matched without regard to case, so this replaces Beta rather than adding a
    // fourth symbol, and the entry takes the new spelling.
    ASSERT_EQ(SaveSymbolToLibrary(libraryPath(), "BETA"), 0);

    EXPECT_EQ(names(), (std::vector<std::string>{"Alpha", "BETA", "Gamma"}));
    // Three objects of 36 bytes go and one comes, so the file shrinks by 72 bytes; the index keeps
    // its size because the number of symbols is the same.
    EXPECT_EQ(static_cast<int64_t>(readBytes(library()).size()), before - 36 * 3 + 36 * 1);
    EXPECT_TRUE(std::filesystem::exists(m_place.file(std::string("modified/") + shell::kDeleteBackupFileName)));
    EXPECT_TRUE(m_place.requests().empty());
}

// The first point of each draw command of frame 1, picture list 0, of a
// diagram symbol.
std::vector<int32_t> firstPoints(int32_t symbol) {
    // The symbol leads to a range of draw numbers, and the range to its first and last draw. The
    // test for n >= 1 gives an empty result for a range that starts at 0.
    const int32_t range = GETLADSYMBOLDRAWPTR(symbol);
    std::vector<int32_t> points;
    for (int32_t n = GETLADDRAWPTRSSTART(range); n >= 1 && n <= GETLADDRAWPTRSEND(range); ++n) {
        SymbolDraw draw{};
        GETLADDRAWSTRUCTURE(n, &draw);
        points.push_back(draw.coordinates[0]);
    }
    return points;
}

TEST_F(SymbolLibrarySaveTest, TheDiagramsCopyOfTheSavedSymbolTakesTheNewPicture) {
    testing_support::writeLibrary(library(), {{"Alpha", 2}, {"Beta", 3}});
    int32_t alpha = 0;
    int32_t beta = 0;
    // Loads both symbols into the diagram, so that the save finds a copy of Alpha to refresh and a
    // neighbour, Beta, that must not change.
    ASSERT_EQ(shell::ExtractLibrarySymbol(libraryPath(), 1, alpha), 0);
    ASSERT_EQ(shell::ExtractLibrarySymbol(libraryPath(), 2, beta), 0);
    ASSERT_EQ(ISSYMBOLLOADEDINLADSYMBOLARRAY("Test Library", "Alpha"), alpha);
    ASSERT_EQ(firstPoints(alpha), (std::vector<int32_t>{1, 2}));
    draw({7, 15, 30, 15});

    ASSERT_EQ(SaveSymbolToLibrary(libraryPath(), "Alpha"), 0);

    EXPECT_EQ(GETUBLADSYMBOL(), 2);
    // The copy keeps its number, so whatever refers to the symbol by number stays valid.
    EXPECT_EQ(ISSYMBOLLOADEDINLADSYMBOLARRAY("Test Library", "Alpha"), alpha);
    EXPECT_EQ(firstPoints(alpha), (std::vector<int32_t>{7}));
    EXPECT_EQ(firstPoints(beta), (std::vector<int32_t>{1, 2, 3}));
    // The diagram held 2 + 3 draws; Alpha's two are replaced by one, which leaves 4 and shows that
    // the old ones were removed.
    EXPECT_EQ(GETUBLADDRAW(), 1 + 3);

    // A read that fails leaves the diagram's symbol as it was.
    LadSymbol before{};
    GETLADSYMBOLSTRUCTURE(alpha, &before);
    // The library has two entries, so asking for the ninth fails.
    EXPECT_EQ(ReloadDiagramSymbolFromLibrary(alpha, libraryPath(), 9), -1);
    LadSymbol after{};
    GETLADSYMBOLSTRUCTURE(alpha, &after);
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_EQ(GETUBLADSYMBOL(), 2);
    EXPECT_EQ(firstPoints(alpha), (std::vector<int32_t>{7}));
    EXPECT_EQ(GETUBLADDRAW(), 1 + 3);
}

TEST_F(SymbolLibrarySaveTest, ObjectsAreSortedByFrameThenListKeepingTheirDrawingOrder) {
    EditorObjectList objects(1);
    const struct {
        int16_t frame, list;
    } drawn[] = {{2, 1}, {1, 1}, {2, 0}, {1, 0}, {1, 1}, {2, 0}};
    // The drawing position k is stored as the first coordinate, which lets the sorted list be read
    // back as a list of positions.
    for (size_t k = 0; k < std::size(drawn); ++k) {
        DrawingObjectShort object = EditorObject(kLine, {static_cast<int16_t>(k), 0, 0, 0}, drawn[k].frame);
        object.optionBits = drawn[k].list;
        objects.push_back(object);
    }
    SortDrawObjects(objects, 2);
    std::vector<int16_t> order;
    for (size_t k = 1; k < objects.size(); ++k) order.push_back(objects[k].values[0]);
    // Frame 1 comes first with list 0 (3) and then list 1 (1, 4), followed by frame 2 with list 0
    // (2, 5) and list 1 (0). Within the pairs 1, 4 and 2, 5 the earlier drawn object stays in
    // front.
    EXPECT_EQ(order, (std::vector<int16_t>{3, 1, 4, 2, 5, 0}));
}

TEST_F(SymbolLibrarySaveTest, TheMapByteOfAMiddleLineClassFollowsThePicture) {
    // A map value of 255 means that the byte is worked out from the picture: 1 when visible lines
    // lead from the middle of the left side to the middle of the right, and 0 otherwise.
    ASSERT_EQ(GETCLASSMAPVALUE(8), 255);
    const struct Case {
        const char* what;
        std::vector<std::pair<testing_support::UnitBox, uint8_t>> lines;
        uint8_t expected;
    } cases[] = {
        {"a line across", {{{0, 15, 30, 15}, 0}}, 1},
        {"a gap in it", {{{0, 15, 12, 15}, 0}, {{16, 15, 30, 15}, 0}}, 0},
        {"hidden while running", {{{0, 15, 30, 15}, 2}}, 0},
        {"a V of two diagonals", {{{0, 15, 15, 30}, 0}, {{15, 30, 30, 15}, 0}}, 1},
        {"nothing drawn", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorObjectList objects(1);
        for (const auto& line : c.lines) {
            objects.push_back(EditorObject(kLine, line.first));
            objects.back().lookFlags = line.second;
        }
        SymbolProperties properties{};
        EXPECT_EQ(SymbolMapByte(8, objects, properties), c.expected);
    }
}

TEST_F(SymbolLibrarySaveTest, AClassOfConnectionGroupsStoresThemInTheFirstThreeOptions) {
    // With the map value 254 the byte stays 254, and the groups of joined connection points go
    // into the properties instead.
    ASSERT_EQ(GETCLASSMAPVALUE(34), 254);
    EditorObjectList objects(1);
    objects.push_back(EditorObject(kLine, {0, 30, 30, 30}));  // points 1 and 3
    objects.push_back(EditorObject(kLine, {0, 0, 30, 0}));    // points 2 and 4
    SymbolProperties properties{};
    // A value left from before, which must be overwritten with 0 because there are just two
    // groups.
    properties.propertyWords[2] = 7;
    EXPECT_EQ(SymbolMapByte(34, objects, properties), 254);
    // Bit n stands for point n: points 1 and 3 give 2 + 8 = 10, points 2 and 4 give 4 + 16 = 20.
    EXPECT_EQ(std::vector<int16_t>(properties.propertyWords, properties.propertyWords + 3),
              (std::vector<int16_t>{10, 20, 0}));

    // Without lines there are no groups, and the 10 and 20 of the first call must be cleared.
    EXPECT_EQ(SymbolMapByte(34, EditorObjectList(1), properties), 254);
    EXPECT_EQ(std::vector<int16_t>(properties.propertyWords, properties.propertyWords + 3),
              (std::vector<int16_t>{0, 0, 0}));
}

TEST_F(SymbolLibrarySaveTest, AFailedSaveLeavesTheLibraryAndTheEditorAsTheyWere) {
    testing_support::writeLibrary(library(), {{"Alpha", 2}, {"Beta", 3}});
    const std::string before = readBytes(library());
    draw({0, 15, 30, 15});
    // A copy, because a save that succeeds replaces the state's reference.
    const EditorObjectList reference = state().reference;
    const auto expectUnchanged = [&] {
        EXPECT_EQ(readBytes(library()), before);
        EXPECT_EQ(state().reference.size(), reference.size());
    };
    {
        SCOPED_TRACE("held by another process");
        library_tests::OtherOpen other(library(), platform::kernel::FileLock::Exclusive);
        // The answer is set beforehand, since the message comes up inside the save.
        m_place.answerNext(platform::user::IDCANCEL);
        EXPECT_EQ(SaveSymbolToLibrary(libraryPath(), "Beta"), -1);
        expectUnchanged();
        ASSERT_EQ(m_place.messages(), std::vector<std::string>{kInUse});
        EXPECT_EQ(m_place.requests()[0].style & platform::user::kButtonsMask, platform::user::MB_RETRYCANCEL);
    }
    // A write failing at each step in turn, until the save gets through.
    for (const char* name : {"Beta", "Delta"}) {
        int64_t goodWrites = 0;
        for (;; ++goodWrites) {
            SCOPED_TRACE(std::string(name) + " after writes " + std::to_string(goodWrites));
            const size_t shown = m_place.messages().size();
            // Lets goodWrites writes succeed and then makes one fail. The number grows by one each
            // round, until the save ends before reaching the failing write and returns 0.
            platform::kernel::failWritesAfter(goodWrites, 1);
            const int32_t error = SaveSymbolToLibrary(libraryPath(), name);
            // Turned off at once, so that the failure cannot hit a later write, such as the one
            // that restores the library below.
            platform::kernel::failWritesAfter(0, 0);
            if (error == 0) break;
            expectUnchanged();
            ASSERT_EQ(m_place.messages().size(), shown + 1);
            EXPECT_EQ(m_place.messages().back(), kUnknown);
        }
        // Guards the loop itself: if no failure were ever provoked, the first round would succeed
        // and nothing would have been tested.
        EXPECT_GE(goodWrites, 4) << name;
        // The last round did save, so the library and the reference are put back before the next
        // name.
        ASSERT_TRUE(testing_support::writeFileBytes(libraryPath(), QByteArray::fromStdString(before)));
        state().reference = reference;
    }
}

TEST_F(SymbolLibrarySaveTest, RetryAfterTheOtherLetsGoSaves) {
    testing_support::writeLibrary(library(), {{"Alpha", 2}});
    draw({0, 15, 30, 15});
    library_tests::OtherOpen other(library(), platform::kernel::FileLock::Exclusive);
    // Closing the other open inside the answer means that the first try meets the lock and the
    // retry does not.
    platform::user::setMessageBoxPresenter([&](const platform::user::MessageBoxRequest&) {
        other.close();
        return platform::user::MessageBoxAnswer{platform::user::IDRETRY, std::nullopt};
    });
    EXPECT_EQ(SaveSymbolToLibrary(libraryPath(), "Delta"), 0);
    platform::user::setMessageBoxPresenter({});
    EXPECT_EQ(names(), (std::vector<std::string>{"Alpha", "Delta"}));
}

TEST_F(SymbolLibrarySaveTest, ALibraryAtItsCapacityRefusesASymbolWithObjects) {
    // Together the two symbols hold as many objects as a library may, so a single further object
    // is too many.
    testing_support::writeLibrary(library(), {{"Full", shell::SymbolLibraryCapacity - 1}, {"One", 1}});
    const std::string before = readBytes(library());
    draw({0, 15, 30, 15});
    EXPECT_EQ(SaveSymbolToLibrary(libraryPath(), "Delta"), -1);
    EXPECT_EQ(readBytes(library()), before);
    ASSERT_EQ(m_place.messages().size(), 1u);
    EXPECT_NE(m_place.messages()[0].find("[Test Library]"), std::string::npos);

    // Replacing a symbol frees its objects first.
    EXPECT_EQ(SaveSymbolToLibrary(libraryPath(), "One"), 0);
    EXPECT_EQ(names(), (std::vector<std::string>{"Full", "One"}));
}

TEST(SymbolPropertiesPacking, TheLibraryFormRoundTripsWithAnExactCost) {
    SymbolProperties properties{};
    std::strcpy(properties.propertyText1, "Text one");
    std::strcpy(properties.propertyText2, "Text two");
    // Larger than 32 bits can hold, so both halves carry part of the amount, and it must come back
    // to the last digit.
    const int64_t cost = 9999999990000;  // 999,999,999.0000
    properties.costLow = static_cast<int32_t>(cost & 0xFFFFFFFF);
    properties.costHigh = static_cast<int32_t>(cost >> 32);
    // Gives -1, 999, 1999, 2999 and 3999, so a negative word is covered too.
    for (int16_t k = 0; k < 5; ++k) properties.propertyWords[k] = static_cast<int16_t>(k * 1000 - 1);
    properties.propertyValues[0] = -7;
    properties.propertyValues[1] = 0x12345678;
    const shell::LibrarySymbolProperties stored = shell::PackSymbolProperties(properties);
    EXPECT_EQ(stored.cost, cost);
    const shell::SymbolPropertyWords words = shell::UnpackSymbolProperties(stored);
    EXPECT_STREQ(words.propertyText1, "Text one");
    int64_t back = 0;
    // Reads both halves as one number, which relies on costHigh following costLow directly and on
    // the low half coming first in memory.
    std::memcpy(&back, &words.costLow, sizeof back);
    EXPECT_EQ(back, cost);
    // The plus passes a copy as an int, because EXPECT_EQ takes its arguments by reference.
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(+words.propertyWords[k], +properties.propertyWords[k]);
    EXPECT_EQ(words.propertyValues[0], -7);
    EXPECT_EQ(words.propertyValues[1], 0x12345678);
}

} // namespace
} // namespace symbols
