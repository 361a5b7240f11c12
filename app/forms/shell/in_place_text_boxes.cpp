// The in-place text boxes: creation, focus and key handling, and the commit.

#include "app/forms/shell/in_place_text_boxes.h"

#include "app/base/key_state.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/base/single_byte_box.h"
#include "app/base/twips.h"
#include "app/editing/edit_step.h"
#include "app/editing/text_edits.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/picture_box.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/qt_fonts.h"
#include "platform/text/cp1252.h"
#include "platform/user/format_text_window.h"
#include "platform/user/input_state.h"
#include "platform/user/windows.h"
#include "tr10.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>

namespace gdi = platform::gdi;
using platform::Handle;
using shell::Program;

namespace {

// A twip is 1/1440 inch, so at 96 dots per inch this side is 400 pixels.
constexpr int32_t kFormatTextSide = 6000;  // twips

// A handle that names no font falls back to the stock system font, and if that is not found
// either, to a default spec, so callers get a usable value for a zero or stale handle.
gdi::FontSpec specOfFont(Handle font) {
    const gdi::Font* found = platform::handles().find<gdi::Font>(font);
    if (found == nullptr) found = platform::handles().find<gdi::Font>(gdi::getStockObject(gdi::StockObject::SystemFont));
    return found != nullptr ? found->spec : gdi::FontSpec{};
}

// Text1 as the engine sees it: a font given to it shows at once, in the Qt
// font the line breaker measures with, so the box breaks where the engine does.
class EditControlWindow : public platform::user::Window {
public:
    explicit EditControlWindow(QPlainTextEdit* box) : Window(platform::user::WindowKind::EditControl), m_box(box) {}
    void setFont(Handle font) override {
        Window::setFont(font);
        m_box->setFont(gdi::qtFont(specOfFont(font)));
    }

private:
    // Borrowed: the pane is the box's parent and owns it, so this window must be unregistered
    // before the box goes.
    QPlainTextEdit* m_box;
};

QPlainTextEdit* makeTextBox(QWidget* pane, int32_t box) {
    auto* edit = new shell::SingleByteTextEdit(pane);
    edit->setObjectName(QStringLiteral("Text1(%1)").arg(box));
    edit->setFrameShape(QFrame::NoFrame);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Qt's default document margin would shift the text and narrow the width it wraps in, and the
    // lines would then break elsewhere than in the engine.
    edit->document()->setDocumentMargin(0);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Lines break between words, and a word longer than the box is wide breaks inside.
    edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Enabled stands for open here: OpenTextBox turns it on, and Text1_LostFocus commits only a
    // box that is enabled.
    edit->setEnabled(false);
    edit->hide();
    return edit;
}

// The box's text with its line ends as the engine keeps them.
std::string typedText(const QPlainTextEdit& box) {
    // Qt gives a bare line feed between lines, so "AB" above "C" is four characters here and five
    // bytes after the replacement.
    QString text = box.toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return platform::text::toCp1252(text);
}

// True for an empty text and for one of spaces only. A line end counts as content, so a text of
// empty lines is not blank.
bool blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

} // namespace

InPlaceTextEditing::InPlaceTextEditing(frmMain& window) : m_window(window) {
    for (int32_t box = 0; box < 2; ++box) {
        QPlainTextEdit* edit = makeTextBox(window.picwindow[box], box);
        window.Text1[box] = edit;
        m_textBoxWindows[box] = platform::user::registerWindow(std::make_unique<EditControlWindow>(edit));
        m_formatTextWindows[box] = platform::user::registerWindow(std::make_unique<platform::user::FormatTextWindow>());
        edit->installEventFilter(this);
    }
    // Published only after both boxes and their windows exist, so whoever finds this pointer can
    // use either box.
    Program().windows.TextBoxes = this;
}

// The boxes in Text1 are used here, so this object has to be destroyed while the main window's
// boxes still exist. The shared pointer is cleared only if it still names this object.
InPlaceTextEditing::~InPlaceTextEditing() {
    if (Program().windows.TextBoxes == this) Program().windows.TextBoxes = nullptr;
    for (int32_t box = 0; box < 2; ++box) {
        m_window.Text1[box]->removeEventFilter(this);
        platform::user::unregisterWindow(m_textBoxWindows[box]);
        platform::user::unregisterWindow(m_formatTextWindows[box]);
    }
}

void InPlaceTextEditing::PlaceFormatTextBox() {
    auto* first = platform::handles().find<platform::user::FormatTextWindow>(m_formatTextWindows[0]);
    if (first == nullptr) return;
    const int32_t side = shell::TwipsToPixels(kFormatTextSide);
    first->move(0, 0, side, side);
}

void InPlaceTextEditing::GiveFormatTextBoxesToEngine() {
    SETDLLFORMATTEXTHWNDS(static_cast<int32_t>(m_formatTextWindows[0]), static_cast<int32_t>(m_formatTextWindows[1]));
}

// Opens a box for typing. It has to be enabled before setFocus, because Qt gives no focus to a
// disabled widget, and the text has to be in place before the cursor is moved to its end. The
// focus change comes back through eventFilter: a box that had the focus commits first, then this
// one is recorded as focused.
void InPlaceTextEditing::OpenTextBox(int32_t box, const QRect& place, const QString& text) {
    QPlainTextEdit* edit = m_window.Text1[box];
    edit->setGeometry(place);
    QPalette colours = edit->palette();
    colours.setColor(QPalette::Text, Qt::black);
    colours.setColor(QPalette::Base, Qt::white);
    edit->setPalette(colours);
    edit->setUndoRedoEnabled(false);
    edit->setEnabled(true);
    edit->setPlainText(text);
    edit->moveCursor(QTextCursor::End);
    edit->show();
    edit->raise();
    edit->setFocus();
}

// The boxes are not disabled here, so hiding an open box that has the focus makes it lose the
// focus and commit through Text1_LostFocus. That path frees the font too, and the second release
// then finds 0 and does nothing.
void InPlaceTextEditing::HideTextBoxes() {
    for (int32_t box = 0; box < 2; ++box) {
        m_window.Text1[box]->hide();
        releaseBoxFont(box);
    }
}

void InPlaceTextEditing::Text1_GotFocus(int32_t box) { Program().textEdits.FocusedTextBox = box; }

// Typing marks the diagram modified at once; the commit decides about undo.
void InPlaceTextEditing::Text1_KeyPress(int32_t) { editing::EditStep::UndoUntouched().Changed(); }

// Commits a box once: it is closed, its text stored, its font released, and only then is the
// diagram redrawn, so that the redraw shows the new text. CommitTextBox calls it directly, with no
// focus event needed.
void InPlaceTextEditing::Text1_LostFocus(int32_t box) {
    Program().textEdits.FocusedTextBox = -1;
    QPlainTextEdit* edit = m_window.Text1[box];
    // A box that is not open has nothing to commit; storing its old text again could overwrite
    // something else.
    if (!edit->isEnabled()) return;
    // Disabled first: the focus loss that hiding brings then finds nothing open.
    edit->setEnabled(false);
    edit->hide();
    // Hiding leaves the text in the box, so it can still be read here.
    storeText(typedText(*edit));
    swallowMultiCellSymbolClick();
    releaseBoxFont(box);
    shell::RedrawDiagram();
}

void InPlaceTextEditing::storeText(const std::string& text) {
    if (!storeInEditedTextBox(text)) storeCellText(text);
}

// Looks through both sets of drawing objects for one marked as being edited and stops at the
// first. False means that there is none, and storeText then takes the text as a cell's.
bool InPlaceTextEditing::storeInEditedTextBox(const std::string& bytes) {
    for (const int32_t set : {0, 1}) {
        const int32_t object =
            FINDOBJECTWITHSTATUS(GETDRAWINGOBJECTARRAYPTR(set), GETUBDRAWINGOBJECTS(set), 0, tr10::kObjectTextBeingEdited, 0);
        if (object <= 0) continue;
        // The mark is taken off before the text is stored or deleted, so a later commit does not
        // find this object again.
        SETDRAWINGOBJECTSTATUS(set, object, 0);
        if (blank(bytes)) {
            DELETEDRAWINGTEXTINARRAYPROCEDURE(set, object);
            return true;
        }
        DrawingObject record{};
        GETDRAWINGOBJECTSTRUCTURE(set, object, &record);
        // The edit call takes the object's present text value and returns the one to keep, so the
        // record has to be written back afterwards.
        record.values[tr10::kValueText] =
            EDITELEMENTINDRAWINGTEXTSTRINGARRAYPROCEDURE(set, bytes.c_str(), record.values[tr10::kValueText]);
        SETDRAWINGOBJECTSTRUCTURE(set, object, &record);
        return true;
    }
    return false;
}

void InPlaceTextEditing::storeCellText(const std::string& bytes) {
    // A reference into the program's state, so clearing the editing field ends the cell edit for
    // everyone who reads it.
    shell::CellTextEdit& edit = Program().textEdits.SymbolTextEdit;
    edit.editing = 0;
    if (blank(bytes)) {
        DELETESYMBOLTEXTINARRAY(edit.rung, edit.side, edit.column, edit.kind);
    } else {
        // The edit step takes Unicode text, so the bytes made for the engine are turned back from
        // code page 1252.
        editing::EditCellText(edit.rung, edit.side, edit.column, edit.kind, platform::text::fromCp1252(bytes));
    }
}

void InPlaceTextEditing::swallowMultiCellSymbolClick() {
    const int32_t pane = Program().hover.PaneUnderMouse;
    // With no button down, the focus was not lost to a click still in progress; a pane number
    // other than 0 or 1 means that the mouse is over neither pane.
    if (GETMOUSEBUTTON() == 0 || (pane != 0 && pane != 1)) return;
    const platform::user::ScreenPoint cursor = platform::user::cursorPosition();
    // The cursor comes in screen coordinates, while the engine wants them from the pane's corner
    // together with its scroll positions.
    const QPoint point = m_window.picwindow[pane]->mapFromGlobal(QPoint(cursor.x, cursor.y));
    const int32_t horizontal = m_window.HScrollWindow[pane]->value();
    const int32_t vertical = m_window.VScrollWindow[pane]->value();
    const int32_t symbol = GETMULTICELLSYMBOLIDFROMXY(pane, point.x(), point.y(), horizontal, vertical);
    if (symbol == 0) return;
    // A press on one of the symbol's own text boxes is let through.
    if (GETMULTICELLSYMBOLTEXTBOXID(pane, symbol, point.x(), point.y(), horizontal, vertical) != 0) return;
    shell::WaitMouseRelease();
}

// The stock font goes into the window, and through it into the box, before the old font is
// deleted, so neither keeps a deleted handle. Setting the shared entry to 0 makes a second call
// harmless.
void InPlaceTextEditing::releaseBoxFont(int32_t box) {
    Handle& font = Program().textEdits.TextBoxFont[box];
    if (font == 0) return;
    platform::user::findWindow(m_textBoxWindows[box])->setFont(gdi::getStockObject(gdi::StockObject::SystemFont));
    gdi::deleteObject(font);
    font = 0;
}

// Gives -1 for an object that is neither box, and eventFilter then leaves the event alone.
int32_t InPlaceTextEditing::boxOf(const QObject* watched) const {
    for (int32_t box = 0; box < 2; ++box) {
        if (watched == m_window.Text1[box]) return box;
    }
    return -1;
}

// Turns the boxes' Qt events into the Text1 handlers. It returns false throughout, so the box
// still gets the event and does its own work with it, after the handler has run.
bool InPlaceTextEditing::eventFilter(QObject* watched, QEvent* event) {
    const int32_t box = boxOf(watched);
    if (box < 0) return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        Text1_GotFocus(box);
        break;
    case QEvent::FocusOut:
        // A popup, the box's own menu too, takes the focus only for a while.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) Text1_LostFocus(box);
        break;
    case QEvent::KeyPress:
        Text1_KeyPress(box);
        break;
    default:
        break;
    }
    return false;
}
