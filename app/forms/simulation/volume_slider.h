// A channel's volume slider in the volume window: a focus frame drawn while it
// has the keyboard focus, and its row's panels passing a click's focus to it.
#pragma once

#include <QSlider>
#include <cstdint>

class VolumeSlider : public QSlider {
    Q_OBJECT
public:
    explicit VolumeSlider(QWidget* parent);

    // 0 while the slider has the keyboard focus (the frame shows), 4 otherwise.
    int32_t DisplaySetting() const { return m_displaySetting; }
    // A click on the panel moves the keyboard focus to this slider.
    void TakeFocusFromClicksOn(QWidget* panel);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int32_t m_displaySetting = 4;
};
