/* The sound library's interface: 20 sound-effect channels, each loaded with
   one record of a sound-effect library file (".sel"), and their playing.
   Texts cross as single-byte strings; records as the layouts below. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
#define TR10SE_EXTERN_C extern "C"
#define TR10SE_STATIC_ASSERT(condition, message) static_assert(condition, message)
#else
#define TR10SE_EXTERN_C
#define TR10SE_STATIC_ASSERT(condition, message) _Static_assert(condition, message)
#endif

#define TR10SE_API TR10SE_EXTERN_C __attribute__((visibility("default")))

/* ---- Records ------------------------------------------------------------- */

/* One channel, 372 bytes; texts are blank-padded without a NUL. The diagram
   file and the project template store these records whole. */
typedef struct SoundEffectChannel {
    int32_t state;          /* 0 not loaded, non-zero loaded (set when loaded) */
    int32_t volume;         /* percent, 0 to 100 */
    char libraryName[52];   /* file in the sound-effect library folder; blank: none */
    int32_t recordNumber;   /* record in that library, from 1; 0 none */
    char soundName[52];     /* name of the loaded sound */
    uint8_t reserved[136];  /* kept as given */
    int32_t classTypes[30]; /* class types the loaded sound suits; 0 unused */
} SoundEffectChannel;
TR10SE_STATIC_ASSERT(sizeof(SoundEffectChannel) == 372, "SoundEffectChannel is 372 bytes");

/* The header of one record of a sound-effect library, 404 bytes, blank-padded. */
typedef struct SoundLibraryRecordHeader {
    char soundName[52];
    char classTypes[100]; /* decimal class types separated by commas; -1 main
                             breaker, -2 background */
    char text1[100];
    char text2[100];
    char text3[52];
} SoundLibraryRecordHeader;
TR10SE_STATIC_ASSERT(sizeof(SoundLibraryRecordHeader) == 404, "SoundLibraryRecordHeader is 404 bytes");

/* ---- Channels ------------------------------------------------------------ */
/* A channel is 1 to 20; any other channel does nothing and returns 0.
   A sound is a channel's sound number, from 1. */

/* Opens sound output. Returns 0; without a usable audio device the library
   stays silent while positions and statuses still follow the clock. */
TR10SE_API int32_t INITSOUNDEFFECTS(int32_t windowHandle);

/* The program's temporary folder; the library writes no temporary files. */
TR10SE_API void SETDLLTEMPPATH(const char* folder);

/* Copies the channel's record out, or replaces it. Replacing keeps the loaded
   sounds only while the new record is still loaded with the same library and
   record; otherwise the channel's sounds stop and are dropped. 1 when done. */
TR10SE_API int32_t GETSOUNDEFFECTCHANNELSTRUCTURE(int32_t channel, SoundEffectChannel* record);
TR10SE_API int32_t SETSOUNDEFFECTCHANNELSTRUCTURE(int32_t channel, const SoundEffectChannel* record);

/* Loads the channel's record from its library file in the folder. Returns ""
   or an error text; after an error the channel is empty. */
TR10SE_API const char* LOADSOUNDEFFECTCHANNEL(const char* folder, int32_t channel, int32_t one);

/* Stops and empties one channel, or all 20. */
TR10SE_API int32_t CLEARSOUNDEFFECTCHANNEL(int32_t channel);
TR10SE_API int32_t CLEARALLSOUNDEFFECTCHANNELS(int32_t two);

/* How many channels hold a sound: record number above 0 and a library name. */
TR10SE_API int32_t GETTOTALCHANNELSUSED(int32_t zero);

/* ---- Playing ------------------------------------------------------------- */

/* Plays the sound from a byte of its buffer (restarting it when it plays).
   1 when it plays. */
TR10SE_API int32_t STARTSOUND(int32_t channel, int32_t sound, int32_t startByte);
TR10SE_API int32_t STOPSOUND(int32_t channel, int32_t sound);
/* Stops every sound of every channel. */
TR10SE_API int32_t STOPALLSOUNDS(int32_t two);
/* 1 while the sound plays, 0 once it has finished or was stopped. */
TR10SE_API int32_t GETSOUNDSTATUS(int32_t channel, int32_t sound);
/* The play position in bytes: above 0 while it plays, 0 when it does not. */
TR10SE_API int32_t GETSOUNDPOSITION(int32_t channel, int32_t sound);
/* The length of the sound's buffer in bytes. */
TR10SE_API int32_t GETCHANNELBUFFERBYTES(int32_t channel, int32_t sound);

/* The mixer volume (0 silent to 128 full) for a volume in percent. */
TR10SE_API int32_t GETBUFFERVOLUMEVALUEFROMINDEX(int32_t percent);
/* Applies such a value to a loaded channel at once; 1 when applied. */
TR10SE_API int32_t SETCHANNELVOLUME(int32_t channel, int32_t value);

/* ---- Library files ------------------------------------------------------- */

/* 1 for a sound-effect library file, 0 for anything else. */
TR10SE_API int32_t GETLIBRARYTYPE(const char* path);
/* Fills the header of a record (from 1); returns "" or an error text, and
   leaves the header blank after an error. */
TR10SE_API const char* GETLIBRARYRECORDHEADER(const char* path, int32_t one, int32_t record,
                                              SoundLibraryRecordHeader* header);
/* The number of sound files in a record; -1 for a bad library or record. */
TR10SE_API int32_t GETTOTALWAVFILESINRECORD(const char* path, int32_t record);
/* Writes sound file n of a record as a WAV file. A file name without a folder
   is written beside the library file. Outputs, each optional: bufferBytes the
   sound's buffer length; writtenPath and errorText into the caller's
   blank-filled buffers (at most their blank length). 1 when written. */
TR10SE_API int32_t EXTRACTWAVFILEFROMLIBRARY(const char* path, int32_t one, int32_t record, int32_t n,
                                             const char* fileName, int32_t* bufferBytes,
                                             char* writtenPath, char* errorText);

/* ---- Class types --------------------------------------------------------- */

/* "2,3,4,7,9,14,18,19,20": the symbol class types that take sounds. */
TR10SE_API const char* GETSTRINGOFSYMBOLCLASSESTHATSUPPORTSOUND(void);
/* 1 when a class type of the comma-separated list is among the record's class
   types, else 0 (also for a bad library or record). */
TR10SE_API int32_t SOUNDSUPPORTSSYMBOLCLASS(const char* classList, const char* path, int32_t one,
                                            int32_t record);

/* ---- Test hook ----------------------------------------------------------- */

/* Non-zero starts recording every call of the interface above into an empty
   log; 0 stops and empties it. */
TR10SE_API void tr10seRecordCalls(int32_t on);
/* The calls recorded so far, one a line, e.g. STARTSOUND(1,1,0); texts in
   double quotes. Valid until the next call into the library. */
TR10SE_API const char* tr10seCallLog(void);
