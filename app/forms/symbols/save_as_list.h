// The save-as dialog's list of library names: the lines of the page shown,
// one highlighted, painted in the list's colours; its keys, presses and
// focus changes go to the dialog that owns the list.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

class SaveAsList : public QWidget {
    Q_OBJECT
public:
    explicit SaveAsList(QWidget* parent);

    // The names of the page's lines from the top, the row highlighted (-1
    // none) and the height of a line in pixels; shown at the next paint.
    void ShowLines(std::vector<QString> names, int32_t highlightedRow, int32_t lineHeight);

    // True when the list took the key; the others go on to the dialog.
    std::function<bool(int32_t key)> KeyDown;
    std::function<void(int32_t y)> MouseDown;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::vector<QString> m_names;
    int32_t m_highlightedRow = -1;
    int32_t m_lineHeight = 1;
};
