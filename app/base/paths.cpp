// Path and file-name helpers over "/"-separated paths, and where a
// project's bare document names lead.

#include "app/base/paths.h"

#include "app/base/program_state.h"
#include "platform/text/cp1252.h"

#include <algorithm>
#include <optional>

namespace shell {
namespace {

// Works on path text alone and never looks at the disk; only ResolveProjectFilePath reads the
// program state, for the documents folder. Splitting cuts at the last "/" and leaves it with the
// folder part, which is therefore empty exactly for a bare name. The name check and the short-name
// maker trim the caller's string in place, so the caller goes on with the trimmed text.
constexpr int32_t kMaxFileNameLength = 255;
constexpr int32_t kShortNameLength = 8;
constexpr char kPathEllipsis[] = "...";
constexpr qsizetype kEllipsisLength = 3;

bool isShortNameCharacter(QChar character) {
    const char16_t code = character.unicode();
    // "@" comes directly before "A" in the code order, so one range takes both. Accented capitals
    // lie outside it and are dropped.
    return code == '_' || (code >= '0' && code <= '9') || (code >= '@' && code <= 'Z');
}

} // namespace

QString CombinePath(const QString& folder, const QString& name) {
    const QString trimmedFolder = folder.trimmed();
    QString trimmedName = name.trimmed();
    if (trimmedFolder.isEmpty()) return trimmedName;
    // "/data/" and "/a.twt" give "/data/a.twt"; a second leading "/" of the name would stay.
    if (trimmedName.startsWith('/')) trimmedName.remove(0, 1);
    return trimmedFolder.endsWith('/') ? trimmedFolder + trimmedName : trimmedFolder + '/' + trimmedName;
}

QString DrivePartOfPath(const QString&) { return {}; }

// Without a "/" the index is -1, so the length is 0 and the result empty; FileNameOfPath then
// starts at 0 and takes everything.
QString FolderPartOfPath(const QString& path) { return path.left(path.lastIndexOf('/') + 1); }

QString FileNameOfPath(const QString& path) { return path.mid(path.lastIndexOf('/') + 1).trimmed(); }

void SplitPath(const QString& path, QString& drive, QString& folder, QString& fileName) {
    drive = DrivePartOfPath(path);
    folder = FolderPartOfPath(path);
    fileName = FileNameOfPath(path);
}

QString CompactPath(const QString& path, int32_t maxCharacters) {
    const QString text = TextBeforeNull(path);
    if (text.size() <= maxCharacters) return text;
    // No room for any text beside the dots: a limit of 2 gives "..", and 0 or less gives "".
    if (maxCharacters <= kEllipsisLength) return QString(kPathEllipsis).left(std::max(maxCharacters, 0));
    const qsizetype slash = text.lastIndexOf('/');
    const QString tail = text.mid(slash);  // "/name", or the whole text without a "/"
    // When even "..." and "/name" do not fit, the name itself is cut at its end:
    // "/plans/longname.twt" at 10 gives "longnam...".
    if (slash < 0 || tail.size() + kEllipsisLength > maxCharacters) {
        return text.mid(slash + 1).left(maxCharacters - kEllipsisLength) + kPathEllipsis;
    }
    // "/home/data/plans/a.twt" at 15 keeps 15 - 3 - 6 = 6 characters on the left:
    // "/home/.../a.twt".
    return text.left(maxCharacters - kEllipsisLength - tail.size()) + kPathEllipsis + tail;
}

QString TextBeforeNull(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

int32_t IsAllowedFileNameChar(QChar character) {
    const std::optional<char> byte = platform::text::cp1252Byte(character.unicode());
    // A letter of another script has no code, and the file system takes it as it is.
    if (!byte) return character.isPrint() || character.isSurrogate() ? 1 : -int32_t{'?'};
    // Plain char may be signed; without the cast, codes above 127 could turn negative and miss the
    // table.
    const auto code = static_cast<uint8_t>(*byte);
    if (code == 0) return 0;
    const bool forbidden = std::ranges::find(ForbiddenFileNameChars, code) != ForbiddenFileNameChars.end();
    return forbidden ? -int32_t{code} : 1;
}

// Callers must compare with 1, since a forbidden character gives a nonzero result too: "a/b" gives
// -47.
int32_t IsValidFileName(QString& name) {
    name = name.trimmed();
    if (name.isEmpty() || name.size() > kMaxFileNameLength) return 0;
    for (const QChar character : name) {
        const int32_t allowed = IsAllowedFileNameChar(character);
        if (allowed != 1) return allowed;
    }
    return 1;
}

QString MakeShortName(QString& description) {
    description = description.trimmed();
    QString shortName;
    for (const QChar character : description) {
        const QChar upper = character == ' ' ? QChar('_') : character.toUpper();
        if (isShortNameCharacter(upper)) shortName += upper;
        // Counts kept characters, not those read: "Main st. 12" loses the point and gives
        // "MAIN_ST_".
        if (shortName.size() == kShortNameLength) break;
    }
    return shortName;
}

QString DigitBeforeExtension(const QString& text) {
    // Four characters for the point and extension put the digit fifth from the end. The point is
    // not checked, and of "Sheet12.twt" only the 2 is read.
    const char16_t code = text.size() >= 5 ? text.at(text.size() - 5).unicode() : u'0';
    return QString::number(code >= '0' && code <= '9' ? code - '0' : 0);
}

QString ResolveProjectFilePath(const QString& text) {
    const QString name = text.trimmed();
    // An empty name stays empty instead of turning into the folder's path, and any "/" in it, even
    // in "sub/a.twt", leaves it as it is.
    if (name.isEmpty() || !FolderPartOfPath(name).isEmpty()) return name;
    return CombinePath(Program().ApplicationFolders.DocumentsDataFolder, "Documents/" + name);
}

} // namespace shell
