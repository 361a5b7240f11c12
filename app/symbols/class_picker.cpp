// The class picker's lines and icons, and its two list lookups.

#include "app/symbols/class_picker.h"

#include "app/base/program_state.h"
#include "platform/text/cp1252.h"

#include <algorithm>
#include <string_view>

namespace symbols {

namespace class_picker {

// Builds the picker's list in two passes, first the texts and then the icons, and answers two
// lookups over lists that the caller supplies. Headings come from the program's class-type table
// and class lines from the engine's class records. Icons are tied to a line's position alone, so
// the order and number of lines must agree with the icon text.
constexpr int32_t kLastClassType = 21;
constexpr int32_t kLastClass = 65;
constexpr int32_t kNameLength = 40;

// Three characters per list line: the icon's number, blanks for none. The
// lines follow the class-type and class order of the shipped catalogue.
constexpr std::string_view kIconText =
    "    13 24 25 26 33 27 28 29 31 30 32 36 38    17 20 21 41 42 43    12    14 37    22    10 10 10 10 10    "
    "11 11    44 40 44    15 18 39    16 19    01 02 45    23 03 05 06 07 08 09 04    34 35    46 47";

bool isSystemSymbolType(int32_t classType) { return classType == 12 || classType == 13; }

QString nameText(const char* name) {
    // The field need not hold a terminator: find then returns npos and substr keeps all 40 bytes.
    const std::string_view text(name, kNameLength);
    return platform::text::fromCp1252(text.substr(0, text.find('\0')));
}

void addClassLines(int32_t classType, std::vector<ClassPickerLine>& lines) {
    // The whole class table is scanned for each type, so classes stand under their heading in
    // ascending number even where a type's numbers are not adjacent.
    for (int32_t symbolClass = 1; symbolClass <= kLastClass; ++symbolClass) {
        ClassStructure record{};
        GETCLASSSTRUCTURE(symbolClass, &record);
        if (record.classType != classType) continue;
        lines.push_back({"- " + nameText(record.name).trimmed(), symbolClass, 0});
    }
}

} // namespace class_picker

std::vector<ClassPickerLine> ClassPickerLines() {
    std::vector<ClassPickerLine> lines;
    const auto& types = shell::Program().tables.ClassTypeTable;
    for (int32_t classType = 1; classType <= class_picker::kLastClassType; ++classType) {
        const QString name = types[static_cast<size_t>(classType)].name.trimmed();
        if (class_picker::isSystemSymbolType(classType) || name.isEmpty()) continue;
        lines.push_back({" [" + name.toUpper() + " CLASS] ", 0, 0});
        class_picker::addClassLines(classType, lines);
    }
    // Pictures wait until the list is complete because they go by final position; one line more or
    // less would shift the icon of every line after it.
    for (size_t n = 0; n < lines.size(); ++n) lines[n].picture = ClassPickerPicture(static_cast<int32_t>(n));
    return lines;
}

int32_t ClassPickerPicture(int32_t line) {
    const size_t start = 3 * static_cast<size_t>(std::max(line, 0));
    if (line < 0 || start >= class_picker::kIconText.size()) return 0;
    const QString digits = QString::fromLatin1(class_picker::kIconText.substr(start, 3)).trimmed();
    return digits.toInt();
}

bool IsClassTypeHeading(const QString& text) { return text.endsWith(' '); }

int32_t CountMatchingValues(int32_t value, int32_t after, const std::vector<int32_t>& list, int32_t last) {
    // The start is exclusive and the end inclusive: value 5 in {5, 5, 3, 5} with after 0 and last
    // 9 checks positions 1 to 3 and gives 2.
    const int32_t first = std::max(after + 1, 0);
    const int32_t end = std::min(last, static_cast<int32_t>(list.size()) - 1);
    int32_t count = 0;
    for (int32_t n = first; n <= end; ++n) count += list[static_cast<size_t>(n)] == value ? 1 : 0;
    return count;
}

QString FindClassNameByNumber(int32_t number, int32_t from, const std::vector<ClassStructure>& list, int32_t to) {
    // An empty list makes the end -1, so the loop never runs and the result is empty.
    const int32_t end = std::min(to, static_cast<int32_t>(list.size()) - 1);
    for (int32_t n = std::max(from, 0); n <= end; ++n) {
        const ClassStructure& record = list[static_cast<size_t>(n)];
        if (record.classType != number) continue;
        // Padding keeps a match with a blank name, 40 blanks, distinct from the empty string for
        // no match.
        return class_picker::nameText(record.name).leftJustified(class_picker::kNameLength, ' ');
    }
    return {};
}

} // namespace symbols
