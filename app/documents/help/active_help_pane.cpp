// The help pane's layout and its cursor hook.

#include "app/documents/help/active_help_pane.h"

#include "app/base/twips.h"
#include "app/documents/help/active_help.h"
#include "app/documents/text_control/document_text_control.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

namespace documents {
namespace active_help_pane {

// Mouse activity anywhere in the program postpones the help update: ActiveHelpHook filters the
// application's events and restarts its timer on each mouse event, so a timeout comes only once
// the mouse rests. ActiveHelpPane just arranges its two children and shares no state with the
// hook.
constexpr int32_t kTextLeftTwips = 180;

// The non-client types cover title bars and window frames; key events fall to the default and
// leave the timer alone.
bool isMouseEvent(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

} // namespace active_help_pane

ActiveHelpPane::ActiveHelpPane(QWidget* parent) : QWidget(parent) {
    m_text = new DocumentTextControl(this);
    m_text->setObjectName("txActiveHelp");
    m_text->setReadOnly(true);
    m_text->SetViewMode(kHelpTopicViewMode);
    m_debug = new QLabel(this);
    m_debug->setObjectName("lblDebugActiveHelpInfo");
    m_debug->hide();
}

void ActiveHelpPane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int left = shell::TwipsToPixels(active_help_pane::kTextLeftTwips);
    // The lower bound of 0 matters when the pane is narrower than its margin, where the difference
    // would be negative.
    m_text->setGeometry(left, 0, std::max(0, width() - left), height());
    m_debug->setGeometry(left, 0, std::max(0, width() - left), m_debug->sizeHint().height());
    m_debug->raise();
}

// The timer is kept by reference and must outlive the hook.
ActiveHelpHook::ActiveHelpHook(QTimer& timer, QObject* parent) : QObject(parent), m_timer(timer) {}

ActiveHelpHook::~ActiveHelpHook() { SetEnabled(false); }

void ActiveHelpHook::SetEnabled(bool enabled) {
    // Without an application object m_enabled stays unchanged, so a later call can still install
    // the filter.
    if (enabled == m_enabled || QCoreApplication::instance() == nullptr) return;
    m_enabled = enabled;
    if (enabled) {
        QCoreApplication::instance()->installEventFilter(this);
    } else {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

bool ActiveHelpHook::eventFilter(QObject* watched, QEvent* event) {
    if (active_help_pane::isMouseEvent(*event)) {
        // Stopping comes first so that a pending timeout is cancelled even when the pane may not
        // update now.
        m_timer.stop();
        if (ActiveHelpMayUpdate()) m_timer.start();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace documents
