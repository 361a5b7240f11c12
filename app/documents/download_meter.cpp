// Preparing and moving the download progress meter.

#include "app/documents/download_meter.h"

#include <QProgressBar>

namespace documents {

void SetProgressMeter(QProgressBar* meter, int32_t value, const QString& caption) {
    (void)meter, (void)value, (void)caption;
}

} // namespace documents
