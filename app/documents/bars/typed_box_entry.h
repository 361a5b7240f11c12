// What is typed into an editable box of a document bar (the font name, the
// size): it stays in the box until Enter or leaving the box takes it.
#pragma once

#include <QObject>
#include <functional>

class QComboBox;
class QKeyEvent;
class QString;

namespace documents {

// Watches the box, which the bar owns. Enter takes the box's text and hands
// the focus back to the text; leaving the box takes it where the user
// changed it and leaves the focus where it went; Escape shows the caret's
// format again and hands the focus back; a pick from the list takes it at
// once and hands the focus back. The arrow keys step through the list in
// the box without taking anything. An empty box is never taken: the caret's
// format is shown again.
class TypedBoxEntry : public QObject {
public:
    struct Actions {
        std::function<void(const QString&)> take;  // apply the text to the selection
        std::function<void()> show;                // show the caret's format in the box
        std::function<void()> backToText;          // hand the focus back to the text
    };
    // The box is editable already.
    TypedBoxEntry(QComboBox& box, Actions actions);

    // Whether the user is typing in the box: what it shows is theirs, not the caret's.
    bool editing() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(const QKeyEvent& key);
    void takeTyped();
    void showCaretFormat();
    int listShown();
    void stepThroughList(int step);

    QComboBox& m_box;
    Actions m_actions;
    // Whether the user typed (or stepped) since the box last showed the caret's format or took its text.
    bool m_typed = false;
};

} // namespace documents
