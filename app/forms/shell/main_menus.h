// The main window's menus and view tabs as data: every item with its id,
// place, caption and starting state, in the order the menu bar shows them.
#pragma once

#include "app/base/command_bar.h"

#include <array>
#include <cstdint>
#include <span>

// The starting state of an item: a separator before it, hidden, checked.
enum MainMenuFlag : uint8_t {
    kGroupStart = 1,
    kHiddenItem = 2,
    kCheckedItem = 4,
};

struct MainMenuEntry {
    int32_t id;
    int32_t parent;  // 0: on the menu bar
    CommandBar::Kind kind;
    const char* caption;
    uint8_t flags = 0;
    const char* parameter = "";
};

// Both menu sets, the diagram's first, each item after its parent.
std::span<const MainMenuEntry> MainMenuEntries();

// The five view tabs by index: the view (MainView) each shows.
struct ViewTab {
    const char* name;
    const char* caption;
    const char* toolTip;
};
const std::array<ViewTab, 5>& MainViewTabs();

// Empties the bar and fills it with the tabs and both menu sets.
void BuildMainMenu(CommandBar& bar);
