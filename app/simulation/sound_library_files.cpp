// Playing a sound-effect library record's sample through the instance's
// temporary folder.

#include "app/simulation/sound_library_files.h"

#include "app/base/file_helpers.h"
#include "app/base/local_path.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "platform/sound/wave_player.h"
#include "tr10se.h"

#include <string>

namespace simulation {
namespace sound_library_files {

// The name the sample is extracted under, in the instance's own temporary folder.
constexpr const char* kSampleFileName = "temp.wav";

bool playSoundFile(const QString& path) {
    const auto& seam = shell::Program().seams.PlaySoundFile;
    return seam ? seam(path) : platform::sound::playWaveFile(shell::localPath(path));
}

// Writes sound n of the record to the file; true when it was written.
bool extractSound(const std::string& library, int32_t record, int32_t n, const QString& target) {
    const std::string targetBytes = shell::localPath(target);
    return EXTRACTWAVFILEFROMLIBRARY(library.c_str(), 1, record, n, targetBytes.c_str(), nullptr, nullptr,
                                     nullptr) == 1;
}

} // namespace sound_library_files

SampleOutcome PlaySoundSample(const QString& libraryPath, int32_t record, const std::function<void()>& playing) {
    const std::string library = shell::localPath(libraryPath);
    const int32_t n = GETTOTALWAVFILESINRECORD(library.c_str(), record);
    const QString folder = shell::Program().ApplicationFolders.TempFolder;
    if (n <= 0 || folder.trimmed().isEmpty()) return SampleOutcome::NotValid;
    const QString sample = shell::CombinePath(folder, sound_library_files::kSampleFileName);
    const bool extracted = sound_library_files::extractSound(library, record, n, sample);
    if (extracted) {
        if (playing) playing();
        sound_library_files::playSoundFile(sample);
    }
    shell::DeleteFiles(sample);
    return extracted ? SampleOutcome::Played : SampleOutcome::NotValid;
}

} // namespace simulation
