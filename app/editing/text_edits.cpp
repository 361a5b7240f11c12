// The in-place cell texts: the openers lay a pane's box over the text's box
// in the text's style; the commit and the hiding go through the main window.

#include "app/editing/text_edits.h"

#include "app/base/program_state.h"
#include "app/base/twips.h"
#include "app/editing/undo_redo.h"
#include "platform/text/cp1252.h"

#include <QCoreApplication>
#include <QRect>
#include <algorithm>
#include <string>

namespace editing {
namespace cell_text_steps {

using shell::Program;

// Lets a cell's description, wire number or terminal ids be typed in a text box laid over the
// diagram. The Begin functions ask the engine for the text style and box, then hand both to
// OpenCellTextEditBox, which records the cell in the shared SymbolTextEdit, sets the font and
// fills the pane's box. Storing is a separate path: EditCellText looks up the text kind in a table
// of engine calls and writes the resulting index back to the cell. Opening also ends both undo
// levels.
constexpr int32_t kOpenEdit = 2;
constexpr int32_t kCloseEdit = -1;
// The symbol pointer that SetCellLines gives a wire cell; an empty cell has 0.
constexpr int32_t kWireCell = -1;
constexpr int32_t kBoldBit = 4;
constexpr int32_t kItalicBit = 5;
constexpr int32_t kUnderlineBit = 6;

// The symbol box of the cell in the pane at the scroll values.
PaneRect symbolBox(int32_t pane, int32_t rung, int32_t side, int32_t column, int32_t horizontalScroll,
                   int32_t verticalScroll) {
    DisplayStructure display{};
    SymbolSizeStructure sizes{};
    GETDLLDISPLAYSTRUCTURE(&display, pane);
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, pane);
    PaneRect box{};
    GETSYMBOLBOXXY(&display, &sizes, rung, side, column, &box, horizontalScroll, verticalScroll);
    return box;
}

QString fontName(int32_t index) {
    // The engine writes through a bare pointer, so the string must have its full length
    // beforehand; a negative length counts as 0.
    std::string name(static_cast<size_t>(std::max(GETFONTNAMELENGTH(index), 0)), ' ');
    GETFONTNAME(index, name.data());
    return platform::text::fromCp1252(name).trimmed();
}

QString textOfKind(int32_t rung, int32_t side, int32_t column, int32_t kind) {
    std::string text;
    if (kind == shell::kDescriptionText) {
        const int32_t index = GETLADINDEXDESCRIPTIONPTR(rung, side, column);
        text.assign(static_cast<size_t>(std::max(GETDESCRIPTIONTEXTLENGTH(index), 0)), ' ');
        GETDESCRIPTIONTEXT(index, text.data());
    } else {
        // Kinds other than description and left/top all read the right/bottom id.
        const int32_t index = kind == shell::kLeftTopTerminalId ? GETLADINDEXLTTERMINALPTR(rung, side, column)
                                                                : GETLADINDEXRBTERMINALPTR(rung, side, column);
        text.assign(static_cast<size_t>(std::max(GETTERMINALIDTEXTLENGTH(index), 0)), ' ');
        GETTERMINALIDTEXT(index, text.data());
    }
    return platform::text::fromCp1252(text);
}

// The style's font given to the pane's box; the box keeps it until the commit or the hiding.
void giveBoxFont(shell::InPlaceTextBoxes& boxes, int32_t pane, const FontOptions& style) {
    // Indexes by pane, so the pane must already be checked, as OpenCellTextEditBox does. The
    // reference lets the new handle replace the released one in the shared record.
    platform::Handle& font = Program().textEdits.TextBoxFont[static_cast<size_t>(pane)];
    if (font != 0) boxes.ReleaseTextBoxFont(pane);
    // Keeps the size at 15 twips per pixel and scales it otherwise: size 10 at 12 twips per pixel
    // gives 10 * 12 / 15 = 8.
    const float points = style.size * static_cast<float>(shell::TwipsPerPixel) / 15.0f;
    // The shift binds before the mask, so a style of 48 (bits 4 and 5) gives bold 1, italic 1 and
    // underline 0.
    const auto bit = [&style](int32_t n) { return style.style >> n & 1; };
    font = static_cast<platform::Handle>(SETTEXTBOXFONT(boxes.TextBoxWindowHandle(pane),
                                                        platform::text::toCp1252(fontName(style.font)).c_str(),
                                                        points, bit(kBoldBit), bit(kItalicBit), bit(kUnderlineBit)));
}

// Where a kind of cell text lives: the cell's index and the engine's table.
struct CellTextSlot {
    int32_t kind;
    int32_t (*get)(int32_t rung, int32_t side, int32_t column);
    void (*set)(int32_t rung, int32_t side, int32_t column, int32_t index);
    // Takes the cell's present index and returns the one to store; EditCellText treats 0 or less
    // as not stored.
    int32_t (*edit)(int32_t index, const char* text);
};

// Searched by kind, so the order is free; both terminal ids share one text table and differ only
// in the cell's index.
constexpr CellTextSlot kCellTextSlots[] = {
    {shell::kDescriptionText, GETLADINDEXDESCRIPTIONPTR, SETLADINDEXDESCRIPTIONPTR, EDITELEMENTINDESCRIPTIONTEXTARRAY},
    {shell::kLeftTopTerminalId, GETLADINDEXLTTERMINALPTR, SETLADINDEXLTTERMINALPTR, EDITELEMENTINTERMINALIDTEXTARRAY},
    {shell::kRightBottomTerminalId, GETLADINDEXRBTERMINALPTR, SETLADINDEXRBTERMINALPTR, EDITELEMENTINTERMINALIDTEXTARRAY},
};

const CellTextSlot* slotOf(int32_t kind) {
    for (const CellTextSlot& slot : kCellTextSlots) {
        if (slot.kind == kind) return &slot;
    }
    return nullptr;
}

} // namespace cell_text_steps

using namespace cell_text_steps;

void BeginDescriptionEdit(int32_t pane, int32_t rung, int32_t side, int32_t column, int32_t horizontalScroll,
                          int32_t verticalScroll) {
    FontOptions style{};
    // A wire cell shows its number in the description's place, so it takes the wire-id style.
    if (GETLADINDEXSYMBOLPTR(rung, side, column) == kWireCell) GETDLLWIREIDSTRUCTURE(pane, &style);
    else GETDLLDESCRIPTIONSTRUCTURE(pane, &style);
    const PaneRect symbol = symbolBox(pane, rung, side, column, horizontalScroll, verticalScroll);
    SymbolSizeStructure sizes{};
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, pane);
    PaneRect box{};
    GETDESCBOXXY(ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(0, 0), &sizes, rung, side, column, &symbol, &box);
    OpenCellTextEditBox(pane, rung, side, column, shell::kDescriptionText, style, box, kOpenEdit);
    // Clears the current action, so Undo and Redo return at once and cannot load a snapshot over
    // the cell being typed in. Coming after the open, it also drops a level saved while pending
    // events ran there.
    DisableUndoRedo();
}

void BeginTerminalIdEdit(int32_t pane, int32_t rung, int32_t side, int32_t column, int32_t kind,
                         int32_t horizontalScroll, int32_t verticalScroll) {
    FontOptions style{};
    GETDLLTERMINALIDSTRUCTURE(pane, &style);
    const PaneRect symbol = symbolBox(pane, rung, side, column, horizontalScroll, verticalScroll);
    PaneRect box{};
    if (kind == shell::kLeftTopTerminalId) GETLTBOXIDXYFROMSYMXY(&style, side, &symbol, &box);
    else GETRBBOXIDXYFROMSYMXY(&style, side, &symbol, &box);
    OpenCellTextEditBox(pane, rung, side, column, kind, style, box, kOpenEdit);
    DisableUndoRedo();
}

void OpenCellTextEditBox(int32_t pane, int32_t rung, int32_t side, int32_t column, int32_t kind,
                         const FontOptions& style, const PaneRect& box, int32_t action) {
    shell::CellTextEdit& edit = Program().textEdits.SymbolTextEdit;
    shell::InPlaceTextBoxes* boxes = Program().windows.TextBoxes;
    // Closing needs neither a pane nor the boxes, so it comes before their check. Pending events
    // run while the edit still counts as open.
    if (action == kCloseEdit) {
        QCoreApplication::processEvents();
        edit.editing = 0;
        return;
    }
    if (action != kOpenEdit || boxes == nullptr || pane < 0 || pane > 1) return;
    // Pending events of the earlier edit must run before the record below is overwritten, or they
    // would find the new cell in it.
    if (edit.editing != 0) QCoreApplication::processEvents();
    // The record starts with editing at 0, which becomes 1 only once the box is filled and open.
    edit = {0,
            static_cast<platform::Handle>(boxes->TextBoxWindowHandle(pane)),
            0,
            static_cast<int16_t>(pane),
            static_cast<int16_t>(rung),
            static_cast<uint8_t>(side),
            static_cast<int16_t>(column),
            static_cast<uint8_t>(kind),
            {box.left, box.top, box.right + 1, box.bottom + 1},
            {}};
    giveBoxFont(*boxes, pane, style);
    // Lies one pixel inside the text's box: left 10 and right 50 give x 11 and width 39, covering
    // 11 to 49, while the record above keeps 10 to 51.
    const QRect place(box.left + 1, box.top + 1, box.right - box.left - 1, box.bottom - box.top - 1);
    boxes->OpenTextBox(pane, place, textOfKind(rung, side, column, kind));
    edit.editing = 1;
}

void EditCellText(int32_t rung, int32_t side, int32_t column, int32_t kind, const QString& text) {
    const CellTextSlot* slot = slotOf(kind);
    if (slot == nullptr) return;
    // The text may land at another index than the cell's present one, so the returned index has to
    // be written back.
    const int32_t index = slot->edit(slot->get(rung, side, column), platform::text::toCp1252(text).c_str());
    // A text the engine could not store leaves the cell's text as it was.
    if (index > 0) slot->set(rung, side, column, index);
}

void CommitTextEdits() {
    shell::InPlaceTextBoxes* boxes = Program().windows.TextBoxes;
    if (boxes == nullptr) return;
    boxes->CommitTextBox(0);
    boxes->CommitTextBox(1);
}

// Panes count from 0, so -1 stands for no focused box.
bool TextEditHasFocus() { return Program().textEdits.FocusedTextBox != -1; }

void HideTextEditBoxes() {
    if (shell::InPlaceTextBoxes* boxes = Program().windows.TextBoxes) boxes->HideTextBoxes();
}

} // namespace editing
