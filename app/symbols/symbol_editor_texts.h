// The symbol editor's reading of its frame captions and connection-point
// tips from SYMEDIT.DAT in the program-files folder, as its load does it.
#pragma once

#include "app/symbols/symbol_editor_texts_file.h"

#include <optional>

namespace symbols {

inline constexpr char kSymbolEditorTextsFileName[] = "SYMEDIT.DAT";

// The texts, or nothing when the editor's load must fail: the file held
// elsewhere and the retry cancelled, or the read failing (each with its
// message). A missing, cut or wrong file gives its message and the tips read
// so far with every caption blank; the file is never created.
std::optional<SymbolEditorTexts> ReadSymbolEditorTexts();

} // namespace symbols
