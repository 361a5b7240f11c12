// Build tool: writes the global data file TLXGLB.DAT with the program's own
// writer, its class types from the symbol-class catalogue and the rest from
// data/global_data.json.
// Usage: make_global_data <catalogue.json> <global_data.json> <output TLXGLB.DAT>

#include "app/base/file_kind_headers.h"
#include "app/base/global_data_file.h"
#include "tools/catalogue/catalogue.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

using catalogue::require;
using nlohmann::json;

// Gathers the global data from two sources into one contents object and writes it only when both
// have been read. main loads the catalogue, lets readSource check and copy the JSON, adds the
// class types and the check value, then calls the writer. The checks on the JSON run inside main's
// try block, whose handler puts the source's path before the message, so a message needs to name
// only the field.
QString textOf(const json& value) { return QString::fromStdString(value.get<std::string>()); }

void readClassTypes(const catalogue::Catalogue& catalogue, shell::GlobalDataFileContents& contents) {
    for (const catalogue::ClassType& type : catalogue.classTypes) {
        // The record is chosen by the type's own number, not by its position in the catalogue, so
        // the order of the list does not matter.
        shell::ClassTypeRecord& record = contents.classTypes.at(static_cast<size_t>(type.number));
        record.name = QString::fromStdString(type.name);
        record.textColor = static_cast<int16_t>(type.textColour);
        record.backgroundColor = static_cast<int16_t>(type.backgroundColour);
    }
}

void readSource(const json& source, shell::GlobalDataFileContents& contents) {
    contents.version = source.at("version").get<float>();
    // Tested first, so a source of another version is refused before its tables are looked at.
    require(contents.version == shell::kGlobalDataFileVersion, "version: the program reads only 1.3");
    const json& hotAreas = source.at("hotAreaNames").at("names");
    // The list must match the table's size exactly: a longer one would run past the table in the
    // loop below, and a shorter one would leave entries without a name. The two lists further down
    // are held to the same rule.
    require(hotAreas.size() == contents.hotAreaNames.size(), "hotAreaNames: one name per hot area 0 to 11");
    for (size_t code = 0; code < hotAreas.size(); ++code) {
        contents.hotAreaNames[code] = textOf(hotAreas[code]);
        // The length is counted in QString's UTF-16 units, not in the source's UTF-8 bytes, so an
        // accented letter such as "é" counts once.
        require(contents.hotAreaNames[code].size() <= shell::kHotAreaNameLength, "hotAreaNames: at most 30 characters");
    }
    const json& styles = source.at("drawingLineStyles").at("styles");
    require(styles.size() == contents.lineStyles.size(), "drawingLineStyles: five styles");
    for (size_t index = 0; index < styles.size(); ++index) {
        contents.lineStyles[index] = {styles[index].at("penStyle").get<uint8_t>(),
                                      styles[index].at("penWidth").get<uint8_t>()};
    }
    const json& names = source.at("drawingObjectTypeNames").at("names");
    require(names.size() == contents.objectTypeNames.size(), "drawingObjectTypeNames: one name per kind 0 to 20");
    // A name's position in the list is its object kind, so names cannot be reordered or left out.
    for (size_t kind = 0; kind < names.size(); ++kind) contents.objectTypeNames[kind] = textOf(names[kind]);
    // Windows carry their own number, so unlike the lists above they may come in any order, and
    // one that is not listed keeps the place the contents started with. If a number is repeated,
    // the later entry wins.
    for (const json& window : source.at("toolWindows").at("windows")) {
        const int32_t number = window.at("window").get<int32_t>();
        require(number >= 1 && number <= 5, "toolWindows: windows 1 to 5");
        // The number is used as the index unchanged, so slot 0 is not filled from the source.
        shell::ToolWindowPlace& place = contents.toolWindows[static_cast<size_t>(number)];
        place.left = window.at("left").get<int32_t>();
        place.top = window.at("top").get<int32_t>();
        place.width = window.at("width").get<int32_t>();
        place.height = window.at("height").get<int32_t>();
        // True is stored as -1, with all bits set, not as 1.
        place.visible = window.at("visible").get<bool>() ? -1 : 0;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_global_data <catalogue.json> <global_data.json> <output TLXGLB.DAT>\n");
        return 2;
    }
    std::string error;
    const auto catalogue = catalogue::readCatalogue(argv[1], error);
    if (!catalogue) {
        std::fprintf(stderr, "make_global_data: %s\n", error.c_str());
        return 1;
    }
    shell::GlobalDataFileContents contents;
    try {
        std::ifstream in(argv[2]);
        // Checked before parsing so that a missing source is reported as such and not as a syntax
        // error.
        require(in.good(), "cannot be opened");
        readSource(json::parse(in), contents);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "make_global_data: %s: %s\n", argv[2], failure.what());
        return 1;
    }
    readClassTypes(*catalogue, contents);
    // The check value comes from the program's constant and not from the JSON, so it cannot be set
    // in the source.
    contents.checkValue = shell::kFileCheckValue;
    // The argument is in the system's local encoding, which fromLocal8Bit decodes; reading it as
    // UTF-8 could garble a path with accented letters.
    const int32_t failure = shell::WriteGlobalDataFile(QString::fromLocal8Bit(argv[3]), contents);
    if (failure != 0) {
        std::fprintf(stderr, "make_global_data: cannot write %s (error %d)\n", argv[3], failure);
        return 1;
    }
    return 0;
}
