// The magnifier in the band: a small square that shows the area around the
// cursor of the windows it is given (the panes and their in-place boxes),
// with a mark at the cursor. It follows the cursor while it is active, and
// the refresh call brings it up to date at once.
#pragma once

#include "app/forms/shell/cursor_view.h"

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <vector>

class QTimer;

class LupexaV10 : public QWidget {
    Q_OBJECT
public:
    explicit LupexaV10(QWidget* parent);

    // Colours are 0x00BBGGRR.
    void SetBackColor(int32_t colour);
    void SetFrameColor(int32_t colour);
    // The frame's width in pixels, and how many times the view enlarges what it shows.
    void SetFrameWidth(int32_t pixels);
    void SetMagnification(int32_t times);
    void SetShowCursorMark(bool show);
    void SetTargetWindows(std::vector<platform::Handle> windows);
    // Active, it follows the cursor; inactive, it keeps what it shows.
    void SetActive(bool active);
    bool Active() const { return m_active; }

    // How the magnifier finds the windows behind its target handles.
    WindowFinder FindWindow;

    // Shows the area around the cursor now.
    void Refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect viewRect() const;

    QColor m_backColor = Qt::white;
    QColor m_frameColor = Qt::black;
    int32_t m_frameWidth = 1;
    int32_t m_magnification = 1;
    bool m_showCursorMark = false;
    bool m_active = false;
    std::vector<platform::Handle> m_targets;
    QImage m_view;
    QTimer* m_follow = nullptr;
};
