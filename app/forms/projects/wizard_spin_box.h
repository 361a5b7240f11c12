// A numeric edit with spin buttons whose steps a window can refuse: the
// spin steps by one only where the window's rule allows the value it would
// reach, and tells the window after each step it took.
#pragma once

#include "app/base/number_box.h"

#include <QDoubleSpinBox>
#include <functional>

class WizardSpinBox : public QDoubleSpinBox {
public:
    WizardSpinBox(const QString& name, int decimals, QWidget* parent) : QDoubleSpinBox(parent) {
        setObjectName(name);
        setDecimals(decimals);
        setRange(0.0, 99999.0);
        setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        shell::MakeNumberBox(this);
    }

    // Whether a step to the value may be taken; every step is taken without one.
    std::function<bool(double next)> allowStep;
    std::function<void()> afterStep;

    void stepBy(int steps) override {
        const double next = value() + steps * singleStep();
        if (allowStep && !allowStep(next)) return;
        QDoubleSpinBox::stepBy(steps);
        if (afterStep) afterStep();
    }

protected:
    // The rule, not the range, decides where the buttons stop.
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
};
