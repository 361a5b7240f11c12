// Settings for the sanitizer runtimes, linked into every program of a
// sanitized build: the tests, the tools the build runs, the program, the fuzzers.

#include <dlfcn.h>
#include <sanitizer/lsan_interface.h>

// Each runtime reads its hook before main; options given in the environment
// come on top. Undefined behaviour stops the program as an address error
// does, with the calls that led there, and leaks are reported but for those
// of the platform libraries listed in the suppressions file.
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
// A freed block is filled, so that a use of a freed object inside a library
// the sanitizer does not see (Qt's own code writing to a deleted widget) reads
// garbage and stops the program, rather than finding the old values intact.
extern "C" const char* __asan_default_options() { return "max_free_fill_size=1048576"; }
extern "C" const char* __lsan_default_options() { return "suppressions='" TRELLISANDE_LEAK_SUPPRESSIONS "'"; }

// fontconfig loses a pattern of its own while it loads its configuration,
// which Qt has it do (FcInit) before the first font is used. Reported at every
// exit, that block would have to be matched against the suppressions, which
// starts the symbolizer on the whole program: half a second of processor time
// a process. So the loading alone is left out of the leak check, and whatever
// fontconfig keeps later, and all of our own code, is checked as before. The
// program's FcInit comes first in the lookup and calls the library's.
extern "C" int FcInit() {
    const __lsan::ScopedDisabler unchecked;
    static const auto load = reinterpret_cast<int (*)()>(dlsym(RTLD_NEXT, "FcInit"));
    return load();
}
