// The diagram size's limits and the resize of the grid.

#include "app/editing/diagram_size.h"

#include "app/base/app_message_box.h"
#include "app/base/diagram_spacing.h"
#include "app/base/pane_buffers.h"
#include "app/editing/edit_step.h"
#include "app/editing/full_size_zoom.h"
#include "tr10.h"

#include <QString>
#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace editing {
namespace diagram_size {

// Decides which diagram sizes are acceptable and carries the grid over to a new one. Columns and
// rungs share one set of checks, driven by a table of words and functions for each dimension: the
// minimum comes from the used cells and the drawing objects, the maximum from the spacing.
// ResizeDiagram reads the surviving cells and marks into memory, re-creates the tables, writes the
// contents back, and then stores the size and lays out the panes. It does not apply those minimum
// and maximum checks itself, so a caller that wants them runs CheckDiagramSize first.
constexpr uint32_t kSizeRefusal = platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION;
constexpr int32_t kReferenceCell = 0;
// How far past the drawing layer's largest point (less 95) a line must reach.
constexpr int32_t kObjectMargin = 100;
// DiagramSize holds its counts as int16_t, so a count above 32767 would not survive the narrowing
// in storeSize.
constexpr int32_t kLargestCount = std::numeric_limits<int16_t>::max();

// One dimension of the size with the words of its messages.
struct Dimension {
    const char* plural;
    const char* singular;
    const char* spacing;
    int32_t (*maximum)(int32_t cellSize);
    int32_t (*lastUsed)();
    // The line of a diagram coordinate in pane 0.
    int32_t (*lineAt)(int32_t coordinate);
    int32_t (*objectExtent)();
};

// The lambda wraps the two-argument call, because the table's pointer takes no arguments.
const Dimension kColumns{"columns", "column", "horizontal", GETMAXCOLS,
                         [] { return GETLASTUSEDCOL(nullptr, nullptr); }, GETCOLFROMDIAGRAMX, GETDRAWINGOBJECTMAXX};
const Dimension kRungs{"rungs", "rung", "vertical", GETMAXRUNGS,
                       [] { return GETLASTUSEDRUNG(nullptr, nullptr); }, GETRUNGFROMDIAGRAMY, GETDRAWINGOBJECTMAXY};

const Dimension& dimensionOf(SizeDimension dimension) {
    return dimension == SizeDimension::Columns ? kColumns : kRungs;
}

// Drawing objects keep their points at 100 %: their line is found in pane 0
// at 100 % whatever the pane shows, and the pane's zoom is given back after.
int32_t objectLine(const Dimension& dimension) {
    // The call hands back the zoom it replaces, which is what gets restored below.
    const float zoom = SETSCREENZOOMVALUE(0, 1.0f);
    const int32_t line = dimension.lineAt(dimension.objectExtent() + kObjectMargin);
    if (zoom != 1.0f) SETSCREENZOOMVALUE(0, zoom);
    return line;
}

// The diagram must hold both cells and objects: a last used column of 12 with objects reaching
// column 15 gives 15. Asking for it briefly changes pane 0's zoom through objectLine.
int32_t minimumOf(const Dimension& dimension) { return std::max(dimension.lastUsed(), objectLine(dimension)); }

// An empty result means the value is accepted. Both limits are themselves allowed: with a minimum
// of 40 and a maximum of 200, 39 and 201 are refused while 40 and 200 pass. The zero and negative
// case comes first, before any limit is worked out.
QString refusalFor(const Dimension& dimension, int32_t value) {
    if (value <= 0) return QStringLiteral("Not a valid %1 number.").arg(dimension.singular);
    const int32_t minimum = minimumOf(dimension);
    if (value < minimum) {
        return QStringLiteral("The number of %1 that you specified is smaller then the size of the currently loaded "
                              "diagram. Reduce the size of the diagram or select a work area that is large enough to "
                              "contain the diagram. The minimum number of %1 for this diagram is %2.")
            .arg(dimension.plural)
            .arg(minimum);
    }
    const int32_t maximum = dimension.maximum(kReferenceCell);
    if (value > maximum) {
        return QStringLiteral("The maximum number of %1 allowed with the current diagram spacing format is %2. "
                              "Reduce the diagram's %3 spacing if you wish to increase this number.")
            .arg(dimension.plural)
            .arg(maximum)
            .arg(dimension.spacing);
    }
    return {};
}

// The grid's cells and crossover marks while the tables are re-created,
// counting each cell read and written for the progress.
class GridCopy {
public:
    // Four steps per grid position: two sides, each read once and written once. A 10 by 5 grid
    // makes 200 steps, so reading ends at 50 %. The product is formed in double because 4 * 32767
    // * 32767 does not fit in int32_t.
    GridCopy(int32_t rungs, int32_t columns, const shell::ProgressCallback& progress)
        : m_rungs(rungs), m_columns(columns), m_progress(progress),
          m_total(4.0 * static_cast<double>(rungs) * static_cast<double>(columns)) {}

    void read() {
        m_cells.reserve(static_cast<size_t>(m_rungs) * 2 * static_cast<size_t>(m_columns));
        forEachCell([this](int32_t rung, int32_t side, int32_t column) {
            LadIndexCell cell{};
            GETLADINDEX(rung, side, column, &cell);
            m_cells.push_back(cell);
        });
        for (int32_t rung = 1; rung <= m_rungs; ++rung) {
            for (int32_t column = 1; column <= m_columns; ++column) m_marks.push_back(GETLADXOVER(rung, column));
        }
    }
    // Relies on read() having run with the same bounds: values are matched by position alone, so
    // both loops must keep the same order as there.
    void write() {
        size_t mark = 0;
        for (int32_t rung = 1; rung <= m_rungs; ++rung) {
            for (int32_t column = 1; column <= m_columns; ++column) SETLADXOVER(rung, column, m_marks[mark++]);
        }
        size_t cell = 0;
        forEachCell([this, &cell](int32_t rung, int32_t side, int32_t column) {
            SETLADINDEX(rung, side, column, &m_cells[cell++]);
        });
    }

private:
    template <class Visit>
    void forEachCell(Visit visit) {
        for (int32_t rung = 1; rung <= m_rungs; ++rung) {
            for (int32_t side = 0; side <= 1; ++side) {
                for (int32_t column = 1; column <= m_columns; ++column) {
                    visit(rung, side, column);
                    ++m_count;
                    if (m_progress) m_progress(static_cast<float>(m_count / m_total * 100.0));
                }
            }
        }
    }

    int32_t m_rungs;
    int32_t m_columns;
    // Kept by reference, so the callback must outlive this object.
    const shell::ProgressCallback& m_progress;
    double m_total;
    double m_count = 0;
    std::vector<LadIndexCell> m_cells;
    std::vector<int32_t> m_marks;
};

DiagramSize currentSize() {
    DiagramSize size{};
    GETDLLDIAGRAMSIZESTRUCTURE(&size);
    return size;
}

// Expects counts already limited to the int16_t range. The new size is stored before the rung
// usage is resized and refreshed, so those calls run with it in place.
void storeSize(int32_t rungs, int32_t columns) {
    const DiagramSize size{static_cast<int16_t>(rungs), static_cast<int16_t>(columns)};
    SETDLLDIAGRAMSIZESTRUCTURE(&size);
    SIZERUNGUSAGEARRAY();
    RefreshRungUsage(0, 0);
    shell::ShowDiagramSize();
}

// Without pane windows the scroll ranges and window layout are skipped, but the redraw is still
// requested.
void layOutPanes() {
    if (shell::DiagramPaneWindows* windows = shell::CurrentDiagramPaneWindows()) {
        for (int32_t pane = 0; pane <= 1; ++pane) windows->updateScrollRanges(pane);
        shell::ResizeDiagramWindows(false, false, true);
    }
    shell::RedrawDiagram();
}

} // namespace diagram_size

int32_t MaximumDiagramSize(SizeDimension dimension) {
    return diagram_size::dimensionOf(dimension).maximum(diagram_size::kReferenceCell);
}

int32_t MinimumDiagramSize(SizeDimension dimension) {
    return diagram_size::minimumOf(diagram_size::dimensionOf(dimension));
}

bool CheckDiagramSize(SizeDimension dimension, int32_t value) {
    const QString refusal = diagram_size::refusalFor(diagram_size::dimensionOf(dimension), value);
    if (refusal.isEmpty()) return true;
    shell::AppMsgBox(refusal, diagram_size::kSizeRefusal, shell::kDefaultMessageTitle);
    return false;
}

void ResizeDiagram(int32_t rungs, int32_t columns, const shell::ProgressCallback& progress) {
    using diagram_size::kLargestCount;
    if (rungs < 1 || columns < 1 || rungs > kLargestCount || columns > kLargestCount) return;
    const DiagramSize old = diagram_size::currentSize();
    EditStep step;
    const std::array<float, 2> zooms = ZoomPanesToFullSize(true);
    // Only the part common to both sizes is carried over: going from 100 by 20 to 80 by 30 copies
    // 80 by 20, and cells past the new edge are dropped.
    diagram_size::GridCopy copy(std::min<int32_t>(rungs, old.rungs), std::min<int32_t>(columns, old.columns),
                                progress);
    // Must come before the tables are re-created, since the copy in memory is what write() puts
    // back.
    copy.read();
    SIZELADINDEXARRAY(rungs, columns);
    SIZELADXOVERARRAY(rungs, columns);
    copy.write();
    diagram_size::storeSize(rungs, columns);
    SETDISPLAYSTRUCTURE(0, 1);
    SETDISPLAYSTRUCTURE(1, 1);
    RestorePaneZooms(zooms);
    diagram_size::layOutPanes();
    // An unchanged size still goes through the whole rebuild but does not mark the edit step as
    // changed.
    if (rungs != old.rungs || columns != old.columns) step.Changed();
}

} // namespace editing
