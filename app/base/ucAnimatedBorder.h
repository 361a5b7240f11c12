// A small child window that shows a copy of the surface beneath it and
// marches a dotted border around it, one step on every tick of its timer.
#pragma once

#include "platform/handles/handle_registry.h"

#include <QWidget>
#include <cstdint>

class QTimer;

class ucAnimatedBorder : public QWidget {
    Q_OBJECT
public:
    explicit ucAnimatedBorder(QWidget* parent = nullptr);
    ~ucAnimatedBorder() override;
    ucAnimatedBorder(const ucAnimatedBorder&) = delete;
    ucAnimatedBorder& operator=(const ucAnimatedBorder&) = delete;

    // Stored and read back; it changes nothing else.
    int16_t Enabled() const { return m_enabled; }
    void SetEnabled(int16_t enabled) { m_enabled = enabled; }
    // Part of the control's interface; it redraws nothing.
    void Refresh() {}
    // Colours are 0x00BBGGRR.
    int32_t BorderForeColor() const { return m_foreColor; }
    void SetBorderForeColor(int32_t colour) { m_foreColor = colour; }
    int32_t BorderBackColor() const { return m_backColor; }
    void SetBorderBackColor(int32_t colour) { m_backColor = colour; }
    // The timer's interval in milliseconds; the timer runs only while the
    // animation is on and the interval is above 0.
    int32_t AnimationSpeed() const { return m_speed; }
    void SetAnimationSpeed(int32_t milliseconds);
    bool AnimationEnabled() const { return m_animating; }
    void SetAnimationEnabled(bool enabled);
    // The number of rings, one pixel each.
    int32_t BorderSize() const { return m_borderSize; }
    void SetBorderSize(int32_t size) { m_borderSize = size; }
    // A new background colour clears the picture to it, as a picture's back
    // colour does.
    int32_t BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(int32_t colour);
    void ClearBackground();
    // Copies the parent surface's pixels under the control into the picture.
    void RefreshBackground();
    platform::Handle ParentHdc() const { return m_parentHdc; }
    void SetParentHdc(platform::Handle deviceContext) { m_parentHdc = deviceContext; }
    // The toolkit's pointer numbers: 0 default, 1 arrow, 2 cross, 3 I-beam,
    // 5 to 9 and 15 sizing, 10 up arrow, 11 hourglass, 12 no drop, 13 arrow
    // and hourglass, 14 arrow and question mark; others show the default.
    int16_t MousePointer() const { return m_mousePointer; }
    void SetMousePointer(int16_t pointer);

    // The memory device context of picBackground, which the drawing goes into.
    platform::Handle PictureHdc() const { return m_deviceContext; }
    // The animation phase, 0..4: how far along the dots start.
    int32_t Phase() const { return m_phase; }

    // One tick of timerAnimate: the rings, then the dots one step further.
    void timerAnimate_Timer();

signals:
    // picBackground was pressed: buttons 1 left, 2 right, 4 middle; shift 1
    // Shift, 2 Ctrl, 4 Alt; the position in the picture's pixels.
    void MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitPicture();
    void renewPicture();
    void fillBackground();
    void drawRing(int32_t ring, int32_t width, int32_t height);
    void updateTimer();

    QWidget* m_picture;
    QTimer* m_timer;
    platform::Handle m_deviceContext = 0;
    platform::Handle m_bitmap = 0;
    platform::Handle m_stockBitmap = 0;
    int16_t m_enabled = 0;
    int32_t m_foreColor = 0xFFFFFF;
    int32_t m_backColor = 0;
    int32_t m_speed = 0;
    bool m_animating = false;
    int32_t m_borderSize = 2;
    int32_t m_backgroundColor = 0xC0FFC0;
    platform::Handle m_parentHdc = 0;
    int16_t m_mousePointer = 0;
    int32_t m_phase = 0;
    bool m_ticking = false;
};
