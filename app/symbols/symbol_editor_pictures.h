// What the symbol editor shows, drawn into device contexts: a frame of a list
// at true size, its ten-fold enlargement with the grid lines, the rulers, the
// current object's handles, the connection-point markers and the status line.
#pragma once

#include "app/symbols/symbol_editor_state.h"
#include "platform/handles/handle_registry.h"
#include "tr10.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>

namespace symbols {

// Draws the objects of the frame and picture list, in list order, at true
// size: selected ones wholly in dark grey, text boxes with their text in a
// dark-yellow frame (dark grey when selected); dragged objects and the group
// container are left out. The device context's draw mode is kept.
void DrawFrameObjects(platform::Handle deviceContext, int32_t frame, int32_t pictureList,
                      const EditorObjectList& objects);

// Copies the picture's width x height pixels onto the grid ten times
// enlarged, each pixel a 10 x 10 block.
void StretchPictureOntoGrid(platform::Handle grid, platform::Handle picture, int32_t width, int32_t height);

// The grid lines across a grid picture of the given side: the last pixel row
// and column of every unit in the standard colour given, and the centre
// unit framed in red.
void DrawGridLines(platform::Handle grid, int32_t gridSize, int32_t side, int32_t lineColour);

// The ruler ticks beside each unit on all four sides of the grid frame: 5
// pixels, 8 for every fifth unit.
void DrawRulerTicks(platform::Handle ruler, int32_t gridSize, int32_t gridWidth, QPoint frameTopLeft);

// The objects of the frame and picture list.
int32_t ObjectsInFrame(const EditorObjectList& objects, int32_t frame, int32_t pictureList);

// The first object with status 1 or 4 (the current object or the group
// container); 0 for none.
int32_t CurrentEditorObject(const SymbolEditorState& state);

// Each handle's unit point as the 7 x 7 box (10x + 1, 10y + 1) to
// (10x + 8, 10y + 8) of the grid; which handles are on is kept.
ResizeHandles HandleBoxesToGridPixels(const ResizeHandles& unitHandles);

// The resize handles of the current object on the grid; nothing without one.
void DrawCurrentObjectHandles(platform::Handle grid, const SymbolEditorState& state);

// Connection points 1..6 that the class's line code uses (element 0 unused).
std::array<bool, 7> UsedConnectionPoints(int32_t symbolClass);

// Where marker `point` (1..6) of the given width stands beside the grid frame.
QPoint ConnectionMarkerPlace(int32_t point, const QRect& gridFrame, int32_t markerWidth);

// Classes 27 and 60, whose markers 3 and 6 swap tips while option 2 of the
// symbol's properties is set.
bool SwitchesPointTips(int32_t symbolClass);
// The point whose tip marker `point` shows.
int32_t MarkerTipPoint(int32_t symbolClass, int32_t point, const SymbolProperties& properties);

// What the status line is chosen from.
enum class GridCursor { Default, Move, Resize };
struct StatusSituation {
    int32_t tool = 0;
    int32_t arcStep = 0;
    // The current object's kind, 0 for none.
    int32_t objectKind = 0;
    bool groupContainer = false;
    GridCursor cursor = GridCursor::Default;
    // The left button down over the grid.
    bool buttonDown = false;
};

// The status line for the situation; names are the object kinds' names by kind.
QString SymbolEditorStatusText(const StatusSituation& situation, const std::array<QString, 21>& kindNames);

// The prompt of arc step 1 or 2; empty for any other step.
QString ArcPrompt(int32_t step);

} // namespace symbols
