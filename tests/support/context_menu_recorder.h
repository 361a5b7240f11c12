// The context menus' popup window for tests, connected to the real command
// event, and a watcher that handles each context menu as soon as it shows:
// it notes the menu in the pending-call log as "ContextMenu(info1, info2,
// info3, info4, "ids of its items")" and either closes it or chooses the
// item whose caption a test named.
#pragma once

#include "app/base/command_bar.h"
#include "app/base/pending_calls.h"
#include "app/forms/shell/frmPopupMenu.h"
#include "app/shell/context_dispatch.h"
#include "platform/user/input_state.h"
#include "tests/support/widget_application.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <memory>

namespace testing_support {

class ContextMenuRecorder {
public:
    ContextMenuRecorder() : m_popup(makePopup()) {
        shell::ConnectContextCommands(*m_popup);
        m_watch.setInterval(0);
        QObject::connect(&m_watch, &QTimer::timeout, [this] { handleOpenMenu(); });
        m_watch.start();
    }

    frmPopupMenu& popup() const { return *m_popup; }
    // The caption of the item the next menus choose; empty closes them without a choice.
    void choose(const QString& caption) { m_choice = caption; }
    // Runs on each menu as it shows, before it is closed or an item is chosen.
    void onShow(std::function<void(QMenu&)> look) { m_look = std::move(look); }

private:
    // A fixture's member is made before its SetUp: the popup window makes the
    // application it needs when no test before has.
    static std::unique_ptr<frmPopupMenu> makePopup() {
        ensureWidgetApplication();
        return std::make_unique<frmPopupMenu>();
    }

    void handleOpenMenu() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || !menu->isVisible()) return;
        const QList<QAction*> items = menu->actions();
        QStringList ids;
        for (const QAction* item : items) {
            if (!item->isSeparator()) ids << item->data().toString();
        }
        shell::NotePendingCall("ContextMenu", m_popup->PRV_Info1, m_popup->PRV_Info2, m_popup->PRV_Info3,
                               m_popup->PRV_Info4, ids.join(' '));
        if (m_look) m_look(*menu);
        for (QAction* item : items) {
            if (!m_choice.isEmpty() && item->text() == m_choice) {
                menu->close();
                // A user picks the item with a click, after letting go of the
                // button that opened the menu: a command that waits for the
                // buttons to be up goes on at once.
                platform::user::setKeyDown(platform::user::VK_LBUTTON, false);
                platform::user::setKeyDown(platform::user::VK_RBUTTON, false);
                item->trigger();
                return;
            }
        }
        menu->close();
    }

    std::unique_ptr<frmPopupMenu> m_popup;
    QTimer m_watch;
    QString m_choice;
    std::function<void(QMenu&)> m_look;
};

} // namespace testing_support
