// The export's hidden text box: a format-text window of its own in the
// window registry, which the engine gives fonts and which breaks the lines.

#include "app/base/twips.h"
#include "app/output/diagram_export.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/text/cp1252.h"
#include "platform/user/format_text_window.h"
#include "platform/user/windows.h"

#include <memory>

namespace output {

namespace export_text_box {

using platform::user::FormatTextWindow;

FormatTextWindow& formatWindow(platform::Handle window) { return *platform::handles().find<FormatTextWindow>(window); }

// The box holds its size in twips; the window lays out in the pixels they make.
int32_t pixelsThroughTwips(int32_t pixels) { return shell::TwipsToPixels(shell::PixelsToTwips(pixels)); }

} // namespace export_text_box

ExportTextBox::ExportTextBox()
    : m_window(platform::user::registerWindow(std::make_unique<platform::user::FormatTextWindow>())) {}

ExportTextBox::~ExportTextBox() { platform::user::unregisterWindow(m_window); }

void ExportTextBox::resize(int32_t widthPixels, int32_t heightPixels) {
    export_text_box::formatWindow(m_window).move(0, 0, export_text_box::pixelsThroughTwips(widthPixels),
                                                 export_text_box::pixelsThroughTwips(heightPixels));
}

void ExportTextBox::setText(const QString& text) {
    export_text_box::formatWindow(m_window).setText(platform::text::toCp1252(text));
}

platform::Handle ExportTextBox::setFont(const QString& fontName, float points, bool bold, bool italic, bool underline) {
    const std::string face = platform::text::toCp1252(fontName);
    return SETTEXTBOXFONT(static_cast<int32_t>(m_window), face.c_str(), points, bold ? 1 : 0, italic ? 1 : 0,
                          underline ? 1 : 0);
}

void ExportTextBox::releaseFont(platform::Handle font) {
    namespace gdi = platform::gdi;
    export_text_box::formatWindow(m_window).setFont(gdi::getStockObject(gdi::StockObject::SystemFont));
    if (font != 0) gdi::deleteObject(font);
}

int32_t ExportTextBox::lineCount() const { return export_text_box::formatWindow(m_window).lineCount(); }

int32_t ExportTextBox::lineIndex(int32_t line) const { return export_text_box::formatWindow(m_window).lineIndex(line); }

int32_t ExportTextBox::lineLength(int32_t line) const {
    return export_text_box::formatWindow(m_window).lineLength(line);
}

} // namespace output
