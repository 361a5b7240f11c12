// Loading and saving the current project template.

#include "app/projects/project_templates.h"

#include "app/base/app_message_box.h"
#include "app/base/browser_setups.h"
#include "app/base/file_browser.h"
#include "app/base/file_helpers.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/wait_pointer.h"
#include "app/projects/project_template_checks.h"
#include "app/projects/project_template_file.h"
#include "platform/kernel/errors.h"
#include "platform/user/message_box.h"

#include <QFile>

namespace projects {
namespace {

constexpr float kTemplateVersion = 1.0f;

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

struct TemplateFileChoice {
    QString folder;
    QString fileName;
};

// The folder and name chosen in the file browser; none when cancelled.
std::optional<TemplateFileChoice> askForTemplateFile(QString folder, const QString& fileName) {
    const std::optional<shell::BrowserCustomSettings> settings = shell::CustomBrowserUse(
        QStringLiteral("Save A Project Wizard Template"), QStringLiteral("Project Wizard Template Files [*.tpw]|*.tpw"));
    std::unique_ptr<shell::FileBrowser> browser = shell::LoadFileBrowser();
    if (settings) browser->CustomSettings(*settings);
    browser->Setup(shell::kNoOwnerHandle, shell::kCustomBrowserSetup, folder, fileName, true, false);
    if (browser->PRV_Cancel) return std::nullopt;
    return TemplateFileChoice{browser->PRV_RetPath, browser->PRV_RetName};
}

void reportSaveFailure(int32_t error) {
    shell::AppMsgBox(QStringLiteral("The following error has occurred while trying to save the project template:\r\n\r\n") +
                         QString::fromUtf8(platform::kernel::runtimeErrorText(error)),
                     platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION);
}

} // namespace

void LoadProjectTemplate(const QString& path) {
    const shell::WaitPointer hourglass;
    ProjectTemplate& current = shell::Program().CurrentProjectTemplate;
    std::optional<ProjectTemplate> read;
    if (shell::IsExistingFile(path)) read = ReadProjectTemplateFile(localPath(path));
    if (read && CheckProjectTemplate(*read)) {
        current = *read;
        return;
    }
    // One bad field discards the whole file; only a version read is kept.
    current = ProjectTemplateDefaults(read ? read->grid.version : kTemplateVersion);
}

QString SaveProjectTemplate(const QString& folder, const QString& fileName, QString* writtenFolder) {
    TemplateFileChoice target{folder, fileName};
    if (folder.trimmed().isEmpty() || fileName.trimmed().isEmpty()) {
        const std::optional<TemplateFileChoice> chosen = askForTemplateFile(folder, fileName);
        if (!chosen) return {};
        target = *chosen;
    }
    const shell::WaitPointer hourglass;
    shell::CreateFolderIfMissing(target.folder);
    const int32_t error = WriteProjectTemplateFile(localPath(shell::CombinePath(target.folder, target.fileName)),
                                                   shell::Program().CurrentProjectTemplate);
    if (error != platform::kernel::kNoError) {
        reportSaveFailure(error);
        return {};
    }
    if (writtenFolder != nullptr) *writtenFolder = target.folder;
    return target.fileName;
}

void SizeTemplateSoundChannels() {
    shell::Program().CurrentProjectTemplate.soundChannels =
        SoundChannelArray{0, std::vector<SoundEffectChannel>(kLastTemplateChannel + 1)};
}

} // namespace projects
