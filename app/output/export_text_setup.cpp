// Text colours, line heights and the once-per-pass font of the export's
// text passes.

#include "app/output/export_text_setup.h"

#include "app/base/color_schemes.h"

namespace output {

namespace export_text_setup {

// Prepares a font once for a whole text pass. The style bits are unpacked into flags, from which
// ExportTextFontOf gets the CAD style, the screen metrics and the width factor; the style comes
// first, because the width factor is measured with its name. ExportPassFont does the same and also
// sets the font in the hidden text box for as long as it lives.
struct StyleFlags {
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// Bit 4 bold, bit 5 italic, bit 6 underline.
StyleFlags flagsOf(int32_t bits) {
    // Style bits 80 (64 + 16) give bold and underline.
    const auto bit = [bits](int32_t n) { return ((bits >> n) & 1) != 0; };
    return {bit(4), bit(5), bit(6)};
}

} // namespace export_text_setup

int32_t ExportTextColour(int32_t standardColour) {
    return shell::SchemeStandardColor(shell::kPrintScheme, standardColour);
}

int32_t ExportLineHeight(const platform::gdi::TextMetrics& metrics) {
    return metrics.ascent + metrics.externalLeading + metrics.descent;
}

ExportTextFont ExportTextFontOf(ExportDrawing& drawing, const QString& fontName, float points, int32_t styleBits) {
    const auto [bold, italic, underline] = export_text_setup::flagsOf(styleBits);
    ExportTextFont font;
    font.style = drawing.GetExportTextStyle(fontName, bold, italic, underline);
    font.metrics = ExportDrawing::GetExportFontMetrics(fontName, points, bold, italic, underline);
    font.widthFactor = drawing.GetExportWidthFactor(font.style, QString(), fontName, points, bold, italic, underline);
    return font;
}

// Lines must be laid out while this object lives, and the build's text box must outlive it, as the
// destructor still uses it.
ExportPassFont::ExportPassFont(ExportBuild& build, const QString& fontName, float points, int32_t styleBits)
    : ExportTextFont(ExportTextFontOf(build.drawing, fontName, points, styleBits)), m_box(build.textBox) {
    const export_text_setup::StyleFlags flags = export_text_setup::flagsOf(styleBits);
    m_font = m_box.setFont(fontName, points, flags.bold, flags.italic, flags.underline);
}

ExportPassFont::~ExportPassFont() { m_box.releaseFont(m_font); }

} // namespace output
