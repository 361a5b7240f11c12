// The symbol property record as the properties dialog edits it: its fixed
// texts, the part cost in exact ten-thousandths, the class-specific style
// choices, and the export-picture selection reached through its link.
#pragma once

#include "tr10.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace symbols {

// The highest part cost, in ten-thousandths.
inline constexpr int64_t kMaxPartCost = 999'999'999LL * 10'000;
// The option words of the record (0-based).
inline constexpr int32_t kOption1 = 0;
inline constexpr int32_t kOption2 = 1;
inline constexpr int32_t kOption3 = 2;
inline constexpr int32_t kOption5 = 4;

// A 40-character part number as text, trailing blanks and NULs dropped.
QString PartNumberText(const char (&field)[40]);
// The text fitted into 40 characters: cut or blank-padded.
void SetPartNumber(char (&field)[40], const QString& text);

int64_t PartCost(const SymbolProperties& properties);
void SetPartCost(SymbolProperties& properties, int64_t tenThousandths);
// The cost as text: whole units, then up to four decimals without trailing
// zeros.
QString PartCostText(int64_t tenThousandths);
// The leading number of a cost box's text in ten-thousandths (the fifth
// decimal rounds half up); "" and no digits are 0; more than fits counts as
// above the highest cost.
int64_t PartCostFromText(const QString& text);

// One style option of a class: its picture's resource id (0 none) and caption.
struct SymbolStyle {
    int32_t bitmap = 0;
    QString caption;
};
// The style options the dialog offers a class type and class, with the
// option word they set: class-type-2 classes of the switch styles (neither 2
// nor 3) and class 60 of the contacts; none for others.
std::vector<SymbolStyle> SymbolStyles(int32_t classType, int32_t symbolClass);

// Counters keep their reset type and count direction in options 2 and 3,
// the words the engine's counter test reads.
inline constexpr int32_t kCounterResetOption = kOption2;
inline constexpr int32_t kCounterDirectionOption = kOption3;
inline constexpr int32_t kCounterClassType = 20;
inline constexpr int32_t kUpDownCounterClass = 55;
inline constexpr int32_t kPushButtonClassType = 14;
inline constexpr int32_t kIndicatorClassType = 4;

// The export-symbol selection window's answer.
struct ExportPictureChoice {
    bool canceled = true;
    int32_t id = 0;
};
// The export-symbol selection window as the symbols subsystem reaches it:
// the output subsystem registers it in the program's links.
class ExportPictureSelection {
public:
    virtual ExportPictureChoice SelectExportPicture(int32_t classType, int32_t idValue) const = 0;

protected:
    // Registered as a constant of the program's run, never deleted through this.
    ~ExportPictureSelection() = default;
};
// The selection window for the class type, preset to the id; cancelled while
// no link is registered.
ExportPictureChoice SelectExportPicture(int32_t classType, int32_t idValue);

} // namespace symbols
