// A whole-number box that takes any digits while typed and, when it is left
// out of range, shows the nearest limit instead of going back to its old value.
#pragma once

#include <QSpinBox>

class NearestSpinBox final : public QSpinBox {
public:
    NearestSpinBox(const QString& name, int least, int most, QWidget* parent);

protected:
    QValidator::State validate(QString& text, int& position) const override;
    void fixup(QString& text) const override;
};
