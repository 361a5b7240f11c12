// The wire-label page every reader falls back to when a stored page cannot be
// used: "Generic Labels", six labels across and eight down a letter sheet.
#pragma once

#include "tr10.h"

#include <cstring>

namespace documents {

inline LabelDocument DefaultLabelTemplate() {
    LabelDocument page{};
    constexpr char kName[] = "Generic Labels";
    std::memset(page.name, ' ', sizeof page.name);
    std::memcpy(page.name, kName, sizeof kName - 1);
    page.pageWidth = 12240;
    page.pageHeight = 15840;
    page.orientation = 0;
    page.leftMargin = 881;  // 0.612 inch, to the nearest twip
    page.rightMargin = 720;
    page.topMargin = 720;
    page.bottomMargin = 720;
    page.labelWidth = 1440;
    page.labelHeight = 720;
    page.columnSpace = 360;
    page.rowSpace = 360;
    page.topTape = 0;
    page.bottomTape = 720;
    page.leftTape = 0;
    page.rightTape = 0;
    page.viewMode = 0;
    return page;
}

} // namespace documents
