// The power-switch pictures by their ids.

#include "app/forms/shell/power_switch_pictures.h"

#include <array>

namespace {

#include "data/power_switch_pictures/i_o_disabled.xpm"
#include "data/power_switch_pictures/i_o_off.xpm"
#include "data/power_switch_pictures/i_o_on.xpm"
#include "data/power_switch_pictures/i_o_tripped.xpm"
#include "data/power_switch_pictures/on_off_disabled.xpm"
#include "data/power_switch_pictures/on_off_off.xpm"
#include "data/power_switch_pictures/on_off_on.xpm"
#include "data/power_switch_pictures/on_off_tripped.xpm"

// An id is turned into an index of kSources by subtracting this, so reordering or inserting
// entries there changes which picture an id shows.
constexpr int32_t kFirstPicture = 13;
// In id order: the "ON/OFF" switch in states 0..3, then the "I/O" switch.
constexpr std::array<const char* const*, 8> kSources = {
    power_switch_on_off_off, power_switch_on_off_on, power_switch_on_off_tripped, power_switch_on_off_disabled,
    power_switch_i_o_off,    power_switch_i_o_on,    power_switch_i_o_tripped,    power_switch_i_o_disabled,
};

} // namespace

QPixmap PowerSwitchPicture(int32_t pictureId) {
    // Id 13 gives slot 0, 17 gives 4 and 20 gives 7; 12 and 21 fall outside and return a null
    // picture.
    const int32_t slot = pictureId - kFirstPicture;
    if (slot < 0 || slot >= static_cast<int32_t>(kSources.size())) return {};
    // The pixmap is built from the XPM text on every call, and Qt needs the application object to
    // exist by then.
    return QPixmap(kSources[static_cast<size_t>(slot)]);
}
