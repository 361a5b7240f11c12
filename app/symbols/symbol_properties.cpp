// The symbol property record's texts and cost, the style options of each
// class, and the export-picture selection passed on to its link.

#include "app/symbols/symbol_properties.h"

#include "app/base/program_state.h"
#include "outside/convert/tr10convert.h"
#include "platform/text/cp1252.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace symbols {

namespace symbol_properties {

// Converts between the symbol record's packed fields and the values a dialog can show, and picks
// style choices by class. A cost travels from its two stored halves through PartCost to
// PartCostText, and back from typed text through PartCostFromText to SetPartCost, as a whole count
// of ten-thousandths so that no binary fraction creeps in. The functions keep no state of their
// own between calls.
constexpr int32_t kPartNumberLength = 40;
constexpr int64_t kUnitsPerCurrency = 10'000;
constexpr int32_t kCostDecimals = 4;
constexpr int32_t kStyleClassGroup = 7;
constexpr int32_t kTwoStyleContactClass = 60;
constexpr int32_t kContactClassType = 10;
constexpr int32_t kSwitchClassType = 2;

bool offersSwitchStyles(int32_t classType, int32_t symbolClass) {
    return classType == kSwitchClassType && symbolClass != 2 && symbolClass != 3 &&
           ISSYMBOLACLASSOF(kStyleClassGroup, symbolClass) != 0;
}

std::vector<SymbolStyle> switchStyles(int32_t symbolClass) {
    switch (symbolClass) {
    case 27: return {{21, "NC Contact On Top"}, {22, "NC Contact On Bottom"}};
    case 28: return {{43, "NO Style"}, {44, "NC Style"}, {48, "4-Way Style"}};
    case 29: return {{41, "NC Contacts On Bottom"}, {42, "NC Contacts On Top"}};
    case 30: return {{45, "NO Style Switch"}, {46, "NC Style Switch"}};
    // Still two entries, without picture or caption, so a class that passes offersSwitchStyles
    // never yields an empty list.
    default: return {{}, {}};
    }
}

} // namespace symbol_properties

QString PartNumberText(const char (&field)[40]) {
    // A part number that fills the field has no NUL; the search then stops at the field's end and
    // all 40 bytes are text.
    const auto* end = std::find(std::begin(field), std::end(field), '\0');
    QString text = platform::text::fromCp1252(std::string_view(field, static_cast<size_t>(end - std::begin(field))));
    while (text.endsWith(' ')) text.chop(1);
    return text;
}

void SetPartNumber(char (&field)[40], const QString& text) {
    // The cut comes before the copy because the copy below takes its length from the bytes, not
    // from the field. Code page 1252 uses one byte per character.
    const std::string bytes = platform::text::toCp1252(text.left(symbol_properties::kPartNumberLength));
    std::memset(field, ' ', sizeof field);
    std::memcpy(field, bytes.data(), bytes.size());
}

int64_t PartCost(const SymbolProperties& properties) {
    // Each half goes through uint32_t first, or a low half with its top bit set would spread its
    // sign over the high half: low -1 with high 0 must give 4294967295, not -1.
    return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(properties.costHigh)) << 32) |
                                static_cast<uint32_t>(properties.costLow));
}

void SetPartCost(SymbolProperties& properties, int64_t tenThousandths) {
    const auto bits = static_cast<uint64_t>(tenThousandths);
    properties.costLow = static_cast<int32_t>(static_cast<uint32_t>(bits));
    properties.costHigh = static_cast<int32_t>(static_cast<uint32_t>(bits >> 32));
}

QString PartCostText(int64_t tenThousandths) {
    const int64_t whole = tenThousandths / symbol_properties::kUnitsPerCurrency;
    int64_t fraction = std::abs(tenThousandths % symbol_properties::kUnitsPerCurrency);
    // Between -1 and 0 the whole part is 0 and prints no minus, so it is added here: -5000 becomes
    // "-0.5", while -12500 gets its sign from the whole part, "-1.25".
    const QString sign = tenThousandths < 0 && whole == 0 ? "-" : "";
    if (fraction == 0) return sign + QString::number(whole);
    QString decimals = QString::number(fraction).rightJustified(symbol_properties::kCostDecimals, '0');
    while (decimals.endsWith('0')) decimals.chop(1);
    return sign + QString::number(whole) + "." + decimals;
}

int64_t PartCostFromText(const QString& text) {
    const QString trimmed = text.trimmed();
    int64_t whole = 0;
    qsizetype at = 0;
    for (; at < trimmed.size() && trimmed[at].isDigit(); ++at) {
        whole = whole * 10 + trimmed[at].digitValue();
        // Tested after every digit, so a long run of digits cannot overflow; the limit still
        // leaves room for the multiplication by 10,000 at the end.
        if (whole > kMaxPartCost) return kMaxPartCost + 1;
    }
    int64_t fraction = 0;
    int32_t decimals = 0;
    if (at < trimmed.size() && trimmed[at] == '.') {
        // Takes up to five decimals, one more than is kept, for rounding; later digits are
        // ignored.
        for (++at; at < trimmed.size() && trimmed[at].isDigit() && decimals <= symbol_properties::kCostDecimals;
             ++at, ++decimals) {
            fraction = fraction * 10 + trimmed[at].digitValue();
        }
    }
    // Pads to five digits, so "2.5" gives 50000 here and 25000 as the result.
    for (; decimals < symbol_properties::kCostDecimals + 1; ++decimals) fraction *= 10;
    // Rounding may carry into the whole part: "0.99995" gives (99995 + 5) / 10 = 10000, one full
    // unit.
    return whole * symbol_properties::kUnitsPerCurrency + (fraction + 5) / 10;
}

std::vector<SymbolStyle> SymbolStyles(int32_t classType, int32_t symbolClass) {
    using namespace symbol_properties;
    if (offersSwitchStyles(classType, symbolClass)) return switchStyles(symbolClass);
    // Class 60 offers the two styles of switch class 27.
    if (classType == kContactClassType && symbolClass == kTwoStyleContactClass) return switchStyles(27);
    return {};
}

ExportPictureChoice SelectExportPicture(int32_t classType, int32_t idValue) {
    const ExportPictureSelection* link = shell::Program().links.ExportPictures;
    return link != nullptr ? link->SelectExportPicture(classType, idValue) : ExportPictureChoice{};
}

} // namespace symbols
