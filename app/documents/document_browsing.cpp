// The file browser's custom uses for documents and the "Paths" keys.

#include "app/documents/document_browsing.h"

#include "app/base/browser_setups.h"
#include "app/base/file_browser.h"
#include "app/base/ini_values.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"

#include <memory>
#include <optional>

namespace documents {

namespace document_browsing {

// The browser's chosen type is read as the check runs, since the user may
// change it until the name is accepted.
void makeNameHoldItsFormat(shell::FileBrowser& browser, const QStringList& formatExtensions) {
    browser.CheckChosenName = [&browser, formatExtensions](const QString&, const QString& name) {
        return std::optional<QString>(shell::FileNameOfFormat(name, formatExtensions, browser.PRV_DefaultExt));
    };
}

// The type the checked name's extension names, which may be another than the
// one chosen in the list.
void takeTypeOfName(DocumentFileChoice& choice, const QString& name, const QStringList& formatExtensions) {
    const int32_t named = shell::FormatNamedByFile(name, formatExtensions, choice.entry);
    if (named < 0) return;
    choice.entry = named;
    choice.defaultExt = formatExtensions[named];
}

} // namespace document_browsing

std::optional<DocumentFileChoice> ChooseDocumentFile(const QString& caption, const QString& filter, QString folder,
                                                     const QString& defaultFilter, const QStringList& typeCaptions,
                                                     const QStringList& formatExtensions) {
    const std::unique_ptr<shell::FileBrowser> browser = shell::LoadFileBrowser();
    if (auto settings = shell::CustomBrowserUse(caption, filter, defaultFilter)) {
        settings->typeCaptions = typeCaptions;
        browser->CustomSettings(*settings);
    }
    if (!formatExtensions.isEmpty()) document_browsing::makeNameHoldItsFormat(*browser, formatExtensions);
    browser->Setup(shell::kNoOwnerHandle, shell::kCustomBrowserSetup, folder, QString(), true, false);
    if (browser->PRV_Cancel) return std::nullopt;
    DocumentFileChoice choice{browser->PRV_RetPath, shell::CombinePath(browser->PRV_RetPath, browser->PRV_RetName),
                              browser->PRV_RetFileFormatIndex, browser->PRV_DefaultExt};
    if (!formatExtensions.isEmpty()) document_browsing::takeTypeOfName(choice, browser->PRV_RetName, formatExtensions);
    return choice;
}

QString ReadPathsText(const char* key, const QString& fallback) {
    int32_t type = shell::kIniTextType;
    return shell::IniText(
        shell::ReadINIValue(shell::Program().ApplicationFolders.MainIniFile, "Paths", key, fallback, type));
}

void WritePathsText(const char* key, const QString& value) {
    shell::WriteINIValue(shell::Program().ApplicationFolders.MainIniFile, "Paths", key, value);
}

} // namespace documents
