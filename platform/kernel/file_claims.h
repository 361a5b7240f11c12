// Claims between running copies of the program on a file they show: a copy
// showing a file holds a shared claim on it, and one about to rename or remove
// it takes the exclusive claim first, which fails while another copy shows it.
#pragma once

#include <string>

namespace platform::kernel {

enum class ClaimKind {
    Shared,
    Exclusive,
};

enum class ClaimResult {
    Claimed,
    // Another claimant holds a claim against this one.
    ClaimedElsewhere,
    // The file could not be opened (missing, unreadable): nothing is claimed.
    Unopened,
};

// One claim, held from take() until release() or its end. Claims bind only
// claims: they are kept apart from the locks that reads and writes take, so a
// copy showing a file still reads and writes it. Two FileClaim objects are
// two claimants, also in one process. It moves but does not copy.
class FileClaim {
public:
    FileClaim() = default;
    ~FileClaim();
    FileClaim(FileClaim&& other) noexcept;
    FileClaim& operator=(FileClaim&& other) noexcept;
    FileClaim(const FileClaim&) = delete;
    FileClaim& operator=(const FileClaim&) = delete;

    // Lets go of a claim held before, then claims the existing file without
    // waiting. A file system that keeps no locks grants every claim.
    ClaimResult take(const std::string& path, ClaimKind kind);
    void release();
    bool held() const { return m_descriptor >= 0; }

private:
    int m_descriptor = -1;
};

} // namespace platform::kernel
