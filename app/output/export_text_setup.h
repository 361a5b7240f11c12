// What the export's text passes share: the printed colour of a text style,
// the line height, and a pass's font set up once for the hidden box.
#pragma once

#include "app/base/engine_text.h"
#include "app/output/diagram_export.h"

#include <QString>

#include <cstdint>

namespace output {

// The colour a page prints a text of this standard colour in, whatever the
// screen's scheme, so that an export reads like the print on its white;
// black for a colour the scheme does not hold.
int32_t ExportTextColour(int32_t standardColour);

// Ascent, external leading and descent.
int32_t ExportLineHeight(const platform::gdi::TextMetrics& metrics);

// A font's CAD text style, metrics and width factor, fetched once for the
// texts written in it. Style bits: 4 bold, 5 italic, 6 underline.
struct ExportTextFont {
    QString style;
    platform::gdi::TextMetrics metrics;
    double widthFactor = 1;
};
ExportTextFont ExportTextFontOf(ExportDrawing& drawing, const QString& fontName, float points, int32_t styleBits);

// A pass's font, also made through the engine and given to the hidden text
// box. On leaving, the box has the system font again and the made font is deleted.
class ExportPassFont : public ExportTextFont {
public:
    ExportPassFont(ExportBuild& build, const QString& fontName, float points, int32_t styleBits);
    ~ExportPassFont();
    ExportPassFont(const ExportPassFont&) = delete;
    ExportPassFont& operator=(const ExportPassFont&) = delete;

private:
    ExportTextBox& m_box;
    platform::Handle m_font = 0;
};

} // namespace output
