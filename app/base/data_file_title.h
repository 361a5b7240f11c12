// Whether a file is one of the program's own data files of a given kind,
// and the title that follows its header.
#pragma once

#include "platform/kernel/files.h"

#include <QString>
#include <cstdint>

namespace shell {

// The multi-cell kinds that callers ask for (PLC module, terminal strip,
// variable-speed drive, soft starter), whose files hold another layout.
inline constexpr int32_t kFirstMultiCellTitleKind = 13;
inline constexpr int32_t kLastMultiCellTitleKind = 16;

// True when the file exists, is longer than 132 bytes, the first 15
// characters of its header title are "THE TRELLISANDE" in any case, its
// check value is 12345.543 and its header kind is the kind asked for; the
// title is then the 50 characters after the header, trimmed (otherwise it
// is left alone). The file is read under a shared lock: while another holds
// it, "The file <PATH> is currently in use by another user or is locked."
// offers Retry and Cancel; a failed read shows "An unknown error has occured
// while accessing the file <PATH>. Error <text>."; both give false.
// A multi-cell kind (13 PLC module, 14 terminal strip, 15 variable-speed
// drive, 16 soft starter) asks for a multi-cell data file (header kind 11)
// whose fixed part names that kind (1 to 4); the title is then its symbol's
// 48-character name, trimmed.
bool ReadDataFileTitle(const QString& path, int32_t kind, QString& title);

// The same checks and title on a file the caller holds open, read from its
// start; a failed read shows its message.
bool ReadHeldDataFileTitle(platform::kernel::FileHandle file, const QString& path, int32_t kind, QString& title);

// The same without asking: false, with inUse set, while another open holds
// the file against a reader.
bool ReadDataFileTitleNow(const QString& path, int32_t kind, QString& title, bool& inUse);

} // namespace shell
