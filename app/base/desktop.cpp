// ShellOpen over QDesktopServices and QProcess, with xdg-open run directly
// where its answer about an address or a document would otherwise be lost.

#include "app/base/desktop.h"

#include "app/base/program_state.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <memory>

namespace shell {
namespace {

constexpr int kProcessPollMilliseconds = 1;
// How long the desktop's launcher may take to answer. One still running then
// has handed the target to a program that stays open: that counts as opened.
// Looking through every way to open a file takes xdg-open seconds on a busy
// machine before it says it found none.
constexpr int kLauncherAnswerMilliseconds = 10000;
constexpr int kNoLimit = -1;

// A URL with a scheme of more than one letter, so that neither a path nor a
// drive-lettered name is taken for an address.
bool isWebAddress(const QUrl& url) { return url.isValid() && url.scheme().size() > 1 && !url.isLocalFile(); }

// Waits for the started process while window events go on, at most the
// limit (kNoLimit: until it ends); false when it still runs then.
bool endsWithinWhileEventsGoOn(QProcess& process, int limitMilliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!process.waitForFinished(kProcessPollMilliseconds)) {
        if (process.state() == QProcess::NotRunning) return true;
        if (limitMilliseconds != kNoLimit && clock.elapsed() >= limitMilliseconds) return false;
        QCoreApplication::processEvents();
    }
    return true;
}

int32_t startProgram(const QString& program, const QString& parameters, bool wait) {
    const QStringList arguments = QProcess::splitCommand(parameters);
    if (!wait) return QProcess::startDetached(program, arguments) ? 0 : -1;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted()) return -1;
    endsWithinWhileEventsGoOn(process, kNoLimit);
    return 0;
}

// On X11 and offscreen, Qt hands an address or a document to xdg-open and
// reports success as soon as it has started, whatever it then finds: there
// the program runs xdg-open itself, to read its exit code. Empty elsewhere,
// or without it.
QString desktopLauncher() {
    const QString platform = QGuiApplication::platformName();
    if (platform != "xcb" && platform != "offscreen") return {};
    return QStandardPaths::findExecutable("xdg-open");
}

// A launcher still running after the wait is left to end on its own, and
// deletes itself then: stopping it could take the program it started along.
// A document goes by its path.
bool launch(const QString& launcher, const QUrl& url) {
    auto process = std::make_unique<QProcess>();
    process->start(launcher, {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    if (!process->waitForStarted()) return false;
    if (!endsWithinWhileEventsGoOn(*process, kLauncherAnswerMilliseconds)) {
        QProcess* running = process.release();
        QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
        return true;
    }
    return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}

// True when a program took the address or the document.
bool openWithDesktop(const QUrl& url) {
    const QString launcher = desktopLauncher();
    return launcher.isEmpty() ? QDesktopServices::openUrl(url) : launch(launcher, url);
}

} // namespace

int32_t ShellOpen(const QString& target, const QString& parameters, bool wait) {
    const QString trimmed = target.trimmed();
    if (trimmed.isEmpty()) return -1;
    const QUrl url(trimmed, QUrl::StrictMode);
    if (isWebAddress(url)) return openWithDesktop(url) ? 0 : -1;
    const QFileInfo file(url.isLocalFile() ? url.toLocalFile() : trimmed);
    if (!file.exists()) return -1;
    if (file.isFile() && file.isExecutable()) return startProgram(file.absoluteFilePath(), parameters, wait);
    return openWithDesktop(QUrl::fromLocalFile(file.absoluteFilePath())) ? 0 : -1;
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
    return openWithDesktop(QUrl::fromLocalFile(file.absoluteFilePath())) ? 0 : -1;
}

} // namespace shell
