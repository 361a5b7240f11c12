// The file browser's custom uses for documents and the "Paths" keys.

#include "app/documents/document_browsing.h"

#include "app/base/browser_setups.h"
#include "app/base/file_browser.h"
#include "app/base/ini_values.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"

#include <memory>

namespace documents {

std::optional<DocumentFileChoice> ChooseDocumentFile(const QString& caption, const QString& filter, QString folder,
                                                     const QString& defaultFilter, const QStringList& typeCaptions) {
    const std::unique_ptr<shell::FileBrowser> browser = shell::LoadFileBrowser();
    if (auto settings = shell::CustomBrowserUse(caption, filter, defaultFilter)) {
        settings->typeCaptions = typeCaptions;
        browser->CustomSettings(*settings);
    }
    browser->Setup(shell::kNoOwnerHandle, shell::kCustomBrowserSetup, folder, QString(), true, false);
    if (browser->PRV_Cancel) return std::nullopt;
    return DocumentFileChoice{browser->PRV_RetPath, shell::CombinePath(browser->PRV_RetPath, browser->PRV_RetName),
                              browser->PRV_RetFileFormatIndex, browser->PRV_DefaultExt};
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
