// Shapes' places on the program's page from the stretches of the page files
// measure them from.

#include "app/documents/frames/shape_places.h"

#include "app/base/twips.h"
#include "app/documents/text_control/document_parts.h"

namespace documents {
namespace shape_places {
namespace {

struct Stretch {
    double start = 0;
    double length = 0;
};

// A stretch across, in pixels from the column's left edge.
Stretch stretchAcross(AcrossFrom from) {
    const SectionPage page;
    const double left = shell::PixelsOfTwips(page.leftMargin);
    const double column = shell::PixelsOfTwips(TextTwipsOf(page));
    switch (from) {
    case AcrossFrom::Page: return {-left, shell::PixelsOfTwips(page.width)};
    case AcrossFrom::LeftMargin: return {-left, left};
    case AcrossFrom::RightMargin: return {column, shell::PixelsOfTwips(page.rightMargin)};
    case AcrossFrom::Column: break;
    }
    return {0, column};
}

// A stretch down, in pixels from the page's top edge; none for the paragraph.
std::optional<Stretch> stretchDown(DownFrom from) {
    const SectionPage page;
    const double height = shell::PixelsOfTwips(page.height);
    const double top = shell::PixelsOfTwips(page.topMargin);
    const double bottom = shell::PixelsOfTwips(page.bottomMargin);
    switch (from) {
    case DownFrom::Page: return Stretch{0, height};
    case DownFrom::Margin: return Stretch{top, height - top - bottom};
    case DownFrom::TopMargin: return Stretch{0, top};
    case DownFrom::BottomMargin: return Stretch{height - bottom, bottom};
    case DownFrom::Paragraph: break;
    }
    return std::nullopt;
}

// Where a shape of the length starts in the stretch: at its offset, else as aligned.
double placeIn(const Stretch& stretch, const std::optional<double>& offset, const QString& align, double length) {
    if (offset) return stretch.start + *offset;
    if (align == QLatin1String("center")) return stretch.start + (stretch.length - length) / 2;
    const bool atEnd = align == QLatin1String("right") || align == QLatin1String("bottom") ||
                       align == QLatin1String("outside");
    return atEnd ? stretch.start + stretch.length - length : stretch.start;
}

} // namespace
} // namespace shape_places

using namespace shape_places;

ShapePlace PlaceShape(const PlaceAlong<AcrossFrom>& across, const PlaceAlong<DownFrom>& down, double width,
                      double height) {
    ShapePlace place;
    place.offset = placeIn(stretchAcross(across.from), across.offset, across.align, width);
    if (const std::optional<Stretch> page = stretchDown(down.from)) {
        place.pageTop = placeIn(*page, down.offset, down.align, height);
    } else {
        place.drop = down.offset.value_or(0);
    }
    return place;
}

} // namespace documents
