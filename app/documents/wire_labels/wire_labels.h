// The Wire Labels document: building the label sheet from the engine's label
// list, fitting one label's text, the sheet shown without a template, the
// frames' border width and the pane's caption.
#pragma once

#include "tr10.h"

#include <QString>
#include <cstdint>

namespace documents {

// Fills the wire-label sheet with the engine's labels from the first page's
// label position (column, row from 1): -1 on success, 0 on failure. A page
// that fails its check or a position outside its grid is refused before the
// sheet is touched.
int32_t BuildWireLabelDocument(LabelDocument& labels, LabelDocumentFontInfo& font, int32_t firstColumn,
                               int32_t firstRow, bool showProgress);
// The same with the "Label Alignment" switch given: when set and the page
// has tapes, every label gets an empty frame round its whole cell first.
int32_t BuildWireLabelDocumentAligned(const LabelDocument& labels, const LabelDocumentFontInfo& font,
                                      int32_t firstColumn, int32_t firstRow, bool showProgress, bool cellFrames);

// One label's text repeated on as many lines as fit in the label, and the
// spacing its frame gets as distance 2. True when the font is refused (the
// fitted text is then empty and the spacing 0).
bool FitLabelText(const LabelDocument& labels, const LabelDocumentFontInfo& font, const QString& text,
                  int32_t& spacing, QString& fittedText);

// The sheet as labels are placed on it: white, emptied, the page's size, no margins.
void PrepareWireLabelSheet(const LabelDocument& page);
// The sheet of a diagram without label template.
void ResetWireLabelsDocument();
// Every frame's border width in twips; the sheet shows again when asked.
void SetLabelFrameBorderWidth(int32_t width, bool show);
// The pane's caption: "Label Template - " and the trimmed name, or the words for none.
void ShowLabelTemplateName(const QString& name);

} // namespace documents
