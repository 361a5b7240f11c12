// Building and showing the context menus: the line, transformer, block,
// empty-area, rung-number, contact-location, power-point, multi-cell,
// wire-number, description and document menus, and the symbol menu from its
// class's sections.

#include "app/editing/context_menus.h"

#include "app/base/cell_sides.h"
#include "app/base/command_bar.h"
#include "app/base/command_ids.h"
#include "app/base/program_state.h"
#include "app/documents/text_control/document_text.h"
#include "platform/text/cp1252.h"
#include "platform/user/input_state.h"
#include "tr10.h"

#include <QAction>
#include <QMenu>
#include <array>
#include <string>

namespace editing {
namespace menu_building {

using namespace context_commands;
using shell::Program;

// Fills the popup window's command bar with one menu and runs it at the cursor.
// ShowDiagramContextMenu clears the bar, stores the four info values, adds the root menu, lets
// addItemsOfKind choose the builder for the kind, then colours and runs the menu and clears the
// bar again. The builders write through MenuList, in which a submenu is simply another id on the
// same bar that later items name as their parent. Ticks, greying and captions are worked out once,
// while building, from the CellInfo, the Program() state or the document text.
constexpr int32_t kLeftTopDashed = 4;
constexpr int32_t kRightBottomDashed = 5;

// A cell whose symbolNumber is -1 gets the wire items (colour, label, lock, delete) in the line
// menus.
constexpr int32_t kWireCell = -1;
constexpr int32_t kLineDrawn = 1;
// A mask, not a value: other bits of wireLabelLock do not affect the caption.
constexpr int32_t kWireLabelLocked = 1;
// The document number, passed as info1, whose Insert submenu also offers the action link.
constexpr int32_t kWorkbook = 2;
constexpr int32_t kWorkbookPermission = 4;
constexpr int32_t kSkinBackground = 0;
// The two SelectionKind answers that add format items to the object menu; with anything else it
// has just Cut, Copy and Paste.
constexpr int32_t kSelectedImage = 1;
constexpr int32_t kSelectedTextFrame = 2;

// The symbol menu's sections in the order they are offered, by bit number of the class's menu bits.
constexpr std::array<int32_t, 29> kSymbolSectionOrder = {23, 4,  17, 18, 8,  9,  14, 15, 6,  1,  2,  5,  16, 7, 10,
                                                         28, 29, 30, 11, 12, 13, 19, 20, 22, 27, 21, 25, 26, 3};

// A line menu: its two fill items, the line it tests and that line's dash bit and item ids.
struct LineMenu {
    // Compared with the kind passed to addItemsOfKind, so a row is found by this value and not by
    // its position in the table.
    int32_t kind;
    const char* fillFirst;
    const char* fillSecond;
    std::array<int32_t, 2> fillIds;
    // Chooses rightBottomLine over leftTopLine as the line tested; it has to agree with dashBit,
    // or the menu would test one line and tick the style of the other.
    bool rightBottom;
    // A bit position used as a shift count, not a mask: 4 stands for the value 16 in
    // lineStyleBits.
    int32_t dashBit;
    // In the order draw or delete, solid, dashed. The first id serves both drawing and deleting,
    // and just the caption tells them apart.
    std::array<int32_t, 3> lineIds;
};

// The two left and top menus share one line field and dash bit, and the two right and bottom menus
// share the other pair. Another line menu needs a row here and no case in addItemsOfKind.
constexpr std::array<LineMenu, 4> kLineMenus = {{
    {kRungLeftLineMenu, "Fill Left With Wire", "Fill Right With Wire", {kRungLeftFillLeft, kRungLeftFillRight}, false,
     kLeftTopDashed, {kRungLeftLine, kRungLeftSolid, kRungLeftDashed}},
    {kRungRightLineMenu, "Fill Left With Wire", "Fill Right With Wire", {kRungRightFillLeft, kRungRightFillRight}, true,
     kRightBottomDashed, {kRungRightLine, kRungRightSolid, kRungRightDashed}},
    {kColumnTopLineMenu, "Fill Up With Wire", "Fill Down With Wire", {kColumnTopFillUp, kColumnTopFillDown}, false,
     kLeftTopDashed, {kColumnTopLine, kColumnTopSolid, kColumnTopDashed}},
    {kColumnBottomLineMenu, "Fill Up With Wire", "Fill Down With Wire", {kColumnBottomFillUp, kColumnBottomFillDown},
     true, kRightBottomDashed, {kColumnBottomLine, kColumnBottomSolid, kColumnBottomDashed}},
}};

// Names the action that a click would take, so a locked label gives "Unlock". The item's id is the
// same in both states.
QString lockCaption(const shell::CellInfo& info) {
    return (info.wireLabelLock & kWireLabelLocked) != 0 ? QStringLiteral("Unlock The Wire Number Label")
                                                        : QStringLiteral("Lock The Wire Number Label");
}

// The fill items are present whatever the cell holds; the wire items depend on the cell, and the
// last group on whether the tested line is drawn.
void addLineMenu(const MenuList& menu, const LineMenu& line, const shell::CellInfo& info) {
    menu.add(line.fillIds[0], line.fillFirst);
    menu.add(line.fillIds[1], line.fillSecond);
    if (info.symbolNumber == kWireCell) {
        menu.add(kWireColor, "Change The Wire Color...", true);
        menu.add(kClearCellText, "Clear The Wire Number Label", true);
        menu.add(kLockWireLabel, lockCaption(info), true);
        menu.add(kDeleteWire, "Delete The Entire Wire", true);
    }
    const int32_t tested = line.rightBottom ? info.rightBottomLine : info.leftTopLine;
    // An undrawn line has no style to show, so the menu ends after the draw item and the solid and
    // dashed items are left out.
    if ((tested & kLineDrawn) == 0) {
        menu.add(line.lineIds[0], "Draw This Connecting Wire Section", true);
        return;
    }
    // The shift binds tighter than the mask, so this reads one bit. With lineStyleBits 32 and
    // dashBit 5 the shift gives 1 and the line is dashed; with dashBit 4 it gives 2, whose lowest
    // bit is 0, so the line is solid.
    const bool dashed = (info.lineStyleBits >> line.dashBit & 1) != 0;
    menu.add(line.lineIds[0], "Delete Just This Connecting Wire Section", true);
    // The two ticks test opposite conditions, so exactly one of the pair is ticked.
    TickWhen(menu.add(line.lineIds[1], "Connecting Wire Is Solid", true), !dashed);
    TickWhen(menu.add(line.lineIds[2], "Connecting Wire Is Dashed"), dashed);
}

void addTransformerMenu(const MenuList& menu) {
    menu.add(kRotateTransformer, "Rotate Transformer 180 Degrees");
    menu.add(kTransformerPowerColor, "Change The Power Flow Colors...", true);
    menu.add(kWireColors, "Change The Wire Colors...", true);
    menu.add(kTransformerConnectionLabels, "Edit Connection Labels...", true);
    menu.add(kDeleteTransformer, "Delete Transformer", true);
}

// Returns the style's name without surrounding blanks, so a name of blanks alone comes back empty
// and addBlockMenu leaves that style out.
QString wireStyleName(int32_t style) {
    // Zeroed first, so a name that the call leaves unwritten reads as empty and not as stray
    // bytes.
    DiagramWireStyle record{};
    ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(0, style, &record);
    // The name is a fixed-size field that may be filled to its last byte without a terminator, so
    // strnlen limits the length to the field.
    return platform::text::fromCp1252(std::string(record.name, strnlen(record.name, sizeof record.name))).trimmed();
}

void addBlockMenu(const MenuList& menu) {
    menu.add(kAreaCut, "Cut");
    menu.add(kAreaCopy, "Copy");
    menu.add(kAreaDelete, "Delete");
    menu.add(kAreaUnselect, "Unselect");
    // An answer of -2 leaves out both style items. 0 ticks solid and 1 ticks dashed; any other
    // answer offers both with neither ticked.
    const int32_t style = GETHIGHLIGHTEDCELLSCONNECTINGLINESTYLE(&Program().CurrentHighlightArea);
    if (style != -2) {
        TickWhen(menu.add(kAreaSolidWires, "Solid Connecting Wires", true), style == 0);
        TickWhen(menu.add(kAreaDashedWires, "Dashed Connecting Wires"), style == 1);
    }
    const MenuList colours = menu.submenu(kAreaWireColorMenu, "Change The Wire Colors", true);
    // Styles count from 1, and the call with index 0 gives the upper bound of the loop.
    for (int32_t style = 1; style <= ACCESSDIAGRAMWIRESTYLEARRAY(0, 0); ++style) {
        const QString name = wireStyleName(style);
        // Every colour item has the same id, so the parameter alone tells which style was chosen.
        // It is the style's own number: if style 3 has no name, the next item still carries "4".
        if (!name.isEmpty()) colours.add(kAreaWireColor, name, false, QString::number(style));
    }
    menu.add(kAreaClearWireLabels, "Clear The Wire Labels");
    menu.add(kAreaLockUnlockWireLabels, "Lock/Unlock The Wire Labels");
    menu.add(kAreaSaveAsTemplate, "Save As Template...", true);
    menu.add(kAreaPrint, "Print...", true);
}

// Paste appears just for the copy kinds 1 to 3, so with 0, nothing copied, the menu starts at
// Insert Template.
void addEmptyAreaMenu(const MenuList& menu) {
    // This is the value SetCopyDataKind records after a copy. The three captions below are the
    // same as those PasteItemCaption returns and have to be changed together with them.
    const int32_t copied = Program().session.CopyDataKind;
    if (copied == 2) menu.add(kPasteHere, "&Paste Diagram Cells");
    if (copied == 1) menu.add(kPasteHere, "&Paste Drawing Objects");
    if (copied == 3) menu.add(kPasteHere, "&Paste");
    menu.add(kInsertTemplateHere, "Insert Template...", true);
    // The last split item carries no parameter.
    switch (Program().views.SplitMode) {
    // Each mode offers the two arrangements other than its own: mode 0 the two splits, mode 1
    // unsplit and horizontal, and any other mode unsplit and vertical.
    case 0:
        menu.add(kSplitVertically, "Split Screen &Vertically", true);
        // The fourth argument selects the overload that takes a parameter; with three, the item's
        // own id would be stored in its place.
        menu.add(kSplitHorizontally, "Split Screen &Horizontally", false, QString());
        break;
    case 1:
        menu.add(kUnsplit, "&UnSplit Screen", true);
        menu.add(kSplitHorizontally, "Split Screen &Horizontally", false, QString());
        break;
    default:
        menu.add(kUnsplit, "&UnSplit Screen", true);
        menu.add(kSplitVertically, "Split Screen &Vertically", false, QString());
        break;
    }
}

void addRungNumberMenu(const MenuList& menu) {
    menu.add(kRungNumberOptions, "Rung Number Options...");
    // Only the caption depends on the side, taken from the hover state because this builder is
    // given no cell information. The command id is the same for both directions.
    menu.add(kFillRungNumbers,
             Program().hover.Hover.side == shell::kRungSide ? "&Fill Below With Rung Numbers"
                                                     : "&Fill To The Right With Rung Numbers",
             true);
    menu.add(kDeleteRungNumber, "Delete Rung Number", true);
}

// The two types a power point's set can be converted to.
void addPowerConversions(const MenuList& menu, int32_t rung, int32_t side, int32_t column) {
    // Set and terminal are filled because the call takes them, but the menu uses just the entry
    // number.
    int32_t entry = 0, set = 0, terminal = 0;
    GETPOWERPOINTNUMBER(rung, side, column, &entry, &set, &terminal);
    // Entry 0 means that no power point was found; it is turned into type 0 without asking for a
    // power type, and the default case then adds nothing.
    switch (entry == 0 ? 0 : GETPOWERPOINTPOWERTYPE(entry)) {
    // Each type is offered the two others. Type 1 lacks the two-wire item, type 2 the three-wire
    // item and type 3 the three-phase item, and the first item offered starts the group.
    case 1:
        menu.add(kConvertToThreePhase, "Convert To Three Phase", true);
        menu.add(kConvertToSinglePhaseThreeWire, "Convert To Single Phase, 3 Wire");
        break;
    case 2:
        menu.add(kConvertToThreePhase, "Convert To Three Phase", true);
        menu.add(kConvertToSinglePhaseTwoWire, "Convert To Single Phase, 2 Wire");
        break;
    case 3:
        menu.add(kConvertToSinglePhaseTwoWire, "Convert To Single Phase, 2 Wire", true);
        menu.add(kConvertToSinglePhaseThreeWire, "Convert To Single Phase, 3 Wire");
        break;
    default:
        break;
    }
}

// The position comes from info2, info3 and info4 of the menu call, not from the CellInfo.
void addPowerPointMenu(const MenuList& menu, int32_t rung, int32_t side, int32_t column) {
    menu.add(kEditDescription, "Edit Symbol Description Text", true);
    addPowerConversions(menu, rung, side, column);
    menu.add(kPowerPointColor, "Change The Power Flow Color...", true);
    menu.add(kWireColors, "Change The Wire Colors...", true);
    menu.add(kDeletePowerPointSet, "Delete Power Point Set", true);
}

// Apart from the text item, the ids are those the line menus give a wire cell, so both menus lead
// to the same commands. The cell information is needed just for the lock caption.
void addWireNumberMenu(const MenuList& menu, const shell::CellInfo& info) {
    menu.add(kEditDescription, "Edit Wire Number Text", true);
    menu.add(kWireColor, "Change The Wire Color...", true);
    menu.add(kClearCellText, "Clear The Wire Number Label", true);
    menu.add(kLockWireLabel, lockCaption(info), true);
    menu.add(kDeleteWire, "Delete The Wire", true);
}

void addSymbolMenu(const MenuList& menu, const shell::CellInfo& info) {
    // Each set bit of the class's menu bits asks for the section with that bit's number.
    const int32_t bits = GETCLASSMENUINFO(info.symbolClass);
    // The order of the table, not of the bits, decides the layout: bits 18 set sections 1 and 4,
    // and section 4 comes first. Bits 0, 24 and 31 are not in the table and have no effect.
    for (const int32_t section : kSymbolSectionOrder) {
        if ((static_cast<uint32_t>(bits) >> section & 1U) == 0) continue;
        // Section 26 needs a second test: a non-zero answer for this permission drops it even when
        // the class asks for it.
        if (section == 26 && ACCESSPERMISSIONFLAG(0, kWorkbookPermission, 0) != 0) continue;
        AddSymbolMenuSection(menu, section, info);
    }
}

// Sets the state both ways, unlike TickWhen, and returns the item so that the call can be wrapped
// around an add.
QAction* enabledWhen(QAction* item, bool enabled) {
    CommandBar::setEnabled(item, enabled);
    return item;
}

// Builds the full set of items every time and greys what the caret's position does not allow, so
// the menu keeps its layout.
void addDocumentTableMenu(const MenuList& menu, const documents::DocumentText* text) {
    // Without a document text a default capabilities record is used, so the code below needs no
    // further null tests.
    const documents::DocumentText::TableCapabilities table =
        text != nullptr ? text->TableAtCaret() : documents::DocumentText::TableCapabilities{};
    const MenuList tables = menu.submenu(kTextTableMenu, "Table", true);
    const MenuList insert = tables.submenu(kTextTableInsertMenu, "Insert");
    enabledWhen(insert.add(kTextInsertTable, "Table...", true), table.insertTable);
    enabledWhen(insert.add(kTextInsertColumnLeft, "Column To The Left"), table.insertColumn);
    enabledWhen(insert.add(kTextInsertColumnRight, "Column To The Right"), table.insertColumn);
    enabledWhen(insert.add(kTextInsertRowAbove, "Row Above"), table.insertRows);
    enabledWhen(insert.add(kTextInsertRowBelow, "Row Below"), table.insertRows);
    const MenuList remove = tables.submenu(kTextTableDeleteMenu, "Delete");
    // submenu() returns the new list and not its action, so the submenu's own entry is looked up
    // by id. That works only after the submenu has been added.
    enabledWhen(menu.bar.find(kTextTableDeleteMenu), table.tableAtCaret && table.deleteColumn);
    enabledWhen(remove.add(kTextDeleteTable, "Table", true), table.tableAtCaret);
    enabledWhen(remove.add(kTextDeleteTableColumn, "Column"), table.deleteColumn);
    enabledWhen(remove.add(kTextDeleteTableRow, "Row"), table.tableAtCaret);
    const MenuList split = tables.submenu(kTextTableSplitMenu, "Split");
    // The two split items have no condition of their own; greying the entry that opens them covers
    // both.
    enabledWhen(menu.bar.find(kTextTableSplitMenu), table.split);
    split.add(kTextSplitTableAbove, "Above", true);
    split.add(kTextSplitTableBelow, "Below");
    const MenuList select = tables.submenu(kTextTableSelectMenu, "Select");
    enabledWhen(menu.bar.find(kTextTableSelectMenu), table.tableAtCaret);
    select.add(kTextSelectTable, "Table", true);
    select.add(kTextSelectTableRow, "Row");
    select.add(kTextSelectTableCell, "Cell");
    // Shows the grid-line state as a tick and, unlike its neighbours, is not greyed when the caret
    // is outside a table.
    TickWhen(tables.add(kTextTableGridLines, "Grid Lines", true), table.gridLines);
    enabledWhen(tables.add(kTextTableProperties, "Properties...", true), table.tableAtCaret);
}

void addDocumentViewMenus(const MenuList& menu, const documents::DocumentText* text) {
    // Without a document text the mode counts as 0, so Normal is ticked. A mode other than 0, 2 or
    // 3 ticks none of the three.
    const int32_t mode = text != nullptr ? text->ViewMode() : 0;
    const MenuList view = menu.submenu(kTextViewMenu, "View", true);
    TickWhen(view.add(kTextNormalView, "Normal"), mode == 0);
    TickWhen(view.add(kTextPageLayoutView, "Page Layout"), mode == 2);
    TickWhen(view.add(kTextFloatingTextView, "Floating Text"), mode == 3);
    // Ticked while any part other than the main text is active.
    TickWhen(view.add(kTextHeadersAndFooters, "Headers And Footers", true),
             text != nullptr && text->ActivePart() != documents::kMainTextPart);
    TickWhen(view.add(kTextControlCharacters, "Control Characters", true),
             text != nullptr && text->ControlCharacters());
    const MenuList zoom = menu.submenu(kTextZoomMenu, "Zoom", true);
    // Has to stay in step with the zoom command ids, which are taken as consecutive from
    // kTextZoom10. Entry 5, for example, is 100 percent and gets kTextZoom10 + 5.
    const std::array<int32_t, 11> percents = {10, 20, 25, 50, 75, 100, 150, 200, 250, 300, 400};
    for (size_t n = 0; n < percents.size(); ++n) {
        const int32_t id = kTextZoom10 + static_cast<int32_t>(n);
        // Only "%1" is replaced and the last percent sign stays, giving "100%". A zoom that is not
        // in the list leaves every item unticked.
        TickWhen(zoom.add(id, QStringLiteral("%1%").arg(percents[n])), text != nullptr && text->Zoom() == percents[n]);
    }
}

void addDocumentMenu(const MenuList& menu, int32_t document, const documents::DocumentText* text) {
    // Cut and Copy share this one answer; without a document text both are greyed, and so is
    // Paste.
    const bool canCopy = text != nullptr && text->CanCopy();
    enabledWhen(menu.add(kTextCut, "Cut", true), canCopy);
    enabledWhen(menu.add(kTextCopy, "Copy"), canCopy);
    enabledWhen(menu.add(kTextPaste, "Paste"), text != nullptr && text->CanPaste());
    menu.add(kTextFind, "Find...", true);
    menu.add(kTextReplace, "Replace...");
    menu.add(kTextCharacter, "Character...", true);
    menu.add(kTextParagraph, "Paragraph...", true);
    const MenuList bullets = menu.submenu(kTextBulletsMenu, "Bullets and Numbering", true);
    bullets.add(kTextBulletAttributes, "Attributes...", true);
    bullets.add(kTextDecimalList, "123", true);
    bullets.add(kTextLowerAlphaList, "abc");
    bullets.add(kTextUpperAlphaList, "ABC");
    bullets.add(kTextLowerRomanList, "i,ii,iii,iv");
    bullets.add(kTextUpperRomanList, "I,II,III,IV");
    bullets.add(kTextBulletList, "Bullets");
    const MenuList insert = menu.submenu(kTextInsertMenu, "Insert", true);
    // The hyperlink item below starts a group of its own, so leaving this item out does not
    // disturb the grouping.
    if (document == kWorkbook) insert.add(kTextInsertActionLink, "Simulation Action Link...", true);
    insert.add(kTextInsertHyperlink, "Hyperlink...", true);
    insert.add(kTextInsertTextFile, "Text File...", true);
    insert.add(kTextInsertImage, "Image...");
    insert.add(kTextInsertTextFrame, "Text Frame");
    insert.add(kTextInsertSection, "Document Section...", true);
    insert.add(kTextInsertPage, "New Page", true);
    addDocumentTableMenu(menu, text);
    addDocumentViewMenus(menu, text);
}

// The last item added begins a group.
void addDocumentObjectMenu(const MenuList& menu, const documents::DocumentText* text) {
    // Without a document text the kind is 0, neither image nor text frame, so no format item is
    // added.
    const int32_t selected = text != nullptr ? text->SelectionKind() : 0;
    const bool image = selected == kSelectedImage;
    const bool textFrame = !image && selected == kSelectedTextFrame;
    menu.add(kObjectCut, "Cut", true);
    menu.add(kObjectCopy, "Copy");
    menu.add(kObjectPaste, "Paste", !image && !textFrame);
    if (image) menu.add(kObjectFormatImages, "Format Images...", true);
    if (textFrame) {
        menu.add(kObjectTextFrameMarkers, "Text Frame Markers", true);
        menu.add(kObjectFormatTextFrames, "Format Text Frames...", true);
    }
}

// The meaning of the info values depends on the kind: info1 is the document for the two document
// menus, and info2 to info4 are rung, side and column for a power point.
void addItemsOfKind(const MenuList& menu, int32_t kind, const shell::CellInfo& info, int32_t info1, int32_t info2,
                    int32_t info3, int32_t info4) {
    // The line kinds are served from the table and then fall to the default case below. A kind
    // that had both a row and a case would get both sets of items.
    for (const LineMenu& line : kLineMenus) {
        if (line.kind == kind) addLineMenu(menu, line, info);
    }
    // Dereferenced without a test because ShowDiagramContextMenu has already returned if there is
    // no popup window.
    shell::ContextMenuWindow& window = *Program().windows.ContextMenus;
    switch (kind) {
    case kSymbolMenu: addSymbolMenu(menu, info); break;
    case kTransformerMenu: addTransformerMenu(menu); break;
    case kHighlightedAreaMenu: addBlockMenu(menu); break;
    case kEmptyAreaMenu: addEmptyAreaMenu(menu); break;
    case kRungNumberMenu: addRungNumberMenu(menu); break;
    case kContactLocationMenu: menu.add(kDeleteContactLocation, "Delete Contact Location"); break;
    case kPowerPointMenu: addPowerPointMenu(menu, info2, info3, info4); break;
    case kMultiCellMenu:
        menu.add(kMultiCellCut, "Cut");
        menu.add(kMultiCellCopy, "Copy");
        menu.add(kMultiCellDelete, "Delete");
        break;
    case kWireNumberMenu: addWireNumberMenu(menu, info); break;
    case kDescriptionMenu:
        menu.add(kEditDescription, "Edit Symbol Description Text", true);
        menu.add(kClearCellText, "Clear The Symbol Description Label", true);
        break;
    // The document text may be null; the document builders test for that and still add their
    // items.
    case kDocumentMenu: addDocumentMenu(menu, info1, window.MenuDocument(info1)); break;
    case kDocumentObjectMenu: addDocumentObjectMenu(menu, window.MenuDocument(info1)); break;
    default: break;
    }
}

// Special colour 30, the menus' background, is the skin's background while a skin is loaded.
void colourMenu(QMenu& menu) {
    if (!Program().skin.SkinLoaded) return;
    // Works on a copy of the menu's palette, so the roles other than Window keep their colours.
    QPalette palette = menu.palette();
    palette.setColor(QPalette::Window, shell::SkinColour(kSkinBackground));
    menu.setPalette(palette);
}

} // namespace menu_building

using namespace menu_building;

// The common case: item id 120 gets the parameter "120".
QAction* MenuList::add(int32_t itemId, const QString& caption, bool groupStart) const {
    return add(itemId, caption, groupStart, QString::number(itemId));
}

// The other ways of adding an item end here. The list's own id is passed as the parent, which is
// what places the item in this menu or submenu.
QAction* MenuList::add(int32_t itemId, const QString& caption, bool groupStart, const QString& parameter) const {
    return bar.add(CommandBar::Kind::Command, id, itemId, caption, groupStart, parameter);
}

// Keeps the item id and the parameter apart: item 120 with code 7 carries "7".
QAction* MenuList::command(int32_t itemId, const QString& caption, int32_t code, bool groupStart) const {
    return add(itemId, caption, groupStart, QString::number(code));
}

// The submenu's id becomes the parent id of its items, so two submenus on one bar need different
// ids. The returned list refers to the same bar and must not outlive it.
MenuList MenuList::submenu(int32_t submenuId, const QString& caption, bool groupStart) const {
    bar.add(CommandBar::Kind::Submenu, id, submenuId, caption, groupStart, QString::number(submenuId));
    return {bar, submenuId};
}

// A false condition leaves the item as it is and does not remove an earlier tick, so this suits
// freshly added items. Items without a tick are not made checkable at all.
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
    // The parameter has been reset by now, so a caller finds 0, the same as for a menu closed
    // without a choice.
    if (window == nullptr) return;
    CommandBar& bar = window->ContextCommandBar();
    bar.clear();
    // Stored before the menu runs, so the values are in place when the chosen command is carried
    // out.
    window->SetMenuInfo(info1, info2, info3, info4);
    // Parent 0 makes this the root; it has to exist before addItemsOfKind adds items under its id.
    bar.add(CommandBar::Kind::Menu, 0, kContextMenu, QStringLiteral("Context Menu"));
    addItemsOfKind(MenuList{bar, kContextMenu}, kind, info, info1, info2, info3, info4);
    QMenu* menu = bar.menuOf(kContextMenu);
    colourMenu(*menu);
    const platform::user::ScreenPoint cursor = platform::user::cursorPosition();
    // exec takes screen coordinates, which the cursor position already is, and blocks until the
    // menu closes.
    menu->exec(QPoint(cursor.x, cursor.y));
    // Clearing has to wait until exec has returned, since the running menu belongs to the bar; the
    // menu pointer is not to be used after this.
    bar.clear();
}

} // namespace editing
