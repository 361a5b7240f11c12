// Files by handle: open, read, write and seek with 0-based positions.
// Handles are non-zero 32-bit ids, so they can cross library boundaries and be
// stored in 32-bit record fields. Every failure is a run-time error number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::kernel {

using FileHandle = int32_t;

enum class FileMode {
    Read,        // existing file, read only
    ReadWrite,   // read and write; created when missing, never truncated
    Replace,     // write only; created, or truncated to empty
};

// Advisory locks between opens of the program's own files: readers that let
// other readers in take a shared lock, a file changed in place is held
// exclusively. An open whose lock another open holds against it fails with 70
// (permission denied), which callers report as the file being in use by
// another user or locked. Opens without a lock ignore locks.
enum class FileLock {
    None,
    Shared,
    Exclusive,
};

// Joins a folder and a file name: both trimmed of blanks, one separator
// between them, one leading separator of the name dropped.
std::string makeFullPath(std::string_view folder, std::string_view fileName);

// Opens a file. Returns 0 and sets handle, or an error number (53, 76, 70, ...).
int32_t openFile(const std::string& path, FileMode mode, FileHandle& handle, FileLock lock = FileLock::None);

// Closes a handle; 52 for a handle that is not open.
int32_t closeFile(FileHandle handle);

// Reads exactly count bytes at the current position and advances it. When fewer
// bytes remain, nothing is consumed and 62 (input past end) is returned.
int32_t readFile(FileHandle handle, void* buffer, int64_t count);

// Writes count bytes at the current position and advances it.
int32_t writeFile(FileHandle handle, const void* buffer, int64_t count);

// Moves the current position to a 0-based offset (may lie past the end).
int32_t seekFile(FileHandle handle, int64_t offset);

// The 0-based current position, or -1 for a handle that is not open.
int64_t filePosition(FileHandle handle);

// The file's length in bytes, or -1 for a handle that is not open.
int64_t fileLength(FileHandle handle);

// Flushes written data to the disk.
int32_t flushFile(FileHandle handle);

// Cuts the file to length bytes (or extends it with zeros); the current
// position stays where it was.
int32_t truncateFile(FileHandle handle, int64_t length);

bool fileExists(const std::string& path);

// A seam for tests of failures part-way through a change: the next `skip`
// writes (writeFile calls) succeed, the `fail` after them fail with 57
// (device I/O error) without writing, and later ones succeed again.
void failWritesAfter(int64_t skip, int64_t fail);

// System files are found by their exact name, falling back to a name that
// differs only in letter case in the same folder. Returns the path as spelled
// on disk, or the path unchanged when nothing matches.
std::string pathAsOnDisk(const std::string& path);

// Closes the handle when it goes out of scope.
class ScopedFile {
public:
    ScopedFile() = default;
    explicit ScopedFile(FileHandle handle) : m_handle(handle) {}
    ~ScopedFile();
    ScopedFile(const ScopedFile&) = delete;
    ScopedFile& operator=(const ScopedFile&) = delete;

    int32_t open(const std::string& path, FileMode mode, FileLock lock = FileLock::None);
    FileHandle handle() const { return m_handle; }
    FileHandle release();

private:
    FileHandle m_handle = 0;
};

// Writes a file so that the target is never left half-written: everything goes
// to a temporary file in the target's folder, and commit() flushes it and
// renames it over the target. Without a commit the temporary file is removed.
// The temporary file is named ".<target's name>.trellisande-XXXXXX" and its
// writer holds an advisory lock on it from its creation until it is renamed
// or removed, so that one whose writer died (a process killed mid-save) is
// told from one that a live writer, in any process, still writes.
class ReplacingFile {
public:
    explicit ReplacingFile(std::string targetPath);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Removes what earlier replacements of the target left behind, then
    // creates the temporary file; 0 or an error number.
    int32_t open();
    FileHandle handle() const { return m_file.handle(); }
    // Flushes, closes and renames over the target; 0 or an error number.
    int32_t commit();

private:
    void releaseLock();

    std::string m_targetPath;
    std::string m_tempPath;
    ScopedFile m_file;
    // The descriptor holding the temporary file's lock, -1 when none.
    int m_lockDescriptor = -1;
};

// Removes the temporary files of replacements of the target whose writers are
// gone: those named as a ReplacingFile names them whose lock is free. Others'
// files, and those a live writer holds, stay.
void removeStaleReplacements(const std::string& targetPath);

// Replaces the file with the bytes through a ReplacingFile; 0 or an error number.
int32_t replaceFileContents(std::string targetPath, const void* bytes, int64_t count);

} // namespace platform::kernel
