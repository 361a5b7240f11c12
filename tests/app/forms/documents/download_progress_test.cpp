// The download wizard's progress: a whole file counts once however often it
// is reported, the shown percentage only grows, and empty reports are passed over.

#include "app/forms/documents/download_progress.h"

#include <gtest/gtest.h>

#include <QString>
#include <vector>

namespace download_progress_test {
namespace {

struct Report {
    const char* name;
    int64_t size;
    int64_t bytes;
    int32_t shown;  // -1: the meter stays
};

TEST(DownloadRunProgressTest, ReportsOfARunShowEachPercentageOnceAndOnlyUpward) {
    documents::DownloadRunProgress progress;
    progress.Reset(400);
    const std::vector<Report> reports = {
        {"a.slb", 200, 100, 25},
        {"a.slb", 200, 100, -1},  // no growth
        {"a.slb", 200, 200, 50},
        {"a.slb", 200, 200, -1},  // the same whole file again is not added twice
        {"b.slb", 200, 0, -1},
        {"", 200, 150, -1},       // no name
        {"b.slb", 0, 0, -1},      // no size
        {"b.slb", 200, 100, 75},
        {"b.slb", 200, 200, 100},
    };
    for (size_t row = 0; row < reports.size(); ++row) {
        const Report& report = reports[row];
        EXPECT_EQ(progress.Report(QString::fromLatin1(report.name), report.size, report.bytes), report.shown) << row;
    }
}

TEST(DownloadRunProgressTest, NothingShowsWhileNothingIsToBeDownloaded) {
    documents::DownloadRunProgress progress;
    progress.Reset(0);
    EXPECT_EQ(progress.Report("a.slb", 10, 10), -1);
}

} // namespace
} // namespace download_progress_test
