// The texts of the cells: descriptions, wire numbers and terminal ids in
// their boxes beside the symbols, with the boxes' outlines while editing;
// and the layout of a text into a box as the format-text window breaks it,
// which multi-cell symbols, the drawing layer and the legend share.
#pragma once

#include "engine/geometry/cell_boxes.h"
#include "engine/render/cell_layer.h"
#include "engine/state/vocabulary.h"
#include "platform/handles/handle_registry.h"
#include "platform/user/format_text_window.h"
#include "tr10/pane_records.h"

#include <cstdint>
#include <string_view>

namespace tr10::render {

using platform::Handle;
using platform::user::FormatTextWindow;

// The format-text window the program registered first; null when none is.
FormatTextWindow* formatTextWindow();

// Gives the format-text window a font for a scope, then the system font back,
// so that the window never holds a font that is deleted.
class LentWindowFont {
public:
    LentWindowFont(FormatTextWindow* window, Handle font);
    ~LentWindowFont();
    LentWindowFont(const LentWindowFont&) = delete;
    LentWindowFont& operator=(const LentWindowFont&) = delete;

private:
    FormatTextWindow* m_window;
};

// Draws the text into the box (right and bottom included) in the device
// context's font, line by line as the window, which holds the text in that
// font at the box's width, breaks it. Each line is cut from the text with
// its CR LF pairs removed, right after the line before; lines never start
// above top + 1 or left of left + 1, and drawing stops once a line passes
// the bottom. A blank text draws nothing.
void drawDescriptionText(Handle deviceContext, const FormatTextWindow* window, std::string_view text,
                         int32_t lineHeight, const PaneRect& box, int32_t alignment);

// A text box's text as the drawing layer, the legend and multi-cell symbols
// lay it out: in a font of the face (blanks ignored), character height and
// style bits 4 to 6, in the colour, with style bits 0 to 3 as alignment.
struct BoxText {
    std::string_view text;
    std::string_view face;
    int32_t characterHeight = 0;
    int32_t styleBits = 0;
    int32_t lineHeight = 0;
    int32_t colour = 0;
};

// Moves the format-text window to the box less a pixel on each side, gives
// it the font and the text, and draws the text into the box as the window
// breaks it. Nothing for an empty text or without a format-text window.
void drawBoxText(Handle deviceContext, const PaneRect& box, const BoxText& boxText);

// What the three passes over the cells of a pane share.
struct CellTextPass {
    int32_t pane = 0;  // 0 or 1
    PaneRect clip{};
    bool outlines = false;  // the boxes are outlined while the power is off or disabled
    CellRange range;
    int32_t horizontalScroll = 0;
    int32_t verticalScroll = 0;
    bool print = false;  // scheme row 1
    float zoom = 1.0f;   // texts only above 0.4
};

// Descriptions of the symbol cells, then the wire numbers of the wire cells
// (the descriptions of wire cells), side 0 before side 1, rung by rung.
void drawDescriptionTexts(Handle deviceContext, const CellTextPass& pass);
void drawWireNumberTexts(Handle deviceContext, const CellTextPass& pass);

// The terminal ids of every cell but empty and multi-cell-symbol cells, rung
// by rung, column by column, side 0 before side 1.
void drawTerminalIdTexts(Handle deviceContext, const CellTextPass& pass);

// One terminal id on one line in its box, in the device context's font: a
// left/top id right-aligned, a right/bottom id right-aligned on side 0 only.
void drawTerminalIdText(Handle deviceContext, int32_t index, const PaneRect& box, geometry::CellEnd end,
                        int32_t side);

} // namespace tr10::render
