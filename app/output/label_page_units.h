// The lengths of the wire-label page window as the user reads and types
// them: twips shown in inches or millimetres to three decimals, and back.
#pragma once

#include <QString>
#include <cstdint>

namespace output {

// The measurement scale that words lengths in millimetres; any other is inches.
inline constexpr int32_t kMillimetreScale = 1;

// The caption beside every length: "Millimeters" or "Inches".
QString LabelUnitCaption(int32_t measurementScale);

// The length in the scale's unit, rounded to three decimals (inches in single
// precision before millimetres, as the program's conversions are).
double TwipsToLabelUnits(int32_t measurementScale, int32_t twips);

// A value typed in the scale's unit as the nearest whole twip, halves to
// the even neighbour; millimetres are first made inches rounded to three
// decimals. Values beyond 32 bits are held at its ends.
int32_t LabelUnitsToTwips(int32_t measurementScale, double value);

} // namespace output
