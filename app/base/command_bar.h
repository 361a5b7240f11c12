// The command-bar control: a menu bar of menus, submenus and commands, each
// known only by its numeric id, a tab toolbar and Ctrl+letter shortcuts. The
// windows hold one; the program finds its items by id to change captions and
// states, and hears which item fired. The window's other controls (toolbar
// buttons, tool windows) fire their command ids through it too, so that every
// command reaches the one dispatch that listens to the bar.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <map>
#include <vector>

class QAction;
class QEvent;
class QKeySequence;
class QMenu;
class QMenuBar;
class QShortcut;
class QTabBar;
class QWidget;

// The item that fired a command: its id, caption and parameter. A shortcut
// and a control outside the menus fire with an empty caption.
struct CommandItem {
    int32_t id = 0;
    QString caption;
    QString parameter;
};

class CommandBar : public QObject {
    Q_OBJECT
public:
    enum class Kind { Menu, Submenu, Command };

    // The bar's items go into the menu bar, its tabs into the tab bar (a bar
    // without one has no tabs); the shortcuts act anywhere in the window.
    CommandBar(QMenuBar* menuBar, QTabBar* tabBar, QWidget* window);

    // Adds an item with its id at the end of its parent: the menu bar for
    // parent 0 (a menu or a command standing on the bar), else the list of
    // the menu or submenu of that id. A group start draws a separator before
    // the item. Nothing is added under a parent that is no menu.
    QAction* add(Kind kind, int32_t parent, int32_t id, const QString& caption, bool groupStart = false,
                 const QString& parameter = {});
    // The first item of the id anywhere in the bar, menus and submenus
    // included; null when there is none.
    QAction* find(int32_t id) const;
    // The list of a menu or submenu; null for any other id.
    QMenu* menuOf(int32_t id) const;
    // The ids of the menus and submenus that hold the item, outermost first.
    std::vector<int32_t> holdersOf(const QAction* item) const;
    // Removes every item of a submenu.
    void empty(int32_t submenuId);
    // The parameter text an item carries.
    static QString parameterOf(const QAction* item);
    static void setParameter(QAction* item, const QString& parameter);
    // Whether the item begins a group.
    static bool isGroupStart(const QAction* item);
    // An item's enabled flag, apart from its visibility (a hidden action
    // counts as disabled to Qt): set and read an item's enabled state here.
    static void setEnabled(QAction* item, bool enabled);
    static bool isEnabled(const QAction* item);

    // The states of the first item of an id; nothing happens when there is none.
    void enable(int32_t id, bool enabled) const;
    void show(int32_t id, bool visible) const;
    void check(int32_t id, bool checked) const;
    void setCaption(int32_t id, const QString& caption) const;

    // Binds Ctrl+letter to an id (0: no command); a new binding of a key
    // replaces its old one.
    void bindKey(char letter, int32_t id);
    int32_t boundId(char letter) const;

    // Fires an id for a control outside the menus (a toolbar button, a tool
    // window's command) as a shortcut fires it, without a caption, whether
    // the bar holds an item of the id or not; the control has its own
    // enabled state. The parameter carries what the control asks for beyond
    // what the menu item of the id does.
    void fireCommand(int32_t id, const QString& parameter = {});

    // The tab toolbar: a tab with its name, caption and tool tip at the end; -1 on a bar without tabs.
    int32_t addTab(const QString& name, const QString& caption, const QString& toolTip);
    QTabBar* tabBar() const { return m_tabBar; }
    // Removes every item, tab and binding.
    void clear();

protected:
    // The menu bar's Alt+letter keys, whose turns Qt gives to hidden items too.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // An item was chosen, or a shortcut's id passed the gate below.
    void commandFired(const CommandItem& item);
    // A menu or submenu is about to open: its items' states can be refreshed.
    void popup(int32_t menuId);
    // The chosen tab changed.
    void tabChanged(int32_t index);

private:
    QAction* addToParent(int32_t parent, QAction* item, bool groupStart);
    void fire(QAction* item);
    // A shortcut runs the updaters of the menus that hold its item, then
    // fires only when the item and all its menus are enabled, visible or not.
    void fireShortcut(char letter);
    // Opens (or runs) the shown, enabled item of the bar whose caption's
    // letter the Alt key names: the one after the item the key took last, so
    // that items sharing a letter take turns, and a hidden one takes none.
    void openByLetter(const QKeySequence& key);

    QMenuBar* m_menuBar;
    QTabBar* m_tabBar;
    QWidget* m_window;
    std::vector<QAction*> m_items;
    std::map<int32_t, QMenu*> m_menus;
    std::map<const QAction*, int32_t> m_parents;
    std::map<char, int32_t> m_bindings;
    std::map<char, QShortcut*> m_shortcuts;
    QPointer<QAction> m_lastLetterItem;
};
