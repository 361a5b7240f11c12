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

// A button's picture as data, for the toolbars' tables: a theme icon by its
// freedesktop name, a symbol of the shipped library by its name, or a
// picture the engine draws with its value (the layer button, the drawing
// object kind, the spacing icon's bits).
struct ButtonPicture {
    enum class Kind : uint8_t { Theme, Symbol, ReferenceBoxes, Layer, DrawingTool, Spacing };
    // The spacing icon's bits: drawn down rather than across, arrows that widen.
    static constexpr int32_t kDown = 1;
    static constexpr int32_t kWider = 2;

    Kind kind;
    const char* name = "";
    int32_t value = 0;
};
