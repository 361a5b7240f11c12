// Export-symbol pictures: read with a size cap, their caption for the
// selection list and the stricter marker test of the symbol blocks.

#include "app/output/export_pictures.h"

#include "app/output/dxf_reader.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace output {

namespace export_pictures {

// Loads a symbol drawing from a DXF file and judges it by the version marker that an entity on the
// properties layer carries. The caption search runs from the front and stops at the first entity
// on that layer, while the block test runs from the back and passes over entities without the
// marker word. Both hand the part after the first comma to versionInRange, the caption loosely and
// the block test exactly, so a picture can have a caption and still not qualify for blocks.
constexpr double kLowestVersion = 1;
constexpr double kHighestVersion = 1.99;

// The number a text starts with (leading blanks skipped), 0 when none.
double leadingNumber(const QString& text) {
    // Only the start has to be a number: "1.5abc" gives 1.5. Text without one gives 0, which lies
    // below the lowest version and so fails the range test.
    const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0;
}

// key "=" value with the value between 1 and 1.99; exact: no further "=".
bool versionInRange(const QString& keyValue, bool exact) {
    const QStringList parts = keyValue.split('=');
    // "V=1.2=x" splits into three parts: accepted with 1.2 when loose, refused when exact.
    if (parts.size() < 2 || (exact && parts.size() != 2)) return false;
    const double version = leadingNumber(parts[1]);
    return version >= kLowestVersion && version <= kHighestVersion;
}

bool onPropertiesLayer(const CadEntity& entity) {
    return entity.layer.toUpper() == kExportPropertiesLayer;
}

} // namespace export_pictures

std::optional<CadDocument> ReadExportPicture(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile() || file.size() > kExportPictureMaxBytes) return std::nullopt;
    DxfReadResult read = ReadDxfFile(path);
    // The document is a member of a local, which a plain return would copy instead of move.
    return std::move(read.document);
}

QString ExportPictureCaption(const CadDocument& picture) {
    for (const CadEntity& entity : picture.entities()) {
        if (!export_pictures::onPropertiesLayer(entity)) continue;
        const QStringList parts = entity.marker.split(',');
        if (parts.size() < 2 || parts[0] != kExportMarkerWord) return QString();
        return export_pictures::versionInRange(parts[1], false) ? entity.caption.trimmed() : QString();
    }
    return QString();
}

bool HasExportBlockMarker(const CadDocument& picture) {
    const std::vector<CadEntity>& entities = picture.entities();
    for (auto entity = entities.rbegin(); entity != entities.rend(); ++entity) {
        if (!export_pictures::onPropertiesLayer(*entity) || !entity->marker.contains(kExportMarkerWord)) continue;
        const QStringList parts = entity->marker.split(',');
        // "TLXEXPORT,V=1.2,X" has three parts and fails here, though the caption search accepts
        // it.
        return parts.size() == 2 && parts[0].toUpper() == kExportMarkerWord &&
               export_pictures::versionInRange(parts[1], true);
    }
    return false;
}

// Only the last suffix is dropped: "valve.v2.dxf" becomes "VALVE.V2".
QString ExportPictureBlockName(const QString& path) { return QFileInfo(path).completeBaseName().toUpper(); }

} // namespace output
