// The number boxes' one behaviour: the selection on entering a box, its
// Enter, and the check of what a user's edit may leave in a text box.

#include "app/base/number_box.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QStringView>
#include <QValidator>
#include <algorithm>
#include <utility>

namespace shell {
namespace {

constexpr const char* kNumberBoxProperty = "numberBox";

bool isEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

// Page Up and Page Down step as a spin box's do: ten of the arrows' steps.
constexpr int32_t kPageSteps = 10;

// The steps of a key pressed alone: 1 for Up, -1 for Down, kPageSteps for
// Page Up and its negative for Page Down; 0 for any other key.
int32_t arrowStep(const QKeyEvent* key) {
    const Qt::KeyboardModifiers others = key->modifiers() & ~Qt::KeypadModifier;
    if (others != Qt::NoModifier) return 0;
    switch (key->key()) {
    case Qt::Key_Up: return 1;
    case Qt::Key_Down: return -1;
    case Qt::Key_PageUp: return kPageSteps;
    case Qt::Key_PageDown: return -kPageSteps;
    default: return 0;
    }
}

// Every change of the text, the program's and the user's, passes this check;
// the box takes back a user's edit that it refuses.
class ChangeCheck final : public QValidator {
public:
    ChangeCheck(std::function<bool(const QString&)> takes, QObject* parent)
        : QValidator(parent), m_takes(std::move(takes)) {}

    State validate(QString& text, int&) const override { return m_takes(text) ? Acceptable : Invalid; }

private:
    std::function<bool(const QString&)> m_takes;
};

// What an edit put into `before` to make `after`: what lies between the
// parts the two texts begin and end with alike.
QStringView putIn(const QString& before, const QString& after) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype start = 0;
    while (start < shorter && before[start] == after[start]) ++start;
    qsizetype end = 0;
    while (end < shorter - start && before[before.size() - 1 - end] == after[after.size() - 1 - end]) ++end;
    return QStringView(after).mid(start, after.size() - start - end);
}

// The focus and the mouse of a spin box, which hands them to its line edit
// itself; the filter only looks, Enter alone stopping where it acts.
class SpinBoxEntry final : public QObject {
public:
    SpinBoxEntry(QAbstractSpinBox* box, std::function<void()> enter)
        : QObject(box), m_box(box), m_text(box->findChild<QLineEdit*>()), m_enter(std::move(enter)) {
        box->installEventFilter(this);
        m_text->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto selectAll = [this] { m_box->selectAll(); };
        switch (event->type()) {
        case QEvent::FocusIn:
            if (watched == m_box) m_selection.Entered(static_cast<QFocusEvent*>(event)->reason(), selectAll);
            return false;
        case QEvent::KeyPress:
            if (watched != m_box || !m_enter || !isEnter(static_cast<QKeyEvent*>(event))) return false;
            m_enter();
            return true;
        case QEvent::MouseButtonRelease:
            if (watched == m_text) m_selection.Released(m_text->hasSelectedText(), selectAll);
            return false;
        default:
            return false;
        }
    }

private:
    QAbstractSpinBox* m_box;
    QLineEdit* m_text;
    std::function<void()> m_enter;
    EntrySelection m_selection;
};

} // namespace

void EntrySelection::Entered(Qt::FocusReason reason, const std::function<void()>& selectAll) {
    m_clickedInto = reason == Qt::MouseFocusReason;
    if (!m_clickedInto && reason != Qt::PopupFocusReason) selectAll();
}

void EntrySelection::Released(bool hasSelection, const std::function<void()>& selectAll) {
    if (m_clickedInto && !hasSelection) selectAll();
    m_clickedInto = false;
}

NumberBox::NumberBox(QWidget* parent, NumberBoxRule rule, std::function<void()> enter)
    : QLineEdit(parent), m_rule(std::move(rule)), m_enter(std::move(enter)) {
    setValidator(new ChangeCheck([this](const QString& after) { return takes(after); }, this));
    setProperty(kNumberBoxProperty, true);
}

bool NumberBox::takes(const QString& after) const {
    if (!m_editing) return true;
    const QStringView added = putIn(m_beforeEdit, after);
    if (added.isEmpty()) return true;
    const bool taken = std::all_of(added.cbegin(), added.cend(), [this](QChar character) {
        return (character >= u'0' && character <= u'9') || m_rule.alsoTakes.contains(character);
    });
    return taken && (!m_rule.fits || m_rule.fits(after));
}

template <class Handling>
void NumberBox::asUserEdit(Handling handling) {
    const bool editing = m_editing;
    const QString before = m_beforeEdit;
    m_editing = true;
    m_beforeEdit = text();
    handling();
    m_editing = editing;
    m_beforeEdit = before;
}

// The box's own focus handling keeps the selection made before it.
void NumberBox::focusInEvent(QFocusEvent* event) {
    m_selection.Entered(event->reason(), [this] { selectAll(); });
    QLineEdit::focusInEvent(event);
}

void NumberBox::SetArrowStep(std::function<void(int32_t step)> step) { m_arrowStep = std::move(step); }

// Undo and Redo only go back to texts the box held.
void NumberBox::keyPressEvent(QKeyEvent* event) {
    if (m_enter && isEnter(event)) {
        m_enter();
        return;
    }
    if (const int32_t step = arrowStep(event); m_arrowStep && step != 0) {
        m_arrowStep(step);
        return;
    }
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    asUserEdit([this, event] { QLineEdit::keyPressEvent(event); });
}

void NumberBox::inputMethodEvent(QInputMethodEvent* event) {
    asUserEdit([this, event] { QLineEdit::inputMethodEvent(event); });
}

// The middle button pastes the system's selection.
void NumberBox::mouseReleaseEvent(QMouseEvent* event) {
    m_selection.Released(hasSelectedText(), [this] { selectAll(); });
    asUserEdit([this, event] { QLineEdit::mouseReleaseEvent(event); });
}

void NumberBox::dropEvent(QDropEvent* event) {
    asUserEdit([this, event] { QLineEdit::dropEvent(event); });
}

// The box's own menu, whose Paste is an edit of the user; its other items
// only take characters out or go back to texts the box held.
void NumberBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        disconnect(paste, &QAction::triggered, this, nullptr);
        connect(paste, &QAction::triggered, this, [this] { asUserEdit([this] { QLineEdit::paste(); }); });
    }
    menu->popup(event->globalPos());
}

void MakeNumberBox(QAbstractSpinBox* box, std::function<void()> enter) {
    new SpinBoxEntry(box, std::move(enter));
    box->setProperty(kNumberBoxProperty, true);
}

bool IsNumberBox(const QWidget* box) { return box->property(kNumberBoxProperty).toBool(); }

} // namespace shell
