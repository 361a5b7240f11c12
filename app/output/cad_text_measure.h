// The one measure of a CAD text that the view, the pictures and the DXF
// files share: its height is the cap height, its width factor × advance.
#pragma once

#include "app/output/cad_entities.h"

#include <QFont>
#include <QString>

#include <cstdint>

namespace output {

// A text's extent from its insertion on the baseline, in drawing units: the
// advance that justification goes by, and the box its letters cover, which
// an italic's slant or a letter's overhang takes past the advance.
struct CadTextExtent {
    double width = 0;
    double ascent = 0;
    double descent = 0;
    double inkLeft = 0;   // at most 0
    double inkRight = 0;  // at least width
};

// The font of a text style's font name and flag word (kCadStyle... bits),
// sized so that its cap height is the given height in pixels; the returned
// scale is how many pixels one unit of its metrics is (the font is made at a
// fixed large size and scaled, so small heights keep their proportions).
struct CadScaledFont {
    QFont font;
    double scale = 1;
};
CadScaledFont CadFontForHeight(const QString& fontName, int32_t flags, double capHeight);

CadTextExtent MeasureCadText(const QString& fontName, int32_t flags, const QString& text, double height,
                             double widthFactor);

// Where a justified text starts and has its baseline, from its insertion
// point along and across its direction (in the units of width and height).
double CadTextLeft(CadHorizontal horizontal, double width);
double CadTextBaseline(CadVertical vertical, double height);

} // namespace output
