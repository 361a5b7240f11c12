// The channel setup's rows and changes of the diagram's or the project
// template's sound channels.

#include "app/simulation/sound_channel_setup.h"

#include "app/base/app_message_box.h"
#include "app/base/local_path.h"
#include "app/base/program_state.h"
#include "app/base/single_byte_box.h"
#include "app/editing/edit_step.h"
#include "app/simulation/sound_effects.h"
#include "app/simulation/sound_library_list.h"
#include "platform/text/cp1252.h"
#include "tr10.h"
#include "tr10se.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace simulation {
namespace sound_channel_setup {

constexpr int32_t kFullVolume = 100;
constexpr int32_t kFirstHeader = 1;

// A header field without its padding.
// The header of a record of the library file the channel names; blank when
// the name is not one of the folder's files or the record cannot be read.
SoundLibraryRecordHeader recordHeader(const QString& libraryFileName, int32_t record) {
    SoundLibraryRecordHeader header;
    std::memset(&header, ' ', sizeof header);
    const std::optional<QString> path = LibraryFilePath(libraryFileName);
    if (!path) return header;
    const std::string bytes = shell::localPath(*path);
    GETLIBRARYRECORDHEADER(bytes.c_str(), kFirstHeader, record, &header);
    return header;
}

SoundChannelArray& templateChannels() { return shell::Program().CurrentProjectTemplate.soundChannels; }

// A template's channel is set only with a library file name "*.sel".
bool isSet(int32_t setupType, const SoundEffectChannel& record) {
    if (record.recordNumber <= 0) return false;
    if (setupType != kTemplateChannels) return true;
    const QString library = ChannelLibraryName(record);
    const auto extension = static_cast<int>(std::strlen(kSoundLibraryExtension));
    return library.size() > extension && library.toUpper().endsWith(QString(kSoundLibraryExtension).toUpper());
}

void setLibraryName(SoundEffectChannel& record, const QString& libraryName) {
    const std::string name = platform::text::toCp1252(libraryName + kSoundLibraryExtension);
    std::memset(record.libraryName, ' ', sizeof record.libraryName);
    std::memcpy(record.libraryName, name.data(), std::min(name.size(), sizeof record.libraryName));
}

QString chosenClassTypes(const ChosenSound& chosen) {
    return PaddedFieldText(recordHeader(chosen.libraryName + kSoundLibraryExtension, chosen.record).classTypes);
}

int32_t diagramRungs() { return GETUBLADINDEX(1); }
int32_t diagramColumns() { return GETUBLADINDEX(3); }

bool confirmTypeChange() {
    return shell::AppMsgBox("This channel is currently being used by one or more symbols in diagram. If you "
                            "continue, the symbols that are already using this channel will not be able to use the "
                            "new sound type that you have selected. Do you wish to continue anyway?",
                            platform::user::MB_YESNO | platform::user::MB_ICONQUESTION,
                            "Changing Channel Sound Type") == platform::user::IDYES;
}

// A channel that had a sound of other class types loses its symbols, once
// the user agrees; false when they do not.
bool releaseSymbols(int32_t channel, const SoundEffectChannel& present, const ChosenSound& chosen) {
    if (present.recordNumber <= 0) return true;
    const SoundLibraryRecordHeader header = recordHeader(ChannelLibraryName(present), present.recordNumber);
    if (SameClassTypeLists(PaddedFieldText(header.classTypes), chosenClassTypes(chosen))) return true;
    if (GETTOTALSYMBOLSUSINGSOUNDEFFECTCHANNEL(diagramRungs(), diagramColumns(), channel) <= 0) return true;
    if (!confirmTypeChange()) return false;
    CLEARSOUNDEFFECTSINSYMBOLSUSINGCHANNEL(diagramRungs(), diagramColumns(), channel);
    return true;
}

// The channel is loaded with its new sound at the next power-on.
bool chooseForDiagram(int32_t channel, const ChosenSound& chosen) {
    SoundEffectChannel record = ReadSoundChannel(kDiagramChannels, channel);
    if (!releaseSymbols(channel, record, chosen)) return false;
    CLEARSOUNDEFFECTCHANNEL(channel);
    record.state = 0;
    if (record.volume == 0) record.volume = kFullVolume;
    setLibraryName(record, chosen.libraryName);
    record.recordNumber = chosen.record;
    SETSOUNDEFFECTCHANNELSTRUCTURE(channel, &record);
    return true;
}

} // namespace sound_channel_setup

SoundChannelRow ReadSoundChannelRow(int32_t setupType, int32_t channel) {
    using namespace sound_channel_setup;
    const SoundEffectChannel record = ReadSoundChannel(setupType, channel);
    SoundChannelRow row{ChannelRole(channel).name, kNoSound, kNoSound};
    if (!isSet(setupType, record)) return row;
    const QString library = ChannelLibraryName(record);
    const QString sound = PaddedFieldText(recordHeader(library, record.recordNumber).soundName);
    const QString name = library.left(library.size() - static_cast<int>(std::strlen(kSoundLibraryExtension)));
    if (!name.isEmpty() && !sound.isEmpty()) {
        row.libraryName = name;
        row.soundName = sound;
    }
    return row;
}

// The diagram's channels are marked modified before anything else, so a
// change the user then declines leaves the diagram marked all the same.
// The mark takes no undo point and clears undo: the undo snapshots hold the
// channels, so undoing a later edit would bring the old sounds back.
bool RefusesChannelLibraryName(const QString& libraryName) {
    const QString refusal =
        QStringLiteral("The sound library '") + libraryName + QStringLiteral("' cannot be given to a channel.");
    return shell::RefusesSingleByteChoice(libraryName, refusal);
}

bool ChooseChannelSound(int32_t setupType, int32_t channel, const ChosenSound& chosen) {
    using namespace sound_channel_setup;
    if (RefusesChannelLibraryName(chosen.libraryName)) return false;
    if (setupType == kTemplateChannels) {
        if (!templateChannels().holds(channel)) return false;
        SoundEffectChannel& record = templateChannels().channel(channel);
        setLibraryName(record, chosen.libraryName);
        record.recordNumber = chosen.record;
        return true;
    }
    editing::EditStep().Changed();
    return chooseForDiagram(channel, chosen);
}

void RemoveChannelSound(int32_t setupType, int32_t channel) {
    using namespace sound_channel_setup;
    if (setupType == kTemplateChannels) {
        if (!templateChannels().holds(channel)) return;
        SoundEffectChannel& record = templateChannels().channel(channel);
        std::memset(record.libraryName, ' ', sizeof record.libraryName);
        record.recordNumber = 0;
        return;
    }
    editing::EditStep().Changed();
    CLEARSOUNDEFFECTCHANNEL(channel);
}

// Items equal in order are the whole trimmed texts equal.
bool SameClassTypeLists(const QString& left, const QString& right) {
    const QString list = left.trimmed();
    return !list.isEmpty() && list == right.trimmed();
}

} // namespace simulation
