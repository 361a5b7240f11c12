// The apply dialog's number fields, spin buttons held to their limits, and
// its text boxes' backgrounds.

#include "app/forms/output/apply_labels_fields.h"

#include "app/base/number_box.h"
#include "app/base/skins.h"

#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>
#include <limits>

namespace output {
namespace apply_labels_fields {

class StepField final : public QSpinBox {
public:
    explicit StepField(QWidget* parent) : QSpinBox(parent) {
        setRange(0, std::numeric_limits<int>::max());
        setAlignment(Qt::AlignRight);
    }
    void setLimits(int32_t low, int32_t high) {
        m_low = low;
        m_high = high;
    }
    // A step of several (Page Up, Page Down) goes as far as the limit lets
    // it; a field outside its limits moves only towards them.
    void stepBy(int steps) override {
        if (steps > 0 && value() < m_high) setValue(std::min(value() + steps, m_high));
        if (steps < 0 && value() > m_low) setValue(std::max(value() + steps, m_low));
    }

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    int32_t m_low = 0;
    int32_t m_high = 0;
};

} // namespace apply_labels_fields

QSpinBox* MakeStepField(const QString& name, int32_t low, int32_t high, QWidget* parent) {
    auto* field = new apply_labels_fields::StepField(parent);
    field->setObjectName(name);
    field->setLimits(low, high);
    shell::MakeNumberBox(field);
    return field;
}

void SetStepLimits(QSpinBox* field, int32_t low, int32_t high) {
    if (auto* stepping = dynamic_cast<apply_labels_fields::StepField*>(field)) stepping->setLimits(low, high);
}

void PaintTextBox(QLineEdit* box, int32_t colour) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, shell::QtColour(colour));
    box->setPalette(palette);
}

} // namespace output
