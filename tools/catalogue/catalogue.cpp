// Reads data/symbol_classes.json and checks every rule the generators and the
// helper library rely on, so that a slip in the catalogue stops the build.

#include "tools/catalogue/catalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace catalogue {
namespace {

using nlohmann::json;

// Turns the JSON catalogue into a Catalogue value, or into a message that says what is wrong with
// it. readCatalogue parses the file and hands the document to readDocument, which calls one reader
// for each section. The readers check as they go through require, whose SourceError travels up to
// readCatalogue and becomes the error text. Line styles, symbol groups and class types are read
// before the classes, because a class is checked against all three. isInSymbolGroup later answers
// questions from the finished catalogue.
constexpr int32_t kLastFrameCount = 8;
// A section number is used as a bit number in menuBits, so 30 as the highest keeps the sign bit of
// the int32_t clear.
constexpr int32_t kLastMenuSection = 30;
// Coordinates run from 0 to 30, which makes the box 31 units wide and high.
constexpr int32_t kLastSymbolBoxUnit = 30;
constexpr int32_t kLastGroup = 31;

// A missing key or a value that is not a number throws from the JSON library instead of from
// require; readCatalogue catches both kinds. Both bounds are allowed values.
int32_t integerIn(const json& entry, const char* key, int32_t low, int32_t high, const std::string& where) {
    const int32_t value = entry.at(key).get<int32_t>();
    require(value >= low && value <= high,
            where + ": " + key + " must lie in " + std::to_string(low) + ".." + std::to_string(high));
    return value;
}

// The key is optional and its absence means an empty list, but a key that holds something other
// than a list of numbers throws.
std::vector<int32_t> integerList(const json& entry, const char* key) {
    return entry.contains(key) ? entry.at(key).get<std::vector<int32_t>>() : std::vector<int32_t>{};
}

// An absent key counts as an empty list. Words must match exactly, including case.
bool hasWord(const json& entry, const char* key, const std::string& word) {
    if (!entry.contains(key)) return false;
    const auto words = entry.at(key).get<std::vector<std::string>>();
    return std::find(words.begin(), words.end(), word) != words.end();
}

// hasWord simply answers false for a word it does not find, so without this check a misspelt word
// in the source would silently switch a property off.
void requireKnownWords(const json& entry, const char* key, const std::vector<std::string>& known,
                       const std::string& where) {
    if (!entry.contains(key)) return;
    for (const auto& word : entry.at(key).get<std::vector<std::string>>()) {
        require(std::find(known.begin(), known.end(), word) != known.end(), where + ": unknown " + key + " '" + word + "'");
    }
}

TestSpots readTestSpots(const json& spots) {
    TestSpots result;
    result.panes = integerIn(spots, "panes", 1, 16, "testSpots");
    const json& sides = spots.at("sides");
    require(sides.size() == 2, "testSpots: exactly the sides 0 and 1");
    for (const json& side : sides) {
        const int32_t number = integerIn(side, "side", 0, 1, "testSpots");
        const json& offsets = side.at("spots");
        const std::string where = "testSpots side " + std::to_string(number);
        require(offsets.size() == kConnectionPoints, where + ": six spots");
        // The position in the list is the connection point less one: the third pair, k = 2,
        // belongs to point 3.
        for (size_t k = 0; k < offsets.size(); ++k) {
            const auto x = offsets[k].at(0).get<int32_t>();
            const auto y = offsets[k].at(1).get<int32_t>();
            require(x >= 0 && x <= kLastSymbolBoxUnit && y >= 0 && y <= kLastSymbolBoxUnit,
                    where + ": spots lie inside the 31 x 31 symbol box");
            // The range check above bounds both values to 0..30, so narrowing them to 16 bits
            // loses nothing.
            result.sides[static_cast<size_t>(number)][k] = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
        }
    }
    return result;
}

// The styles may stand in any order, as each is stored at its own number. With n styles, numbers
// limited to 0..n-1 and none listed twice, every slot is filled: three styles numbered 0, 1 and 3
// fail because 3 is above 2.
std::vector<LineStyle> readLineStyles(const json& styles) {
    std::vector<LineStyle> result(styles.size());
    std::vector<bool> seen(styles.size(), false);
    for (const json& style : styles) {
        const int32_t index = integerIn(style, "style", 0, static_cast<int32_t>(styles.size()) - 1,
                                        "lineStyles (numbered 0 upwards without gaps)");
        const std::string where = "line style " + std::to_string(index);
        require(!seen[static_cast<size_t>(index)], where + ": listed twice");
        seen[static_cast<size_t>(index)] = true;
        const auto codes = style.at("codes").get<std::vector<int32_t>>();
        // Must come before the copy, which writes into a fixed array of six and does not check its
        // length.
        require(codes.size() == kConnectionPoints, where + ": six codes");
        std::copy(codes.begin(), codes.end(), result[static_cast<size_t>(index)].codes.begin());
        result[static_cast<size_t>(index)].name = style.at("name").get<std::string>();
    }
    return result;
}

// Group numbers may have gaps, so the groups stay in document order and are looked up by number
// with findGroup, not by index.
std::vector<SymbolGroup> readSymbolGroups(const json& groups) {
    std::vector<SymbolGroup> result;
    for (const json& group : groups) {
        const int32_t number = integerIn(group, "group", 0, kLastGroup, "symbolGroups");
        const std::string of = group.at("of").get<std::string>();
        require(of == "class" || of == "classType", "symbol group " + std::to_string(number) + ": 'of' is class or classType");
        require(std::none_of(result.begin(), result.end(), [&](const SymbolGroup& g) { return g.number == number; }),
                "symbol group " + std::to_string(number) + ": listed twice");
        result.push_back({number, of == "classType"});
    }
    return result;
}

// The pointer refers into the given vector, so it holds only while that vector is neither changed
// nor destroyed. Null means that no group has the number.
const SymbolGroup* findGroup(const std::vector<SymbolGroup>& groups, int32_t number) {
    const auto found = std::find_if(groups.begin(), groups.end(), [&](const SymbolGroup& g) { return g.number == number; });
    return found == groups.end() ? nullptr : &*found;
}

// ofClassType tells what the owner of the list is: true when a class type lists its groups, false
// when a class does. A group holds one kind only, which is what lets isInSymbolGroup decide from
// the group alone how to read a value.
void requireGroupsOfKind(const std::vector<int32_t>& members, const std::vector<SymbolGroup>& groups, bool ofClassType,
                         const std::string& where) {
    for (const int32_t number : members) {
        const SymbolGroup* group = findGroup(groups, number);
        // require throws when the group is missing, so the next check can follow the pointer.
        require(group != nullptr, where + ": symbol group " + std::to_string(number) + " is not defined");
        require(group->ofClassType == ofClassType,
                where + ": symbol group " + std::to_string(number) + (ofClassType ? " holds classes" : " holds class types"));
    }
}

std::vector<ClassType> readClassTypes(const json& types, const std::vector<SymbolGroup>& groups) {
    // The exact count, the range check on each number and the refusal of duplicates together prove
    // that each type 0..21 is present once, so later code can index by type without a lookup.
    require(types.size() == kLastClassType + 1, "classTypes: one entry for each class type 0..21");
    std::vector<ClassType> result(types.size());
    std::vector<bool> seen(types.size(), false);
    for (const json& entry : types) {
        const int32_t number = integerIn(entry, "type", 0, kLastClassType, "classTypes");
        const std::string where = "class type " + std::to_string(number);
        require(!seen[static_cast<size_t>(number)], where + ": listed twice");
        seen[static_cast<size_t>(number)] = true;
        ClassType& type = result[static_cast<size_t>(number)];
        type.number = number;
        // The three flags and the name may be left out, and then read as false and empty.
        type.load = entry.value("load", false);
        type.contact = entry.value("contact", false);
        type.lockable = entry.value("lockable", false);
        type.name = entry.value("name", std::string());
        // Without colours both indexes keep their default 0, which is black.
        if (entry.contains("colours")) {
            const auto colours = entry.at("colours").get<std::vector<std::string>>();
            require(colours.size() == 2, where + ": colours are a text and a background colour");
            // The optional results are tested before they are dereferenced below, so an unknown
            // colour name stops the reading here.
            const auto text = standardColourIndex(colours[0]);
            const auto background = standardColourIndex(colours[1]);
            require(text && background, where + ": colours are standard colours");
            type.textColour = *text;
            type.backgroundColour = *background;
        }
        require(type.name.size() <= kClassNameLength, where + ": the name is longer than 40 characters");
        type.symbolGroups = integerList(entry, "symbolGroups");
        // Needs the symbol groups already read; passing true demands groups that hold class types.
        requireGroupsOfKind(type.symbolGroups, groups, true, where);
        require(!type.lockable || type.contact, where + ": only contact types can be lockable");
    }
    return result;
}

// Wire ids and terminal ids each set two bits and the description one. "wireIds" with
// "description" gives 0x3 | 0x10 = 0x13, and all three words give 0x1F.
int32_t textBoxBits(const json& entry, const std::string& where) {
    requireKnownWords(entry, "textBoxes", {"wireIds", "terminalIds", "description"}, where);
    int32_t bits = 0;
    if (hasWord(entry, "textBoxes", "wireIds")) bits |= 0x3;
    if (hasWord(entry, "textBoxes", "terminalIds")) bits |= 0xC;
    if (hasWord(entry, "textBoxes", "description")) bits |= 0x10;
    return bits;
}

// Sections 1 and 3 give 2 + 8 = 10. Bit 0 stays clear because sections start at 1, and a section
// listed twice changes nothing. The section names are keyed by the number written as text, hence
// the conversion for the lookup.
int32_t menuBits(const json& entry, const json& sectionNames, const std::string& where) {
    int32_t bits = 0;
    for (const int32_t section : integerList(entry, "menu")) {
        require(section >= 1 && section <= kLastMenuSection && sectionNames.contains(std::to_string(section)),
                where + ": menu section " + std::to_string(section) + " is not defined");
        bits |= static_cast<int32_t>(1u << section);
    }
    return bits;
}

// Never is chosen by leaving the key out; there is no word for it.
ClosedIn closedIn(const json& entry, const std::string& where) {
    if (!entry.contains("closed")) return ClosedIn::Never;
    const std::string closed = entry.at("closed").get<std::string>();
    require(closed == "atRest" || closed == "whenOperated", where + ": closed is atRest or whenOperated");
    return closed == "atRest" ? ClosedIn::Rest : ClosedIn::Operated;
}

std::string className(const json& entry, const std::string& where) {
    const std::string name = entry.at("name").get<std::string>();
    require(!name.empty() && name.size() <= kClassNameLength, where + ": the name has 1 to 40 characters");
    // Whether char is signed or not, bytes above 0x7F fail this test, so one byte is one character
    // and the length check above counts characters.
    require(std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c < 0x7F; }),
            where + ": the name is plain printable text");
    return name;
}

// The catalogue passed in is only partly built, but its line styles and symbol groups must be
// complete, as they bound and check the values read here.
SymbolClass readClass(const json& entry, const Catalogue& catalogue, const json& sectionNames) {
    SymbolClass symbolClass;
    // Read first so that the messages of all later checks can name the class.
    symbolClass.number = integerIn(entry, "class", 1, kLastClass, "classes");
    const std::string where = "class " + std::to_string(symbolClass.number);
    symbolClass.classType = integerIn(entry, "type", 0, kLastClassType, where);
    symbolClass.name = className(entry, where);
    symbolClass.frames = integerIn(entry, "frames", 1, kLastFrameCount, where);
    symbolClass.mapValue = integerIn(entry, "mapValue", 0, 255, where);
    symbolClass.lineStyle = integerIn(entry, "lineStyle", 0, static_cast<int32_t>(catalogue.lineStyles.size()) - 1, where);
    symbolClass.textBoxUsage = textBoxBits(entry, where);
    symbolClass.menuInfo = menuBits(entry, sectionNames, where);
    requireKnownWords(entry, "roles", {"contact", "switch", "multipleContactSwitch", "multiPositionHead"}, where);
    symbolClass.contact = hasWord(entry, "roles", "contact");
    symbolClass.isSwitch = hasWord(entry, "roles", "switch");
    symbolClass.multipleContactSwitch = hasWord(entry, "roles", "multipleContactSwitch");
    symbolClass.multiPositionHead = hasWord(entry, "roles", "multiPositionHead");
    symbolClass.closedIn = closedIn(entry, where);
    symbolClass.symbolGroups = integerList(entry, "symbolGroups");
    requireGroupsOfKind(symbolClass.symbolGroups, catalogue.symbolGroups, false, where);
    return symbolClass;
}

// Rules that tie a class to its class type; the helper library answers some
// tests by class and others by class type, and both must tell the same story.
void checkClassAgainstType(const SymbolClass& symbolClass, const ClassType& type) {
    const std::string where = "class " + std::to_string(symbolClass.number);
    require(symbolClass.contact == type.contact, where + ": a class is a contact exactly when its class type is one");
    require(!symbolClass.isSwitch || symbolClass.contact, where + ": a switch is also a contact");
    require(!symbolClass.multipleContactSwitch || symbolClass.isSwitch, where + ": a multiple-contact switch is a switch");
    require(symbolClass.closedIn == ClosedIn::Never || symbolClass.contact, where + ": only contacts close");
}

// The load flag and membership of group 2 state the same fact twice, so they are compared in both
// directions: a load type outside the group fails, and so does a group member without the flag.
void checkLoadGroup(const Catalogue& catalogue) {
    const SymbolGroup* loads = findGroup(catalogue.symbolGroups, 2);
    require(loads != nullptr && loads->ofClassType, "symbol group 2 holds the load class types");
    for (const ClassType& type : catalogue.classTypes) {
        const bool inGroup = std::find(type.symbolGroups.begin(), type.symbolGroups.end(), 2) != type.symbolGroups.end();
        require(inGroup == type.load, "class type " + std::to_string(type.number) + ": symbol group 2 is exactly the load types");
    }
}

// The order of the steps matters: each section is checked against those read before it. A missing
// section throws from at().
Catalogue readDocument(const json& document) {
    Catalogue catalogue;
    catalogue.dataFileVersion = document.at("engineDataFile").at("version").get<float>();
    catalogue.testSpots = readTestSpots(document.at("testSpots"));
    catalogue.lineStyles = readLineStyles(document.at("lineStyles").at("styles"));
    catalogue.symbolGroups = readSymbolGroups(document.at("symbolGroups").at("groups"));
    catalogue.classTypes = readClassTypes(document.at("classTypes"), catalogue.symbolGroups);
    checkLoadGroup(catalogue);

    const json& classes = document.at("classes");
    require(classes.size() == kLastClass, "classes: one entry for each class 1..65");
    // One slot more than there are classes, so that the class number is the index; slot 0 keeps
    // its default values.
    catalogue.classes.resize(kLastClass + 1);
    std::vector<bool> seen(kLastClass + 1, false);
    const json& sectionNames = document.at("menuSections").at("sections");
    for (const json& entry : classes) {
        SymbolClass symbolClass = readClass(entry, catalogue, sectionNames);
        require(!seen[static_cast<size_t>(symbolClass.number)], "class " + std::to_string(symbolClass.number) + ": listed twice");
        seen[static_cast<size_t>(symbolClass.number)] = true;
        // Indexing by class type relies on readClass having limited it to 0..21 and on
        // readClassTypes having filled every slot.
        checkClassAgainstType(symbolClass, catalogue.classTypes[static_cast<size_t>(symbolClass.classType)]);
        catalogue.classes[static_cast<size_t>(symbolClass.number)] = std::move(symbolClass);
    }
    return catalogue;
}

} // namespace

// Since it throws, code after a call may rely on the condition. The message is built before the
// call even when the condition holds, so its expression must be valid in either case.
void require(bool condition, const std::string& message) {
    if (!condition) throw SourceError(message);
}

// The position is the colour's index, so the order must stay in step with kStandardColourValues.
const std::array<const char*, kStandardColourCount> kStandardColourNames = {
    "black", "blue",       "green",       "cyan",       "red",       "magenta",       "brown",  "light grey",
    "grey",  "light blue", "light green", "light cyan", "light red", "light magenta", "yellow", "white",
};

// Blue is the high byte: index 1, blue, is 0x800000, while index 4, red, is 0x000080.
const std::array<int32_t, kStandardColourCount> kStandardColourValues = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// The name must match exactly, so "Red" finds nothing.
std::optional<int32_t> standardColourIndex(const std::string& name) {
    for (int32_t index = 0; index < kStandardColourCount; ++index) {
        if (name == kStandardColourNames[static_cast<size_t>(index)]) return index;
    }
    return std::nullopt;
}

std::optional<Catalogue> readCatalogue(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be opened";
        return std::nullopt;
    }
    // Covers malformed JSON, missing or mistyped fields and broken rules alike, as all of these
    // exceptions derive from std::exception. On success error is left as it was.
    try {
        return readDocument(json::parse(in));
    } catch (const std::exception& failure) {
        error = path + ": " + failure.what();
        return std::nullopt;
    }
}

// Membership is stored with the classes and class types, not with the group. The group only tells
// which of the two tables value indexes; the search then runs over that entry's own list. An
// undefined group or a value outside the table gives false, and class 0 is refused because its
// slot is unused.
bool isInSymbolGroup(const Catalogue& catalogue, int32_t group, int32_t value) {
    const SymbolGroup* found = findGroup(catalogue.symbolGroups, group);
    if (found == nullptr) return false;
    const std::vector<int32_t>* members = nullptr;
    if (found->ofClassType) {
        if (value < 0 || value > kLastClassType) return false;
        members = &catalogue.classTypes[static_cast<size_t>(value)].symbolGroups;
    } else {
        if (value < 1 || value > kLastClass) return false;
        members = &catalogue.classes[static_cast<size_t>(value)].symbolGroups;
    }
    return std::find(members->begin(), members->end(), group) != members->end();
}

} // namespace catalogue
