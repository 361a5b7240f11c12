// Transfers from the download server on libcurl's multi interface, run
// inside the event-processing wait so that windows stay alive meanwhile.

#include "app/documents/downloads/download_transfer.h"

#include "app/base/events.h"
#include "app/base/ini_values.h"
#include "app/base/local_path.h"
#include "app/base/program_state.h"
#include "tr10.h"

#include <QFileInfo>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <curl/curl.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace documents {

// The session's private state, for the transfer routines of this file only.
struct FileTransferAccess {
    // An empty address is what FtpGetFile reads as not connected.
    static void setServer(FileTransfer& transfer, const QString& url) { transfer.m_serverUrl = url; }
    // fetchToFile notes the address before checking it, so a refused one is in the list too.
    static void noteAddress(FileTransfer& transfer, const QString& url) { transfer.m_requested.append(url); }
    // An Abort left from an earlier transfer would end the next one at its first step, so
    // fetchToFile lowers the flag before it starts.
    static void clearAbort(FileTransfer& transfer) { transfer.m_abort = false; }
};

namespace transfers {

// Curl's own limits: a connection must come within this time, and a transfer
// that moves less than a byte a second for the stall time ends.
constexpr long kConnectSeconds = 20;
constexpr long kStallSeconds = 60;
// The longest a transfer may take on the program's clock.
constexpr float kLongestTransferSeconds = 3600;
// The longest sleep in one step of runTransfer; a larger value can make windows answer later.
constexpr int kPollMilliseconds = 10;

struct CurlEasyFree {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct CurlMultiFree {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

// One GET into an open file, with its cap and progress.
struct Fetch {
    // A reference, so the session must outlive the transfer: the callbacks read its abort flag and
    // OnProgress.
    FileTransfer& transfer;
    // Stays -1 in connectTo, which has no body to store.
    int fd = -1;
    QString name;
    // 0 when unknown; reportProgress then passes on the total that libcurl gives.
    int64_t expectedSize = 0;
    // Negative means no cap, while 0 is a real cap that lets no byte through.
    int64_t maxBytes = -1;
    // True when maxBytes is the exact size the file must have.
    bool exactSize = false;
    int64_t written = 0;
    // writeBytes reports both kinds of failure to libcurl in the same way, by returning 0, so
    // these two flags keep the reason for curlFailure.
    bool overCap = false;
    bool writeFailed = false;
};

// libcurl's write callback: returning anything but the full block size ends the transfer with a
// write error. The written count grows only by blocks stored in full.
size_t writeBytes(char* data, size_t size, size_t count, void* user) {
    auto& fetch = *static_cast<Fetch*>(user);
    const auto bytes = static_cast<int64_t>(size * count);
    // Tested before writing, so the file does not grow past the cap: with a cap of 100 and 90
    // written, a block of 20 is refused whole. This also covers answers that announce no length.
    if (fetch.maxBytes >= 0 && fetch.written + bytes > fetch.maxBytes) {
        fetch.overCap = true;
        return 0;
    }
    // write may store only part of a block, so the loop goes on from done; a call interrupted by a
    // signal is tried again.
    for (int64_t done = 0; done < bytes;) {
        const ssize_t wrote = ::write(fetch.fd, data + done, static_cast<size_t>(bytes - done));
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            fetch.writeFailed = true;
            return 0;
        }
        done += wrote;
    }
    fetch.written += bytes;
    return size * count;
}

// libcurl's progress callback; a result other than 0 makes libcurl end the transfer with
// CURLE_ABORTED_BY_CALLBACK. The last two counts are for uploads and stay unused.
int reportProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto& fetch = *static_cast<Fetch*>(user);
    if (fetch.transfer.AbortRequested()) return 1;
    if (fetch.transfer.OnProgress) {
        fetch.transfer.OnProgress(fetch.name, fetch.expectedSize > 0 ? fetch.expectedSize : total, now);
    }
    return 0;
}

// Shared by connectTo and fetchInto. The handle keeps a pointer to fetch, which must therefore
// stay in place until the transfer has ended; the address text is copied by libcurl.
void setOptions(CURL* easy, const QByteArray& url, Fetch& fetch) {
    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // A redirect could lead to an address that CheckDownloadAddress has not seen. Left unfollowed,
    // a 3xx answer ends with CURLE_OK, and fetchResult turns it down by its status.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Statuses from 400 up become a failure, so that an error page is not stored as the file.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals for its timeouts, which can upset a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(easy, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_IGNORED));
    // Lets libcurl give up at once when the server announces too large a size. libcurl takes 0 as
    // no limit, so a cap of 0 rests on writeBytes alone.
    if (fetch.maxBytes >= 0) curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(fetch.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &fetch);
    // libcurl calls the progress function, and with it the abort check, only when this is 0.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, reportProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &fetch);
}

// Runs the easy handle on a multi handle while window events run; the
// transfer's code, or none when it was aborted or outlasted the wait.
std::optional<CURLcode> runTransfer(CURL* easy, FileTransfer& transfer) {
    std::unique_ptr<CURLM, CurlMultiFree> multi(curl_multi_init());
    if (!multi) return CURLE_OUT_OF_MEMORY;
    curl_multi_add_handle(multi.get(), easy);
    std::optional<CURLcode> result;
    // One round of the wait: moves the transfer on, collects its code if it has finished, and
    // returns true when there is nothing more to wait for.
    auto step = [&result, &transfer, &multi] {
        int running = 0;
        curl_multi_perform(multi.get(), &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
            if (message->msg == CURLMSG_DONE) result = message->data.result;
        }
        // Waits for network activity only while the transfer is still going, so its end or an
        // abort is not held up by the sleep.
        if (!result && running > 0 && !transfer.AbortRequested()) {
            curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        return result.has_value() || running == 0 || transfer.AbortRequested();
    };
    // Window handlers run in here and may call Abort or AbortAndDisconnect, which is why the step
    // reads the flag anew each time.
    shell::WaitProcessingEventsSince(TIMERDLL(nullptr), kLongestTransferSeconds, step);
    // The easy handle belongs to the caller, who still reads the status from it, so it is detached
    // before the multi handle is freed.
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

// Picks the most telling reason for a failed code, and the order matters. An abort wins over
// everything; then an HTTP status, so a missing file gives 404 and not libcurl's 22; then the
// flags from writeBytes; and last libcurl's own code and text.
DownloadResult curlFailure(CURLcode code, const Fetch& fetch, CURL* easy) {
    if (fetch.transfer.AbortRequested() || code == CURLE_ABORTED_BY_CALLBACK) {
        return {kDownloadAborted, QStringLiteral("The transfer was stopped.")};
    }
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 300) return {static_cast<int32_t>(status), QStringLiteral("The server answered HTTP %1.").arg(status)};
    if (fetch.overCap || code == CURLE_FILESIZE_EXCEEDED) {
        // The cap was the expected size itself, so going over it means a wrong size, not a file
        // that is too large.
        if (fetch.exactSize) {
            return {kDownloadWrongSize, QStringLiteral("The file is larger than the %1 bytes expected.").arg(fetch.maxBytes)};
        }
        return {kDownloadTooLarge, QStringLiteral("The file is larger than %1 bytes.").arg(fetch.maxBytes)};
    }
    if (fetch.writeFailed) return {kDownloadFileError, QStringLiteral("The downloaded bytes could not be written.")};
    return {static_cast<int32_t>(code), QString::fromUtf8(curl_easy_strerror(code))};
}

// The GET's result: only a complete 200 answer within the cap succeeds.
DownloadResult fetchResult(const std::optional<CURLcode>& code, const Fetch& fetch, CURL* easy) {
    if (!code) {
        if (fetch.transfer.AbortRequested()) return {kDownloadAborted, QStringLiteral("The transfer was stopped.")};
        return {kDownloadTimedOut, QStringLiteral("The transfer took too long.")};
    }
    if (*code != CURLE_OK) return curlFailure(*code, fetch, easy);
    // CURLE_OK also covers redirects and answers such as 204, whose body is not the file asked
    // for; their status becomes the error number.
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (status != 200) {
        return {static_cast<int32_t>(status),
                QStringLiteral("The server answered HTTP %1; redirects are not followed.").arg(status)};
    }
    return {};
}

// Opens a connection to the server and lets it go again: the server is there and answers.
DownloadResult connectTo(FileTransfer& transfer, const QString& url) {
    std::unique_ptr<CURL, CurlEasyFree> easy(curl_easy_init());
    if (!easy) return {static_cast<int32_t>(CURLE_FAILED_INIT), QStringLiteral("The transfer could not start.")};
    const QByteArray address = url.toUtf8();
    Fetch fetch{transfer, -1, QString()};
    setOptions(easy.get(), address, fetch);
    // libcurl stops once connected, for https after the TLS handshake, and sends no GET, so
    // writeBytes has nothing to do here.
    curl_easy_setopt(easy.get(), CURLOPT_CONNECT_ONLY, 1L);
    const auto code = runTransfer(easy.get(), transfer);
    if (!code) {
        if (transfer.AbortRequested()) return {kDownloadAborted, QStringLiteral("The transfer was stopped.")};
        return {kDownloadTimedOut, QStringLiteral("The server took too long to answer.")};
    }
    return *code == CURLE_OK ? DownloadResult{} : curlFailure(*code, fetch, easy.get());
}

DownloadResult fetchInto(FileTransfer& transfer, const QString& url, Fetch& fetch) {
    std::unique_ptr<CURL, CurlEasyFree> easy(curl_easy_init());
    if (!easy) return {static_cast<int32_t>(CURLE_FAILED_INIT), QStringLiteral("The transfer could not start.")};
    const QByteArray address = url.toUtf8();
    setOptions(easy.get(), address, fetch);
    const auto code = runTransfer(easy.get(), transfer);
    return fetchResult(code, fetch, easy.get());
}

DownloadResult systemError(const QString& what) {
    return {kDownloadFileError, QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(errno)))};
}

// A new file beside the target, opened for writing, never executable.
int createPartFile(const QString& target, std::string& partPath) {
    const QFileInfo info(target);
    // The part file stands in the target's folder so that the later rename stays within one file
    // system and replaces the target in one step. For "list.dat" the name is ".list.dat.part-" and
    // six characters chosen by mkstemp.
    partPath = shell::localPath(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".part-XXXXXX"));
    // mkstemp writes the chosen name back into partPath, which fetchToFile needs for its rename or
    // unlink.
    const int fd = ::mkstemp(partPath.data());
    // mkstemp gives access to the owner alone; this lets other users read the finished file as
    // well.
    if (fd >= 0) ::fchmod(fd, 0644);
    return fd;
}

// A negative size means none is known, and passes. When the size is also the cap, too many bytes
// have failed earlier, so this finds short files: 80 bytes where 100 were expected give
// kDownloadWrongSize.
DownloadResult checkSize(const Fetch& fetch, int64_t expectedSize) {
    if (expectedSize < 0 || fetch.written == expectedSize) return {};
    return {kDownloadWrongSize,
            QStringLiteral("The file has %1 bytes where %2 were expected.").arg(fetch.written).arg(expectedSize)};
}

// GETs the address into the file through a part file beside it, renamed in
// only when complete; rename replaces a link at the target, never follows it.
DownloadResult fetchToFile(FileTransfer& transfer, const QString& url, const QString& localFile, int64_t expectedSize,
                           int64_t maxBytes) {
    FileTransferAccess::noteAddress(transfer, url);
    FileTransferAccess::clearAbort(transfer);
    if (auto rule = CheckDownloadAddress(url); !rule.succeeded()) return rule;
    std::string partPath;
    // An expected size of -1 becomes 0 for progress and leaves exactSize false, so that passing
    // maxBytes then counts as too large.
    Fetch fetch{transfer, createPartFile(localFile, partPath), QFileInfo(localFile).fileName(),
                std::max<int64_t>(expectedSize, 0), maxBytes, expectedSize >= 0};
    if (fetch.fd < 0) return systemError(localFile);
    DownloadResult result = fetchInto(transfer, url, fetch);
    if (result.succeeded()) result = checkSize(fetch, expectedSize);
    // Closed whether or not the transfer succeeded, and before the rename, because a delayed write
    // error may show only here. An earlier failure keeps its own result.
    if (::close(fetch.fd) != 0 && result.succeeded()) result = systemError(localFile);
    if (result.succeeded() && ::rename(partPath.c_str(), shell::localPath(localFile).c_str()) != 0) {
        result = systemError(localFile);
    }
    // After a failure the part file is removed, and a file already at the target stays as it was.
    if (!result.succeeded()) {
        ::unlink(partPath.c_str());
    } else if (transfer.OnProgress) {
        transfer.OnProgress(fetch.name, fetch.written, fetch.written);
    }
    return result;
}

// 127.0.0.0/8 written as four numbers, ::1 or "localhost", which libcurl
// resolves to loopback itself. Hosts as libcurl's URL parser gives them.
bool isLoopbackHost(const QString& host) {
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0 || host == u"[::1]") return true;
    const QStringList parts = host.split(u'.');
    if (parts.size() != 4 || parts[0] != u"127") return false;
    for (const QString& part : parts) {
        bool number = false;
        const int value = part.toInt(&number);
        if (!number || value < 0 || value > 255 || part.startsWith(u'+')) return false;
    }
    return true;
}

struct CurlUrlFree {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// One part of a parsed address; none when the address has no such part.
std::optional<QString> urlPart(CURLU* url, CURLUPart part) {
    // libcurl allocates this text, so it is copied and then given back through curl_free.
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return std::nullopt;
    QString value = QString::fromUtf8(text);
    curl_free(text);
    return value;
}

DownloadResult refused(const QString& url, const QString& reason) {
    return {kDownloadAddressRefused, QStringLiteral("The address \"%1\" is refused: %2.").arg(url, reason)};
}

// Encodes segment by segment, since a "/" within the text would be encoded too. Empty segments
// drop out: "/T10W/Index.dat" splits into "", "T10W" and "Index.dat" and gives "T10W/Index.dat".
QString encodedSegments(const QStringList& segments) {
    QStringList encoded;
    for (const QString& segment : segments) {
        if (!segment.isEmpty()) encoded.append(QString::fromLatin1(QUrl::toPercentEncoding(segment)));
    }
    return encoded.join(u'/');
}

} // namespace transfers

QString DownloadServerUrl() {
    return shell::ReadFixedINIText(shell::Program().ApplicationFolders.DownloadWizardIniFile,
                                   QString::fromLatin1(kDownloadWizardSection), QString::fromLatin1(kServerUrlKey))
        .trimmed();
}

// The address is parsed by libcurl's own parser, so the host checked is the
// host the transfer will reach.
DownloadResult CheckDownloadAddress(const QString& url) {
    std::unique_ptr<CURLU, transfers::CurlUrlFree> parsed(curl_url());
    // No flag asks the parser to guess a scheme, so an address without one fails here.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.trimmed().toUtf8().constData(), 0) != CURLUE_OK) {
        return transfers::refused(url, QStringLiteral("it is not a web address"));
    }
    const auto host = transfers::urlPart(parsed.get(), CURLUPART_HOST);
    if (!host || host->isEmpty()) return transfers::refused(url, QStringLiteral("it names no server"));
    if (transfers::urlPart(parsed.get(), CURLUPART_USER) || transfers::urlPart(parsed.get(), CURLUPART_PASSWORD)) {
        return transfers::refused(url, QStringLiteral("it carries a user name or password"));
    }
    if (transfers::urlPart(parsed.get(), CURLUPART_QUERY) || transfers::urlPart(parsed.get(), CURLUPART_FRAGMENT)) {
        return transfers::refused(url, QStringLiteral("it carries a query or fragment"));
    }
    const QString scheme = transfers::urlPart(parsed.get(), CURLUPART_SCHEME).value_or(QString()).toLower();
    if (scheme == u"https") return {};
    if (scheme == u"http" && transfers::isLoopbackHost(*host)) return {};
    if (scheme == u"http") return transfers::refused(url, QStringLiteral("plain http is only used on this computer; use https"));
    return transfers::refused(url, QStringLiteral("only https is used"));
}

void FileTransfer::Abort() { m_abort = true; }

DownloadResult FtpConnect(FileTransfer& transfer, const QString& serverUrl) {
    // Forgotten first, so that a failure below leaves the session unconnected and not on its
    // former server.
    FileTransferAccess::setServer(transfer, QString());
    const QString server = serverUrl.trimmed();
    if (server.isEmpty()) {
        return {kDownloadNoServer, QStringLiteral("No download server is set (\"Server URL\" in \"Download Wizard.ini\").")};
    }
    if (auto rule = CheckDownloadAddress(server); !rule.succeeded()) return rule;
    // Only a server that passes the address rule and accepts a connection is kept.
    if (auto reached = transfers::connectTo(transfer, server); !reached.succeeded()) return reached;
    FileTransferAccess::setServer(transfer, server);
    return {};
}

DownloadResult FtpGetFile(FileTransfer& transfer, const QString& serverPath, const QString& localFile,
                          int64_t maxBytes) {
    if (transfer.ServerUrl().isEmpty()) return {kDownloadNotConnected, QStringLiteral("Not connected to the server.")};
    const QString url = JoinUrlPath(transfer.ServerUrl(), transfers::encodedSegments(serverPath.split(u'/')));
    // With -1 no exact size is asked for; maxBytes alone limits the file.
    return transfers::fetchToFile(transfer, url, localFile, -1, maxBytes);
}

DownloadResult DownloadUrlToFile(FileTransfer& transfer, const QString& url, const QString& localFile,
                                 int64_t expectedSize) {
    // The expected size serves as the cap too, so an oversized file stops early; -1 turns off both
    // the cap and the size check.
    return transfers::fetchToFile(transfer, url, localFile, expectedSize, expectedSize);
}

DownloadResult FtpDisconnect(FileTransfer& transfer) {
    FileTransferAccess::setServer(transfer, QString());
    return {};
}

// A window handler can call this while a transfer runs: the flag ends the transfer, and forgetting
// the server does not disturb it, as its address was built before it began.
void AbortAndDisconnect(FileTransfer& transfer) {
    transfer.Abort();
    FtpDisconnect(transfer);
}

// A slash is added to the base only when missing, and one is taken off the tail: "s/" with "/a"
// and "s" with "a" both give "s/a".
QString JoinUrlPath(const QString& base, const QString& tail) {
    QString joined = base.trimmed();
    QString rest = tail.trimmed();
    if (!joined.endsWith(u'/')) joined += u'/';
    if (rest.startsWith(u'/')) rest.remove(0, 1);
    return joined + rest;
}

// Index folders use backslashes: "Symbol Libraries\Rail" with "a.zip" ends in
// "Symbol%20Libraries/Rail/a.zip". A blank folder adds no segment.
QString DownloadFileUrl(const QString& serverUrl, const DownloadIndexEntry& entry) {
    QStringList segments{QString::fromLatin1(kDownloadRemoteFolder)};
    segments += entry.RemoteFolder.trimmed().split(u'\\');
    segments.append(entry.FileName.trimmed());
    return JoinUrlPath(serverUrl, transfers::encodedSegments(segments));
}

} // namespace documents
