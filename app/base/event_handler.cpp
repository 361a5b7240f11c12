// Event filters as functions.

#include "app/base/event_handler.h"

namespace {

// A filter owned by the owner, watching one object.
class EventHandler : public QObject {
public:
    EventHandler(QObject* watched, std::function<bool(QEvent*)> handle, QObject* owner)
        : QObject(owner), m_handle(std::move(handle)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return m_handle(event); }

private:
    std::function<bool(QEvent*)> m_handle;
};

} // namespace

void HandleEvents(QObject* watched, QObject* owner, std::function<bool(QEvent*)> handle) {
    new EventHandler(watched, std::move(handle), owner);
}
