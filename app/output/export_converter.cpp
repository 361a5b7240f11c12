// Finding and running the DWG converter: its path from the main INI file, its
// argument list, and the wait for it with a time limit and a checked result.
#include "app/output/export_converter.h"

#include "app/base/events.h"
#include "app/base/export_converter_setting.h"
#include "app/base/paths.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

namespace output {

namespace {

// How often the wait lets the window system run.
constexpr int kConverterPollMs = 50;

QString converterText(const QString& what) {
    return QStringLiteral("The converter '") + QLatin1String(kExportConverterName) + QStringLiteral("' ") + what;
}

// Waits for the end, events processed; false after the limit.
bool waitForConverter(QProcess& process, int32_t timeLimitMs) {
    // The clock starts only after the process has started, so time spent in waitForStarted does
    // not count towards the limit.
    QElapsedTimer clock;
    clock.start();
    while (!process.waitForFinished(kConverterPollMs)) {
        // waitForFinished also gives false for a process that has already ended; without this test
        // such a run would be polled until the limit and reported as a timeout.
        if (process.state() == QProcess::NotRunning) return true;
        shell::ProcessPendingEvents();
        // Tested once per poll, so the wait can overrun the limit by a poll and the time the
        // events take.
        if (clock.elapsed() >= timeLimitMs) return false;
    }
    return true;
}

// The crash test comes first because an exit code means something only after a normal exit.
ConverterResult converterResult(const QProcess& process, const QString& dwgPath) {
    if (process.exitStatus() == QProcess::CrashExit) {
        return {ConverterOutcome::Failed, converterText("stopped unexpectedly.")};
    }
    if (process.exitCode() != 0) {
        return {ConverterOutcome::Failed,
                converterText(QStringLiteral("ended with the exit code %1.").arg(process.exitCode()))};
    }
    // The size of a missing file is 0, so this catches both no file and an empty one.
    if (QFileInfo(dwgPath).size() <= 0) return {ConverterOutcome::Failed, converterText("wrote no drawing.")};
    return {ConverterOutcome::Converted, {}};
}

} // namespace

QString ExportConverterPath() {
    const QString folder = shell::ExportConverterFolder();
    if (folder.isEmpty()) return {};
    return shell::CombinePath(folder, QLatin1String(kExportConverterName));
}

bool IsExportConverter(const QString& path) {
    const QFileInfo file(path);
    // The isFile test is needed because folders can carry the execute permission too.
    return !path.isEmpty() && file.isFile() && file.isExecutable();
}

QStringList ExportConverterArguments(const QString& dxfPath, const QString& dwgPath, int32_t versionCode) {
    QStringList arguments{dxfPath, dwgPath, QString::number(versionCode)};
    for (const char* value : {"0", "0", "0", "0", "0", "1", "0"}) arguments << QLatin1String(value);
    return arguments;
}

ConverterResult RunExportConverter(const QString& program, const QStringList& arguments, const QString& dwgPath,
                                   int32_t timeLimitMs) {
    QProcess process;
    // With null devices the converter reads end of file at once instead of waiting for input, and
    // its output is not collected in memory.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted()) return {ConverterOutcome::NotStarted, process.errorString()};
    if (!waitForConverter(process, timeLimitMs)) {
        // The wait after the kill lets the process end before the QProcess is destroyed.
        process.kill();
        process.waitForFinished();
        // Dividing by 1000.0 keeps fractions: 1500 ms reads as 1.5 seconds.
        return {ConverterOutcome::Failed,
                converterText(QStringLiteral("did not finish within %1 seconds and was stopped.")
                                  .arg(timeLimitMs / 1000.0))};
    }
    return converterResult(process, dwgPath);
}

} // namespace output
