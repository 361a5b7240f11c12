/* Conversions between the short (stored) and long (exchanged) form of a
   record. Widening sign-extends 16-bit fields and zero-extends bytes;
   narrowing keeps the low bits; texts are blank-padded or cut, never
   NUL-terminated. A null source or destination does nothing. */
#pragma once

#include "tr10/api.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

TR10_API void SHORTTOLONGLADINDEX(const LadIndexCellShort* source, LadIndexCell* destination);
TR10_API void LONGTOSHORTLADINDEX(const LadIndexCell* source, LadIndexCellShort* destination);

TR10_API void SHORTTOLONGLADSYMBOL(const LadSymbolShort* source, LadSymbol* destination);
TR10_API void LONGTOSHORTLADSYMBOL(const LadSymbol* source, LadSymbolShort* destination);

TR10_API void SHORTTOLONGSYMBOLDRAW(const SymbolDrawShort* source, SymbolDraw* destination);
TR10_API void LONGTOSHORTSYMBOLDRAW(const SymbolDraw* source, SymbolDrawShort* destination);

/* The drawing object. */
TR10_API void SHORTTOLONGSYMBOLDRAWEDIT(const DrawingObjectShort* source, DrawingObject* destination);
TR10_API void LONGTOSHORTSYMBOLDRAWEDIT(const DrawingObject* source, DrawingObjectShort* destination);

TR10_API void SHORTTOLONGLADASSIGNMENT(const LadAssignmentShort* source, LadAssignment* destination);
TR10_API void LONGTOSHORTLADASSIGNMENT(const LadAssignment* source, LadAssignmentShort* destination);

TR10_API void SHORTTOLONGCOMMONPOINT(const CommonPointShort* source, CommonPoint* destination);
TR10_API void LONGTOSHORTCOMMONPOINT(const CommonPoint* source, CommonPointShort* destination);

TR10_API void SHORTTOLONGPOWERPOINT(const PowerPointShort* source, PowerPoint* destination);
TR10_API void LONGTOSHORTPOWERPOINT(const PowerPoint* source, PowerPointShort* destination);

TR10_API void SHORTTOLONGXFMR(const XfmrShort* source, Xfmr* destination);
TR10_API void LONGTOSHORTXFMR(const Xfmr* source, XfmrShort* destination);

TR10_API void SHORTTOLONGFONTOPTIONS(const FontOptionsShort* source, FontOptions* destination);
TR10_API void LONGTOSHORTFONTOPTIONS(const FontOptions* source, FontOptionsShort* destination);

TR10_API void SHORTTOLONGDISPLAY(const DisplayStructureShort* source, DisplayStructure* destination);
TR10_API void LONGTOSHORTDISPLAY(const DisplayStructure* source, DisplayStructureShort* destination);

TR10_API void SHORTTOLONGSYMBOLSIZE(const SymbolSizeStructureShort* source, SymbolSizeStructure* destination);
TR10_API void LONGTOSHORTSYMBOLSIZE(const SymbolSizeStructure* source, SymbolSizeStructureShort* destination);

/* The crossover settings are only ever handed out; there is no way back. */
TR10_API void SHORTTOLONGXOVER(const XoverStructureShort* source, XoverStructure* destination);

/* The panel button. */
TR10_API void SHORTTOLONGPBASSIGNMENT(const PanelButtonStructureShort* source, PanelButtonStructure* destination);
TR10_API void LONGTOSHORTPBASSIGNMENT(const PanelButtonStructure* source, PanelButtonStructureShort* destination);
