// Sound effects: the switch and the start of the sound library, the channel
// roles, and the channels primed, handed over and loaded at power-on.

#include "app/simulation/sound_effects.h"

#include "app/base/app_message_box.h"
#include "app/base/command_bar.h"
#include "app/base/data_folders.h"
#include "app/base/design_input.h"
#include "app/base/events.h"
#include "app/base/local_path.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/progress_window.h"
#include "platform/kernel/files.h"
#include "platform/text/cp1252.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace simulation::effects_detail {

using shell::Program;

constexpr int32_t kSoundEffectsItem = 160;
constexpr int32_t kStarted = 1;
constexpr int32_t kAlways = 1;
constexpr int32_t kAllChannels = 0;
constexpr int32_t kProgressStyle = 1;
constexpr int32_t kProgressWidth = 6000;
constexpr float kProgressEnd = 100;
constexpr int32_t kFullVolume = 100;
// Priming loads this record of the standard library into every channel once.
constexpr char kPrimingLibrary[] = "Standard Library.sel";
constexpr int32_t kPrimingRecord = 21;
constexpr char kSymbolChannelClassTypes[] = "2,3,4,7,9,14,18,19,20";

// A blank- or zero-padded text field without its padding.
std::string fieldText(const char* field, size_t width) {
    std::string_view text(field, width);
    const size_t end = text.find_last_not_of(std::string_view(" \0", 2));
    if (end == std::string_view::npos) return {};
    const size_t begin = text.find_first_not_of(std::string_view(" \0", 2));
    return std::string(text.substr(begin, end + 1 - begin));
}

// Zero bytes after a text (a template's never-set field) become the blanks
// every other copy of the record carries.
template <size_t N>
void padWithBlanks(char (&field)[N]) {
    for (size_t i = N; i > 0 && field[i - 1] == '\0'; --i) field[i - 1] = ' ';
}

template <size_t N>
void setField(char (&field)[N], std::string_view text) {
    std::memset(field, ' ', N);
    std::memcpy(field, text.data(), std::min(text.size(), N));
}

QWidget* mainWindowWidget() {
    shell::DiagramInputWindow* window = Program().windows.InputWindow;
    return window != nullptr ? window->MainWindowWidget() : nullptr;
}

int32_t mainWindowHandle() {
    shell::DiagramInputWindow* window = Program().windows.InputWindow;
    return window != nullptr ? window->WindowHandle(window->MainWindowWidget()) : 0;
}

int32_t startSoundLibrary() {
    const auto& seam = Program().seams.StartSoundEffects;
    return seam ? seam(mainWindowHandle()) : INITSOUNDEFFECTS(mainWindowHandle());
}

void showSwitchState(const SoundEffectsInfo& info) {
    if (const CommandBar* bar = Program().windows.MainMenu) {
        bar->check(kSoundEffectsItem, info.enabled == kSoundEffectsOn);
    }
}

void reportNoAudioOutput() {
    shell::AppMsgBox(QString("The sound effects could not be started because no audio output could be opened on "
                             "this computer.") +
                         shell::CrLf2 +
                         "The Trellisande program runs without them. Once a sound device works, switch them on "
                         "again with \"Sound Effects Enabled\" in the Options menu.",
                     platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION, "Sound Effects");
}

// The layer of the library folder that holds the file (in any letter case),
// the user's before the shipped one; the shipped one when neither does.
QString libraryLayer(const QString& fileName) {
    const QString& shipped = Program().ApplicationFolders.SoundLibraryFolder;
    for (const QString& layer : shell::DataFolderLayers(shipped)) {
        const std::string path = shell::localPath(shell::CombinePath(layer, fileName));
        if (platform::kernel::fileExists(platform::kernel::pathAsOnDisk(path))) return layer;
    }
    return shipped;
}

// The folder the sound library reads the library file of a channel from.
std::string libraryFolder(const std::string& library) {
    return shell::localPath(libraryLayer(platform::text::fromCp1252(library)));
}

SoundEffectChannel channelRecord(int32_t channel) {
    SoundEffectChannel record{};
    GETSOUNDEFFECTCHANNELSTRUCTURE(channel, &record);
    return record;
}

SoundEffectChannel primingRecord() {
    SoundEffectChannel record{};
    setField(record.libraryName, kPrimingLibrary);
    setField(record.soundName, "");
    record.recordNumber = kPrimingRecord;
    record.volume = kFullVolume;
    return record;
}

// A library name is a file in the library folder: one that reaches out of
// it (a separator, "." or "..") is refused before anything is opened.
bool namesFileInFolder(const std::string& library) {
    return library.find_first_of("/\\") == std::string::npos && library != "." && library != "..";
}

// "" or the reason the channel did not load, copied before the library's next call.
std::string loadChannel(int32_t channel, const SoundEffectChannel& record) {
    const std::string library = fieldText(record.libraryName, sizeof record.libraryName);
    if (!namesFileInFolder(library)) {
        return "The sound effect library name '" + library + "' is not the name of a file in the sound effect "
                                                             "library folder.";
    }
    return LOADSOUNDEFFECTCHANNEL(libraryFolder(library).c_str(), channel, kAlways);
}

void reportLoadError(int32_t channel, const std::string& error) {
    const QString opening =
        channel == kBackgroundChannel
            ? QString("The following error occurred while trying to load the background sound effects:")
            : QString("The following error occurred while trying to load the sound effects for channel #%1:").arg(channel);
    shell::AppMsgBox(opening + shell::CrLf2 + platform::text::fromCp1252(error),
                     platform::user::MB_OK | platform::user::MB_ICONASTERISK, "Sound Effects Error");
}

bool needsLoading(const SoundEffectChannel& record) { return record.state == 0 && HoldsSound(record); }

std::unique_ptr<shell::ProgressWindow> showLoadingProgress() {
    std::unique_ptr<shell::ProgressWindow> progress = shell::LoadProgressWindow();
    progress->SetStyle(kProgressStyle);
    progress->SetWidth(kProgressWidth);
    progress->SetCaption("Initializing sound effects...");
    progress->UseSkinColors();
    progress->SetCurrentValue(0, 0);
    progress->CenterForm(mainWindowWidget());
    return progress;
}

SoundChannelSet readChannels() {
    SoundChannelSet channels{};
    for (int32_t channel = 1; channel <= kSoundChannelCount; ++channel) {
        channels[static_cast<size_t>(channel - 1)] = channelRecord(channel);
    }
    return channels;
}

// One step of the progress for each channel loaded; none when the library
// counts no channel with a sound.
void loadPendingChannels(shell::ProgressWindow& progress) {
    const int32_t used = GETTOTALCHANNELSUSED(kAllChannels);
    const float step = used > 0 ? kProgressEnd / static_cast<float>(used) : 0;
    float value = 0;
    for (int32_t channel = 1; channel <= kSoundChannelCount; ++channel) {
        const SoundEffectChannel record = channelRecord(channel);
        if (!needsLoading(record)) continue;
        progress.ShowWithoutActivation();
        shell::ProcessPendingEvents();
        const std::string error = loadChannel(channel, record);
        value += step;
        progress.SetCurrentValue(value, 0);
        if (error.empty()) continue;
        CLEARSOUNDEFFECTCHANNEL(channel);
        reportLoadError(channel, error);
    }
}

// Loading every channel once from the standard library readies the library
// for quick loads later; load errors do not matter here.
void primeChannels() {
    SoundChannelSet priming{};
    for (int32_t channel = 1; channel <= kSoundChannelCount; ++channel) {
        CLEARSOUNDEFFECTCHANNEL(channel);
        priming[static_cast<size_t>(channel - 1)] = primingRecord();
    }
    SetSoundEffectChannels(priming);
    for (int32_t channel = 1; channel <= kSoundChannelCount; ++channel) {
        LOADSOUNDEFFECTCHANNEL(libraryFolder(kPrimingLibrary).c_str(), channel, kAlways);
        CLEARSOUNDEFFECTCHANNEL(channel);
    }
}

} // namespace simulation::effects_detail

namespace simulation {

SoundChannelRole ChannelRole(int32_t channel) {
    if (channel == kMainBreakerChannel) return {"Main Breaker Sound", "-1"};
    if (channel == kBackgroundChannel) return {"Background Sound", "-2"};
    return {QString("Channel #%1").arg(channel - 2), effects_detail::kSymbolChannelClassTypes};
}

bool HoldsSound(const SoundEffectChannel& channel) {
    const std::string library = effects_detail::fieldText(channel.libraryName, sizeof channel.libraryName);
    return channel.recordNumber > 0 && !library.empty();
}

QString PaddedFieldText(const char* field, size_t width) {
    return platform::text::fromCp1252(effects_detail::fieldText(field, width));
}

QString ChannelLibraryName(const SoundEffectChannel& channel) { return PaddedFieldText(channel.libraryName); }

std::optional<QString> LibraryFilePath(const QString& libraryFileName) {
    const std::string library = platform::text::toCp1252(libraryFileName.trimmed());
    if (library.empty() || !effects_detail::namesFileInFolder(library)) return std::nullopt;
    const QString name = libraryFileName.trimmed();
    const QString path = shell::CombinePath(effects_detail::libraryLayer(name), name);
    return shell::pathFromLocal(platform::kernel::pathAsOnDisk(shell::localPath(path)));
}

std::optional<QString> ChannelLibraryPath(const SoundEffectChannel& channel) {
    return LibraryFilePath(ChannelLibraryName(channel));
}

SoundEffectsInfo ReadSoundEffectsInfo() {
    SoundEffectsInfo info{};
    ACCESSSOUNDEFFECTSINFO(0, &info);
    return info;
}

void WriteSoundEffectsInfo(SoundEffectsInfo info) { ACCESSSOUNDEFFECTSINFO(1, &info); }

void SetSoundEffectsEnabled(bool on) {
    SoundEffectsInfo info = ReadSoundEffectsInfo();
    info.enabled = on ? kSoundEffectsOn : 0;
    if (on && info.started == 0) {
        if (InitSoundEffects()) info.started = effects_detail::kStarted;
        else info.enabled = 0;
    }
    WriteSoundEffectsInfo(info);
    effects_detail::showSwitchState(info);
}

bool InitSoundEffects() {
    if (effects_detail::startSoundLibrary() != 0) {
        effects_detail::reportNoAudioOutput();
        return false;
    }
    SoundEffectsInfo info = ReadSoundEffectsInfo();
    info.started = effects_detail::kStarted;
    WriteSoundEffectsInfo(info);
    return true;
}

// The channels get their own records back, unloaded, once primed.
void ResetSoundEffectChannels() {
    if (ReadSoundEffectsInfo().started == 0) return;
    const SoundChannelSet saved = effects_detail::readChannels();
    effects_detail::primeChannels();
    SetSoundEffectChannels(saved);
}

// Events run between channels while the power-on holds the input poll, so
// the window repaints without a nested loop taking input.
void LoadSoundEffectChannels() {
    const SoundEffectsInfo info = ReadSoundEffectsInfo();
    if (info.enabled == 0 || info.started == 0) return;
    const std::unique_ptr<shell::ProgressWindow> progress = effects_detail::showLoadingProgress();
    effects_detail::loadPendingChannels(*progress);
    progress->SetCurrentValue(effects_detail::kProgressEnd, 0);
}

// A record that arrives marked loaded would never load, so every record is
// handed over unloaded; the library loads it at the next power-on. Its texts
// go blank-padded, as a diagram read back hands them over.
void SetSoundEffectChannels(const SoundChannelSet& channels) {
    for (int32_t channel = 1; channel <= kSoundChannelCount; ++channel) {
        SoundEffectChannel record = channels[static_cast<size_t>(channel - 1)];
        record.state = 0;
        effects_detail::padWithBlanks(record.libraryName);
        effects_detail::padWithBlanks(record.soundName);
        SETSOUNDEFFECTCHANNELSTRUCTURE(channel, &record);
    }
}

} // namespace simulation
