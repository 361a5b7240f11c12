// The wire-label page window's length fields: their table, ranges and values.

#include "app/forms/output/label_page_fields.h"

#include "app/base/number_box.h"
#include "app/output/label_page_styles.h"
#include "app/output/label_page_units.h"

#include <QDoubleSpinBox>

namespace output {
namespace label_page_fields {

// The widest values the fields take in each unit.
constexpr double kWidestMillimetres = 9999.999;
// Two whole digits and three decimals; SetLabelFieldUnits uses this limit for every scale that is
// not kMillimetreScale.
constexpr double kWidestInches = 99.999;
constexpr int kDecimals = 3;

} // namespace label_page_fields

// The rows must follow the order of LabelField, since MakeLabelField picks a row by the enum value
// and the loops below pair row i with box i. Swapping two rows would show one length in another's
// box: row 2 is the left margin because kLeftMarginField is 2. The table is static, so the
// returned reference stays valid.
const std::array<LabelFieldSpec, kLabelFieldCount>& LabelFieldSpecs() {
    static constexpr std::array<LabelFieldSpec, kLabelFieldCount> kSpecs = {{
        {"ctnPageWidth", &LabelDocument::pageWidth},
        {"ctnPageHeight", &LabelDocument::pageHeight},
        {"ctnLeftMargin", &LabelDocument::leftMargin},
        {"ctnRightMargin", &LabelDocument::rightMargin},
        {"ctnTopMargin", &LabelDocument::topMargin},
        {"ctnBottomMargin", &LabelDocument::bottomMargin},
        {"ctnLabelWidth", &LabelDocument::labelWidth},
        {"ctnLabelHeight", &LabelDocument::labelHeight},
        {"ctnColumnSpace", &LabelDocument::columnSpace},
        {"ctnRowSpace", &LabelDocument::rowSpace},
        {"ctnTapeHeight(0)", &LabelDocument::topTape},
        {"ctnTapeHeight(1)", &LabelDocument::bottomTape},
        {"ctnTapeWidth(0)", &LabelDocument::leftTape},
        {"ctnTapeWidth(1)", &LabelDocument::rightTape},
    }};
    return kSpecs;
}

QDoubleSpinBox* MakeLabelField(LabelField field, QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(LabelFieldSpecs()[field].name));
    box->setDecimals(label_page_fields::kDecimals);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setRange(-label_page_fields::kWidestMillimetres, label_page_fields::kWidestMillimetres);
    shell::MakeNumberBox(box);
    return box;
}

// Narrowing a range makes Qt pull the box's value to the nearest limit: 210 becomes 99.999 when
// the unit changes to inches. Set the units before ShowLabelFields, or lengths may be cut to the
// limits of the former unit.
void SetLabelFieldUnits(const LabelFieldBoxes& boxes, int32_t measurementScale) {
    const double widest = measurementScale == kMillimetreScale ? label_page_fields::kWidestMillimetres
                                                               : label_page_fields::kWidestInches;
    for (QDoubleSpinBox* box : boxes) box->setRange(-widest, widest);
}

void ShowLabelFields(const LabelFieldBoxes& boxes, int32_t measurementScale, const LabelDocument& page) {
    for (size_t i = 0; i < kLabelFieldCount; ++i) {
        // setValue rounds to the three decimals and clamps to the current range, so
        // ReadLabelFields converts this rounded value, not the exact length.
        boxes[i]->setValue(TwipsToLabelUnits(measurementScale, page.*LabelFieldSpecs()[i].length));
    }
}

LabelDocument ReadLabelFields(const LabelFieldBoxes& boxes, int32_t measurementScale, int32_t orientation) {
    LabelDocument page{};
    SetLabelPageName(page, QString());
    for (size_t i = 0; i < kLabelFieldCount; ++i) {
        page.*LabelFieldSpecs()[i].length = LabelUnitsToTwips(measurementScale, boxes[i]->value());
    }
    page.orientation = orientation;
    page.viewMode = 0;
    return page;
}

} // namespace output
