// The download progress meter: prepared with its caption in the skin's
// colours, then moved only by values above 0, never past 100.

#include "app/documents/downloads/download_meter.h"

#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/widget_application.h"

#include <QProgressBar>
#include <gtest/gtest.h>

namespace download_meter_test {
namespace {

TEST(DownloadMeter, PreparedThenMovedUpToAHundred) {
    testing_support::ensureWidgetApplication();
    auto& colours = shell::Program().skin.SkinColors;
    colours[4] = 0x0000FF;  // red as 0x00BBGGRR
    QProgressBar meter;
    meter.setValue(40);
    documents::SetProgressMeter(&meter, -1, "Downloading Files...");
    EXPECT_EQ(meter.minimum(), 0);
    EXPECT_EQ(meter.maximum(), 100);
    EXPECT_EQ(meter.value(), 0);
    EXPECT_EQ(meter.format(), "Downloading Files...");
    EXPECT_EQ(meter.palette().color(QPalette::Highlight), QColor(255, 0, 0));
    const struct {
        int32_t value;
        int expected;
    } steps[] = {{30, 30}, {0, 30}, {-2, 30}, {150, 100}};
    for (const auto& step : steps) {
        documents::SetProgressBar2(&meter, step.value, "");
        EXPECT_EQ(meter.value(), step.expected) << step.value;
    }
    EXPECT_EQ(meter.format(), "Downloading Files...");
    documents::SetProgressMeter(nullptr, 50, "");
    shell::Program().reset();
}

} // namespace
} // namespace download_meter_test
