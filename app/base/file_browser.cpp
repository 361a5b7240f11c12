// Loading the installed file browser.

#include "app/base/file_browser.h"

#include "app/base/program_state.h"

namespace shell {
namespace {

// Stands where no browser window is installed: nothing can be chosen.
class NoFileBrowser : public FileBrowser {
public:
    void CustomSettings(const BrowserCustomSettings&) override {}
    void Setup(int32_t, int32_t, QString& tempPath, const QString&, bool, bool) override {
        tempPath = BrowserStartFolder(tempPath);
        PRV_Cancel = true;
    }
};

} // namespace

QString BrowserStartFolder(const QString& remembered) {
    return remembered.trimmed().isEmpty() ? Program().ApplicationFolders.DocumentsDataFolder : remembered;
}

std::unique_ptr<FileBrowser> LoadFileBrowser() {
    const auto& load = Program().seams.LoadFileBrowser;
    if (load) return load();
    return std::make_unique<NoFileBrowser>();
}

} // namespace shell
