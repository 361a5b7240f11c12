// The CAD control's view: a widget that shows a CAD document through the
// one painter, with zoom to extents, zoom by a factor and a window zoom
// whose second corner the user gives with a rubber band.
#pragma once

#include "app/output/cad_document.h"

#include <QPointF>
#include <QWidget>

#include <optional>

class CadView : public QWidget {
    Q_OBJECT

public:
    explicit CadView(QWidget* parent = nullptr);

    output::CadDocument& document() { return m_document; }
    const output::CadDocument& document() const { return m_document; }

    // "e": the drawing's extents fill the view (nothing changes while it is
    // empty).
    void zoomExtents();
    // "s": the magnification times the factor (0.95 leaves a margin).
    void zoomScale(double factor);
    // The extents fill the framed share of the view (kCadFramedShare), so
    // the outermost lines stay clear of the view's frame.
    void zoomExtentsFramed();
    // "W": the first corner is given; the user's next press gives the second
    // while a rubber band shows the window. Busy from start to end.
    void zoomWindow(output::CadPoint firstCorner);
    // Cancels a running window zoom.
    void cancelCommand();
    bool commandRunning() const { return m_windowCorner.has_value(); }
    void redraw() { update(); }

    // Drawing units per pixel.
    double zoomValue() const { return m_unitsPerPixel; }
    output::CadPoint viewCentre() const { return m_centre; }
    output::CadPoint drawingPoint(QPointF pixel) const;

signals:
    // A left press at a drawing point while no command runs.
    void pressedAt(output::CadPoint point);
    // Around a window zoom: the control's busy notifications.
    void actionStarted();
    void actionEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showBox(const output::CadBox& box);
    void endWindowZoom();

    output::CadDocument m_document;
    output::CadPoint m_centre;
    double m_unitsPerPixel = 1;
    std::optional<output::CadPoint> m_windowCorner;
    output::CadPoint m_rubberEnd;
};
