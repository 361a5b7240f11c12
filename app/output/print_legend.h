// The diagram legend on a printed page: its size in screen pixels, where it
// lands on a page, and whether a page has room for it.
#pragma once

#include <cstdint>

namespace output {

// The engine's legend size values (ACCESSLEGENDSIZE types 1 .. 4).
struct LegendBox {
    int32_t width = 0;
    int32_t height = 0;
    int32_t left = 0;
    int32_t top = 0;
};
LegendBox ReadLegendBox();

// The room the legend takes on a page, margins included.
int32_t LegendWidth(const LegendBox& legend);
int32_t LegendHeight(const LegendBox& legend);

// The legend's room while the legend option is on, else 0.
int32_t GetPrivateLegendHeight(int32_t legendOption);
int32_t GetPrivateLegendWidth(int32_t legendOption);

// The offsets to hand DISPLAYDRAWLEGENDOBJECTS so that the legend's bottom
// right corner lands 5 pixels, and as far again as a border wider than 5
// reaches, inside the bottom right corner of a page of that size.
struct LegendOffset {
    int32_t x = 0;
    int32_t y = 0;
};
LegendOffset LegendPlacement(const LegendBox& legend, int32_t pageWidth, int32_t pageHeight, int32_t borderWidth);

// Bit 0 when the page is too narrow for the legend beside a border, bit 1
// when too low; the border counts once, and only when the border flag is on.
struct PagePixels {
    int32_t width = 0;
    int32_t height = 0;
};
int32_t IsLegendTooLargeForPage(const PagePixels& page, const LegendBox& legend, int32_t borderFlag,
                                int32_t borderCode);

// The preview's legend check, after set-up and each change of scale, range
// or options: a legend the page has no room for is reported and switched
// off. Returns the legend option to keep; the INI file is not touched.
int32_t CheckLegendFitsPage(int32_t legendOption, const PagePixels& page, int32_t borderOption, int32_t borderType);

} // namespace output
