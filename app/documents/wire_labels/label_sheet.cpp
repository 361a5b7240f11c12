// The wire-label sheet's records (body page breaks, frames) and its pages as
// one more page source of the page renderer.

#include "app/documents/wire_labels/label_sheet.h"

#include "app/base/skins.h"
#include "app/base/standard_colors.h"
#include "app/documents/text_control/document_errors.h"
#include "app/documents/pages/document_pages.h"
#include "app/documents/document_pane_window.h"
#include "app/documents/pages/page_renderer.h"
#include "platform/print/current_printer.h"

#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QTextCursor>

namespace documents {
namespace label_sheet {
namespace {

// Keeps a label sheet as two records side by side: a list of frames, each naming its page, and a
// body text that gets one form feed per added page. A caller prepares a blank page, appends page
// breaks, then inserts frames, since a frame is accepted only on a page already counted. The view
// draws through the painter set in the constructor, and paintPage fills one page and paints the
// frames that name it.
constexpr int32_t kLargestRgb = 0xFFFFFF;
const QChar kFormFeed(12);

bool paintSheetPages(QPainter& painter, const DocumentTextControl& control, const QRect& exposed) {
    // The cast is unchecked: this painter may only be set on a LabelSheet, as its constructor
    // does.
    const auto& sheet = static_cast<const LabelSheet&>(control);
    const QPoint scroll(sheet.horizontalScrollBar()->value(), sheet.verticalScrollBar()->value());
    painter.setClipRect(exposed);
    paintPageView(sheet, painter, sheet.parts().zoom, sheet.viewport()->rect(), scroll);
    return true;
}

} // namespace
} // namespace label_sheet

bool LabelSheetAcceptsStyle(const LabelTextStyle& style) {
    // Both FitLabelText and InsertFrame turn to this test, so a style refused here can be neither
    // measured nor placed.
    return !style.fontName.trimmed().isEmpty() && style.size >= 1 && style.size <= 199 && style.alignment >= 0 &&
           style.alignment <= 2 && style.lineSpacing >= 90 && style.lineSpacing <= 200 && style.colour >= 0 &&
           style.colour <= label_sheet::kLargestRgb;
}

LabelSheet::LabelSheet(QWidget* parent) : DocumentTextControl(parent) {
    setPagePainter(label_sheet::paintSheetPages);
}

void LabelSheet::EmptySheet() {
    m_frames.clear();
    // An empty sheet still has one page. The count is reset before the body changes, as in
    // AppendPageBreak, and frame ids start again at 1.
    m_pageCount = 1;
    ReplaceContentQuietly([](DocumentParts& parts) {
        parts.mainText().clear();
        parts.setHeaderFooterSet(0);
    });
    viewport()->update();
}

void LabelSheet::PrepareBlankPage(int32_t width, int32_t height) {
    SetBackColour(shell::kWhiteRgb);
    EmptySheet();
    // Page size comes last, after the old content is gone; the section's other fields are all set
    // to 0.
    SetSectionPage(1, SectionPage{width, height, 0, 0, 0, 0, 0});
}

void LabelSheet::SetBackColour(int32_t colour) {
    m_backColour = colour;
    QPalette colours = palette();
    // Base is the colour paintPage fills each page with, so this colours the pages themselves.
    colours.setColor(QPalette::Base, shell::QtColour(colour));
    setPalette(colours);
}

void LabelSheet::SetForeColour(int32_t colour) {
    QPalette colours = palette();
    colours.setColor(QPalette::Text, shell::QtColour(colour));
    setPalette(colours);
}

void LabelSheet::AppendPageBreak() {
    ++m_pageCount;  // counted first: the body's change fits the scroll bars to the pages
    ReplaceContentQuietly([](DocumentParts& parts) {
        QTextCursor end(&parts.mainText());
        end.movePosition(QTextCursor::End);
        end.insertText(QString(label_sheet::kFormFeed));
    });
}

int32_t LabelSheet::InsertFrame(const LabelFrame& frame) {
    m_lastFrameError = 0;
    if (!LabelSheetAcceptsStyle(frame.style)) m_lastFrameError = kDocumentBadFont;
    // Tested second, so when both style and page are bad the frame error replaces the font error.
    if (frame.page < 1 || frame.page > m_pageCount) m_lastFrameError = kDocumentBadTextFrame;
    if (m_lastFrameError != 0) {
        RaiseError(m_lastFrameError);
        return 0;
    }
    m_frames.push_back(frame);
    viewport()->update();
    // Ids are positions counted from 1, leaving 0 to mean failure. Frames are only appended, so an
    // id holds until EmptySheet.
    return static_cast<int32_t>(m_frames.size());
}

void LabelSheet::SetFrameBorderWidth(int32_t id, int32_t width) {
    // An unknown id is ignored without an error, so the 0 of a failed InsertFrame can be passed on
    // harmlessly.
    if (id < 1 || id > static_cast<int32_t>(m_frames.size())) return;
    m_frames[static_cast<size_t>(id - 1)].borderWidth = width;
    viewport()->update();
}

QSize LabelSheet::pageSize(int) const {
    // Every page has the size of section 1; the page number is not used.
    const SectionPage page = SectionPageOf(1);
    return {page.width, page.height};
}

bool LabelSheet::PrintPageRange(int32_t from, int32_t to, int32_t copies, const QString& jobTitle) {
    constexpr int16_t kPortraitPrinter = 1;
    constexpr int16_t kLandscapePrinter = 2;
    // Orientation 1 selects landscape, any other value portrait; it is set before the base class
    // prints.
    platform::print::setOrientation(SectionPageOf(1).orientation == 1 ? kLandscapePrinter : kPortraitPrinter);
    return DocumentTextControl::PrintPageRange(from, to, copies, jobTitle);
}

void LabelSheet::paintPage(int page, QPainter& painter) const {
    painter.fillRect(QRect(QPoint(0, 0), pageSize(page)), palette().color(QPalette::Base));
    // Painted in the order inserted, so a later frame covers an earlier one where they overlap.
    for (const LabelFrame& frame : m_frames) {
        if (frame.page == page) PaintLabelFrame(painter, frame);
    }
}

bool LabelSheet::showsRenderedPages() const { return ViewMode() != kFloatingTextView; }

QSize LabelSheet::renderedPagesExtent(int viewWidth) const { return pageViewExtent(*this, parts().zoom, viewWidth); }

// Null when the control of that kind is no LabelSheet, so callers have to test the result.
LabelSheet* LabelSheetOf(int32_t kind) { return dynamic_cast<LabelSheet*>(DocumentControlOf(kind)); }

} // namespace documents
