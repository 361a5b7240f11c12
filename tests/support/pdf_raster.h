// Writing a one-page PDF whose units are 96-per-inch pixels, and turning it
// back into pixels with pdftoppm, to compare printed output with a bitmap.
#pragma once

#include "tests/support/deadline.h"

#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QString>
#include <memory>
#include <string>

namespace testing_support {

constexpr int kPagePixelsPerInch = 96;

// A PDF writer with a page of width x height pixels and no margins.
inline std::unique_ptr<QPdfWriter> pixelPdfWriter(const std::string& path, int width, int height) {
    auto writer = std::make_unique<QPdfWriter>(QString::fromStdString(path));
    writer->setResolution(kPagePixelsPerInch);
    const QSizeF points(width * 72.0 / kPagePixelsPerInch, height * 72.0 / kPagePixelsPerInch);
    const QPageSize size(points, QPageSize::Point, QString(), QPageSize::ExactMatch);
    writer->setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    return writer;
}

// The first page at 96 dots per inch without antialiasing, so that one page
// pixel is one raster pixel; a null image when pdftoppm fails.
inline QImage rasterisePdf(const std::string& pdfPath) {
    const QString prefix = QString::fromStdString(pdfPath + ".page");
    QProcess process;
    process.start("pdftoppm", {"-r", QString::number(kPagePixelsPerInch), "-aa", "no", "-aaVector", "no", "-png", "-singlefile", "-f", "1", "-l", "1",
                               QString::fromStdString(pdfPath), prefix});
    if (!process.waitForFinished(kOutsideProgramDeadlineMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return {};
    }
    return QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
}

} // namespace testing_support
