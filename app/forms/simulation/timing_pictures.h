// The timing pictures of the delay settings window, compiled in from their
// authored sources (data/timing_pictures/): 23 standard relay, 24 interval
// relay, 25 and 26 recycling relay beginning with its off and its on cycle,
// 27 latching relay, 39 relay with a dry contact trigger.
#pragma once

#include <QPixmap>
#include <cstdint>

// The picture of the id; a null picture for any other id.
QPixmap TimingPicture(int32_t pictureId);
