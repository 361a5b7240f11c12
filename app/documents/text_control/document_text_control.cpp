// The word-processor operations on Qt's rich-text editor: editing, lists,
// tables, dialogs and the notifications the panes connect to.

#include "app/documents/text_control/document_text_control.h"

#include "app/base/app_message_box.h"
#include "app/base/form_helpers.h"
#include "app/base/program_state.h"
#include "app/documents/text_control/document_errors.h"
#include "app/documents/formats/document_formats.h"
#include "app/documents/pages/document_pages.h"
#include "app/documents/document_windows.h"
#include "app/documents/documents_window_port.h"
#include "app/documents/lists/list_levels.h"
#include "app/documents/exchange/load_steps.h"
#include "app/documents/exchange/shown_load.h"
#include "app/documents/exchange/text_notes.h"
#include "app/documents/frames/text_boxes.h"
#include "app/documents/frames/text_frame_format.h"
#include "platform/kernel/errors.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextOption>
#include <QTextTable>
#include <algorithm>
#include <memory>
#include <optional>

namespace documents {
namespace {

constexpr int32_t kBulletsFormat = 2;
constexpr int32_t kNumbersFormat = 4;
// Where a load's stages end in its progress, in per cent: reading the file,
// putting its text in, the editor's layout of it where pages show it too;
// laying the text out fills the rest.
constexpr float kReadPercent = 50;
constexpr float kPutPercent = 60;
constexpr float kEditorLaidOutPercent = 75;
constexpr char kLoadCaption[] = "Loading Document...";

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
    int row = 0;
    int rows = 1;
    int column = 0;
    int columns = 1;
};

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

QTextDocumentFragment cellContents(const QTextTable& table, int row, int column) {
    const QTextTableCell cell = table.cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selection();
}

// 1 for Tab alone, -1 for Shift+Tab, 0 for any other key.
int tabStep(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Tab && event.modifiers() == Qt::NoModifier) return 1;
    return event.key() == Qt::Key_Backtab ? -1 : 0;
}

DocumentFileStatus refusedFileFormat() {
    using namespace platform::kernel;
    return {kIllegalFunctionCall, QString::fromUtf8(runtimeErrorText(kIllegalFunctionCall))};
}

} // namespace

DocumentTextControl::DocumentTextControl(QWidget* parent)
    : PasteGuarded(parent), m_parts(std::make_unique<DocumentParts>(this)), m_fullSize(font().pointSizeF()) {
    m_window = platform::user::registerWindow(std::make_unique<DocumentWindow>(*this));
    shell::SetWidgetWindowHandle(this, m_window);
    ++m_quiet;
    m_parts->mainText().setDefaultFont(font());
    setDocument(&m_parts->mainText());
    --m_quiet;
    connect(&m_parts->mainText(), &QTextDocument::contentsChange, this, &DocumentTextControl::onContentsChange);
    connect(&m_parts->mainText(), &QTextDocument::contentsChange, this, &DocumentTextControl::spaceChangedParagraphs,
            Qt::UniqueConnection);
    connect(&m_parts->mainText(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        if (m_quiet == 0) KeepParagraphsAfterNotesInText(m_parts->mainText(), position, added);
    });
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (m_quiet == 0) emit documentTextChanged();
    });
    connect(this, &QTextEdit::selectionChanged, this, &DocumentTextControl::caretMoved);
    connect(&m_parts->mainText(), &QTextDocument::contentsChanged, this, &DocumentTextControl::fitScrollBarsToPages);
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, &DocumentTextControl::fitScrollBarsToPages);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &DocumentTextControl::fitScrollBarsToPages);
    // First: what shows the format at the caret shows the one typing there takes.
    connect(this, &QTextEdit::cursorPositionChanged, this, &DocumentTextControl::keepTypingInTheTextsFormat);
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] {
        if (CurrentSection() != m_viewSection) applyView();
        // The editor repaints the caret's place in its own layout only.
        if (showsRenderedPages()) viewport()->update();
        emit caretMoved();
    });
    applyView();
    watchFields();
    takeOverCaretScrolling();
}

DocumentTextControl::~DocumentTextControl() { platform::user::unregisterWindow(m_window); }

DocumentFileStatus DocumentTextControl::Load(const QString& path, int32_t offset, int32_t format, FileScope scope) {
    if (format == kOwnFormat) return loadOwnDocument(path, offset, scope);
    if (offset < 0) return refusedFileFormat();
    FormatRead read;
    std::optional<QTextCursor> caret;
    {
        ShownLoad shown(kLoadCaption);
        shown.stage(kReadPercent);
        read = ReadFormatFile(path, offset, format);
        if (shown.stopped()) return DocumentStatusOf(kDocumentLoadStopped);
        if (read.status.number == 0) caret = putReadText(read, scope, shown);
    }
    if (read.status.number != 0) return reportedLoadError(path, read.status);
    if (caret) setTextCursor(*caret);
    fitScrollBarsToPages();
    // Once the text shows, so that the user sees what the message speaks of.
    if (!read.leftOut.isEmpty()) {
        shell::AppMsgBox(QFileInfo(path).fileName() + QStringLiteral(": ") + read.leftOut,
                         platform::user::MB_OK | platform::user::MB_ICONASTERISK);
    }
    return read.status;
}

// A load of the own format replaces the whole document quietly, whichever
// part was being edited, its progress shown as another format's; a file
// that cannot be read changes nothing. The program's end stops only the
// layout: the document goes in whole, so that a copy kept for recovery has it.
DocumentFileStatus DocumentTextControl::loadOwnDocument(const QString& path, int32_t offset, FileScope scope) {
    if (offset < 0 || scope != FileScope::Whole) return refusedFileFormat();
    DocumentFileRead read;
    {
        ShownLoad shown(kLoadCaption);
        shown.stage(kReadPercent);
        read = ReadOwnDocumentFile(path, offset);
        if (read.status.number == 0) {
            const auto apply = [&read](DocumentParts& parts) { ApplyOwnDocument(read.content, parts); };
            putHoldingLayout(scope, [this, &apply] { ReplaceContentQuietly(apply); }, shown);
        }
    }
    if (read.status.number != 0) return reportedLoadError(path, read.status);
    fitScrollBarsToPages();
    return read.status;
}

// The caret goes after an inserted text once the load is done.
std::optional<QTextCursor> DocumentTextControl::putReadText(const FormatRead& read, FileScope scope, ShownLoad& shown) {
    std::optional<QTextCursor> caret;
    putHoldingLayout(
        scope,
        [this, &read, scope, &caret] {
            if (scope == FileScope::Selection) {
                caret = insertReadText(*read.text, read.body);
            } else {
                replaceMainText(read);
            }
        },
        shown);
    return caret;
}

// The text goes in while the control paints nothing and its text is laid
// out by no page (Qt lays out no text without one), then is laid out afresh
// a piece at a time: the editor's own layout, and the pages where they show.
void DocumentTextControl::putHoldingLayout(FileScope scope, const std::function<void()>& put, ShownLoad& shown) {
    // The main text is the one held, whichever part was being edited.
    if (scope == FileScope::Whole) SetActivePart(kLeaveHeaderFooterPart);
    const QScopedValueRollback<bool> loading(m_loadingText, true);
    setUpdatesEnabled(false);
    shown.stage(kPutPercent, false);
    QTextDocument& text = *document();
    const QSizeF page = text.pageSize();
    text.setPageSize(QSizeF(0, 0));
    put();
    // A view set up meanwhile gives its own page.
    text.setPageSize(text.pageSize().isNull() ? page : text.pageSize());
    const bool pages = showsRenderedPages();
    shown.stage(pages ? kEditorLaidOutPercent : 100);
    LayOutReportingSteps(text, 0, text.characterCount());
    LayOutAgainBesideFloatingBoxes(text);
    if (pages) {
        shown.stage(100);
        PagesOf(*m_parts);
    }
    setUpdatesEnabled(true);
}

DocumentFileStatus DocumentTextControl::LoadNamedByCaller(const QString& path, int32_t format) {
    const QScopedValueRollback<bool> toCaller(m_loadErrorsToCaller, true);
    return Load(path, 0, format);
}

// A file whose content is damaged is the control's own error: it raises its
// error event, naming the file as the other file messages do.
DocumentFileStatus DocumentTextControl::reportedLoadError(const QString& path, const DocumentFileStatus& status) {
    if (!m_loadErrorsToCaller && ReportedThroughErrorEvent(status.number)) {
        emit errorRaised(status.number, path + QStringLiteral(": ") + DocumentErrorText(status.number));
    }
    return status;
}

DocumentFileStatus DocumentTextControl::Save(const QString& path, int32_t offset, int32_t format,
                                             FileScope scope) const {
    if (offset != 0) return refusedFileFormat();
    if (format == kOwnFormat) {
        if (scope != FileScope::Whole) return refusedFileFormat();
        return WriteOwnDocument(*m_parts, path);
    }
    if (scope == FileScope::Whole) return WriteFormatFile(path, format, {*m_parts, m_parts->mainText(), ownPages()});
    const std::unique_ptr<QTextDocument> selection = selectionAsText();
    return WriteFormatFile(path, format, {*m_parts, *selection});
}

bool DocumentTextControl::CanCopy() const { return textCursor().hasSelection(); }

void DocumentTextControl::DeleteSelection() {
    QTextCursor cursor = textCursor();
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

void DocumentTextControl::SelectAll() { selectAll(); }

// The dialogs belong to the document windows, reached through their port; none registered, nothing opens.
void DocumentTextControl::showDialog(void (DocumentsWindowPort::*dialog)(DocumentTextControl&)) {
    if (const std::shared_ptr<DocumentsWindowPort> port = shell::Program().windows.DocumentsWindows) {
        ((*port).*dialog)(*this);
    }
}

void DocumentTextControl::ShowFindDialog() { showDialog(&DocumentsWindowPort::ShowFindDialog); }
void DocumentTextControl::ShowReplaceDialog() { showDialog(&DocumentsWindowPort::ShowReplaceDialog); }

void DocumentTextControl::SetListFormat(int32_t format) {
    if (format != kBulletsFormat && format != kNumbersFormat) return;
    const QTextListFormat::Style style = format == kBulletsFormat ? QTextListFormat::ListDisc : numberStyle(m_listKind);
    QTextCursor cursor = textCursor();
    if (QTextList* list = cursor.currentList()) {
        SetListStyle(*list, style);
    } else {
        cursor.createList(style);
    }
}

void DocumentTextControl::ShowCharactersDialog() { showDialog(&DocumentsWindowPort::ShowCharacterDialog); }
void DocumentTextControl::ShowParagraphDialog() { showDialog(&DocumentsWindowPort::ShowParagraphDialog); }
void DocumentTextControl::ShowTabsDialog() { showDialog(&DocumentsWindowPort::ShowTabsDialog); }
void DocumentTextControl::ShowBulletAttributesDialog() { showDialog(&DocumentsWindowPort::ShowBulletsDialog); }
void DocumentTextControl::ShowStylesDialog() { showDialog(&DocumentsWindowPort::ShowStylesDialog); }
void DocumentTextControl::ShowTextFramesDialog() { showDialog(&DocumentsWindowPort::ShowTextFrameDialog); }
void DocumentTextControl::ShowPageSetupDialog() { showDialog(&DocumentsWindowPort::ShowPageSetupDialog); }

// The new cells are padded as their table, in the same undo step.
void DocumentTextControl::InsertTableColumn(bool left) {
    QTextCursor cursor = textCursor();
    QTextTable* table = cursor.currentTable();
    if (table == nullptr) return;
    const QTextTableCell cell = table->cellAt(cursor);
    cursor.beginEditBlock();
    table->insertColumns(left ? cell.column() : cell.column() + 1, 1);
    PadNewCells(*table);
    cursor.endEditBlock();
}

void DocumentTextControl::InsertTableRow(bool above) {
    QTextCursor cursor = textCursor();
    QTextTable* table = cursor.currentTable();
    if (table == nullptr) return;
    const QTextTableCell cell = table->cellAt(cursor);
    cursor.beginEditBlock();
    table->insertRows(above ? cell.row() : cell.row() + 1, 1);
    PadNewCells(*table);
    cursor.endEditBlock();
}

void DocumentTextControl::DeleteTableColumns() {
    QTextTable* table = textCursor().currentTable();
    if (table == nullptr) return;
    const CellRange range = selectedCells(textCursor(), *table);
    table->removeColumns(range.column, range.columns);
}

void DocumentTextControl::DeleteTableRows() {
    QTextTable* table = textCursor().currentTable();
    if (table == nullptr) return;
    const CellRange range = selectedCells(textCursor(), *table);
    table->removeRows(range.row, range.rows);
}

// Tab selects the next cell's text and Shift+Tab the one before, as word
// processors do; Tab in the last cell adds a row to go on in.
bool DocumentTextControl::moveBetweenCells(const QKeyEvent& event) {
    const int step = tabStep(event);
    const bool forward = step > 0;
    QTextTable* table = textCursor().currentTable();
    if (step == 0 || isReadOnly() || table == nullptr) return false;
    const QTextTableCell cell = table->cellAt(textCursor());
    const int columns = table->columns();
    const int index = cell.row() * columns + cell.column() + (forward ? cell.columnSpan() : -1);
    if (index < 0) return true;
    if (index >= table->rows() * columns) {
        QTextCursor edit = textCursor();
        edit.beginEditBlock();
        table->appendRows(1);
        PadNewCells(*table);
        edit.endEditBlock();
    }
    const QTextTableCell next = table->cellAt(index / columns, index % columns);
    QTextCursor cursor = next.firstCursorPosition();
    cursor.setPosition(next.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    return true;
}

// Tab at the start of a list item, or over a selection of list items,
// moves them a level deeper and Shift+Tab a level back, as word processors
// do; in the middle of a line Tab stays a tab character.
bool DocumentTextControl::changeListLevel(const QKeyEvent& event) {
    const int step = tabStep(event);
    const QTextCursor cursor = textCursor();
    if (step == 0 || isReadOnly() || (!cursor.hasSelection() && !cursor.atBlockStart())) return false;
    return ShiftListLevel(cursor, step);
}

// The rows from the caret's (above) or after it (below) move into a table of
// their own under an empty paragraph; a split at the table's edge does nothing.
void DocumentTextControl::SplitTable(bool above) {
    QTextTable* table = textCursor().currentTable();
    if (table == nullptr) return;
    const int first = table->cellAt(textCursor()).row() + (above ? 0 : 1);
    if (first <= 0 || first >= table->rows()) return;
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.setPosition(table->lastPosition() + 1);
    cursor.insertBlock();
    QTextTable* lower = cursor.insertTable(table->rows() - first, table->columns(), table->format());
    for (int row = first; row < table->rows(); ++row) {
        for (int column = 0; column < table->columns(); ++column) {
            QTextCursor target = lower->cellAt(row - first, column).firstCursorPosition();
            target.insertFragment(cellContents(*table, row, column));
        }
    }
    table->removeRows(first, table->rows() - first);
    cursor.endEditBlock();
}

bool DocumentTextControl::CanUndo() const { return document()->isUndoAvailable(); }

bool DocumentTextControl::CanRedo() const { return document()->isRedoAvailable(); }

DocumentText::TableCapabilities DocumentTextControl::TableAtCaret() const {
    const QTextTable* table = textCursor().currentTable();
    const bool editable = !isReadOnly();
    TableCapabilities capabilities;
    capabilities.gridLines = m_gridLines;
    capabilities.insertTable = editable && table == nullptr;
    if (table == nullptr) return capabilities;
    capabilities.tableAtCaret = true;
    capabilities.insertColumn = capabilities.insertRows = capabilities.deleteRows = capabilities.deleteColumn = editable;
    capabilities.split = editable && table->rows() > 1;
    return capabilities;
}

bool DocumentTextControl::HoldsImages() const {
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
    if (cursor.charFormat().isImageFormat()) return 1;
    const QTextFrame* frame = cursor.currentFrame();
    const bool inTextFrame = frame != nullptr && frame != document()->rootFrame() &&
                             qobject_cast<const QTextTable*>(frame) == nullptr;
    return inTextFrame ? 2 : 0;
}

bool DocumentTextControl::HoldsTextFrames() const {
    const QList<QTextFrame*> frames = document()->rootFrame()->childFrames();
    return std::any_of(frames.begin(), frames.end(), [](QTextFrame* frame) { return IsTextFrame(*frame); });
}

int32_t DocumentTextControl::EditMode() const { return isReadOnly() ? kReadOnlyMode : kEditableMode; }

void DocumentTextControl::SetEditMode(int32_t mode) { setReadOnly(mode == kReadOnlyMode); }

void DocumentTextControl::ShowTablePropertiesDialog() { showDialog(&DocumentsWindowPort::ShowTableDialog); }

void DocumentTextControl::RaiseError(int32_t number) { emit errorRaised(number, DocumentErrorText(number)); }

} // namespace documents
