// Scheme records and scheme files for the tests of the colour-scheme file and
// of the program's schemes.
#pragma once

#include "app/base/scheme_file.h"
#include "tests/support/temporary_folder.h"

#include <QString>
#include <cstring>
#include <string>
#include <vector>

namespace testing_support {

// A record whose colour entries all hold the fill colour.
inline SchemeInfo schemeRecord(const QString& name, bool checked = true, int32_t fill = 0x123456) {
    SchemeInfo scheme{};
    for (int32_t& colour : scheme.colors) colour = fill;
    shell::SetSchemeName(scheme, name);
    shell::SetSchemeReal(scheme, shell::kSchemeVersionEntry, shell::kSchemeVersion);
    shell::SetSchemeReal(scheme, shell::kSchemeCheckEntry, checked ? shell::kSchemeCheckValue : 12345.5f);
    return scheme;
}

inline std::string schemeBytes(const std::vector<SchemeInfo>& schemes) {
    std::string bytes(schemes.size() * sizeof(SchemeInfo), '\0');
    if (!schemes.empty()) std::memcpy(bytes.data(), schemes.data(), bytes.size());
    return bytes;
}

} // namespace testing_support
