// Conversions between the short (stored, packed) and the long (exchanged)
// form of each two-form record.
#pragma once

#include "tr10/records.h"
#include "tr10/stored_records.h"

namespace tr10::model {

// Widening sign-extends 16-bit fields, zero-extends bytes and copies 32-bit
// fields bit for bit; texts are padded with blanks.
void shortToLong(const LadIndexCellShort& source, LadIndexCell& destination);
void shortToLong(const LadSymbolShort& source, LadSymbol& destination);
void shortToLong(const SymbolDrawShort& source, SymbolDraw& destination);
void shortToLong(const DrawingObjectShort& source, DrawingObject& destination);
void shortToLong(const LadAssignmentShort& source, LadAssignment& destination);
void shortToLong(const CommonPointShort& source, CommonPoint& destination);
void shortToLong(const PowerPointShort& source, PowerPoint& destination);
void shortToLong(const XfmrShort& source, Xfmr& destination);
void shortToLong(const FontOptionsShort& source, FontOptions& destination);
void shortToLong(const DisplayStructureShort& source, DisplayStructure& destination);
void shortToLong(const SymbolSizeStructureShort& source, SymbolSizeStructure& destination);
void shortToLong(const XoverStructureShort& source, XoverStructure& destination);
void shortToLong(const PanelButtonStructureShort& source, PanelButtonStructure& destination);

// Narrowing keeps the low 8 or 16 bits without a range check and copies
// 32-bit fields bit for bit; texts are cut to the short field.
void longToShort(const LadIndexCell& source, LadIndexCellShort& destination);
void longToShort(const LadSymbol& source, LadSymbolShort& destination);
void longToShort(const SymbolDraw& source, SymbolDrawShort& destination);
void longToShort(const DrawingObject& source, DrawingObjectShort& destination);
void longToShort(const LadAssignment& source, LadAssignmentShort& destination);
void longToShort(const CommonPoint& source, CommonPointShort& destination);
void longToShort(const PowerPoint& source, PowerPointShort& destination);
void longToShort(const Xfmr& source, XfmrShort& destination);
void longToShort(const FontOptions& source, FontOptionsShort& destination);
void longToShort(const DisplayStructure& source, DisplayStructureShort& destination);
void longToShort(const SymbolSizeStructure& source, SymbolSizeStructureShort& destination);
void longToShort(const PanelButtonStructure& source, PanelButtonStructureShort& destination);

} // namespace tr10::model
