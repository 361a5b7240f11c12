// Building the wire-label sheet: the page and start are checked, then the
// label grid is walked page by page, one frame a position from the start on,
// each entry's text fitted once for all its labels.

#include "app/documents/wire_labels/wire_labels.h"

#include "app/base/app_message_box.h"
#include "app/base/command_line.h"
#include "app/base/design_input.h"
#include "app/base/events.h"
#include "app/base/program_state.h"
#include "app/base/progress_window.h"
#include "app/base/wait_pointer.h"
#include "app/documents/text_control/document_errors.h"
#include "app/documents/document_files.h"
#include "app/documents/wire_labels/label_page.h"
#include "app/documents/wire_labels/label_sheet.h"

#include <QCoreApplication>
#include <algorithm>
#include <memory>

namespace documents {
namespace wire_label_build {
namespace {

// Fills the sheet by walking the label grid page by page and inserting a frame for the label at
// each position, preceded by one for the whole cell where asked. BuildWireLabelDocumentAligned
// does the checks, then creates a BuildScope, which holds the window state, and a LabelWalk, which
// draws its texts from LabelEntries. The walk's remaining count and the current entry's count go
// down together, one for each label placed. A refused frame ends the walk with result 0, and the
// frames already placed stay on the sheet. The shortest progress time is in seconds.
constexpr float kShortestProgress = 0.5f;

// What every way out of a build restores: the pointer, the main window's
// enabled state, the progress window and the sheet on show.
class BuildScope {
public:
    // The enabled state is noted before disabling, so a main window that was already disabled
    // stays so afterwards. Without an input window, the sheet's own top window is used.
    BuildScope(LabelSheet& sheet, bool showProgress) : m_sheet(sheet) {
        shell::DiagramInputWindow* input = shell::Program().windows.InputWindow;
        m_main = input != nullptr ? input->MainWindowWidget() : sheet.window();
        m_wasEnabled = m_main->isEnabled();
        m_main->setEnabled(false);
        m_start = TIMERDLL(nullptr);
        if (showProgress) m_progress = shell::ShowWorkProgress(QStringLiteral("Applying Wire Numbers..."));
    }
    // After finish the progress window is already gone; after a failed walk it is taken down here.
    ~BuildScope() {
        m_sheet.show();
        if (m_progress) m_progress->SetFormVisible(false, 0, nullptr);
        m_progress.reset();
        m_main->setEnabled(m_wasEnabled);
    }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

    void report(int32_t placed, int32_t total) {
        // With no labels in total there is no share to show, and the test avoids dividing by 0.
        // Label 3 of 8 gives 37.5.
        if (m_progress && total > 0) m_progress->SetCurrentValue(100.0f * placed / total, 0);
    }
    // The progress window stays at least half a second, so that it does not flash.
    void finish(int32_t total) {
        // Shown before the wait, so the finished labels can appear while the progress window is
        // still up.
        m_sheet.show();
        if (!m_progress) return;
        if (total > 0) {
            shell::WaitProcessingEventsSince(m_start, kShortestProgress);
            m_progress->SetFormVisible(false, 0, nullptr);
        }
        m_progress.reset();
    }

private:
    LabelSheet& m_sheet;
    shell::WaitPointer m_pointer;
    QWidget* m_main = nullptr;
    bool m_wasEnabled = true;
    float m_start = 0;
    std::unique_ptr<shell::ProgressWindow> m_progress;
};

// The engine's label list read one entry at a time, each entry's text fitted once.
class LabelEntries {
public:
    // Page and font are kept as references and must outlive this object.
    LabelEntries(const LabelDocument& page, const LabelDocumentFontInfo& font) : m_page(page), m_font(font) {
        // The first argument selects what the engine does: -2 gives the last entry's index, 0
        // below reads an entry.
        m_last = ACCESSWIRENUMBERLABELCOUNTARRAY(-2, 0, nullptr);
    }
    // Moves on past entries with no labels left while there are entries.
    void takeNextWhenUsedUp() {
        // With counts 2, 0 and 3, the third label skips the second entry and takes the third. Once
        // the entries run out, the count stays below 1.
        while (m_count < 1 && m_next <= m_last) {
            WireNumberLabelCount entry{};
            ACCESSWIRENUMBERLABELCOUNTARRAY(0, m_next++, &entry);
            m_count = entry.count;
            if (m_count < 1) continue;
            const QString text = QString::fromLatin1(entry.name, sizeof entry.name).trimmed();
            FitLabelText(m_page, m_font, text, m_spacing, m_text);
        }
    }
    // Positions after the last entry's labels get an empty text instead of repeating that entry's.
    QString text() const { return m_count > 0 ? m_text : QString(); }
    int32_t spacing() const { return m_spacing; }
    // Also called for positions without an entry, hence the floor at 0.
    void useOne() { m_count = std::max(m_count - 1, 0); }

private:
    const LabelDocument& m_page;
    const LabelDocumentFontInfo& m_font;
    int32_t m_last = 0;
    int32_t m_next = 1;
    int32_t m_count = 0;
    int32_t m_spacing = 0;
    QString m_text;
};

enum class PlaceResult { Placed, FontRefused, OtherError };

// Ids start at 1, so 0 means refused. A refused font is returned without a message, other errors
// are shown; either one ends the walk.
PlaceResult placed(LabelSheet& sheet, const LabelFrame& frame) {
    if (sheet.InsertFrame(frame) != 0) return PlaceResult::Placed;
    if (sheet.LastFrameError() == kDocumentBadFont) return PlaceResult::FontRefused;
    shell::AppMsgBox("The following error has occurred while trying to create the labels on the documents '" +
                         DocumentErrorText(sheet.LastFrameError()) + "'.",
                     platform::user::MB_ICONASTERISK, "Create Labels Error");
    return PlaceResult::OtherError;
}

// The walk over the pages and their positions.
class LabelWalk {
public:
    // Cell frames need both the switch and at least one tape wider than 0; otherwise label frames
    // alone are placed.
    LabelWalk(LabelSheet& sheet, const LabelDocument& page, const LabelDocumentFontInfo& font, bool cellFrames)
        : m_sheet(sheet), m_page(page), m_style(LabelTextStyleOf(font)), m_entries(page, font),
          m_cellFrames(cellFrames && (page.topTape > 0 || page.bottomTape > 0 || page.leftTape > 0 ||
                                      page.rightTape > 0)) {
        int32_t labelsPerRow = 0;
        CountLabelsOnPage(page, labelsPerRow, m_rowsPerPage);
        m_remaining = m_total = GETTOTALWIRENUMBERLABELSUSED();
    }

    // Positions before the start stay empty, and from the start on m_started remains set. The
    // remaining count is tested after a whole page, so the last page is filled to its end, with
    // empty texts once the entries are used up.
    bool run(int32_t firstColumn, int32_t firstRow, BuildScope& scope) {
        for (int32_t pageNumber = 1;; ++pageNumber) {
            const int32_t placedBefore = m_placed;
            LabelGrid(m_page, [&](const LabelCell& cell) {
                // The callback has no result with which to stop the grid, so after a failure the
                // other cells are passed over.
                if (m_failed) return;
                // Rows are numbered on through the pages: with 10 rows a page, the top row of page
                // 2 is row 11.
                const int32_t row = (pageNumber - 1) * m_rowsPerPage + cell.row + 1;
                m_started = m_started || (cell.column + 1 == firstColumn && row == firstRow);
                if (m_started) placeAt(cell, pageNumber, scope);
            });
            if (m_failed) return false;
            // A page without a position from the start on would never end the walk.
            if (m_remaining < 1 || m_placed == placedBefore) return true;
            // The break must come before the next page's frames, because the sheet refuses a frame
            // on a page beyond its last.
            m_sheet.AppendPageBreak();
        }
    }
    int32_t total() const { return m_total; }

private:
    // The entry is taken first, since labelFrame reads its text and spacing. Counts change only
    // after the sheet has accepted the frames.
    void placeAt(const LabelCell& cell, int32_t pageNumber, BuildScope& scope) {
        scope.report(m_placed + 1, m_total);
        m_entries.takeNextWhenUsedUp();
        if (m_cellFrames && !insert(cellFrame(cell, pageNumber))) return;
        if (!insert(labelFrame(cell, pageNumber))) return;
        m_entries.useOne();
        m_remaining = std::max(m_remaining - 1, 0);
        ++m_placed;
    }
    // Text, style, border and distances keep LabelFrame's defaults, so an empty box with a border
    // of 1 is drawn. Fractions of a twip are cut off.
    LabelFrame cellFrame(const LabelCell& cell, int32_t pageNumber) const {
        LabelFrame frame;
        frame.page = pageNumber;
        frame.box = QRect(static_cast<int>(cell.x), static_cast<int>(cell.y), static_cast<int>(cell.width),
                          static_cast<int>(cell.height));
        return frame;
    }
    LabelFrame labelFrame(const LabelCell& cell, int32_t pageNumber) const {
        LabelFrame frame;
        frame.page = pageNumber;
        frame.box = QRect(static_cast<int>(cell.labelX), static_cast<int>(cell.labelY),
                          static_cast<int>(cell.labelWidth), static_cast<int>(cell.labelHeight));
        frame.text = m_entries.text();
        frame.style = m_style;
        // One twip stays free at the left. The spacing goes in as distance 2, half of which the
        // painter puts above the text.
        frame.distances = {1, m_entries.spacing(), 0, 0};
        return frame;
    }
    bool insert(const LabelFrame& frame) {
        m_failed = placed(m_sheet, frame) != PlaceResult::Placed;
        return !m_failed;
    }

    LabelSheet& m_sheet;
    const LabelDocument& m_page;
    LabelTextStyle m_style;
    LabelEntries m_entries;
    bool m_cellFrames = false;
    int32_t m_rowsPerPage = 0;
    int32_t m_total = 0;
    int32_t m_remaining = 0;
    int32_t m_placed = 0;
    bool m_started = false;
    bool m_failed = false;
};

// With 3 labels a row and 10 rows, column 3 in row 10 is taken, column 4 or 0 refused. This
// guarantees a start on the first page; a grid without positions refuses every start.
bool startLiesInGrid(const LabelDocument& page, int32_t column, int32_t row) {
    int32_t labelsPerRow = 0;
    int32_t rowsPerPage = 0;
    CountLabelsOnPage(page, labelsPerRow, rowsPerPage);
    return column >= 1 && column <= labelsPerRow && row >= 1 && row <= rowsPerPage;
}

// Pending events run while the sheet is still visible, so the emptied body and the new view can
// take effect before it is hidden. The main window is already disabled by BuildScope, which keeps
// user input out meanwhile.
void emptyForLabels(LabelSheet& sheet) {
    sheet.EmptySheet();
    shell::ProcessPendingEvents();
    sheet.SetViewMode(kPageLayoutView);
    shell::ProcessPendingEvents();
    sheet.hide();
}

} // namespace
} // namespace wire_label_build

int32_t BuildWireLabelDocumentAligned(const LabelDocument& labels, const LabelDocumentFontInfo& font,
                                      int32_t firstColumn, int32_t firstRow, bool showProgress, bool cellFrames) {
    namespace build = wire_label_build;
    // Both are reset before the checks, so a refused build leaves no earlier result standing.
    shell::Program().documentPanes.LastDocumentError = 0;
    shell::Program().session.WireLabelsBuilt = false;
    LabelSheet* sheet = LabelSheetOf(kWireLabelSheet);
    if (sheet == nullptr || ValidateLabelPage(shell::Program().Settings.measurementScale, labels, false) != 1 ||
        !build::startLiesInGrid(labels, firstColumn, firstRow)) {
        return 0;
    }
    // Created before the sheet is hidden, so its destructor shows the sheet again on either way
    // out.
    build::BuildScope scope(*sheet, showProgress);
    build::LabelWalk walk(*sheet, labels, font, cellFrames);
    build::emptyForLabels(*sheet);
    if (!walk.run(firstColumn, firstRow, scope)) return 0;
    scope.finish(walk.total());
    return -1;
}

int32_t BuildWireLabelDocument(LabelDocument& labels, LabelDocumentFontInfo& font, int32_t firstColumn,
                               int32_t firstRow, bool showProgress) {
    // A switch that is missing or not a number converts to 0 and gives no cell frames.
    const bool cellFrames = shell::CommandLineSwitch(QStringLiteral("Label Alignment")).toInt() != 0;
    return BuildWireLabelDocumentAligned(labels, font, firstColumn, firstRow, showProgress, cellFrames);
}

} // namespace documents
