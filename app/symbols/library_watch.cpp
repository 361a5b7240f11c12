// The library folder's watch: editors and the library store replace files by
// writing a new one and renaming it over, which ends the watch of the old
// file, so every notice has the files watched anew, whatever is there now.

#include "app/symbols/library_watch.h"

#include "app/base/local_path.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <system_error>

namespace symbols {
namespace {

// Long enough for a burst of writes of one change, short enough to look immediate.
constexpr int kSettleMilliseconds = 150;
constexpr int kRetryMilliseconds = 400;

} // namespace

LibraryWatch::LibraryWatch(std::function<void(bool shownChanged)> changed, QObject* parent)
    : QObject(parent), m_changed(std::move(changed)) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMilliseconds);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &LibraryWatch::noticed);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &LibraryWatch::noticed);
    connect(&m_settle, &QTimer::timeout, this, &LibraryWatch::settled);
}

void LibraryWatch::follow(const QString& folder, const QString& shownFile) {
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    if (!watched.isEmpty()) m_watcher.removePaths(watched);
    m_folder = folder;
    m_shownFile = shownFile;
    m_shownStamp = stampOf(shownFile);
    watchFolder();
}

void LibraryWatch::retryLater(bool shown) {
    m_retryShown = m_retryShown || shown;
    m_settle.start(kRetryMilliseconds);
}

LibraryWatch::FileStamp LibraryWatch::stampOf(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    const std::filesystem::path file(shell::localPath(path));
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(file, error);
    if (error) return std::nullopt;
    return std::make_pair(size, written);
}

// A file replaced or removed is no longer watched; watchFolder takes it up again.
void LibraryWatch::noticed(const QString& path) {
    if (m_watcher.files().contains(path)) m_watcher.removePath(path);
    m_settle.start(kSettleMilliseconds);
}

void LibraryWatch::settled() {
    if (m_running || QApplication::activeModalWidget() != nullptr || QApplication::mouseButtons() != Qt::NoButton) {
        m_settle.start(kSettleMilliseconds);
        return;
    }
    watchFolder();
    const FileStamp now = stampOf(m_shownFile);
    const bool shownChanged = m_retryShown || now != m_shownStamp;
    m_shownStamp = now;
    m_retryShown = false;
    m_running = true;
    m_changed(shownChanged);
    m_running = false;
}

void LibraryWatch::watchFolder() {
    if (m_folder.isEmpty() || !QFileInfo(m_folder).isDir()) return;
    const QDir folder(m_folder);
    QStringList paths;
    if (!m_watcher.directories().contains(m_folder)) paths << m_folder;
    for (const QString& name : folder.entryList({QStringLiteral("*.slb")}, QDir::Files)) {
        paths << folder.filePath(name);
    }
    if (!m_shownFile.isEmpty() && QFileInfo::exists(m_shownFile)) paths << m_shownFile;
    const QStringList watched = m_watcher.files();
    paths.removeIf([&watched](const QString& path) { return watched.contains(path); });
    paths.removeDuplicates();
    if (!paths.isEmpty()) m_watcher.addPaths(paths);
}

} // namespace symbols
