// The panes' in-place text boxes Text1(0) and Text1(1), in which texts are
// typed over the diagram, and the two hidden format-text windows the engine
// lays texts out in: which box has the focus, typing marks the diagram
// modified, and a box that loses the focus commits its text to the engine.
#pragma once

#include "app/base/in_place_text.h"
#include "platform/handles/handle_registry.h"

#include <QObject>
#include <array>
#include <cstdint>
#include <string>

class frmMain;
class QPlainTextEdit;

class InPlaceTextEditing : public QObject, public shell::InPlaceTextBoxes {
public:
    // Makes Text1(0) in picwindow(0) and Text1(1) in picwindow(1), hidden and
    // disabled, registers them and the format-text windows, and watches the boxes.
    explicit InPlaceTextEditing(frmMain& window);
    ~InPlaceTextEditing() override;

    // The registry id of Text1(box), through which the engine gives it a font.
    platform::Handle TextBoxWindow(int32_t box) const { return m_textBoxWindows[box]; }
    // The format-text windows: the first at 6000 by 6000 twips at the pane's
    // origin, then both handed to the engine. They are apart from Text1, so a
    // redraw that lays out a text never moves a box being typed in.
    void PlaceFormatTextBox();
    void GiveFormatTextBoxesToEngine();
    platform::Handle FormatTextWindow(int32_t n) const { return m_formatTextWindows[n]; }

    void Text1_GotFocus(int32_t box);
    void Text1_KeyPress(int32_t box);
    void Text1_LostFocus(int32_t box);
    void CommitTextBox(int32_t box) override { Text1_LostFocus(box); }
    int32_t TextBoxWindowHandle(int32_t box) override { return static_cast<int32_t>(m_textBoxWindows[box]); }
    void OpenTextBox(int32_t box, const QRect& place, const QString& text) override;
    void ReleaseTextBoxFont(int32_t box) override { releaseBoxFont(box); }
    void HideTextBoxes() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int32_t boxOf(const QObject* watched) const;
    // The typed text goes to the text box being edited, else to the cell text.
    void storeText(const std::string& text);
    bool storeInEditedTextBox(const std::string& text);
    void storeCellText(const std::string& text);
    // Holds a press on a multi-cell symbol outside its text boxes until it is
    // released, so the click that ended the edit does not reach the symbol.
    void swallowMultiCellSymbolClick();
    void releaseBoxFont(int32_t box);

    frmMain& m_window;
    std::array<platform::Handle, 2> m_textBoxWindows{};
    std::array<platform::Handle, 2> m_formatTextWindows{};
};
