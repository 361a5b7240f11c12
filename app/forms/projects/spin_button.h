// A spin button beside a number box: two small arrow buttons that only
// report their presses; the window decides what a step does.
#pragma once

#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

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
