// One diagram report as a print job on the current printer: the page device
// context in the report's orientation, the report font, the current line,
// and the first error, which stops the drawing and throws the job away.
#pragma once

#include "platform/gdi/text.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

namespace output {

// An error that ends a report: its number and description.
struct ReportError {
    int32_t number = 0;
    QString description;
};

// The number of an overflow: a size that does not fit its field.
inline constexpr int32_t kOverflowError = 6;

// How a report words an overflow: with the others, or as a page-size problem.
enum class OverflowMessage { General, PageSize };

class ReportJob {
public:
    // Sets the printer's orientation (1 portrait, 2 landscape), takes the page
    // size and starts the document.
    ReportJob(int16_t orientation, OverflowMessage overflowMessage);
    // A job left unfinished is thrown away.
    ~ReportJob();
    ReportJob(const ReportJob&) = delete;
    ReportJob& operator=(const ReportJob&) = delete;

    bool failed() const { return m_error.has_value(); }
    // Ends the report: fails it with the error unless one came first.
    void fail(const ReportError& error);

    // Selects the report face at the size; the line height and column unit follow it.
    void selectFont(int32_t size, bool bold, bool italic = false, bool underline = false);
    // Texts from now on in the standard colour.
    void setTextColor(int32_t standardColour);

    int32_t deviceContext() const { return m_dc; }
    int32_t lineHeight() const { return m_metrics.height; }
    int32_t columnUnit() const { return m_metrics.averageCharWidth; }
    int32_t pageWidth() const { return m_pageWidth; }
    int32_t& y() { return m_y; }

    // One step of the report: false, drawing nothing more, once the report failed.
    bool step();
    // The texts in their columns at the current line, then the next line.
    void printRow(std::span<const int32_t> edges, std::span<const QString> texts);
    // The text from x to the page's right edge at the current line, then the next line.
    void printLine(int32_t x, const QString& text);
    void emptyLine();
    // Whether the next line would pass the page's bottom.
    bool pageFull() const;
    // Ends the page and starts the next at the given y.
    void newPage(int32_t top);

    // Ends the document, or after an error throws it away and shows why;
    // either way the device context's font is restored. 1 printed, 0 failed.
    int32_t finish();

private:
    void start(int16_t orientation);
    void release();

    OverflowMessage m_overflowMessage;
    std::optional<ReportError> m_error;
    int32_t m_dc = 0;
    int32_t m_previousFont = 0;
    int32_t m_reportFont = 0;
    platform::gdi::TextMetrics m_metrics;
    int32_t m_y = 0;
    int32_t m_pageWidth = 0;
    int32_t m_pageHeight = 0;
    bool m_finished = false;
};

} // namespace output
