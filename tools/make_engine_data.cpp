// Build tool: writes the engine data file TLXXYDLL.DAT from the symbol-class
// catalogue with the engine's own writer.
// Usage: make_engine_data <catalogue.json> <output TLXXYDLL.DAT>

#include "engine/file/data_file.h"
#include "tools/catalogue/catalogue.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

using tr10::state::DataFileTables;

// Names are blank-padded to 40 characters without a terminating zero.
ClassStructure classRecord(const catalogue::SymbolClass& symbolClass) {
    ClassStructure record{};
    std::memset(record.name, ' ', sizeof record.name);
    // Only the name's own bytes are copied, with no zero after them: a name of 5 characters leaves
    // 35 blanks. The name must not be longer than the field.
    std::memcpy(record.name, symbolClass.name.data(), symbolClass.name.size());
    record.classType = symbolClass.classType;
    record.frames = symbolClass.frames;
    record.mapValue = symbolClass.mapValue;
    record.lineStyle = symbolClass.lineStyle;
    record.textBoxUsage = symbolClass.textBoxUsage;
    record.menuInfo = symbolClass.menuInfo;
    return record;
}

std::vector<ClassStructure> classTable(const catalogue::Catalogue& catalogue) {
    std::vector<ClassStructure> classes;
    for (const auto& symbolClass : catalogue.classes) classes.push_back(classRecord(symbolClass));
    // Only the name is blanked; the other values of entry 0 stay as the catalogue gives them. The
    // catalogue must have at least this one entry.
    std::memset(classes[0].name, ' ', sizeof classes[0].name);  // entry 0 holds no class
    return classes;
}

DataFileTables dataFileTables(const catalogue::Catalogue& catalogue) {
    DataFileTables tables;
    const auto& spots = catalogue.testSpots;
    // Panes and sides are stored as last indexes, not counts: 2 panes give 1. The last point is
    // stored as the constant stands, without subtracting one.
    tables.testSpots.lastPane = spots.panes - 1;
    tables.testSpots.lastSide = static_cast<int32_t>(spots.sides.size()) - 1;
    tables.testSpots.lastPoint = catalogue::kConnectionPoints;
    // The same spots are repeated for each pane, with the spot varying fastest, then the side,
    // then the pane. With 2 panes, 4 sides and 3 spots a side this gives 24 pairs, and the second
    // pane starts at pair 12.
    for (int32_t pane = 0; pane < spots.panes; ++pane) {
        for (const auto& side : spots.sides) {
            for (const auto& spot : side) tables.testSpots.pairs.push_back({spot.x, spot.y});
        }
    }
    // The file carries a 16-bit table that nothing reads; one zero entry.
    tables.keptValues = {0};
    for (const auto& style : catalogue.lineStyles) {
        // Starts zeroed, so a style with fewer codes than the record has room for ends in zeros.
        // It must not have more.
        SymbolLineCode lineCode{};
        std::copy(style.codes.begin(), style.codes.end(), lineCode.points);
        tables.lineCodes.push_back(lineCode);
    }
    return tables;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_engine_data <catalogue.json> <output TLXXYDLL.DAT>\n");
        return 2;
    }
    std::string error;
    const auto catalogue = catalogue::readCatalogue(argv[1], error);
    if (!catalogue) {
        std::fprintf(stderr, "make_engine_data: %s\n", error.c_str());
        return 1;
    }
    // Compared before anything is written, so a catalogue meant for another file version leaves
    // the output file untouched.
    if (catalogue->dataFileVersion != tr10::file::kEngineDataFileVersion) {
        std::fprintf(stderr, "make_engine_data: the catalogue's data-file version is not the engine's\n");
        return 1;
    }
    // Both tables are built in full before the writer is called; a result other than 0 is its
    // error number and is printed as such.
    const int32_t failure =
        tr10::file::writeEngineDataFile(argv[2], classTable(*catalogue), dataFileTables(*catalogue));
    if (failure != 0) {
        std::fprintf(stderr, "make_engine_data: cannot write %s (error %d)\n", argv[2], failure);
        return 1;
    }
    return 0;
}
