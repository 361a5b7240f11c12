// A list box the engine writes into by its window handle: a registered
// list-box window whose lines a QListWidget shows as they change.
#pragma once

#include "platform/handles/handle_registry.h"

class QListWidget;

namespace shell {

class ListBoxWindow {
public:
    // Registers the list; it must outlive this binding.
    explicit ListBoxWindow(QListWidget& list);
    ~ListBoxWindow();
    ListBoxWindow(const ListBoxWindow&) = delete;
    ListBoxWindow& operator=(const ListBoxWindow&) = delete;

    platform::Handle handle() const { return m_handle; }

private:
    platform::Handle m_handle = 0;
};

// Removes every line of a registered list box; an id that is no list box is left alone.
void EmptyListBox(platform::Handle window);

} // namespace shell
