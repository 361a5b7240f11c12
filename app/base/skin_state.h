// What the loaded skin tells the rest of the program. The skin loader fills
// both; every window reads them when it opens.
#pragma once

#include <array>
#include <cstdint>

namespace shell {

// True while a skin is loaded: windows then paint themselves in the skin's
// colours and messages use the program's own message window.
inline bool SkinLoaded = false;

// Colours (0x00BBGGRR) sampled from the skin's reference row; all 0 until a
// skin is loaded. Entries 2 and 3 are the message text's background and text.
inline std::array<int32_t, 32> SkinColors{};

} // namespace shell
