// The progress window: a caption that names the work and a bar filled from
// the left with its percentage written in the middle. It has no close box
// and no task-bar button; the caller prepares it, shows it, moves the
// percentage on and drops it at the end.
#pragma once

#include "app/base/progress_window.h"

#include <QWidget>
#include <cstdint>

class PictureBox;

class frmStatusBar : public QWidget, public shell::ProgressWindow {
    Q_OBJECT
public:
    // The window's load: the interface font, the skin while one is loaded,
    // and no value given or drawn yet.
    explicit frmStatusBar(QWidget* parent = nullptr);
    // The window's unload: hidden, pending events processed, the skin taken off.
    ~frmStatusBar() override;

    void SetStyle(int32_t styleType) override;
    void SetWidth(int32_t widthValue) override;
    void SetCaption(const QString& caption) override;
    void SetTextColor(int32_t fontColor) override;
    void SetFillColor(int32_t fillColor) override;
    void SetBackColor(int32_t backColor) override;
    void SetCurrentValue(float currentValue, float delaySeconds) override;
    void CenterForm(QWidget* frm) override;
    void SetFormVisible(bool visibleValue, int32_t modalStyle, QWidget* ownerForm) override;
    void ShowWithoutActivation() override;

    // The skin's look with the general background (entry 0).
    void ApplySkin();

    // The bar: Picture1(0), in pixels; it keeps what was drawn last.
    PictureBox* Picture1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placePicture();
    void drawBar(int32_t percent);
    void stepTowards(float previous, float value, float delaySeconds);

    float m_currentValue = -1;
    int32_t m_lastDrawnPercent = -1;
    int32_t m_textColor;
    int32_t m_fillColor;
    int32_t m_backColor;
};

namespace shell {

// Makes frmStatusBar the program's progress window; start-up calls it.
void RegisterProgressWindows();

} // namespace shell
