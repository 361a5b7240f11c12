// The symbol editor's state as one record: the working and reference object
// lists, frames, tools, colours and flags, and the working list lent to the engine.
#pragma once

#include "app/symbols/symbol_editor_limits.h"
#include "tr10.h"

#include <array>
#include <cstdint>
#include <vector>

namespace symbols {

// The status of an object hidden while it is dragged or re-shaped (the
// selection statuses are the engine's).
inline constexpr int16_t kObjectBeingDragged = 8;

// Objects numbered from 1; element 0 stays all zero.
using EditorObjectList = std::vector<DrawingObjectShort>;

struct SymbolEditorState {
    // The symbol's objects of all frames in drawing order, and the objects as
    // they were when the symbol was read or last saved.
    EditorObjectList working = EditorObjectList(1);
    EditorObjectList reference = EditorObjectList(1);
    // The engine's id of the working list; renewed whenever the list grows.
    int32_t workingTableId = 0;
    // The property record as it was read or last saved.
    SymbolProperties referenceProperties{};
    int32_t currentFrame = 1;
    int32_t frameCount = 1;
    // Written at the head of every symbol data block.
    float blockVersion = 1.0f;
    int32_t gridSize = SymbolGridSize;
    // Added to stored coordinates when read, taken off when written.
    int32_t symbolOffset = 0;
    int32_t currentTool = 0;
    int32_t penColor = 0;   // standard colour 0, black
    int32_t fillColor = 15; // standard colour 15, white
    int32_t gridLineColor = 8;
    int32_t defaultTextSize = 10;
    // 0 no arc under way, 1 waiting for its start point, 2 for its end
    // point; the arc's box (two corners) and the two points picked, in units.
    int32_t arcStep = 0;
    std::array<PanePoint, 2> arcBox{};
    std::array<PanePoint, 2> arcPoints{};
    bool saveCancelled = false;
    bool loadFailed = false;
};

// Makes the editor's state afresh (start-up): both object lists empty, with
// room for every frame full, the working list lent to the engine.
void SizeSymbolEditorTables();

// The program's editor state; made on first use.
SymbolEditorState& EditorState();

// Lends the working list to the engine again and keeps the id: call after
// every change to its size, as growing may move it.
int32_t LendWorkingList(SymbolEditorState& state);

// Appends a copy of the object to the working list and lends the list again;
// the object's number.
int32_t AppendWorkingObject(SymbolEditorState& state, const DrawingObjectShort& object);

// Current frame 1 and an empty working list.
void ResetEditorSymbol(SymbolEditorState& state);

// Sets the arc step; 3 (past the end point) is 0 again, and at 0 the arc's
// box and points are forgotten.
void SetArcStep(SymbolEditorState& state, int32_t step);

} // namespace symbols
