// Files by handle over POSIX descriptors, with run-time error numbers.
// Each handle keeps its own position, so reads and writes never disturb
// another handle open on the same file.

#include "platform/kernel/files.h"

#include "platform/kernel/errors.h"
#include "platform/text/blanks.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <utility>

namespace platform::kernel {
namespace {

struct OpenFile {
    int descriptor = -1;
    int64_t position = 0;
};

struct HandleTable {
    std::unordered_map<FileHandle, OpenFile> files;
    FileHandle nextHandle = 1;
};

// What the failing-write seam has left to let through and to fail.
struct WriteFailures {
    int64_t skip = 0;
    int64_t fail = 0;
};

WriteFailures& writeFailures() {
    static WriteFailures failures;
    return failures;
}

// Whether the seam fails this write.
bool seamFailsWrite() {
    WriteFailures& failures = writeFailures();
    if (failures.fail == 0) return false;
    if (failures.skip > 0) {
        --failures.skip;
        return false;
    }
    --failures.fail;
    return true;
}

HandleTable& handleTable() {
    static HandleTable table;
    return table;
}

OpenFile* findFile(FileHandle handle) {
    auto& files = handleTable().files;
    const auto it = files.find(handle);
    return it == files.end() ? nullptr : &it->second;
}

// Flushes a folder's entries, so a rename in it survives a power cut.
void syncFolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

int openFlags(FileMode mode) {
    switch (mode) {
    case FileMode::Read: return O_RDONLY;
    case FileMode::ReadWrite: return O_RDWR | O_CREAT;
    case FileMode::Replace: return O_WRONLY | O_CREAT | O_TRUNC;
    }
    return O_RDONLY;
}

// Takes the lock without waiting; 0 or the error number of a refusal.
int32_t lockDescriptor(int descriptor, FileLock lock) {
    if (lock == FileLock::None) return kNoError;
    const int operation = (lock == FileLock::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    while (::flock(descriptor, operation) != 0) {
        if (errno == EINTR) continue;
        return errno == EWOULDBLOCK ? kPermissionDenied : errorFromErrno(errno);
    }
    return kNoError;
}

// A replacement's temporary file: the target's name hidden and tagged, then
// the six letters and digits mkstemp puts in place of its X's.
constexpr std::string_view kTemporaryTag = ".trellisande-";
constexpr std::string_view kTemporaryLetters = "XXXXXX";

std::string temporaryPrefix(const std::string& targetName) { return "." + targetName + std::string(kTemporaryTag); }

bool isTemporaryName(const std::string& name, const std::string& prefix) {
    return name.size() == prefix.size() + kTemporaryLetters.size() && name.starts_with(prefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](unsigned char letter) { return std::isalnum(letter) != 0; });
}

// Creates a new temporary file beside the target and locks it; its
// descriptor, or -1 with errno set. A cleaner that came upon the file in the
// moment between its creation and its lock may have removed it: then
// another is made.
int createLockedTemporary(const std::string& targetPath, std::string& tempPath) {
    namespace fs = std::filesystem;
    constexpr int kAttempts = 100;
    const fs::path target(targetPath);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        tempPath = (target.parent_path() / temporaryPrefix(target.filename().string())).string() +
                   std::string(kTemporaryLetters);
        const int descriptor = ::mkostemp(tempPath.data(), O_CLOEXEC);
        if (descriptor < 0) return -1;
        // A file system without locks leaves the file unlocked, and its cleaners can lock none either.
        while (::flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
        }
        struct stat info {};
        if (::fstat(descriptor, &info) == 0 && info.st_nlink > 0) return descriptor;
        ::close(descriptor);
    }
    errno = EEXIST;
    return -1;
}

// Removes the file when it is a plain file whose lock no one holds, and the
// name still names the file locked.
void removeIfStale(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return;
    struct stat opened {};
    struct stat named {};
    if (::fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
        ::unlink(path.c_str());
    }
    ::close(descriptor);
}

} // namespace

std::string makeFullPath(std::string_view folder, std::string_view fileName) {
    std::string path(text::trimBlanks(folder));
    std::string_view name = text::trimBlanks(fileName);
    if (path.empty() || path.back() != '/') path += '/';
    if (!name.empty() && name.front() == '/') name.remove_prefix(1);
    path += name;
    return path;
}

int32_t openFile(const std::string& path, FileMode mode, FileHandle& handle, FileLock lock) {
    handle = 0;
    if (path.empty()) return kBadFileName;
    const int flags = openFlags(mode) | O_CLOEXEC;
    // Opening for reading or updating uses a file that differs only in case
    // rather than creating a second one beside it.
    const std::string onDisk = mode == FileMode::Replace ? path : pathAsOnDisk(path);
    const int descriptor = ::open(onDisk.c_str(), flags, 0644);
    if (descriptor < 0) {
        const int error = errno;
        // A missing folder on the way is "path not found", not "file not found".
        if (error == ENOENT) {
            const auto slash = path.find_last_of('/');
            struct stat info {};
            if (slash != std::string::npos && slash > 0 && ::stat(path.substr(0, slash).c_str(), &info) != 0) {
                return kPathNotFound;
            }
        }
        return errorFromErrno(error);
    }
    struct stat info {};
    if (::fstat(descriptor, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(descriptor);
        return kPathFileAccessError;
    }
    if (const int32_t refused = lockDescriptor(descriptor, lock); refused != kNoError) {
        ::close(descriptor);
        return refused;
    }
    auto& table = handleTable();
    handle = table.nextHandle++;
    if (table.nextHandle <= 0) table.nextHandle = 1;
    table.files[handle] = OpenFile{descriptor, 0};
    return kNoError;
}

int32_t closeFile(FileHandle handle) {
    auto& files = handleTable().files;
    const auto it = files.find(handle);
    if (it == files.end()) return kBadFileNameOrNumber;
    const int result = ::close(it->second.descriptor);
    files.erase(it);
    return result == 0 ? kNoError : errorFromErrno(errno);
}

int32_t readFile(FileHandle handle, void* buffer, int64_t count) {
    OpenFile* file = findFile(handle);
    if (!file) return kBadFileNameOrNumber;
    if (count < 0) return kIllegalFunctionCall;
    const int64_t length = fileLength(handle);
    if (length < 0) return kDeviceIoError;
    if (count > length - file->position) return kInputPastEnd;
    auto* bytes = static_cast<char*>(buffer);
    int64_t done = 0;
    while (done < count) {
        const ssize_t got = ::pread(file->descriptor, bytes + done, static_cast<size_t>(count - done),
                                    file->position + done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errorFromErrno(errno);
        if (got == 0) return kInputPastEnd;
        done += got;
    }
    file->position += count;
    return kNoError;
}

int32_t writeFile(FileHandle handle, const void* buffer, int64_t count) {
    OpenFile* file = findFile(handle);
    if (!file) return kBadFileNameOrNumber;
    if (count < 0) return kIllegalFunctionCall;
    if (seamFailsWrite()) return kDeviceIoError;
    const auto* bytes = static_cast<const char*>(buffer);
    int64_t done = 0;
    while (done < count) {
        const ssize_t put = ::pwrite(file->descriptor, bytes + done, static_cast<size_t>(count - done),
                                     file->position + done);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return errno == EBADF ? kBadFileMode : errorFromErrno(errno);
        done += put;
    }
    file->position += count;
    return kNoError;
}

int32_t seekFile(FileHandle handle, int64_t offset) {
    OpenFile* file = findFile(handle);
    if (!file) return kBadFileNameOrNumber;
    if (offset < 0) return kIllegalFunctionCall;
    file->position = offset;
    return kNoError;
}

int64_t filePosition(FileHandle handle) {
    const OpenFile* file = findFile(handle);
    return file ? file->position : -1;
}

int64_t fileLength(FileHandle handle) {
    const OpenFile* file = findFile(handle);
    struct stat info {};
    if (!file || ::fstat(file->descriptor, &info) != 0) return -1;
    return info.st_size;
}

int32_t flushFile(FileHandle handle) {
    const OpenFile* file = findFile(handle);
    if (!file) return kBadFileNameOrNumber;
    return ::fsync(file->descriptor) == 0 ? kNoError : errorFromErrno(errno);
}

int32_t truncateFile(FileHandle handle, int64_t length) {
    const OpenFile* file = findFile(handle);
    if (!file) return kBadFileNameOrNumber;
    if (length < 0) return kIllegalFunctionCall;
    while (::ftruncate(file->descriptor, static_cast<off_t>(length)) != 0) {
        if (errno == EINTR) continue;
        return errno == EBADF || errno == EINVAL ? kBadFileMode : errorFromErrno(errno);
    }
    return kNoError;
}

std::string pathAsOnDisk(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path wanted(path);
    if (fs::exists(wanted, error) || !wanted.has_filename()) return path;
    const fs::path folder = wanted.has_parent_path() ? wanted.parent_path() : fs::path(".");
    const std::string name = wanted.filename().string();
    for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator(); it.increment(error)) {
        const std::string found = it->path().filename().string();
        if (found.size() == name.size() && ::strncasecmp(found.c_str(), name.c_str(), name.size()) == 0) {
            return (wanted.parent_path() / found).string();
        }
    }
    return path;
}

void failWritesAfter(int64_t skip, int64_t fail) { writeFailures() = {skip, fail}; }

bool fileExists(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

ScopedFile::~ScopedFile() {
    if (m_handle != 0) closeFile(m_handle);
}

int32_t ScopedFile::open(const std::string& path, FileMode mode, FileLock lock) {
    if (m_handle != 0) closeFile(release());
    return openFile(path, mode, m_handle, lock);
}

FileHandle ScopedFile::release() {
    const FileHandle handle = m_handle;
    m_handle = 0;
    return handle;
}

ReplacingFile::ReplacingFile(std::string targetPath) : m_targetPath(std::move(targetPath)) {}

ReplacingFile::~ReplacingFile() {
    if (m_file.handle() != 0) {
        closeFile(m_file.release());
        ::unlink(m_tempPath.c_str());
    }
    releaseLock();
}

void ReplacingFile::releaseLock() {
    if (m_lockDescriptor >= 0) ::close(m_lockDescriptor);
    m_lockDescriptor = -1;
}

int32_t ReplacingFile::open() {
    removeStaleReplacements(m_targetPath);
    m_lockDescriptor = createLockedTemporary(m_targetPath, m_tempPath);
    if (m_lockDescriptor < 0) {
        const int error = errno;
        return error == ENOENT ? kPathNotFound : errorFromErrno(error);
    }
    // mkstemp makes the file private; the finished file keeps the rights of
    // the file it replaces, or gets the usual ones.
    struct stat existing {};
    if (::stat(m_targetPath.c_str(), &existing) == 0) {
        ::fchmod(m_lockDescriptor, existing.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(m_lockDescriptor, 0666 & ~mask);
    }
    const int32_t error = m_file.open(m_tempPath, FileMode::ReadWrite);
    if (error != kNoError) {
        ::unlink(m_tempPath.c_str());
        releaseLock();
    }
    return error;
}

// The lock is held until the temporary file is renamed or removed: a lock
// given up before would let another process take the file for a stale one.
int32_t ReplacingFile::commit() {
    if (m_file.handle() == 0) return kBadFileNameOrNumber;
    int32_t error = flushFile(m_file.handle());
    const int32_t closeError = closeFile(m_file.release());
    if (error == kNoError) error = closeError;
    if (error == kNoError && ::rename(m_tempPath.c_str(), m_targetPath.c_str()) != 0) {
        error = errorFromErrno(errno);
    }
    if (error == kNoError) syncFolderOf(m_targetPath);
    if (error != kNoError) ::unlink(m_tempPath.c_str());
    releaseLock();
    return error;
}

void removeStaleReplacements(const std::string& targetPath) {
    namespace fs = std::filesystem;
    const fs::path target(targetPath);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string prefix = temporaryPrefix(target.filename().string());
    std::error_code error;
    for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator(); it.increment(error)) {
        if (isTemporaryName(it->path().filename().string(), prefix)) removeIfStale(it->path().string());
    }
}

int32_t replaceFileContents(std::string targetPath, const void* bytes, int64_t count) {
    ReplacingFile file(std::move(targetPath));
    if (const int32_t error = file.open(); error != kNoError) return error;
    if (const int32_t error = writeFile(file.handle(), bytes, count); error != kNoError) return error;
    return file.commit();
}

} // namespace platform::kernel
