// The symbol editor's side of the display properties dialog: the dialog set
// up from the selected objects, and its results given to them.

#include "app/forms/symbols/frmSymbolEditor.h"
#include "app/forms/symbols/frmSymbolObjectProperties.h"
#include "app/symbols/symbol_editor_display_flags.h"

namespace symbol_editor_display {

// The dialog's palette in design pixels: left and top margins, frame colour,
// cells, cells a row, rows, cell width, gap across, cell height, gap down.
constexpr int32_t kMargin = 3;
constexpr int32_t kFrameColour = 0;
constexpr int32_t kCells = 16;
constexpr int32_t kCellsPerRow = 8;
constexpr int32_t kRows = 2;
constexpr int32_t kCellSize = 16;
constexpr int32_t kGap = 1;

symbols::DisplayPropertiesResult resultOf(const frmSymbolObjectProperties& dialog) {
    symbols::DisplayPropertiesResult result;
    result.flags = {dialog.PRV_RetEdit, dialog.PRV_RetRun, dialog.PRV_RetPrint, dialog.PRV_RetRotate};
    result.foreColor = dialog.PRV_ForeColor;
    result.fillColor = dialog.PRV_FillColor;
    result.fontSize = dialog.PRV_FontSize;
    result.text = dialog.PRV_TextboxText;
    return result;
}

} // namespace symbol_editor_display

void frmSymbolEditor::DisplayPropertiesForm() {
    namespace display = symbol_editor_display;
    const symbols::DisplayPropertiesChoice choice = symbols::ReadDisplayProperties(State());
    frmSymbolObjectProperties dialog;
    const std::array<int32_t, symbols::kDisplayFlagBits>& flags = choice.flags;
    dialog.Setup(flags[0], flags[1], flags[2], flags[3], display::kMargin, display::kMargin, display::kFrameColour,
                 display::kCells, display::kCellsPerRow, display::kRows, display::kCellSize, display::kGap,
                 display::kCellSize, display::kGap, choice.showText ? 1 : 0, choice.text, choice.showFontSize,
                 choice.fontSize);
    dialog.SetColorLabels(choice.foreColor, choice.fillColor, choice.fillKind);
    dialog.SetPalette();
    dialog.exec();
    symbols::ApplyDisplayProperties(State(), choice, display::resultOf(dialog));
    ReDrawScreens();
}
