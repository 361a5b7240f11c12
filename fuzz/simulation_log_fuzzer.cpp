// libFuzzer target: every input is read as a simulation log file. The reader
// must refuse it or give lines that, written with CR LF ends, read back the
// same; it must never crash, which the sanitizers built into the fuzzer catch.

#include "app/projects/simulation_log_text.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace projects;
    std::vector<std::string> lines;
    if (SplitSimulationLogText(std::string_view(reinterpret_cast<const char*>(data), size), lines) != 0) return 0;
    std::vector<std::string> again;
    if (SplitSimulationLogText(SimulationLogText(lines), again) != 0 || again != lines) std::abort();
    return 0;
}
