// The checks of a new library's file name and description, and creating or
// renaming the library once they pass.

#include "app/symbols/library_create.h"

#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/settings.h"
#include "app/base/single_byte_box.h"
#include "app/base/symbol_library_files.h"
#include "platform/text/cp1252.h"
#include "platform/user/message_box.h"

namespace symbols {
namespace library_create {

using platform::user::MB_ICONASTERISK;
using platform::user::MB_ICONEXCLAMATION;
using platform::user::MB_OK;

LibraryNameRefusal information(const QString& message, LibraryNameBox box) {
    return {message, MB_OK | MB_ICONASTERISK, box, true};
}

// The caller chooses whether the box's text is selected; information() leaves no choice and asks
// for it each time.
LibraryNameRefusal warning(const QString& message, LibraryNameBox box, bool selectText) {
    return {message, MB_OK | MB_ICONEXCLAMATION, box, selectText};
}

bool sameInCapitals(const QString& one, const QString& other) { return one.toUpper() == other.toUpper(); }

// The description as the library's file holds it.
QString storedDescription(const QString& description) {
    // Titles read from library files have been through this code page, so the typed text takes the
    // same round trip before checkAgainst compares the two.
    return platform::text::fromCp1252(platform::text::toCp1252(description));
}

// The first failing check decides the message. The empty tests come before the validity tests, so
// an empty box gets the plain request to fill it in. fileName refers to the copy made in
// CheckLibraryNames, so a change to it here would carry on into checkAgainst but not reach that
// function's caller.
std::optional<LibraryNameRefusal> checkTexts(QString& fileName, const QString& description) {
    if (fileName.isEmpty()) return information("Please select a file name.", LibraryNameBox::FileName);
    if (shell::IsValidFileName(fileName) != 1) {
        return warning("The filename '" + fileName.toUpper() + "' is not valid.", LibraryNameBox::FileName, false);
    }
    if (description.isEmpty()) return information("Please select a description.", LibraryNameBox::Description);
    if (const auto letter = platform::text::firstWithoutCp1252Code(description)) {
        return warning(shell::SingleByteRefusal(*letter), LibraryNameBox::Description, true);
    }
    return std::nullopt;
}

std::optional<LibraryNameRefusal> checkAgainst(const FolderLibrary& library, bool renaming, const QString& fileName,
                                               const QString& description) {
    // Listed names carry the extension and typed ones do not, so it is added first: a typed
    // "Pumps" matches a listed "pumps.slb".
    const bool ownFile = sameInCapitals(library.fileName, fileName + shell::kLibraryExtension);
    if (!renaming && ownFile) {
        return warning("The library file name '" + fileName + "' already exits. Please select another file name.",
                       LibraryNameBox::FileName, false);
    }
    // In a rename the library's own file is passed over, so its description may stay as it is or
    // change only in capitals. For a new library the own-file case has already returned above.
    if (sameInCapitals(library.title, storedDescription(description)) && !(renaming && ownFile)) {
        return warning("The library description '" + description +
                           "' already exits in another library. Please select another description.",
                       LibraryNameBox::Description, true);
    }
    return std::nullopt;
}

} // namespace library_create

std::optional<LibraryNameRefusal> CheckLibraryNames(int32_t setupType, const QString& fileName,
                                                    const QString& description,
                                                    const std::vector<FolderLibrary>& libraries) {
    QString name = fileName.trimmed();
    const QString title = description.trimmed();
    // The texts are checked before the loop, so checkAgainst sees only non-empty texts and a
    // description the code page can hold. With an empty folder list these are the only checks
    // made.
    if (auto refusal = library_create::checkTexts(name, title)) return refusal;
    const bool renaming = setupType == kRenameCurrentLibrary;
    for (const FolderLibrary& library : libraries) {
        if (auto refusal = library_create::checkAgainst(library, renaming, name, title)) return refusal;
    }
    return std::nullopt;
}

void CreateOrRenameLibrary(int32_t setupType, const QString& folder, const QString& fileName,
                           const QString& description) {
    // Nothing is checked here: CheckLibraryNames must have accepted the same texts first. A setup
    // type other than kRenameCurrentLibrary creates a library.
    const bool renaming = setupType == kRenameCurrentLibrary;
    const bool written = renaming
                             ? shell::SetLibraryDescription(folder, fileName, description)
                             : shell::CreateLibraryFile(folder, fileName, shell::kLibraryExtension, description, true);
    // The store has said what failed; the browser and the settings stay as they were.
    if (!written) return;
    // The browser pointer is null when there is no browser window; the library is then still
    // written and, for a rename, the setting still saved.
    if (shell::SymbolLibraryBrowser* browser = shell::Program().windows.LibraryBrowser) {
        browser->ChooseLibraryByDescription(description.trimmed());
    }
    // The settings name the current library by its description: the new one
    // is written at once, so that a start after a crash still finds it.
    if (renaming) shell::SaveSetting("Symbol Library", "Library Name");
}

} // namespace symbols
