// The command-bar control over Qt's menu bar, menus, actions, tab bar and
// shortcuts.

#include "app/base/command_bar.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QShortcutEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <algorithm>
#include <iterator>
#include <vector>

namespace {

constexpr const char* kParameterProperty = "commandParameter";
constexpr const char* kGroupStartProperty = "commandGroupStart";
// The flag is stored as disabled rather than enabled because a missing property reads as false, so
// an item that was never set counts as enabled.
constexpr const char* kDisabledProperty = "commandDisabled";

// An action without data, such as a separator, reads as id 0, the number that also stands for the
// menu bar as a parent.
int32_t idOf(const QAction* item) { return item->data().toInt(); }

} // namespace

CommandBar::CommandBar(QMenuBar* menuBar, QTabBar* tabBar, QWidget* window)
    : QObject(window), m_menuBar(menuBar), m_tabBar(tabBar), m_window(window) {
    if (m_tabBar != nullptr) {
        connect(m_tabBar, &QTabBar::currentChanged, this, [this](int index) { emit tabChanged(index); });
    }
    // As a filter, this object sees the bar's shortcut events before the bar does, and returning
    // true from eventFilter keeps Qt's own letter handling from running as well.
    m_menuBar->installEventFilter(this);
}

// Every shortcut event the bar itself receives is one of its items' Alt+letter keys.
bool CommandBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_menuBar || event->type() != QEvent::Shortcut) return QObject::eventFilter(watched, event);
    openByLetter(static_cast<QShortcutEvent*>(event)->key());
    return true;
}

void CommandBar::openByLetter(const QKeySequence& key) {
    std::vector<QAction*> items;
    for (QAction* item : m_menuBar->actions()) {
        if (item->isVisible() && item->isEnabled() && QKeySequence::mnemonic(item->text()) == key) {
            items.push_back(item);
        }
    }
    if (items.empty()) return;
    // With items A, B and C on one letter, B taken last leads to C, and C leads back to A. If the
    // last item is not in the list, because it is hidden, disabled, deleted or was never set, the
    // turn starts at A. The QPointer reads null once its item is deleted.
    auto next = std::find(items.begin(), items.end(), m_lastLetterItem.data());
    next = next == items.end() || std::next(next) == items.end() ? items.begin() : std::next(next);
    m_lastLetterItem = *next;
    QMenu* menu = (*next)->menu();
    // A command standing on the bar has no list to open; triggering it leads to fire, as a click
    // does.
    if (menu == nullptr) {
        (*next)->trigger();
        return;
    }
    m_menuBar->setActiveAction(*next);
    // As a key opens a menu, its first item highlighted: the Down key does it
    // without opening the item's submenu, as the menu's own highlight would.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // sendEvent delivers the key before it returns, which is why the event can live on the stack.
    QCoreApplication::sendEvent(menu, &down);
}

QAction* CommandBar::add(Kind kind, int32_t parent, int32_t id, const QString& caption, bool groupStart,
                         const QString& parameter) {
    QWidget* owner = parent == 0 ? static_cast<QWidget*>(m_menuBar) : menuOf(parent);
    if (owner == nullptr) return nullptr;
    QAction* item = nullptr;
    if (kind == Kind::Command) {
        item = new QAction(caption, owner);
        connect(item, &QAction::triggered, this, [this, item] { fire(item); });
    } else {
        auto* menu = new QMenu(caption, owner);
        connect(menu, &QMenu::aboutToShow, this, [this, id] { emit popup(id); });
        // The first menu added with an id keeps it. A later one with the same id is still shown
        // and still announces its popup, but menuOf, and so every item added under that id, goes
        // to the first.
        if (m_menus.count(id) == 0) m_menus[id] = menu;
        // A menu is represented by its own action, so commands and menus share one item list and
        // the same data and properties.
        item = menu->menuAction();
    }
    item->setData(id);
    item->setProperty(kGroupStartProperty, groupStart);
    setParameter(item, parameter);
    return addToParent(parent, item, groupStart);
}

QAction* CommandBar::addToParent(int32_t parent, QAction* item, bool groupStart) {
    if (parent == 0) {
        m_menuBar->addAction(item);
    } else {
        QMenu* menu = menuOf(parent);
        // A group start in an empty menu gets no separator above it. Separators are not entered in
        // m_items, so find never returns one.
        if (groupStart && !menu->actions().isEmpty()) menu->addSeparator();
        menu->addAction(item);
    }
    m_items.push_back(item);
    m_parents[item] = parent;
    return item;
}

QAction* CommandBar::find(int32_t id) const {
    const auto found =
        std::find_if(m_items.begin(), m_items.end(), [id](const QAction* item) { return idOf(item) == id; });
    return found == m_items.end() ? nullptr : *found;
}

QMenu* CommandBar::menuOf(int32_t id) const {
    const auto found = m_menus.find(id);
    return found == m_menus.end() ? nullptr : found->second;
}

std::vector<int32_t> CommandBar::holdersOf(const QAction* item) const {
    std::vector<int32_t> holders;
    // The walk goes from the item up to the bar and puts each parent in front: a command in
    // submenu 20 of menu 10 gives {10, 20}, and an item on the bar gives an empty list. It needs a
    // live menu in m_menus for each parent id it meets.
    for (auto parent = m_parents.find(item); parent != m_parents.end() && parent->second != 0;
         parent = m_parents.find(menuOf(parent->second)->menuAction())) {
        holders.insert(holders.begin(), parent->second);
    }
    return holders;
}

void CommandBar::empty(int32_t submenuId) {
    QMenu* menu = menuOf(submenuId);
    if (menu == nullptr) return;
    for (QAction* child : menu->actions()) {
        QMenu* submenu = menuOf(idOf(child));
        // Comparing the action as well as the id keeps a command that merely shares its id with a
        // menu from having that menu emptied and deleted.
        if (submenu != nullptr && submenu->menuAction() == child) {
            empty(idOf(child));
            m_menus.erase(idOf(child));
            // Deletion waits for the event loop, so a submenu that is still handling an event is
            // not destroyed in the middle of it.
            submenu->deleteLater();
        }
        // The pointers leave both containers before the menu is cleared, since find reads through
        // every pointer in m_items.
        std::erase(m_items, child);
        m_parents.erase(child);
    }
    // The menu owns its commands and separators: clearing it deletes them.
    menu->clear();
}

QString CommandBar::parameterOf(const QAction* item) { return item->property(kParameterProperty).toString(); }

void CommandBar::setParameter(QAction* item, const QString& parameter) {
    item->setProperty(kParameterProperty, parameter);
}

bool CommandBar::isGroupStart(const QAction* item) { return item->property(kGroupStartProperty).toBool(); }

void CommandBar::setEnabled(QAction* item, bool enabled) {
    // The property and Qt's own state must change together. Calling QAction::setEnabled directly
    // would leave isEnabled, and with it the shortcut gate, on the old value.
    item->setProperty(kDisabledProperty, !enabled);
    item->setEnabled(enabled);
}

bool CommandBar::isEnabled(const QAction* item) { return !item->property(kDisabledProperty).toBool(); }

void CommandBar::enable(int32_t id, bool enabled) const {
    if (QAction* item = find(id)) setEnabled(item, enabled);
}

void CommandBar::show(int32_t id, bool visible) const {
    if (QAction* item = find(id)) item->setVisible(visible);
}

void CommandBar::check(int32_t id, bool checked) const {
    if (QAction* item = find(id)) {
        // Qt ignores setChecked on an item that is not checkable. An item therefore becomes
        // checkable with its first check and stays so, while clearing one that was never checked
        // leaves it plain.
        item->setCheckable(item->isCheckable() || checked);
        item->setChecked(checked);
    }
}

void CommandBar::setCaption(int32_t id, const QString& caption) const {
    if (QAction* item = find(id)) item->setText(caption);
}

void CommandBar::fire(QAction* item) {
    // Qt turns a checkable item's check over when it fires; only the program sets checks.
    if (item->isCheckable()) {
        const QSignalBlocker quiet(item);
        // A checked item that is clicked arrives here unchecked and is set back to checked. This
        // happens before commandFired goes out, so a check set by a listener stands.
        item->setChecked(!item->isChecked());
    }
    emit commandFired({idOf(item), item->text(), parameterOf(item)});
}

void CommandBar::bindKey(char letter, int32_t id) {
    m_bindings[letter] = id;
    // One QShortcut per letter is enough, because it looks up the bound id when it fires;
    // rebinding changes only the map.
    if (m_shortcuts.count(letter) != 0) return;
    // The letter must be a capital from A to Z: 'C' lies 2 after 'A' and gives Key_C.
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_A + (letter - 'A'))), m_window);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, letter] { fireShortcut(letter); });
    m_shortcuts[letter] = shortcut;
}

int32_t CommandBar::boundId(char letter) const {
    const auto found = m_bindings.find(letter);
    return found == m_bindings.end() ? 0 : found->second;
}

void CommandBar::fireShortcut(char letter) {
    const int32_t id = boundId(letter);
    const QAction* item = id == 0 ? nullptr : find(id);
    if (item == nullptr) return;
    const std::vector<int32_t> holders = holdersOf(item);
    // Listeners refresh the item states on popup, so these signals must go out before the enabled
    // flags are read below.
    for (const int32_t holder : holders) emit popup(holder);
    const bool enabled = isEnabled(item) && std::all_of(holders.begin(), holders.end(), [this](int32_t holder) {
                             return isEnabled(menuOf(holder)->menuAction());
                         });
    if (enabled) emit commandFired({id, QString(), parameterOf(item)});
}

void CommandBar::fireCommand(int32_t id, const QString& parameter) { emit commandFired({id, QString(), parameter}); }

int32_t CommandBar::addTab(const QString& name, const QString& caption, const QString& toolTip) {
    if (m_tabBar == nullptr) return -1;
    // The first tab added to an empty bar becomes current at once, so tabChanged is emitted before
    // the tab has its name and tool tip.
    const int index = m_tabBar->addTab(caption);
    m_tabBar->setTabData(index, name);
    m_tabBar->setTabToolTip(index, toolTip);
    return index;
}

void CommandBar::clear() {
    // The bar deletes the commands standing on it; each menu takes its submenus along.
    m_menuBar->clear();
    for (const auto& [item, parent] : m_parents) {
        // The parent is tested first because items inside a menu deleted earlier in this loop are
        // already gone, and their pointers must not be followed.
        if (parent == 0 && item->menu() != nullptr) delete item->menu();
    }
    m_menus.clear();
    m_items.clear();
    m_parents.clear();
    while (m_tabBar != nullptr && m_tabBar->count() > 0) m_tabBar->removeTab(0);
    // The QShortcut objects stay for bindKey to reuse. Until then boundId returns 0 for their
    // letters and pressing them does nothing.
    m_bindings.clear();
}
