// The apply dialog's sample label: a label sheet with one frame of the
// label's size, showing the sample text as a label of the page shows it.
#pragma once

#include "tr10.h"

#include <QString>

class QWidget;

namespace output {

// Makes the sample inside its picture: an empty, disabled, white label sheet
// without scroll bars or border, whose error messages are not shown.
QWidget* MakeSampleLabel(QWidget* picture);

// Empties the sample and shows the text fitted to one label of the page in
// the font; true when the font cannot be used for it.
bool ShowSampleLabel(QWidget* sample, const LabelDocument& page, const LabelDocumentFontInfo& font,
                     const QString& text);

// Places the sample so that its page's top-left corner stands at the picture's.
void PlaceSampleLabel(QWidget* sample);

// The sample's one frame: its text and its spacing (distance setting 2);
// shown is false while the sample holds no frame.
struct SampleFrame {
    QString text;
    int32_t spacing = 0;
    bool shown = false;
};
SampleFrame SampleLabelFrame(const QWidget* sample);

} // namespace output
