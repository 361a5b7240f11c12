// The technical information report: the diagram file's name, format, size,
// occupied area, drawing objects and fonts, then one row per symbol of the
// symbol table with its library, name, class type and class.

#include "app/output/diagram_reports.h"

#include "app/base/diagram_title.h"
#include "app/base/ini_values.h"
#include "app/base/program_state.h"
#include "app/base/progress_window.h"
#include "app/base/standard_colors.h"
#include "app/output/report_job.h"
#include "app/output/report_printing.h"
#include "app/output/report_texts.h"
#include "tr10.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace output {
namespace technical_report {

// Prints the technical report in one pass: print() opens the job, measures the table's columns,
// prints the header lines and then the symbol table, and ends the job. The values come from the
// engine and the loaded session as each line is built, while the job carries the line position and
// the first error. The column edges are worked out once, in the row font, and shared by the
// headings and all rows. A failed job ends the symbol loop early, and finish() still runs to
// report the error.
constexpr int16_t kLandscape = 2;
constexpr int32_t kLineX = 30;
constexpr int32_t kTopY = 30;
constexpr int32_t kIndentX = 80;
constexpr int32_t kTableX = 80;
constexpr std::array<int32_t, 5> kColumnWidths = {50, 12, 40, 40, 35};
constexpr int32_t kRowSize = 9;
constexpr int32_t kLineSize = 11;
constexpr int32_t kHeadingSize = 10;
constexpr float kFirstDosVersion = 1.0f;

QString formatText() {
    const float version = shell::Program().session.LoadedDiagramVersion;
    // An exact comparison is enough here, since 1.0 has an exact float value; other versions, such
    // as 1.5, are worded as Windows ones.
    if (version == kFirstDosVersion) return QStringLiteral("Dos, Version 1.0");
    return QStringLiteral("Windows, Version ") + shell::NumberText(version);
}

QString fontName(int32_t font) {
    // A negative length is taken as 0. The buffer starts as blanks, so an unwritten tail is
    // trimmed off by ReportFieldText.
    std::string buffer(static_cast<size_t>(std::max(GETFONTNAMELENGTH(font), 0)), ' ');
    GETFONTNAME(font, buffer.data());
    return ReportFieldText(buffer.data(), buffer.size());
}

QString rungsByColumns(int32_t rungs, int32_t columns) {
    return QStringLiteral("%1 Rungs X %2 Columns").arg(rungs).arg(columns);
}

QString diagramSizeText() {
    DiagramSize size{};
    GETDLLDIAGRAMSIZESTRUCTURE(&size);
    return rungsByColumns(size.rungs, size.columns);
}

QString occupiedAreaText() {
    int32_t side = 0, column = 0, rung = 0;
    // Only the two return values are printed. The output arguments are just places for the calls
    // to write to, and the second call reuses side.
    const int32_t lastRung = GETLASTUSEDRUNG(&side, &column);
    const int32_t lastColumn = GETLASTUSEDCOL(&rung, &side);
    return rungsByColumns(lastRung, lastColumn);
}

void printHeader(ReportJob& job, int32_t symbols) {
    job.printLine(kLineX, QStringLiteral("File Name: ") + shell::DiagramTitleForReports());
    job.printLine(kLineX, QStringLiteral("File Format Type: ") + formatText());
    job.printLine(kLineX, QStringLiteral("Diagram Size: ") + diagramSizeText());
    job.printLine(kLineX, QStringLiteral("Occupied Area: ") + occupiedAreaText());
    job.printLine(kLineX, QStringLiteral("Number Of Drawing Objects In Diagram: ") +
                              QString::number(GETUBDRAWINGOBJECTS(0)));
    job.emptyLine();
    const int32_t fonts = GETUBFONTTABLE();
    job.printLine(kLineX, QStringLiteral("Total Fonts Used In Diagram: ") + QString::number(fonts));
    // Fonts are numbered from 1 and the upper bound is included, so a count of 0 prints the total
    // line alone.
    for (int32_t font = 1; font <= fonts; ++font) {
        job.printLine(kIndentX, QStringLiteral("Font #%1: ").arg(font) + fontName(font));
    }
    job.emptyLine();
    job.printLine(kLineX, QStringLiteral("Total Symbols Used In Diagram: ") + QString::number(symbols));
}

std::array<QString, 5> symbolRow(int32_t symbol) {
    LadSymbol record{};
    GETLADSYMBOLSTRUCTURE(symbol, &record);
    // The order must match the headings in printTable and the widths in kColumnWidths, because
    // texts are paired with columns by index alone.
    return {ReportFieldText(record.libraryName), QString::number(symbol), ReportFieldText(record.name),
            ClassTypeName(record.classType), ClassName(record.symbolClass)};
}

// One table row; the rows go on at the top of a new landscape page.
void printSymbolRow(ReportJob& job, const std::vector<int32_t>& edges, int32_t symbol) {
    // Tested before drawing, so a new page is started only when there is another row to put on it.
    // The headings are not repeated there.
    if (job.pageFull()) {
        job.newPage(kTopY);
        job.selectFont(kRowSize, false);
    }
    job.printRow(edges, symbolRow(symbol));
}

void printTable(ReportJob& job, const std::vector<int32_t>& edges, int32_t symbols, shell::ProgressWindow& progress) {
    job.emptyLine();
    job.selectFont(kHeadingSize, true, false, true);
    const std::array<QString, 5> headings = {QStringLiteral("Library Name"), QStringLiteral("Position"),
                                             QStringLiteral("Symbol Name"), QStringLiteral("Class Type"),
                                             QStringLiteral("Class")};
    job.printRow(edges, headings);
    job.selectFont(kRowSize, false);
    // With no symbols the loop body never runs, so the division by symbols below cannot meet a
    // zero.
    for (int32_t symbol = 1; symbol <= symbols && !job.failed(); ++symbol) {
        // Each value from the count done, so that the last one is 100.
        progress.SetCurrentValue(1.0f + 99.0f * static_cast<float>(symbol) / static_cast<float>(symbols), 0);
        printSymbolRow(job, edges, symbol);
    }
}

// The table's fixed columns, the last one running on to the page's right
// edge: a long class name uses the width the page has left.
std::vector<int32_t> tableEdges(const ReportJob& job) {
    std::vector<int32_t> edges = ColumnEdges(kTableX, job.columnUnit(), kColumnWidths);
    // With a column unit of 10 the fixed edges are 80, 580, 700, 1100, 1500 and 1850; on a page
    // 3300 pixels wide the last becomes 3300. Taking the larger value means a narrow page never
    // shrinks the last column.
    edges.back() = std::max(edges.back(), job.pageWidth());
    return edges;
}

int32_t print() {
    ReportJob job(kLandscape, OverflowMessage::General);
    // The row font is selected before the edges are measured because columnUnit() follows the
    // selected font. Measuring after the switch to the larger line font below would base the table
    // on the wrong character width.
    job.selectFont(kRowSize, false);
    job.setTextColor(shell::kBlackRgb);
    const std::vector<int32_t> edges = tableEdges(job);
    job.selectFont(kLineSize, false);
    const std::unique_ptr<shell::ProgressWindow> progress =
        shell::ShowWorkProgress(QStringLiteral("Printing Diagram Information"));
    progress->SetCurrentValue(1, 0);
    const int32_t symbols = GETUBLADSYMBOL();
    // The job's line position starts at 0, so the top margin has to be set before the first line.
    job.y() = kTopY;
    printHeader(job, symbols);
    printTable(job, edges, symbols, *progress);
    // The progress window object lives until this function returns, so it still exists while
    // finish() shows an error.
    return job.finish();
}

} // namespace technical_report

int32_t PrintDiagramTechnicalInformation() { return technical_report::print(); }

} // namespace output
