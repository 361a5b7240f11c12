// Private instance folders inside the shared temporary folder, each owned by
// whoever holds the lock on its lock file.

#include "app/base/instance_temp_folder.h"

#include "app/base/file_io.h"
#include "app/base/local_path.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "platform/kernel/files.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace shell {
namespace {

// Gives each running instance a private folder and tells live folders from abandoned ones by
// trying the flock on the lock file inside. CreateInstanceTempFolder stores the held lock in
// Program().instanceLock, and the functions that need the own folder mostly read it from there. At
// a start, the scans pass over the own folder and the live ones. RemoveCutSavesLeftovers has to
// run before FindOrphanedAutosaveCopy, which deletes folders without an autosave copy together
// with their saving notes. WasKeptAtEnd likewise has to be asked before AdoptAutosaveCopy removes
// the copy's folder.
constexpr const char* kLockFileName = "instance.lock";
// mkdtemp needs the six X at the end and replaces them; the part before them must keep matching
// the "instance-*" of the scans below.
constexpr const char* kFolderPattern = "instance-XXXXXX";
constexpr const char* kAutosaveName = "autosave.tmp";
constexpr const char* kSavingNoteName = "saving.txt";
// Left beside the autosave copy when the program ended on the system's word
// and kept the diagram's changes on purpose.
constexpr const char* kKeptAtEndNoteName = "kept-at-end.txt";

// The lock file's descriptor, locked; -1 when another holds the lock or the
// file cannot be opened.
int lockFolder(const QString& folder, bool create) {
    const std::string path = localPath(CombinePath(folder, kLockFileName));
    // O_CLOEXEC matters for the lock: a flock lives as long as any descriptor of the same open
    // file, so a started program that inherited this one would keep the folder looking alive.
    const int descriptor = ::open(path.c_str(), (create ? O_CREAT : 0) | O_RDWR | O_CLOEXEC, 0600);
    if (descriptor < 0) return -1;
    // LOCK_NB makes a held lock fail at once; without it a scan would hang until the other
    // instance ends.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// An instance is gone when its lock can be taken or its folder has no lock file.
bool ownerIsGone(const QString& folder) {
    // Tested apart because lockFolder returns -1 for a missing file as well as for a held lock.
    if (!QFileInfo::exists(CombinePath(folder, kLockFileName))) return true;
    const int descriptor = lockFolder(folder, false);
    // Any failure to open or lock counts as a living owner, so in doubt the folder is left alone.
    if (descriptor < 0) return false;
    ::close(descriptor);
    return true;
}

} // namespace

InstanceLock::~InstanceLock() {
    if (m_descriptor >= 0) ::close(m_descriptor);
}

// The source is left with -1, so its destructor closes nothing; otherwise the lock would be lost
// as soon as a temporary went away.
InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)), m_folder(std::exchange(other.m_folder, QString())) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        // The lock held so far is given up before the new one is taken over; assigning an empty
        // InstanceLock is thus how a lock is released.
        if (m_descriptor >= 0) ::close(m_descriptor);
        m_descriptor = std::exchange(other.m_descriptor, -1);
        m_folder = std::exchange(other.m_folder, QString());
    }
    return *this;
}

QString CreateInstanceTempFolder(const QString& sharedFolder, QString& error) {
    // Not const, because mkdtemp writes the chosen name into this buffer.
    std::string pattern = localPath(CombinePath(sharedFolder, kFolderPattern));
    if (::mkdtemp(pattern.data()) == nullptr) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return {};
    }
    const QString folder = QString::fromLocal8Bit(pattern.c_str());
    const int descriptor = lockFolder(folder, true);
    if (descriptor < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        // A folder that could not be locked would look abandoned to other instances, so it does
        // not stay.
        removeFolderTree(folder);
        return {};
    }
    Program().instanceLock = InstanceLock(descriptor, folder);
    return folder;
}

void ReleaseInstanceTempFolder() { Program().instanceLock = InstanceLock(); }

QStringList OtherLiveInstanceFolders() {
    const QString own = Program().instanceLock.folder();
    if (own.isEmpty()) return {};
    // The shared folder is not stored; it is the parent of the own folder.
    const QString shared = QFileInfo(own).path();
    QStringList live;
    for (const QString& name : folderEntriesMatching(shared, "instance-*", true)) {
        const QString folder = CombinePath(shared, name);
        if (QDir(folder) != QDir(own) && !ownerIsGone(folder)) live.append(folder);
    }
    return live;
}

bool RemoveInstanceTempFolder() {
    const QString folder = Program().instanceLock.folder();
    if (folder.isEmpty()) return false;
    const bool removed = removeFolderTree(folder) == 0;
    // The lock goes even when the removal failed, so a later start can treat what is left as an
    // abandoned folder.
    ReleaseInstanceTempFolder();
    return removed;
}

SavingNote::SavingNote(const QString& targetPath) {
    const QString folder = Program().instanceLock.folder();
    if (folder.isEmpty()) return;
    QFile note(CombinePath(folder, kSavingNoteName));
    // Without the note the save goes on; only a crash's clean-up would miss it.
    if (!note.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    note.write(QByteArray::fromStdString(localPath(targetPath)));
    // Set only once the note is open, so the destructor removes nothing when no note was made.
    m_notePath = note.fileName();
}

SavingNote::~SavingNote() {
    if (!m_notePath.isEmpty()) QFile::remove(m_notePath);
}

void RemoveCutSavesLeftovers(const QString& sharedFolder, const QString& ownFolder) {
    for (const QString& name : folderEntriesMatching(sharedFolder, "instance-*", true)) {
        const QString folder = CombinePath(sharedFolder, name);
        if (QDir(folder) == QDir(ownFolder) || !ownerIsGone(folder)) continue;
        QFile note(CombinePath(folder, kSavingNoteName));
        if (!note.open(QIODevice::ReadOnly)) continue;
        const QByteArray target = note.readAll();
        note.close();
        // The note holds the path in its localPath form, so its bytes are passed on unchanged.
        if (!target.isEmpty()) platform::kernel::removeStaleReplacements(target.toStdString());
        // Removed once handled, so that the next start does not go through the same target again.
        note.remove();
    }
}

QString FindOrphanedAutosaveCopy(const QString& sharedFolder, const QString& ownFolder) {
    QString newest;
    QDateTime newestTime;
    for (const QString& name : folderEntriesMatching(sharedFolder, "instance-*", true)) {
        const QString folder = CombinePath(sharedFolder, name);
        if (QDir(folder) == QDir(ownFolder) || !ownerIsGone(folder)) continue;
        const QFileInfo copy(CombinePath(folder, kAutosaveName));
        if (!copy.isFile()) {
            removeFolderTree(folder);
        } else if (newest.isEmpty() || copy.lastModified() > newestTime) {
            newest = copy.filePath();
            newestTime = copy.lastModified();
        }
    }
    return newest;
}

void NoteWorkKeptAtEnd() {
    const QString& folder = Program().ApplicationFolders.TempFolder;
    if (folder.isEmpty()) return;
    QFile note(CombinePath(folder, kKeptAtEndNoteName));
    if (note.open(QIODevice::WriteOnly)) note.write("ended by the system or a signal\n");
}

bool WasKeptAtEnd(const QString& copy) {
    // Only the note's presence beside the copy counts; its text is not read.
    return QFileInfo::exists(CombinePath(QFileInfo(copy).path(), kKeptAtEndNoteName));
}

bool AdoptAutosaveCopy(const QString& copy, const QString& ownFolder, const QString& name) {
    const QString target = CombinePath(ownFolder, name);
    // QFile::rename refuses to overwrite, so an earlier file of that name has to go first.
    QFile::remove(target);
    if (!QFile::rename(copy, target)) return false;
    // Only after the move has succeeded, since until then this folder still holds the copy.
    removeFolderTree(QFileInfo(copy).path());
    return true;
}

} // namespace shell
