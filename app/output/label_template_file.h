// The wire-label template file (".twt"): the one reader and one writer of its
// bytes, which are the 112 bytes of one LabelDocument, with no header.
#pragma once

#include "tr10.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace output {

inline constexpr int64_t kLabelTemplateFileBytes = sizeof(LabelDocument);

// The page as a template file holds it: the name cut to its field and
// blank-padded, view mode 0.
LabelDocument LabelTemplateRecord(const LabelDocument& page, std::string_view name);

// 0 with the page read, or -1 when the file cannot be read or is not exactly
// one record long.
int32_t ReadLabelTemplateFile(const std::string& path, LabelDocument& page);

// Writes the record through a temporary beside the file, so a failure leaves
// any old file whole: 0, or the run-time error number.
int32_t WriteLabelTemplateFile(const std::string& path, const LabelDocument& record);

} // namespace output
