// The skin: what the loaded skin tells the rest of the program, loading it and
// turning its colours by the hue level. The skin loader fills the state;
// every window reads it when it opens.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

class QWidget;

namespace shell {

struct SkinState {
    // True while a skin is loaded: windows then paint themselves in the skin's
    // colours and messages use the program's own message window.
    bool SkinLoaded = false;
    // Colours (0x00BBGGRR) sampled from the skin's reference row; all 0 until a
    // skin is loaded. Entries 2 and 3 are the message text's background and text.
    std::array<int32_t, 32> SkinColors{};
};

// Pending: loads and applies the skin file; 0 when it was loaded, -1 when
// not. The placeholder loads nothing and gives -1.
int32_t LoadSkinFile(const QString& path);

// Pending: turns the skin's colours to the hue level (0..355) and repaints
// the skinned windows. The placeholder changes nothing.
void ApplyHue(int32_t hueLevel);

// Pending: gives a window the loaded skin's look, with a named element of the
// skin ("Form2", "button2") when one is given; nothing while no skin is
// loaded. The placeholder changes nothing.
void SkinWindow(QWidget* window, const QString& element = QString());
// Pending: keeps one control of a skinned window in its own look. The
// placeholder changes nothing.
void LeaveUnskinned(QWidget* control);
// Pending: takes the skin off a window again, as it closes. The placeholder
// changes nothing.
void UnskinWindow(QWidget* window);

} // namespace shell
