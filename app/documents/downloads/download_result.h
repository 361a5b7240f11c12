// The (error number, text) result of every download and transfer routine, and
// the error numbers the transfer layer gives of its own.
#pragma once

#include <QString>
#include <cstdint>

namespace documents {

// 0 for success, else an error number with its description. Positive numbers
// are libcurl's (CURLcode) or the server's HTTP status; negative ones are the
// layer's own below.
struct DownloadResult {
    int32_t number = 0;
    QString text;

    bool succeeded() const { return number == 0; }
};

inline constexpr int32_t kDownloadNotBuilt = -1;         // the routine is not built yet
inline constexpr int32_t kDownloadNoServer = -2;         // "Server URL" is blank
inline constexpr int32_t kDownloadAddressRefused = -3;   // not https, nor http to a loopback address
inline constexpr int32_t kDownloadNotConnected = -4;     // a server path asked for before FtpConnect
inline constexpr int32_t kDownloadTooLarge = -5;         // more bytes than the cap
inline constexpr int32_t kDownloadWrongSize = -6;        // the bytes differ from the index size
inline constexpr int32_t kDownloadAborted = -7;          // Abort was called during the transfer
inline constexpr int32_t kDownloadFileError = -8;        // the local file or folder could not be made
inline constexpr int32_t kDownloadUnsafeName = -9;       // a name part from the server cannot be a local name
inline constexpr int32_t kDownloadLinkRefused = -10;     // a folder below the root is a symbolic link
inline constexpr int32_t kDownloadBadIndex = -11;        // the index's text does not read as entries
inline constexpr int32_t kDownloadTimedOut = -12;        // the transfer outlasted its longest wait

} // namespace documents
