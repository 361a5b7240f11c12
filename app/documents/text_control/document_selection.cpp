// The selection of a document text control: its place (by the mouse too), its
// colours and underline, and finding and replacing text from it.

#include "app/documents/text_control/document_text_control.h"

#include "app/documents/tables/cell_shading.h"
#include "app/documents/pages/document_pages.h"
#include "app/documents/pictures/picture_placement.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTableCell>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace documents {
namespace {

// Reads and changes the selection through copies of the editor's text cursor, which take effect
// only when handed back with setTextCursor or merged as a character format. The colour and
// underline queries gather the formats of every run the selection touches and reduce them to one
// answer; for the back colour, selected table cells come before the text. Mouse events are offered
// first to a floating picture, then to the rendered pages, and last to QTextEdit. The press, move,
// release and double click handlers share m_pressedOnPicture, which keeps the editor out of a
// gesture that began on a picture.
constexpr int32_t kLargestColour = 0x00FFFFFF;

// Red lies in the lowest byte and blue in the third: red 255, green 128, blue 0 gives 255 + 128 *
// 256 = 33023. Alpha is dropped.
int32_t colourRefOf(const QColor& colour) {
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

QColor colourOfRef(int32_t colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

// The colour a brush property sets; kNoColour when it sets none.
int32_t colourOfProperty(const QTextCharFormat& format, int property) {
    const QBrush brush = format.brushProperty(property);
    // A brush that is set but has no style counts as no colour too; SetTextColour and
    // SetTextBackColour store such a brush to take a colour off.
    return format.hasProperty(property) && brush.style() != Qt::NoBrush ? colourRefOf(brush.color()) : kNoColour;
}

// The character formats of the selection's fragments, or the caret's format.
std::vector<QTextCharFormat> selectedFormats(const QTextCursor& cursor) {
    if (!cursor.hasSelection()) return {cursor.charFormat()};
    std::vector<QTextCharFormat> formats;
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    for (QTextBlock block = cursor.document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Both ends are half open: for a selection from 5 to 10, a fragment at 3 of length 2
            // ends at 5 and stays out, as does one starting at 10.
            if (fragment.position() < end && fragment.position() + fragment.length() > start) {
                formats.push_back(fragment.charFormat());
            }
        }
    }
    // A selection of paragraph breaks alone has no fragments. Falling back to the caret's format
    // keeps the result from ever being empty, which commonColour needs for its front().
    return formats.empty() ? std::vector<QTextCharFormat>{cursor.charFormat()} : formats;
}

// One colour over the whole selection, else kNoColour.
int32_t commonColour(const QTextCursor& cursor, int property) {
    const std::vector<QTextCharFormat> formats = selectedFormats(cursor);
    const int32_t first = colourOfProperty(formats.front(), property);
    // Colours are compared, not whole formats, so runs that differ only in bold still share a
    // colour. Mixed colours and no colour both come out as kNoColour.
    const bool same = std::all_of(formats.begin(), formats.end(), [first, property](const QTextCharFormat& format) {
        return colourOfProperty(format, property) == first;
    });
    return same ? first : kNoColour;
}

QTextDocument::FindFlags findFlags(const FindOptions& options) {
    QTextDocument::FindFlags flags;
    if (options.matchCase) flags |= QTextDocument::FindCaseSensitively;
    if (options.wholeWord) flags |= QTextDocument::FindWholeWords;
    if (options.backwards) flags |= QTextDocument::FindBackward;
    return flags;
}

} // namespace

int32_t DocumentTextControl::SelectionStart() const { return textCursor().selectionStart(); }

int32_t DocumentTextControl::SelectionLength() const {
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void DocumentTextControl::SetSelection(int32_t start, int32_t length) {
    // The character count includes the final paragraph separator, so the last caret position is
    // one less: "hello" counts 6 and gives 5. Start 3 with length 10 then selects 3 to 5, and a
    // negative length just places the caret.
    const int last = document()->characterCount() - 1;
    const int from = std::clamp(start, 0, last);
    QTextCursor cursor = textCursor();
    cursor.setPosition(from);
    cursor.setPosition(std::clamp(from + std::max(length, 0), from, last), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

int32_t DocumentTextControl::TextColour() const { return commonColour(textCursor(), QTextFormat::ForegroundBrush); }

// A selection across table cells shows and sets the cells' shading.
int32_t DocumentTextControl::TextBackColour() const {
    const std::vector<QTextTableCell> cells = SelectedCells(textCursor());
    if (!cells.empty()) return CommonShading(cells).value_or(kNoColour);
    return commonColour(textCursor(), QTextFormat::BackgroundBrush);
}

// A negative colour takes the colour off, so the text shows in the default one.
void DocumentTextControl::SetTextColour(int32_t colour) {
    if (colour > kLargestColour) return;
    QTextCharFormat format;
    // A merge carries over only the properties that are set, so leaving the foreground out would
    // keep the old colour. An empty brush is a set property and overrides it.
    format.setForeground(colour < 0 ? QBrush() : QBrush(colourOfRef(colour)));
    mergeCurrentCharFormat(format);
}

void DocumentTextControl::SetTextBackColour(int32_t colour) {
    if (colour > kLargestColour) return;
    const std::vector<QTextTableCell> cells = SelectedCells(textCursor());
    if (!cells.empty()) {
        QTextCursor edit = textCursor();
        // The edit block makes the shading of all the cells one undo step.
        edit.beginEditBlock();
        ShadeCells(cells, colour < 0 ? kNoColour : colour);
        edit.endEditBlock();
        return;
    }
    QTextCharFormat format;
    format.setBackground(colour < 0 ? QBrush() : QBrush(colourOfRef(colour)));
    mergeCurrentCharFormat(format);
}

bool DocumentTextControl::Underline() const {
    const std::vector<QTextCharFormat> formats = selectedFormats(textCursor());
    const auto underlined = [](const QTextCharFormat& format) { return format.fontUnderline(); };
    // A partly underlined selection reports false.
    return std::all_of(formats.begin(), formats.end(), underlined);
}

void DocumentTextControl::SetUnderline(bool underlined) {
    QTextCharFormat format;
    format.setFontUnderline(underlined);
    mergeCurrentCharFormat(format);
}

bool DocumentTextControl::FindText(const QString& text, const FindOptions& options) {
    if (text.isEmpty()) return false;
    // The search starts from the selection's edge, so a repeated call moves on to the next match.
    // It does not wrap round at the document's end, and without a match the selection stays.
    const QTextCursor found = document()->find(text, textCursor(), findFlags(options));
    if (found.isNull()) return false;
    setTextCursor(found);
    return true;
}

bool DocumentTextControl::ReplaceNext(const QString& text, const QString& replacement, const FindOptions& options) {
    QTextCursor cursor = textCursor();
    const Qt::CaseSensitivity sensitivity = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Only a selection that already equals the text is replaced, so a first call may merely find a
    // match. The result tells whether a further match was selected, not whether anything was
    // replaced.
    if (cursor.hasSelection() && cursor.selectedText().compare(text, sensitivity) == 0) {
        cursor.insertText(replacement);
        setTextCursor(cursor);
    }
    return FindText(text, options);
}

int32_t DocumentTextControl::ReplaceAll(const QString& text, const QString& replacement, const FindOptions& options) {
    if (text.isEmpty()) return 0;
    // The backward flag is removed because the loop runs from position 0 to the end, wherever the
    // caret is.
    QTextDocument::FindFlags flags = findFlags(options) & ~QTextDocument::FindBackward;
    QTextCursor edit(document());
    edit.beginEditBlock();
    int32_t replaced = 0;
    for (QTextCursor found = document()->find(text, 0, flags); !found.isNull();
         found = document()->find(text, found, flags)) {
        // Inserting leaves the cursor behind the replacement, and the next search goes on from
        // there. Replacing "a" with "aa" in "aba" therefore ends after two replacements with
        // "aabaa".
        found.insertText(replacement);
        ++replaced;
    }
    edit.endEditBlock();
    return replaced;
}

// Over the rendered pages a left click places the caret (shift extends the
// selection), a drag selects and a double click selects the word by the
// pages' layout, so that the mouse meets the text it points at; everything
// else is the editor's. A left click (or double click) on a floating
// picture selects it, and the button held over it keeps it selected.
void DocumentTextControl::mousePressEvent(QMouseEvent* event) {
    const bool left = event->button() == Qt::LeftButton;
    // The shared pointer keeps the pages alive while the calls below use the raw pointer.
    const std::shared_ptr<const DocumentPages> pages = left ? renderedPages() : nullptr;
    const bool extend = (event->modifiers() & Qt::ShiftModifier) != 0;
    // With shift held a picture is not picked, so the click can extend the selection instead.
    m_pressedOnPicture = left && !extend && selectPictureAt(event->position().toPoint(), pages.get());
    if (m_pressedOnPicture) return;
    const QTextCursor::MoveMode mode = extend ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    if (!left || !placeCaretOnPages(*event, pages.get(), mode)) QTextEdit::mousePressEvent(event);
}

void DocumentTextControl::mouseMoveEvent(QMouseEvent* event) {
    const bool dragging = (event->buttons() & Qt::LeftButton) != 0;
    if (dragging && m_pressedOnPicture) return;
    // The anchor stays where the press put it and only the caret end follows the mouse. The
    // temporary pointer lives until the whole condition is evaluated, so the pages outlast the
    // call.
    if (!dragging || !placeCaretOnPages(*event, renderedPages().get(), QTextCursor::KeepAnchor)) {
        QTextEdit::mouseMoveEvent(event);
    }
}

void DocumentTextControl::mouseReleaseEvent(QMouseEvent* event) {
    // The editor never saw a press that picked a picture, so it does not get the release either.
    // The exchange also clears the flag for the next gesture.
    if (std::exchange(m_pressedOnPicture, false)) return;
    QTextEdit::mouseReleaseEvent(event);
}

// The change must finish before it returns, since the scroll values are put back right after it.
void DocumentTextControl::keepingTheView(const std::function<void()>& change) {
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    change();
    horizontalScrollBar()->setValue(scroll.x());
    verticalScrollBar()->setValue(scroll.y());
}

bool DocumentTextControl::selectPictureAt(const QPoint& viewportPoint, const DocumentPages* pages) {
    const QPoint inContent = contentPointOf(viewportPoint);
    const int picture = pages != nullptr
                            ? documentPictureInPageView(*pages, m_parts->zoom, m_activePart, inContent, viewport()->width())
                            : FloatingPictureAt(*document(), inContent);
    if (picture < 0) return false;
    // The picture's number is its character position, and a picture takes up one character, hence
    // length 1.
    keepingTheView([this, picture] { SetSelection(picture, 1); });
    return true;
}

void DocumentTextControl::mouseDoubleClickEvent(QMouseEvent* event) {
    const bool word = event->button() == Qt::LeftButton;
    const std::shared_ptr<const DocumentPages> pages = word ? renderedPages() : nullptr;
    // Qt sends a press and a release before the double click, so the flag is already cleared and
    // has to be set again for the release that follows.
    m_pressedOnPicture = word && selectPictureAt(event->position().toPoint(), pages.get());
    if (m_pressedOnPicture) return;
    if (!word || !placeCaretOnPages(*event, pages.get(), QTextCursor::MoveAnchor, QTextCursor::WordUnderCursor)) {
        QTextEdit::mouseDoubleClickEvent(event);
    }
}

// A click anywhere takes the nearest position, as in the editor's own view.
// The editor would scroll the caret into view by its own layout: the view stays where the user clicked.
bool DocumentTextControl::placeCaretOnPages(const QMouseEvent& event, const DocumentPages* pages,
                                            QTextCursor::MoveMode mode,
                                            std::optional<QTextCursor::SelectionType> unit) {
    // False hands the event to QTextEdit; true means it is dealt with.
    if (pages == nullptr) return false;
    const int32_t position = characterAt(event.position().toPoint(), pages, Qt::FuzzyHit);
    // With no character found the caret stays put, yet the event counts as handled, or the editor
    // would place the caret by its own layout.
    if (position < 0) return true;
    keepingTheView([&] {
        QTextCursor cursor = textCursor();
        cursor.setPosition(position, mode);
        // Selecting a unit replaces the selection around the position just set; plain clicks and
        // drags give no unit.
        if (unit) cursor.select(*unit);
        setTextCursor(cursor);
    });
    return true;
}

} // namespace documents
