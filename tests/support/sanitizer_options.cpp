// Settings for the sanitizer runtimes, linked into every program of a
// sanitized build: the tests, the tools the build runs, the program, the fuzzers.

// Each runtime reads its hook before main. Undefined behaviour stops the
// program as an address error does, with the calls that led there, and leaks
// are reported but for those of the platform libraries listed in the
// suppressions file.
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
extern "C" const char* __lsan_default_options() { return "suppressions='" TRELLISANDE_LEAK_SUPPRESSIONS "'"; }
