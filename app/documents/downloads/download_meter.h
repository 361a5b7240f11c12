// The download progress meter: prepared in the skin's colours with a caption,
// then set to a percentage.
#pragma once

#include <QString>
#include <cstdint>

class QProgressBar;

namespace documents {

// Value -1 prepares the meter (SkinColors entries 4, 5 and 6, range 0 to 100,
// value 0, the caption shown); a value above 0 is shown, capped at 100; other
// values change nothing.
void SetProgressMeter(QProgressBar* meter, int32_t value, const QString& caption);
// The wizard's name for the same routine.
inline void SetProgressBar2(QProgressBar* meter, int32_t value, const QString& caption) {
    SetProgressMeter(meter, value, caption);
}

} // namespace documents
