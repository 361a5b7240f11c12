// The 16 standard colours: the colours a stored colour index stands for, the
// palette of the built-in colour schemes and what the engine is given at start.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace shell {

// Standard colour n as an RGB value (red + 256 x green + 65536 x blue).
inline constexpr std::array<int32_t, 16> QBColorTable = {
    0x000000,  // 0 black
    0x800000,  // 1 blue
    0x008000,  // 2 green
    0x808000,  // 3 cyan
    0x000080,  // 4 red
    0x800080,  // 5 magenta
    0x008080,  // 6 brown
    0xC0C0C0,  // 7 light grey
    0x808080,  // 8 grey
    0xFF0000,  // 9 light blue
    0x00FF00,  // 10 light green
    0xFFFF00,  // 11 light cyan
    0x0000FF,  // 12 light red
    0xFF00FF,  // 13 light magenta
    0x00FFFF,  // 14 yellow
    0xFFFFFF,  // 15 white
};

// Standard colour n for n in 0..15.
constexpr int32_t QBColor(int32_t n) { return QBColorTable.at(static_cast<size_t>(n)); }

// The standard colour indexes of black and white.
inline constexpr int32_t kBlackIndex = 0;
inline constexpr int32_t kWhiteIndex = 15;

// Black and white as RGB values.
inline constexpr int32_t kBlackRgb = QBColorTable[kBlackIndex];
inline constexpr int32_t kWhiteRgb = QBColorTable[kWhiteIndex];

} // namespace shell
