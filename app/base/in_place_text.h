// The in-place text boxes over the diagram panes: which box has the focus,
// the cell text open in one, the fonts made for the boxes, and what the rest
// of the program asks of the boxes through the main window.
#pragma once

#include "platform/handles/handle_registry.h"

#include <QRect>
#include <QString>
#include <array>
#include <cstdint>

namespace shell {

// Cell text kinds an in-place box edits.
enum CellTextKind : uint8_t { kDescriptionText = 2, kLeftTopTerminalId = 3, kRightBottomTerminalId = 4 };

// The cell text open in a box, filled by its opener.
struct CellTextEdit {
    int32_t editing = 0;  // 1 while a cell text is open
    platform::Handle window = 0;
    platform::Handle deviceContext = 0;
    int16_t pane = 0;
    int16_t rung = 0;
    uint8_t side = 0;
    int16_t column = 0;
    uint8_t kind = 0;  // a CellTextKind
    // Left, top, right + 1, bottom + 1 in pane pixels.
    std::array<int32_t, 4> box{};
    QString text;
};

struct InPlaceTextState {
    // The box (0 or 1) that has the focus; -1 when none.
    int32_t FocusedTextBox = -1;
    CellTextEdit SymbolTextEdit;
    // Per box, the font its text-box opener made for it, or 0.
    std::array<platform::Handle, 2> TextBoxFont{};
};

// What the program asks of the main window's in-place boxes Text1(0) and Text1(1).
class InPlaceTextBoxes {
public:
    virtual ~InPlaceTextBoxes() = default;
    // Commits what box 0 or 1 holds, as its focus loss does; nothing while
    // the box is disabled.
    virtual void CommitTextBox(int32_t box) = 0;
    // The registry id of Text1(box), through which a font is given to it.
    virtual int32_t TextBoxWindowHandle(int32_t box) = 0;
    // Lays Text1(box) over the place (pane pixels), black on white, enabled,
    // filled with the text, the caret at its end, shown and focused; its own
    // undo is off.
    virtual void OpenTextBox(int32_t box, const QRect& place, const QString& text) = 0;
    // Gives Text1(box) the system font again and deletes the font made for it.
    virtual void ReleaseTextBoxFont(int32_t box) = 0;
    // Hides both boxes and releases their fonts.
    virtual void HideTextBoxes() = 0;
};

} // namespace shell
