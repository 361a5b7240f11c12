// Preparing and moving the download progress meter.

#include "app/documents/downloads/download_meter.h"

#include "app/base/skins.h"

#include <QProgressBar>
#include <algorithm>

namespace documents {
namespace meter_setup {

constexpr int32_t kPrepareMeter = -1;
constexpr int32_t kMeterMaximum = 100;

} // namespace meter_setup

void SetProgressMeter(QProgressBar* meter, int32_t value, const QString& caption) {
    if (meter == nullptr) return;
    if (value == meter_setup::kPrepareMeter) {
        QPalette palette = meter->palette();
        palette.setColor(QPalette::Highlight, shell::SkinColour(4));
        palette.setColor(QPalette::Base, shell::SkinColour(5));
        palette.setColor(QPalette::Text, shell::SkinColour(6));
        meter->setPalette(palette);
        meter->setRange(0, meter_setup::kMeterMaximum);
        meter->setTextVisible(true);
        meter->setFormat(caption);
        meter->setValue(0);
    } else if (value > 0) {
        meter->setValue(std::min(value, meter_setup::kMeterMaximum));
    }
}

} // namespace documents
