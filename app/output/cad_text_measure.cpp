// The one measure of a CAD text that the view, the pictures and the DXF
// files share: its height is the cap height, its width factor × advance.

#include "app/output/cad_text_measure.h"

#include "app/output/cad_document.h"

#include <QFontMetricsF>

#include <algorithm>

namespace output {

namespace {

// Fonts are measured at this pixel size and scaled to the text's height.
constexpr int kCadReferencePixels = 1000;

QFont cadReferenceFont(const QString& fontName, int32_t flags) {
    QFont font(fontName.trimmed().isEmpty() ? QStringLiteral("Arial") : fontName.trimmed());
    font.setPixelSize(kCadReferencePixels);
    font.setBold((flags & kCadStyleBold) != 0);
    font.setItalic((flags & kCadStyleItalic) != 0);
    font.setUnderline((flags & kCadStyleUnderline) != 0);
    return font;
}

double cadCapHeight(const QFontMetricsF& metrics) {
    const double cap = metrics.capHeight();
    return cap > 0 ? cap : metrics.ascent() * 0.7;
}

} // namespace

CadScaledFont CadFontForHeight(const QString& fontName, int32_t flags, double capHeight) {
    const QFont font = cadReferenceFont(fontName, flags);
    return {font, capHeight / cadCapHeight(QFontMetricsF(font))};
}

CadTextExtent MeasureCadText(const QString& fontName, int32_t flags, const QString& text, double height,
                             double widthFactor) {
    const CadScaledFont scaled = CadFontForHeight(fontName, flags, height);
    const QFontMetricsF metrics(scaled.font);
    const double across = scaled.scale * widthFactor;
    const double width = metrics.horizontalAdvance(text) * across;
    const QRectF ink = metrics.boundingRect(text);
    return {width, std::max(metrics.ascent(), -ink.top()) * scaled.scale,
            std::max(metrics.descent(), ink.bottom()) * scaled.scale, std::min(0.0, ink.left() * across),
            std::max(width, ink.right() * across)};
}

double CadTextLeft(CadHorizontal horizontal, double width) {
    return horizontal == CadHorizontal::Centre ? -width / 2 : horizontal == CadHorizontal::Right ? -width : 0;
}

double CadTextBaseline(CadVertical vertical, double height) { return vertical == CadVertical::Top ? -height : 0; }

} // namespace output
