// The download tests' HTTP server: download_server.py on Debian's Python,
// serving a folder on 127.0.0.1, started and stopped with bounded waits.
#pragma once

#include "tests/support/deadline.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace testing_support {

class DownloadServer {
public:
    struct Options {
        QStringList throttledFiles;   // file names sent slowly
        QStringList redirectedPaths;  // request paths answered with a redirect
    };

    // Serves the folder; the request log goes beside it as logFile.
    DownloadServer(const QString& folder, const QString& logFile, const Options& options = {}) : m_log(logFile) {
        QStringList arguments{scriptPath(), folder, logFile};
        for (const QString& name : options.throttledFiles) arguments << "--throttle" << name;
        for (const QString& path : options.redirectedPaths) arguments << "--redirect" << path;
        m_process.start("/usr/bin/python3", arguments);
        if (!m_process.waitForStarted(kOutsideProgramDeadlineMs)) return;
        while (!m_process.canReadLine() && m_process.waitForReadyRead(kOutsideProgramDeadlineMs)) {
        }
        m_port = QString::fromUtf8(m_process.readLine()).trimmed().toInt();
    }
    ~DownloadServer() {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.terminate();
        if (!m_process.waitForFinished(kOutsideProgramDeadlineMs)) {
            m_process.kill();
            m_process.waitForFinished(kOutsideProgramDeadlineMs);
        }
    }
    DownloadServer(const DownloadServer&) = delete;
    DownloadServer& operator=(const DownloadServer&) = delete;

    bool running() const { return m_port > 0; }
    // "http://127.0.0.1:<port>".
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    // The request paths in the order they came.
    QStringList requests() const {
        QFile log(m_log);
        if (!log.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    static QString scriptPath() { return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/download_server.py"; }

    QProcess m_process;
    QString m_log;
    int m_port = 0;
};

} // namespace testing_support
