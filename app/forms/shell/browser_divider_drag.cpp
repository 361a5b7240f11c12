// The file browser's divider drag.

#include "app/forms/shell/browser_divider_drag.h"

#include "app/base/program_state.h"
#include "app/forms/shell/frmLoad.h"

#include <QFrame>
#include <QMouseEvent>
#include <QRubberBand>

namespace {

// Filters the divider's events and turns them into a drag. A left press records the start and
// creates the outline, moves shift only the outline, and the release deletes it and hands its last
// top to MoveDivider. m_outline also tells whether a drag runs: without it, moves and releases go
// on to the divider.
constexpr size_t kDividerColour = 1;
constexpr size_t kDividerHighlight = 15;

} // namespace

BrowserDividerDrag::BrowserDividerDrag(frmLoad& window) : m_window(window) {
    m_window.picHDivider->installEventFilter(this);
}

BrowserDividerDrag::~BrowserDividerDrag() = default;

bool BrowserDividerDrag::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter: colourDivider(kDividerHighlight); break;
    case QEvent::Leave: colourDivider(kDividerColour); break;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
        press(static_cast<int32_t>(static_cast<QMouseEvent*>(event)->globalPosition().y()));
        return true;
    case QEvent::MouseMove:
        if (m_outline == nullptr) return false;
        move(static_cast<int32_t>(static_cast<QMouseEvent*>(event)->globalPosition().y()));
        return true;
    case QEvent::MouseButtonRelease:
        if (m_outline == nullptr) return false;
        release();
        return true;
    default: break;
    }
    return false;
}

void BrowserDividerDrag::press(int32_t globalY) {
    m_pressY = globalY;
    m_outlineTop = m_window.DividerTop();
    m_outline = new QRubberBand(QRubberBand::Rectangle, &m_window);
    m_outline->setGeometry(m_window.picHDivider->geometry());
    m_outline->show();
}

void BrowserDividerDrag::move(int32_t globalY) {
    // The divider stays put during the drag, so its top plus the whole travel gives the new place:
    // top 200, pressed at 500, now at 530 makes 230.
    const int32_t wanted = m_window.DividerTop() + globalY - m_pressY;
    // std::clamp needs its upper limit to be no less than its lower one. The inner max ensures
    // this when the window is too small, and the minimum then wins.
    m_outlineTop = std::clamp(wanted, m_window.DividerMinimum(), std::max(m_window.DividerMinimum(), m_window.DividerMaximum()));
    QRect place = m_window.picHDivider->geometry();
    place.moveTop(m_outlineTop);
    m_outline->setGeometry(place);
}

void BrowserDividerDrag::release() {
    delete m_outline;
    m_outline = nullptr;
    m_window.MoveDivider(m_outlineTop);
}

void BrowserDividerDrag::colourDivider(size_t skinEntry) {
    // Without a loaded skin the divider keeps the palette it has.
    if (!shell::Program().skin.SkinLoaded) return;
    QPalette colours = m_window.picHDivider->palette();
    colours.setColor(QPalette::Window, shell::SkinColour(skinEntry));
    m_window.picHDivider->setPalette(colours);
}
