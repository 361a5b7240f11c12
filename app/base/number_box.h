// The one behaviour of every box that takes a number, text box or spin box:
// how its text gets selected, what its Enter does, and what typing and
// pasting may leave in it.
#pragma once

#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <functional>

class QAbstractSpinBox;
class QWidget;

namespace shell {

// What a number box takes besides the digits 0 to 9.
struct NumberBoxRule {
    // Further characters the box takes ("-", ".", "%").
    QString alsoTakes;
    // The box's limit on the whole text an edit would leave (a largest
    // value, one decimal point); none when not given.
    std::function<bool(const QString& text)> fits;
};

// When a number box selects its whole text: the focus coming to it by Tab,
// by the program or with its window's activation selects at once; a click
// into it when the button comes up, unless the press dragged over a part.
class EntrySelection {
public:
    void Entered(Qt::FocusReason reason, const std::function<void()>& selectAll);
    void Released(bool hasSelection, const std::function<void()>& selectAll);

private:
    // Set from a click's focus until its button comes up.
    bool m_clickedInto = false;
};

// A text box for a number, selected on entering as above. The editing keys
// work as in any text box (Ctrl+A selects all; Ctrl+C, X, V and Z; the
// arrows, Home, End, Delete and Backspace) and typing replaces the
// selection. An edit of the user, typed, pasted or dropped, that would put
// in a character the box does not take or leave a text past its limit is
// refused and the text stays as it was; taking characters out is never
// refused, and what the program shows in the box is its own. Given `enter`,
// Enter runs it and goes no further; otherwise Enter reaches the window as
// from any text box. A box with arrow buttons beside it steps with Up and
// Down as with its arrows, and with Page Up and Page Down ten steps at once.
class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberBox(QWidget* parent, NumberBoxRule rule = {}, std::function<void()> enter = {});

    // The step of the box's arrows, 1 up and -1 down, which Up and Down run
    // too; Page Up and Page Down run it with 10 and -10. The step keeps the
    // value within the box's range.
    void SetArrowStep(std::function<void(int32_t step)> step);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Runs the box's own handling of a user's input as an edit of the user.
    template <class Handling>
    void asUserEdit(Handling handling);
    // Whether the text may stand after the change under way.
    bool takes(const QString& after) const;

    NumberBoxRule m_rule;
    std::function<void()> m_enter;
    std::function<void(int32_t)> m_arrowStep;
    EntrySelection m_selection;
    // The text as the user's input under way found it.
    QString m_beforeEdit;
    bool m_editing = false;
};

// The same selection and Enter for a spin box, whose own range and
// validation keep what it takes.
void MakeNumberBox(QAbstractSpinBox* box, std::function<void()> enter = {});

// Whether the widget is a number box: a NumberBox, or a spin box made one.
bool IsNumberBox(const QWidget* box);

} // namespace shell
