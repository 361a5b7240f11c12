// The help pane picActiveHelp with its read-only text control, and the
// cursor hook that restarts the pane's quarter-second timer on every mouse event.
#pragma once

#include <QObject>
#include <QWidget>

class QLabel;
class QTimer;

namespace documents {

class DocumentTextControl;

// The pane keeps its text control 180 twips in from its left edge, at the
// top, over the rest of its width and its full height; the debug label lies
// over the control's top.
class ActiveHelpPane : public QWidget {
public:
    explicit ActiveHelpPane(QWidget* parent);
    DocumentTextControl* textControl() const { return m_text; }
    QLabel* debugLabel() const { return m_debug; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    DocumentTextControl* m_text = nullptr;
    QLabel* m_debug = nullptr;
};

// While switched on, sees every mouse event of the program: each stops the
// timer and starts it again when the pane may follow the cursor. It never
// takes an event; resolving what lies under the cursor waits for the timer.
class ActiveHelpHook : public QObject {
public:
    ActiveHelpHook(QTimer& timer, QObject* parent);
    ~ActiveHelpHook() override;
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer& m_timer;
    bool m_enabled = false;
};

} // namespace documents
