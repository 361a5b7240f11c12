// The square around the cursor, grabbed from the widget under it.

#include "app/forms/shell/cursor_view.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

// Finds which candidate window lies under the cursor and copies a square of its pixels into an
// image. Targets are tried in list order, so the first visible match wins where two overlap; zero
// or unknown handles are passed over.
QWidget* TargetUnderCursor(const std::vector<platform::Handle>& targets, const WindowFinder& find, QPoint cursor) {
    if (!find) return nullptr;
    for (const platform::Handle handle : targets) {
        QWidget* widget = handle != 0 ? find(handle) : nullptr;
        if (widget != nullptr && widget->isVisible() && widget->rect().contains(widget->mapFromGlobal(cursor))) {
            return widget;
        }
    }
    return nullptr;
}

QImage ViewAroundCursor(QWidget* target, QPoint cursor, int side, QColor fill) {
    QImage view(side, side, QImage::Format_RGB32);
    view.fill(fill);
    if (target == nullptr || side <= 0) return view;
    // With side 5 and the cursor at x 1, the square starts at x -1, so the pixels grabbed from x 0
    // are drawn one pixel in and the first column keeps the fill colour.
    const QRect square(target->mapFromGlobal(cursor) - QPoint(side / 2, side / 2), QSize(side, side));
    const QRect inside = square.intersected(target->rect());
    if (inside.isEmpty()) return view;
    QPainter painter(&view);
    painter.drawPixmap(inside.topLeft() - square.topLeft(), target->grab(inside));
    return view;
}
