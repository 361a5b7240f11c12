// The editor's read of SYMEDIT.DAT: opened under a shared lock with the
// in-use question, read whole, checked by its check value.

#include "app/symbols/symbol_editor_texts.h"

#include "app/base/app_message_box.h"
#include "app/base/data_folders.h"
#include "app/base/local_path.h"
#include "app/base/locked_files.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/symbols/symbol_editor_symbol.h"
#include "platform/kernel/errors.h"
#include "platform/kernel/files.h"

#include <string>

namespace symbols {
namespace editor_texts_read {

using namespace platform::kernel;

QString quotedFileName() { return QStringLiteral("'") + kSymbolEditorTextsFileName + QStringLiteral("'"); }

void warn(const QString& message) {
    shell::AppMsgBox(message, platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION, shell::kDefaultMessageTitle);
}

// The bytes of the open file; false when the read fails.
bool readOpenFile(FileHandle handle, std::string& bytes) {
    const int64_t length = fileLength(handle);
    if (length < 0) return false;
    bytes.assign(static_cast<size_t>(length), '\0');
    return readFile(handle, bytes.data(), length) == kNoError;
}

} // namespace editor_texts_read

using namespace editor_texts_read;

std::optional<SymbolEditorTexts> ReadSymbolEditorTexts() {
    const QString path = shell::ReadableDataPath(
        shell::CombinePath(shell::Program().ApplicationFolders.ProgramFilesFolder, kSymbolEditorTextsFileName));
    // A missing file reads as no bytes: empty, and wrong by its check value.
    SymbolEditorTextsFile contents = ParseSymbolEditorTexts({});
    if (fileExists(pathAsOnDisk(shell::localPath(path)))) {
        ScopedFile file;
        const QString inUse = QStringLiteral("The file ") + quotedFileName() +
                              QStringLiteral(" is in use by another user or is locked.");
        if (shell::OpenFileAskingRetry(file, path, FileMode::Read, FileLock::Shared, inUse) != kNoError) {
            return std::nullopt;
        }
        std::string bytes;
        if (!readOpenFile(file.handle(), bytes)) {
            warn(QStringLiteral("An unknown error has occured while accessing the file ") + quotedFileName() +
                 QStringLiteral(". Unable to continue loading the Symbol Editor."));
            return std::nullopt;
        }
        contents = ParseSymbolEditorTexts(bytes);
    }
    if (contents.checkValue != kSymbolEditorCheckValue) {
        warn(QStringLiteral("Error reading file ") + quotedFileName() + QStringLiteral("."));
        contents.texts.frameCaptions.fill(QString());
    }
    return contents.texts;
}

} // namespace symbols
