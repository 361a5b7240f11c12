// What the zoom window and the magnifier show: the square of a window's
// pixels around the cursor, taken from the first of their target windows
// that lies under it.
#pragma once

#include "platform/handles/handle_registry.h"

#include <QImage>
#include <QPoint>
#include <functional>
#include <vector>

class QWidget;

// The widget behind a registered window; null for an id that is none of them.
using WindowFinder = std::function<QWidget*(platform::Handle)>;

// The first shown target whose area holds the cursor (screen pixels); null when none.
QWidget* TargetUnderCursor(const std::vector<platform::Handle>& targets, const WindowFinder& find, QPoint cursor);

// The side by side square of the target's pixels centred on the cursor;
// what lies outside the target keeps the fill colour.
QImage ViewAroundCursor(QWidget* target, QPoint cursor, int side, QColor fill);
