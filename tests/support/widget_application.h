// One QApplication for a whole test program, made on first use, with the
// program's font substitutions, so windows can be built and shown offscreen.
#pragma once

#include "app/base/fonts.h"

#include <QApplication>

namespace testing_support {

inline void ensureWidgetApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "app_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives until the program ends
    shell::InstallFontSubstitutions();
}

} // namespace testing_support
