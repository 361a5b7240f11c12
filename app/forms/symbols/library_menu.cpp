// The library browser's menu bar: its items, their states as each menu
// opens, the View, Zoom and Display commands, and the display filter.

#include "app/base/command_bar.h"
#include "app/base/global_tables.h"
#include "app/base/picture_box.h"
#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/forms/symbols/frmSymbolLibrary.h"
#include "app/symbols/library_commands.h"
#include "app/symbols/library_display.h"
#include "app/symbols/library_settings.h"
#include "app/symbols/symbols_window_port.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <algorithm>
#include <array>

namespace {

using Kind = CommandBar::Kind;
using shell::Program;

// One fixed row of the menu bar, handed field by field to CommandBar::add, apart from checkable,
// which goes to the action that add returns. The parent is the id of the menu or submenu that
// holds the item, and 0 puts it on the bar itself.
struct MenuItem {
    Kind kind;
    int32_t parent;
    int32_t id;
    const char* caption;
    bool group;
    // Whether the item shows a check, set or not; the commands that only act show none.
    bool checkable = false;
};

// These ids must match the rows of kMenuItems. The levels from 43 to 51 must stay consecutive,
// because the zoom is computed from the id and both the dispatch and the check marks walk the
// range; 60 to 63 are dispatched as a range too.
constexpr int32_t kLevelMenu = 42;
constexpr int32_t kFirstLevel = 43;
constexpr int32_t kLastLevel = 51;
constexpr int32_t kNormalView = 60;
constexpr int32_t kCategoriesView = 61;
constexpr int32_t kMultipleItem = 62;
constexpr int32_t kSingleItem = 63;
constexpr int32_t kShowClassColorsItem = 31;

// Rows are added in this order, so a menu stands before the items that name it as parent, as 42
// does before 43 to 51. Ids are dispatched by number in commandFired, so a new item needs an id
// that one of its branches covers.
constexpr std::array<MenuItem, 35> kMenuItems = {{
    {Kind::Menu, 0, 1, "&File", false},
    {Kind::Command, 1, 10, "&New Symbol...", false},
    {Kind::Command, 1, 11, "New &Library...", true},
    {Kind::Command, 1, 12, "&Rename Library...", false},
    {Kind::Command, 1, 13, "&Delete Library...", false},
    {Kind::Command, 1, 14, "Set Library &Path...", true},
    {Kind::Menu, 0, 2, "&Edit", false},
    {Kind::Command, 2, 20, "&Edit Symbol...", false},
    {Kind::Command, 2, 21, "Cu&t", true},
    {Kind::Command, 2, 22, "&Copy", false},
    {Kind::Command, 2, 23, "&Paste", false},
    {Kind::Command, 2, 24, "&Delete", false},
    {Kind::Command, 2, 25, "Select &All", true},
    {Kind::Command, 2, 26, "&Unselect", true},
    {Kind::Menu, 0, 3, "&View", false},
    {Kind::Command, 3, 30, "Color Descriptions", false},
    {Kind::Command, 3, 31, "Show Class Colors", true, true},
    {Kind::Menu, 0, 4, "&Zoom", false},
    {Kind::Command, 4, 40, "Zoom In 10%", false},
    {Kind::Command, 4, 41, "Zoom Out 10%", true},
    {Kind::Submenu, 4, 42, "Level", true},
    {Kind::Command, 42, 43, "100%", false, true},
    {Kind::Command, 42, 44, "90%", false, true},
    {Kind::Command, 42, 45, "80%", false, true},
    {Kind::Command, 42, 46, "70%", false, true},
    {Kind::Command, 42, 47, "60%", false, true},
    {Kind::Command, 42, 48, "50%", false, true},
    {Kind::Command, 42, 49, "40%", false, true},
    {Kind::Command, 42, 50, "30%", false, true},
    {Kind::Command, 42, 51, "20%", false, true},
    {Kind::Menu, 0, 5, "&Display", false},
    {Kind::Command, 5, 60, "Show Entire Library Normally", false, true},
    {Kind::Command, 5, 61, "Show Entire Library In Categories", false, true},
    {Kind::Command, 5, 62, "Allow Multiple Selections From List Below", true, true},
    {Kind::Command, 5, 63, "Allow Only Single Selections From List Below", false, true},
}};

// Item 43 passes 100, which the upper limit makes 1.0; the others their tenth.
float levelZoom(int32_t id) { return static_cast<float>(kLastLevel + 2 - id) / 10.0f; }
float levelValue(int32_t id) { return id == kFirstLevel ? 100.0f : levelZoom(id); }

// Returns a pointer into the shared category table, or null when no category has the id, which
// commandFired uses as its test for a category command.
const symbols::LibraryCategory* categoryOf(int32_t id) {
    const auto& categories = symbols::LibraryDisplayCategories;
    const auto found = std::find_if(categories.begin(), categories.end(),
                                    [id](const symbols::LibraryCategory& category) { return category.id == id; });
    return found == categories.end() ? nullptr : &*found;
}

} // namespace

// Starts from an empty bar, so it can run again to rebuild the menus.
void frmSymbolLibrary::BuildMenu() {
    commandbarMainMenu->clear();
    for (const MenuItem& item : kMenuItems) {
        QAction* action = commandbarMainMenu->add(item.kind, item.parent, item.id, item.caption, item.group);
        // The result of add is tested first because a row may yield no action to make checkable.
        if (action != nullptr) action->setCheckable(item.checkable);
    }
    // The categories join the Display menu after its fixed items, and only the first of them is
    // flagged as starting a group.
    bool first = true;
    for (const symbols::LibraryCategory& category : symbols::LibraryDisplayCategories) {
        QAction* action = commandbarMainMenu->add(Kind::Command, 5, category.id, category.caption, first);
        action->setCheckable(true);
        first = false;
    }
    // Unique connections keep a second BuildMenu from making each command run twice.
    connect(commandbarMainMenu, &CommandBar::commandFired, this, &frmSymbolLibrary::commandFired, Qt::UniqueConnection);
    connect(commandbarMainMenu, &CommandBar::popup, this, &frmSymbolLibrary::menuOpening, Qt::UniqueConnection);
}

void frmSymbolLibrary::SetMenuItemEnable(int32_t id, bool state) { commandbarMainMenu->enable(id, state); }
void frmSymbolLibrary::SetMenuItemCheckStatus(int32_t id, bool state) { commandbarMainMenu->check(id, state); }
void frmSymbolLibrary::SetMenuItemCaption(int32_t id, const QString& caption) {
    commandbarMainMenu->setCaption(id, caption);
}

// An id the bar doesn't know reads as unchecked.
bool frmSymbolLibrary::GetMenuItemCheckStatus(int32_t id) const {
    const QAction* item = commandbarMainMenu->find(id);
    return item != nullptr && item->isChecked();
}

bool frmSymbolLibrary::GetMenuItemEnable(int32_t id) const {
    const QAction* item = commandbarMainMenu->find(id);
    return item != nullptr && CommandBar::isEnabled(item);
}

// Without a skin the strip and the bar keep their own colours: the skin's are then all 0.
void frmSymbolLibrary::ApplySkin() {
    if (!Program().skin.SkinLoaded) return;
    QPalette strip = picToolBar->palette();
    strip.setColor(QPalette::Window, shell::SkinColour(0));
    picToolBar->setPalette(strip);
    QPalette bar = menuBar->palette();
    bar.setColor(QPalette::Window, shell::SkinColour(1));
    bar.setColor(QPalette::Button, shell::SkinColour(1));
    menuBar->setPalette(bar);
}

// ---- Commands --------------------------------------------------------------------

void frmSymbolLibrary::commandFired(const CommandItem& item) {
    // Most ranges are turned into an index from 0, so id 22 reaches the edit handler as 2.
    // Category ids come from a table and are tried last, so one that fell inside an earlier range
    // would never reach categoryCommand.
    const int32_t id = item.id;
    if (id >= 10 && id <= 14) {
        symbols::SymbolLibraryDiagramMenuFileSelect(id - 10);
    } else if (id >= 20 && id <= 26) {
        symbols::SymbolLibraryMenuEditSelect(id - 20);
    } else if (id == 30 || id == 31) {
        SymbolLibraryMenuViewSelect(id - 30);
    } else if (id == 40 || id == 41) {
        // The two zoom items pass a step of a tenth with mode 0, while the levels below pass the
        // wanted zoom itself with mode 1.
        ZoomLibraryProcedure(id == 40 ? 0.1f : -0.1f, 0, 1);
    } else if (id >= kFirstLevel && id <= kLastLevel) {
        ZoomLibraryProcedure(levelValue(id), 1, 1);
    } else if (id >= kNormalView && id <= kSingleItem) {
        displayCommand(id);
    } else if (categoryOf(id) != nullptr) {
        categoryCommand(id);
    }
}

void frmSymbolLibrary::SymbolLibraryMenuViewSelect(int32_t index) {
    if (index == 0) {
        symbols::ShowClassColorDescriptions();
        return;
    }
    // The new state is the opposite of the check mark, which menuOpening has set from the stored
    // setting when the View menu opened.
    const bool shown = !GetMenuItemCheckStatus(kShowClassColorsItem);
    SetMenuItemCheckStatus(kShowClassColorsItem, shown);
    LibraryRedrawRequested = true;
    symbols::WriteShowClassColorsSetting(shown);
}

void frmSymbolLibrary::displayCommand(int32_t id) {
    switch (id) {
        case kNormalView:
        case kCategoriesView: {
            // Choosing the view that is already on changes nothing, so these two items behave like
            // radio buttons and can't be switched off by a click.
            if (GetMenuItemCheckStatus(id)) return;
            for (const symbols::LibraryCategory& category : symbols::LibraryDisplayCategories) {
                SetMenuItemCheckStatus(category.id, false);
            }
            SetMenuItemCheckStatus(id == kNormalView ? kCategoriesView : kNormalView, false);
            // The filter is emptied before the new bit goes in, so no category or other view bit
            // survives the switch.
            LibraryDisplayFilter = 0;
            SetMenuItemCheckStatus(id, true);
            SetLibraryDisplayFilter(true, id == kNormalView ? symbols::kWholeLibraryBit : symbols::kCategoriesBit,
                                    true);
            if (id == kNormalView) SelectFirstLibrarySymbol();
            break;
        }
        case kMultipleItem:
        case kSingleItem:
            // This changes only how later category clicks behave: the current filter and the
            // checked categories stay until the next click, which in single mode clears them.
            LibraryMultipleFilters = id == kMultipleItem ? 1 : 0;
            Program().Settings.symbolLibraryMultipleFilters = LibraryMultipleFilters;
            SetMenuItemCheckStatus(kMultipleItem, id == kMultipleItem);
            SetMenuItemCheckStatus(kSingleItem, id == kSingleItem);
            break;
        default: break;
    }
}

// One category always stays checked.
void frmSymbolLibrary::categoryCommand(int32_t id) {
    // Not null here, since commandFired calls this only for ids that categoryOf finds.
    const symbols::LibraryCategory* category = categoryOf(id);
    if (GetMenuItemCheckStatus(id) && CountCheckedLibraryCategories() == 1) return;
    ResetCopySelections();
    SetMenuItemCheckStatus(kNormalView, false);
    SetMenuItemCheckStatus(kCategoriesView, false);
    // Clearing comes before the check mark is read. In single mode the clicked category is then
    // unchecked as well, so it always ends up checked and alone, even if it was one of several
    // checked before.
    if (LibraryMultipleFilters == 0) ClearCategoriesForSingleSelection();
    const bool checked = !GetMenuItemCheckStatus(id);
    SetMenuItemCheckStatus(id, checked);
    // Each class type of the category changes its own bit, but only the last one asks for a
    // redraw: with three types the list is rebuilt once, at n = 2.
    for (int32_t n = 0; n < category->classTypeCount; ++n) {
        SetLibraryDisplayFilter(checked, category->classTypes[static_cast<size_t>(n)],
                                n + 1 == category->classTypeCount);
    }
    SelectFirstLibrarySymbol();
}

int32_t frmSymbolLibrary::CountCheckedLibraryCategories() const {
    const auto& categories = symbols::LibraryDisplayCategories;
    return static_cast<int32_t>(std::count_if(categories.begin(), categories.end(), [this](const auto& category) {
        return GetMenuItemCheckStatus(category.id);
    }));
}

// Empties the marks and the filter without rebuilding the list, so the caller must follow with
// SetLibraryDisplayFilter, which also stores the new value in the settings.
void frmSymbolLibrary::ClearCategoriesForSingleSelection() {
    for (const symbols::LibraryCategory& category : symbols::LibraryDisplayCategories) {
        SetMenuItemCheckStatus(category.id, false);
    }
    LibraryDisplayFilter = 0;
}

void frmSymbolLibrary::SetLibraryDisplayFilter(bool set, int32_t bit, bool redraw) {
    LibraryDisplayFilter = symbols::ChangeLibraryDisplayFilter(LibraryDisplayFilter, set, bit);
    // Stored on every call, even without a redraw, so the settings never lag behind the filter.
    Program().Settings.symbolLibraryDisplayFilter = LibraryDisplayFilter;
    if (!redraw) return;
    LibraryDisplayList =
        symbols::BuildLibraryDisplayList(LibraryIndexEntries, LibrarySymbolCount, LibraryDisplayFilter);
    // Position 0 of the list is a placeholder and shown symbols start at 1, so a list of size 4
    // means three symbols.
    LibraryDisplayCount = static_cast<int32_t>(LibraryDisplayList.size()) - 1;
    if (LibraryDisplayCount > 0) {
        if (FirstShownPosition == 0) FirstShownPosition = 1;
        // A current symbol already chosen is kept, even if the new filter doesn't list it;
        // categoryCommand and the normal view move to the first symbol afterwards.
        if (LibrarySelection[0] == 0) LibrarySelection[0] = LibraryDisplayList[1];
    } else {
        // With nothing to show, the last position lies before the first, which makes the shown
        // range empty.
        FirstShownPosition = 0;
        LastShownPosition = -1;
        LibrarySelection[0] = 0;
    }
    LibraryRowsTotal = CalcCellTotalHeight(LibraryDisplayCount);
    SetLibraryScrollBar();
    redrawAllCells();
    Picture1->update();
}

void frmSymbolLibrary::SetMenuCheckboxesByDisplayFilterValue(int32_t filter) {
    // The cast to unsigned keeps the shift well defined for bit 31 too; bits must lie between 0
    // and 31.
    const auto has = [filter](int32_t bit) { return ((static_cast<uint32_t>(filter) >> bit) & 1u) != 0; };
    // The view bits win over the categories, and this branch only sets a mark. Clearing the others
    // is left to the commands that change the filter.
    if (has(symbols::kWholeLibraryBit)) {
        SetMenuItemCheckStatus(kNormalView, true);
    } else if (has(symbols::kCategoriesBit)) {
        SetMenuItemCheckStatus(kCategoriesView, true);
    } else {
        for (const symbols::LibraryCategory& category : symbols::LibraryDisplayCategories) {
            // The first class type can stand for the whole category because categoryCommand sets
            // or clears all its types together.
            SetMenuItemCheckStatus(category.id, has(category.classTypes[0]));
        }
    }
}

// ---- States as a menu opens ------------------------------------------------------

void frmSymbolLibrary::menuOpening(int32_t menuId) {
    LibraryMenuWindows.opened(menuId, commandbarMainMenu->menuOf(menuId));
    // States are worked out as each menu opens, so code that changes the selection or the library
    // needn't touch the items.
    switch (menuId) {
        case 1: UpdateLibraryFileMenu(); break;
        case 2: UpdateLibraryEditMenu(); break;
        case 3: SetMenuItemCheckStatus(kShowClassColorsItem, symbols::ShowClassColorsSetting()); break;
        case 4:
        case kLevelMenu: UpdateLibraryZoomMenu(); break;
        case 5:
            SetMenuItemCheckStatus(kMultipleItem, LibraryMultipleFilters != 0);
            SetMenuItemCheckStatus(kSingleItem, LibraryMultipleFilters == 0);
            SetMenuCheckboxesByDisplayFilterValue(LibraryDisplayFilter);
            break;
        default: break;
    }
}

void frmSymbolLibrary::UpdateLibraryFileMenu() {
    const QString description = Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles].extra;
    // For the trash library, item 13 empties it instead of deleting it, and is enabled only while
    // symbols are shown.
    if (symbols::IsTrashLibraryName(description)) {
        SetMenuItemCaption(13, "&Empty Trash Can...");
        SetMenuItemEnable(13, LibraryDisplayCount > 0);
    } else {
        SetMenuItemCaption(13, "&Delete Library...");
        SetMenuItemEnable(13, !description.trimmed().isEmpty());
    }
    // Renaming depends on the library chosen in the list, not on the loaded one; with no choice
    // the item stays enabled.
    const bool trashListed =
        lstLibraries->currentIndex() >= 0 && symbols::IsTrashLibraryName(lstLibraries->currentText());
    SetMenuItemEnable(12, !trashListed);
}

void frmSymbolLibrary::UpdateLibraryEditMenu() {
    // Element 0 holds the current symbol and the marks follow it, so a size of 3 means two marks.
    // The vector must never be empty.
    const auto marks = static_cast<int32_t>(LibrarySelection.size()) - 1;
    // Cut, copy and delete need marks; a current symbol alone doesn't enable them.
    for (const int32_t id : {21, 22, 24}) SetMenuItemEnable(id, marks > 0);
    if (marks == 1) {
        SetMenuItemEnable(20, true);
        SetMenuItemCaption(24, "&Delete Symbol");
        SetMenuItemEnable(25, true);
    } else if (marks > 1) {
        SetMenuItemEnable(20, false);
        SetMenuItemCaption(24, "&Delete Selected Symbols");
        // Select All is pointless once as many symbols are marked as are shown.
        SetMenuItemEnable(25, marks < LibraryDisplayCount);
    } else {
        // Without marks, editing falls back to the current symbol, where 0 means there is none.
        SetMenuItemEnable(20, LibrarySelection[0] > 0);
        SetMenuItemCaption(24, "&Delete");
        SetMenuItemEnable(25, LibraryDisplayCount > 0);
    }
    SetMenuItemEnable(26, marks > 0);
    const bool loaded = !Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles].name.isEmpty();
    // Pasting needs both a loaded library to receive the symbols and copied data.
    SetMenuItemEnable(23, loaded && Program().LibraryCopyDataFlag);
}

void frmSymbolLibrary::UpdateLibraryZoomMenu() {
    // The comparison is exact, so a zoom between the levels, such as 0.85, leaves all of them
    // unchecked.
    for (int32_t id = kFirstLevel; id <= kLastLevel; ++id) SetMenuItemCheckStatus(id, LibraryZoom == levelZoom(id));
}
