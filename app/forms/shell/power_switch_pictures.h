// The eight power-switch pictures, compiled in from their authored sources
// (data/power_switch_pictures/): ids 13..16 the "ON/OFF" switch and 17..20
// the "I/O" switch, each in the states off, on, tripped and disabled.
#pragma once

#include <QPixmap>
#include <cstdint>

// The picture of the id; a null picture for any other id.
QPixmap PowerSwitchPicture(int32_t pictureId);
