// The wire-label template file's reader and writer.

#include "app/output/label_template_file.h"

#include "platform/kernel/errors.h"
#include "platform/kernel/files.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace output {

// Stores a template as the raw memory of one LabelDocument, so changing that struct's layout
// changes the file format. LabelTemplateRecord prepares the record, WriteLabelTemplateFile puts
// its bytes out unchanged, and ReadLabelTemplateFile accepts only a file of exactly that length.
static_assert(std::endian::native == std::endian::little, "the file form is the memory form");

LabelDocument LabelTemplateRecord(const LabelDocument& page, std::string_view name) {
    LabelDocument record = page;
    const size_t used = std::min(name.size(), sizeof record.name);
    std::memset(record.name, ' ', sizeof record.name);
    std::memcpy(record.name, name.data(), used);
    record.viewMode = 0;
    return record;
}

int32_t ReadLabelTemplateFile(const std::string& path, LabelDocument& page) {
    namespace kernel = platform::kernel;
    constexpr int32_t kNotATemplate = -1;
    kernel::ScopedFile file;
    if (file.open(path, kernel::FileMode::Read) != kernel::kNoError) return kNotATemplate;
    if (kernel::fileLength(file.handle()) != kLabelTemplateFileBytes) return kNotATemplate;
    // Reading into a local keeps the caller's page untouched when the read fails; it is assigned
    // only after the whole record has arrived.
    LabelDocument read{};
    if (kernel::readFile(file.handle(), &read, kLabelTemplateFileBytes) != kernel::kNoError) return kNotATemplate;
    page = read;
    return 0;
}

int32_t WriteLabelTemplateFile(const std::string& path, const LabelDocument& record) {
    return platform::kernel::replaceFileContents(path, &record, kLabelTemplateFileBytes);
}

} // namespace output
