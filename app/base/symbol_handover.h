// The symbol being created or edited, as the library browser, the class
// picker, the symbol editor and its dialogs hand it to each other.
#pragma once

#include "tr10.h"

#include <QString>
#include <cstdint>

namespace shell {

struct SymbolHandover {
    // The class number (1..65) and class type of the symbol: set by the
    // class picker for a new symbol, by reading the library symbol otherwise.
    int32_t CurrentSymbolClass = 0;
    int32_t CurrentSymbolClassType = 0;
    // At most 25 characters; empty for a new symbol until it is saved.
    QString CurrentSymbolName;
    // 1 when the editor opens for a new symbol, 0 for the library's selected one.
    int32_t NewSymbolFlag = 0;
    // Set when the class picker was left without a choice.
    bool ClassPickerCancelled = false;
    // The symbol's working property block: cleared when the editor opens.
    SymbolProperties CurrentSymbolProperties{};
};

} // namespace shell
