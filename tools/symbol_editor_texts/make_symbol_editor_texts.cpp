// Build tool: writes SYMEDIT.DAT, the symbol editor's frame captions and
// connection-point tips, from their readable source through the program's
// own writer.
// Usage: make_symbol_editor_texts <symbol_editor_texts.json> <output SYMEDIT.DAT>

#include "tools/symbol_editor_texts/texts_source.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_symbol_editor_texts <symbol_editor_texts.json> <output SYMEDIT.DAT>\n");
        return 2;
    }
    std::string error;
    const auto texts = symbol_editor_texts::readTextsSource(argv[1], error);
    if (!texts) {
        std::fprintf(stderr, "make_symbol_editor_texts: %s\n", error.c_str());
        return 1;
    }
    symbols::SymbolEditorTextsFile contents;
    contents.texts = *texts;
    const int32_t failure = symbols::WriteSymbolEditorTextsFile(QString::fromLocal8Bit(argv[2]), contents);
    if (failure != 0) {
        std::fprintf(stderr, "make_symbol_editor_texts: cannot write %s (error %d)\n", argv[2], failure);
        return 1;
    }
    return 0;
}
