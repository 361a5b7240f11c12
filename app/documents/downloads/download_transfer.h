// Fetching files from the download server over HTTP or HTTPS (libcurl's
// multi interface), letting window events run while a transfer goes on
// (shell::WaitProcessingEventsSince, an hour at most on the program's clock).
#pragma once

#include "app/documents/downloads/download_index.h"
#include "app/documents/downloads/download_result.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace documents {

// The setting that names the server: "Download Wizard.ini", section
// "Download Wizard", key "Server URL"; blank by default, which means none.
inline constexpr char kDownloadWizardSection[] = "Download Wizard";
inline constexpr char kServerUrlKey[] = "Server URL";
// The trimmed "Server URL" setting.
QString DownloadServerUrl();

// The address rule: 0 for an https address, or an http one whose host is a
// loopback address (127.0.0.0/8, ::1, "localhost"); else kDownloadAddressRefused
// with the reason. Addresses carrying a user name or password are refused too.
DownloadResult CheckDownloadAddress(const QString& url);

// Progress of a transfer: the local file's name, the size expected (0 when
// unknown) and the bytes so far.
using DownloadProgress = std::function<void(const QString& name, int64_t size, int64_t bytes)>;

// One user's transfer session (the wizard has its own, the support address
// lookup its own). Not copyable: a transfer in progress belongs to it.
class FileTransfer {
public:
    FileTransfer() = default;
    FileTransfer(const FileTransfer&) = delete;
    FileTransfer& operator=(const FileTransfer&) = delete;

    // Called while a transfer runs, and once more after a complete one with
    // the bytes equal to the size; may be empty.
    DownloadProgress OnProgress;

    // Ends the running transfer at its next step: it then fails with
    // kDownloadAborted and leaves no file. The next transfer starts afresh.
    void Abort();
    bool AbortRequested() const { return m_abort; }

    // The server FtpConnect checked; empty when not connected.
    const QString& ServerUrl() const { return m_serverUrl; }
    // Every address a transfer of this session asked for, in order.
    const QStringList& RequestedAddresses() const { return m_requested; }

private:
    friend struct FileTransferAccess;
    QString m_serverUrl;
    QStringList m_requested;
    bool m_abort = false;
};

// Checks the server address by the address rule and keeps it for FtpGetFile;
// no request is made. A blank address gives kDownloadNoServer.
DownloadResult FtpConnect(FileTransfer& transfer, const QString& serverUrl);
// GETs the server path ("/T10W/Index.dat"; each segment percent-encoded)
// below the connected server into the local file: at most maxBytes bytes.
DownloadResult FtpGetFile(FileTransfer& transfer, const QString& serverPath, const QString& localFile,
                          int64_t maxBytes);
// GETs the address into the local file. The bytes go to a new temporary name
// in the file's folder and are renamed over the file only when complete and,
// when expectedSize is 0 or more, exactly that many; a link at the file's
// place is replaced, never followed; the file is never executable. No
// redirects are followed; HTTP errors fail.
DownloadResult DownloadUrlToFile(FileTransfer& transfer, const QString& url, const QString& localFile,
                                 int64_t expectedSize = -1);
// Forgets the server; there is no connection to end.
DownloadResult FtpDisconnect(FileTransfer& transfer);
// Aborts any transfer and disconnects; results ignored.
void AbortAndDisconnect(FileTransfer& transfer);

// base + tail, both trimmed, joined by exactly one "/".
QString JoinUrlPath(const QString& base, const QString& tail);
// The address of an entry's file: <server>/T10W/<remote folder with "/">/<file
// name>, each segment percent-encoded ("Symbol Libraries" has a blank).
QString DownloadFileUrl(const QString& serverUrl, const DownloadIndexEntry& entry);

} // namespace documents
