// Pending: the panel buttons window. Until the simulation front end is built
// this placeholder is only the floating window itself, registered so that it
// has a handle; its loading and its skin note their calls
// (shell::NotePendingCall) and nothing else happens: it has no buttons yet.
#pragma once

#include "app/base/skins.h"
#include "platform/handles/handle_registry.h"

#include <QWidget>

class frmPanelButtons : public QWidget, public shell::SkinColouredWindow {
    Q_OBJECT
public:
    explicit frmPanelButtons(QWidget* owner);
    ~frmPanelButtons() override;

    platform::Handle hWnd() const { return m_handle; }
    // Pending: the window's skin.
    void ApplySkin() override;

private:
    platform::Handle m_handle = 0;
};
