// Transfers from the download server on libcurl's multi interface, run
// inside the event-processing wait so that windows stay alive.

#include "app/documents/download_transfer.h"

#include "app/base/ini_values.h"
#include "app/base/program_state.h"

namespace documents {
namespace {

// Reads the server address from the ini file and joins URL paths, while the connecting, checking
// and fetching functions all return the one result made here. FtpDisconnect differs: it returns a
// default result, so AbortAndDisconnect can drop it.
DownloadResult notBuilt() { return {kDownloadNotBuilt, QStringLiteral("Transfers are not built yet.")}; }

} // namespace

QString DownloadServerUrl() {
    // Trimmed so that blanks around the ini value do not become part of the address.
    return shell::ReadFixedINIText(shell::Program().ApplicationFolders.DownloadWizardIniFile,
                                   QString::fromLatin1(kDownloadWizardSection), QString::fromLatin1(kServerUrlKey))
        .trimmed();
}

DownloadResult CheckDownloadAddress(const QString& url) {
    (void)url;
    return notBuilt();
}

void FileTransfer::Abort() { m_abort = true; }

DownloadResult FtpConnect(FileTransfer& transfer, const QString& serverUrl) {
    (void)transfer, (void)serverUrl;
    return notBuilt();
}

DownloadResult FtpGetFile(FileTransfer& transfer, const QString& serverPath, const QString& localFile,
                          int64_t maxBytes) {
    (void)transfer, (void)serverPath, (void)localFile, (void)maxBytes;
    return notBuilt();
}

DownloadResult DownloadUrlToFile(FileTransfer& transfer, const QString& url, const QString& localFile,
                                 int64_t expectedSize) {
    (void)transfer, (void)url, (void)localFile, (void)expectedSize;
    return notBuilt();
}

DownloadResult FtpDisconnect(FileTransfer& transfer) {
    (void)transfer;
    return {};
}

void AbortAndDisconnect(FileTransfer& transfer) {
    // The abort flag is set first, so it is already up when the disconnect runs.
    transfer.Abort();
    FtpDisconnect(transfer);
}

QString JoinUrlPath(const QString& base, const QString& tail) {
    QString joined = base.trimmed();
    QString rest = tail.trimmed();
    // Makes exactly one slash at the seam when each side brings at most one: "a/b" and "/c", or
    // "a/b/" and "c", both give "a/b/c". An empty base yields a path starting with a slash.
    if (!joined.endsWith(u'/')) joined += u'/';
    if (rest.startsWith(u'/')) rest.remove(0, 1);
    return joined + rest;
}

QString DownloadFileUrl(const QString& serverUrl, const DownloadIndexEntry& entry) {
    (void)serverUrl, (void)entry;
    return {};
}

} // namespace documents
