// The hover information: the cell part under the pointer, what it is, how it
// relates to other cells, and the icon that offers its menu.

#include "app/editing/hover_info.h"

#include "app/base/engine_text.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/base/symbol_menu_icon.h"
#include "app/base/twips.h"
#include "app/editing/input_poll.h"
#include "app/editing/text_edits.h"
#include "outside/convert/tr10convert.h"
#include "platform/text/cp1252.h"
#include "tr10.h"

#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <string>

namespace editing {
namespace hover_steps {

using shell::Program;

// Finds the cell part under the cursor and turns it into a status text, a tip, highlighted related
// groups and a menu icon. ShowHoverInfo drives this: it hit-tests the pane, compares the result
// with the hover cell kept in Program().hover, and rebuilds the display only when the part changed
// or DiagramEdited is set. A rebuild clears the old tip and groups, stores the new hover cell and
// then describes it. That order matters, because the icon takes its own copy of the stored hover
// cell. GetCellInfo gathers the cell and symbol fields for that copy.
constexpr int32_t kOverCell = 11;
constexpr int32_t kSymbolArea = 1;
constexpr int32_t kDescriptionBox = 2;
constexpr int32_t kWireNumberBox = 5;
constexpr int32_t kLeftTopLine = 7;
constexpr int32_t kRightBottomLine = 8;
constexpr int32_t kPowerPointArea = 10;
constexpr int32_t kTransformerArea = 11;
// Found in a cell's symbolPointer when the cell is a plain line, and reused as the icon kind for
// one.
constexpr int32_t kWireCell = -1;
// Symbol numbers 1 to 6 get no text or icon from their symbol area; 7 is the first that is looked
// up and described.
constexpr int32_t kLastTransformerNumber = 6;
constexpr int32_t kTransformerMiddle = 2;
constexpr int32_t kIconLeftOfBox = 8;
// Unlike the offset above, which is in pixels, these two limits are in twips.
constexpr int32_t kIconLeast = 105;
constexpr int32_t kIconLeastTop = 1950;
constexpr int32_t kSwitchClassType = 2;
constexpr int32_t kHornClassType = 3;
constexpr int32_t kIndicatorClassType = 4;
constexpr int32_t kCommonPointClassType = 5;
constexpr int32_t kSelectorClassType = 18;
// Highlight-group types: 1 cells of any class type but 5, 2 of type 5, 3 of type 2.
constexpr int32_t kAssignedCells = 1;
constexpr int32_t kCommonPointCells = 2;
constexpr int32_t kSwitchCells = 3;

// The cell part a tick finds under the cursor, with its hit rectangle.
struct HoverPart {
    // Stays -1 when no hit test was made; rung and column then stay 0, which overCell reads as no
    // cell.
    int32_t pane = -1;
    int32_t rung = 0;
    int32_t side = 0;
    int32_t column = 0;
    int32_t hot = 0;
    PaneRect box{};
};

// What a new cell part shows: the status text, the tip and the icon's kind and extra value.
struct HoverTexts {
    QString status;
    QString tip;
    // 0 means no icon. A positive kind is the cell's symbol number, a negative one stands for a
    // line or another cell part.
    int32_t iconKind = 0;
    int32_t iconExtra = 0;
};

// The length limit lets a fixed-size field be filled to its last byte without a terminating zero.
QString trimmedText(const char* text, size_t length) {
    return platform::text::fromCp1252(std::string(text, strnlen(text, length))).trimmed();
}

HoverPart hotAreaOf(int32_t pane) {
    HoverPart part;
    shell::DiagramInputWindow* window = Program().windows.InputWindow;
    // The default part returned here counts as over no cell, so callers need no separate failure
    // check.
    if (window == nullptr || pane < 0 || pane > 1) return part;
    part.pane = pane;
    const QPoint scroll = window->PaneScroll(pane);
    // Rung, side, column, hot area and rectangle all come back through the pointers. The scroll
    // position goes in because the hit depends on how far the pane is scrolled.
    GETHOTAREA(window->WindowHandle(window->DiagramPicture(pane)), pane, GETGLBPOWERSWITCH(), &part.rung, &part.side,
               &part.column, &part.hot, &part.box, scroll.x(), scroll.y());
    return part;
}

bool overCell(const HoverPart& part) { return part.rung > 0 && part.column > 0; }

bool samePart(const HoverPart& part) {
    const shell::HoverCell& hover = Program().hover.Hover;
    return hover.rung == part.rung && hover.side == part.side && hover.column == part.column &&
           hover.hotArea == part.hot;
}

// Hovering stops while an in-place text box has the focus and in any power state other than off or
// disabled.
bool hoverAllowed() {
    const int32_t power = GETGLBPOWERSWITCH();
    return !TextEditHasFocus() && (power == tr10::kPowerOff || power == tr10::kPowerDisabled);
}

// Eight pixels left of the hit rectangle, the icon's lower edge on its top, in twips of the main window.
QPoint iconPlace(const HoverPart& part) {
    shell::DiagramInputWindow& window = *Program().windows.InputWindow;
    const QWidget* picture = window.DiagramPicture(part.pane);
    // Pictures 3 and 4 are the containers of panes 0 and 1. Both positions are added to bring the
    // pane's pixels into the coordinates the icon is placed in.
    const QWidget* container = window.DiagramPicture(3 + part.pane);
    const int32_t x = shell::PixelsToTwips(part.box.left - kIconLeftOfBox + picture->x()) +
                      shell::PixelsToTwips(container->x());
    const int32_t y = shell::PixelsToTwips(part.box.top + picture->y()) + shell::PixelsToTwips(container->y()) -
                      shell::SymbolMenuIconHeight();
    return {x, y};
}

// A group needs its pointer and its type together, since the type says what kind of group the
// pointer numbers. Clearing a group only zeroes the pointer.
void setGroup(int32_t group, int32_t pointer, int32_t type) {
    SETGLBHIGHLIGHTGROUPPTR(group, pointer);
    SETGLBHIGHLIGHTGROUPTYPES(group, type);
}

void clearHighlightGroups() {
    // With both groups already empty the redraw is skipped, so moving between unrelated cells does
    // not repaint the diagram.
    if (GETGLBHIGHLIGHTGROUPPTR(1) == 0 && GETGLBHIGHLIGHTGROUPPTR(2) == 0) return;
    SETGLBHIGHLIGHTGROUPPTR(1, 0);
    SETGLBHIGHLIGHTGROUPPTR(2, 0);
    shell::RedrawDiagram();
}

// Capitals as the single-byte character set has them; a letter whose
// capital it lacks stays as it is.
QString capitals(const QString& text) {
    QString upper;
    for (const QChar letter : text) {
        const QString capital(letter.toUpper());
        // A capital that does not survive the round trip through the character set is dropped for
        // the original letter: the capital of the micro sign is a Greek letter outside cp1252, so
        // the sign stays.
        upper += platform::text::fromCp1252(platform::text::toCp1252(capital)) == capital ? capital : QString(letter);
    }
    return upper;
}

QString descriptionText(int32_t index) {
    // Index 0 or below yields an empty text, which parentDescription replaces with its
    // placeholder.
    if (index <= 0) return {};
    return shell::EngineText(GETDESCRIPTIONTEXTLENGTH, GETDESCRIPTIONTEXT, index);
}

// The description of the parent of assignment p, on one line in capitals.
QString parentDescription(int32_t pointer, int32_t symbolClass) {
    int32_t position[3] = {};
    QString text;
    // When no parent is found the text stays empty and falls through to the placeholder below.
    if (GETPARENTPOSITIONFROMPTR(pointer, symbolClass, position) != 0) {
        text = descriptionText(GETLADINDEXDESCRIPTIONPTR(position[0], position[1], position[2]));
    }
    if (text.trimmed().isEmpty()) return QStringLiteral("<No Description>");
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    // A space next to a line break has just become two, so "PUMP", space, break, "START" would
    // otherwise show a gap.
    text.replace(QLatin1String("  "), QLatin1String(" "));
    return capitals(text);
}

// Ends without a full stop because the callers either close the sentence or continue it with the
// associated parent.
QString membersText(int32_t group, int32_t members) {
    return QStringLiteral("This switch is part of the switch group #%1 which has %2 members").arg(group).arg(members);
}

// The class type is tested before the symbol class and the first match wins. An empty result means
// the symbol has no parent wording, and relationText then returns no relation.
QString parentHead(int32_t classType, int32_t symbolClass) {
    if (classType == kIndicatorClassType) return QStringLiteral("This indicator light has ");
    if (classType == kHornClassType) return QStringLiteral("This horn/buzzer has ");
    if (ISSYMBOLACLASSOF(13, symbolClass) != 0) return QStringLiteral("This motor has ");
    if (ISSYMBOLACLASSOF(14, symbolClass) != 0) return QStringLiteral("This relay has ");
    if (ISSYMBOLACLASSOF(5, symbolClass) != 0) return QStringLiteral("This pushbutton has ");
    if (ISSYMBOLACLASSOF(3, symbolClass) != 0) return QStringLiteral("This multi-position switch has ");
    return {};
}

QString parentTail(int32_t classType, int32_t children) {
    // Horns, indicators and selectors speak of switches, all other parents of contacts; this must
    // fit the nouns chosen in parentHead.
    const bool switches = classType == kHornClassType || classType == kIndicatorClassType ||
                          classType == kSelectorClassType;
    if (children < 2) return switches ? QStringLiteral("1 switch associated to it.") : QStringLiteral("1 contact assigned to it.");
    return QString::number(children) +
           (switches ? QStringLiteral(" switches associated to it.") : QStringLiteral(" contacts assigned to it."));
}

QString childText(const LadIndexCell& cell, int32_t classType, int32_t symbolClass) {
    // A child stores its parent's assignment number negated: -12 belongs to assignment 12, and 12
    // is what gets highlighted and looked up.
    const int32_t assignment = std::abs(cell.assignmentPointer);
    const int32_t group = cell.secondAssignmentPointer;
    const QString description = parentDescription(assignment, symbolClass);
    setGroup(1, assignment, kAssignedCells);
    // Only a switch can be in a switch group as well as have a parent; then both highlight groups
    // are in use at once.
    if (classType == kSwitchClassType && group > 0) {
        setGroup(2, group, kSwitchCells);
        return membersText(group, GETSWITCHGROUPTOTAL(group)) + " and is associated to " + description + ".";
    }
    SETGLBHIGHLIGHTGROUPPTR(2, 0);
    if (classType == kSwitchClassType) return "This switch is associated to " + description + ".";
    return "This contact is assigned to " + description + ".";
}

// The relation of a library symbol's cell; empty when it has none to tell.
// The related groups are highlighted as the text is made.
QString relationText(const LadIndexCell& cell, int32_t rung, int32_t side, int32_t column, int32_t classType,
                     int32_t symbolClass) {
    const int32_t assignment = cell.assignmentPointer;
    const int32_t group = cell.secondAssignmentPointer;
    // A switch with a group but no parent uses highlight group 2 alone; group 1 was already
    // cleared by showNewPart.
    if (group > 0 && assignment == 0 && classType == kSwitchClassType) {
        setGroup(2, group, kSwitchCells);
        return membersText(group, GETSWITCHGROUPTOTAL(group)) + ".";
    }
    if (assignment > 0 && classType == kCommonPointClassType) {
        // Start and end are both members, hence the 1: a group from 5 to 7 has 3.
        const int32_t members = GETCOMMONPOINTPTREND(assignment) - GETCOMMONPOINTPTRSTART(assignment) + 1;
        setGroup(1, assignment, kCommonPointCells);
        SETGLBHIGHLIGHTGROUPPTR(2, 0);
        return QStringLiteral("This common point is part of the group #%1 which has %2 members.").arg(assignment).arg(members);
    }
    // The sign decides the role: negative is a child, 0 has no relation, and what remains below is
    // a parent.
    if (assignment < 0) return childText(cell, classType, symbolClass);
    if (assignment == 0) return {};
    setGroup(1, assignment, kAssignedCells);
    SETGLBHIGHLIGHTGROUPPTR(2, 0);
    const QString head = parentHead(classType, symbolClass);
    // The group stays highlighted even when there is no wording for the symbol; the caller then
    // keeps its class tip.
    return head.isEmpty() ? QString() : head + parentTail(classType, GETTOTALASSIGNMENTS(rung, side, column));
}

void describeSymbolArea(const HoverPart& part, const LadIndexCell& cell, HoverTexts& texts) {
    const int32_t number = cell.symbolPointer;
    if (number == kWireCell) {
        texts.status = QStringLiteral("Line");
        texts.tip = QStringLiteral("Line (Right click to delete)");
        // The line's texts are shown either way; only its icon depends on the outlines display
        // being off.
        if (GETGLBDISPLAYOUTLINES() == 0) texts.iconKind = kWireCell;
        return;
    }
    if (number <= 0) return;
    // Open text edits are committed for every positive symbol number, including those that return
    // on the next line.
    CommitTextEdits();
    if (number <= kLastTransformerNumber) return;
    LadSymbol symbol{};
    GETLADSYMBOLSTRUCTURE(number, &symbol);
    const auto& types = Program().tables.ClassTypeTable;
    // The class type comes from the symbol's record, so it is checked before it is used as an
    // index.
    const bool known = symbol.classType >= 0 && symbol.classType < static_cast<int32_t>(types.size());
    texts.status = known ? types[static_cast<size_t>(symbol.classType)].name.trimmed() : QString();
    texts.tip = texts.status + " Class";
    texts.iconKind = number;
    texts.iconExtra = symbol.classType;
    const QString relation = relationText(cell, part.rung, part.side, part.column, symbol.classType, symbol.symbolClass);
    // A relation replaces the class tip, while the status text keeps the class name.
    if (!relation.isEmpty()) texts.tip = relation;
    // relationText only records the groups; this redraw makes them visible.
    if (GETGLBHIGHLIGHTGROUPPTR(1) != 0 || GETGLBHIGHLIGHTGROUPPTR(2) != 0) shell::RedrawDiagram();
}

// The icon of a cell part other than the symbol area.
void offerPartIcon(const HoverPart& part, const LadIndexCell& cell, HoverTexts& texts) {
    const int32_t number = cell.symbolPointer;
    // The first matching branch sets the kind, and a part that matches none keeps 0 and gets no
    // icon.
    if (part.hot == kPowerPointArea) {
        texts.iconKind = -2;
    } else if (part.hot == kTransformerArea && ISCELLPARTOFXFMR(number) == kTransformerMiddle) {
        texts.iconKind = number;
        // The kind is already the symbol number here, so the mark for this area goes into the
        // extra value, where a symbol area puts its class type.
        texts.iconExtra = -3;
    } else if (part.hot == kWireNumberBox && number == kWireCell) {
        texts.iconKind = -4;
        // The same field that GetCellInfo hands out as wireLabelLock.
        texts.iconExtra = cell.flags;
    } else if (part.hot == kDescriptionBox && number > 0) {
        texts.iconKind = -7;
    } else if (part.hot == kLeftTopLine) {
        texts.iconKind = -5;
    } else if (part.hot == kRightBottomLine) {
        texts.iconKind = -6;
    }
}

void describeOtherPart(const HoverPart& part, const LadIndexCell& cell, HoverTexts& texts) {
    const auto& names = Program().tables.HotAreaNames;
    const bool named = part.hot >= 0 && part.hot < static_cast<int32_t>(names.size());
    texts.status = named ? names[static_cast<size_t>(part.hot)].trimmed() : QString();
    texts.tip = texts.status;
    // The suffixes go on the tip only; the status text keeps the plain area name.
    if (part.hot == kDescriptionBox) texts.tip += " Text Box";
    if (part.hot == kWireNumberBox) texts.tip += " Label";
    offerPartIcon(part, cell, texts);
}

QString emptyCellTip(int32_t hot) {
    if (hot == kSymbolArea) {
        return QStringLiteral("Empty Cell (Left click to add the current symbol or right click to display the library)");
    }
    if (hot == kLeftTopLine || hot == kRightBottomLine) {
        return QStringLiteral(
            "Empty Cell Connecting Wire (Left click here to make this cell a wire or right click for other options)");
    }
    // Other parts of an empty cell get no tip, though the status still says that the cell is
    // empty.
    return {};
}

// Step 6 and 7: the texts of the new cell part; false when nothing is to be shown.
bool describePart(const HoverPart& part, int32_t showEmpty, HoverTexts& texts, const QPoint& iconAt) {
    LadIndexCell cell{};
    GETLADINDEX(part.rung, part.side, part.column, &cell);
    if (cell.symbolPointer == 0) {
        // False makes showNewPart stop before it writes the status or the tip.
        if (showEmpty == 0) return false;
        texts.status = QStringLiteral("Empty Cell");
        texts.tip = emptyCellTip(part.hot);
        return true;
    }
    // A hot area of 0 or below matches neither branch; the texts stay empty, but the status still
    // gets the rung and column.
    if (part.hot == kSymbolArea) describeSymbolArea(part, cell, texts);
    else if (part.hot > kSymbolArea) describeOtherPart(part, cell, texts);
    if (texts.iconKind != 0) {
        ShowSymbolMenuIcon(part.rung, part.side, part.column, texts.iconKind, texts.iconExtra, iconAt.x(), iconAt.y());
    }
    return true;
}

void showNewPart(const HoverPart& part, int32_t showEmpty) {
    shell::DiagramInputWindow& window = *Program().windows.InputWindow;
    QWidget* picture = window.DiagramPicture(part.pane);
    const QPoint iconAt = iconPlace(part);
    // Off the grid the old icon is left to this delay, which gives the pointer time to reach it;
    // over a new cell it is hidden at once further down.
    shell::StartSymbolMenuIconHideDelay();
    picture->setToolTip(QString());
    // Must come before describePart, which sets the groups of the new part.
    clearHighlightGroups();
    if (!overCell(part)) {
        SetHoverCell(-1, 0, 0, 0, 0);
        ClearWindowTips();
        return;
    }
    shell::HideSymbolMenuIcon();
    // Must come before describePart, because ShowSymbolMenuIcon copies the stored hover cell as
    // the icon's cell.
    SetHoverCell(part.pane, part.rung, part.side, part.column, part.hot);
    HoverTexts texts;
    if (!describePart(part, showEmpty, texts, iconAt)) return;
    ShowHoverStatus(texts.status, part.rung, part.column);
    picture->setToolTip(texts.tip);
}

} // namespace hover_steps

using namespace hover_steps;

int32_t SetHoverCell(int32_t pane, int32_t rung, int32_t side, int32_t column, int32_t hotArea) {
    // The record's order differs from the parameters': column comes before side, and pane is last.
    Program().hover.Hover = {rung, column, side, hotArea, pane};
    return 0;
}

shell::CellInfo GetCellInfo(int32_t rung, int32_t side, int32_t column) {
    LadIndexCell cell{};
    GETLADINDEX(rung, side, column, &cell);
    shell::CellInfo info;
    info.symbolNumber = cell.symbolPointer;
    info.leftTopLine = cell.leftTopLine;
    info.rightBottomLine = cell.rightBottomLine;
    info.lineStyleBits = cell.lineStyleBits;
    info.leftTopWireId = cell.leftTopWireIdText;
    info.rightBottomWireId = cell.rightBottomWireIdText;
    info.leftTopTerminalId = cell.leftTopTerminalIdText;
    info.rightBottomTerminalId = cell.rightBottomTerminalIdText;
    info.description = cell.descriptionText;
    info.assignmentPointer = cell.assignmentPointer;
    info.switchGroup = cell.secondAssignmentPointer;
    info.enabled = cell.enabled;
    info.rotated = cell.rotation;
    info.runTimeStatus = cell.runTimeStatus;
    info.defect = cell.faultCode;
    info.frame = cell.frame;
    info.reservedCellByte = cell.highlight;
    info.bitProperties = static_cast<int16_t>(cell.optionBits);
    info.property1 = cell.property1;
    info.property2 = cell.property2;
    info.wireLabelLock = cell.flags;
    // Empty cells (0) and lines (-1) have no symbol record, so the symbol fields keep their
    // defaults.
    if (cell.symbolPointer <= 0) return info;
    LadSymbol symbol{};
    GETLADSYMBOLSTRUCTURE(cell.symbolPointer, &symbol);
    info.libraryName = trimmedText(symbol.libraryName, sizeof symbol.libraryName);
    info.symbolName = trimmedText(symbol.name, sizeof symbol.name);
    info.drawPointer = symbol.drawPointer;
    info.flowMapValue = symbol.mapValue;
    info.symbolClass = symbol.symbolClass;
    info.classType = symbol.classType;
    info.properties.text1 = trimmedText(symbol.propertyText1, sizeof symbol.propertyText1);
    info.properties.text2 = trimmedText(symbol.propertyText2, sizeof symbol.propertyText2);
    // Each half goes through an unsigned 32-bit type so that a negative low half does not spread
    // its sign into the high one: high 1 and low -1 give 8589934591.
    info.properties.cost = static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(symbol.costHigh)) << 32 |
                                                static_cast<uint32_t>(symbol.costLow));
    // std::copy checks no bounds, so options and reserved must each hold at least as many elements
    // as their source arrays.
    std::copy(std::begin(symbol.propertyWords), std::end(symbol.propertyWords), info.properties.options.begin());
    std::copy(std::begin(symbol.propertyValues), std::end(symbol.propertyValues), info.properties.reserved.begin());
    return info;
}

int32_t ShowHoverInfo(int32_t pane, QPoint, int32_t showEmpty) {
    // The one call that forgets the hover cell without a hit test; the other early return leaves
    // it as it was.
    if (pane == -1) {
        SetHoverCell(-1, 0, 0, 0, 0);
        return -1;
    }
    if (!hoverAllowed() || Program().windows.InputWindow == nullptr || pane < 0 || pane > 1) return -1;
    const HoverPart part = hotAreaOf(pane);
    // Worked out on every call, so the caller gets 11 over a cell even when nothing on display
    // changes.
    const int32_t result = overCell(part) ? kOverCell : -1;
    shell::HoverMemory& hover = Program().hover;
    // After an edit the same cell part may hold something else, so the flag forces a new
    // description. It is reset first, so one edit causes one rebuild.
    if (!samePart(part) || hover.DiagramEdited) {
        hover.DiagramEdited = false;
        showNewPart(part, showEmpty);
    }
    return result;
}

void ResetHoverOutsideGrid(int32_t pane) {
    if (pane != -1) {
        const HoverPart part = hotAreaOf(pane);
        // A hit on either a rung or a column is enough to keep the hover cell.
        if (part.rung != 0 || part.column != 0) return;
    }
    SetHoverCell(-1, 0, 0, 0, 0);
    ClearWindowTips();
}

void ShowSymbolMenuIcon(int32_t rung, int32_t side, int32_t column, int32_t kind, int32_t extra, int32_t x,
                        int32_t y) {
    shell::HoverMemory& hover = Program().hover;
    // The icon keeps its own copies, so they still name its cell after the pointer has moved on
    // and the hover cell has changed.
    hover.SymbolIconCell = hover.Hover;
    hover.SymbolIconInfo = GetCellInfo(rung, side, column);
    hover.SymbolIconKind = kind;
    hover.SymbolIconExtra = extra;
    // showNewPart has just started the hide delay, which would otherwise take away the icon placed
    // below.
    shell::StopSymbolMenuIconHideTimers();
    if (kind == 0) return;
    // Smaller positions are moved up to the limits, so (60, 1200) becomes (105, 1950); larger ones
    // pass unchanged.
    shell::PlaceSymbolMenuIcon(std::max(x, kIconLeast), std::max(y, kIconLeastTop));
}

} // namespace editing
