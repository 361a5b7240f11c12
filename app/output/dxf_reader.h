// Reads the DXF files the writer makes back into a CAD document: unknown
// sections, tables and entities are skipped, damage gives a clean error.
#pragma once

#include "app/output/cad_document.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

namespace output {

struct DxfReadResult {
    std::optional<CadDocument> document;
    // The version code of the file's $ACADVER, -1 when it is none of ours.
    int32_t versionCode = -1;
    // Why there is no document.
    QString error;
};

// Limits on what a file may hold, so a damaged or hostile file cannot
// exhaust memory.
inline constexpr int64_t kDxfMaxFileBytes = 256LL * 1024 * 1024;
inline constexpr int64_t kDxfMaxEntities = 2'000'000;
inline constexpr int64_t kDxfMaxVertices = 1'000'000;

// Images are looked for beside the file when their path is relative.
DxfReadResult ReadDxfBytes(std::string_view bytes, const QString& folder = QString());
DxfReadResult ReadDxfFile(const QString& path);

} // namespace output
