// Symbol blocks from export-symbol pictures: one block per picture and frame
// made of the frame's layer and the alignment marks, inserted at a symbol's
// centre turned and mirrored as its cell shows it.

#include "app/output/export_drawing.h"

#include "app/output/export_pictures.h"
#include "app/base/cell_sides.h"

#include <QFileInfo>

#include <utility>

namespace output {

namespace export_blocks {

constexpr double kQuarterTurn = 1.570796326794895;
constexpr double kHalfTurn = 3.14159265358979;
constexpr int32_t kRotationHalfTurn = 1;
constexpr int32_t kRotationUpsideDown = 4;
constexpr int32_t kRotationMirrored = 8;

// Turning by half a turn about the x axis flips y; about the y axis, x.
QTransform cellTransformation(int32_t rotation) {
    if (rotation == kRotationUpsideDown) return QTransform::fromScale(1, -1);
    if (rotation == kRotationMirrored) return QTransform::fromScale(-1, 1);
    return QTransform();
}

// The text styles and inner blocks the picture's entities may name (not the
// picture's own block, which is the picture itself).
void copyPictureTables(const CadDocument& picture, CadDocument& into, const QString& pictureBlock = QString()) {
    for (const CadTextStyle& style : picture.textStyles()) {
        if (!into.findTextStyle(style.name)) into.addTextStyle(style);
    }
    for (const CadBlock& block : picture.blocks()) {
        if (block.name != pictureBlock && !into.findBlock(block.name)) into.addBlock(block);
    }
}

} // namespace export_blocks

const CadDocument* ExportDrawing::pictureDocument(const QString& path) {
    const QString key = QFileInfo(path).absoluteFilePath();
    auto found = m_pictures.find(key);
    if (found == m_pictures.end()) found = m_pictures.emplace(key, ReadExportPicture(path)).first;
    return found->second ? &*found->second : nullptr;
}

// The picture as a block of the scratch drawing, inserted at the origin and
// exploded so that its entities lie in the scratch drawing.
bool ExportDrawing::loadPictureIntoScratch(const QString& path, QString& blockName) {
    vdScratch.clear();
    const CadDocument* picture = pictureDocument(path);
    if (!picture) return false;
    blockName = ExportPictureBlockName(path);
    export_blocks::copyPictureTables(*picture, vdScratch);
    vdScratch.addBlock({blockName, {0, 0}, picture->entities()});
    CadEntity insertion;
    insertion.geometry = CadInsertion{blockName, QTransform()};
    vdScratch.explode(vdScratch.add(std::move(insertion)));
    return true;
}

void ExportDrawing::buildFrameBlock(const QString& pictureBlock, const QString& blockName, int32_t frame) {
    const QString frameLayer = kExportFrameLayerPrefix.toString() + QString::number(frame);
    CadBlock block{blockName, {0, 0}, {}};
    for (const CadEntity& entity : vdScratch.entities()) {
        const QString layer = entity.layer.trimmed().toUpper();
        if (layer == kExportAlignmentLayer) block.entities.push_back(entity);
        if (layer != frameLayer) continue;
        block.entities.push_back(entity);
        block.entities.back().layer = kExportGridLayer.toString();
    }
    CadBox box;
    for (const CadEntity& entity : block.entities) box.merge(vdScratch.entityBox(entity));
    block.basePoint = box.centre();
    export_blocks::copyPictureTables(vdScratch, VDPro1, pictureBlock);
    VDPro1.addLayer(kExportGridLayer.toString());
    VDPro1.addBlock(std::move(block));
}

void ExportDrawing::placeInsertion(int32_t index, double x, double y, int32_t side, int32_t rotation) {
    CadEntity& insertion = VDPro1.at(index);
    if (side == shell::kColumnSide) RotateCadEntity(insertion, {x, y}, -export_blocks::kQuarterTurn);
    if (rotation == export_blocks::kRotationHalfTurn) {
        RotateCadEntity(insertion, {x, y}, export_blocks::kHalfTurn);
    } else if (rotation > 0) {
        const CadBox before = VDPro1.boundingBox(index);
        TransformCadEntity(insertion, export_blocks::cellTransformation(rotation));
        const CadBox after = VDPro1.boundingBox(index);
        MoveCadEntity(insertion, {after.x1, after.y1}, {before.x1, before.y1});
    }
}

bool ExportDrawing::AddVDBlock(const QString& path, double x, double y, int32_t side, int32_t frame,
                               int32_t rotation, const QString& layer, bool flip) {
    if (flip) y = FlipExportY(y);
    QString pictureBlock;
    const bool valid = loadPictureIntoScratch(path, pictureBlock) && HasExportBlockMarker(vdScratch);
    const QString blockName = pictureBlock + QLatin1Char('_') + QString::number(frame);
    if (valid && !VDPro1.findBlock(blockName)) buildFrameBlock(pictureBlock, blockName, frame);
    vdScratch.clear();
    if (!valid) return false;
    CadEntity insertion;
    insertion.geometry = CadInsertion{blockName, QTransform::fromTranslate(x, y)};
    insertion.layer = layer;
    placeInsertion(VDPro1.add(std::move(insertion)), x, y, side, rotation);
    return true;
}

std::optional<CadEntity> ExportDrawing::GetMainPropertyObject(const CadDocument& document,
                                                              const QString& propertyId) {
    const QString id = propertyId.trimmed().toUpper();
    for (const CadEntity& entity : document.entities()) {
        if (entity.layer != kExportPropertiesLayer || entity.kind() != CadKind::Rectangle) continue;
        if (entity.caption.trimmed().toUpper() == id) return entity;
    }
    return std::nullopt;
}

} // namespace output
