// The download wizard's log lines and their file; the file is replaced
// whole, through a temporary file beside it, so it is never half written.

#include "app/forms/documents/download_wizard_log.h"

#include "app/base/data_folders.h"
#include "app/base/file_helpers.h"
#include "app/base/program_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace documents {

void DownloadWizardLog::AddLogText(const QString& text, bool finish) {
    if (!finish) {
        m_unfinished = text;
        return;
    }
    m_finished.prepend(m_unfinished + text);
    m_unfinished.clear();
    m_changed = true;
}

QString DownloadWizardLog::Text() const {
    const QString finished = m_finished.join(QLatin1Char('\n'));
    if (m_unfinished.isEmpty()) return finished;
    return m_finished.isEmpty() ? m_unfinished : m_unfinished + QLatin1Char('\n') + finished;
}

void DownloadWizardLog::Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    QTextStream lines(&file);
    for (int read = 0; read < kLinesRead && !lines.atEnd(); ++read) m_finished.push_back(lines.readLine());
}

bool DownloadWizardLog::Write(const QString& path) const {
    // The folders it makes are the user's alone, as the user's data folder is.
    shell::CreateOwnerOnlyFolder(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    QTextStream lines(&file);
    for (const QString& line : m_finished) lines << line << '\n';
    lines.flush();
    return file.commit();
}

QString DownloadWizardLogPath() {
    return shell::UserDataPath(QDir(shell::Program().ApplicationFolders.ApplicationDataFolder)
                                   .filePath(QStringLiteral("Program Files/Download Wizard Log.txt")));
}

} // namespace documents
