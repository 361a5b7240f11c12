// Building and showing the context menus: the line, transformer, block,
// empty-area, rung-number, contact-location, power-point, multi-cell,
// wire-number, description and document menus, and the symbol menu from its
// class's sections.

#include "app/editing/context_menus.h"

#include "app/base/cell_sides.h"
#include "app/base/command_bar.h"
#include "app/base/program_state.h"
#include "app/documents/document_text.h"
#include "platform/text/cp1252.h"
#include "platform/user/input_state.h"
#include "tr10.h"

#include <QAction>
#include <QMenu>
#include <array>
#include <string>

namespace editing {
namespace menu_building {

using shell::Program;

constexpr int32_t kContextMenuId = 400;
constexpr int32_t kWireCell = -1;
constexpr int32_t kLineDrawn = 1;
constexpr int32_t kWireLabelLocked = 1;
constexpr int32_t kWorkbook = 2;
constexpr int32_t kWorkbookPermission = 4;
constexpr int32_t kSkinBackground = 0;
constexpr int32_t kSelectedImage = 1;
constexpr int32_t kSelectedTextFrame = 2;

// The symbol menu's sections in the order they are offered, by bit number of the class's menu bits.
constexpr std::array<int32_t, 29> kSymbolSectionOrder = {23, 4,  17, 18, 8,  9,  14, 15, 6,  1,  2,  5,  16, 7, 10,
                                                         28, 29, 30, 11, 12, 13, 19, 20, 22, 27, 21, 25, 26, 3};

// A line menu: its two fill items, the line it tests and that line's dash bit and item ids.
struct LineMenu {
    int32_t kind;
    const char* fillFirst;
    const char* fillSecond;
    std::array<int32_t, 2> fillIds;
    bool rightBottom;
    int32_t dashBit;
    std::array<int32_t, 3> lineIds;
};

constexpr std::array<LineMenu, 4> kLineMenus = {{
    {20, "Fill Left With Wire", "Fill Right With Wire", {21, 22}, false, 4, {23, 24, 25}},
    {28, "Fill Left With Wire", "Fill Right With Wire", {29, 30}, true, 5, {31, 32, 33}},
    {35, "Fill Up With Wire", "Fill Down With Wire", {36, 37}, false, 4, {38, 39, 40}},
    {43, "Fill Up With Wire", "Fill Down With Wire", {44, 45}, true, 5, {46, 47, 48}},
}};

QString lockCaption(const shell::CellInfo& info) {
    return (info.wireLabelLock & kWireLabelLocked) != 0 ? QStringLiteral("Unlock The Wire Number Label")
                                                        : QStringLiteral("Lock The Wire Number Label");
}

void addLineMenu(const MenuList& menu, const LineMenu& line, const shell::CellInfo& info) {
    menu.add(line.fillIds[0], line.fillFirst);
    menu.add(line.fillIds[1], line.fillSecond);
    if (info.symbolNumber == kWireCell) {
        menu.add(13, "Change The Wire Color...", true);
        menu.add(11, "Clear The Wire Number Label", true);
        menu.add(12, lockCaption(info), true);
        menu.add(10, "Delete The Entire Wire", true);
    }
    const int32_t tested = line.rightBottom ? info.rightBottomLine : info.leftTopLine;
    if ((tested & kLineDrawn) == 0) {
        menu.add(line.lineIds[0], "Draw This Connecting Wire Section", true);
        return;
    }
    const bool dashed = (info.lineStyleBits >> line.dashBit & 1) != 0;
    menu.add(line.lineIds[0], "Delete Just This Connecting Wire Section", true);
    TickWhen(menu.add(line.lineIds[1], "Connecting Wire Is Solid", true), !dashed);
    TickWhen(menu.add(line.lineIds[2], "Connecting Wire Is Dashed"), dashed);
}

void addTransformerMenu(const MenuList& menu) {
    menu.add(121, "Rotate Transformer 180 Degrees");
    menu.add(122, "Change The Power Flow Colors...", true);
    menu.add(185, "Change The Wire Colors...", true);
    menu.add(123, "Edit Connection Labels...", true);
    menu.add(124, "Delete Transformer", true);
}

QString wireStyleName(int32_t style) {
    DiagramWireStyle record{};
    ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(0, style, &record);
    return platform::text::fromCp1252(std::string(record.name, strnlen(record.name, sizeof record.name))).trimmed();
}

void addBlockMenu(const MenuList& menu) {
    menu.add(131, "Cut");
    menu.add(132, "Copy");
    menu.add(133, "Delete");
    menu.add(134, "Unselect");
    const int32_t style = GETHIGHLIGHTEDCELLSCONNECTINGLINESTYLE(&Program().CurrentHighlightArea);
    if (style != -2) {
        TickWhen(menu.add(135, "Solid Connecting Wires", true), style == 0);
        TickWhen(menu.add(136, "Dashed Connecting Wires"), style == 1);
    }
    const MenuList colours = menu.submenu(140, "Change The Wire Colors", true);
    for (int32_t style = 1; style <= ACCESSDIAGRAMWIRESTYLEARRAY(0, 0); ++style) {
        const QString name = wireStyleName(style);
        if (!name.isEmpty()) colours.add(142, name, false, QString::number(style));
    }
    menu.add(145, "Clear The Wire Labels");
    menu.add(146, "Lock/Unlock The Wire Labels");
    menu.add(138, "Save As Template...", true);
    menu.add(139, "Print...", true);
}

void addEmptyAreaMenu(const MenuList& menu) {
    const int32_t copied = Program().session.CopyDataKind;
    if (copied == 2) menu.add(151, "&Paste Diagram Cells");
    if (copied == 1) menu.add(151, "&Paste Drawing Objects");
    if (copied == 3) menu.add(151, "&Paste");
    menu.add(152, "Insert Template...", true);
    // The last split item carries no parameter.
    switch (Program().views.SplitMode) {
    case 0:
        menu.add(155, "Split Screen &Vertically", true);
        menu.add(154, "Split Screen &Horizontally", false, QString());
        break;
    case 1:
        menu.add(153, "&UnSplit Screen", true);
        menu.add(154, "Split Screen &Horizontally", false, QString());
        break;
    default:
        menu.add(153, "&UnSplit Screen", true);
        menu.add(155, "Split Screen &Vertically", false, QString());
        break;
    }
}

void addRungNumberMenu(const MenuList& menu) {
    menu.add(161, "Rung Number Options...");
    menu.add(162,
             Program().hover.Hover.side == shell::kRungSide ? "&Fill Below With Rung Numbers"
                                                     : "&Fill To The Right With Rung Numbers",
             true);
    menu.add(163, "Delete Rung Number", true);
}

// The two types a power point's set can be converted to.
void addPowerConversions(const MenuList& menu, int32_t rung, int32_t side, int32_t column) {
    int32_t entry = 0, set = 0, terminal = 0;
    GETPOWERPOINTNUMBER(rung, side, column, &entry, &set, &terminal);
    switch (entry == 0 ? 0 : GETPOWERPOINTPOWERTYPE(entry)) {
    case 1:
        menu.add(181, "Convert To Three Phase", true);
        menu.add(183, "Convert To Single Phase, 3 Wire");
        break;
    case 2:
        menu.add(181, "Convert To Three Phase", true);
        menu.add(182, "Convert To Single Phase, 2 Wire");
        break;
    case 3:
        menu.add(182, "Convert To Single Phase, 2 Wire", true);
        menu.add(183, "Convert To Single Phase, 3 Wire");
        break;
    default:
        break;
    }
}

void addPowerPointMenu(const MenuList& menu, int32_t rung, int32_t side, int32_t column) {
    menu.add(14, "Edit Symbol Description Text", true);
    addPowerConversions(menu, rung, side, column);
    menu.add(184, "Change The Power Flow Color...", true);
    menu.add(185, "Change The Wire Colors...", true);
    menu.add(186, "Delete Power Point Set", true);
}

void addWireNumberMenu(const MenuList& menu, const shell::CellInfo& info) {
    menu.add(14, "Edit Wire Number Text", true);
    menu.add(13, "Change The Wire Color...", true);
    menu.add(11, "Clear The Wire Number Label", true);
    menu.add(12, lockCaption(info), true);
    menu.add(10, "Delete The Wire", true);
}

void addSymbolMenu(const MenuList& menu, const shell::CellInfo& info) {
    const int32_t bits = GETCLASSMENUINFO(info.symbolClass);
    for (const int32_t section : kSymbolSectionOrder) {
        if ((static_cast<uint32_t>(bits) >> section & 1U) == 0) continue;
        if (section == 26 && ACCESSPERMISSIONFLAG(0, kWorkbookPermission, 0) != 0) continue;
        AddSymbolMenuSection(menu, section, info);
    }
}

QAction* enabledWhen(QAction* item, bool enabled) {
    CommandBar::setEnabled(item, enabled);
    return item;
}

void addDocumentTableMenu(const MenuList& menu, const documents::DocumentText* text) {
    const documents::DocumentText::TableCapabilities table =
        text != nullptr ? text->TableAtCaret() : documents::DocumentText::TableCapabilities{};
    const MenuList tables = menu.submenu(218, "Table", true);
    const MenuList insert = tables.submenu(219, "Insert");
    enabledWhen(insert.add(220, "Table...", true), table.insertTable);
    enabledWhen(insert.add(221, "Column To The Left"), table.insertColumn);
    enabledWhen(insert.add(222, "Column To The Right"), table.insertColumn);
    enabledWhen(insert.add(223, "Row Above"), table.insertRows);
    enabledWhen(insert.add(224, "Row Below"), table.insertRows);
    const MenuList remove = tables.submenu(225, "Delete");
    enabledWhen(menu.bar.find(225), table.tableAtCaret && table.deleteColumn);
    enabledWhen(remove.add(226, "Table", true), table.tableAtCaret);
    enabledWhen(remove.add(227, "Column"), table.deleteColumn);
    enabledWhen(remove.add(228, "Row"), table.tableAtCaret);
    const MenuList split = tables.submenu(229, "Split");
    enabledWhen(menu.bar.find(229), table.split);
    split.add(230, "Above", true);
    split.add(231, "Below");
    const MenuList select = tables.submenu(232, "Select");
    enabledWhen(menu.bar.find(232), table.tableAtCaret);
    select.add(233, "Table", true);
    select.add(234, "Row");
    select.add(235, "Cell");
    TickWhen(tables.add(236, "Grid Lines", true), table.gridLines);
    enabledWhen(tables.add(237, "Properties...", true), table.tableAtCaret);
}

void addDocumentViewMenus(const MenuList& menu, const documents::DocumentText* text) {
    const int32_t mode = text != nullptr ? text->ViewMode() : 0;
    const MenuList view = menu.submenu(238, "View", true);
    TickWhen(view.add(239, "Normal"), mode == 0);
    TickWhen(view.add(240, "Page Layout"), mode == 2);
    TickWhen(view.add(241, "Floating Text"), mode == 3);
    TickWhen(view.add(242, "Headers And Footers", true),
             text != nullptr && text->ActivePart() != documents::kMainTextPart);
    TickWhen(view.add(243, "Control Characters", true), text != nullptr && text->ControlCharacters());
    const MenuList zoom = menu.submenu(247, "Zoom", true);
    const std::array<int32_t, 11> percents = {10, 20, 25, 50, 75, 100, 150, 200, 250, 300, 400};
    for (size_t n = 0; n < percents.size(); ++n) {
        const int32_t id = 248 + static_cast<int32_t>(n);
        TickWhen(zoom.add(id, QStringLiteral("%1%").arg(percents[n])), text != nullptr && text->Zoom() == percents[n]);
    }
}

void addDocumentMenu(const MenuList& menu, int32_t document, const documents::DocumentText* text) {
    const bool canCopy = text != nullptr && text->CanCopy();
    enabledWhen(menu.add(201, "Cut", true), canCopy);
    enabledWhen(menu.add(202, "Copy"), canCopy);
    enabledWhen(menu.add(203, "Paste"), text != nullptr && text->CanPaste());
    menu.add(204, "Find...", true);
    menu.add(205, "Replace...");
    menu.add(206, "Character...", true);
    menu.add(207, "Paragraph...", true);
    const MenuList bullets = menu.submenu(208, "Bullets and Numbering", true);
    bullets.add(209, "Attributes...", true);
    bullets.add(212, "123", true);
    bullets.add(213, "abc");
    bullets.add(214, "ABC");
    bullets.add(215, "i,ii,iii,iv");
    bullets.add(216, "I,II,III,IV");
    bullets.add(217, "Bullets");
    const MenuList insert = menu.submenu(259, "Insert", true);
    if (document == kWorkbook) insert.add(266, "Simulation Action Link...", true);
    insert.add(263, "Hyperlink...", true);
    insert.add(260, "Text File...", true);
    insert.add(261, "Image...");
    insert.add(262, "Text Frame");
    insert.add(264, "Document Section...", true);
    insert.add(265, "New Page", true);
    addDocumentTableMenu(menu, text);
    addDocumentViewMenus(menu, text);
}

// The last item added begins a group.
void addDocumentObjectMenu(const MenuList& menu, const documents::DocumentText* text) {
    const int32_t selected = text != nullptr ? text->SelectionKind() : 0;
    const bool image = selected == kSelectedImage;
    const bool textFrame = !image && selected == kSelectedTextFrame;
    menu.add(281, "Cut", true);
    menu.add(282, "Copy");
    menu.add(283, "Paste", !image && !textFrame);
    if (image) menu.add(284, "Format Images...", true);
    if (textFrame) {
        menu.add(285, "Text Frame Markers", true);
        menu.add(286, "Format Text Frames...", true);
    }
}

void addItemsOfKind(const MenuList& menu, int32_t kind, const shell::CellInfo& info, int32_t info1, int32_t info2,
                    int32_t info3, int32_t info4) {
    for (const LineMenu& line : kLineMenus) {
        if (line.kind == kind) addLineMenu(menu, line, info);
    }
    shell::ContextMenuWindow& window = *Program().windows.ContextMenus;
    switch (kind) {
    case 50: addSymbolMenu(menu, info); break;
    case 120: addTransformerMenu(menu); break;
    case 130: addBlockMenu(menu); break;
    case 150: addEmptyAreaMenu(menu); break;
    case 160: addRungNumberMenu(menu); break;
    case 170: menu.add(171, "Delete Contact Location"); break;
    case 180: addPowerPointMenu(menu, info2, info3, info4); break;
    case 190:
        menu.add(191, "Cut");
        menu.add(192, "Copy");
        menu.add(193, "Delete");
        break;
    case 195: addWireNumberMenu(menu, info); break;
    case 196:
        menu.add(14, "Edit Symbol Description Text", true);
        menu.add(11, "Clear The Symbol Description Label", true);
        break;
    case 200: addDocumentMenu(menu, info1, window.MenuDocument(info1)); break;
    case 280: addDocumentObjectMenu(menu, window.MenuDocument(info1)); break;
    default: break;
    }
}

// Special colour 30, the menus' background, is the skin's background while a skin is loaded.
void colourMenu(QMenu& menu) {
    if (!Program().skin.SkinLoaded) return;
    QPalette palette = menu.palette();
    palette.setColor(QPalette::Window, shell::SkinColour(kSkinBackground));
    menu.setPalette(palette);
}

} // namespace menu_building

using namespace menu_building;

QAction* MenuList::add(int32_t itemId, const QString& caption, bool groupStart) const {
    return add(itemId, caption, groupStart, QString::number(itemId));
}

QAction* MenuList::add(int32_t itemId, const QString& caption, bool groupStart, const QString& parameter) const {
    return bar.add(CommandBar::Kind::Command, id, itemId, caption, groupStart, parameter);
}

QAction* MenuList::command(int32_t itemId, const QString& caption, int32_t code, bool groupStart) const {
    return add(itemId, caption, groupStart, QString::number(code));
}

MenuList MenuList::submenu(int32_t submenuId, const QString& caption, bool groupStart) const {
    bar.add(CommandBar::Kind::Submenu, id, submenuId, caption, groupStart, QString::number(submenuId));
    return {bar, submenuId};
}

void TickWhen(QAction* item, bool ticked) {
    if (!ticked || item == nullptr) return;
    item->setCheckable(true);
    item->setChecked(true);
}

void ShowDiagramContextMenu(int32_t kind, const shell::CellInfo& info, int32_t info1, int32_t info2, int32_t info3,
                            int32_t info4) {
    // The lists of the last menu went with it, and the help with them; only its choice is forgotten here.
    Program().menus.ContextCommandParameter = 0;
    shell::ContextMenuWindow* window = Program().windows.ContextMenus;
    if (window == nullptr) return;
    CommandBar& bar = window->ContextCommandBar();
    bar.clear();
    window->SetMenuInfo(info1, info2, info3, info4);
    bar.add(CommandBar::Kind::Menu, 0, kContextMenuId, QStringLiteral("Context Menu"));
    addItemsOfKind(MenuList{bar, kContextMenuId}, kind, info, info1, info2, info3, info4);
    QMenu* menu = bar.menuOf(kContextMenuId);
    colourMenu(*menu);
    const platform::user::ScreenPoint cursor = platform::user::cursorPosition();
    menu->exec(QPoint(cursor.x, cursor.y));
    bar.clear();
}

} // namespace editing
