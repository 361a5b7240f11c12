// Button icons shared by the program's windows: theme icons by their
// freedesktop names, and pictures the engine draws at the button's size.
#pragma once

#include <QIcon>
#include <cstdint>
#include <functional>

// An icon's side in pixels at a device pixel ratio of 1, and its ink (0x00BBGGRR).
inline constexpr int32_t kIconSide = 20;
inline constexpr int32_t kIconInk = 0x00602000;  // dark blue

// Sets the program's icon theme, whatever the desktop uses, from the system's icon folder.
void UseProgramIconTheme();

// A generic command's icon by its freedesktop name.
QIcon ThemeIcon(const char* name);

// Draws with the engine into a side x side white surface; `scale` is the device pixel ratio.
using EngineDrawing = std::function<void(int32_t deviceContext, int32_t side, int32_t scale)>;

// The drawing for screens of ratio 1 and 2, white left clear so that the
// button's face shows through; a theme icon in a corner marks a state.
QIcon DrawnIcon(const EngineDrawing& draw, const char* mark = nullptr);

// The drawing-object kind as the engine draws it, so that a drawing tool's
// button shows what the tool makes; a text box is marked as text.
QIcon DrawingToolIcon(int32_t objectKind);
