// The skin: what the loaded skin tells the rest of the program, loading it,
// dressing windows in it and turning its colours by the hue level. The skin
// loader fills the state; every window reads it when it opens.
#pragma once

#include "app/base/skin_file.h"

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QWidget;

namespace shell {

inline constexpr int32_t kHighestHueLevel = 355;

struct SkinState {
    // True while a skin is loaded: windows then paint themselves in the skin's
    // colours and messages use the program's own message window.
    bool SkinLoaded = false;
    // Colours (0x00BBGGRR) sampled from the skin's reference row; all 0 until a
    // skin is loaded. Entries 2 and 3 are the message text's background and text.
    std::array<int32_t, 32> SkinColors{};
    // The skin read from its file, kept even when it could not be applied; its
    // sheets keep the colours they were written with.
    std::optional<SkinFile> Skin;
    // The hue the sheets are worn in (the angle CHANGECOLORHUE sets); -1 for
    // the colours they were written with.
    int32_t SheetHue = -1;
};

// A window whose own controls take the skin's colours: ApplySkin paints them
// from SkinColors and is called again after every hue change.
class SkinColouredWindow {
public:
    virtual ~SkinColouredWindow() = default;
    virtual void ApplySkin() = 0;
};

// What the skin loader needs of the main window, which registers it in the
// program state while it lives.
class MainWindowSkinning {
public:
    virtual ~MainWindowSkinning() = default;
    virtual QWidget* Window() = 0;
    // Loads a bitmap file into the hidden scratch picture picwindow(2), which
    // takes the bitmap's size; false when the file cannot be read.
    virtual bool LoadScratchPicture(const QString& path) = 0;
    virtual int32_t ScratchPictureWidth() const = 0;
    // The colour (0x00BBGGRR) of one pixel of the scratch picture.
    virtual int32_t ScratchPicturePoint(int32_t x, int32_t y) const = 0;
    virtual void ClearScratchPicture() = 0;
    // The child windows that draw themselves, those the window has, in the
    // order the loader takes the skin off them again.
    virtual std::vector<QWidget*> SelfDrawingChildren() const = 0;
    // Paints the window's own controls from SkinColors; a control that is
    // missing is passed over.
    virtual void PaintFromSkinColors() = 0;
};

// A colour as 0x00BBGGRR (SkinColors' form) in Qt's form, and one SkinColors
// entry so.
QColor QtColour(int32_t colour);
QColor SkinColour(size_t entry);

// While no skin is loaded, the shipped default skin, which the program
// carries in itself, stands in as the loaded skin for this object's life at
// the colours it was written with, so that a message shown before the skin
// is loaded looks as every other; afterwards the skin state is as it was.
// Nothing while a skin is loaded.
class DefaultSkinStandIn {
public:
    DefaultSkinStandIn();
    ~DefaultSkinStandIn();
    DefaultSkinStandIn(const DefaultSkinStandIn&) = delete;
    DefaultSkinStandIn& operator=(const DefaultSkinStandIn&) = delete;

private:
    std::optional<SkinState> m_before;
};

// Loads the skin file, samples its "ColorRef" row into SkinColors and dresses
// the main window; 0 when the skin was loaded and applied, -1 when not. A
// blank path or a missing file gives -1 at once; a file that cannot be used is
// also reported in a message.
int32_t LoadSkinFile(const QString& path);

// The main window's own controls take the skin's colours, and the loaded
// option and tool windows repaint themselves. Nothing while no skin is loaded,
// so that a program without a skin keeps its own colours.
void ApplySkinToForms();

// Turns SkinColors and the sheets to the hue level (0..355; a level outside is
// taken as the nearest end) and repaints the skinned windows.
void ApplyHue(int32_t hueLevel);

// Sets the hue of every SkinColors entry to the level's angle; every call
// starts from the entries as they are.
void ShiftSkinColorsHue(int32_t hueLevel);

// The hue angle of a level: (level + 39) x 0.69 to the nearest whole number,
// an exact half to the even one.
int32_t HueOfLevel(int32_t hueLevel);

// Dresses a window (with all its controls but those left unskinned and the
// windows of their own inside it) in the loaded skin, as the named element
// ("Form2", "button2") when one is given, else as "Form" for a window and
// "Control" for a control; nothing while no skin is loaded.
void SkinWindow(QWidget* window, const QString& element = QString());
// Keeps one control of a window, with what it holds, out of the skin, now
// and when its window is dressed later; colour it after this call, as taking
// the skin off restores the look it had when it was dressed.
void LeaveUnskinned(QWidget* control);
// Takes the skin off a window or control again, with everything it holds.
void UnskinWindow(QWidget* window);

} // namespace shell
