// Event filters as functions: a window's job watches each control it serves
// with the handling that control needs, so no filter has to ask which
// control an event came from.
#pragma once

#include <QObject>
#include <functional>

// Hands every event of the watched object to the function before the object
// sees it; true from the function stops the event there. The watching ends
// when the owner is destroyed.
void HandleEvents(QObject* watched, QObject* owner, std::function<bool(QEvent*)> handle);
