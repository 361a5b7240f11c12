// Checking a data file's header and reading its title.

#include "app/base/data_file_title.h"

#include "app/base/app_message_box.h"
#include "app/base/file_io.h"
#include "app/base/file_kind_headers.h"
#include "app/base/locked_files.h"
#include "app/base/pending_calls.h"
#include "platform/kernel/errors.h"
#include "platform/text/blanks.h"
#include "platform/text/cp1252.h"

#include <string>
#include <string_view>

namespace shell {
namespace {

using namespace platform::kernel;

constexpr std::string_view kProductTitle = "THE TRELLISANDE";
constexpr int64_t kShortestTitledFile = 133;
constexpr int64_t kTitleLength = 50;

bool isProductHeader(const FileKindHeader& header) {
    std::string start(header.title, kProductTitle.size());
    for (char& character : start) character = platform::text::upperCaseCp1252(character);
    return start == kProductTitle && header.checkValue == kFileCheckValue;
}

void showReadFailure(const QString& path, int32_t error) {
    AppMsgBox("An unknown error has occured while accessing the file " + path.toUpper() + ". Error " +
                  QString::fromLatin1(runtimeErrorText(error)) + ".",
              platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION);
}

} // namespace

bool ReadDataFileTitle(const QString& path, int32_t kind, QString& title) {
    if (kind >= kFirstMultiCellTitleKind && kind <= kLastMultiCellTitleKind) {
        NotePendingCall("ReadMultiCellDataFileTitle", path, kind);
        return false;
    }
    if (!fileExists(pathAsOnDisk(localPath(path)))) return false;
    ScopedFile file;
    const QString inUse = "The file " + path.toUpper() + " is currently in use by another user or is locked.";
    if (OpenFileAskingRetry(file, path, FileMode::Read, FileLock::Shared, inUse) != kNoError) return false;
    if (fileLength(file.handle()) < kShortestTitledFile) return false;
    FileKindHeader header{};
    int32_t error = readFile(file.handle(), &header, sizeof header);
    if (error == kNoError && (!isProductHeader(header) || header.kind != kind)) return false;
    char stored[kTitleLength];
    if (error == kNoError) error = readFile(file.handle(), stored, kTitleLength);
    if (error != kNoError) {
        showReadFailure(path, error);
        return false;
    }
    title = platform::text::fromCp1252(platform::text::trimBlanks(std::string_view(stored, kTitleLength)));
    return true;
}

} // namespace shell
