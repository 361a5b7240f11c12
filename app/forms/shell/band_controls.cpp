// The ribbon button and the list-only combo of the band.

#include "app/forms/shell/band_controls.h"

#include "platform/user/windows.h"

#include <memory>

// Keeps a platform window registered for the button's whole life, and passes on each toggled
// change, which Qt raises only when the state really differs.
RibbonButton::RibbonButton(int32_t index, QWidget* parent) : QToolButton(parent), m_index(index) {
    setCheckable(true);
    setAutoRaise(true);
    m_window = platform::user::registerWindow(
        std::make_unique<platform::user::Window>(platform::user::WindowKind::Button));
    connect(this, &QToolButton::toggled, this, [this](bool pressed) { emit Click(m_index, pressed); });
}

RibbonButton::~RibbonButton() { platform::user::unregisterWindow(m_window); }

ListComboBox::ListComboBox(QWidget* parent) : QComboBox(parent) { setEditable(false); }

void ListComboBox::showPopup() {
    // Listeners connected directly run before the list is shown, so they can still refill it.
    emit DropDown();
    QComboBox::showPopup();
}
