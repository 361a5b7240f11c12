// A length field of the document dialogs: twips shown and entered in the
// text control's ruler unit (2 inches, 0 centimetres).
#pragma once

#include "app/documents/bars/ruler_scale.h"

#include <QDoubleSpinBox>
#include <cstdint>

namespace documents {

// Twips in the unit and back, rounded to whole twips; any unit but
// centimetres counts as inches.
double TwipsInRulerUnit(int32_t twips, int32_t unit);
int32_t RulerUnitInTwips(double value, int32_t unit);

// A spin box of a length. A value the user leaves alone gives back the
// exact twips it was set to, so that the two decimals shown never move a
// length that was not edited.
class RulerMeasureBox : public QDoubleSpinBox {
public:
    RulerMeasureBox(int32_t unit, int32_t mostTwips, QWidget* parent);

    void setTwips(int32_t twips);
    int32_t twips() const;

private:
    int32_t m_unit;
    int32_t m_twips = 0;
    double m_shown = 0;
};

} // namespace documents
