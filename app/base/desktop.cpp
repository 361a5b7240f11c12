// ShellOpen over QDesktopServices and QProcess.

#include "app/base/desktop.h"

#include "app/base/program_state.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace shell {
namespace {

constexpr int kProcessPollMilliseconds = 1;

// A URL with a scheme of more than one letter, so that neither a path nor a
// drive-lettered name is taken for an address.
bool isWebAddress(const QUrl& url) { return url.isValid() && url.scheme().size() > 1 && !url.isLocalFile(); }

int32_t startProgram(const QString& program, const QString& parameters, bool wait) {
    const QStringList arguments = QProcess::splitCommand(parameters);
    if (!wait) return QProcess::startDetached(program, arguments) ? 0 : -1;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted()) return -1;
    while (!process.waitForFinished(kProcessPollMilliseconds)) {
        if (process.state() == QProcess::NotRunning) break;
        QCoreApplication::processEvents();
    }
    return 0;
}

} // namespace

int32_t ShellOpen(const QString& target, const QString& parameters, bool wait) {
    const QString trimmed = target.trimmed();
    if (trimmed.isEmpty()) return -1;
    const QUrl url(trimmed, QUrl::StrictMode);
    if (isWebAddress(url)) return QDesktopServices::openUrl(url) ? 0 : -1;
    const QFileInfo file(url.isLocalFile() ? url.toLocalFile() : trimmed);
    if (!file.exists()) return -1;
    if (file.isFile() && file.isExecutable()) return startProgram(file.absoluteFilePath(), parameters, wait);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath())) ? 0 : -1;
}

int32_t OpenUrl(const QString& address) {
    const std::function<int32_t(const QString&)>& seam = Program().seams.OpenWebAddress;
    return seam ? seam(address.trimmed()) : ShellOpen(address.trimmed());
}

int32_t OpenDocument(const QString& path) {
    const std::function<int32_t(const QString&)>& seam = Program().seams.ShellOpen;
    if (seam) return seam(path.trimmed());
    const QFileInfo file(path.trimmed());
    if (path.trimmed().isEmpty() || !file.exists()) return -1;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath())) ? 0 : -1;
}

} // namespace shell
