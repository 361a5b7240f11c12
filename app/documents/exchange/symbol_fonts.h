// The letters that symbol fonts (Symbol, Wingdings) draw for their codes, as
// the Unicode letters any font can draw, for Word and RTF text written in them.
#pragma once

#include <QString>
#include <QTextCharFormat>

namespace documents {

// Whether the family is a symbol font whose codes we turn into Unicode letters.
bool IsSymbolFont(const QString& family);
// The text as the font draws it: in a symbol font each code 0x20-0xFF (or its
// private-use form U+F020-U+F0FF) becomes the Unicode letter it draws; in any
// other font a private-use code U+F020-U+F0FF is taken as Symbol's, the font
// that writers use it for. A code a symbol font draws nothing we can name for stays.
QString SymbolFontText(const QString& family, const QString& text);
// The text of a run in the format, and the format without its symbol font,
// whose codes the letters no longer are: the body's font draws them.
QString TextOfSymbolRun(QTextCharFormat& format, const QString& text);

} // namespace documents
