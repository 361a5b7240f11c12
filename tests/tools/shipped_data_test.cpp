// The shipped data files as the build generates them: the global data file
// holds what its sources say; every shipped symbol agrees with the
// symbol-class catalogue and, drawn by the engine, has a closed dot round
// each test spot its cells wire; the Default Library holds every class and
// reads back through the library store; the pictures of the symbols a user
// places join the points their states join; the help topic of each class
// tells the options and delays of its shipped symbols.

#include "app/base/file_kind_headers.h"
#include "app/base/global_data_file.h"
#include "app/base/symbol_library_index.h"
#include "app/symbols/symbol_properties.h"
#include "platform/kernel/files.h"
#include "tests/support/diagram_fixture.h"
#include "tools/catalogue/catalogue.h"
#include "tools/help_topics/topic_sources.h"
#include "tools/symbol_library/shipped_symbols.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QString>

#include <algorithm>
#include <fstream>
#include <optional>
#include <map>
#include <set>
#include <string>

namespace {

using shipped_symbols::ShippedSymbol;

const std::string kDataFolder = TRELLISANDE_DATA_FOLDER;
const std::string kSourceFolder = TRELLISANDE_SOURCE_DATA;
const std::string kSystemLibrary = kDataFolder + "/Library/SYS_LIB.SLB";
const std::string kDefaultSymbols = kDataFolder + "/Library/new_lib.dat";
const std::string kDefaultLibrary = std::string(TRELLISANDE_DOCUMENTS_FOLDER) + "/Symbol Libraries/Default Library.SLB";

// The catalogue is read on the first call and kept for the life of the program, so references into
// it stay valid. A read error is reported only in the test that happens to call first; later
// callers get the same empty catalogue without a message.
const catalogue::Catalogue& theCatalogue() {
    static const catalogue::Catalogue catalogue = [] {
        std::string error;
        auto read = catalogue::readCatalogue(kSourceFolder + "/symbol_classes.json", error);
        EXPECT_TRUE(read) << error;
        return read.value_or(catalogue::Catalogue{});
    }();
    return catalogue;
}

// A missing or malformed file makes the parser throw, which ends the calling test as a failure.
nlohmann::json sourceOf(const std::string& name) {
    std::ifstream in(kSourceFolder + "/" + name);
    return nlohmann::json::parse(in);
}

// Opened in binary so that no line ending is translated and the length equals the size on disk. A
// file that cannot be opened gives an empty string.
std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ShippedGlobalData, FillsEveryTableAsItsSourcesSay) {
    const std::string path = kDataFolder + "/TLXGLB.DAT";
    const std::string bytes = bytesOf(path);
    // Guards the two substr calls: with fewer than four bytes, size() - 4 would wrap round to a
    // huge offset. More than eight also keeps the two markers from overlapping.
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes.substr(0, 4), "\x66\x66\xa6\x3f");
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\x2c\xe6\x40\x46");

    shell::GlobalDataFileContents contents;
    ASSERT_EQ(shell::ReadGlobalDataFile(QString::fromStdString(path), contents), shell::GlobalDataReadResult::Read);
    EXPECT_EQ(contents.checkValue, 12345.543f);
    for (const catalogue::ClassType& type : theCatalogue().classTypes) {
        SCOPED_TRACE(type.number);
        // Records are found by the type's own number, not by its place in the catalogue's list.
        const shell::ClassTypeRecord& record = contents.classTypes[static_cast<size_t>(type.number)];
        EXPECT_EQ(record.name.toStdString(), type.name);
        EXPECT_EQ(record.textColor, type.textColour);
        EXPECT_EQ(record.backgroundColor, type.backgroundColour);
    }
    // Other parts of the program compare these names, or show types by them.
    EXPECT_EQ(contents.classTypes[14].name, "Pushbutton Control Head");
    // Together with the list below this fixes which types have a name whatever the catalogue says.
    // Types 8, 9 and 13 are in neither list and 14 is compared by its exact text above.
    for (const int type : {1, 2, 3, 4, 5, 7, 10, 12, 18, 19, 20, 21}) {
        EXPECT_FALSE(contents.classTypes[type].name.isEmpty()) << type;
    }
    for (const int type : {0, 6, 11, 15, 16, 17}) EXPECT_TRUE(contents.classTypes[type].name.isEmpty()) << type;

    const nlohmann::json source = sourceOf("global_data.json");
    // The table that was read sets the loop's length, so the source has to list at least that many
    // names. The same holds for the line styles and object type names below.
    for (size_t code = 0; code < contents.hotAreaNames.size(); ++code) {
        // The stored names are padded to 30 characters, as the next check requires, so the padding
        // is cut off before the comparison with the source.
        EXPECT_EQ(contents.hotAreaNames[code].trimmed().toStdString(), source["hotAreaNames"]["names"][code]);
        EXPECT_EQ(contents.hotAreaNames[code].size(), 30);
    }
    for (size_t style = 0; style < contents.lineStyles.size(); ++style) {
        EXPECT_EQ(contents.lineStyles[style].penStyle, source["drawingLineStyles"]["styles"][style]["penStyle"]);
        EXPECT_EQ(contents.lineStyles[style].penWidth, source["drawingLineStyles"]["styles"][style]["penWidth"]);
    }
    for (size_t kind = 0; kind < contents.objectTypeNames.size(); ++kind) {
        EXPECT_EQ(contents.objectTypeNames[kind].toStdString(), source["drawingObjectTypeNames"]["names"][kind]);
    }
    for (const nlohmann::json& window : source["toolWindows"]["windows"]) {
        // Each source entry names the slot it belongs to, so the order of the windows in the
        // source does not matter.
        const shell::ToolWindowPlace& place = contents.toolWindows[window["window"].get<size_t>()];
        EXPECT_EQ(place.left, window["left"]);
        EXPECT_EQ(place.top, window["top"]);
        EXPECT_EQ(place.width, window["width"]);
        EXPECT_EQ(place.height, window["height"]);
        // The file stores true as -1, not 1, so the source's boolean is converted before
        // comparing.
        EXPECT_EQ(place.visible, window["visible"].get<bool>() ? -1 : 0);
    }
}

// On failure this reports the reader's message and returns an empty list. Tests that would pass
// without doing anything on an empty list therefore check first that it holds something.
std::vector<ShippedSymbol> shippedSymbols(const std::string& path) {
    std::string error;
    auto symbols = shipped_symbols::readShippedSymbols(path, error);
    EXPECT_TRUE(symbols) << error;
    return symbols.value_or(std::vector<ShippedSymbol>{});
}

TEST(ShippedSymbols, TheSystemLibraryHoldsThePowerSymbolsAndTheRungNumberInTheirSlots) {
    const std::vector<ShippedSymbol> symbols = shippedSymbols(kSystemLibrary);
    // Stops the test on any other count, because the slots are indexed directly below.
    ASSERT_EQ(symbols.size(), 7u);
    for (size_t slot = 0; slot < 6; ++slot) EXPECT_EQ(symbols[slot].symbolClass, 1) << slot + 1;
    EXPECT_EQ(symbols[6].symbolClass, 25);
}

TEST(ShippedSymbols, TheDefaultSymbolsAreTheEverydayOnes) {
    std::set<int> classes;
    for (const ShippedSymbol& symbol : shippedSymbols(kDefaultSymbols)) classes.insert(symbol.symbolClass);
    // The set drops repeats, so a class may have several symbols, but a missing class or an extra
    // one fails.
    EXPECT_EQ(classes, (std::set<int>{5, 7, 23, 24, 31, 32}));
}

// Test spots each shipped symbol's cells wire: the class's connection points,
// but for the power symbols of the system library, whose cells the engine
// wires itself: the power point and a type 6 transformer on both line ends,
// a type 5 transformer on its secondary's tap, a type 4 transformer nowhere.
std::set<int32_t> wiredSpots(const std::string& path, size_t slot, const ShippedSymbol& symbol) {
    if (path == kSystemLibrary && slot < 6) {
        // Indexed by the slot counted from 0: slots 0 and 1 wire both line ends, 2 and 3 only
        // point 6, and 4 and 5 nothing. The seventh slot, the rung number, does not come here and
        // takes its spots from its class like any other symbol.
        const std::set<int32_t> bySlot[] = {{5, 6}, {5, 6}, {6}, {6}, {}, {}};
        return bySlot[slot];
    }
    const catalogue::Catalogue& catalogue = theCatalogue();
    const auto& codes = catalogue.lineStyles[static_cast<size_t>(
        catalogue.classes[static_cast<size_t>(symbol.symbolClass)].lineStyle)].codes;
    std::set<int32_t> spots;
    for (int32_t point = 1; point <= catalogue::kConnectionPoints; ++point) {
        // Points count from 1 and the codes from 0, so point 5 is looked up at index 4. A code of
        // 0 means that the class's line style leaves the point unwired.
        if (codes[static_cast<size_t>(point - 1)] != 0) spots.insert(point);
    }
    return spots;
}

// Classes whose symbols say themselves whether they conduct.
constexpr int32_t kPictureDecides = 255;

// The parameter is the path of the symbol file. wiredSpots compares that same path with the system
// library's to choose its special cases, so the values given to the suite must be these path
// constants.
class EveryShippedSymbol : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryShippedSymbol, AgreesWithTheCatalogue) {
    const std::vector<ShippedSymbol> symbols = shippedSymbols(GetParam());
    ASSERT_FALSE(symbols.empty());
    std::set<std::string> names;
    for (const ShippedSymbol& symbol : symbols) {
        SCOPED_TRACE(symbol.name);
        // Names are compared in upper case, so two that differ only in case count as duplicates;
        // insert gives false for the second one.
        EXPECT_TRUE(names.insert(QString::fromStdString(symbol.name).toUpper().toStdString()).second);
        ASSERT_GE(symbol.symbolClass, 1);
        ASSERT_LE(symbol.symbolClass, catalogue::kLastClass);
        const catalogue::SymbolClass& symbolClass = theCatalogue().classes[static_cast<size_t>(symbol.symbolClass)];
        EXPECT_EQ(symbol.classType, symbolClass.classType);
        // Such a class leaves the choice to each symbol, so the symbol's own value only has to
        // stay within 1; netsOf takes 1 as a path between points 5 and 6. For every other class
        // the value must be the class's own.
        if (symbolClass.mapValue == kPictureDecides) {
            EXPECT_LE(symbol.block.flowMapValue, 1);
        } else {
            EXPECT_EQ(symbol.block.flowMapValue, symbolClass.mapValue);
        }
        std::set<int16_t> frames;
        // Starting at 1 makes an object with a frame number below 1 fail as well as one that is
        // out of order.
        int16_t previous = 1;
        // Entry 0 is skipped because it does not count as a drawn object; the library store test
        // subtracts it from its object total in the same way.
        for (size_t k = 1; k < symbol.block.objects.size(); ++k) {
            const DrawingObjectShort& object = symbol.block.objects[k];
            EXPECT_EQ(object.optionBits, 0);
            EXPECT_GE(object.group, previous) << "objects sorted by frame";
            previous = object.group;
            frames.insert(object.group);
        }
        // These three checks together prove that the frames run from 1 to the class's count
        // without a gap. For a class of 3 frames, 1, 2, 4 has the right count but the wrong last
        // frame, and 1, 3 has the right last frame but the wrong count.
        EXPECT_EQ(static_cast<int32_t>(frames.size()), symbolClass.frames);
        EXPECT_EQ(*frames.begin(), 1);
        EXPECT_EQ(*frames.rbegin(), symbolClass.frames);
    }
}

TEST_P(EveryShippedSymbol, DrawsAClosedDotRoundEachWiredTestSpot) {
    const std::vector<ShippedSymbol> symbols = shippedSymbols(GetParam());
    const catalogue::TestSpots& spots = theCatalogue().testSpots;
    testing_support::DiagramFixture fixture({2, 16, 1.0f});
    const testing_support::ColourRef background = testing_support::schemeEntry(0, 29);
    for (size_t slot = 0; slot < symbols.size(); ++slot) {
        const ShippedSymbol& symbol = symbols[slot];
        const int32_t frames = theCatalogue().classes[static_cast<size_t>(symbol.symbolClass)].frames;
        const int32_t number = fixture.addSymbol(
            {symbol.classType, symbol.symbolClass, shipped_symbols::framePictures(symbol.block, frames)});
        for (int32_t frame = 0; frame < frames; ++frame) {
            for (const int32_t side : {0, 1}) {
                SCOPED_TRACE(symbol.name + " frame " + std::to_string(frame + 1) + " side " + std::to_string(side));
                // Without this, dots left from the previous frame or side could satisfy the pixel
                // checks of this one.
                fixture.clearBuffer();
                LadIndexCell cell = testing_support::cellOf(number, false);
                // Cells count frames from 0, while the objects in the file count them from 1,
                // hence the + 1 in the trace message.
                cell.frame = frame;
                fixture.placeCell(2, side, 2, cell);
                fixture.drawCells();
                const PaneRect box = fixture.symbolBox(2, side, 2);
                // For the two system library slots that wire nothing this set is empty, and the
                // frame is drawn without any pixel being checked.
                for (const int32_t point : wiredSpots(GetParam(), slot, symbol)) {
                    const catalogue::SpotOffset spot =
                        spots.sides[static_cast<size_t>(side)][static_cast<size_t>(point - 1)];
                    // Looks at all nine pixels of the 3 by 3 square centred on the spot. The
                    // centre is among them, so a hollow ring fails as surely as a missing dot.
                    for (int dy = -1; dy <= 1; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) {
                            EXPECT_NE(fixture.pixel(box.left + spot.x + dx, box.top + spot.y + dy), background)
                                << "point " << point << " at " << dx << ", " << dy;
                        }
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, EveryShippedSymbol, ::testing::Values(kSystemLibrary, kDefaultSymbols, kDefaultLibrary),
                         [](const auto& info) {
                             // The parameters are paths, and test names may hold only letters,
                             // digits and underscores, so each file gets a plain name instead.
                             return info.param == kSystemLibrary    ? "SystemLibrary"
                                    : info.param == kDefaultSymbols ? "DefaultSymbols"
                                                                    : "DefaultLibrary";
                         });

// The classes a user places: all but the reserved ones, the power point and
// the rung number, which the system library holds.
std::set<int> placeableClasses() {
    std::set<int> classes;
    for (const catalogue::SymbolClass& symbolClass : theCatalogue().classes) {
        // Class type 0 marks a reserved class in the catalogue.
        if (symbolClass.classType != 0 && symbolClass.number != 1 && symbolClass.number != 25) {
            classes.insert(symbolClass.number);
        }
    }
    return classes;
}

TEST(DefaultLibrary, HoldsASymbolForEveryPlaceableClass) {
    std::set<int> classes;
    for (const ShippedSymbol& symbol : shippedSymbols(kDefaultLibrary)) classes.insert(symbol.symbolClass);
    // Works in both directions: no placeable class may lack a symbol, and no symbol may belong to
    // a class outside the set.
    EXPECT_EQ(classes, placeableClasses());
    // This list is written out and does not depend on the catalogue. If a reserved class were
    // given a type there and a symbol in the library, the comparison above would still pass, but
    // this one would fail.
    for (const int kept : {1, 25, 47, 48, 49, 50, 51, 52, 53, 54, 57, 59}) EXPECT_EQ(classes.count(kept), 0u) << kept;
}

TEST(DefaultLibrary, ReadsBackThroughTheLibraryStore) {
    using namespace platform::kernel;
    const std::vector<ShippedSymbol> symbols = shippedSymbols(kDefaultLibrary);
    ASSERT_FALSE(symbols.empty());
    ScopedFile file;
    ASSERT_EQ(file.open(kDefaultLibrary, FileMode::Read, FileLock::Shared), 0);
    FileKindHeader header{};
    ASSERT_EQ(shell::ReadFileKindHeader(file.handle(), header), 0);
    // By value: the assertion would bind a reference to the packed field.
    EXPECT_EQ(int16_t{header.kind}, shell::kSymbolLibraryFile);
    std::string name(static_cast<size_t>(shell::kLibraryNameLength), '\0');
    // Reads on from where the header read left the file position, so the header has to be read
    // first. The name has a fixed length and is trimmed of its padding before the comparison.
    ASSERT_EQ(readFile(file.handle(), name.data(), shell::kLibraryNameLength), 0);
    EXPECT_EQ(QString::fromStdString(name).trimmed(), "Default Library");

    int32_t error = 0;
    const auto count = static_cast<int32_t>(symbols.size());
    EXPECT_EQ(shell::GetLibrarySymbolCount(file.handle(), error), count);
    const int64_t size = static_cast<int64_t>(bytesOf(kDefaultLibrary).size());
    // An index entry takes 37 bytes. With 10 symbols the index is 370 bytes long and has to start
    // at the file size minus 372.
    EXPECT_EQ(shell::GetLibraryIndexStart(file.handle(), error), size - 37 * count - 2);
    EXPECT_EQ(shell::GetLibraryIndexSize(file.handle()), 37 * count);
    int32_t objects = 0;
    for (int32_t n = 1; n <= count; ++n) {
        // The store numbers its symbols from 1 in the order of the file, while the vector starts
        // at 0.
        const ShippedSymbol& symbol = symbols[static_cast<size_t>(n - 1)];
        SCOPED_TRACE(symbol.name);
        shell::LibraryIndexEntry entry{};
        shell::ReadLibraryIndexEntryByNumber(error, file.handle(), n, entry);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(shell::LibraryEntryName(entry).toStdString(), symbol.name);
        // Each name finds its own entry, whatever its case and padding.
        const QString asTyped = " " + QString::fromStdString(symbol.name).toLower() + " ";
        EXPECT_EQ(shell::FindLibrarySymbolNumber(error, file.handle(), asTyped), n);
        // Since the name is already in the library, a suffix has to be added, and the name is
        // first cut to 23 characters to make room for it. "Coil" becomes "Coil_1", and a name of
        // 25 characters keeps its first 23 and is 25 long again.
        EXPECT_EQ(shell::UniqueLibrarySymbolName(file.handle(), QString::fromStdString(symbol.name), error),
                  QString::fromStdString(symbol.name.substr(0, 23)) + "_1");
        objects += static_cast<int32_t>(symbol.block.objects.size()) - 1;
    }
    int32_t percentFull = -1;
    EXPECT_EQ(shell::GetLibraryObjectTotal(file.handle(), percentFull, -1.0f, 0.0f, error, {}), objects);
    EXPECT_EQ(error, 0);
    EXPECT_LT(percentFull, 100);
}

// The points a symbol's picture should join in a frame, as the flow map
// joins its terminals; nothing for symbols whose picture is no path (loads,
// heads without a unit, the crossed reversing switch, whose crossing a
// picture cannot draw without joining).
using Nets = std::vector<std::set<int32_t>>;

// The two kinds of empty answer differ. No value means that the picture says nothing about paths,
// so the caller skips the comparison of points. An empty list is a firm statement that no two
// points may be joined. Frames count from 0 here.
std::optional<Nets> netsOf(const ShippedSymbol& symbol, int32_t frame) {
    const catalogue::SymbolClass& symbolClass = theCatalogue().classes[static_cast<size_t>(symbol.symbolClass)];
    const int16_t word2 = symbol.block.properties.options[1];
    // Acts as an exclusive or. With word 2 at 0, frame 0 is at rest and frame 1 operated; with
    // word 2 nonzero, frame 0 is the operated one and frame 1 at rest.
    const bool operated = (frame != 0) != (word2 != 0);  // the multi-wire kinds' state, inverted by word 2
    switch (symbolClass.mapValue) {
    case 0:
    case 1:
        // A class that does not close in either state has no path to compare, except for class
        // type 5, whose picture joins points 5 and 6 in every frame.
        if (symbolClass.closedIn == catalogue::ClosedIn::Never) {
            if (symbolClass.classType != 5) return std::nullopt;
            return Nets{{5, 6}};
        }
        // True when the state in which the class closes is the state the frame shows. A class
        // closed at rest gives true == true in frame 0 and has its path there; one closed when
        // operated gives false == false in frame 1. The other frame shows an open contact.
        if ((symbolClass.closedIn == catalogue::ClosedIn::Rest) == (frame == 0)) return Nets{{5, 6}};
        return Nets{};
    case 3:
    case 7:
        // A changeover: point 5 is common and goes to 6 at rest and to 3 when operated.
        return operated ? Nets{{5, 3}} : Nets{{5, 6}};
    case 9:
        // Only the values 0 and 1 of word 2 act as the plain inversion used above; from 2 up there
        // is no path that a picture can be held to.
        if (word2 >= 2) return std::nullopt;
        return operated ? Nets{{5, 6}, {2, 4}} : Nets{};
    case 10:
        // Two changeovers moving together, with 5 and 6 as their commons: 5 goes from 1 to 2 while
        // 6 goes from 3 to 4.
        return operated ? Nets{{5, 2}, {6, 4}} : Nets{{5, 1}, {6, 3}};
    case 11:
        return operated ? Nets{{1, 3}, {5, 6}, {2, 4}} : Nets{};
    case 254: {
        Nets nets;
        // The symbol itself lists its nets here: each of its first three option words is one net,
        // with bit n standing for point n. The value 96 is 32 + 64, bits 5 and 6, and gives the
        // net {5, 6}. Words that name no point are left out, and the frame makes no difference.
        for (size_t k = 0; k < 3; ++k) {
            std::set<int32_t> net;
            for (int32_t point = 1; point <= catalogue::kConnectionPoints; ++point) {
                if (symbol.block.properties.options[k] & (1 << point)) net.insert(point);
            }
            if (!net.empty()) nets.push_back(net);
        }
        return nets;
    }
    case 255:
        return symbol.block.flowMapValue == 1 ? Nets{{5, 6}} : Nets{};
    default:
        return std::nullopt;
    }
}

bool sameNet(const Nets& nets, int32_t a, int32_t b) {
    // Both points must be in one and the same net. Nets are not chained together, so netsOf has to
    // list all points of a path in a single set.
    return std::any_of(nets.begin(), nets.end(), [&](const auto& net) { return net.count(a) && net.count(b); });
}

// A pixel of the line or corner stub that the engine draws outside the symbol
// box for connection point k, two pixels out.
testing_support::Pixel outsidePixel(int32_t side, int32_t point, const PaneRect& box, int32_t wireOffset) {
    // Points 1, 2 and 5 lie on the left or top edge, points 3, 4 and 6 on the one opposite. Take a
    // box from (10, 20) to (40, 50) with wire offset 15. On side 1, point 3 gives (42, 50) and
    // point 5 gives (8, 35); on side 0, point 3 gives (10, 52) and point 5 gives (25, 18).
    const bool leftTop = point <= 2 || point == 5;
    if (side == 1) {
        const int x = leftTop ? box.left - 2 : box.right + 2;
        if (point >= 5) return {x, box.top + wireOffset};
        return {x, point % 2 == 1 ? box.bottom : box.top};
    }
    const int y = leftTop ? box.top - 2 : box.bottom + 2;
    if (point >= 5) return {box.left + wireOffset, y};
    return {point == 1 || point == 3 ? box.left : box.right, y};
}

// Every drawn pixel of the area joined to the start by steps to any of the
// eight neighbours.
testing_support::PixelSet joinedPixels(testing_support::DiagramFixture& fixture, testing_support::Pixel start,
                                       const PaneRect& area) {
    // A flood fill with its own stack. Only pixels drawn inside the area can be entered, so it
    // stops at the area's edge, and a start that is not drawn gives an empty set.
    const testing_support::PixelSet drawn = fixture.drawnIn(area);
    testing_support::PixelSet joined;
    std::vector<testing_support::Pixel> pending{start};
    while (!pending.empty()) {
        const testing_support::Pixel pixel = pending.back();
        pending.pop_back();
        // The insert doubles as the visited check: a pixel already joined is dropped here, which
        // is what brings the loop to an end, since every pixel also pushes itself and its
        // neighbours again.
        if (!drawn.count(pixel) || !joined.insert(pixel).second) continue;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) pending.push_back({pixel.first + dx, pixel.second + dy});
        }
    }
    return joined;
}

// The files of symbols a user places.
class EveryPlaceableSymbol : public ::testing::TestWithParam<std::string> {};

// Drawn in a cell that wires every point its class uses, each frame's picture
// meets the cell's lines and stubs at the dots, and joins exactly the points
// that the symbol's state joins in the flow map.
TEST_P(EveryPlaceableSymbol, PicturesInEachFrameThePathsOfItsState) {
    const std::vector<ShippedSymbol> symbols = shippedSymbols(GetParam());
    ASSERT_FALSE(symbols.empty());
    const catalogue::TestSpots& spots = theCatalogue().testSpots;
    testing_support::DiagramFixture fixture({3, 3, 1.0f});
    const int32_t wireOffset = fixture.sizes().wireOffset;
    for (const ShippedSymbol& symbol : symbols) {
        const int32_t frames = theCatalogue().classes[static_cast<size_t>(symbol.symbolClass)].frames;
        const int32_t number = fixture.addSymbol(
            {symbol.classType, symbol.symbolClass, shipped_symbols::framePictures(symbol.block, frames)});
        // The slot matters only for the system library, which this suite is not run on, so 0 will
        // do for every symbol.
        const std::set<int32_t> wired = wiredSpots(GetParam(), 0, symbol);
        for (int32_t frame = 0; frame < frames; ++frame) {
            for (const int32_t side : {0, 1}) {
                SCOPED_TRACE(symbol.name + " frame " + std::to_string(frame + 1) + " side " + std::to_string(side));
                LadIndexCell cell = testing_support::cellOf(number, wired.count(5) || wired.count(6));
                for (const int32_t corner : {1, 2, 3, 4}) {
                    // Each corner has two bits and the lower one is set here: corners 1 to 4 give
                    // 1, 4, 16 and 64, so a class that wires corners 1 and 4 ends up with 65.
                    if (wired.count(corner)) cell.lineShortBits |= 1 << (2 * (corner - 1));
                }
                cell.frame = frame;
                fixture.clearBuffer();
                fixture.placeCell(2, side, 2, cell);
                fixture.drawCells();
                const PaneRect box = fixture.symbolBox(2, side, 2);
                // Widened by two pixels on each side so that it just takes in the pixels
                // outsidePixel returns. Anything drawn further out cannot join two points by a way
                // round the symbol.
                const PaneRect area{box.left - 2, box.top - 2, box.right + 2, box.bottom + 2};
                const std::optional<Nets> nets = netsOf(symbol, frame);
                for (const int32_t a : wired) {
                    // The fill starts on the line outside the box, so reaching the dot below
                    // proves that line and picture touch, not merely that both are drawn.
                    const testing_support::PixelSet joined =
                        joinedPixels(fixture, outsidePixel(side, a, box, wireOffset), area);
                    const catalogue::SpotOffset spot =
                        spots.sides[static_cast<size_t>(side)][static_cast<size_t>(a - 1)];
                    EXPECT_TRUE(joined.count({box.left + spot.x, box.top + spot.y}))
                        << "point " << a << " meets its line";
                    // Even a symbol with no paths to compare has had its dots checked against its
                    // lines by this point.
                    if (!nets) continue;
                    for (const int32_t b : wired) {
                        if (b == a) continue;
                        // Fails both when a path is missing and when the picture joins two points
                        // that the state keeps apart. Each pair is tried from both ends.
                        EXPECT_EQ(joined.count(outsidePixel(side, b, box, wireOffset)) == 1, sameNet(*nets, a, b))
                            << "points " << a << " and " << b;
                    }
                }
                // Empties the position again so that this symbol is not still in the grid, and
                // drawn along with the next one, when the following pass uses the other side.
                fixture.placeCell(2, side, 2, LadIndexCell{});
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, EveryPlaceableSymbol, ::testing::Values(kDefaultSymbols, kDefaultLibrary),
                         [](const auto& info) {
                             return info.param == kDefaultSymbols ? "DefaultSymbols" : "DefaultLibrary";
                         });

// The help topic a cell of each symbol class shows: the name the built help
// index gives id 1000 + class, and that topic's authored text.
std::map<int32_t, std::string> classTopics() {
    const help_topics::SourcesRead sources = help_topics::ReadTopicSources(kSourceFolder + "/active_help");
    EXPECT_EQ(sources.error, "");
    std::map<int32_t, std::string> topics;
    // An index that cannot be opened yields no topics; the caller notices because it requires one
    // for every symbol's class.
    std::ifstream index(kDataFolder + "/Active Help/Active Help Index.dat");
    for (std::string line; std::getline(index, line);) {
        const size_t comma = line.find(',');
        // Every line has to begin with a number, as stoi throws on a blank or otherwise malformed
        // one.
        const int32_t id = std::stoi(line.substr(0, comma));
        // Drops a carriage return at the end of the line. In "1005,Coil" followed by one, the
        // comma is at 4 and the last other character at 8, so the length is 4 and the name "Coil".
        const std::string name = line.substr(comma + 1, line.find_last_not_of("\r") - comma);
        const auto topic = sources.topics.find(name);
        // Ids outside the class range and names without an authored text are passed over, leaving
        // the class without an entry.
        if (id > 1000 && id <= 1000 + catalogue::kLastClass && topic != sources.topics.end()) {
            topics[id - 1000] = topic->second;
        }
    }
    return topics;
}

bool names(const std::string& topic, const std::string& words) {
    return QString::fromStdString(topic).contains(QString::fromStdString(words), Qt::CaseInsensitive);
}

// The times the delay settings window offers a relay, by their frame
// captions, for each menu section that opens the window; the two-wire
// latching relay (class 13) only latches.
const std::map<int32_t, std::set<std::string>> kDelayTimesBySection = {
    {10, {"Delay To ON", "Delay To OFF"}},
    {11, {"Delay To ON", "Interval"}},
    {12, {"ON Cycle", "OFF Cycle"}},
    {13, {"Delay Before Latching/Unlatching"}},
    {24, {"Delay To Activation", "Delay To De-Activation"}},
    {28, {"Delay To Activation", "Delay To De-Activation"}},
    {29, {"Delay To Activation", "Delay To De-Activation"}},
};
// What class 13 has in place of the longer caption. Captions are compared whole, so the two count
// as different times although one begins with the other.
const std::string kLatchingOnly = "Delay Before Latching";

std::set<std::string> delayTimes(const catalogue::SymbolClass& symbolClass) {
    std::set<std::string> times;
    for (const auto& [section, captions] : kDelayTimesBySection) {
        // The section number is the bit's position in menuInfo: section 10 tests the bit worth
        // 1024. Sections 24, 28 and 29 share the same captions, and the set keeps one copy however
        // many of them are on.
        if ((symbolClass.menuInfo >> section & 1) != 0) times.insert(captions.begin(), captions.end());
    }
    // This 13 is a class number, not the menu section 13 of the map. erase returns how many
    // captions it removed, so the short one goes in only if the class had the long one.
    if (symbolClass.number == 13 && times.erase("Delay Before Latching/Unlatching") != 0) times.insert(kLatchingOnly);
    return times;
}

// The delay times a topic names in quotes.
std::set<std::string> quotedDelayTimes(const std::string& topic) {
    // Topics also quote other things, such as "Maintained", so only words that are a known caption
    // are collected.
    std::set<std::string> known{kLatchingOnly};
    for (const auto& [section, captions] : kDelayTimesBySection) known.insert(captions.begin(), captions.end());
    std::set<std::string> quoted;
    for (size_t open = topic.find('"'); open != std::string::npos; open = topic.find('"', open + 1)) {
        const size_t close = topic.find('"', open + 1);
        if (close == std::string::npos) break;
        const std::string words = topic.substr(open + 1, close - open - 1);
        if (known.count(words) != 0) quoted.insert(words);
        // Moves on to the closing quote so that the next search begins after it. In "Interval" or
        // "ON Cycle" the word between the two quoted captions is therefore not taken for a
        // quotation itself.
        open = close;
    }
    return quoted;
}

TEST(SymbolHelp, EachTopicTellsTheResetTypeAndDelaysOfTheSymbolsItDescribes) {
    const std::map<int32_t, std::string> topics = classTopics();
    const std::vector<ShippedSymbol> library = shippedSymbols(kDefaultLibrary);
    ASSERT_FALSE(library.empty());
    std::set<int32_t> classes;
    for (const ShippedSymbol& symbol : library) {
        SCOPED_TRACE(symbol.name);
        // Stops here if the class has no topic, since at() on the next line would throw.
        ASSERT_EQ(topics.count(symbol.symbolClass), 1u);
        const std::string& topic = topics.at(symbol.symbolClass);
        const int16_t* options = symbol.block.properties.options;
        if (symbol.classType == symbols::kCounterClassType) {
            // The two choices of the symbol properties' "Counter Reset Type".
            const bool onApplied = options[symbols::kCounterResetOption] != 0;
            // The topic has to state this symbol's way of resetting and must not mention the
            // other. As a topic belongs to a class, all counters of one class in the library must
            // share the same reset type.
            EXPECT_TRUE(names(topic, onApplied ? "resets when power is applied" : "resets when power is removed"));
            EXPECT_FALSE(names(topic, onApplied ? "resets when power is removed" : "resets when power is applied"));
        }
        // Checked in one direction only: a push button with this option at 0 puts no demand on its
        // topic.
        if (symbol.classType == symbols::kPushButtonClassType && options[symbols::kOption2] != 0) {
            EXPECT_TRUE(names(topic, "\"Maintained\""));
        }
        classes.insert(symbol.symbolClass);
    }
    for (const int32_t number : classes) {
        const catalogue::SymbolClass& symbolClass = theCatalogue().classes[static_cast<size_t>(number)];
        // Delays depend on the class alone, so each class is checked once, after the symbols. The
        // sets must be equal: a topic may neither leave out a time that the settings window offers
        // nor quote one that it does not.
        EXPECT_EQ(quotedDelayTimes(topics.at(number)), delayTimes(symbolClass)) << symbolClass.name;
    }
}

} // namespace
