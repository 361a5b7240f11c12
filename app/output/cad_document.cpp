// The CAD drawing model: layers, text styles, blocks, images and the
// 0-based entity list, with the entity operations the export draws with.

#include "app/output/cad_document.h"

#include <QStringList>

#include <algorithm>

namespace output {

namespace {

// The first entry of the table of that name regardless of case, const or not
// as the table is.
template <typename Entries>
auto* findCadNamed(Entries& entries, const QString& name) {
    // Only the wanted name is trimmed, not the entries' names. The pointer returned points into
    // the table's vector, so it must not be kept across an addition to that table.
    const QString wanted = name.trimmed();
    const auto found = std::find_if(entries.begin(), entries.end(), [&wanted](const auto& entry) {
        return entry.name.compare(wanted, Qt::CaseInsensitive) == 0;
    });
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

CadDocument::CadDocument() { clear(); }

void CadDocument::clear() {
    m_entities.clear();
    // Layer "0" must be there from the start, as it is the default layer of a new entity.
    m_layers = {CadLayer{QStringLiteral("0")}};
    m_styles.clear();
    m_blocks.clear();
    m_images.clear();
    m_background = QStringLiteral("(255,255,255)");
}

int32_t CadDocument::add(CadEntity entity) {
    // A layer not yet known is created here, so callers need not add layers beforehand.
    if (!findLayer(entity.layer)) addLayer(entity.layer);
    m_entities.push_back(std::move(entity));
    return count() - 1;
}

// An index out of range is ignored. Later entities move down by one, so indexes kept by a caller
// change their meaning.
void CadDocument::remove(int32_t i) {
    if (i >= 0 && i < count()) m_entities.erase(m_entities.begin() + i);
}

int32_t CadDocument::copy(int32_t i) {
    if (i < 0 || i >= count()) return -1;
    CadEntity duplicate = m_entities[static_cast<size_t>(i)];
    return add(std::move(duplicate));
}

// One level of the block comes out, each entity on its own layer; inner
// insertions stay insertions, mapped into place as CAD programs explode.
int32_t CadDocument::explode(int32_t i) {
    if (i < 0 || i >= count()) return 0;
    const auto* insertion = std::get_if<CadInsertion>(&at(i).geometry);
    const CadBlock* block = insertion ? findBlock(insertion->blockName) : nullptr;
    if (!block) return 0;
    // The placement must be worked out before the erase below, which destroys the entity that
    // insertion points into.
    const QTransform place = CadBlockPlacement(*block, insertion->transform);
    // The parts are copies, so the block stays unchanged for its other insertions.
    std::vector<CadEntity> parts = block->entities;
    for (CadEntity& entity : parts) TransformCadEntity(entity, place);
    m_entities.erase(m_entities.begin() + i);
    // The parts take the insertion's place in the list, which keeps the order relative to the
    // other entities; those behind shift by the number of parts less one. A block without entities
    // just removes the insertion and gives 0.
    m_entities.insert(m_entities.begin() + i, parts.begin(), parts.end());
    return static_cast<int32_t>(parts.size());
}

CadLayer* CadDocument::findLayer(const QString& name) { return findCadNamed(m_layers, name); }

const CadLayer* CadDocument::findLayer(const QString& name) const {
    return findCadNamed(m_layers, name);
}

// An existing layer is returned as it is, with its flags. The reference holds only until another
// layer is added.
CadLayer& CadDocument::addLayer(const QString& name) {
    if (CadLayer* existing = findLayer(name)) return *existing;
    m_layers.push_back(CadLayer{name.trimmed()});
    return m_layers.back();
}

// A layer that is not in the table counts as visible.
bool CadDocument::isLayerHidden(const QString& name) const {
    const CadLayer* layer = findLayer(name);
    return layer && layer->hidden;
}

const CadTextStyle* CadDocument::findTextStyle(const QString& name) const {
    return findCadNamed(m_styles, name);
}

void CadDocument::addTextStyle(CadTextStyle style) { m_styles.push_back(std::move(style)); }

CadBlock* CadDocument::findBlock(const QString& name) { return findCadNamed(m_blocks, name); }

const CadBlock* CadDocument::findBlock(const QString& name) const {
    return findCadNamed(m_blocks, name);
}

// No check for an equal name is made; with duplicates findBlock keeps returning the earlier one.
// The reference holds until the next block is added.
CadBlock& CadDocument::addBlock(CadBlock block) {
    m_blocks.push_back(std::move(block));
    return m_blocks.back();
}

const CadImageEntry* CadDocument::findImage(const QString& name) const {
    return findCadNamed(m_images, name);
}

void CadDocument::addImage(CadImageEntry image) { m_images.push_back(std::move(image)); }

void CadDocument::removeImage(const QString& name) {
    std::erase_if(m_images,
                  [&name](const CadImageEntry& image) { return image.name.compare(name, Qt::CaseInsensitive) == 0; });
}

QTransform CadBlockPlacement(const CadBlock& block, const QTransform& insertion) {
    // QTransform products apply from left to right. With base point (10, 0) and an insertion moved
    // by (100, 50), the block point (12, 3) goes to (2, 3) and then to (102, 53).
    return QTransform::fromTranslate(-block.basePoint.x, -block.basePoint.y) * insertion;
}

uint32_t ParseCadBackground(const QString& text) {
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(u'(') || !trimmed.endsWith(u')')) return 0xFFFFFFu;
    const QStringList parts = trimmed.mid(1, trimmed.size() - 2).split(u',');
    if (parts.size() != 3) return 0xFFFFFFu;
    uint32_t rgb = 0;
    for (const QString& part : parts) {
        bool ok = false;
        const uint32_t value = part.trimmed().toUInt(&ok);
        if (!ok || value > 255) return 0xFFFFFFu;
        // The first number ends up in the highest byte: "(255, 128, 0)" gives 0xFF8000.
        rgb = (rgb << 8) | value;
    }
    return rgb;
}

} // namespace output
