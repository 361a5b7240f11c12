/* Transformers around the winding picture of their middle cell: the primary
   and secondary connecting lines leaving the three-cell block, the jumper
   links, the seven two-character terminal labels and, while the power is off
   or disabled, the orientation letters "P" and "S". Boxes are the middle
   cell's symbol box less the scrolls, right and bottom inside. The page flag
   draws with scheme row 1; a transformer is drawn in the wire colour while
   its middle cell is enabled, else in the disabled colour. */
#pragma once

#include "tr10/api.h"
#include "tr10/geometry.h"
#include "tr10/records.h"

/* Jumpers, labels and both line pairs of every transformer whose reach meets
   the clip rectangle, in screen colours, the lines extended by 1. */
TR10_API void DISPLAYDRAWXFMRCONNECTINGLINES(int32_t deviceContext, int32_t pane, const PaneRect* clip,
                                             int32_t unused1, int32_t unused2, int32_t unused3, int32_t unused4,
                                             int32_t horizontalScroll, int32_t verticalScroll);
/* Every transformer with a cell in the range of its side (four Int16 each:
   first rung, last rung, first column, last column) printed with its symbol
   in page colours, in pane 0's geometry, the lines extended as given. */
TR10_API void DISPLAYPDRAWXFMRCONNECTINGLINES(int32_t deviceContext, const int16_t* verticalRange,
                                              const int16_t* horizontalRange, int32_t horizontalScroll,
                                              int32_t verticalScroll, int32_t powerState, int32_t extension);
/* "P" and "S" beside every transformer of the range while the power is off
   or disabled. */
TR10_API void DISPLAYDRAWXFMRORIENTATIONLABELS(int32_t deviceContext, int32_t pane, int32_t firstRung,
                                               int32_t lastRung, int32_t firstColumn, int32_t lastColumn,
                                               int32_t horizontalScroll, int32_t verticalScroll);
/* Jumper setting 0 draws nothing, 1 two links, 2 one link, beside the
   primary (on the other side of the box when rotated). */
TR10_API void DRAWXFMRJUMPERLINES(int32_t deviceContext, int32_t pane, int32_t side, const PaneRect* box,
                                  int32_t enabled, int32_t jumperSetting, int32_t rotated, int32_t unused,
                                  int32_t pageFlag);
/* The labels: 1, 4, 5 and 7 always; 2 for type 6 or a jumper setting; 3 for
   other types with a jumper setting; 6 for types 5 and 6. */
TR10_API void DRAWXFMRCONNECTIONLABELS(int32_t deviceContext, int32_t pane, const PaneRect* box,
                                       const Xfmr* transformer, int32_t pageFlag);
/* The two lines of the primary (left or top edge of the block) or the
   secondary (right or bottom edge), each in the colour of the power feeding
   its end cell while the power is on, of its wire style while wire colours
   are shown, else the wire colour; on the screen with the power on at 100 %
   the winding is flood-filled from the lines in their colours. */
TR10_API void DRAWXFMRPRIMARYCONNECTINGLINES(int32_t deviceContext, int32_t pane, const SymbolSizeStructure* sizes,
                                             int32_t rung, int32_t side, int32_t column, const PaneRect* box,
                                             int32_t powerState, int32_t enabled, int32_t extension,
                                             int32_t pageFlag);
TR10_API void DRAWXFMRSECONDARYCONNECTINGLINES(int32_t deviceContext, int32_t pane,
                                               const SymbolSizeStructure* sizes, int32_t rung, int32_t side,
                                               int32_t column, const PaneRect* box, int32_t powerState,
                                               int32_t enabled, int32_t extension, int32_t pageFlag);
/* Bits 0, 1, 2 for the first, middle and last cell lying in the range. */
TR10_API int32_t ISXFMRVISIBLE(const Xfmr* transformer, int32_t firstRung, int32_t lastRung, int32_t firstColumn,
                               int32_t lastColumn);
/* The transformer whose middle cell is the cell; 0 when none. */
TR10_API int32_t GETXFMRINDEXFROMLOCATION(int32_t rung, int32_t side, int32_t column);
