// The legend's size from the engine, its place on a page and the page-room check.

#include "app/output/print_legend.h"

#include "app/base/app_message_box.h"
#include "app/output/print_borders.h"
#include "tr10.h"

#include <algorithm>

namespace output {
namespace print_legend {

// Measures the diagram legend through the engine, works out the offset that puts it in a page's
// bottom right corner, and decides whether a page can hold it. The size is read afresh for each
// question and nothing is cached. The fit check adds margins and the border's width to that size,
// and its answer replaces the caller's legend option.
constexpr int32_t kReadSize = 0;
constexpr int32_t kWidthMargin = 10;
constexpr int32_t kHeightMargin = 30;
constexpr int32_t kCornerGap = 5;
constexpr char kTooLargeMessage[] = "The legend is too large for the selected page size. A larger page will need to "
                                    "be selected before the legend can be included.";

} // namespace print_legend

LegendBox ReadLegendBox() {
    const auto size = [](int32_t type) { return ACCESSLEGENDSIZE(print_legend::kReadSize, type, 0); };
    return {size(1), size(2), size(3), size(4)};
}

int32_t LegendWidth(const LegendBox& legend) { return legend.width + print_legend::kWidthMargin; }
int32_t LegendHeight(const LegendBox& legend) { return legend.height + print_legend::kHeightMargin; }

int32_t GetPrivateLegendHeight(int32_t legendOption) {
    return legendOption != 0 ? LegendHeight(ReadLegendBox()) : 0;
}
int32_t GetPrivateLegendWidth(int32_t legendOption) { return legendOption != 0 ? LegendWidth(ReadLegendBox()) : 0; }

LegendOffset LegendPlacement(const LegendBox& legend, int32_t pageWidth, int32_t pageHeight, int32_t borderWidth) {
    const int32_t gap = print_legend::kCornerGap;
    const int32_t inset = std::max(borderWidth - gap, 0);
    // The gap and the inset add up to the border width or 5, whichever is larger. With left 20,
    // width 100, border 19 and page width 800, x is 120 + 14 - 800 + 5 = -661; taken off the
    // legend's right edge at 120, that puts it at 781, 19 short of the page edge.
    return {legend.left + legend.width + inset - pageWidth + gap, legend.top + legend.height + inset - pageHeight + gap};
}

int32_t IsLegendTooLargeForPage(const PagePixels& page, const LegendBox& legend, int32_t borderFlag,
                                int32_t borderCode) {
    const int32_t border = borderFlag != 0 ? PrintBorderWidth(borderCode) : 0;
    int32_t bits = 0;
    // At least one pixel must be left over: on a page 200 wide with a border of 19, a legend 170
    // wide leaves 1 and fits, one of 171 leaves 0 and sets the bit.
    if (page.width - LegendWidth(legend) - border < 1) bits |= 1;
    if (page.height - LegendHeight(legend) - border < 1) bits |= 2;
    return bits;
}

int32_t CheckLegendFitsPage(int32_t legendOption, const PagePixels& page, int32_t borderOption, int32_t borderType) {
    if (legendOption == 0) return 0;
    if (IsLegendTooLargeForPage(page, ReadLegendBox(), borderOption, GetPRVBorderCode(borderType)) == 0) {
        return legendOption;
    }
    shell::AppMsgBox(print_legend::kTooLargeMessage, platform::user::MB_ICONASTERISK);
    return 0;
}

} // namespace output
