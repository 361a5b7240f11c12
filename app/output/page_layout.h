// The page layout that the diagram print preview owns, without widgets: the
// print range and its boxes, the page table, the grid size and the scale fit.
#pragma once

#include "app/output/page_tiling.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>

namespace output {

// The range boxes of the preview, in the order Enter moves through them.
enum class RangeBox { FirstRung, LastRung, FirstColumn, LastColumn };

// What a range box shows after it lost the focus, and whether the focus
// goes back to it with its text selected.
struct RangeBoxOutcome {
    QString text;
    bool refocus = false;
};

// The values the preview sets before cutting: options, page size, the last
// rung and column of what the diagram uses, the requested range. The border
// width and legend height are the chosen border type's and the legend's,
// counted only while their option is on.
struct PageLayoutInputs {
    float scale = 1.0f;
    int32_t pageUsage = kIndividualPages;
    int32_t borderOption = 0;
    int32_t legendOption = 0;
    int32_t borderWidth = 0;
    int32_t legendHeight = 0;
    int32_t pageWidth = 0;
    int32_t pageHeight = 0;
    int32_t lastRung = 0;
    int32_t lastColumn = 0;
    int32_t diagramRungs = 0;
    int32_t diagramColumns = 0;
    bool specific = false;
    PrintRange requested;
};

// Where recomputing the pages reaches into the preview.
struct PageLayoutHooks {
    std::function<int32_t()> legendHeight;  // refreshes L
    std::function<void(int32_t rows, int32_t columns)> resizePageSelection;
    std::function<void()> sizeThumbnails;
    std::function<void()> pagesRecomputed;  // after a range box changed the range
};

class PageLayout {
public:
    explicit PageLayout(const PageGeometry& geometry) : m_geometry(geometry) {}

    const PageGeometry& geometry() const { return m_geometry; }
    PageLayoutInputs& inputs() { return m_inputs; }
    const PageLayoutInputs& inputs() const { return m_inputs; }
    void setHooks(PageLayoutHooks hooks) { m_hooks = std::move(hooks); }

    void SetPRVStartEndValues();
    void SetSpecificTextBoxValues();
    void SetWholeDiagramRange();
    void SetIndividualPageStartStops(int32_t& errCode, float tempScale, int32_t borderType, int32_t legendType,
                                     int32_t& pageRows, int32_t& pageColumns, int32_t setPageArray);
    void SetCombinedPageStartStops(int32_t& errCode, float tempScale, int32_t borderType, int32_t legendType,
                                   int32_t& pageRows, int32_t& pageColumns, int32_t setPageArray);
    int32_t CombinedPageColumns(float scale, int32_t pageWidth) const;
    int32_t CombinedPageRows(float scale, int32_t pageHeight) const;
    float AutoFitScale() const;
    void RecalculatePages();

    // Members nothing calls yet; each only computes.
    float LargestCellScale() const;
    int32_t PageTooSmallBits(int32_t borderFlag, int32_t borderWidth, int32_t legendFlag, float scale) const;
    std::array<int32_t, 2> PagePixelSize(const PageStartStop& p, const PageStartStop& q, float scale) const;

    // A range box lost the focus with its text; textOnFocus is what it held
    // when it got it.
    RangeBoxOutcome LeaveRangeBox(RangeBox box, const QString& text, const QString& textOnFocus);

    const PrintRange& printRange() const { return m_range; }
    const PageTable& pageTable() const { return m_table; }
    const QString& rangeBoxText(RangeBox box) const { return m_boxTexts[static_cast<size_t>(box)]; }
    int32_t PRV_TotalRows = 0;
    int32_t PRV_TotalCols = 0;

private:
    PageRoom room(int32_t borderOption, int32_t legendOption) const;
    void storeCut(const PageCut& cut, int32_t& errCode, int32_t& pageRows, int32_t& pageColumns,
                  int32_t setPageArray);

    const PageGeometry& m_geometry;
    PageLayoutInputs m_inputs;
    PageLayoutHooks m_hooks;
    PrintRange m_range;
    PageTable m_table;
    std::array<QString, 4> m_boxTexts;
};

// The cells a rectangle scrolled to (x, y) may show, three more each way,
// within rung and column 1 and the limits.
PageStartStop EstimateCellRange(int32_t x, int32_t y, const PaneRect& rectangle, int32_t cellWidth,
                                int32_t cellHeight, int32_t rungLimit, int32_t columnLimit);

} // namespace output
