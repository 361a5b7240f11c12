// The progress window as long work sees it: a caption naming the work and a
// bar with its percentage. Work in any part of the program loads one, prepares
// it, reports its progress and drops it at the end, without knowing the window.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace shell {

// Receives the progress of long work, in percent.
using ProgressCallback = std::function<void(float value)>;

class ProgressWindow {
public:
    virtual ~ProgressWindow() = default;

    // Style 1 makes the window 1245 twips high; other styles change nothing.
    virtual void SetStyle(int32_t styleType) = 0;
    // The window's width in twips.
    virtual void SetWidth(int32_t widthValue) = 0;
    // The name of the work ("Compiling Circuit...").
    virtual void SetCaption(const QString& caption) = 0;
    // The colours (0x00BBGGRR) of the percentage, of the filled and of the empty part of the bar.
    virtual void SetTextColor(int32_t fontColor) = 0;
    virtual void SetFillColor(int32_t fillColor) = 0;
    virtual void SetBackColor(int32_t backColor) = 0;
    // Sets the percentage (0..100; above 100 is 100, below 0 or not a number
    // is 0) and redraws the bar when its whole percent changed; with a delay
    // above 0 the bar moves up to it in whole-percent steps spread over the
    // delay, processing events between them.
    virtual void SetCurrentValue(float currentValue, float delaySeconds) = 0;
    // Centres the window on the window given, or on the screen for none.
    virtual void CenterForm(QWidget* frm) = 0;
    // Shows the window, modal (modalStyle 1: other windows take no input, the
    // caller goes on) or modeless, with the owner when one is given; or hides
    // it. The owner must outlive the progress window.
    virtual void SetFormVisible(bool visibleValue, int32_t modalStyle, QWidget* ownerForm) = 0;
    // Shows the window on top without taking the activation from the window that has it.
    virtual void ShowWithoutActivation() = 0;

    // The bar's colours from the skin (entries 6, 5 and 4) while a skin is
    // loaded; without one the window keeps its own, since the skin's entries are then all 0.
    void UseSkinColors();
    // A callback for the routines that report progress: each value goes to SetCurrentValue without a delay.
    ProgressCallback Progress();
};

// Loads the program's progress windows; registered at start-up.
class ProgressWindowLoader {
public:
    virtual ~ProgressWindowLoader() = default;
    virtual std::unique_ptr<ProgressWindow> LoadProgressWindow() = 0;
};

// A new progress window, hidden, its value and last drawn percent -1. Dropping
// it unloads it. While no loader is registered, a window that shows nothing.
std::unique_ptr<ProgressWindow> LoadProgressWindow();

// A progress window as long work shows it: style 1, 6000 twips wide, the
// caption, the skin's colours, value 0, centred on the main window and shown
// without taking the activation.
std::unique_ptr<ProgressWindow> ShowWorkProgress(const QString& caption);

} // namespace shell
