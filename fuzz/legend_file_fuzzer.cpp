// libFuzzer target: every input is read as a legend file. Whatever the bytes,
// the parser must refuse them or give a legend that the writer turns into
// bytes which read back as the same legend; it must never crash or read
// outside them, which the sanitizers built into the fuzzer catch. Its seeds
// are a shipped legend and a small one with pictures.

#include "app/projects/legend_file_format.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace projects;
    const LegendParse parse = ParseLegendFile(std::string_view(reinterpret_cast<const char*>(data), size));
    if (parse.status != LegendParseStatus::Read) return 0;
    const std::optional<std::string> written = LegendFileBytes(parse.contents);
    if (!written) std::abort();
    const LegendParse again = ParseLegendFile(*written);
    if (again.status != LegendParseStatus::Read || LegendFileBytes(again.contents) != written) std::abort();
    return 0;
}
