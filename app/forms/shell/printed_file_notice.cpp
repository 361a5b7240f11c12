// The status bar's word on the file each PDF job wrote.

#include "app/forms/shell/printed_file_notice.h"

#include "platform/print/current_printer.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

PrintedFileNotice::PrintedFileNotice(QLabel& panel) : m_panel(panel) {
    platform::print::setPdfWrittenListener([this](const QString& file) { show(file); });
}

PrintedFileNotice::~PrintedFileNotice() { platform::print::setPdfWrittenListener({}); }

void PrintedFileNotice::show(const QString& file) {
    const QFileInfo written(file);
    const QString name = written.fileName();
    const QString folder = QDir::toNativeSeparators(written.path()) + QDir::separator();
    const auto text = [](const QString& path) { return QStringLiteral("Printed to \"%1\"").arg(path); };
    const QFontMetrics metrics(m_panel.font());
    const int room = m_panel.contentsRect().width() - m_panel.indent() - metrics.horizontalAdvance(text(name));
    m_panel.setText(text(metrics.elidedText(folder, Qt::ElideMiddle, std::max(room, 0)) + name));
}
