// The states the menus' commands take by their rows in the command table:
// as a menu opens, each command under it with a rule is enabled, shown or
// checked by what the rule reads.
#pragma once

#include <cstdint>

class CommandBar;

namespace documents {
class DocumentText;
}

// Sets the states of the table's commands held by the menu (in its submenus
// too) by their rules; a rule of the document reads the one given, and does
// not hold without one.
void ApplyStateRules(const CommandBar& bar, int32_t menuId, const documents::DocumentText* document = nullptr);
