// The shipped data files as the build generates them: the global data file
// holds what its sources say, and every shipped symbol agrees with the
// symbol-class catalogue and, drawn by the engine, has a closed dot round
// each test spot its cells wire.

#include "app/shell/global_data_file.h"
#include "tests/support/diagram_fixture.h"
#include "tools/catalogue/catalogue.h"
#include "tools/symbol_library/shipped_symbols.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>
#include <string>

namespace {

using shipped_symbols::ShippedSymbol;

const std::string kDataFolder = TRELLISANDE_DATA_FOLDER;
const std::string kSourceFolder = TRELLISANDE_SOURCE_DATA;

const catalogue::Catalogue& theCatalogue() {
    static const catalogue::Catalogue catalogue = [] {
        std::string error;
        auto read = catalogue::readCatalogue(kSourceFolder + "/symbol_classes.json", error);
        EXPECT_TRUE(read) << error;
        return read.value_or(catalogue::Catalogue{});
    }();
    return catalogue;
}

nlohmann::json sourceOf(const std::string& name) {
    std::ifstream in(kSourceFolder + "/" + name);
    return nlohmann::json::parse(in);
}

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ShippedGlobalData, FillsEveryTableAsItsSourcesSay) {
    const std::string path = kDataFolder + "/TLXGLB.DAT";
    const std::string bytes = bytesOf(path);
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes.substr(0, 4), "\x66\x66\xa6\x3f");
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\x2c\xe6\x40\x46");

    shell::GlobalDataFileContents contents;
    ASSERT_EQ(shell::ReadGlobalDataFile(QString::fromStdString(path), contents), shell::GlobalDataReadResult::Read);
    EXPECT_EQ(contents.checkValue, 12345.543f);
    for (const catalogue::ClassType& type : theCatalogue().classTypes) {
        SCOPED_TRACE(type.number);
        const shell::ClassTypeRecord& record = contents.classTypes[static_cast<size_t>(type.number)];
        EXPECT_EQ(record.name.toStdString(), type.name);
        EXPECT_EQ(record.textColor, type.textColour);
        EXPECT_EQ(record.backgroundColor, type.backgroundColour);
    }
    // Other parts of the program compare these names, or show types by them.
    EXPECT_EQ(contents.classTypes[14].name, "Pushbutton Control Head");
    for (const int type : {1, 2, 3, 4, 5, 7, 10, 12, 18, 19, 20, 21}) {
        EXPECT_FALSE(contents.classTypes[type].name.isEmpty()) << type;
    }
    for (const int type : {0, 6, 11, 15, 16, 17}) EXPECT_TRUE(contents.classTypes[type].name.isEmpty()) << type;

    const nlohmann::json source = sourceOf("global_data.json");
    for (size_t code = 0; code < contents.hotAreaNames.size(); ++code) {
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
        const shell::ToolWindowPlace& place = contents.toolWindows[window["window"].get<size_t>()];
        EXPECT_EQ(place.left, window["left"]);
        EXPECT_EQ(place.top, window["top"]);
        EXPECT_EQ(place.width, window["width"]);
        EXPECT_EQ(place.height, window["height"]);
        EXPECT_EQ(place.visible, window["visible"].get<bool>() ? -1 : 0);
    }
}

std::vector<ShippedSymbol> shippedSymbols(const std::string& file) {
    std::string error;
    auto symbols = shipped_symbols::readShippedSymbols(kDataFolder + "/Library/" + file, error);
    EXPECT_TRUE(symbols) << error;
    return symbols.value_or(std::vector<ShippedSymbol>{});
}

TEST(ShippedSymbols, TheSystemLibraryHoldsThePowerSymbolsAndTheRungNumberInTheirSlots) {
    const std::vector<ShippedSymbol> symbols = shippedSymbols("SYS_LIB.SLB");
    ASSERT_EQ(symbols.size(), 7u);
    for (size_t slot = 0; slot < 6; ++slot) EXPECT_EQ(symbols[slot].symbolClass, 1) << slot + 1;
    EXPECT_EQ(symbols[6].symbolClass, 25);
}

TEST(ShippedSymbols, TheDefaultSymbolsAreTheEverydayOnes) {
    std::set<int> classes;
    for (const ShippedSymbol& symbol : shippedSymbols("new_lib.dat")) classes.insert(symbol.symbolClass);
    EXPECT_EQ(classes, (std::set<int>{5, 7, 23, 24, 31, 32}));
}

// Test spots each shipped symbol's cells wire: the class's connection points,
// but for the power symbols of the system library, whose cells the engine
// wires itself: the power point and a type 6 transformer on both line ends,
// a type 5 transformer on its secondary's tap, a type 4 transformer nowhere.
std::set<int32_t> wiredSpots(const std::string& file, size_t slot, const ShippedSymbol& symbol) {
    if (file == "SYS_LIB.SLB" && slot < 6) {
        const std::set<int32_t> bySlot[] = {{5, 6}, {5, 6}, {6}, {6}, {}, {}};
        return bySlot[slot];
    }
    const catalogue::Catalogue& catalogue = theCatalogue();
    const auto& codes = catalogue.lineStyles[static_cast<size_t>(
        catalogue.classes[static_cast<size_t>(symbol.symbolClass)].lineStyle)].codes;
    std::set<int32_t> spots;
    for (int32_t point = 1; point <= catalogue::kConnectionPoints; ++point) {
        if (codes[static_cast<size_t>(point - 1)] != 0) spots.insert(point);
    }
    return spots;
}

class EveryShippedSymbol : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryShippedSymbol, AgreesWithTheCatalogue) {
    const std::vector<ShippedSymbol> symbols = shippedSymbols(GetParam());
    ASSERT_FALSE(symbols.empty());
    std::set<std::string> names;
    for (const ShippedSymbol& symbol : symbols) {
        SCOPED_TRACE(symbol.name);
        EXPECT_TRUE(names.insert(QString::fromStdString(symbol.name).toUpper().toStdString()).second);
        ASSERT_GE(symbol.symbolClass, 1);
        ASSERT_LE(symbol.symbolClass, catalogue::kLastClass);
        const catalogue::SymbolClass& symbolClass = theCatalogue().classes[static_cast<size_t>(symbol.symbolClass)];
        EXPECT_EQ(symbol.classType, symbolClass.classType);
        EXPECT_EQ(symbol.block.flowMapValue, symbolClass.mapValue);
        std::set<int16_t> frames;
        int16_t previous = 1;
        for (size_t k = 1; k < symbol.block.objects.size(); ++k) {
            const DrawingObjectShort& object = symbol.block.objects[k];
            EXPECT_EQ(object.optionBits, 0);
            EXPECT_GE(object.group, previous) << "objects sorted by frame";
            previous = object.group;
            frames.insert(object.group);
        }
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
                fixture.clearBuffer();
                LadIndexCell cell = testing_support::cellOf(number, false);
                cell.frame = frame;
                fixture.placeCell(2, side, 2, cell);
                fixture.drawCells();
                const PaneRect box = fixture.symbolBox(2, side, 2);
                for (const int32_t point : wiredSpots(GetParam(), slot, symbol)) {
                    const catalogue::SpotOffset spot =
                        spots.sides[static_cast<size_t>(side)][static_cast<size_t>(point - 1)];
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

INSTANTIATE_TEST_SUITE_P(Files, EveryShippedSymbol, ::testing::Values("SYS_LIB.SLB", "new_lib.dat"),
                         [](const auto& info) {
                             return info.param == "SYS_LIB.SLB" ? "SystemLibrary" : "DefaultSymbols";
                         });

} // namespace
