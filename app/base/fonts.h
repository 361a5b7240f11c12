// The font list of the system, the sizes a font offers, and the font every
// window uses in place of its design font.
#pragma once

#include "platform/gdi/objects.h"

#include <QString>
#include <cstdint>
#include <vector>

class QComboBox;
class QListWidget;
class QWidget;

namespace shell {

struct FontListEntry {
    QString name;
    int32_t trueType = 0;  // 1 for a scalable font
};

struct FontChoices {
    // Entries 1..n; entry 0 is not used. Built once at start-up by BuildFontList.
    std::vector<FontListEntry> FontList = std::vector<FontListEntry>(1);
    // The font that replaces "MS Sans Serif" on every window, chosen at start-up.
    // Until then it is empty and windows keep their design font.
    QString InterfaceFont;
    // The default font of diagram texts, chosen at start-up (GetDefaultDiagramFont).
    QString DiagramDefaultFont;
};

// Lets Qt draw the face names the system's files use ("Arial", "MS Sans
// Serif", ...) with the installed families that have their metrics, as the
// drawing layer does.
void InstallFontSubstitutions();

// Whether a face name can be drawn: an installed family of that name, or a
// face the substitution table maps to an installed family.
bool IsFontFaceInstalled(const QString& face);

// Fills FontList with the installed families and every face name that an
// installed family stands for, in alphabetical order; returns their number.
int32_t BuildFontList();

void FillFontList(QComboBox* list);
void FillFontList(QListWidget* list);

// The index (1..n) of the first entry of that name (trimmed, case ignored); 0 when none.
int32_t FindFontIndex(const QString& name);

// "SYSTEM" for an empty list; else the first of "Arial", "Courier New" and
// "Times New Roman" in the list; else the first entry.
QString GetDefaultDiagramFont();

// The sizes offered for a font, entries 1..n (entry 0 not used): 40 down to 6
// for a scalable font or an empty name; the font's own sizes from 18 down
// for a bitmap font.
std::vector<int32_t> GetFontSizes(const QString& fontName);

// The font of a diagram text style: the face, the size in points at 96 dots
// per inch, bold from bit 4 of the style bits, italic from bit 5 and
// underline from bit 6.
platform::gdi::FontSpec TextStyleFont(const QString& fontName, float size, int32_t styleBits);

// The height in pixels of the text "Wg" in the style's font. It is measured
// on a device context of its own: a Qt window given the font would pass it
// to every control on it.
int32_t FontTextHeight(const QString& fontName, float size, int32_t styleBits);

// Gives the window, and each of its widgets, whose font family is oldName
// (trimmed, case ignored) the family newName. Nothing happens when either
// name is empty or both are the same.
void ReplaceFormFont(QWidget* window, const QString& oldName, const QString& newName);

// Makes the face, at the size the windows are designed in, the font of every
// control that comes to no font of its own: a window made over a window that
// wears the skin's style sheet loses the font it would inherit, and then shows
// this one rather than the desktop's.
void UseInterfaceFontByDefault(const QString& face);

} // namespace shell
