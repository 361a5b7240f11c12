// The error numbers a document text control reports through its error event,
// with their descriptions, in one table.
#pragma once

#include <QString>
#include <cstdint>

namespace documents {

// The control's own numbers; file failures keep the run-time numbers of the
// file layer (53 file not found, ...), whose descriptions the table falls back to.
inline constexpr int32_t kDocumentIllegalCall = 5;
inline constexpr int32_t kDocumentDamagedFile = 20001;
inline constexpr int32_t kDocumentNoSuchPart = 20002;
inline constexpr int32_t kDocumentNoSuchSection = 20003;
inline constexpr int32_t kDocumentBadPage = 20004;
inline constexpr int32_t kDocumentNoSuchPage = 20005;
inline constexpr int32_t kDocumentBadTextFrame = 20006;
inline constexpr int32_t kDocumentFileTooLarge = 20007;
inline constexpr int32_t kDocumentFormatNotAvailable = 20008;
inline constexpr int32_t kDocumentBadPicture = 20015;
inline constexpr int32_t kDocumentBadFont = 20016;
inline constexpr int32_t kDocumentNotText = 20017;
// A load stopped as the program ends: nothing of the file came in.
inline constexpr int32_t kDocumentLoadStopped = 20018;

// The errors a text control finds in a file's content (damaged, too large):
// its load reports them through its error event itself, so that the caller
// who asked for the load need not tell the user again.
bool ReportedThroughErrorEvent(int32_t number);

// The description of the number; "Unknown error" plus the number for one outside every table.
QString DocumentErrorText(int32_t number);

} // namespace documents
