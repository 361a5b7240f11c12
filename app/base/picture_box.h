// A picture box: a control whose pixels are a 32-bit surface image that a
// device context draws into, registered as a window the engine can address.
#pragma once

#include "platform/gdi/basics.h"
#include "platform/handles/handle_registry.h"

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(int32_t index, QWidget* parent);
    ~PictureBox() override;

    int32_t Index() const { return m_index; }
    platform::Handle hWnd() const { return m_window; }
    // The device context that draws into the surface; it lives as long as the
    // box, or until the box is switched to picture drawing.
    platform::Handle hDC() const { return m_deviceContext; }
    // Draws through a picture device context from now on: as a page is drawn,
    // following the mapping, for as long as the box lives (a resize renews
    // the surface, not the device context). Ask hDC() anew after the switch.
    void UsePictureDrawing();
    // The surface itself, for drawing with a QPainter; it shows at the next
    // paint. A box resized while hidden gets its new surface here already.
    QImage& Surface();
    int32_t ScaleWidth() const { return width(); }
    int32_t ScaleHeight() const { return height(); }

    // The colour (0x00BBGGRR) a new or resized surface starts with.
    void setBackColor(int32_t colour);

    // Loads a picture file into the surface; the box takes the picture's
    // size. False, and the box unchanged, when the file cannot be read.
    bool LoadPicture(const QString& path);
    // Shows the picture; the box takes its size.
    void SetPicture(const QImage& picture);
    // Saves the surface as a Windows bitmap file: 0 or the run-time error number.
    int32_t SavePicture(const QString& path) const;
    // The colour (0x00BBGGRR) of a pixel of the surface; -1 outside it.
    int32_t Point(int32_t x, int32_t y) const;
    // Empties the picture: the surface takes the box's size, also while the
    // box is hidden, and the back colour again.
    void Cls();

    // The Paint event of the control array, given the box's index; it runs
    // before the surface is put on the screen.
    std::function<void(int32_t)> Paint;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Drawing through the device context shows at once: the written area is
    // painted on the event loop.
    void showWritten(const platform::gdi::Rect& area);
    void renewSurface();
    // A new surface when the box's size has changed since the last.
    void renewSurfaceOnResize();

    int32_t m_index;
    int32_t m_backColor = 0xFFFFFF;
    std::shared_ptr<QImage> m_surface;
    platform::Handle m_window = 0;
    platform::Handle m_deviceContext = 0;
    // While the Paint event runs, what it writes is gathered here rather than asked to be painted.
    bool m_painting = false;
    QRegion m_writtenWhilePainting;
};
