// Loading and saving the current project template.

#include "app/projects/project_templates.h"

#include "app/base/file_helpers.h"
#include "app/base/local_path.h"
#include "app/base/program_state.h"
#include "app/base/template_saving.h"
#include "app/base/wait_pointer.h"
#include "app/projects/project_template_checks.h"
#include "app/projects/project_template_file.h"

#include <cstring>
#include <optional>

namespace projects {
namespace {

constexpr float kTemplateVersion = 1.0f;

// The field as it was read when it is still as the load left it.
template <typename Field>
void keepAsRead(Field& field, const Field& loaded, const Field& read) {
    if (std::memcmp(&field, &loaded, sizeof field) == 0) std::memcpy(&field, &read, sizeof field);
}

// The current template as its file is written: the channel fields that the
// load's check emptied and nothing changed since go back as they were read.
ProjectTemplate recordToWrite() {
    ProjectTemplate record = shell::Program().CurrentProjectTemplate;
    const std::optional<ProjectTemplateAsRead>& file = shell::Program().CurrentProjectTemplateFile;
    if (!file) return record;
    for (int32_t index = kFirstTemplateChannel; index <= kLastTemplateChannel; ++index) {
        if (!record.soundChannels.holds(index) || !file->read.soundChannels.holds(index)) continue;
        SoundEffectChannel& channel = record.soundChannels.channel(index);
        const SoundEffectChannel& loaded = file->loaded.soundChannels.channel(index);
        const SoundEffectChannel& read = file->read.soundChannels.channel(index);
        keepAsRead(channel.libraryName, loaded.libraryName, read.libraryName);
        keepAsRead(channel.volume, loaded.volume, read.volume);
    }
    return record;
}

} // namespace

void LoadProjectTemplate(const QString& path) {
    const shell::WaitPointer hourglass;
    ProjectTemplate& current = shell::Program().CurrentProjectTemplate;
    std::optional<ProjectTemplateAsRead>& file = shell::Program().CurrentProjectTemplateFile;
    file.reset();
    std::optional<ProjectTemplate> read;
    if (shell::IsExistingFile(path)) read = ReadProjectTemplateFile(shell::localPath(path));
    if (read) {
        ProjectTemplate checked = *read;
        if (CheckProjectTemplate(checked)) {
            current = checked;
            file = ProjectTemplateAsRead{*read, checked};
            return;
        }
    }
    // One bad field discards the whole file; only a version read is kept.
    current = ProjectTemplateDefaults(read ? read->grid.version : kTemplateVersion);
}

QString SaveProjectTemplate(const QString& folder, const QString& fileName, QString* writtenFolder) {
    const shell::TemplateBrowserUse use{QStringLiteral("Save A Project Wizard Template"),
                                        QStringLiteral("Project Wizard Template Files [*.tpw]|*.tpw"), true};
    const std::optional<shell::TemplateFileChoice> written =
        shell::SaveTemplateFile(use, folder, fileName, [](const QString& path) {
            return WriteProjectTemplateFile(shell::localPath(path), recordToWrite());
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
