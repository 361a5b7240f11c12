// Opening the symbol editor on a symbol: the state emptied, the texts of
// SYMEDIT.DAT read, a new symbol given its class's frames or a library symbol read.

#include "app/symbols/symbol_editor_opening.h"

#include "app/base/program_state.h"
#include "app/base/twips.h"
#include "app/symbols/symbol_editor_symbol.h"
#include "app/symbols/symbol_editor_texts.h"

#include <cmath>
#include <cstring>

namespace symbols {
namespace symbol_editor_opening {

constexpr double kDesignTwipsPerPixel = 15.0;

SymbolProperties clearedProperties() {
    SymbolProperties properties{};
    std::memset(properties.propertyText1, ' ', sizeof properties.propertyText1);
    std::memset(properties.propertyText2, ' ', sizeof properties.propertyText2);
    return properties;
}

// Pixels of the design scaled to the screen, so the strip keeps its size in twips.
uint8_t screenPixels(int32_t designPixels) {
    return static_cast<uint8_t>(std::nearbyint(designPixels * kDesignTwipsPerPixel / shell::TwipsPerPixel));
}

} // namespace symbol_editor_opening

std::optional<SymbolEditorTexts> PrepareSymbolEditor(SymbolEditorState& state) {
    using namespace symbol_editor_opening;
    state.working.assign(1, DrawingObjectShort{});
    state.reference.assign(1, DrawingObjectShort{});
    LendWorkingList(state);
    std::optional<SymbolEditorTexts> texts = ReadSymbolEditorTexts();
    state.loadFailed = !texts;
    state.saveCancelled = false;
    if (!texts) return std::nullopt;
    state.blockVersion = 1.0f;
    shell::Program().symbols.CurrentSymbolProperties = clearedProperties();
    state.referenceProperties = shell::Program().symbols.CurrentSymbolProperties;
    const SymbolEditorState fresh;
    state.penColor = fresh.penColor;
    state.fillColor = fresh.fillColor;
    state.gridLineColor = fresh.gridLineColor;
    state.defaultTextSize = fresh.defaultTextSize;
    return texts;
}

QString OpenHandedOverSymbol(SymbolEditorState& state) {
    const shell::SymbolHandover& handover = shell::Program().symbols;
    state.symbolOffset = (state.gridSize - SymbolGridSize) / 2;
    ResetEditorSymbol(state);
    QString name;
    if (handover.NewSymbolFlag == 1) {
        SetSymbolClassValues(state, handover.CurrentSymbolClass);
    } else {
        name = LoadSymbolFromLibrary(state);
    }
    return name.isEmpty() ? QStringLiteral("<Untitled>") : name;
}

shell::PaletteLayout SymbolPaletteLayout() {
    using symbol_editor_opening::screenPixels;
    constexpr int32_t kMargin = 3;
    constexpr int32_t kCell = 20;
    return {screenPixels(kMargin), screenPixels(kMargin), 0, 16, 1, 0, screenPixels(kCell), 1, screenPixels(kCell), 1};
}

} // namespace symbols
