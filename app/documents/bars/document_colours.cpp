// The documents' colour swatches and the colour dialog that sets a colour.

#include "app/documents/bars/document_colours.h"

#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/documents/document_pane_window.h"
#include "app/documents/text_control/document_text_control.h"

#include <QColorDialog>

namespace documents {
namespace document_colours {

// Moves colours between a document's text control, the two swatches and the colour dialog. Colours
// travel as integers, and a negative one means unset: ShowDocumentColours then paints the skin's
// colour, and PickDocumentColour opens the dialog at 0.
constexpr int32_t kTextColourSwatch = 0;
constexpr int32_t kBackColourSwatch = 1;

// Red takes the low byte, then green, then blue: red 255, green 128, blue 0 gives 255 + 32768 =
// 33023. The result is never negative, so it cannot be mistaken for unset.
int32_t colourRef(const QColor& colour) { return colour.red() | (colour.green() << 8) | (colour.blue() << 16); }

} // namespace document_colours

using namespace document_colours;

// The colour dialog of the seam, or the system's.
std::optional<int32_t> ChooseDocumentColour(int32_t preset, QWidget* owner) {
    // When set, the seam replaces the dialog entirely and its answer is returned unchanged.
    const auto& seam = shell::Program().seams.PickColour;
    if (seam) return seam(preset, owner);
    const QColor chosen = QColorDialog::getColor(shell::QtColour(preset), owner);
    if (!chosen.isValid()) return std::nullopt;
    return colourRef(chosen);
}

void ShowDocumentColours(int32_t documentKind) {
    DocumentPaneWindow* window = shell::Program().windows.DocumentPanes;
    const DocumentTextControl* control = DocumentControlOf(documentKind);
    if (window == nullptr || control == nullptr) return;
    const auto paint = [window](int32_t swatch, int32_t colour) {
        window->PaintColourSwatch(swatch, colour < 0 ? shell::Program().skin.SkinColors[0] : colour);
    };
    paint(kTextColourSwatch, control->TextColour());
    paint(kBackColourSwatch, control->TextBackColour());
}

void PickDocumentColour(int32_t, int32_t which) {
    // The kind passed in is ignored; the document currently shown is the one changed.
    DocumentTextControl* control = DocumentControlOf(shell::Program().views.CurrentDocumentKind);
    if (control == nullptr) return;
    const bool text = which == 1;
    const int32_t current = text ? control->TextColour() : control->TextBackColour();
    const std::optional<int32_t> chosen =
        ChooseDocumentColour(current < 0 ? 0 : current, shell::Program().windows.DocumentPanes->Owner());
    if (!chosen || *chosen < 0) return;
    // Compared with the raw value, not the preset: for an unset colour of -1 the dialog opens at
    // 0, and choosing 0 still sets it.
    if (*chosen == current) return;
    if (text) {
        control->SetTextColour(*chosen);
    } else {
        control->SetTextBackColour(*chosen);
    }
}

} // namespace documents
