// The progress a long load shows: the window once the load has run a moment,
// the bar by the steps of its stages, events now and then, and the user's
// input held back till the end.

#include "app/documents/exchange/shown_load.h"

#include "app/base/events.h"
#include "app/base/program_state.h"
#include "app/base/progress_window.h"
#include "app/base/wait_pointer.h"
#include "app/documents/exchange/load_steps.h"
#include "platform/kernel/clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <algorithm>
#include <array>
#include <cstdint>

namespace documents {
namespace shown_load {

// A load shorter than this shows no window, so that a short one does not flash.
constexpr uint32_t kShowAfterMilliseconds = 300;
// How often the windows may repaint during a stage.
constexpr uint32_t kEventsEveryMilliseconds = 40;
// Steps closer than this (a fraction of the stage) are passed over.
constexpr double kLeastStep = 0.005;

// Drops the user's input for the whole program: keys, the mouse, shortcuts
// and a request of the window system to close a window.
class InputHold : public QObject {
public:
    InputHold() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputHold() override { QCoreApplication::instance()->removeEventFilter(this); }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const bool closeAsked = event->type() == QEvent::Close && event->spontaneous();
        if (!closeAsked && std::find(kInput.begin(), kInput.end(), event->type()) == kInput.end()) return false;
        event->ignore();
        return true;
    }

private:
    static constexpr std::array<QEvent::Type, 23> kInput{
        QEvent::KeyPress,         QEvent::KeyRelease,         QEvent::ShortcutOverride,
        QEvent::Shortcut,         QEvent::MouseButtonPress,   QEvent::MouseButtonRelease,
        QEvent::MouseButtonDblClick, QEvent::MouseMove,       QEvent::Wheel,
        QEvent::ContextMenu,      QEvent::TouchBegin,         QEvent::TouchUpdate,
        QEvent::TouchEnd,         QEvent::TabletPress,        QEvent::TabletRelease,
        QEvent::TabletMove,       QEvent::InputMethod,        QEvent::DragEnter,
        QEvent::DragMove,         QEvent::Drop,               QEvent::NonClientAreaMouseButtonPress,
        QEvent::NonClientAreaMouseButtonRelease, QEvent::NonClientAreaMouseButtonDblClick};
};

} // namespace shown_load

using namespace shown_load;

class ShownLoad::Progress {
public:
    explicit Progress(const QString& caption)
        : m_caption(caption), m_start(platform::kernel::tickCount()), m_lastEvents(m_start) {}

    void stage(float upToPercent, bool repaints) {
        m_from = m_to;
        m_to = upToPercent;
        m_repaints = repaints;
        m_lastFraction = -1;
        step(0);
    }

    // Moves the bar, shows the window once the load has run a moment and
    // lets the windows repaint now and then; false once the program ends.
    bool step(double fraction) {
        if (m_done) return true;
        if (m_stopped) return false;
        fraction = std::clamp(fraction, 0.0, 1.0);
        if (fraction < m_lastFraction + kLeastStep && fraction < 1) return true;
        m_lastFraction = fraction;
        const uint32_t now = platform::kernel::tickCount();
        if (!m_window && now - m_start >= kShowAfterMilliseconds) m_window = shell::ShowWorkProgress(m_caption);
        if (m_window) m_window->SetCurrentValue(float(m_from + (m_to - m_from) * fraction), 0);
        if (m_repaints && !m_inEvents && now - m_lastEvents >= kEventsEveryMilliseconds) {
            m_inEvents = true;
            shell::ProcessPendingEvents();
            m_inEvents = false;
            m_lastEvents = platform::kernel::tickCount();
        }
        m_stopped = shell::Program().flags.EndingWithoutAsking;
        return !m_stopped;
    }

    bool stopped() const { return m_stopped; }

    // The window goes while the load still holds the input and counts as
    // running: its unload lets events run.
    ~Progress() {
        m_done = true;
        if (const std::unique_ptr<shell::ProgressWindow> window = std::move(m_window)) {
            window->SetFormVisible(false, 0, nullptr);
        }
    }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

private:
    const QString m_caption;
    const shell::WaitPointer m_pointer;
    const InputHold m_hold;
    const uint32_t m_start;
    uint32_t m_lastEvents;
    float m_from = 0;
    float m_to = 0;
    double m_lastFraction = -1;
    bool m_repaints = true;
    bool m_inEvents = false;
    bool m_stopped = false;
    bool m_done = false;
    std::unique_ptr<shell::ProgressWindow> m_window;
    // Last, so that the reports stop first.
    const LoadStepReceiver m_receiver{[this](double fraction) { return step(fraction); }};
};

ShownLoad::ShownLoad(const QString& caption) {
    if (!running()) m_progress = std::make_unique<Progress>(caption);
}

ShownLoad::~ShownLoad() = default;

void ShownLoad::stage(float upToPercent, bool repaints) {
    if (m_progress) m_progress->stage(upToPercent, repaints);
}

bool ShownLoad::stopped() const { return m_progress && m_progress->stopped(); }

bool ShownLoad::running() { return LoadStepsReceived(); }

} // namespace documents
