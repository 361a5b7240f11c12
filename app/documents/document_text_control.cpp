// The word-processor operations on Qt's rich-text editor.

#include "app/documents/document_text_control.h"

#include "app/base/form_helpers.h"
#include "app/base/pending_calls.h"
#include "app/base/twips.h"
#include "app/documents/document_windows.h"
#include "platform/kernel/errors.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextOption>
#include <QTextTable>
#include <algorithm>
#include <memory>

namespace documents {
namespace {

// Carries out editing commands on the QTextEdit base class, mostly by changing the document
// through the copy of the caret that textCursor() returns and handing that copy back where the
// visible caret must follow. Members keep what Qt's document does not hold: the unzoomed font
// size, the zoom, the list kind and the grid-line flag. Loading and saving pass one check of
// offset and format before the HTML reader or writer runs. The commands on table rows and columns
// first look up the table at the caret and do nothing outside one.
constexpr int32_t kBulletsFormat = 2;
constexpr int32_t kFrameWidth = 2000;  // twips
constexpr int32_t kFrameHeight = 1000;
constexpr int32_t kFramePadding = 100;
constexpr int32_t kNumbersFormat = 4;
// Both flags form one switch: SetControlCharacters sets or clears them together, and
// ControlCharacters reports true if either is set.
constexpr QTextOption::Flags kControlCharacterFlags =
    QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators;

// Kinds outside 4 to 7 fall back to decimal, so every value gives a usable style: 6 gives
// upper-case Roman numerals, 0 gives 1, 2, 3.
QTextListFormat::Style numberStyle(int32_t kind) {
    switch (kind) {
    case 4: return QTextListFormat::ListLowerAlpha;
    case 5: return QTextListFormat::ListUpperAlpha;
    case 6: return QTextListFormat::ListUpperRoman;
    case 7: return QTextListFormat::ListLowerRoman;
    default: return QTextListFormat::ListDecimal;
    }
}

// The cells of the selection, or the caret's cell: first row, rows, first column, columns.
struct CellRange {
    // The defaults describe a single cell, so the caret case below fills in only row and column
    // and leaves both counts at 1.
    int row = 0;
    int rows = 1;
    int column = 0;
    int columns = 1;
};

// The complex selection is the one that spans several cells; text selected inside one cell counts
// as the caret's cell. With the second and third rows selected across three columns the result is
// row 1, rows 2, column 0, columns 3.
CellRange selectedCells(const QTextCursor& cursor, QTextTable& table) {
    CellRange range;
    if (cursor.hasComplexSelection()) {
        cursor.selectedTableCells(&range.row, &range.rows, &range.column, &range.columns);
    } else {
        const QTextTableCell cell = table.cellAt(cursor);
        range.row = cell.row();
        range.column = cell.column();
    }
    return range;
}

// Only a whole file in the own format passes; an offset other than 0 is refused even when the
// format is right.
bool isOwnFileFormat(int32_t offset, int32_t format) {
    return offset == 0 && format == DocumentTextControl::kOwnFormat;
}

// The refusal comes back as a status, not as a raised error, so the caller has to look at its
// number.
DocumentFileStatus refusedFileFormat() {
    using namespace platform::kernel;
    return {kIllegalFunctionCall, QString::fromUtf8(runtimeErrorText(kIllegalFunctionCall))};
}

} // namespace

// The font size is taken here, before any zoom, because SetZoom computes every later size from it.
DocumentTextControl::DocumentTextControl(QWidget* parent) : QTextEdit(parent), m_fullSize(font().pointSizeF()) {
    m_window = platform::user::registerWindow(std::make_unique<DocumentWindow>(*this));
    shell::SetWidgetWindowHandle(this, m_window);
    watchFields();
}

// The registered window was built on this control, so its registration must end before the control
// is gone.
DocumentTextControl::~DocumentTextControl() { platform::user::unregisterWindow(m_window); }

DocumentFileStatus DocumentTextControl::Load(const QString& path, int32_t offset, int32_t format) {
    // Checked before the document is touched, so a refused load leaves the present text as it was.
    if (!isOwnFileFormat(offset, format)) return refusedFileFormat();
    return ReadDocumentHtml(*document(), path);
}

DocumentFileStatus DocumentTextControl::Save(const QString& path, int32_t offset, int32_t format) const {
    if (!isOwnFileFormat(offset, format)) return refusedFileFormat();
    return WriteDocumentHtml(*document(), path);
}

bool DocumentTextControl::CanCopy() const { return textCursor().hasSelection(); }

void DocumentTextControl::DeleteSelection() {
    QTextCursor cursor = textCursor();
    cursor.removeSelectedText();
    // The removal went through a copy of the caret; handing it back puts the editor's own caret
    // where the text was and leaves no selection.
    setTextCursor(cursor);
}

void DocumentTextControl::SelectAll() { selectAll(); }

void DocumentTextControl::ShowFindDialog() { shell::NotePendingCall("DocumentText.ShowFindDialog"); }
void DocumentTextControl::ShowReplaceDialog() { shell::NotePendingCall("DocumentText.ShowReplaceDialog"); }

// Sizes are scaled from the unzoomed size, so zooms do not build on one another: 12 points at 150
// gives 18, and 50 after that gives 6, not 9. Zero or a negative percentage keeps the zoom in
// force.
void DocumentTextControl::SetZoom(int32_t percent) {
    if (percent <= 0) return;
    m_zoom = percent;
    QFont scaled = font();
    scaled.setPointSizeF(m_fullSize * percent / 100.0);
    setFont(scaled);
}

bool DocumentTextControl::ControlCharacters() const {
    return (document()->defaultTextOption().flags() & kControlCharacterFlags) != 0;
}

void DocumentTextControl::SetControlCharacters(bool shown) {
    // The option is read, changed and set back whole, so its other flags and settings survive the
    // switch.
    QTextOption option = document()->defaultTextOption();
    option.setFlags(shown ? option.flags() | kControlCharacterFlags : option.flags() & ~kControlCharacterFlags);
    document()->setDefaultTextOption(option);
}

void DocumentTextControl::ToggleHeadersAndFooters() { shell::NotePendingCall("DocumentText.ToggleHeadersAndFooters"); }
void DocumentTextControl::ToggleTextFrameMarkers() { shell::NotePendingCall("DocumentText.ToggleTextFrameMarkers"); }
void DocumentTextControl::SetActivePart(int32_t part) { shell::NotePendingCall("DocumentText.SetActivePart", part); }
void DocumentTextControl::SetHeaderFooterFlags(int32_t flags) {
    shell::NotePendingCall("DocumentText.SetHeaderFooterFlags", flags);
}

// A bordered frame of 2000 by 1000 twips with 100 twips of padding.
void DocumentTextControl::InsertTextFrame() {
    QTextFrameFormat format;
    // Frame formats measure in pixels, hence the conversion from twips; the border below is given
    // in pixels already.
    format.setWidth(shell::TwipsToPixels(kFrameWidth));
    format.setHeight(shell::TwipsToPixels(kFrameHeight));
    format.setPadding(shell::TwipsToPixels(kFramePadding));
    format.setBorder(1);
    QTextCursor cursor = textCursor();
    // Qt moves the cursor into the new frame, and a selection goes inside it, so handing the
    // cursor back lets typing continue in the frame.
    cursor.insertFrame(format);
    setTextCursor(cursor);
}
void DocumentTextControl::InsertSectionBreak() { shell::NotePendingCall("DocumentText.InsertSectionBreak"); }

// A page break starts a new paragraph on a new page.
void DocumentTextControl::InsertPageBreak() {
    QTextCursor cursor = textCursor();
    // Starting from the current paragraph's format keeps its alignment and indents on the new
    // page; only the break policy differs.
    QTextBlockFormat format = cursor.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.insertBlock(format);
    setTextCursor(cursor);
}

void DocumentTextControl::SetListFormat(int32_t format) {
    if (format != kBulletsFormat && format != kNumbersFormat) return;
    // The list kind matters for numbers only; bullets are always discs.
    const QTextListFormat::Style style = format == kBulletsFormat ? QTextListFormat::ListDisc : numberStyle(m_listKind);
    QTextCursor cursor = textCursor();
    // The style belongs to the list as a whole, so inside an existing list all its items change
    // together; elsewhere a new list is started.
    if (QTextList* list = cursor.currentList()) {
        QTextListFormat listFormat = list->format();
        listFormat.setStyle(style);
        list->setFormat(listFormat);
    } else {
        cursor.createList(style);
    }
}

void DocumentTextControl::ShowCharactersDialog() { shell::NotePendingCall("DocumentText.ShowCharactersDialog"); }
void DocumentTextControl::ShowParagraphDialog() { shell::NotePendingCall("DocumentText.ShowParagraphDialog"); }
void DocumentTextControl::ShowTabsDialog() { shell::NotePendingCall("DocumentText.ShowTabsDialog"); }
void DocumentTextControl::ShowBulletAttributesDialog() {
    shell::NotePendingCall("DocumentText.ShowBulletAttributesDialog");
}
void DocumentTextControl::ShowStylesDialog() { shell::NotePendingCall("DocumentText.ShowStylesDialog"); }
void DocumentTextControl::ShowTextFramesDialog() { shell::NotePendingCall("DocumentText.ShowTextFramesDialog"); }
void DocumentTextControl::ShowPageSetupDialog() { shell::NotePendingCall("DocumentText.ShowPageSetupDialog"); }

void DocumentTextControl::InsertTableColumn(bool left) {
    QTextTable* table = textCursor().currentTable();
    if (table == nullptr) return;
    const QTextTableCell cell = table->cellAt(textCursor());
    // Qt inserts before the given index: with the caret in column 1, left passes 1 and right
    // passes 2. Right of the last column the index equals the column count, which appends.
    table->insertColumns(left ? cell.column() : cell.column() + 1, 1);
}

void DocumentTextControl::InsertTableRow(bool above) {
    QTextTable* table = textCursor().currentTable();
    if (table == nullptr) return;
    const QTextTableCell cell = table->cellAt(textCursor());
    // Same index rule as for columns. Only the caret's cell decides the place, even when several
    // cells are selected, unlike the deletions below.
    table->insertRows(above ? cell.row() : cell.row() + 1, 1);
}

void DocumentTextControl::DeleteTableColumns() {
    QTextTable* table = textCursor().currentTable();
    if (table == nullptr) return;
    const CellRange range = selectedCells(textCursor(), *table);
    // Whole columns go, not just the selected cells; when the range covers every column, Qt
    // removes the table itself.
    table->removeColumns(range.column, range.columns);
}

void DocumentTextControl::DeleteTableRows() {
    QTextTable* table = textCursor().currentTable();
    if (table == nullptr) return;
    const CellRange range = selectedCells(textCursor(), *table);
    // Only the row half of the range is used, so a selection two rows high removes two full rows,
    // however many columns it spans.
    table->removeRows(range.row, range.rows);
}

void DocumentTextControl::SplitTable(bool above) { shell::NotePendingCall("DocumentText.SplitTable", above); }

// Grid lines show every table's cells with a thin line; without them a table shows no lines.
void DocumentTextControl::SetTableGridLines(bool shown) {
    // Remembered because TableAtCaret reports this flag rather than inspecting the tables'
    // borders.
    m_gridLines = shown;
    for (QTextFrame* frame : document()->rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        // Text frames are children of the root frame too; the cast gives null for them, so their
        // borders stay.
        if (table == nullptr) continue;
        QTextTableFormat format = table->format();
        format.setBorder(shown ? 1 : 0);
        format.setBorderStyle(shown ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None);
        table->setFormat(format);
    }
}

bool DocumentTextControl::CanUndo() const { return document()->isUndoAvailable(); }

bool DocumentTextControl::CanRedo() const { return document()->isRedoAvailable(); }

int32_t DocumentTextControl::PageCount() const { return document()->pageCount(); }

// The grid-line flag is filled in wherever the caret is. A new table is offered only outside a
// table, the row and column commands only inside one, and a read-only control offers none of these
// while still reporting that the caret is in a table.
DocumentText::TableCapabilities DocumentTextControl::TableAtCaret() const {
    const QTextTable* table = textCursor().currentTable();
    const bool editable = !isReadOnly();
    TableCapabilities capabilities;
    capabilities.gridLines = m_gridLines;
    capabilities.insertTable = editable && table == nullptr;
    if (table == nullptr) return capabilities;
    capabilities.tableAtCaret = true;
    capabilities.insertColumn = capabilities.insertRows = capabilities.deleteRows = capabilities.deleteColumn = editable;
    return capabilities;
}

bool DocumentTextControl::HoldsImages() const {
    // In Qt a picture is a character with an image format, so the search goes through the
    // fragments of each block and stops at the first match.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().isImageFormat()) return true;
        }
    }
    return false;
}

// A frame that is no table is a text frame.
int32_t DocumentTextControl::SelectionKind() const {
    const QTextCursor cursor = textCursor();
    // The cursor's format is normally that of the character before it, so a caret just behind a
    // picture gives 1 with nothing selected. Tested first, a picture inside a text frame also
    // gives 1, not 2.
    if (cursor.charFormat().isImageFormat()) return 1;
    const QTextFrame* frame = cursor.currentFrame();
    // Plain text lies in the root frame and a table is a frame as well, so both are excluded. Only
    // the innermost frame counts: a caret in a table within a text frame gives 0.
    const bool inTextFrame = frame != nullptr && frame != document()->rootFrame() &&
                             qobject_cast<const QTextTable*>(frame) == nullptr;
    return inTextFrame ? 2 : 0;
}

bool DocumentTextControl::HoldsTextFrames() const {
    const QList<QTextFrame*> frames = document()->rootFrame()->childFrames();
    return std::any_of(frames.begin(), frames.end(),
                       [](QTextFrame* frame) { return qobject_cast<QTextTable*>(frame) == nullptr; });
}

int32_t DocumentTextControl::EditMode() const { return isReadOnly() ? kReadOnlyMode : kEditableMode; }

// Any mode other than kReadOnlyMode makes the control editable, and EditMode then answers
// kEditableMode, not the value passed in.
void DocumentTextControl::SetEditMode(int32_t mode) { setReadOnly(mode == kReadOnlyMode); }

void DocumentTextControl::ShowTablePropertiesDialog() {
    shell::NotePendingCall("DocumentText.ShowTablePropertiesDialog");
}

} // namespace documents
