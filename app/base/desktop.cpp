// ShellOpen over QDesktopServices and QProcess, with xdg-open run directly
// where its answer about an address would otherwise be lost.

#include "app/base/desktop.h"

#include "app/base/program_state.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace shell {
namespace {

constexpr int kProcessPollMilliseconds = 1;
// How long the address launcher may take to answer. One still running then
// has handed the address to a program that stays open: that counts as opened.
constexpr int kLauncherAnswerMilliseconds = 2000;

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

// On X11 and offscreen, Qt hands an address to xdg-open and reports success
// as soon as it has started, whatever it then finds: there the program runs
// xdg-open itself, to read its exit code. Empty elsewhere, or without it.
QString addressLauncher() {
    const QString platform = QGuiApplication::platformName();
    if (platform != "xcb" && platform != "offscreen") return {};
    return QStandardPaths::findExecutable("xdg-open");
}

// A launcher still running after the wait is left to end on its own, and
// deletes itself then: stopping it could take the program it started along.
bool launchAddress(const QString& launcher, const QUrl& url) {
    auto* process = new QProcess;
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->start(launcher, {url.toString(QUrl::FullyEncoded)});
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    if (!process->waitForFinished(kLauncherAnswerMilliseconds)) return true;
    return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}

bool openAddress(const QUrl& url) {
    const QString launcher = addressLauncher();
    return launcher.isEmpty() ? QDesktopServices::openUrl(url) : launchAddress(launcher, url);
}

} // namespace

int32_t ShellOpen(const QString& target, const QString& parameters, bool wait) {
    const QString trimmed = target.trimmed();
    if (trimmed.isEmpty()) return -1;
    const QUrl url(trimmed, QUrl::StrictMode);
    if (isWebAddress(url)) return openAddress(url) ? 0 : -1;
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
