// A numeric edit with spin buttons whose steps a window can refuse: the
// spin steps by one only where the window's rule allows the value it would
// reach, and tells the window after each step it took (once after a step of
// several, Page Up's or Page Down's).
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

    // A step of several (Page Up, Page Down) is taken one by one as far as
    // the rule lets it go.
    void stepBy(int steps) override {
        const int direction = steps > 0 ? 1 : -1;
        int taken = 0;
        while (taken != steps && (!allowStep || allowStep(value() + direction * singleStep()))) {
            QDoubleSpinBox::stepBy(direction);
            taken += direction;
        }
        if (taken != 0 && afterStep) afterStep();
    }

protected:
    // The rule, not the range, decides where the buttons stop.
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
};
