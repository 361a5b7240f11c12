// Word's highlight colours by name, and runs' backgrounds told from their cells' shading.

#include "app/documents/exchange/character_backgrounds.h"

#include <QBrush>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <QTextTableCell>
#include <algorithm>
#include <array>

namespace documents {
namespace {

// Translates between highlight names and colours by searching one fixed table in either direction,
// and removes from a run's format a background that only repeats its table cell's shading. The
// functions keep no state, and the format is changed in a copy.
struct Highlight {
    const char* name;
    QRgb colour;
};

constexpr std::array<Highlight, 16> kHighlights{{
    {"black", 0x000000},       {"blue", 0x0000FF},        {"cyan", 0x00FFFF},      {"green", 0x00FF00},
    {"magenta", 0xFF00FF},     {"red", 0xFF0000},         {"yellow", 0xFFFF00},    {"white", 0xFFFFFF},
    {"darkBlue", 0x000080},    {"darkCyan", 0x008080},    {"darkGreen", 0x008000}, {"darkMagenta", 0x800080},
    {"darkRed", 0x800000},     {"darkYellow", 0x808000},  {"darkGray", 0x808080},  {"lightGray", 0xC0C0C0},
}};

} // namespace

std::optional<QColor> HighlightColourOfName(const QString& name) {
    // The comparison heeds case: "darkBlue" is found, "darkblue" is not.
    const auto found = std::find_if(kHighlights.begin(), kHighlights.end(),
                                    [&name](const Highlight& row) { return name == QLatin1String(row.name); });
    if (found == kHighlights.end()) return std::nullopt;
    return QColor(found->colour);
}

QString HighlightNameOfColour(const QColor& colour) {
    // rgb() fills the alpha bits, giving 0xFFFFFF00 for yellow; the mask leaves 0xFFFF00, as the
    // table has it.
    const QRgb rgb = colour.rgb() & RGB_MASK;
    const auto found = std::find_if(kHighlights.begin(), kHighlights.end(),
                                    [rgb](const Highlight& row) { return row.colour == rgb; });
    return found == kHighlights.end() ? QString() : QString::fromLatin1(found->name);
}

QTextCharFormat WithoutCellShading(QTextCharFormat format, const QTextBlock& block) {
    if (format.background().style() == Qt::NoBrush) return format;
    // This is the innermost table around the block; outside a table the background must be the
    // run's own.
    const QTextTable* table = QTextCursor(block).currentTable();
    if (table == nullptr) return format;
    const QBrush cell = table->cellAt(block.position()).format().background();
    // Only colours are compared, so a highlight in exactly the cell's colour is cleared as well.
    if (cell.style() != Qt::NoBrush && cell.color() == format.background().color()) format.clearBackground();
    return format;
}

} // namespace documents
