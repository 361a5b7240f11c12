// WMF pictures of imported documents as SVG, written by libwmf's SVG device
// for Qt's SVG renderer to draw as an EMF's SVG is drawn; masked bitmaps are
// made the one bitmap they show first, as libwmf draws every bitmap as a copy.

#include "app/documents/pictures/wmf_svg.h"

#include "app/documents/pictures/wmf_masks.h"

// Qt (through the headers above) before libwmf, whose headers define names
// that Qt's headers use.
#include <QByteArray>
#include <libwmf/api.h>
#include <libwmf/svg.h>

#include <memory>

namespace documents {
namespace {

// libwmf reports its errors as values here; it prints nothing.
constexpr unsigned long kQuietSvgDevice = WMF_OPT_FUNCTION | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
constexpr double kPixelsAnInch = 96;

struct ApiDeleter {
    void operator()(wmfAPI* api) const { wmf_api_destroy(api); }
};
using Api = std::unique_ptr<wmfAPI, ApiDeleter>;

Api svgDevice() {
    wmfAPI* api = nullptr;
    wmfAPI_Options options{};
    options.function = wmf_svg_function;
    if (wmf_api_create(&api, kQuietSvgDevice, &options) != wmf_E_None) {
        if (api != nullptr) wmf_api_destroy(api);
        return nullptr;
    }
    return Api(api);
}

// Plays the opened metafile into a memory stream; the SVG, or empty on any error.
QByteArray playedSvg(wmfAPI* api) {
    wmfD_Rect bounds{};
    if (wmf_scan(api, 0, &bounds) != wmf_E_None) return {};
    unsigned int width = 0;
    unsigned int height = 0;
    if (wmf_display_size(api, &width, &height, kPixelsAnInch, kPixelsAnInch) != wmf_E_None || width == 0 ||
        height == 0) {
        return {};
    }
    wmf_svg_t* device = WMF_SVG_GetData(api);
    device->out = wmf_stream_create(api, nullptr);
    if (device->out == nullptr) return {};
    device->bbox = bounds;
    device->width = width;
    device->height = height;
    device->flags |= WMF_SVG_INLINE_IMAGES;
    const bool played = wmf_play(api, 0, &bounds) == wmf_E_None;
    // The stream's buffer stays libwmf's: it is freed with the API.
    char* svg = nullptr;
    unsigned long length = 0;
    wmf_stream_destroy(api, device->out, &svg, &length);
    device->out = nullptr;
    if (!played || svg == nullptr) return {};
    return QByteArray(svg, qsizetype(length));
}

} // namespace

QByteArray SvgOfWmf(const QByteArray& wmf) {
    if (!WmfIsSound(wmf)) return {};
    const Api api = svgDevice();
    if (!api) return {};
    QByteArray copy = WmfWithMasksApplied(wmf);  // libwmf takes its input as writable
    if (wmf_mem_open(api.get(), reinterpret_cast<unsigned char*>(copy.data()), long(copy.size())) != wmf_E_None) {
        return {};
    }
    QByteArray svg = playedSvg(api.get());
    wmf_mem_close(api.get());
    return svg;
}

} // namespace documents
