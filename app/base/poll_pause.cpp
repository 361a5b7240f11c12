// The scoped stop of the poll's timer.

#include "app/base/poll_pause.h"

#include <QTimer>

namespace shell {

PollPause::PollPause(QTimer* timer) : m_timer(timer), m_wasRunning(timer != nullptr && timer->isActive()) {
    if (m_timer != nullptr) m_timer->stop();
}

PollPause::~PollPause() {
    if (m_wasRunning) m_timer->start();
}

} // namespace shell
