// The claims of the copies' window places: a note of the place in each
// instance folder, read and written under a lock file in the folder above.

#include "app/base/window_place_claims.h"

#include "app/base/instance_temp_folder.h"
#include "app/base/local_path.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QList>
#include <QSaveFile>
#include <chrono>
#include <cerrno>
#include <optional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace shell {
namespace {

constexpr const char* kClaimFileName = "window.place";
constexpr const char* kClaimsLockName = "window-places.lock";
// The longest a copy waits for another's choice (a moment's work); past it,
// it chooses without the lock rather than not start.
constexpr std::chrono::seconds kMostLockWait{2};
constexpr std::chrono::milliseconds kLockRetry{10};
// A note holds two numbers; anything longer is not one.
constexpr qint64 kLongestNote = 64;

// The lock the copies share while one of them chooses, held while it lives.
class ClaimsLock {
public:
    explicit ClaimsLock(const QString& sharedFolder) {
        const std::string path = localPath(CombinePath(sharedFolder, kClaimsLockName));
        m_descriptor = ::open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
        const auto giveUp = std::chrono::steady_clock::now() + kMostLockWait;
        while (m_descriptor >= 0 && ::flock(m_descriptor, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() > giveUp) release();
            else std::this_thread::sleep_for(kLockRetry);
        }
    }
    ~ClaimsLock() { release(); }
    ClaimsLock(const ClaimsLock&) = delete;
    ClaimsLock& operator=(const ClaimsLock&) = delete;

private:
    void release() {
        if (m_descriptor >= 0) ::close(m_descriptor);
        m_descriptor = -1;
    }

    int m_descriptor = -1;
};

// The place the instance of the folder claimed; none when its note is
// missing or is not two whole numbers.
std::optional<QPoint> claimedPlace(const QString& folder) {
    QFile note(CombinePath(folder, kClaimFileName));
    if (!note.open(QIODevice::ReadOnly)) return std::nullopt;
    const QList<QByteArray> numbers = note.read(kLongestNote).simplified().split(' ');
    if (numbers.size() != 2) return std::nullopt;
    bool across = false;
    bool down = false;
    const QPoint place(numbers[0].toInt(&across), numbers[1].toInt(&down));
    if (!across || !down) return std::nullopt;
    return place;
}

// Without the note the copy still opens; only a later copy may then open on it.
void noteClaim(const QString& ownFolder, QPoint place) {
    QSaveFile note(CombinePath(ownFolder, kClaimFileName));
    if (!note.open(QIODevice::WriteOnly)) return;
    note.write(QByteArray::number(place.x()) + ' ' + QByteArray::number(place.y()) + '\n');
    note.commit();
}

} // namespace

int32_t ClaimWindowCascadeStep(QPoint base, int32_t stepPixels, int32_t mostSteps) {
    const QString own = Program().instanceLock.folder();
    if (own.isEmpty()) return 0;
    const ClaimsLock lock(QFileInfo(own).path());
    QList<QPoint> taken;
    for (const QString& folder : OtherLiveInstanceFolders()) {
        if (const std::optional<QPoint> place = claimedPlace(folder)) taken.append(*place);
    }
    const auto placeOf = [&](int32_t step) { return base + QPoint(step, step) * stepPixels; };
    int32_t step = 0;
    while (step < mostSteps && taken.contains(placeOf(step))) ++step;
    noteClaim(own, placeOf(step));
    return step;
}

} // namespace shell
