// Build tool: writes the colour-scheme file from its readable source, a JSON
// file that names every colour of a scheme by what the engine draws with it,
// through the program's own scheme-file writer.
// Usage: make_color_schemes <color_schemes.json> <output Trellisande Schemes.dat>

#include "app/base/scheme_file.h"
#include "app/base/standard_colors.h"

#include <nlohmann/json.hpp>

#include <QString>
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// The standard colours by name, in the order of their numbers; the palette
// names its entries by them, and any colour may be given as one.
const char* const kStandardColourNames[16] = {
    "black", "blue",       "green",       "cyan",       "red",       "magenta",       "brown",  "light grey",
    "grey",  "light blue", "light green", "light cyan", "light red", "light magenta", "yellow", "white",
};

// The entries after the palette, each named by its use.
struct Role {
    // Index into the colors array of a SchemeInfo.
    int32_t entry;
    const char* name;
};
// The names are also the member names a scheme must have in the JSON source, so changing one here
// means changing it in the source too. They must differ from each other, and the entries run from
// 29 to 62 without a gap.
const Role kRoles[] = {
    {29, "background"},
    {30, "group label background: switches, horns, lights and motors"},
    {31, "group label background: common points"},
    {32, "group label background: other symbols"},
    {33, "switch-group label background"},
    {34, "spare label background"},
    {35, "group label text: switches, horns, lights and motors"},
    {36, "group label text: common points"},
    {37, "group label text: other symbols"},
    {38, "switch-group label text"},
    {39, "spare label text"},
    {40, "terminal id box outline"},
    {41, "wire number box outline"},
    {42, "description box outline"},
    {43, "empty cell outline"},
    {44, "absent connecting line"},
    {45, "wires"},
    {46, "highlight group 0 fill"},
    {47, "highlight groups 1 and 2 fill"},
    {48, "disabled symbols and labels"},
    {49, "selected object handle fill"},
    {50, "selected object handle pen"},
    {51, "group handle fill"},
    {52, "group handle pen"},
    {53, "text box outline"},
    {54, "spare item 1"},
    {55, "spare item 2"},
    {56, "spare item 3"},
    {57, "spare item 4"},
    {58, "spare item 5"},
    {59, "spare item 6"},
    {60, "spare item 7"},
    {61, "spare item 8"},
    {62, "spare item 9"},
};

// Returns the exception instead of throwing it, so that the throw stays visible where it happens.
std::runtime_error failure(const std::string& what) { return std::runtime_error(what); }

// Accepts both cases; -1 marks any other character, which the caller must test before calculating
// with the result.
int hexDigit(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    return -1;
}

// "#RRGGBB" or a standard colour's name, as an RGB value (red + 256 x green + 65536 x blue).
int32_t colourValue(const json& value, const std::string& where) {
    if (!value.is_string()) throw failure(where + ": a colour is a text");
    const std::string text = value.get<std::string>();
    // Names are tried before the # form and must match exactly. They stand for the fixed standard
    // colour, not for what the scheme's own palette puts under that name.
    for (int32_t n = 0; n < 16; ++n) {
        if (text == kStandardColourNames[n]) return shell::QBColor(n);
    }
    // The length is tested first, so the loop can read characters 1 to 6 without going past the
    // end.
    if (text.size() != 7 || text[0] != '#') throw failure(where + ": \"" + text + "\" is no colour");
    int32_t colour = 0;
    for (int channel = 0; channel < 3; ++channel) {
        const int high = hexDigit(text[1 + 2 * channel]);
        const int low = hexDigit(text[2 + 2 * channel]);
        if (high < 0 || low < 0) throw failure(where + ": \"" + text + "\" is no colour");
        // The first pair of digits, red, lands in the lowest byte: "#FF8000" gives 255 + 128 x 256
        // = 33023.
        colour |= (high * 16 + low) << (8 * channel);
    }
    return colour;
}

// Every named member the object must have, and no other.
void expectMembers(const json& object, const std::set<std::string>& names, const std::string& where) {
    if (!object.is_object()) throw failure(where + " is not an object");
    // The first loop catches extra or misspelt members, the second missing ones; only together do
    // they show that the two sets of names are equal.
    for (const auto& [name, value] : object.items()) {
        if (!names.count(name)) throw failure(where + ": unknown member \"" + name + "\"");
    }
    for (const std::string& name : names) {
        if (!object.contains(name)) throw failure(where + ": \"" + name + "\" is missing");
    }
}

// Members are checked before any is read, because operator[] on a const JSON object has no defined
// result for a missing key. This is why both expectMembers calls must stay ahead of the lookups
// they cover.
SchemeInfo schemeRecord(const json& source) {
    std::set<std::string> members = {"name", "palette"};
    for (const Role& role : kRoles) members.insert(role.name);
    expectMembers(source, members, "a scheme");
    if (!source["name"].is_string()) throw failure("a scheme's name is a text");
    const QString name = QString::fromStdString(source["name"].get<std::string>());
    const std::string where = "scheme \"" + name.toStdString() + "\"";
    // Trimming refuses a name made of blanks only, whose size alone would pass.
    if (name.trimmed().isEmpty() || name.size() > shell::kSchemeNameBytes) {
        throw failure(where + ": a name has 1 to 48 characters");
    }
    expectMembers(source["palette"], std::set<std::string>(std::begin(kStandardColourNames),
                                                           std::end(kStandardColourNames)),
                  where + "'s palette");

    // The braces give every entry a defined value, including any that nothing below sets.
    SchemeInfo scheme{};
    shell::SetSchemeName(scheme, name);
    shell::SetSchemeReal(scheme, shell::kSchemeVersionEntry, shell::kSchemeVersion);
    for (int32_t n = 0; n < 16; ++n) {
        const std::string colourName = kStandardColourNames[n];
        // The palette fills 16 consecutive entries in the order of kStandardColourNames, so that
        // order decides which colour goes where.
        scheme.colors[shell::kSchemePaletteEntry + n] = colourValue(source["palette"][colourName], where);
    }
    for (const Role& role : kRoles) scheme.colors[role.entry] = colourValue(source[role.name], where);
    shell::SetSchemeReal(scheme, shell::kSchemeCheckEntry, shell::kSchemeCheckValue);
    return scheme;
}

// The records keep the order of the source, and one faulty scheme stops the whole run.
std::vector<SchemeInfo> schemeRecords(const std::string& sourcePath) {
    std::ifstream input(sourcePath);
    if (!input) throw failure("cannot read " + sourcePath);
    // With exceptions turned off, bad JSON yields a discarded value, which lets the message name
    // the file.
    const json source = json::parse(input, nullptr, false);
    if (source.is_discarded()) throw failure(sourcePath + " is not valid JSON");
    // "about" must be present although its content is not used.
    expectMembers(source, {"about", "schemes"}, sourcePath);
    if (!source["schemes"].is_array() || source["schemes"].empty()) throw failure("\"schemes\" lists no scheme");
    std::vector<SchemeInfo> schemes;
    std::set<std::string> names;
    for (const json& scheme : source["schemes"]) {
        schemes.push_back(schemeRecord(scheme));
        // The name is taken back from the finished record and compared without outer blanks or
        // case, so "Night" and " night " count as the same name.
        const std::string name = shell::SchemeName(schemes.back()).trimmed().toUpper().toStdString();
        if (!names.insert(name).second) throw failure("two schemes are named \"" + name + "\"");
    }
    return schemes;
}

} // namespace

// Exits with 2 for wrong arguments, 1 for a failure and 0 on success. All schemes are read and
// checked before the writer is called, so a faulty source never reaches the output file.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_color_schemes <color_schemes.json> <output Trellisande Schemes.dat>\n");
        return 2;
    }
    try {
        const std::vector<SchemeInfo> schemes = schemeRecords(argv[1]);
        if (const int32_t error = shell::WriteSchemeFile(argv[2], schemes); error != 0) {
            std::fprintf(stderr, "make_color_schemes: cannot write %s (error %d)\n", argv[2], error);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_color_schemes: %s\n", error.what());
        return 1;
    }
    return 0;
}
