// A plain widget standing in for one of the windows that register themselves
// in the program state, for tests of the routines that show, hide or block them.
#pragma once

#include "app/base/registered_window.h"

#include <QWidget>

namespace testing_support {

class StandInWindow : public QWidget, public shell::RegisteredWindow {
public:
    using QWidget::QWidget;
    QWidget& Widget() override { return *this; }
};

} // namespace testing_support
