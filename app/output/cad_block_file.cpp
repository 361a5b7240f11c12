// Adds the drawing of a DXF file (an export picture) to a CAD document as one
// block, as the CAD control's add-block-from-file call does.

#include "app/output/cad_block_file.h"

#include "app/output/dxf_reader.h"

#include <QFileInfo>

namespace output {

namespace {

// The file's tables join the document's where it has no entry of the name.
void mergeCadTables(CadDocument& document, const CadDocument& file) {
    for (const CadLayer& layer : file.layers())
        if (!document.findLayer(layer.name)) document.addLayer(layer.name) = layer;
    for (const CadTextStyle& style : file.textStyles())
        if (!document.findTextStyle(style.name)) document.addTextStyle(style);
    for (const CadImageEntry& image : file.images())
        if (!document.findImage(image.name)) document.addImage(image);
    for (const CadBlock& block : file.blocks())
        if (!document.findBlock(block.name)) document.addBlock(block);
}

} // namespace

std::optional<QString> AddCadBlockFromFile(CadDocument& document, const QString& path, QString* error) {
    const DxfReadResult read = ReadDxfFile(path);
    if (!read.document) {
        if (error) *error = read.error;
        return std::nullopt;
    }
    const QString name = QFileInfo(path).completeBaseName().toUpper();
    mergeCadTables(document, *read.document);
    CadBlock* block = document.findBlock(name);
    if (!block) block = &document.addBlock({name, {0, 0}, {}});
    block->basePoint = {0, 0};
    block->entities = read.document->entities();
    return name;
}

} // namespace output
