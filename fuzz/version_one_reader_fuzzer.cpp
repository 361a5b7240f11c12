// libFuzzer target: every input is parsed as a version-1 diagram file.
// Whatever the bytes, the reader must answer without crashing or reading
// outside them, and an accepted file must hold every cell of its grid.

#include "app/projects/version_one_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const projects::VersionOneRead read =
        projects::ReadVersionOneFile(std::string_view(reinterpret_cast<const char*>(data), size));
    if (read.fault != projects::VersionOneFault::None) return 0;
    const projects::VersionOneDiagram& d = read.diagram;
    if (d.cells.size() != static_cast<size_t>(2) * d.rungs * d.columns) std::abort();
    if (d.crossovers.size() != static_cast<size_t>(d.rungs) * d.columns) std::abort();
    return 0;
}
