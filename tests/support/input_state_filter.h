// The program's input-state filter on the tests' application, installed once
// per process as the program installs it at its start, so that scripted
// presses and keys reach the input state whichever test runs first.
#pragma once

#include "app/base/input_filter.h"
#include "tests/support/widget_application.h"

#include <QCoreApplication>

namespace testing_support {

inline void ensureInputStateFilter() {
    ensureWidgetApplication();
    static const bool installed = (shell::installInputStateFilter(QCoreApplication::instance()), true);
    (void)installed;
}

} // namespace testing_support
