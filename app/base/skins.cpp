// Loading the skin, sampling its colour row into SkinColors, and turning the
// colours and the sheets by the hue level.

#include "app/base/skins.h"

#include "app/base/app_message_box.h"
#include "app/base/form_helpers.h"
#include "app/base/global_tables.h"
#include "app/base/local_path.h"
#include "app/base/paths.h"
#include "app/base/program_state.h"
#include "app/base/skin_sheets.h"
#include "outside/convert/tr10convert.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRgb>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace shell {
namespace {

constexpr char kTempBitmapName[] = "_temp.bmp";

// The option and tool windows that repaint themselves from SkinColors, in
// the order they are asked to.
constexpr const char* kSkinColouredForms[] = {"frmSetup", "frmDrawingToolOptions", "frmPanelButtons",
                                              "frmSoundEffectsVolume", "frmSymbolLibrary"};

// The reason is set into the sentence built by reportLoadFailure, after a colon and before a full
// stop, so it is written as a clause in lower case without its own stop.
struct LoadFailure {
    QString reason;
};

MainWindowSkinning& mainWindowSkinning() {
    MainWindowSkinning* window = Program().windows.MainSkinning;
    if (window == nullptr) throw LoadFailure{"the main window is not there to wear it"};
    return *window;
}

// The held skin is replaced after the read has succeeded, so an unreadable file leaves the
// previous one in place. The hue goes back to -1 because a new skin starts in its written colours.
void readSkin(const QString& path) {
    SkinState& skin = Program().skin;
    SkinFileResult read = ReadSkinFile(localPath(path));
    if (!read.skin) throw LoadFailure{read.error};
    skin.Skin = std::move(read.skin);
    skin.SheetHue = -1;
}

// The skin's "ColorRef" picture through a bitmap file into the scratch
// picture; the file is gone afterwards whatever happened.
void loadColourReference(MainWindowSkinning& window) {
    const QString& folder = Program().ApplicationFolders.TempFolder;
    if (folder.isEmpty()) throw LoadFailure{"the program has no temporary folder for its \"ColorRef\" picture"};
    const QString bitmap = CombinePath(folder, kTempBitmapName);
    // Both results are kept and judged after the removal; throwing straight away would leave the
    // bitmap in the temporary folder.
    const bool saved = Program().skin.Skin->colorRef.save(bitmap, "BMP");
    const bool loaded = saved && window.LoadScratchPicture(bitmap);
    QFile::remove(bitmap);
    if (!saved) throw LoadFailure{"its \"ColorRef\" picture cannot be saved in the temporary folder"};
    if (!loaded) throw LoadFailure{"its \"ColorRef\" picture cannot be loaded"};
}

void sampleColourRow(MainWindowSkinning& window) {
    std::array<int32_t, 32>& colours = Program().skin.SkinColors;
    // A row narrower than 32 pixels leaves the remaining entries 0 instead of the previous skin's
    // colours.
    colours.fill(0);
    const int32_t width = window.ScratchPictureWidth();
    const int32_t sampled = std::min<int32_t>(width, static_cast<int32_t>(colours.size()));
    for (int32_t x = 0; x < sampled; ++x) colours[static_cast<size_t>(x)] = window.ScratchPicturePoint(x, 0);
    window.ClearScratchPicture();
    // Checked last, so the scratch picture is cleared in this case too. A row of 40 pixels has its
    // first 32 sampled and then fails the load.
    if (width > sampled) throw LoadFailure{"its \"ColorRef\" row is wider than the program's 32 skin colours"};
}

void dressMainWindow(MainWindowSkinning& window) {
    // The window is dressed whole first and the self-drawing children are undressed afterwards;
    // the other way round they would be dressed again. DressInSkin serves here because SkinLoaded
    // is still false at this point.
    DressInSkin(window.Window(), QString());
    for (QWidget* child : window.SelfDrawingChildren()) UnskinWindow(child);
}

// The shipped default skin the program carries, as a resource.
constexpr char kCarriedSkin[] = ":/skins/default.skn";

// The colour of pixel (x, 0) of the "ColorRef" picture for each SkinColors
// entry it has, as the loader samples them.
std::array<int32_t, 32> colourRowOf(const QImage& colorRef) {
    std::array<int32_t, 32> colours{};
    const int32_t sampled = std::min<int32_t>(colorRef.width(), static_cast<int32_t>(colours.size()));
    for (int32_t x = 0; x < sampled; ++x) {
        const QRgb pixel = colorRef.pixel(x, 0);
        // Red goes into the lowest byte: red 255, green 128, blue 0 gives 0x0080FF.
        colours[static_cast<size_t>(x)] = qRed(pixel) | (qGreen(pixel) << 8) | (qBlue(pixel) << 16);
    }
    return colours;
}

std::optional<SkinFile> carriedSkin() {
    QFile file(kCarriedSkin);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return ReadSkinBytes(file.readAll()).skin;
}

void reportLoadFailure(const QString& path, const QString& reason) {
    AppMsgBox(QString("The skin file \"%1\" cannot be used: %2.").arg(QFileInfo(path).fileName(), reason),
              platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION);
}

} // namespace

int32_t LoadSkinFile(const QString& path) {
    SkinState& skin = Program().skin;
    // Cleared before anything can fail and set again after the last step, so a load that returns
    // -1 leaves the program without a loaded skin.
    skin.SkinLoaded = false;
    if (path.trimmed().isEmpty() || !QFileInfo(path).isFile()) return -1;
    Program().flags.StartingUp = true;
    try {
        readSkin(path);
        MainWindowSkinning& window = mainWindowSkinning();
        loadColourReference(window);
        sampleColourRow(window);
        dressMainWindow(window);
    } catch (const LoadFailure& failure) {
        reportLoadFailure(path, failure.reason);
        return -1;
    }
    Program().flags.StartingUp = false;
    skin.SkinLoaded = true;
    return 0;
}

void ApplySkinToForms() {
    if (!Program().skin.SkinLoaded) return;
    if (MainWindowSkinning* window = Program().windows.MainSkinning) window->PaintFromSkinColors();
    for (const char* name : kSkinColouredForms) {
        // The volume window is passed over while its stored placement says hidden. The string_view
        // makes this a comparison of text, not of pointers.
        const bool placedHidden = std::string_view(name) == "frmSoundEffectsVolume" &&
                                  Program().tables.ToolWindowPlacement[kVolumeWindow].visible == 0;
        if (placedHidden) continue;
        if (auto* form = dynamic_cast<SkinColouredWindow*>(LoadedForm(name))) form->ApplySkin();
    }
}

void ApplyHue(int32_t hueLevel) {
    // SkinColors and the sheets must have the new hue before the repaint, which reads them.
    // ShiftSkinColorsHue takes the level, SetSkinSheetsHue the angle.
    const int32_t level = std::clamp(hueLevel, 0, kHighestHueLevel);
    ShiftSkinColorsHue(level);
    SetSkinSheetsHue(HueOfLevel(level));
    ApplySkinToForms();
}

void ShiftSkinColorsHue(int32_t hueLevel) {
    const int32_t hue = HueOfLevel(hueLevel);
    for (int32_t& colour : Program().skin.SkinColors) colour = CHANGECOLORHUE(colour, hue);
}

DefaultSkinStandIn::DefaultSkinStandIn() {
    SkinState& skin = Program().skin;
    if (skin.SkinLoaded) return;
    std::optional<SkinFile> standIn = carriedSkin();
    if (!standIn) return;
    m_before = skin;
    skin.SkinColors = colourRowOf(standIn->colorRef);
    skin.Skin = std::move(standIn);
    skin.SheetHue = -1;
    skin.SkinLoaded = true;
}

DefaultSkinStandIn::~DefaultSkinStandIn() {
    if (m_before) Program().skin = std::move(*m_before);
}

QColor QtColour(int32_t colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

// An entry of 32 or more throws std::out_of_range.
QColor SkinColour(size_t entry) { return QtColour(Program().skin.SkinColors.at(entry)); }

int32_t HueOfLevel(int32_t hueLevel) {
    // Level 0 gives 26.91, so 27; level 11 gives 34.5, so 34; level 355 gives 271.86, so 272.
    return static_cast<int32_t>(std::nearbyint((static_cast<double>(hueLevel) + 39.0) * 0.69));
}

} // namespace shell
