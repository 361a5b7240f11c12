// Lengths in the ruler unit: the conversion and the spin box that keeps
// unedited lengths exact.

#include "app/forms/documents/ruler_measure.h"

#include <cmath>

namespace documents {
namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerCentimetre = kTwipsPerInch / 2.54;

double twipsPerUnit(int32_t unit) { return unit == kRulerCentimetres ? kTwipsPerCentimetre : kTwipsPerInch; }

} // namespace

double TwipsInRulerUnit(int32_t twips, int32_t unit) { return twips / twipsPerUnit(unit); }

int32_t RulerUnitInTwips(double value, int32_t unit) {
    // Rounds to the nearest twip instead of cutting off: 1 cm is 566.93 twips and gives 567.
    return static_cast<int32_t>(std::lround(value * twipsPerUnit(unit)));
}

RulerMeasureBox::RulerMeasureBox(int32_t unit, int32_t mostTwips, QWidget* parent)
    : QDoubleSpinBox(parent), m_unit(unit) {
    setDecimals(2);
    setRange(0, TwipsInRulerUnit(mostTwips, unit));
    setSingleStep(unit == kRulerCentimetres ? 0.1 : 0.05);
    setSuffix(unit == kRulerCentimetres ? QStringLiteral(" cm") : QStringLiteral(" in"));
}

void RulerMeasureBox::setTwips(int32_t twips) {
    setValue(TwipsInRulerUnit(twips, m_unit));
    m_twips = twips;
    // Read back after setValue, which rounds to two decimals and clamps to the range, so that
    // twips() compares like with like. 1000 twips show as 0.69 in and come back as 1000, where
    // converting 0.69 would give 994.
    m_shown = value();
}

int32_t RulerMeasureBox::twips() const {
    if (value() == m_shown) return m_twips;
    return RulerUnitInTwips(value(), m_unit);
}

} // namespace documents
