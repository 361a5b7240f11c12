// The transformer pictures, compiled in from their authored sources.

#include "app/forms/editing/transformer_pictures.h"

#include "platform/gdi/basics.h"

#include <array>

namespace {

#include "data/transformer_pictures/xfmr_primary_parallel.xpm"
#include "data/transformer_pictures/xfmr_primary_series.xpm"
#include "data/transformer_pictures/xfmr_primary_single.xpm"
#include "data/transformer_pictures/xfmr_primary_three_phase.xpm"
#include "data/transformer_pictures/xfmr_secondary_three_terminals.xpm"
#include "data/transformer_pictures/xfmr_secondary_two_terminals.xpm"

// Picture numbers become images here: the sources are compiled in as XPM data, and a number is
// looked up by its offset from the first one. The two lookup functions turn a transformer's type
// and winding into such a number, with 0 for no picture, which the image lookup answers with a
// null image. Turning returns a new image, while recolouring changes the caller's image in place.
constexpr int32_t kFirstBitmap = 2;
constexpr std::array<const char* const*, 6> kSources = {
    xfmr_primary_three_phase, xfmr_primary_single,           xfmr_primary_parallel,
    xfmr_primary_series,      xfmr_secondary_three_terminals, xfmr_secondary_two_terminals,
};
constexpr int32_t kThreePhase = 6;
constexpr int32_t kCentreTapped = 5;
constexpr int32_t kTwoWire = 4;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// One quarter turn counter-clockwise: pixel (x, y) goes to (y, width - 1 - x).
QImage quarterTurn(const QImage& picture) {
    // Width and height swap, so a 278 x 75 picture becomes 75 x 278.
    QImage turned(picture.height(), picture.width(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) turned.setPixel(y, picture.width() - 1 - x, picture.pixel(x, y));
    }
    return turned;
}

} // namespace

QImage TransformerPicture(int32_t bitmap) {
    const int32_t slot = bitmap - kFirstBitmap;
    if (slot < 0 || slot >= static_cast<int32_t>(kSources.size())) return {};
    return QImage(kSources[static_cast<size_t>(slot)]).convertToFormat(QImage::Format_RGB32);
}

int32_t PrimaryPictureOf(int32_t type, int32_t windingType) {
    if (type == kThreePhase) return 2;
    return windingType >= 0 && windingType <= 2 ? 3 + windingType : 0;
}

int32_t SecondaryPictureOf(int32_t type) {
    if (type == kThreePhase || type == kCentreTapped) return 6;
    return type == kTwoWire ? 7 : 0;
}

QImage TurnedPicture(const QImage& picture, int32_t degreesCounterClockwise) {
    QImage turned = picture.convertToFormat(QImage::Format_RGB32);
    // The second modulo brings negative turns into 0..3: -90 gives -1, then 3 quarter turns
    // counter-clockwise. A remainder below 90 degrees is dropped, so 100 turns once.
    const int32_t quarters = ((degreesCounterClockwise / 90) % 4 + 4) % 4;
    for (int32_t n = 0; n < quarters; ++n) turned = quarterTurn(turned);
    return turned;
}

void RecolourPicture(QImage& picture, int32_t background, int32_t wire) {
    namespace gdi = platform::gdi;
    const QRgb backgroundPixel = gdi::toPixel(static_cast<gdi::ColorRef>(background));
    const QRgb wirePixel = gdi::toPixel(static_cast<gdi::ColorRef>(wire));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y) | 0xFF000000;
            // Both tests read the pixel's old value, so a black background is not then repainted
            // as wire.
            if (pixel == kWhite) picture.setPixel(x, y, backgroundPixel);
            else if (pixel == kBlack) picture.setPixel(x, y, wirePixel);
        }
    }
}
