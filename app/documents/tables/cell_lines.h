// The lines a table cell draws on each side of its own, over its table's
// grid: what Word and LibreOffice files give cell by cell, kept in the cell's
// format so that the program's own documents and the exports keep them.
#pragma once

#include <QColor>
#include <QTextFormat>
#include <QtGlobal>
#include <array>
#include <optional>

namespace documents {

// In the order of Qt's cell border properties.
enum class CellSide { Top, Bottom, Left, Right };
inline constexpr std::array<CellSide, 4> kCellSides{CellSide::Top, CellSide::Bottom, CellSide::Left,
                                                    CellSide::Right};

struct CellLine {
    qreal pixels = 0;
    QTextFrameFormat::BorderStyle style = QTextFrameFormat::BorderStyle_None;
    QColor colour;  // invalid: the text's own (black)
    bool shown() const { return pixels > 0 && style != QTextFrameFormat::BorderStyle_None; }
    friend bool operator==(const CellLine&, const CellLine&) = default;
};

// The cell's own line on the side, a hidden one included; none where the
// cell leaves the side to its table's grid.
std::optional<CellLine> OwnCellLine(const QTextTableCellFormat& format, CellSide side);
void SetOwnCellLine(QTextTableCellFormat& format, CellSide side, const CellLine& line);
bool HasOwnCellLines(const QTextTableCellFormat& format);

} // namespace documents
