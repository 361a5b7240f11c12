// Engine texts, text colours and the once-per-pass font of the export's
// text passes.

#include "app/output/export_text_setup.h"

#include "app/base/color_schemes.h"
#include "app/base/program_state.h"
#include "app/base/scheme_file.h"
#include "platform/text/cp1252.h"

#include <algorithm>
#include <string>

namespace output {

namespace export_text_setup {

bool hasBit(int32_t bits, int32_t bit) { return ((bits >> bit) & 1) != 0; }

} // namespace export_text_setup

QString ExportEngineText(EngineTextLength length, EngineTextRead read, int32_t index) {
    std::string buffer(static_cast<size_t>(std::max(length(index), 0)), ' ');
    read(index, buffer.data());
    return platform::text::fromCp1252(buffer);
}

int32_t ExportTextColour(int32_t standardColour) {
    const auto& colours = shell::Program().ColorSchemes[shell::kScreenScheme].colors;
    const int64_t entry = int64_t{shell::kSchemePaletteEntry} + standardColour;
    if (standardColour < 0 || entry >= static_cast<int64_t>(std::size(colours))) return 0;
    return colours[static_cast<size_t>(entry)];
}

int32_t ExportLineHeight(const platform::gdi::TextMetrics& metrics) {
    return metrics.ascent + metrics.externalLeading + metrics.descent;
}

ExportPassFont::ExportPassFont(ExportBuild& build, const QString& fontName, float points, int32_t styleBits)
    : m_box(build.textBox) {
    const bool bold = export_text_setup::hasBit(styleBits, 4);
    const bool italic = export_text_setup::hasBit(styleBits, 5);
    const bool underline = export_text_setup::hasBit(styleBits, 6);
    m_font = m_box.setFont(fontName, points, bold, italic, underline);
    style = build.drawing.GetExportTextStyle(fontName, bold, italic, underline);
    metrics = ExportDrawing::GetExportFontMetrics(fontName, points, bold, italic, underline);
    widthFactor = build.drawing.GetExportWidthFactor(style, QString(), fontName, points, bold, italic, underline);
}

ExportPassFont::~ExportPassFont() { m_box.releaseFont(m_font); }

} // namespace output
