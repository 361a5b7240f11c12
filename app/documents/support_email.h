// The support e-mail address: looked up on the download server by key, else
// the one last known in the main INI file, else the default.
#pragma once

#include <QString>
#include <cstdint>

namespace documents {

// The address file on the server and its size cap.
inline constexpr char kSupportAddressFile[] = "label.dat";
inline constexpr int64_t kSupportAddressFileMaxBytes = 64 * 1024;

// The support address for the key (trimmed, without regard to case). Only a
// plain address from the server is taken (one "@", no blank, "?", "&", "#",
// "%" or quote); else the main INI file's "Email Address" value for the key,
// else the default. The address is written back there, trimmed.
QString LookupSupportEmail(const QString& key, const QString& defaultAddress);

// True for a plain address as above.
bool IsPlainEmailAddress(const QString& address);

} // namespace documents
