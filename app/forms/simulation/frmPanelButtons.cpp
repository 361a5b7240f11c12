// The pending panel buttons window.

#include "app/forms/simulation/frmPanelButtons.h"

#include "app/base/pending_calls.h"
#include "platform/user/windows.h"

namespace {

constexpr int kPanelButtonsWidth = 300;
constexpr int kPanelButtonsHeight = 120;

} // namespace

frmPanelButtons::frmPanelButtons(QWidget* owner) : QWidget(owner, Qt::Tool) {
    setObjectName("frmPanelButtons");
    setWindowTitle("Panel Buttons");
    resize(kPanelButtonsWidth, kPanelButtonsHeight);
    m_handle = platform::user::registerWindow(
        std::make_unique<platform::user::Window>(platform::user::WindowKind::TopLevel));
    shell::NotePendingCall("frmPanelButtons.Load");
}

frmPanelButtons::~frmPanelButtons() { platform::user::unregisterWindow(m_handle); }

void frmPanelButtons::ApplySkin() { shell::NotePendingCall("frmPanelButtons.ApplySkin"); }
