// A picture box of the placed-symbol dialogs that keeps its drawing: a 32-bit
// surface the size of the box that a device context draws into, shown as it
// is, with the presses and releases on it. Every press is one MouseDown, also
// the second press of a double click, whether or not the window system sends
// that press before its double click.
#pragma once

#include "platform/handles/handle_registry.h"

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>

class DrawingBox : public QWidget {
    Q_OBJECT
public:
    explicit DrawingBox(const QString& name, QWidget* parent);
    ~DrawingBox() override;

    // The device context and the surface; a box resized while hidden gets
    // its new surface here already.
    platform::Handle hDC();
    const QImage& Surface();
    // Puts a picture into the surface; the box takes its size.
    void SetPicture(const QImage& picture);
    // The colour (0x00BBGGRR) a cleared or grown surface takes.
    void SetBackColor(int32_t colour);
    // Clears the surface to the back colour.
    void Cls();
    // Shows what was drawn through the device context.
    void Refresh() { update(); }
    // The button of the last press.
    Qt::MouseButton PressedButton() const { return m_pressedButton; }

signals:
    void MouseDown(int32_t x, int32_t y);
    void MouseUp(int32_t x, int32_t y);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // A surface of the box's size that keeps what was drawn where it still fits.
    void fitSurface();

    int32_t m_backColor = 0xFFFFFF;
    std::shared_ptr<QImage> m_surface;
    platform::Handle m_deviceContext = 0;
    bool m_buttonDown = false;
    Qt::MouseButton m_pressedButton = Qt::NoButton;
};
