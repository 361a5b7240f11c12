// A global data file's contents for tests: every table filled with values
// that differ from entry to entry, a class type with an empty name among them.
#pragma once

#include "app/base/global_data_file.h"

namespace testing_support {

inline shell::GlobalDataFileContents sampleGlobalData() {
    shell::GlobalDataFileContents contents;
    contents.unusedValues = {1, -2, 3, -4};
    for (int16_t type = 0; type <= 21; ++type) {
        const QString name = type == 6 ? QString() : QString("Type %1").arg(type);
        contents.classTypes[type] = {name, static_cast<int16_t>(type % 16), static_cast<int16_t>(15 - type % 16)};
    }
    for (int code = 0; code < 12; ++code) contents.hotAreaNames[code] = QString("Area %1").arg(code).leftJustified(30);
    for (uint8_t style = 0; style < 5; ++style) contents.lineStyles[style] = {style, static_cast<uint8_t>(style + 1)};
    for (int kind = 0; kind <= 20; ++kind) contents.objectTypeNames[kind] = QString("Kind %1").arg(kind);
    for (int32_t window = 1; window <= 5; ++window) {
        shell::ToolWindowPlace& place = contents.toolWindows[window];
        place.unused.fill(static_cast<uint8_t>(window));
        place = {place.unused, 100 * window, 200 * window, 3000 + window, 4000 + window, window % 2};
    }
    contents.checkValue = 12345.543f;
    return contents;
}

} // namespace testing_support
