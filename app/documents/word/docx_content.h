// Elements of WordprocessingML that stand for content rather than hold it:
// markup compatibility's alternatives, a cell's shading and a symbol (w:sym).
#pragma once

#include <QColor>
#include <QString>
#include <optional>

class QXmlStreamReader;

namespace documents::docx {

inline constexpr auto kCompatibilityNamespace = "http://schemas.openxmlformats.org/markup-compatibility/2006";
// Word 2010's additions, which alternatives require by the prefix "w14".
inline constexpr auto kWord2010Namespace = "http://schemas.microsoft.com/office/word/2010/wordml";

// The element is markup compatibility's of the name (AlternateContent, Choice, Fallback).
bool IsCompatibilityElement(const QXmlStreamReader& xml, const char* name);
// An mc:Choice the reader reads: every namespace it requires is one whose
// content we take (DrawingML shapes, text boxes and groups, Word's later marks).
bool IsUnderstoodChoice(const QXmlStreamReader& xml);

// The colour a w:shd fills with: its fill, else a solid pattern's colour;
// none for "auto" or no colour.
std::optional<QColor> ShadingColour(const QXmlStreamReader& xml);

// The letter of a w:sym: its code (w:char, hexadecimal, Word writes F000 and
// up for a symbol font's codes) as the font (w:font) draws it; "" for none.
QString SymbolLetter(const QXmlStreamReader& xml);

} // namespace documents::docx
