// The hourglass pointer while a scope does its work, the normal one after.
#pragma once

#include <QApplication>

namespace shell {

class WaitPointer {
public:
    WaitPointer() {
        if (qApp != nullptr) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitPointer() {
        if (qApp != nullptr) QApplication::restoreOverrideCursor();
    }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
};

} // namespace shell
