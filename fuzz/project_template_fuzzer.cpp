// libFuzzer target: every input is read as a project template file. Whatever
// the bytes, the reader must refuse them or give a record that the writer
// turns back into exactly those bytes; it must never crash or read outside
// them, which the sanitizers built into the fuzzer catch. Its seeds are the
// build's shipped templates.

#include "app/projects/project_template_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<ProjectTemplate> read = projects::ReadProjectTemplateBytes(bytes);
    if (read && projects::ProjectTemplateFileBytes(*read) != bytes) std::abort();
    return 0;
}
