// The timing pictures by their ids.

#include "app/forms/simulation/timing_pictures.h"

#include <array>
#include <utility>

namespace timing_pictures {

#include "data/timing_pictures/timing_picture_23.xpm"
#include "data/timing_pictures/timing_picture_24.xpm"
#include "data/timing_pictures/timing_picture_25.xpm"
#include "data/timing_pictures/timing_picture_26.xpm"
#include "data/timing_pictures/timing_picture_27.xpm"
#include "data/timing_pictures/timing_picture_39.xpm"

// Looks a picture id up in a small table and builds the pixmap from XPM data compiled in by the
// includes above. Those includes stand inside the namespace so that their arrays stay out of the
// global one.
constexpr std::array<std::pair<int32_t, const char* const*>, 6> kSources = {{
    {23, timing_picture_23},
    {24, timing_picture_24},
    {25, timing_picture_25},
    {26, timing_picture_26},
    {27, timing_picture_27},
    {39, timing_picture_39},
}};

} // namespace timing_pictures

QPixmap TimingPicture(int32_t pictureId) {
    for (const auto& [id, source] : timing_pictures::kSources) {
        if (id == pictureId) return QPixmap(source);
    }
    // An id without an entry, such as 28, ends the loop and gives a null pixmap.
    return {};
}
