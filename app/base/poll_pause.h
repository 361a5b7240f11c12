// Keeping the design-mode poll away from work that runs outside a tick: the
// poll's timer stops for the helper's life and then returns to its state.
#pragma once

class QTimer;

namespace shell {

class PollPause {
public:
    // Stops the timer; a null timer is left alone.
    explicit PollPause(QTimer* timer);
    // Starts the timer again when it was running at the construction.
    ~PollPause();
    PollPause(const PollPause&) = delete;
    PollPause& operator=(const PollPause&) = delete;

private:
    QTimer* m_timer;
    bool m_wasRunning;
};

} // namespace shell
