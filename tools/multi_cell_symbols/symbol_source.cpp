// Reads data/multi_cell_symbols.json into data-file definitions. Every key is
// checked, so a misspelt one stops the build instead of being left out.

#include "tools/multi_cell_symbols/symbol_source.h"

#include "tr10/constants.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

namespace multi_cell_symbols {
namespace {

using nlohmann::json;
using tr10::model::MultiCellCellAddress;
using tr10::model::MultiCellCellValues;
using tr10::model::MultiCellObjectDefinition;
using tr10::model::MultiCellSymbolDefinition;

// Shares std::exception as a base with the JSON library's exceptions and those of std::stoi, so
// the one catch in readSymbolSource turns every kind of failure into the error text.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws on a false condition, so the lines after a call may rely on what it checked, such as a
// vector's size before it is indexed.
void require(bool condition, const std::string& message) {
    if (!condition) throw SourceError(message);
}

// Rejects only keys outside the list. A required key that is missing is found later, when at()
// throws, and an optional one takes its default.
void requireKnownKeys(const json& entry, const std::set<std::string>& known, const std::string& where) {
    // Comes first because items() would also walk an array, giving its indices as keys.
    require(entry.is_object(), where + ": an object is expected");
    for (const auto& [key, value] : entry.items()) {
        require(known.count(key) != 0, where + ": unknown key '" + key + "'");
    }
}

// Shapes are matched by exact spelling, lower case and single spaces included; object() turns a
// word not found here into an error.
const std::map<std::string, int32_t>& shapeKinds() {
    static const std::map<std::string, int32_t> kinds{
        {"point", tr10::kObjectPoint},
        {"line", tr10::kObjectLine},
        {"rectangle", tr10::kObjectRectangle},
        {"filled rectangle", tr10::kObjectFilledRectangle},
        {"ellipse", tr10::kObjectEllipse},
        {"filled ellipse", tr10::kObjectFilledEllipse},
        {"rounded rectangle", tr10::kObjectRoundedRectangle},
        {"filled rounded rectangle", tr10::kObjectFilledRoundedRectangle},
        {"text box", tr10::kObjectTextBox},
        {"circle", tr10::kObjectCircle},
        {"filled circle", tr10::kObjectFilledCircle},
    };
    return kinds;
}

// A word's position in names is its bit number, so the order of the lists passed in fixes the
// stored value. With {"edit", "run", "print"}, the words "edit" and "print" give 1 | 4 = 5. A
// repeated word sets the same bit again, and an empty list gives 0.
int32_t bitsOfWords(const json& words, const std::vector<std::string>& names, const std::string& where) {
    int32_t bits = 0;
    for (const std::string& word : words.get<std::vector<std::string>>()) {
        const auto found = std::find(names.begin(), names.end(), word);
        require(found != names.end(), where + ": unknown word '" + word + "'");
        bits |= 1 << (found - names.begin());
    }
    return bits;
}

// "#RRGGBB" as the RGB value the engine stores (red in the low byte).
int32_t colour(const json& entry, const char* key, const std::string& fallback, const std::string& where) {
    const std::string text = entry.value(key, fallback);
    // With the length and the digits checked here, each std::stoi below gets exactly two
    // hexadecimal digits and cannot throw.
    require(text.size() == 7 && text[0] == '#' &&
                text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos,
            where + ": " + key + " must be written #RRGGBB");
    const auto channel = [&text](size_t at) { return std::stoi(text.substr(at, 2), nullptr, 16); };
    // The shift binds tighter than the |, so "#FF8000" becomes 255 | 128 << 8 | 0 << 16 = 33023.
    return channel(1) | channel(3) << 8 | channel(5) << 16;
}

// Reads one edge of an object. at() throws when the key is missing, so an object must give all
// four of x1, y1, x2 and y2.
MultiCellPlacement placement(const json& entry, const char* key, const std::string& where) {
    const auto values = entry.at(key).get<std::vector<int32_t>>();
    require(values.size() == 3, where + ": " + key + " is [pixel offset, cell offset, placement type]");
    return {values[0], values[1], values[2]};
}

// Builds one drawn object. Text boxes and the other shapes share placement, looks and the two
// colours; the remaining keys belong to one group or the other, and a key from the wrong group is
// an error.
MultiCellObjectDefinition object(const json& entry, const std::string& where) {
    requireKnownKeys(entry,
                     {"shape", "note", "x1", "y1", "x2", "y2", "looks", "fore", "fill", "flow colour", "line style",
                      "line width", "text", "font", "size", "line height", "style", "frame"},
                     where);
    MultiCellObjectDefinition o;
    const std::string shape = entry.at("shape").get<std::string>();
    const auto kind = shapeKinds().find(shape);
    require(kind != shapeKinds().end(), where + ": unknown shape '" + shape + "'");
    o.kind = kind->second;
    // Without "looks" the object gets all three bits, 1 + 2 + 4 = 7. An empty list is different:
    // it gives 0.
    o.displayBits = entry.contains("looks") ? bitsOfWords(entry.at("looks"), {"edit", "run", "print"}, where) : 7;
    o.placement.x1 = placement(entry, "x1", where);
    o.placement.y1 = placement(entry, "y1", where);
    o.placement.x2 = placement(entry, "x2", where);
    o.placement.y2 = placement(entry, "y2", where);
    o.foreColour = colour(entry, "fore", "#000000", where);
    o.fillColour = colour(entry, "fill", "#C0C0C0", where);
    const bool textBox = o.kind == tr10::kObjectTextBox;
    // These two loops are needed because requireKnownKeys accepts the keys of both groups. Without
    // them a "font" on a line would pass the check and then be dropped, as only one of the
    // branches below reads it.
    for (const char* key : {"text", "font", "size", "line height", "style", "frame"}) {
        require(textBox || !entry.contains(key), where + ": only a text box has " + key);
    }
    for (const char* key : {"flow colour", "line style", "line width"}) {
        require(!textBox || !entry.contains(key), where + ": a text box has no " + key);
    }
    if (textBox) {
        o.text = entry.value("text", std::string());
        o.fontName = entry.value("font", std::string("Arial"));
        o.fontSize = entry.value("size", 8);
        o.lineHeight = entry.value("line height", 13);
        // The bits follow the order of this list: "centre" is 1 and "bold" is 16, so both together
        // give 17.
        o.style = entry.contains("style")
                      ? bitsOfWords(entry.at("style"),
                                    {"centre", "right", "middle", "bottom", "bold", "italic", "underline"}, where)
                      : 0;
        o.frame = entry.value("frame", false) ? 1 : 0;
    } else {
        o.placement.flowColorFlag = entry.value("flow colour", false) ? 1 : 0;
        o.values[4] = entry.value("line style", 0);
        o.values[5] = entry.value("line width", 1);
    }
    return o;
}

std::vector<MultiCellObjectDefinition> objects(const json& list, const std::string& where) {
    std::vector<MultiCellObjectDefinition> result;
    // Messages count objects from 1 while the index starts at 0. A non-empty object written where
    // the list belongs is caught by list[n], which throws on anything but an array.
    for (size_t n = 0; n < list.size(); ++n) {
        result.push_back(object(list[n], where + " object " + std::to_string(n + 1)));
    }
    return result;
}

// The flow reference of a cell at the address: a named one refers to the
// cell's own line at one end; [rung offset, side, column offset, end] as it is.
std::array<int32_t, 4> flowReference(const json& flow, const MultiCellCellAddress& at, const std::string& where) {
    if (flow.is_string()) {
        const std::string end = flow.get<std::string>();
        require(end == "own left/top line" || end == "own right/bottom line", where + ": unknown flow '" + end + "'");
        // Rungs and columns of an address count from 1 but a flow reference holds offsets from 0,
        // hence the subtractions. The cell [3, 1, 2] with "own right/bottom line" gives {2, 1, 1,
        // 1}.
        return {at.r - 1, at.s, at.c - 1, end == "own left/top line" ? 0 : 1};
    }
    const auto values = flow.get<std::vector<int32_t>>();
    require(values.size() == 4, where + ": flow is [rung offset, side, column offset, end selector]");
    return {values[0], values[1], values[2], values[3]};
}

// Applies one entry to each address in its "at" list. Every property goes to its own list in the
// definition, and only when the entry gives it, so a cell may appear in some lists and not in
// others.
void cells(const json& entry, MultiCellSymbolDefinition& d, const std::string& where) {
    requireKnownKeys(entry, {"note", "at", "items", "flow", "offset", "conducts", "lines"}, where);
    for (const json& address : entry.at("at")) {
        const auto rsc = address.get<std::vector<int32_t>>();
        require(rsc.size() == 3, where + ": an address is [r, s, c]");
        const MultiCellCellAddress at{rsc[0], rsc[1], rsc[2]};
        if (entry.contains("items")) {
            const auto items = entry.at("items").get<std::vector<int32_t>>();
            require(items.size() == 4, where + ": items are [plain, first side, second side, both sides]");
            d.pictureItems.push_back({at, {items[0], items[1], items[2], items[3]}});
        }
        if (entry.contains("flow")) d.flowReferences.push_back({at, flowReference(entry.at("flow"), at, where)});
        if (entry.contains("offset")) {
            const auto offset = entry.at("offset").get<std::vector<int32_t>>();
            require(offset.size() == 2, where + ": offset is [x, y]");
            // Each record carries four values whatever the property; an offset uses the first one,
            // and x and y go to separate lists.
            d.xOffsets.push_back({at, {offset[0], 0, 0, 0}});
            d.yOffsets.push_back({at, {offset[1], 0, 0, 0}});
        }
        // "conducts": false adds nothing, the same as leaving the key out.
        if (entry.value("conducts", false)) d.conducting.push_back({at, {1, 0, 0, 0}});
        if (entry.contains("lines")) {
            const auto lines = entry.at("lines").get<std::vector<int32_t>>();
            require(lines.size() == 2, where + ": lines are [left/top, right/bottom]");
            d.lines.push_back({at, {lines[0], lines[1], 0, 0}});
        }
    }
}

struct Kind {
    std::string folder;
    std::string extension;
};

// Maps each kind number to its folder and extension, which symbol() uses to place and name the
// data file.
std::map<int32_t, Kind> kinds(const json& list) {
    std::map<int32_t, Kind> result;
    for (const json& entry : list) {
        requireKnownKeys(entry, {"kind", "folder", "extension", "note"}, "kinds");
        const int32_t kind = entry.at("kind").get<int32_t>();
        require(kind >= 1 && kind <= 4 && result.count(kind) == 0, "kinds: each of 1 to 4 once");
        result[kind] = {entry.at("folder").get<std::string>(), entry.at("extension").get<std::string>()};
    }
    // The numbers in the map are distinct and lie within 1 to 4, so a size of 4 proves that none
    // is missing.
    require(result.size() == 4, "kinds: each of 1 to 4 once");
    return result;
}

// Turns one entry into a data file with its definition. The file name is read before the keys are
// checked, so that later messages can name the symbol.
SymbolFile symbol(const json& entry, const std::map<int32_t, Kind>& kindFolders) {
    const std::string file = entry.at("file").get<std::string>();
    const std::string where = "symbol '" + file + "'";
    requireKnownKeys(entry, {"file", "note", "kind", "name", "value", "width", "height", "body", "items", "cells"},
                     where);
    // The name is joined to the kind's folder when the file is written, so a separator in it would
    // lead to another folder.
    require(!file.empty() && file.find_first_of("/\\") == std::string::npos, where + ": a plain file name");
    MultiCellSymbolDefinition d;
    d.kind = entry.at("kind").get<int32_t>();
    const auto kind = kindFolders.find(d.kind);
    // kindFolders holds exactly the kinds 1 to 4, so this lookup is the range check as well.
    require(kind != kindFolders.end(), where + ": kind 1 to 4");
    d.name = entry.at("name").get<std::string>();
    // size() counts bytes of UTF-8, so a letter outside ASCII uses up more than one of the places.
    require(d.name.size() <= tr10::model::kMultiCellSymbolNameLength, where + ": a name of at most 48 characters");
    d.dataFileValue = entry.value("value", 0);
    d.width = entry.at("width").get<int32_t>();
    d.height = entry.at("height").get<int32_t>();
    d.body = objects(entry.at("body"), where + " body");
    if (entry.contains("items")) {
        for (const auto& [item, list] : entry.at("items").items()) {
            d.items.push_back({std::stoi(item), objects(list, where + " item " + item)});
        }
        // The item numbers are keys of a JSON object, which the library walks in text order, "10"
        // before "2". Sorting puts them in numeric order.
        std::sort(d.items.begin(), d.items.end(), [](const auto& a, const auto& b) { return a.item < b.item; });
    }
    if (entry.contains("cells")) {
        for (size_t n = 0; n < entry.at("cells").size(); ++n) {
            cells(entry.at("cells")[n], d, where + " cells " + std::to_string(n + 1));
        }
    }
    // A null result means the definition is accepted; otherwise the text says what is refused.
    // This runs last, when all parts of the definition are filled in.
    if (const char* problem = tr10::model::definitionProblem(d)) {
        throw SourceError(where + ": the engine would refuse " + problem);
    }
    return {kind->second.folder, file + kind->second.extension, std::move(d)};
}

} // namespace

// All or nothing: one bad entry discards the symbols already read, so the caller never gets a
// partial list. error is set only on failure.
std::optional<std::vector<SymbolFile>> readSymbolSource(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be opened";
        return std::nullopt;
    }
    try {
        const json document = json::parse(in);
        requireKnownKeys(document, {"about", "geometry", "kinds", "symbols"}, "the document");
        // The kinds are read before any symbol, because symbol() looks up its folder and extension
        // there.
        const std::map<int32_t, Kind> kindFolders = kinds(document.at("kinds"));
        std::vector<SymbolFile> files;
        std::set<std::string> paths;
        for (const json& entry : document.at("symbols")) {
            files.push_back(symbol(entry, kindFolders));
            // The folder is part of the key, so two kinds with different folders may each have a
            // file of the same name. insert() reports false for a path already in the set.
            require(paths.insert(files.back().folder + "/" + files.back().name).second,
                    "symbol '" + files.back().name + "': the file is named twice");
        }
        return files;
    } catch (const std::exception& failure) {
        error = path + ": " + failure.what();
        return std::nullopt;
    }
}

} // namespace multi_cell_symbols
