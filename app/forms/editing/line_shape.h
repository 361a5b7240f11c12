// A line drawn on its container between two points in the container's
// pixels: solid (border style 1), dashed (2), dotted (3), dash-dot (4) or
// dash-dot-dot (5), in a colour, one pixel wide.
#pragma once

#include <QPoint>
#include <QWidget>
#include <cstdint>

class LineShape : public QWidget {
    Q_OBJECT
public:
    static constexpr int32_t kSolid = 1;
    static constexpr int32_t kDashed = 2;
    static constexpr int32_t kDotted = 3;
    static constexpr int32_t kDashDot = 4;
    static constexpr int32_t kDashDotDot = 5;

    LineShape(const QString& name, QWidget* parent);

    void SetEnds(QPoint start, QPoint end);
    QPoint Start() const { return m_start; }
    QPoint End() const { return m_end; }
    void SetBorderStyle(int32_t style);
    int32_t BorderStyle() const { return m_style; }
    bool Dotted() const { return m_style == kDotted; }
    // The colour as 0x00BBGGRR.
    void SetBorderColor(int32_t colour);
    int32_t BorderColor() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint m_start;
    QPoint m_end;
    int32_t m_style = kSolid;
    int32_t m_colour = 0;
};
