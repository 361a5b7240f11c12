// Turns the source's drawing objects into the stored drawing objects of
// symbol pictures: frame in the second value, kind, hidden looks, points and
// the two colours (a text's characters packed into the second).

#include "tools/symbol_library/symbol_source.h"

#include "tools/symbol_library/export_picture_ids.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>

namespace symbol_source {
namespace {

using catalogue::require;
using nlohmann::json;

// Reads a symbol source document into records for the library store and checks it against the
// symbol-class catalogue. readDocument goes through the listed symbols: readSymbol builds one from
// its properties and its frames of drawing objects, or takenSymbol copies one by name from another
// source, which is loaded by calling readSymbolSource again. The where text grows on the way down,
// so a message can name the symbol, the frame and the part at fault. Failures are thrown and
// become the caller's error text in readSymbolSource, so a source is accepted whole or not at all.
constexpr int32_t kLastBoxUnit = 31;
// Four is the limit because the characters are packed one byte each into a 32-bit colour value.
constexpr size_t kTextCharacters = 4;
constexpr size_t kNameLength = 25;
constexpr int32_t kGroupedFlowMap = 254;    // the symbol's connection groups join its terminals
constexpr int32_t kPictureFlowMap = 255;    // the symbol's picture decides whether it conducts
constexpr size_t kConnectionGroups = 3;
constexpr size_t kOptions = 5;
constexpr size_t kExportPictureOption = 4;  // option 5: the symbol's own export picture

// The name is the JSON key that selects the kind. The points member counts single values, not
// pairs: a line needs 4 and an arc 8.
struct ObjectKind {
    const char* name;
    uint8_t kind;
    size_t points;
};

constexpr ObjectKind kObjectKinds[] = {
    {"point", 1, 2},           {"line", 2, 4},     {"rectangle", 3, 4},        {"filledRectangle", 4, 4},
    {"ellipse", 5, 4},         {"filledEllipse", 6, 4}, {"arc", 7, 8},         {"roundedRectangle", 8, 4},
    {"filledRoundedRectangle", 9, 4}, {"text", 10, 4},
};

// A missing key is allowed and gives the first standard colour; a colour name that is not known is
// an error.
int32_t colourValue(const json& object, const char* key, const std::string& where) {
    if (!object.contains(key)) return catalogue::kStandardColourValues[0];
    const auto index = catalogue::standardColourIndex(object.at(key).get<std::string>());
    require(index.has_value(), where + ": " + key + " is not a standard colour");
    return catalogue::kStandardColourValues[static_cast<size_t>(*index)];
}

// Edit is bit 0, run is bit 1 and print is bit 2, so hiding edit and print gives 1 + 4 = 5.
// Without a hide list the result is 0, and naming a look twice changes nothing.
uint8_t hiddenLooks(const json& object, const std::string& where) {
    uint8_t bits = 0;
    if (!object.contains("hide")) return bits;
    for (const std::string& look : object.at("hide").get<std::vector<std::string>>()) {
        const auto bit = look == "edit" ? 0 : look == "run" ? 1 : look == "print" ? 2 : -1;
        // An unknown look leaves -1 in bit, which must be refused before it is used as a shift
        // count.
        require(bit >= 0, where + ": hide names the looks edit, run and print");
        bits = static_cast<uint8_t>(bits | (1 << bit));
    }
    return bits;
}

// Up to four characters, lowest byte first.
int32_t packedCharacters(const std::string& characters, const std::string& where) {
    require(!characters.empty() && characters.size() <= kTextCharacters, where + ": one to four characters");
    uint32_t packed = 0;
    for (size_t i = 0; i < characters.size(); ++i) {
        // The cast to an unsigned byte comes first, as a character above 127 could otherwise
        // extend its sign over the higher bytes. "AB" gives 0x41 + (0x42 << 8) = 0x4241.
        packed |= static_cast<uint32_t>(static_cast<uint8_t>(characters[i])) << (8 * i);
    }
    return static_cast<int32_t>(packed);
}

// Finds the object's kind by its key, checks the number and range of its values, then fills in
// looks and colours. Values that are not set stay zero because the record starts cleared.
DrawingObjectShort storedObject(const json& object, int16_t frame, const std::string& where) {
    const ObjectKind* kind = nullptr;
    for (const ObjectKind& candidate : kObjectKinds) {
        // The search does not stop at a hit, so the last match in the table wins: an object with
        // both line and text is stored as a text.
        if (object.contains(candidate.name)) kind = &candidate;
    }
    // Has to come before the lines below, which read through kind.
    require(kind != nullptr, where + ": no known object kind");
    const auto points = object.at(kind->name).get<std::vector<int32_t>>();
    require(points.size() == kind->points,
            where + ": " + kind->name + " takes " + std::to_string(kind->points) + " values");
    DrawingObjectShort stored{};
    stored.group = frame;
    stored.kind = kind->kind;
    stored.lookFlags = hiddenLooks(object, where);
    for (size_t k = 0; k < points.size(); ++k) {
        // Both ends are allowed, so a value runs from 0 to 31, and the narrowing to 16 bits below
        // loses nothing.
        require(points[k] >= 0 && points[k] <= kLastBoxUnit, where + ": points lie in the 31-unit box");
        stored.values[k] = static_cast<int16_t>(points[k]);
    }
    stored.color1 = colourValue(object, "pen", where);
    stored.color2 = colourValue(object, "fill", where);
    // A text's four box values fill places 0 to 3, which leaves place 5 free for its size. Its
    // characters replace the fill colour set just above, so a fill given for a text is checked but
    // not stored.
    if (kind->kind == 10) {
        stored.values[5] = object.at("size").get<int16_t>();
        stored.color2 = packedCharacters(object.at("characters").get<std::string>(), where);
    }
    return stored;
}

// The objects of one list, with the parts it includes spelled out.
void appendObjects(const json& list, const json& parts, int16_t frame, const std::string& where,
                   std::vector<DrawingObjectShort>& objects) {
    for (const json& object : list) {
        if (object.contains("include")) {
            const std::string part = object.at("include").get<std::string>();
            require(parts.contains(part), where + ": no part '" + part + "'");
            // The part is read with an empty set of parts, so an include inside a part fails with
            // the "no part" message. That keeps includes one level deep and rules out a part that
            // includes itself.
            appendObjects(parts.at(part), json::object(), frame, where + ", part '" + part + "'", objects);
        } else {
            objects.push_back(storedObject(object, frame, where));
        }
    }
}

// Bit k of a group for connection point k.
int16_t connectionGroup(const std::vector<int32_t>& points, const std::string& where) {
    // Points 1 and 3 give 2 + 8 = 10, and points 1 to 6 together give 126, which fits 16 bits. Bit
    // 0 stays clear, the order of points does not matter, and an empty list gives 0.
    int32_t bits = 0;
    for (const int32_t point : points) {
        require(point >= 1 && point <= catalogue::kConnectionPoints, where + ": connection points are 1 to 6");
        bits |= 1 << point;
    }
    return static_cast<int16_t>(bits);
}

// Options 1 to 5 as the source names them; for classes whose terminals the
// symbol's own groups join, options 1 to 3 are those groups.
void readProperties(const json& entry, bool grouped, const std::string& where,
                    shell::LibrarySymbolProperties& properties) {
    // A named object, because given may refer to it for the rest of the function.
    const json noProperties = json::object();
    const json& given = entry.contains("properties") ? entry.at("properties") : noProperties;
    for (const auto& [key, value] : given.items()) {
        // The length is tested first, so that key[6] exists. Both "option6" and "option10" are
        // refused, which keeps a mistyped key from being silently ignored by the loop below.
        const bool option = key.size() == 7 && key.rfind("option", 0) == 0 && key[6] >= '1' && key[6] <= '5';
        require(option, where + ": properties name option1 to option5");
    }
    for (size_t k = 0; k < kOptions; ++k) {
        const std::string key = "option" + std::to_string(k + 1);
        if (!given.contains(key)) continue;
        // In a grouped class options 1 to 3 would be overwritten by the groups further down, so
        // giving them is an error; options 4 and 5 remain free.
        require(!grouped || k >= kConnectionGroups, where + ": " + key + " holds a connection group");
        properties.options[k] = given.at(key).get<int16_t>();
    }
    // The comparison catches both slips: groups missing where the class needs them, and groups
    // given where it does not.
    require(grouped == entry.contains("connectionGroups"),
            where + ": connectionGroups are given exactly for classes whose groups join the terminals");
    if (!grouped) return;
    const auto groups = entry.at("connectionGroups").get<std::vector<std::vector<int32_t>>>();
    require(!groups.empty() && groups.size() <= kConnectionGroups, where + ": one to three connection groups");
    // Group k goes into option k + 1. With two groups given, option 3 keeps the value it had.
    for (size_t k = 0; k < groups.size(); ++k) properties.options[k] = connectionGroup(groups[k], where);
}

// Checks name, class and frame total before building the block, since the later steps rely on the
// class's catalogue entry for the class type, the map value and whether connection groups are
// needed.
SourceSymbol readSymbol(const json& entry, const json& parts, const catalogue::Catalogue& catalogue) {
    SourceSymbol symbol;
    symbol.name = entry.at("name").get<std::string>();
    const std::string where = "symbol '" + symbol.name + "'";
    require(!symbol.name.empty() && symbol.name.size() <= kNameLength, where + ": names have 1 to 25 characters");
    const int32_t number = entry.at("class").get<int32_t>();
    // The number indexes the catalogue's class list directly, without subtracting 1, so the range
    // has to be checked before the lookup.
    require(number >= 1 && number <= catalogue::kLastClass, where + ": class 1 to 65");
    const catalogue::SymbolClass& symbolClass = catalogue.classes[static_cast<size_t>(number)];
    symbol.symbolClass = static_cast<int16_t>(number);
    symbol.classType = static_cast<int16_t>(symbolClass.classType);

    const json& frames = entry.at("frames");
    require(static_cast<int32_t>(frames.size()) == symbolClass.frames,
            where + ": " + std::to_string(symbolClass.frames) + " frames, as its class has");
    symbol.block.flowMapValue = static_cast<uint8_t>(symbolClass.mapValue);
    // Only a map value of 255 is replaced, by the symbol's own 0 or 1. Other values, 254 among
    // them, are stored as the catalogue has them.
    if (symbolClass.mapValue == kPictureFlowMap) {
        const int32_t conducts = entry.at("flowMap").get<int32_t>();
        require(conducts == 0 || conducts == 1, where + ": flowMap is 1 (conducts) or 0");
        symbol.block.flowMapValue = static_cast<uint8_t>(conducts);
    }
    readProperties(entry, symbolClass.mapValue == kGroupedFlowMap, where, symbol.block.properties);
    const json noObjects = json::array();
    for (size_t f = 0; f < frames.size(); ++f) {
        const auto frame = static_cast<int16_t>(f + 1);
        const std::string inFrame = where + " frame " + std::to_string(frame);
        // The shared objects are repeated in each frame, ahead of the frame's own, and going frame
        // by frame keeps the block sorted by frame. Two shared objects with frames of 1 and 3
        // objects give 3 + 5 = 8 stored objects.
        appendObjects(entry.value("allFrames", noObjects), parts, frame, inFrame, symbol.block.objects);
        appendObjects(frames[f], parts, frame, inFrame, symbol.block.objects);
    }
    return symbol;
}

// Compares without regard to case; names of different length are never equal, as both ends are
// given to std::equal.
bool sameName(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return std::toupper(x) == std::toupper(y); });
}

// The Default Library's symbols, each naming the export picture the
// pictures tool makes of it.
std::vector<SourceSymbol> withExportPictures(const SymbolSource& original) {
    require(original.libraryName == "Default Library",
            "symbolsOf names the Default Library's source, whose symbols have export pictures");
    // Counting runs over the whole library in its order, before symbols are picked from it, so an
    // id does not depend on which symbols a source takes. The second symbol of class type 3 gets 3
    // * 1000 + 2 = 3002. Inserting a symbol shifts the ids of later ones with the same class type.
    export_picture_ids::ExportPictureIds ids;
    std::vector<SourceSymbol> symbols = original.symbols;
    for (SourceSymbol& symbol : symbols) {
        // Replaces an option5 the source may have given.
        symbol.block.properties.options[kExportPictureOption] = static_cast<int16_t>(ids.next(symbol.classType));
    }
    return symbols;
}

// Returns a copy of the library's symbol, so the name keeps the library's spelling even if the
// entry writes it in other case. A note is accepted but not used; other keys are refused, as they
// would have no effect on the copy.
SourceSymbol takenSymbol(const json& entry, const std::vector<SourceSymbol>& original) {
    const std::string name = entry.at("name").get<std::string>();
    for (const auto& [key, value] : entry.items()) {
        require(key == "name" || key == "note",
                "symbol '" + name + "': a symbol taken from the Default Library has a name only");
    }
    const auto found = std::find_if(original.begin(), original.end(),
                                    [&](const SourceSymbol& symbol) { return sameName(symbol.name, name); });
    require(found != original.end(), "symbol '" + name + "': not in the Default Library");
    return *found;
}

SymbolSource readDocument(const json& document, const catalogue::Catalogue& catalogue,
                          const std::filesystem::path& folder) {
    SymbolSource source;
    const std::string kind = document.at("kind").get<std::string>();
    require(kind == "library" || kind == "copyData", "kind is library or copyData");
    source.kind = kind == "library" ? OutputKind::Library : OutputKind::CopyData;
    source.libraryName = document.value("libraryName", std::string());
    require(source.libraryName.size() <= static_cast<size_t>(shell::kLibraryNameLength),
            "libraryName: 50 characters at most");
    const json parts = document.value("parts", json::object());
    // The symbols of the Default Library, when this source takes its symbols from there.
    std::optional<std::vector<SourceSymbol>> original;
    if (document.contains("symbolsOf")) {
        std::string error;
        // The path is taken relative to the folder of the document that names it, not the working
        // folder: "b.json" named in "data/a.json" means "data/b.json".
        const std::string path = (folder / document.at("symbolsOf").get<std::string>()).string();
        const auto read = readSymbolSource(path, catalogue, error);
        // The error already holds the inner file's path, and the outer call puts its own in front,
        // so the message shows both.
        require(read.has_value(), error);
        original = withExportPictures(*read);
    }
    for (const json& entry : document.at("symbols")) {
        // The choice holds for the whole document: with symbolsOf, no entry can define a symbol of
        // its own.
        SourceSymbol symbol = original ? takenSymbol(entry, *original) : readSymbol(entry, parts, catalogue);
        // Names that differ only in case count as the same, so "Valve" and "VALVE" cannot both be
        // listed.
        const bool taken = std::any_of(source.symbols.begin(), source.symbols.end(),
                                       [&](const SourceSymbol& other) { return sameName(other.name, symbol.name); });
        require(!taken, "symbol '" + symbol.name + "': listed twice");
        source.symbols.push_back(std::move(symbol));
    }
    return source;
}

} // namespace

std::optional<SymbolSource> readSymbolSource(const std::string& path, const catalogue::Catalogue& catalogue,
                                             std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be opened";
        return std::nullopt;
    }
    try {
        return readDocument(json::parse(in), catalogue, std::filesystem::path(path).parent_path());
    } catch (const std::exception& failure) {
        error = path + ": " + failure.what();
        return std::nullopt;
    }
}

} // namespace symbol_source
