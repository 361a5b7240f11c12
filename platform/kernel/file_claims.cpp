// File claims as open-file-description locks on one byte far past any data:
// they conflict between descriptions (so between two claims of one process
// too) and never with the whole-file flock locks of reads and writes.

#include "platform/kernel/file_claims.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <unistd.h>
#include <utility>

namespace platform::kernel {
namespace {

constexpr off_t kClaimByte = std::numeric_limits<off_t>::max() - 1;

struct flock claimRange(short type) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = kClaimByte;
    range.l_len = 1;
    return range;
}

// An exclusive claim writes its lock, which needs a descriptor open for
// writing; a file the user may only read is claimed through a test alone.
int openForClaim(const std::string& path, ClaimKind kind) {
    if (kind == ClaimKind::Exclusive) {
        const int descriptor = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (descriptor >= 0 || (errno != EACCES && errno != EROFS)) return descriptor;
    }
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

bool noLocksKept(int error) { return error == EINVAL || error == ENOLCK || error == EOPNOTSUPP; }

// Whether another description holds a lock against a writer's.
bool othersHoldClaims(int descriptor) {
    struct flock range = claimRange(F_WRLCK);
    if (::fcntl(descriptor, F_OFD_GETLK, &range) != 0) return false;
    return range.l_type != F_UNLCK;
}

// Locks the claim byte without waiting; false when another description holds
// a lock against it.
bool lockClaim(int descriptor, ClaimKind kind, bool writable) {
    if (kind == ClaimKind::Exclusive && !writable) return !othersHoldClaims(descriptor);
    struct flock range = claimRange(kind == ClaimKind::Shared ? F_RDLCK : F_WRLCK);
    while (::fcntl(descriptor, F_OFD_SETLK, &range) != 0) {
        if (errno == EINTR) continue;
        return noLocksKept(errno);
    }
    return true;
}

} // namespace

FileClaim::~FileClaim() { release(); }

FileClaim::FileClaim(FileClaim&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}

FileClaim& FileClaim::operator=(FileClaim&& other) noexcept {
    if (this != &other) {
        release();
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

ClaimResult FileClaim::take(const std::string& path, ClaimKind kind) {
    release();
    const int descriptor = openForClaim(path, kind);
    if (descriptor < 0) return ClaimResult::Unopened;
    const bool writable = (::fcntl(descriptor, F_GETFL) & O_ACCMODE) == O_RDWR;
    if (!lockClaim(descriptor, kind, writable)) {
        ::close(descriptor);
        return ClaimResult::ClaimedElsewhere;
    }
    m_descriptor = descriptor;
    return ClaimResult::Claimed;
}

// Closing the description ends its lock.
void FileClaim::release() {
    if (m_descriptor < 0) return;
    ::close(m_descriptor);
    m_descriptor = -1;
}

} // namespace platform::kernel
