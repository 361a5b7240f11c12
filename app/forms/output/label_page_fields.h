// The fourteen length fields of the wire-label page window: which length of
// the page each shows, and the page shown in them and read back from them in
// the measurement scale's unit.
#pragma once

#include "tr10.h"

#include <QString>
#include <array>
#include <cstdint>

class QDoubleSpinBox;
class QWidget;

namespace output {

enum LabelField : size_t {
    kPageWidthField,
    kPageHeightField,
    kLeftMarginField,
    kRightMarginField,
    kTopMarginField,
    kBottomMarginField,
    kLabelWidthField,
    kLabelHeightField,
    kColumnSpaceField,
    kRowSpaceField,
    kTopTapeField,
    kBottomTapeField,
    kLeftTapeField,
    kRightTapeField,
    kLabelFieldCount,
};

using LabelFieldBoxes = std::array<QDoubleSpinBox*, kLabelFieldCount>;

// The control's name and the page length a field shows.
struct LabelFieldSpec {
    const char* name;
    int32_t LabelDocument::*length;
};
const std::array<LabelFieldSpec, kLabelFieldCount>& LabelFieldSpecs();

// A field named as its control: three decimals, no arrows, and a range far
// beyond any page so that the page check, not the box, refuses a value.
QDoubleSpinBox* MakeLabelField(LabelField field, QWidget* parent);
// Sets every field's range to the digits the unit allows: four whole digits
// in millimetres, two in inches.
void SetLabelFieldUnits(const LabelFieldBoxes& boxes, int32_t measurementScale);

// Shows the page's lengths in the unit.
void ShowLabelFields(const LabelFieldBoxes& boxes, int32_t measurementScale, const LabelDocument& page);
// The fields as a page with the orientation, a blank name and view mode 0.
LabelDocument ReadLabelFields(const LabelFieldBoxes& boxes, int32_t measurementScale, int32_t orientation);

} // namespace output
