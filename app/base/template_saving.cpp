// Saving a template file: asking where, writing it and reporting a failure.

#include "app/base/template_saving.h"

#include "app/base/app_message_box.h"
#include "app/base/browser_setups.h"
#include "app/base/file_browser.h"
#include "app/base/file_helpers.h"
#include "app/base/paths.h"
#include "app/base/single_byte_box.h"
#include "app/base/wait_pointer.h"
#include "platform/kernel/errors.h"
#include "platform/user/message_box.h"

#include <QFileInfo>

namespace shell {
namespace template_saving {

// Settles the target first, then writes and reports. A blank folder or name sends SaveTemplateFile
// to the browser, while a full target goes straight to the name check; both ways use the same
// refusal test. That test applies to the name without its last extension, and only for files that
// store their name. Only a write that returns no error gives the target back to the caller.
bool refusesName(const TemplateBrowserUse& use, const QString& fileName) {
    const QString name = QFileInfo(fileName).completeBaseName();
    const QString refusal = QStringLiteral("The template cannot be named '") + name + QStringLiteral("'.");
    return use.storesItsName && RefusesSingleByteChoice(name, refusal);
}

// A name the template cannot keep is refused in the browser, which stays open
// with it for the user to mend.
std::optional<TemplateFileChoice> askForTemplateFile(const TemplateBrowserUse& use, QString folder,
                                                     const QString& fileName) {
    const std::optional<BrowserCustomSettings> settings = CustomBrowserUse(use.caption, use.filter);
    std::unique_ptr<FileBrowser> browser = LoadFileBrowser();
    if (settings) browser->CustomSettings(*settings);
    // The lambda holds the caller's settings by reference, which is enough because the browser is
    // a local that ends with this function. An empty result refuses the name.
    browser->CheckChosenName = [&use](const QString&, const QString& name) -> std::optional<QString> {
        if (refusesName(use, name)) return std::nullopt;
        return name;
    };
    // The cancel flag and the chosen path and name are read only after this call, which runs the
    // browser.
    browser->Setup(kNoOwnerHandle, kCustomBrowserSetup, folder, fileName, use.disableToolWindows, false);
    if (browser->PRV_Cancel) return std::nullopt;
    return TemplateFileChoice{browser->PRV_RetPath, browser->PRV_RetName};
}

void reportSaveFailure(const QString& path, int32_t error) {
    AppMsgBox(QStringLiteral("The following error has occurred while trying to save the project template to '") + path +
                  QStringLiteral("':\r\n\r\n") + QString::fromUtf8(platform::kernel::runtimeErrorText(error)),
              platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION);
}

} // namespace template_saving

std::optional<TemplateFileChoice> SaveTemplateFile(const TemplateBrowserUse& use, const QString& folder,
                                                   const QString& fileName,
                                                   const std::function<int32_t(const QString& path)>& write) {
    std::optional<TemplateFileChoice> target = TemplateFileChoice{folder, fileName};
    // Trimming serves the test only: a name of three spaces counts as blank, but a name with
    // spaces around it is used unchanged.
    if (folder.trimmed().isEmpty() || fileName.trimmed().isEmpty()) {
        target = template_saving::askForTemplateFile(use, folder, fileName);
        if (!target) return std::nullopt;
    } else if (template_saving::refusesName(use, fileName)) {
        // No browser is open on this path to correct the name in, so a refusal ends the save
        // before any folder is made.
        return std::nullopt;
    }
    // Created after the asking, so the browser is not used under the hourglass.
    const WaitPointer hourglass;
    // The folder has to exist before the writer opens a file in it.
    CreateFolderIfMissing(target->folder);
    const QString path = CombinePath(target->folder, target->fileName);
    const int32_t error = write(path);
    if (error == platform::kernel::kNoError) return target;
    template_saving::reportSaveFailure(path, error);
    return std::nullopt;
}

} // namespace shell
