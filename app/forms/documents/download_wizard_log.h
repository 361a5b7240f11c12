// The download wizard's log: finished lines newest first and one unfinished
// line, read from and written to "Download Wizard Log.txt".
#pragma once

#include <QString>
#include <QStringList>

namespace documents {

class DownloadWizardLog {
public:
    // The lines read when the window opens: the file's first lines, in order.
    static constexpr int kLinesRead = 101;

    // With finish the unfinished line plus the text becomes the newest
    // finished line and the unfinished line empties; else the text becomes
    // the unfinished line.
    void AddLogText(const QString& text, bool finish);
    // The unfinished line (when any) above the finished lines.
    QString Text() const;
    const QString& Unfinished() const { return m_unfinished; }
    const QStringList& Finished() const { return m_finished; }
    // True once a line was finished since the log was made.
    bool Changed() const { return m_changed; }

    // Appends the file's first kLinesRead lines below the finished lines; a
    // missing or unreadable file adds nothing.
    void Read(const QString& path);
    // Writes the finished lines as the whole file; false when it cannot.
    bool Write(const QString& path) const;

private:
    QStringList m_finished;
    QString m_unfinished;
    bool m_changed = false;
};

// "Download Wizard Log.txt" in the user's data folder's "Program Files": the
// log is the user's own, as the downloads it tells of are.
QString DownloadWizardLogPath();

} // namespace documents
