// The symbol editor's authored texts (data/symbol_editor_texts.json) in
// memory: each class's frame captions and connection-point tips, read and
// checked so that a slip in the source stops the build.
#pragma once

#include "app/symbols/symbol_editor_texts_file.h"

#include <optional>
#include <string>

namespace symbol_editor_texts {

// Reads the source; on failure error names the file and the entry at fault.
std::optional<symbols::SymbolEditorTexts> readTextsSource(const std::string& path, std::string& error);

} // namespace symbol_editor_texts
