// The engine's checked load of a diagram file, with a message for each
// status it can give.

#include "app/base/diagram_load.h"

#include "app/base/app_message_box.h"
#include "app/base/local_path.h"
#include "app/base/paths.h"
#include "platform/text/cp1252.h"
#include "tr10.h"

#include <array>
#include <string>

namespace shell {
namespace {

// Room for a path of the temporary folder in the system's bytes, which take
// up to four for one character.
constexpr int32_t kDocumentPathBlanks = 4096;
// Room offered to the engine for the error text that comes with a status.
constexpr int32_t kLoadErrorTextBlanks = 255;

// The error text appears in the message for status 1 alone; the other messages are fixed texts,
// some with the path. A status without a message gives an empty text.
QString statusMessage(int32_t status, const QString& path, const QString& errorText) {
    switch (status) {
    case 1:
        return "The following error has occurred while trying to access the file '" + FileNameOfPath(path) +
               "':" + CrLf2 + errorText.trimmed() + ".";
    case 2: return "The file '" + path + "' is not a ladder diagram and cannot be loaded.";
    case 3:
        return "The diagram size indicated in this file is not valid. This may be due to the file being corrupted or "
               "that the file is not a ladder diagram file. Unable to continue loading.";
    case 4: return "The file '" + path + "' could not be found.";
    case 5:
        return "The file you are trying to load was created with a version of The Trellisande that is newer then the "
               "one you are currently running. You will need to get a more recent version of The Trellisande before "
               "you can load this file.";
    case 6: return "This version of The Trellisande will not load older beta version files.";
    case 7:
        return "The file " + path.toUpper() +
               " was created with a DOS version of The Trellisande and cannot be loaded with this version of the "
               "program.";
    default: return {};
    }
}

void showStatusMessage(int32_t status, const QString& path, const QString& errorText) {
    const QString message = statusMessage(status, path, errorText);
    // A status that has no message is passed over silently here, but LoadDiagramFile still returns
    // 0 for it.
    if (!message.isEmpty()) AppMsgBox(message, platform::user::MB_ICONEXCLAMATION, kDefaultMessageTitle);
}

// A buffer of blanks ended by a NUL, as the engine fills texts.
std::string blanks(int32_t count) { return std::string(static_cast<size_t>(count), ' '); }

// Going through c_str() stops at the first NUL, and trimming removes leftover blanks, so a buffer
// the engine never wrote to comes back as "". The error text is decoded as code page 1252.
QString engineText(const std::string& buffer) { return platform::text::fromCp1252(buffer.c_str()).trimmed(); }
// Paths are in the system's own bytes, so they are converted back by the counterpart of localPath
// instead of as code page 1252.
QString enginePath(const std::string& buffer) { return pathFromLocal(buffer.c_str()).trimmed(); }

} // namespace

float LoadDiagramFile(const QString& path, int32_t& kind, int32_t reserved, QString& mainDocument,
                      QString& labelDocument, QString& workbook, QString& notes, int32_t& status, QString& errorText) {
    // The engine takes writable character pointers, so the path gets a named buffer of its own
    // that lasts through the call.
    std::string pathBuffer = localPath(path);
    std::array<std::string, 4> documents;
    // Each of the four documents gets its own buffer, filled in the order main document, label
    // document, workbook, notes; the lines after the call rely on that order.
    documents.fill(blanks(kDocumentPathBlanks));
    std::string error = blanks(kLoadErrorTextBlanks);
    // Cleared first so that a status left over from the caller's earlier load cannot be taken for
    // this one's result.
    status = 0;
    const float version = LOADDIAGRAM(pathBuffer.data(), &kind, reserved, documents[0].data(), documents[1].data(),
                                      documents[2].data(), documents[3].data(), &status, error.data());
    // The texts are copied out before the status is looked at, so the caller's four paths and
    // error text are overwritten on a failed load too.
    mainDocument = enginePath(documents[0]);
    labelDocument = enginePath(documents[1]);
    workbook = enginePath(documents[2]);
    notes = enginePath(documents[3]);
    errorText = engineText(error);
    if (status == 0) return version;
    // The message must come after errorText has been filled, since status 1 quotes it.
    showStatusMessage(status, path.trimmed(), errorText);
    // Any version the engine returned along with a non-zero status is dropped; the status stays
    // set for the caller to tell which failure it was.
    return 0;
}

} // namespace shell
