// The CAD drawing model: layers, text styles, blocks, images and the
// 0-based entity list, with the entity operations the export draws with.
#pragma once

#include "app/output/cad_entities.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace output {

struct CadLayer {
    QString name;
    bool hidden = false;
    // The CAD control's second state flag of a layer (kept, not drawn).
    bool secondFlag = false;
};

// Flag word bits of a text style.
inline constexpr int32_t kCadStyleBold = 1 << 1;
inline constexpr int32_t kCadStyleItalic = 1 << 2;
inline constexpr int32_t kCadStyleUnderline = 1 << 3;

struct CadTextStyle {
    QString name;
    QString fontName;
    int32_t flags = 0;
    // The CAD control's further style value (kept, not drawn).
    int32_t extra = 0;
};

struct CadBlock {
    QString name;
    CadPoint basePoint;
    std::vector<CadEntity> entities;
};

struct CadImageEntry {
    QString name;
    QImage pixels;
};

class CadDocument {
public:
    CadDocument();

    // The entity list, 0-based, in the order of adding.
    int32_t count() const { return static_cast<int32_t>(m_entities.size()); }
    const CadEntity& at(int32_t i) const { return m_entities.at(static_cast<size_t>(i)); }
    CadEntity& at(int32_t i) { return m_entities.at(static_cast<size_t>(i)); }
    const CadEntity& last() const { return m_entities.back(); }
    const std::vector<CadEntity>& entities() const { return m_entities; }
    // Adds the entity at the end; its index.
    int32_t add(CadEntity entity);
    void remove(int32_t i);
    // Adds a copy of the i-th entity at the end; the copy's index.
    int32_t copy(int32_t i);
    // Replaces the insertion at i by its block's entities mapped into place;
    // how many there are now (0 and nothing changed when i is no insertion
    // or its block is missing).
    int32_t explode(int32_t i);

    // The box of one entity, of an entity given apart, or of the whole list.
    CadBox boundingBox(int32_t i) const { return entityBox(at(i)); }
    CadBox entityBox(const CadEntity& entity) const;
    CadBox extents() const;

    // Layers, found by name regardless of case; layer "0" always exists.
    const std::vector<CadLayer>& layers() const { return m_layers; }
    CadLayer* findLayer(const QString& name);
    const CadLayer* findLayer(const QString& name) const;
    CadLayer& addLayer(const QString& name);
    bool isLayerHidden(const QString& name) const;

    const std::vector<CadTextStyle>& textStyles() const { return m_styles; }
    const CadTextStyle* findTextStyle(const QString& name) const;
    void addTextStyle(CadTextStyle style);

    const std::vector<CadBlock>& blocks() const { return m_blocks; }
    CadBlock* findBlock(const QString& name);
    const CadBlock* findBlock(const QString& name) const;
    CadBlock& addBlock(CadBlock block);

    const std::vector<CadImageEntry>& images() const { return m_images; }
    const CadImageEntry* findImage(const QString& name) const;
    void addImage(CadImageEntry image);
    // Drops the image of that name from the table (entities keep their names).
    void removeImage(const QString& name);

    // The background colour entry 0 as the text "(r,g,b)", blanks allowed.
    const QString& background() const { return m_background; }
    void setBackground(const QString& text) { m_background = text; }

    // Empties the document to its new state.
    void clear();

private:
    // Blocks inserted into blocks deeper than this count as empty, so a block
    // that inserts itself cannot loop.
    static constexpr int32_t kCadMaxNesting = 16;

    CadBox textBox(const CadText& text) const;
    CadBox insertionBox(const CadInsertion& insertion, int32_t depth = 0) const;

    std::vector<CadEntity> m_entities;
    std::vector<CadLayer> m_layers;
    std::vector<CadTextStyle> m_styles;
    std::vector<CadBlock> m_blocks;
    std::vector<CadImageEntry> m_images;
    QString m_background;
};

// The map that takes a block's points into place for an insertion of it:
// the base point first goes to the origin.
QTransform CadBlockPlacement(const CadBlock& block, const QTransform& insertion);

// The background text's colour as 0xRRGGBB; white when it does not read.
uint32_t ParseCadBackground(const QString& text);

} // namespace output
