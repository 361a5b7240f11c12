// The authored symbol-class catalogue (data/symbol_classes.json) in memory:
// read, checked for consistency, and handed to the generators and the tests.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace catalogue {

constexpr int32_t kLastClass = 65;
constexpr int32_t kLastClassType = 21;
constexpr int32_t kConnectionPoints = 6;
constexpr int32_t kClassNameLength = 40;

// When a contact's own unit is closed: never (it has none, or paths decide),
// in frame 0, or in every frame but 0.
enum class ClosedIn { Never, Rest, Operated };

struct SpotOffset {
    int16_t x = 0;
    int16_t y = 0;
};

struct TestSpots {
    int32_t panes = 0;
    // [side][point - 1]; side 0 vertical cells, side 1 horizontal cells.
    std::array<std::array<SpotOffset, kConnectionPoints>, 2> sides{};
};

struct LineStyle {
    std::string name;
    std::array<int32_t, kConnectionPoints> codes{};
};

struct SymbolGroup {
    int32_t number = 0;
    bool ofClassType = false;  // else the group holds classes
};

struct ClassType {
    int32_t number = 0;
    std::string name;  // empty for unused types
    int32_t textColour = 0;        // standard-colour index
    int32_t backgroundColour = 0;  // standard-colour index
    bool load = false;
    bool contact = false;
    bool lockable = false;
    std::vector<int32_t> symbolGroups;
};

struct SymbolClass {
    int32_t number = 0;
    int32_t classType = 0;
    std::string name;
    int32_t frames = 0;
    int32_t mapValue = 0;
    int32_t lineStyle = 0;
    int32_t textBoxUsage = 0;  // bits 0..4
    int32_t menuInfo = 0;      // bit n = menu section n
    bool contact = false;
    bool isSwitch = false;
    bool multipleContactSwitch = false;
    bool multiPositionHead = false;
    ClosedIn closedIn = ClosedIn::Never;
    std::vector<int32_t> symbolGroups;
};

struct Catalogue {
    float dataFileVersion = 0.0f;
    TestSpots testSpots;
    std::vector<LineStyle> lineStyles;     // index = line style
    std::vector<SymbolGroup> symbolGroups;
    std::vector<ClassType> classTypes;     // index = class type, 0..21
    std::vector<SymbolClass> classes;      // index = class, 0..65; entry 0 unused
};

// A broken rule of an authored data source; the message names the entry.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws SourceError with the message unless the condition holds.
void require(bool condition, const std::string& message);

// The 16 standard colours in index order: the names data sources use and
// the colour values (0x00BBGGRR) symbol pictures store.
constexpr int32_t kStandardColourCount = 16;
extern const std::array<const char*, kStandardColourCount> kStandardColourNames;
extern const std::array<int32_t, kStandardColourCount> kStandardColourValues;
// The index of a standard colour's name; nothing for another name.
std::optional<int32_t> standardColourIndex(const std::string& name);

// Reads and checks the catalogue. On failure returns nothing and says why in
// error (the file, a missing field, or which rule an entry breaks).
std::optional<Catalogue> readCatalogue(const std::string& path, std::string& error);

// Whether value belongs to symbol group `group` as the catalogue defines it;
// a value is a class or a class type, as the group says.
bool isInSymbolGroup(const Catalogue& catalogue, int32_t group, int32_t value);

} // namespace catalogue
