// The program's two colour schemes: scheme 0 draws the screen and is chosen by
// name from the colour-scheme file, falling back to the built-in
// "Trellisande Traditional"; scheme 1 draws printed pages and is built here.
#pragma once

#include "app/base/scheme_file.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class QComboBox;

namespace shell {

inline constexpr int32_t kScreenScheme = 0;
inline constexpr int32_t kPrintScheme = 1;
// The scheme entry of the background colour.
inline constexpr int32_t kSchemeBackground = 29;

inline constexpr char DefaultColorSchemeName[] = "Trellisande Traditional";

// Record n of the scheme file into scheme: 0, or -1 when the file cannot be
// read or has no whole record n. The scheme changes only on success.
int32_t ReadColorScheme(int32_t record, SchemeInfo& scheme);
// The first record of the scheme file with that name (trimmed, any case);
// 0 when there is none, -1 when the file cannot be read.
int32_t FindColorScheme(const QString& name);
// The names of the file's listed schemes in file order; their count, or -1.
int32_t ReadSchemeNames(QStringList& names);

// Sets the built-in scheme's entries of scheme 0 and leaves the others.
void DefaultColorScheme();
// Builds scheme 1 and hands it to the engine: the palette, a white
// background and black wires; every other entry, the name too, 0.
void SetPrintSchemeInfo();
// Scheme 0 from the file's record of that name, else the built-in one, with
// its background and palette as the display shows them.
void LoadScreenScheme(const QString& name);

// Standard colour n (the palette's entry 13 + n) as the scheme draws it; 0
// for an entry outside the scheme.
int32_t SchemeStandardColor(int32_t scheme, int32_t standardColor);

// The background (entry 29) and the palette (entries 13-28) as the display shows them.
void NormalizeSchemeColors(SchemeInfo& scheme);
// The colour the display shows for the colour.
int32_t NearestDisplayColor(int32_t colour);
// Paints a one-pixel picture in the colour and returns the colour of its pixel
// (x, y), or -1 for a pixel outside it.
int32_t ReadBackDisplayColor(int32_t colour, int32_t x, int32_t y);

// Fills the list with the scheme names and selects the one equal to the name
// (trimmed, any case), or none. Returns the count; -1 or 0 leave the list empty.
int32_t FillSchemeCombo(QComboBox* list, const QString& name);

} // namespace shell
