// Following the library folder for what other programs change in it, another
// running copy of this one above all: the folder, each of its libraries and
// the shown library's file are watched, and a burst of changes is taken in
// as one once it has settled.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

namespace symbols {

class LibraryWatch : public QObject {
public:
    // `changed` runs once a burst of changes has settled, told whether the
    // shown library's file changed; never while a modal window or a pressed
    // mouse button holds the user, nor within itself.
    LibraryWatch(std::function<void(bool shownChanged)> changed, QObject* parent);

    // Watches the folder, its libraries and the shown library's file (empty
    // for none) from now on, taking the file as it is now as the one shown:
    // called before the file is read, so that a change made meanwhile is
    // taken in next.
    void follow(const QString& folder, const QString& shownFile);
    // Has `changed` run again a little later, for a change of the shown file
    // where `shown` says so: another program's write held a file.
    void retryLater(bool shown);

private:
    // The shown file's size and time of its last write; none without the file.
    using FileStamp = std::optional<std::pair<std::uintmax_t, std::filesystem::file_time_type>>;
    static FileStamp stampOf(const QString& path);

    void noticed(const QString& path);
    void settled();
    void watchFolder();

    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    std::function<void(bool)> m_changed;
    QString m_folder;
    QString m_shownFile;
    FileStamp m_shownStamp;
    bool m_retryShown = false;
    bool m_running = false;
};

} // namespace symbols
