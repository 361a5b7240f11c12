// Loading and saving the current project template.

#include "app/projects/project_templates.h"

#include "app/base/file_helpers.h"
#include "app/base/program_state.h"
#include "app/base/template_saving.h"
#include "app/base/wait_pointer.h"
#include "app/projects/project_template_checks.h"
#include "app/projects/project_template_file.h"

#include <QFile>

namespace projects {
namespace {

constexpr float kTemplateVersion = 1.0f;

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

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
    const shell::TemplateBrowserUse use{QStringLiteral("Save A Project Wizard Template"),
                                        QStringLiteral("Project Wizard Template Files [*.tpw]|*.tpw"), true};
    const std::optional<shell::TemplateFileChoice> written =
        shell::SaveTemplateFile(use, folder, fileName, [](const QString& path) {
            return WriteProjectTemplateFile(localPath(path), shell::Program().CurrentProjectTemplate);
        });
    if (!written) return {};
    if (writtenFolder != nullptr) *writtenFolder = written->folder;
    return written->fileName;
}

void SizeTemplateSoundChannels() {
    shell::Program().CurrentProjectTemplate.soundChannels =
        SoundChannelArray{0, std::vector<SoundEffectChannel>(kLastTemplateChannel + 1)};
}

} // namespace projects
