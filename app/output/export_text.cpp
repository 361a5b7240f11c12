// The export's texts: the text primitive, text styles shared per font and
// flags, the screen font's metrics and the width factor that makes a CAD text
// as wide as the same text on the screen.

#include "app/output/export_drawing.h"

#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/kernel/clock.h"
#include "platform/text/cp1252.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace output {

namespace export_text {

// A CAD text is given this share of the height its caller passes (the
// font's ascent), so that its cap height matches the screen's letters.
constexpr double kTextHeightShare = 0.8;
// The inverse of kTextHeightShare (1 / 0.8). The width factor is measured on a probe of full
// height, but AddVDText writes at 0.8 of it, which would narrow the text as well; this makes up
// for that. Change both together.
constexpr double kWidthShareUndone = 1.25;
constexpr float kPixelsPerInch = 96;
constexpr float kPointsPerInch = 72;

constexpr QStringView kDefaultSample = u"1234567890abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ/\\";

int32_t styleFlags(bool bold, bool italic, bool underline) {
    return (bold ? kCadStyleBold : 0) | (italic ? kCadStyleItalic : 0) | (underline ? kCadStyleUnderline : 0);
}

// An unknown code falls back to Left, so casting the number straight to the enum is avoided.
CadHorizontal horizontalOf(int32_t code) {
    if (code == static_cast<int32_t>(CadHorizontal::Centre)) return CadHorizontal::Centre;
    if (code == static_cast<int32_t>(CadHorizontal::Right)) return CadHorizontal::Right;
    return CadHorizontal::Left;
}

CadVertical verticalOf(int32_t code) {
    return code == static_cast<int32_t>(CadVertical::Baseline) ? CadVertical::Baseline : CadVertical::Top;
}

// A screen font of the size in points (character height in pixels at 96 dots
// per inch), selected into a device context of its own while it lives.
class ScreenFont {
public:
    ScreenFont(const QString& fontName, float points, bool bold, bool italic, bool underline) {
        namespace gdi = platform::gdi;
        gdi::FontSpec spec;
        spec.face = platform::text::toCp1252(fontName.trimmed());
        // A negative height asks GDI for the character height without internal leading. Points are
        // rounded to whole numbers first: 12 points give 12 * 96 / 72 = 16 pixels, and 10.4 points
        // count as 10 and give 13.
        spec.height = -gdi::mulDiv(static_cast<int32_t>(std::lround(points)), static_cast<int32_t>(kPixelsPerInch),
                                   static_cast<int32_t>(kPointsPerInch));
        spec.weight = bold ? gdi::FW_BOLD : gdi::FW_NORMAL;
        spec.italic = italic;
        spec.underline = underline;
        m_context = gdi::createCompatibleDC(0);
        m_font = gdi::createFont(spec);
        // The object selected before is kept, because the destructor has to put it back.
        m_previous = gdi::selectObject(m_context, m_font);
    }
    ~ScreenFont() {
        // The font must leave the context before it is deleted, since GDI does not allow deleting
        // a font that is still selected.
        platform::gdi::selectObject(m_context, m_previous);
        platform::gdi::deleteObject(m_font);
        platform::gdi::deleteDC(m_context);
    }
    // A copy would release the same handles twice.
    ScreenFont(const ScreenFont&) = delete;
    ScreenFont& operator=(const ScreenFont&) = delete;

    platform::gdi::TextMetrics metrics() const {
        platform::gdi::TextMetrics metrics{};
        // On failure all metrics are zero, so the ascent is 0 as well.
        if (!platform::gdi::getTextMetrics(m_context, &metrics)) return {};
        return metrics;
    }
    int32_t width(const QString& text) const {
        platform::gdi::Size size{};
        platform::gdi::getTextExtentPoint32(m_context, platform::text::toCp1252(text), &size);
        return size.width;
    }

private:
    platform::Handle m_context = 0;
    platform::Handle m_font = 0;
    platform::Handle m_previous = 0;
};

CadText textAt(double x, double y, const QString& text, double height, double widthFactor, const QString& style) {
    CadText made;
    made.insertion = {x, y};
    made.text = text;
    made.style = style;
    made.height = height;
    made.widthFactor = widthFactor;
    made.horizontal = CadHorizontal::Left;
    made.vertical = CadVertical::Top;
    return made;
}

} // namespace export_text

void ExportDrawing::AddVDText(double x, double y, const QString& text, double height, double widthFactor,
                              const QString& styleName, int32_t horizontal, const QString& layer,
                              int32_t penColour, double penWidth, CadBox& boundingBox, int32_t vertical) {
    // The caller's y is flipped here, so callers pass diagram coordinates and must not flip them
    // beforehand.
    CadText made = export_text::textAt(x, FlipExportY(y), text, height * export_text::kTextHeightShare,
                                       widthFactor, styleName);
    made.horizontal = export_text::horizontalOf(horizontal);
    made.vertical = export_text::verticalOf(vertical);
    CadEntity entity;
    entity.geometry = std::move(made);
    entity.pen = ExportPenColour(penColour);
    entity.lineWeight = penWidth;
    entity.layer = layer;
    // The box is read back after the entity is added and handed out through the reference
    // parameter.
    boundingBox = VDPro1.boundingBox(VDPro1.add(std::move(entity)));
}

QString ExportDrawing::GetExportTextStyle(const QString& fontName, bool bold, bool italic, bool underline) {
    const QString wanted = fontName.trimmed().toUpper();
    const int32_t flags = export_text::styleFlags(bold, italic, underline);
    for (const CadTextStyle& style : VDPro1.textStyles()) {
        // Face and flags decide the match, and the size plays no part, because each text carries
        // its own height. One style thus serves all sizes of a font.
        if (style.fontName.trimmed().toUpper() == wanted && style.flags == flags) return style.name;
    }
    const QString name = makeExportStyleName();
    VDPro1.addTextStyle({name, fontName, flags, 0});
    return name;
}

// The tick count's name, or the next free number after it: a stopped clock
// would otherwise give a taken name forever.
QString ExportDrawing::makeExportStyleName() const {
    uint32_t tick = platform::kernel::tickCount();
    while (VDPro1.findTextStyle(QString::number(tick))) ++tick;
    return QString::number(tick);
}

platform::gdi::TextMetrics ExportDrawing::GetExportFontMetrics(const QString& fontName, float size, bool bold,
                                                               bool italic, bool underline) {
    return export_text::ScreenFont(fontName, size, bold, italic, underline).metrics();
}

double ExportDrawing::GetExportWidthFactor(const QString& styleName, const QString& sample, const QString& fontName,
                                           float size, bool bold, bool italic, bool underline) const {
    // A blank sample would have no useful width to compare, so the letters and digits stand in for
    // it.
    const QString text = sample.trimmed().isEmpty() ? export_text::kDefaultSample.toString() : sample;
    const export_text::ScreenFont font(fontName, size, bold, italic, underline);
    const int32_t screenWidth = font.width(text);
    CadEntity probe;
    // The probe has the screen font's ascent as height and factor 1, so its width is that of the
    // unstretched CAD text. It is measured without being added to the drawing.
    probe.geometry = export_text::textAt(0, 0, text, font.metrics().ascent, 1, styleName);
    const CadBox box = VDPro1.entityBox(probe);
    const double cadWidth = box.x2 - box.x1;
    // A screen width of 500 against a CAD width of 400 gives 1.25 * 500 / 400 = 1.5625. A probe
    // without width gives 1, which avoids dividing by zero.
    return cadWidth > 0 ? export_text::kWidthShareUndone * screenWidth / cadWidth : 1;
}

std::array<int32_t, 4> ExportDrawing::MeasureExportText(double x, double y, const QString& text, double height,
                                                        double widthFactor, const QString& styleName,
                                                        double penWidth) const {
    // Measures at the full height passed in, without the 0.8 share of AddVDText, so the two give
    // different boxes for the same height.
    CadEntity probe;
    probe.geometry = export_text::textAt(x, FlipExportY(y), text, height, widthFactor, styleName);
    probe.lineWeight = penWidth;
    const CadBox box = VDPro1.entityBox(probe);
    // The limits lie inside the int32_t range, because converting a larger double would be
    // undefined.
    auto whole = [](double v) { return static_cast<int32_t>(std::clamp(std::round(v), -2e9, 2e9)); };
    return {whole(box.x1), whole(box.y1), whole(box.x2), whole(box.y2)};
}

double ExportDrawing::FormatExportNumber(double number) {
    // Infinities and NaN become 0 before the formatting.
    if (!std::isfinite(number)) return 0;
    // Rounds to eight decimals by way of text: 0.123456789 becomes 0.12345679.
    return QString::number(number, 'f', 8).toDouble();
}

} // namespace output
