// The report font and the report rows, drawn with the text functions on a
// printer's page device context in its pixels.

#include "app/output/report_printing.h"

#include "app/output/report_texts.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/print/current_printer.h"
#include "platform/text/cp1252.h"

#include <cmath>
#include <string>
#include <utility>

namespace output {
namespace report_printing {

constexpr int32_t kPointsPerInch = 72;
constexpr float kTwipsPerInch = 1440.0f;
constexpr std::array<int32_t, 8> kTableWidths = {50, 9, 11, 14, 11, 11, 13, 18};
// The position table's six columns, "Pos:" and each position's column.
constexpr std::array<int32_t, 6> kPositionTableWidths = {50, 9, 11, 14, 7, 10};
constexpr int32_t kPosWidth = 5;
constexpr int32_t kPositionWidth = 3;

// The printer's vertical dots per inch as a whole number: 2.4 twips per
// pixel gives 600.
int32_t printerDotsPerInch() {
    const float twips = platform::print::twipsPerPixel();
    return twips > 0 ? static_cast<int32_t>(std::lround(kTwipsPerInch / twips)) : 0;
}

// The columns of the position table for the class and the texts of its
// first seven: the six given and the "Pos:" column's.
struct PositionColumns {
    std::vector<int32_t> edges;
    std::vector<QString> texts;
};

PositionColumns positionColumns(int32_t leftX, int32_t columnUnit, const PositionRowTexts& texts,
                                const QString& posText, int32_t symbolClass) {
    std::vector<int32_t> widths(kPositionTableWidths.begin(), kPositionTableWidths.end());
    widths.push_back(kPosWidth);
    widths.insert(widths.end(), static_cast<size_t>(PositionCount(symbolClass)), kPositionWidth);
    PositionColumns columns{ColumnEdges(leftX, columnUnit, widths), {texts.begin(), texts.end()}};
    columns.texts.push_back(posText);
    return columns;
}

// The average width of Latin text in the selected font: the letters and
// the blank weighted by how often they occur in it (per thousand characters).
// The metric twin of Arial averages its table over all its glyphs, which
// gives wider columns than the face it stands for.
int32_t latinAverageWidth(int32_t deviceContext) {
    static constexpr std::array<std::pair<char, int>, 27> kWeights = {{
        {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14}, {'h', 42}, {'i', 63},
        {'j', 3},  {'k', 6},  {'l', 35}, {'m', 20}, {'n', 56},  {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49},
        {'s', 56}, {'t', 71}, {'u', 31}, {'v', 10}, {'w', 18},  {'x', 3},  {'y', 18}, {'z', 2},  {' ', 166},
    }};
    constexpr int kWeightTotal = 1000;
    std::string sample;
    for (const auto& [letter, weight] : kWeights) sample.append(static_cast<size_t>(weight), letter);
    platform::gdi::Size extent;
    if (!platform::gdi::getTextExtentPoint32(deviceContext, sample, &extent)) return 0;
    return static_cast<int32_t>(std::lround(static_cast<double>(extent.width) / kWeightTotal));
}

// The longest start of the text that the selected font prints within the
// width: a text wider than its column ends with its last whole character
// instead of being cut through one at the column's edge.
std::string fittingText(int32_t deviceContext, std::string text, int32_t width) {
    platform::gdi::Size extent;
    while (!text.empty() && platform::gdi::getTextExtentPoint32(deviceContext, text, &extent) &&
           extent.width > width) {
        text.pop_back();
    }
    return text;
}

} // namespace report_printing

void SelectReportFont(int32_t deviceContext, int32_t& previousFont, int32_t& currentFont, const QString& faceName,
                      int32_t size, bool bold, bool italic, bool underline, platform::gdi::TextMetrics& metrics) {
    ReleaseReportFont(deviceContext, previousFont, currentFont);
    platform::gdi::FontSpec spec;
    spec.height = -platform::gdi::mulDiv(size, report_printing::printerDotsPerInch(), report_printing::kPointsPerInch);
    spec.weight = bold ? platform::gdi::FW_BOLD : 0;
    spec.italic = italic;
    spec.underline = underline;
    spec.face = platform::text::toCp1252(faceName);
    currentFont = platform::gdi::createFont(spec);
    previousFont = platform::gdi::selectObject(deviceContext, currentFont);
    platform::gdi::getTextMetrics(deviceContext, &metrics);
    metrics.averageCharWidth = report_printing::latinAverageWidth(deviceContext);
}

void ReleaseReportFont(int32_t deviceContext, int32_t& previousFont, int32_t& currentFont) {
    if (previousFont != 0) platform::gdi::selectObject(deviceContext, previousFont);
    if (currentFont != 0) platform::gdi::deleteObject(currentFont);
    previousFont = 0;
    currentFont = 0;
}

std::vector<int32_t> ColumnEdges(int32_t leftX, int32_t columnUnit, std::span<const int32_t> widths) {
    std::vector<int32_t> edges{leftX};
    for (const int32_t width : widths) edges.push_back(edges.back() + width * columnUnit);
    return edges;
}

void DrawReportRow(int32_t deviceContext, std::span<const int32_t> edges, std::span<const QString> texts, int32_t y,
                   int32_t lineHeight) {
    for (size_t i = 0; i < texts.size() && i + 1 < edges.size(); ++i) {
        platform::gdi::Rect cell{edges[i], y, edges[i + 1], y + lineHeight};
        const std::string text =
            report_printing::fittingText(deviceContext, platform::text::toCp1252(texts[i]), cell.right - cell.left);
        platform::gdi::drawText(deviceContext, text, &cell, platform::gdi::DT_SINGLELINE | platform::gdi::DT_NOPREFIX);
    }
}

void DrawReportTableRow(int32_t deviceContext, int32_t leftX, int32_t& y, int32_t columnUnit, int32_t lineHeight,
                        const ReportTableTexts& texts) {
    DrawReportRow(deviceContext, ColumnEdges(leftX, columnUnit, report_printing::kTableWidths), texts, y, lineHeight);
    y += lineHeight;
}

void DrawPositionHeadingRow(int32_t deviceContext, int32_t leftX, int32_t& y, int32_t columnUnit, int32_t lineHeight,
                            const PositionRowTexts& texts, int32_t symbolClass) {
    report_printing::PositionColumns columns =
        report_printing::positionColumns(leftX, columnUnit, texts, QStringLiteral("Pos:"), symbolClass);
    for (int32_t position = 1; position <= PositionCount(symbolClass); ++position) {
        columns.texts.push_back(QString::number(position));
    }
    DrawReportRow(deviceContext, columns.edges, columns.texts, y, lineHeight);
    y += lineHeight;
}

void DrawPositionContactRow(int32_t deviceContext, int32_t leftX, int32_t& y, int32_t columnUnit, int32_t lineHeight,
                            const PositionRowTexts& texts, int32_t symbolClass, int32_t positionBits) {
    report_printing::PositionColumns columns =
        report_printing::positionColumns(leftX, columnUnit, texts, QString(), symbolClass);
    for (int32_t position = 1; position <= PositionCount(symbolClass); ++position) {
        const bool set = (positionBits >> (position - 1) & 1) != 0;
        columns.texts.push_back(set ? QStringLiteral("x") : QString());
    }
    DrawReportRow(deviceContext, columns.edges, columns.texts, y, lineHeight);
    y += lineHeight;
}

} // namespace output
