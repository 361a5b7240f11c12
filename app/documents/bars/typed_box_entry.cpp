// An editable bar box that keeps what is typed until Enter or leaving it:
// the keys stay in the box, and the text is taken once, in its listed spelling.

#include "app/documents/bars/typed_box_entry.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QString>
#include <algorithm>
#include <utility>

namespace documents {

TypedBoxEntry::TypedBoxEntry(QComboBox& box, Actions actions)
    : QObject(&box), m_box(box), m_actions(std::move(actions)) {
    // The box's own Enter and arrow keys would take the text at each step
    // and add a typed entry to its list: the filter handles them first.
    m_box.setInsertPolicy(QComboBox::NoInsert);
    m_box.installEventFilter(this);
    connect(m_box.lineEdit(), &QLineEdit::textEdited, this, [this] { m_typed = true; });
    connect(&m_box, &QComboBox::textActivated, this, [this] {
        takeTyped();
        m_actions.backToText();
    });
}

bool TypedBoxEntry::editing() const { return m_typed && m_box.hasFocus(); }

bool TypedBoxEntry::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_box) return false;
    if (event->type() == QEvent::KeyPress) return keyPressed(*static_cast<QKeyEvent*>(event));
    // The box's own list taking the focus is not leaving the box.
    if (event->type() != QEvent::FocusOut || static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason) {
        return false;
    }
    if (m_typed) {
        takeTyped();
    } else {
        listShown();
    }
    return false;
}

bool TypedBoxEntry::keyPressed(const QKeyEvent& key) {
    const bool plain = !(key.modifiers() & (Qt::AltModifier | Qt::ControlModifier));
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        takeTyped();
        m_actions.backToText();
        return true;
    case Qt::Key_Escape:
        showCaretFormat();
        m_actions.backToText();
        return true;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        if (plain) stepThroughList(-1);
        return plain;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        if (plain) stepThroughList(1);
        return plain;
    default:
        return false;
    }
}

void TypedBoxEntry::takeTyped() {
    const QString text = m_box.currentText().trimmed();
    if (text.isEmpty()) return showCaretFormat();
    m_typed = false;
    const int listed = listShown();
    m_actions.take(listed >= 0 ? m_box.itemText(listed) : text);
}

void TypedBoxEntry::showCaretFormat() {
    m_typed = false;
    m_actions.show();
}

// The box's list is set on the entry the box shows, in the list's spelling,
// so that the box's own handling of the focus leaving finds nothing to take.
int TypedBoxEntry::listShown() {
    const int listed = m_box.findText(m_box.currentText().trimmed(), Qt::MatchFixedString);
    const QSignalBlocker quiet(m_box);
    if (listed >= 0) m_box.setCurrentIndex(listed);
    return listed;
}

void TypedBoxEntry::stepThroughList(int step) {
    if (m_box.count() == 0) return;
    const QSignalBlocker quiet(m_box);
    m_box.setCurrentIndex(std::clamp(m_box.currentIndex() + step, 0, m_box.count() - 1));
    m_box.lineEdit()->selectAll();
    m_typed = true;
}

} // namespace documents
