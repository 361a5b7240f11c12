// The drawing machinery of the diagram reports: the report font in printer
// pixels, rows of texts in fixed columns, and the two reports' table rows.
#pragma once

#include "platform/gdi/basics.h"
#include "platform/gdi/text.h"

#include <QString>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace output {

// The font face every report line is drawn in.
inline constexpr char kReportFace[] = "Arial";

// Selects the previous font back and deletes the current report font (each
// when held), then makes the font of that face and size in points for the
// device's vertical resolution, selects it, keeping the font it replaced as
// the previous one, and reads its metrics; their average character width
// (the reports' column unit) is that of Latin text.
void SelectReportFont(int32_t deviceContext, int32_t& previousFont, int32_t& currentFont, const QString& faceName,
                      int32_t size, bool bold, bool italic, bool underline, platform::gdi::TextMetrics& metrics);
// Selects the previous font back and deletes the report font; both are then 0.
void ReleaseReportFont(int32_t deviceContext, int32_t& previousFont, int32_t& currentFont);

// The edges of columns of the widths (in column units) from the left x.
std::vector<int32_t> ColumnEdges(int32_t leftX, int32_t columnUnit, std::span<const int32_t> widths);

// Each text on one line, without prefix processing, clipped to its column:
// from edge i to edge i + 1 and from y to y + line height.
void DrawReportRow(int32_t deviceContext, std::span<const int32_t> edges, std::span<const QString> texts, int32_t y,
                   int32_t lineHeight);

// A row of the general report's eight-column contact table; y moves down a line.
using ReportTableTexts = std::array<QString, 8>;
void DrawReportTableRow(int32_t deviceContext, int32_t leftX, int32_t& y, int32_t columnUnit, int32_t lineHeight,
                        const ReportTableTexts& texts);

// The heading row of a multi-position head's contact table: six columns,
// "Pos:" and one column per position of the class; y moves down a line.
using PositionRowTexts = std::array<QString, 6>;
void DrawPositionHeadingRow(int32_t deviceContext, int32_t leftX, int32_t& y, int32_t columnUnit, int32_t lineHeight,
                            const PositionRowTexts& texts, int32_t symbolClass);
// A contact's row of that table: "x" under each position whose bit (bit 0
// the first position) is set; y moves down a line.
void DrawPositionContactRow(int32_t deviceContext, int32_t leftX, int32_t& y, int32_t columnUnit, int32_t lineHeight,
                            const PositionRowTexts& texts, int32_t symbolClass, int32_t positionBits);

} // namespace output
