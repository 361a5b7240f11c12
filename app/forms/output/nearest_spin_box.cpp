// The whole-number box whose typed number out of range becomes the nearest
// limit when the box is left.

#include "app/forms/output/nearest_spin_box.h"

#include "app/base/number_box.h"

#include <algorithm>

NearestSpinBox::NearestSpinBox(const QString& name, int least, int most, QWidget* parent) : QSpinBox(parent) {
    setObjectName(name);
    setRange(least, most);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setAlignment(Qt::AlignRight);
    shell::MakeNumberBox(this);
}

// Digits out of range stay while typing; what is not a number is refused.
QValidator::State NearestSpinBox::validate(QString& text, int&) const {
    const QString typed = text.trimmed();
    if (typed.isEmpty()) return QValidator::Intermediate;
    bool number = false;
    const qlonglong value = typed.toLongLong(&number);
    if (!number) return QValidator::Invalid;
    return value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void NearestSpinBox::fixup(QString& text) const {
    bool number = false;
    const qlonglong value = text.trimmed().toLongLong(&number);
    const qlonglong nearest = number ? std::clamp<qlonglong>(value, minimum(), maximum()) : this->value();
    text = QString::number(nearest);
}
