// The sections of the symbol menu: which items each section adds for the
// cell, by its assignment, switch group, frame, defect, class and class type.
// Each item's parameter is the symbol command it asks for.

#include "app/base/command_ids.h"
#include "app/base/program_state.h"
#include "app/editing/context_menus.h"
#include "outside/convert/tr10convert.h"
#include "tr10.h"

#include <QAction>

namespace editing {
namespace menu_sections {

using shell::CellInfo;
using namespace context_commands;

// Class types.
constexpr int32_t kInactive = 1;
// The class types 2 to 4 are also tested as one run in addHighlightGroup, so their numeric order
// matters as well as their identity.
constexpr int32_t kSwitch = 2;
constexpr int32_t kIndicator = 4;
constexpr int32_t kCommonPoint = 5;
constexpr int32_t kContactType = 10;
constexpr int32_t kPushButtonType = 14;
constexpr int32_t kSelectorType = 18;
constexpr int32_t kPositionSwitchType = 19;
// Classes.
constexpr int32_t kClosedSwitchClass = 2;
constexpr int32_t kToggleSwitchClass = 27;
constexpr int32_t kOptionalSwitchClass = 28;
constexpr int32_t kToggleContactClass = 60;
constexpr int32_t kClosedContactGroup = 12;
// Defect codes.
constexpr int32_t kLockedRotor = 4;
constexpr int32_t kOverloaded = 5;
constexpr int32_t kOpen = 6;
// These codes are values of the cell's defect field, a separate numbering from the command
// parameters: a cell with defect 7 is shorted, while parameter 7 asks for the open defect. The two
// sets must not be mixed.
constexpr int32_t kShorted = 7;
constexpr int32_t kLocked = 3;
constexpr int32_t kClearDefect = 9;

// The same option is read in two ways: for push buttons zero is told apart from the rest, while
// for class 28 the value 1 means a switch that is closed at rest.
int32_t maintained(const CellInfo& info) { return info.properties.options[1]; }

// Each item works as a toggle through its parameter. With defect 6 the Open item is ticked and
// sends 9 to clear it, while Shorted is unticked and sends 8. Ticks and parameters test the same
// code, so they must be changed together.
void addDefects(const MenuList& menu, const CellInfo& info) {
    const int32_t d = info.defect;
    TickWhen(menu.command(kDefectiveOpen, "Defective, Open", d == kOpen ? kClearDefect : 7, true), d == kOpen);
    TickWhen(menu.command(kDefectiveShorted, "Defective, Shorted", d == kShorted ? kClearDefect : 8), d == kShorted);
}

// These two read the same defect field as addDefects, so at most one of the four defect items can
// be ticked for a cell.
void addMotorDefects(const MenuList& menu, const CellInfo& info) {
    const int32_t d = info.defect;
    TickWhen(menu.command(kDefectiveOverloaded, "Defective, Overloaded", d == kOverloaded ? kClearDefect : 16),
             d == kOverloaded);
    TickWhen(menu.command(kDefectiveLockedRotor, "Defective, Locked Rotor", d == kLockedRotor ? kClearDefect : 17),
             d == kLockedRotor);
}

void addDelete(const MenuList& menu, const CellInfo& info) {
    const auto& types = shell::Program().tables.ClassTypeTable;
    // The class type comes from the cell and is used as an index, so both ends are checked before
    // the cast to an unsigned size. Outside the table the name stays empty and the item is still
    // added.
    const bool known = info.classType >= 0 && info.classType < static_cast<int32_t>(types.size());
    const QString name = known ? types[static_cast<size_t>(info.classType)].name.trimmed() : QString();
    const QString caption = info.classType == kInactive ? QStringLiteral("Delete Inactive Symbol") : "Delete " + name;
    menu.command(kDeleteSymbol, caption, 1, true);
}

void addHighlightGroup(const MenuList& menu, const CellInfo& info) {
    // Zero means that the cell has no assignment, so there is no group to look up. Parents and
    // children, with pointers above and below zero, both go on.
    if (info.assignmentPointer == 0) return;
    const int32_t t = info.classType;
    // Types 2, 3, 4 and 18 get the reaction wording; for instance a contact, type 10, gets the
    // assignment wording. Only the caption depends on this, not the parameter.
    const bool reaction = t == kSelectorType || (t >= kSwitch && t <= kIndicator);
    // The group's kind of cells is told by the class type, as the group types are.
    const bool belongs =
        ISCELLHIGHLIGHTED(GETGLBHIGHLIGHTGROUPPTR(0), GETGLBHIGHLIGHTGROUPTYPES(0), info.assignmentPointer, t) != 0;
    QAction* item = menu.command(kHighlightGroup,
                                 reaction ? "Highlight Associated Reaction Group" : "Highlight Assignment Group",
                                 belongs ? 12 : 11, true);
    // The tick and the choice between parameters 11 and 12 come from the same test, so a ticked
    // item always sends 12 and an unticked one 11.
    TickWhen(item, belongs);
}

void addLock(const MenuList& menu, const CellInfo& info) {
    const int32_t t = info.classType;
    // Three cases qualify: an assigned cell of any type, a push button whose option is 0, and a
    // switch in a switch group. An unassigned push button with option 1, for example, gets neither
    // item.
    const bool offered = info.assignmentPointer != 0 || (t == kPushButtonType && maintained(info) == 0) ||
                         (t == kSwitch && info.switchGroup > 0);
    if (!offered) return;
    // Locking is kept in the defect field, so a cell with another defect, such as 6, counts as
    // unlocked here and is offered Lock.
    if (info.defect == kLocked) TickWhen(menu.command(kUnlockSymbol, "Locked", 6, true), true);
    else menu.command(kLockSymbol, "Lock", 5, true);
}

void addAssignment(const MenuList& menu, const CellInfo& info) {
    const int32_t t = info.classType;
    const int32_t a = info.assignmentPointer;
    const int32_t g = info.switchGroup;
    // A switch without its own reaction is offered none when a member of its switch group already
    // has one. This has to come before the items at the end, which would otherwise offer a new
    // reaction. A switch that holds the reaction itself has a nonzero pointer and passes on to its
    // change and delete items.
    if (t == kSwitch && a == 0 && g > 0 && ISANYMEMBEROFSWITCHGROUPASSIGNED(g) != 0) return;
    if (a != 0) {
        // Common points and switches get their items whatever the pointer's sign; for the other
        // types the sign decides.
        if (t == kCommonPoint) {
            menu.command(kChangeGroup, "Change Group", 10);
            menu.command(kDeleteFromGroup, "Delete From Group", 15);
        } else if (t == kSwitch) {
            menu.command(kModifyReaction, "Modify Current Associated Reaction...", 10);
            menu.command(kDeleteReaction, "Delete Current Associated Reaction...", 15);
        } else if (a < 0) {
            // Only a child has an assignment to modify: the assignment window
            // chooses a child's parent and has nothing to show for a parent.
            menu.command(kModifyAssignment, "Modify Current Assignment...", 10);
            menu.command(kDeleteAssignment, "Delete Current Assignment...", 15);
        }
        // Leaves for every assigned cell, even when no item was added, so the items below are met
        // only with a zero pointer. A contact with pointer 3 therefore gets nothing from this
        // section.
        return;
    }
    if (t == kContactType) menu.command(kAssignment, "Assignment...", 10, true);
    if (t == kSwitch) menu.command(kAssociatedReaction, "Associated Reaction...", 10, true);
    if (t == kCommonPoint) menu.command(kAssignToGroup, "Assign To Group...", 10, true);
}

void addState(const MenuList& menu, const CellInfo& info) {
    const int32_t c = info.symbolClass;
    const bool operated = info.frame != 0;
    // The parameter follows the current frame alone: 3 from rest, 4 from any other frame. The
    // captions below are worked out separately and must agree with it.
    const int32_t code = operated ? 4 : 3;
    if (info.classType == kSwitch) {
        if (c == kToggleSwitchClass) {
            menu.command(kToggleSwitch, "Toggle Switch", code, true);
            return;
        }
        const bool closed = c == kClosedSwitchClass || (c == kOptionalSwitchClass && maintained(info) == 1);
        // The command identifier tells the rest state and the caption tells the action. A switch
        // closed at rest in frame 0 gives false == true, so it reads "Open Switch" with parameter
        // 3; in frame 1 it reads "Close Switch" with 4. A normally open one gives the reverse
        // captions.
        menu.command(closed ? kNormallyClosedSwitch : kNormallyOpenSwitch,
                     operated == closed ? "Close Switch" : "Open Switch", code, true);
        return;
    }
    if (c == kToggleContactClass) {
        menu.command(kToggleContact, "Toggle Contact", code, true);
        return;
    }
    // A contact closes from rest when it is open there, or from operated when it is normally closed.
    const bool closing = operated == (ISSYMBOLACLASSOF(kClosedContactGroup, c) != 0);
    // Unlike the switch items, the identifier here follows the action and not the rest state, so
    // it changes whenever the contact is operated.
    menu.command(closing ? kCloseContact : kOpenContact, closing ? "Close Contact" : "Open Contact", code, true);
}

void addPushButton(const MenuList& menu, const CellInfo& info) {
    // A push button with option 0 gets no item to hold it up or down, unless it is locked; then
    // the item is offered whatever the option.
    if (maintained(info) == 0 && info.defect != kLocked) return;
    if (info.frame != 0) menu.command(kPushButtonUp, "Pushbutton Up", 4, true);
    else menu.command(kPushButtonDown, "Pushbutton Down", 3, true);
}

void addPositions(const MenuList& menu, const CellInfo& info, int32_t section) {
    const int32_t f = info.frame;
    // Frames count from 0 and captions from 1. With four frames, frame 1 offers next position 3 (1
    // + 2) and previous position 1; frame 3 is the last, so it has no next item, and frame 0 has
    // no previous one.
    if (section == 14 && f < GETCLASSMAXFRAMES(info.symbolClass) - 1) {
        menu.command(kNextPosition, QStringLiteral("Next Positon [%1]").arg(f + 2), 3, true);
    }
    if (section == 15 && f >= 1) {
        menu.command(kPreviousPosition, QStringLiteral("Previous Position [%1]").arg(f), 4, true);
    }
}

void addSwitchGroup(const MenuList& menu, const CellInfo& info) {
    // Assigning and changing share parameter 28; only a cell already in a group also gets the
    // removal item, with 29.
    if (info.switchGroup == 0) {
        menu.command(kSwitchGroup, "Assign To A Switch Group...", 28, true);
        return;
    }
    menu.command(kSwitchGroup, "Change Switch Group", 28, true);
    menu.command(kRemoveFromSwitchGroup, "Remove From Switch Group", 29);
}

void addTriggers(const MenuList& menu, const CellInfo& info) {
    // Bit 2 (value 4) holds the choice, and a clear bit means power removed. Exactly one of the
    // pair is ticked, and each sends a fixed parameter, so choosing the ticked one asks for the
    // state it already has.
    const bool onApplied = (info.bitProperties & 4) != 0;
    TickWhen(menu.command(kTriggersOnPowerRemoved, "Triggers On Power Removed", 31, true), !onApplied);
    TickWhen(menu.command(kTriggersOnPowerApplied, "Triggers On Power Applied", 32), onApplied);
}

void addActionLinks(const MenuList& menu, const CellInfo& info) {
    const MenuList links = menu.submenu(kActionLinkMenu, "Send Simulation Action Link To Workbook", true);
    const int32_t t = info.classType;
    // The parameters keep their meaning across types while the captions change: 44 reads Activate,
    // Press Button or Next Position, and 43 reads Deactivate or Previous Position. Only switches
    // and contacts get the toggle, 42.
    if (t == kSwitch || t == kContactType) {
        links.command(kActionLinkToggle, "Toggle", 42);
        links.command(kActionLinkDeactivate, "Deactivate", 43);
        links.command(kActionLinkActivate, "Activate", 44);
    } else if (t == kPushButtonType) {
        links.command(kActionLinkActivate, "Press Button", 44);
    } else if (t == kPositionSwitchType) {
        links.command(kActionLinkDeactivate, "Previous Position", 43);
        links.command(kActionLinkActivate, "Next Position", 44);
    }
}

void addCycles(const MenuList& menu, const CellInfo& info) {
    // Zero stands for cycle 1 and every other value for cycle 2, so one item of the pair is always
    // ticked.
    TickWhen(menu.command(kStartOnCycle1, "Start On Cycle #1", 37, true), info.property1 == 0);
    TickWhen(menu.command(kStartOnCycle2, "Start On Cycle #2", 38), info.property1 != 0);
}

} // namespace menu_sections

using namespace menu_sections;

void AddSymbolMenuSection(const MenuList& menu, int32_t section, const CellInfo& info) {
    switch (section) {
    case 1: addDefects(menu, info); break;
    case 2: addMotorDefects(menu, info); break;
    case 3: addDelete(menu, info); break;
    case 4: menu.command(kRotateSymbol, "Rotate 180 Degrees", 2, true); break;
    case 5: addHighlightGroup(menu, info); break;
    case 6: addLock(menu, info); break;
    case 7: addAssignment(menu, info); break;
    case 8: addState(menu, info); break;
    case 9: addPushButton(menu, info); break;
    // Several sections share this caption but ask for different commands, so each has its own
    // identifier carrying the section number, and its own parameter: 18, 21, 34, 39 and 40.
    case 10: menu.command(kDelaySettings10, "Delay Settings...", 18, true); break;
    case 11: menu.command(kIntervalSettings11, "Interval Settings...", 19, true); break;
    case 12: menu.command(kIntervalSettings12, "Interval Settings...", 20, true); break;
    case 13: menu.command(kDelaySettings13, "Delay Settings...", 21, true); break;
    case 14:
    // Both sections share one function, which gets the number to tell next (14) from previous
    // (15).
    case 15: addPositions(menu, info, section); break;
    case 16:
        // Only a parent, whose pointer is positive, gets this item; children have negative
        // pointers and unassigned cells zero.
        if (info.assignmentPointer >= 1) menu.command(kContactConfiguration, "Contact Configuration...", 22, true);
        break;
    case 17: menu.command(kFlipVertically, "Flip Vertically", 23); break;
    case 18: menu.command(kFlipHorizontally, "Flip Horizontally", 24); break;
    case 19: menu.command(kPresetValue, "Preset Value...", 26, true); break;
    case 20: addSwitchGroup(menu, info); break;
    case 21: menu.command(kSymbolWireColor, "Change The Wire Color...", 30, true); break;
    case 22: addTriggers(menu, info); break;
    case 23: menu.command(kEditDescription, "Edit Symbol Description Text", 33, true); break;
    case 24: menu.command(kDelaySettings24, "Delay Settings...", 34); break;
    case 25: menu.command(kSetSoundEffect, "Set Sound Effect...", 35, true); break;
    case 26: addActionLinks(menu, info); break;
    case 27: addCycles(menu, info); break;
    case 28: menu.command(kDelaySettings28, "Delay Settings...", 39, true); break;
    case 29: menu.command(kDelaySettings29, "Delay Settings...", 40, true); break;
    case 30:
        // Parameter 41 is sent whether or not the item is ticked, so it does not say which state
        // is wanted.
        TickWhen(menu.command(kCanBeRetriggered, "Can Be Re-triggered", 41, true), (info.bitProperties & 1) != 0);
        break;
    default: break;
    }
}

} // namespace editing
