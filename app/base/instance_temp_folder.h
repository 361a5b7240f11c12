// The temporary folder of this running instance: a private folder created
// inside the shared temporary folder and locked while the instance lives, so
// that no instance deletes another's files or offers a live one's autosave
// copy for recovery.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>

namespace shell {

// The open, locked lock file of the instance's folder; closing it gives the
// lock up. It moves but does not copy, and closes the file when it goes.
class InstanceLock {
public:
    InstanceLock() = default;
    InstanceLock(int descriptor, QString folder) : m_descriptor(descriptor), m_folder(std::move(folder)) {}
    ~InstanceLock();
    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // The locked folder; "" when none is held.
    const QString& folder() const { return m_folder; }

private:
    int m_descriptor = -1;
    QString m_folder;
};

// Creates a new private folder inside the shared folder (which must exist)
// and holds its lock until the instance ends or the folder is released.
// "" with the error text when it cannot be made.
QString CreateInstanceTempFolder(const QString& sharedFolder, QString& error);

// Gives up this instance's lock, for tests that start the program again.
void ReleaseInstanceTempFolder();

// The folders of the other instances that live beside this one: those
// beside this instance's own whose locks are held; none without a folder.
QStringList OtherLiveInstanceFolders();

// At exit: removes the folder this instance created, with whatever is left
// in it, and gives up its lock. Only that folder is ever removed; false when
// it could not be (nothing is held, or the removal failed).
bool RemoveInstanceTempFolder();

// Notes in this instance's folder, for as long as it lives, the file a save
// is replacing: should the instance die before the save ends, the next start
// finds the file whose cut save left a temporary file beside it.
class SavingNote {
public:
    explicit SavingNote(const QString& targetPath);
    ~SavingNote();
    SavingNote(const SavingNote&) = delete;
    SavingNote& operator=(const SavingNote&) = delete;

private:
    QString m_notePath;
};

// Removes what the saves noted by instances that are gone left beside their
// files: the temporary files no live writer holds (see
// platform::kernel::removeStaleReplacements).
void RemoveCutSavesLeftovers(const QString& sharedFolder, const QString& ownFolder);

// The autosave copy left by an instance that is gone, the newest one when
// there are several; "" when none. Folders of gone instances that hold no
// copy are removed on the way; folders of live instances are left alone.
QString FindOrphanedAutosaveCopy(const QString& sharedFolder, const QString& ownFolder);

// Notes in this instance's folder that the program is ending on the
// system's word (the end signal, the display gone) and keeps its work.
void NoteWorkKeptAtEnd();

// Whether the instance that left the orphaned copy noted that it kept it at
// its end; otherwise it stopped without closing.
bool WasKeptAtEnd(const QString& copy);

// Moves an orphaned copy into the own folder under the name and removes the
// folder it came from; false, leaving it where it is, when it cannot be moved.
bool AdoptAutosaveCopy(const QString& copy, const QString& ownFolder, const QString& name);

} // namespace shell
