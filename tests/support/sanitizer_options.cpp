// Settings for the sanitizer runtimes, linked into every program of a
// sanitized build: the tests, the tools the build runs, the program, the fuzzers.

#include <dlfcn.h>
#include <emf2svg.h>
#include <sanitizer/lsan_interface.h>

// Each runtime reads its hook before main; options given in the environment
// come on top. Undefined behaviour stops the program as an address error
// does, with the calls that led there, and leaks are reported but for those
// of the platform libraries listed in the suppressions file.
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
// A freed block is filled, so that a use of a freed object inside a library
// the sanitizer does not see (Qt's own code writing to a deleted widget) reads
// garbage and stops the program, rather than finding the old values intact.
// Freed blocks wait to be used again until 64 MB more are freed, not the
// runtime's 256 MB: still far more than lies between a free and a late use in
// a test, while each of the suite's many processes touches and pages in a
// quarter of the memory, a tenth less processor time for the suite.
extern "C" const char* __asan_default_options() { return "max_free_fill_size=1048576:quarantine_size_mb=64"; }
extern "C" const char* __lsan_default_options() { return "suppressions='" TRELLISANDE_LEAK_SUPPRESSIONS "'"; }

// Blocks that platform libraries keep to the end would be reported at every
// exit and matched against the suppressions, which starts the symbolizer on the
// whole program: seconds of processor time a process. So the few library
// routines known to keep such blocks are left out of the leak check while they
// run: the program's definition comes first in the lookup and calls the
// library's. Everything else those libraries keep, and all of our own code, is
// checked as before.
template <typename Routine>
Routine* libraryRoutine(const char* name) {
    return reinterpret_cast<Routine*>(dlsym(RTLD_NEXT, name));
}

// fontconfig loses a pattern of its own while it loads its configuration,
// which Qt has it do before the first font is used.
extern "C" int FcInit() {
    const __lsan::ScopedDisabler unchecked;
    static const auto load = libraryRoutine<int()>("FcInit");
    return load();
}

// Qt keeps the pattern of each fallback font it matches for the life of the
// process, with the values fontconfig copies into it.
extern "C" void* FcFontMatch(void* configuration, void* pattern, int* result) {
    const __lsan::ScopedDisabler unchecked;
    static const auto match = libraryRoutine<void*(void*, void*, int*)>("FcFontMatch");
    return match(configuration, pattern, result);
}

// emf2svg leaves a few bytes of each conversion's state unfreed (some tens of
// bytes a picture).
extern "C" int emf2svg(char* contents, size_t length, char** out, size_t* outLength, generatorOptions* options) {
    const __lsan::ScopedDisabler unchecked;
    static const auto convert = libraryRoutine<int(char*, size_t, char**, size_t*, generatorOptions*)>("emf2svg");
    return convert(contents, length, out, outLength, options);
}
