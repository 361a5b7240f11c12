// The library's C interface: each export logs its call for the test hook and
// hands over to the channels or the library-file queries.

#include "tr10se.h"

#include "outside/sound/call_log.h"
#include "outside/sound/channels.h"
#include "outside/sound/library_files.h"
#include "outside/sound/padded_text.h"
#include "outside/sound/sel_file.h"

#include <string>
#include <utility>

using namespace tr10se;

namespace {

// Turns flat C calls into calls on the channel and library-file functions. Every export except the
// two test-hook functions first offers its name and arguments to the log, then converts between
// the two sides: null texts become empty strings, bools become 1 or 0, and error texts are
// returned through one static string. The parameters named one, two and zero are logged and have
// no other effect.
std::string textArgument(const char* text) { return text ? std::string(text) : std::string(); }

// A text result stays valid until the next call into the library.
const char* returnText(std::string text) {
    // Static, so the returned pointer outlives the call. LOADSOUNDEFFECTCHANNEL and
    // GETLIBRARYRECORDHEADER share it, so the result of one replaces the text returned by the
    // other.
    static std::string result;
    result = std::move(text);
    return result.c_str();
}

} // namespace

// The window handle is only logged; output is opened without it.
TR10SE_API int32_t INITSOUNDEFFECTS(int32_t windowHandle) {
    logCall("INITSOUNDEFFECTS", windowHandle);
    openOutput();
    return 0;
}

// The library writes no temporary files, so the folder is only noted in the log.
TR10SE_API void SETDLLTEMPPATH(const char* folder) { logCall("SETDLLTEMPPATH", folder); }

TR10SE_API int32_t GETSOUNDEFFECTCHANNELSTRUCTURE(int32_t channel, SoundEffectChannel* record) {
    // Only the channel is logged, since logCall formats texts and integers, not records.
    logCall("GETSOUNDEFFECTCHANNELSTRUCTURE", channel);
    // The null test comes first, so the record is dereferenced only when there is one. For a bad
    // channel the caller's record is left untouched.
    return record && getChannelRecord(channel, *record) ? 1 : 0;
}

TR10SE_API int32_t SETSOUNDEFFECTCHANNELSTRUCTURE(int32_t channel, const SoundEffectChannel* record) {
    logCall("SETSOUNDEFFECTCHANNELSTRUCTURE", channel);
    return record && setChannelRecord(channel, *record) ? 1 : 0;
}

TR10SE_API const char* LOADSOUNDEFFECTCHANNEL(const char* folder, int32_t channel, int32_t one) {
    // A null folder is logged as "" and also loads like an empty one.
    logCall("LOADSOUNDEFFECTCHANNEL", folder, channel, one);
    return returnText(loadChannel(textArgument(folder), channel));
}

TR10SE_API int32_t CLEARSOUNDEFFECTCHANNEL(int32_t channel) {
    logCall("CLEARSOUNDEFFECTCHANNEL", channel);
    return clearChannel(channel) ? 1 : 0;
}

TR10SE_API int32_t CLEARALLSOUNDEFFECTCHANNELS(int32_t two) {
    logCall("CLEARALLSOUNDEFFECTCHANNELS", two);
    clearAllChannels();
    // Gives 1 even when no channel held anything.
    return 1;
}

TR10SE_API int32_t GETTOTALCHANNELSUSED(int32_t zero) {
    logCall("GETTOTALCHANNELSUSED", zero);
    return channelsHoldingASound();
}

TR10SE_API int32_t STARTSOUND(int32_t channel, int32_t sound, int32_t startByte) {
    logCall("STARTSOUND", channel, sound, startByte);
    return startSound(channel, sound, startByte) ? 1 : 0;
}

TR10SE_API int32_t STOPSOUND(int32_t channel, int32_t sound) {
    logCall("STOPSOUND", channel, sound);
    return stopSound(channel, sound) ? 1 : 0;
}

TR10SE_API int32_t STOPALLSOUNDS(int32_t two) {
    logCall("STOPALLSOUNDS", two);
    stopAllSounds();
    return 1;
}

TR10SE_API int32_t GETSOUNDSTATUS(int32_t channel, int32_t sound) {
    logCall("GETSOUNDSTATUS", channel, sound);
    return soundPlaying(channel, sound) ? 1 : 0;
}

TR10SE_API int32_t GETSOUNDPOSITION(int32_t channel, int32_t sound) {
    logCall("GETSOUNDPOSITION", channel, sound);
    return soundPosition(channel, sound);
}

TR10SE_API int32_t GETCHANNELBUFFERBYTES(int32_t channel, int32_t sound) {
    logCall("GETCHANNELBUFFERBYTES", channel, sound);
    return soundBufferBytes(channel, sound);
}

// Needs no loaded channel; the result is in the units that SETCHANNELVOLUME takes.
TR10SE_API int32_t GETBUFFERVOLUMEVALUEFROMINDEX(int32_t percent) {
    logCall("GETBUFFERVOLUMEVALUEFROMINDEX", percent);
    return volumeFromPercent(percent);
}

// Expects a mixer value, not a percentage: for 50 percent a caller converts first and passes 64.
TR10SE_API int32_t SETCHANNELVOLUME(int32_t channel, int32_t value) {
    logCall("SETCHANNELVOLUME", channel, value);
    return setChannelVolume(channel, value) ? 1 : 0;
}

TR10SE_API int32_t GETLIBRARYTYPE(const char* path) {
    logCall("GETLIBRARYTYPE", path);
    return libraryType(textArgument(path));
}

TR10SE_API const char* GETLIBRARYRECORDHEADER(const char* path, int32_t one, int32_t record,
                                              SoundLibraryRecordHeader* header) {
    logCall("GETLIBRARYRECORDHEADER", path, one, record);
    // Read into a local, so a caller may pass a null header and still get the error text.
    SoundLibraryRecordHeader read;
    std::string error = recordHeader(textArgument(path), record, read);
    // Copied after an error too, so the caller's struct does not keep the header of an earlier
    // record.
    if (header) *header = read;
    return returnText(std::move(error));
}

TR10SE_API int32_t GETTOTALWAVFILESINRECORD(const char* path, int32_t record) {
    logCall("GETTOTALWAVFILESINRECORD", path, record);
    return wavFilesInRecord(textArgument(path), record);
}

TR10SE_API int32_t EXTRACTWAVFILEFROMLIBRARY(const char* path, int32_t one, int32_t record, int32_t n,
                                             const char* fileName, int32_t* bufferBytes, char* writtenPath,
                                             char* errorText) {
    logCall("EXTRACTWAVFILEFROMLIBRARY", path, one, record, n, fileName);
    // Results are gathered in locals and handed out on failure as well, so the outputs do not keep
    // values from an earlier call.
    int32_t bytes = 0;
    std::string written;
    const std::string error = extractWavFile(textArgument(path), record, n, textArgument(fileName), bytes, written);
    if (bufferBytes) *bufferBytes = bytes;
    writeTextOut(writtenPath, written);
    writeTextOut(errorText, error);
    // An empty error text is the only sign of success.
    return error.empty() ? 1 : 0;
}

TR10SE_API const char* GETSTRINGOFSYMBOLCLASSESTHATSUPPORTSOUND(void) {
    logCall("GETSTRINGOFSYMBOLCLASSESTHATSUPPORTSOUND");
    // Returned directly instead of through returnText, so later error texts do not overwrite it.
    return kSoundClassTypes;
}

TR10SE_API int32_t SOUNDSUPPORTSSYMBOLCLASS(const char* classList, const char* path, int32_t one, int32_t record) {
    logCall("SOUNDSUPPORTSSYMBOLCLASS", classList, path, one, record);
    return soundSupportsClass(textArgument(classList), textArgument(path), record) ? 1 : 0;
}

// Not logged itself. Switching off empties the log too, so a test must read the calls before it
// passes 0.
TR10SE_API void tr10seRecordCalls(int32_t on) { recordCalls(on != 0); }

// Also not logged, so reading does not change the log. The pointer leads into the live text, which
// the next recorded call may move.
TR10SE_API const char* tr10seCallLog(void) { return callLog().c_str(); }
