// A spin button beside a number box: two small arrow buttons that only
// report their presses; the window decides what a step does.
#pragma once

#include "app/base/number_box.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <utility>

class SpinButton : public QWidget {
public:
    SpinButton(const QString& name, QWidget* parent) : QWidget(parent) {
        setObjectName(name);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        Up = makeArrow(Qt::UpArrow, column);
        Down = makeArrow(Qt::DownArrow, column);
        connect(Up, &QToolButton::clicked, this, [this] {
            if (SpinUp) SpinUp();
        });
        connect(Down, &QToolButton::clicked, this, [this] {
            if (SpinDown) SpinDown();
        });
    }

    // The arrows step the box beside them, 1 up and -1 down, and so do the
    // box's Up and Down keys; its Page Up and Page Down step 10 at once.
    void Steps(shell::NumberBox* box, std::function<void(int32_t step)> step) {
        SpinUp = [step] { step(1); };
        SpinDown = [step] { step(-1); };
        box->SetArrowStep(std::move(step));
    }

    std::function<void()> SpinUp;
    std::function<void()> SpinDown;
    QToolButton* Up = nullptr;
    QToolButton* Down = nullptr;

private:
    QToolButton* makeArrow(Qt::ArrowType arrow, QVBoxLayout* column) {
        auto* button = new QToolButton(this);
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        column->addWidget(button);
        return button;
    }
};
