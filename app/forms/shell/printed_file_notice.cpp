// The status bars' word on the file each PDF job wrote.

#include "app/forms/shell/printed_file_notice.h"

#include "platform/print/current_printer.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <utility>

PrintedFileNotice::PrintedFileNotice(std::vector<QLabel*> panels) : m_panels(std::move(panels)) {
    // The listener captures this object's address, which is why the destructor must clear it and
    // why copying is ruled out.
    platform::print::setPdfWrittenListener([this](const QString& file) { show(file); });
}

PrintedFileNotice::~PrintedFileNotice() { platform::print::setPdfWrittenListener({}); }

void PrintedFileNotice::show(const QString& file) {
    const QFileInfo written(file);
    // Both arguments are filled in by one call, so a file name that itself contains "%2" is left
    // intact.
    const QString text = QStringLiteral("Printed to \"%1\" in %2")
                             .arg(written.fileName(), QDir::toNativeSeparators(written.absolutePath()));
    for (QLabel* panel : m_panels) panel->setText(text);
}
