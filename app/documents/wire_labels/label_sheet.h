// The wire-label sheet: the text control of the Wire Labels document, whose
// body holds only page breaks (or the text shown without template) and whose
// labels are frame records at their page positions, painted by the page renderer.
#pragma once

#include "app/base/standard_colors.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/wire_labels/label_text.h"
#include "app/documents/pages/page_source.h"

#include <cstdint>
#include <vector>

namespace documents {

// The view mode that shows the body alone, without pages.
inline constexpr int32_t kFloatingTextView = 3;

// Whether the sheet takes a label text style: a font name, a size of 1..199
// points, alignment 0..2, line spacing 90..200 and an RGB colour.
bool LabelSheetAcceptsStyle(const LabelTextStyle& style);

class LabelSheet final : public DocumentTextControl, public PageSource {
    Q_OBJECT
public:
    explicit LabelSheet(QWidget* parent = nullptr);

    // Empties the body and drops every frame; page, colours and view stay.
    void EmptySheet();
    // The sheet as labels are placed on it: white, empty, the page's size and no margins.
    void PrepareBlankPage(int32_t width, int32_t height);
    // The colour behind the pages' text and of the text (0x00BBGGRR).
    int32_t BackColour() const { return m_backColour; }
    void SetBackColour(int32_t colour);
    void SetForeColour(int32_t colour);

    // A form feed at the end of the body: one page more.
    void AppendPageBreak();
    // Adds the frame and gives its id (from 1). A style the sheet does not
    // take raises kDocumentBadFont, and a page beyond the last
    // kDocumentBadTextFrame: 0, nothing added.
    int32_t InsertFrame(const LabelFrame& frame);
    // The frames in the order they were inserted; id n is element n - 1.
    const std::vector<LabelFrame>& Frames() const { return m_frames; }
    // The error of the last frame refused, 0 when the last was taken.
    int32_t LastFrameError() const { return m_lastFrameError; }
    void SetFrameBorderWidth(int32_t id, int32_t width);

    // The pages: 1 + the page breaks of the body, each the sheet's page size
    // as it lies: a label page's width and height are those of its orientation.
    int32_t PageCount() const override { return m_pageCount; }
    int pageCount() const override { return m_pageCount; }
    QSize pageSize(int page) const override;
    void paintPage(int page, QPainter& painter) const override;
    // Normal and page layout show the pages with their frames; floating text the body alone.
    bool showsRenderedPages() const override;
    // Printed on sheets of the page's orientation (1 landscape).
    bool PrintPageRange(int32_t from, int32_t to, int32_t copies, const QString& jobTitle) override;

protected:
    QSize renderedPagesExtent(int viewWidth) const override;
    const PageSource* ownPages() const override { return this; }

private:
    std::vector<LabelFrame> m_frames;
    int32_t m_pageCount = 1;
    int32_t m_backColour = shell::kWhiteRgb;
    int32_t m_lastFrameError = 0;
};

// The sheet of the document kind's control; null when it is not a label sheet.
LabelSheet* LabelSheetOf(int32_t kind);

} // namespace documents
