// The main window's wheel routing as the windows opened over it reach it: a
// window added while it is open has its overview scrolled by the wheel.
#pragma once

class QWidget;

namespace shell {

class WheelWindows {
public:
    // The window's overview pictures and bars are found by their names.
    virtual void AddWheelWindow(QWidget* window) = 0;
    virtual void RemoveWheelWindow(QWidget* window) = 0;

protected:
    // Registered, never owned through the interface.
    ~WheelWindows() = default;
};

} // namespace shell
