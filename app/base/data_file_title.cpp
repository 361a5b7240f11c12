// Checking a data file's header and reading its title.

#include "app/base/data_file_title.h"

#include "app/base/app_message_box.h"
#include "app/base/file_kind_headers.h"
#include "app/base/local_path.h"
#include "app/base/locked_files.h"
#include "platform/kernel/errors.h"
#include "platform/text/blanks.h"
#include "platform/text/cp1252.h"

#include <optional>
#include <string>
#include <string_view>

namespace shell {
namespace {

using namespace platform::kernel;

// Compared with the first 15 characters of the header title after they are upper-cased, so this
// text has to stay in capitals.
constexpr std::string_view kProductTitle = "THE TRELLISANDE";
// A file of 132 bytes is refused before its header is read; one of 133 goes on to the header
// check.
constexpr int64_t kShortestTitledFile = 133;
constexpr int64_t kTitleLength = 50;
constexpr int16_t kMultiCellDataFileKind = 11;
// A multi-cell kind asked for less this is the kind its file names.
constexpr int32_t kMultiCellKindBase = 12;

// The start of a multi-cell data file's fixed part, each value after its
// tag (the engine's reader holds the whole layout).
#pragma pack(push, 1)
struct MultiCellFixedPart {
    // Each value is preceded by an int32 tag that says which value follows; namesKind compares the
    // tags, so a file with its values in another order is refused.
    int32_t widthTag, width;
    int32_t heightTag, height;
    int32_t valueTag, value;
    int32_t kindTag, kind;
    int32_t nameTag;
    char name[48];
};
#pragma pack(pop)
// Four tag and value pairs take 32 bytes, the name's tag 4 and the name 48, which makes 84. The
// file's bytes are read straight over the struct, so padding or a changed field would shift the
// values after it.
static_assert(sizeof(MultiCellFixedPart) == 84, "MultiCellFixedPart is 84 bytes");

bool isMultiCellKind(int32_t kind) { return kind >= kFirstMultiCellTitleKind && kind <= kLastMultiCellTitleKind; }

enum MultiCellTag : int32_t { kWidthTag = 15, kHeightTag = 16, kNameTag = 28, kValueTag = 29, kKindTag = 30 };

// The width, height and value themselves are not checked, just their tags. The kind asked for is
// brought down by 12 before the comparison: 13 matches a stored 1, and 16 a stored 4.
bool namesKind(const MultiCellFixedPart& part, int32_t kind) {
    return part.widthTag == kWidthTag && part.heightTag == kHeightTag && part.valueTag == kValueTag &&
           part.kindTag == kKindTag && part.nameTag == kNameTag && part.kind == kind - kMultiCellKindBase;
}

// The title after the header; none when the file is not of the kind or the
// read failed (error tells which).
std::optional<std::string> readTitle(FileHandle file, int32_t kind, int32_t& error) {
    // Both layouts are read from where the header read left the file, so the header must have been
    // read first.
    if (isMultiCellKind(kind)) {
        MultiCellFixedPart part{};
        error = readFile(file, &part, sizeof part);
        // A file of another multi-cell kind returns with error still kNoError, which is how the
        // caller tells a quiet refusal from a failed read.
        if (error != kNoError || !namesKind(part, kind)) return std::nullopt;
        // The view is given the field's full length because the name need not end in a NUL.
        return std::string(platform::text::trimBlanks(std::string_view(part.name, sizeof part.name)));
    }
    char stored[kTitleLength];
    error = readFile(file, stored, kTitleLength);
    // The buffer is uninitialised until the read succeeds, so it must not be looked at before this
    // test.
    if (error != kNoError) return std::nullopt;
    return std::string(platform::text::trimBlanks(std::string_view(stored, kTitleLength)));
}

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
    // A missing file gives false here, before the open that could put up the retry question.
    if (!fileExists(pathAsOnDisk(localPath(path)))) return false;
    ScopedFile file;
    const QString inUse = "The file " + path.toUpper() + " is currently in use by another user or is locked.";
    if (OpenFileAskingRetry(file, path, FileMode::Read, FileLock::Shared, inUse) != kNoError) return false;
    return ReadHeldDataFileTitle(file.handle(), path, kind, title);
}

bool ReadDataFileTitleNow(const QString& path, int32_t kind, QString& title, bool& inUse) {
    ScopedFile file;
    const int32_t opened = OpenLockedFile(file, path, FileMode::Read, FileLock::Shared);
    // Set on each call, so a caller's old value does not linger; another open error gives false
    // with inUse false. The lock is the case kept quiet here: a failed read still shows its
    // message through ReadHeldDataFileTitle.
    inUse = opened == kPermissionDenied;
    return opened == kNoError && ReadHeldDataFileTitle(file.handle(), path, kind, title);
}

bool ReadHeldDataFileTitle(FileHandle file, const QString& path, int32_t kind, QString& title) {
    // A short file or a failed seek gives false without a message. The caller's file position is
    // moved by the seek and the reads.
    if (fileLength(file) < kShortestTitledFile || seekFile(file, 0) != kNoError) return false;
    FileKindHeader header{};
    int32_t error = readFile(file, &header, sizeof header);
    // Kinds 13 to 16 share header kind 11, so the header cannot tell them apart; readTitle does
    // that from the fixed part.
    const int32_t headerKind = isMultiCellKind(kind) ? kMultiCellDataFileKind : kind;
    // The header is judged when its read succeeded; a failed read falls through to the message
    // below.
    if (error == kNoError && (!isProductHeader(header) || header.kind != headerKind)) return false;
    std::optional<std::string> stored;
    if (error == kNoError) stored = readTitle(file, kind, error);
    if (error != kNoError) {
        showReadFailure(path, error);
        return false;
    }
    // No error and no title means a multi-cell file of another kind. The title is assigned after
    // this last refusal, so each false result leaves it alone.
    if (!stored) return false;
    title = platform::text::fromCp1252(*stored);
    return true;
}

} // namespace shell
