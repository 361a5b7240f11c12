// Test support for drawing and printing pages: a new diagram, a PDF printer
// writing into the test's folder, the manual clock moved by every pass of
// events, and a preview record set up as the preview's Setup sets it.
#pragma once

#include "app/base/program_state.h"
#include "app/output/preview_pages.h"
#include "app/output/print_borders.h"
#include "app/output/print_legend.h"
#include "app/output/printer_resolution.h"
#include "platform/kernel/clock.h"
#include "platform/user/format_text_window.h"
#include "platform/user/windows.h"
#include "tests/app/output/printer_fixture.h"
#include "tests/support/deadline.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/new_diagram_fixture.h"
#include "tests/support/pdf_raster.h"
#include "tests/support/widget_application.h"
#include "tr10.h"

#include <QImage>
#include <QProcess>
#include <QString>
#include <cstdlib>
#include <memory>
#include <string>

namespace testing_support {

inline constexpr int16_t kA5 = 11;

// Steps of the manual clock per pass of events, milliseconds.
inline constexpr uint32_t kEventStep = 10;

// The options a preview holds while it prints.
struct PreviewOptions {
    float scale = 1.0f;
    int32_t pageUsage = output::kIndividualPages;
    int32_t border = 0;
    int32_t borderType = 7;
    int32_t legend = 0;
    int32_t clipDrawing = 0;
};

class PagesTest : public PrinterTest {
protected:
    void SetUp() override {
        PrinterTest::SetUp();
        ensureWidgetApplication();
        ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
        BuildNewDiagram();
        // The main window's window in which the engine lays out box texts.
        m_formatText = platform::user::registerWindow(std::make_unique<platform::user::FormatTextWindow>());
        SETDLLFORMATTEXTHWNDS(m_formatText, 0);
        setenv("TRELLISANDE_PDF_FOLDER", m_folder.path().c_str(), 1);
        usePrinters({{"Page Printer", {kLetter, kA5}}});
        ASSERT_TRUE(platform::print::choosePrinter("Page Printer"));
        platform::print::setPaperSize(kLetter);
        platform::kernel::useManualClock(1000, {1, 0, 0, 0});
        shell::Program().seams.ProcessEvents = [this] {
            ++m_eventPasses;
            if (m_duringEvents) m_duringEvents();
            platform::kernel::advanceManualClock(kEventStep);
        };
    }
    void TearDown() override {
        m_pages.reset();
        SETDLLFORMATTEXTHWNDS(0, 0);
        platform::user::unregisterWindow(m_formatText);
        platform::kernel::useSystemClock();
        unsetenv("TRELLISANDE_PDF_FOLDER");
        PrinterTest::TearDown();
    }

    // Wires on side 1 of every cell of the block from rung 1, column 1.
    static void fillWires(int32_t rungs, int32_t columns) {
        for (int32_t rung = 1; rung <= rungs; ++rung) {
            for (int32_t column = 1; column <= columns; ++column) putWire(rung, 1, column);
        }
    }

    // The preview's record as its Setup leaves it: the printer's page size,
    // the options, the whole used diagram cut into pages, every page selected.
    output::PreviewPages& setUpPreview(const PreviewOptions& options) {
        m_pages = std::make_unique<output::PreviewPages>(m_geometry);
        output::PreviewPages& pages = *m_pages;
        const std::optional<output::PrinterResolution> resolution = output::ReadPrinterResolution();
        EXPECT_TRUE(resolution.has_value());
        if (resolution) output::TakePrinterResolution(pages, *resolution);
        output::PageLayoutInputs& in = pages.layout.inputs();
        in.scale = options.scale;
        in.pageUsage = options.pageUsage;
        in.borderOption = options.border;
        in.legendOption = options.legend;
        const int32_t code = output::GetPRVBorderCode(options.borderType);
        in.borderWidth = options.border != 0 ? output::PrintBorderWidth(code) : 0;
        in.legendHeight = output::GetPrivateLegendHeight(options.legend);
        int32_t side = 0, other = 0;
        in.lastRung = in.diagramRungs = GETLASTUSEDRUNG(&side, &other);
        in.lastColumn = in.diagramColumns = GETLASTUSEDCOL(&side, &other);
        pages.clipDrawing = options.clipDrawing;
        pages.borderType = options.borderType;
        pages.layout.setHooks({nullptr,
                               [&pages](int32_t rows, int32_t columns) {
                                   pages.selection.rows = rows;
                                   pages.selection.columns = columns;
                                   pages.selection.flags.assign(static_cast<size_t>(rows * columns), -1);
                               },
                               nullptr, nullptr});
        pages.layout.SetWholeDiagramRange();
        pages.layout.SetPRVStartEndValues();
        pages.layout.RecalculatePages();
        return pages;
    }

    // Only the page (row, column) selected.
    static void selectOnly(output::PreviewPages& pages, int32_t row, int32_t column) {
        pages.selection.flags.assign(pages.selection.flags.size(), 0);
        pages.selection.at(row, column) = -1;
    }

    output::EnginePageGeometry m_geometry;
    std::unique_ptr<output::PreviewPages> m_pages;
    platform::Handle m_formatText = 0;
    int32_t m_eventPasses = 0;
    std::function<void()> m_duringEvents;
};

// The first page of a job's PDF, one page pixel of the PDF printer one pixel.
inline QImage rasterisePrintedPage(const QString& pdf) { return rasterisePdf(pdf.toStdString()); }

inline QString pdfText(const QString& pdf) {
    QProcess process;
    process.start("pdftotext", {"-layout", pdf, "-"});
    process.waitForFinished(testing_support::kOutsideProgramDeadlineMs);
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline bool isDark(QRgb pixel) { return qGray(pixel) < 128; }

} // namespace testing_support
