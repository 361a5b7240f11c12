// The library browser's hover preview: the tool tip under the cursor with the
// symbol's animated picture, its class type and its name, and its reset.

#include "app/base/color_schemes.h"
#include "app/base/events.h"
#include "app/base/global_tables.h"
#include "app/base/paths.h"
#include "app/base/picture_box.h"
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "app/base/twips.h"
#include "app/forms/symbols/frmSymbolLibrary.h"
#include "app/symbols/library_display.h"
#include "platform/user/input_state.h"
#include "tr10.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

namespace {

using shell::Program;

// In milliseconds, the unit of QTimer::setInterval; ResetToolTip puts it back on Timer1.
constexpr int kHoverInterval = 500;
// The tip's layout in pixels: the picture's place and side, the overlap of
// the panels, the padding of their texts, the gaps of the whole.
constexpr int kPictureInset = 3;    // 45 twips
constexpr int kPictureSide = 35;    // 525 twips
// The panels share their border column: the picture covers columns 3 to 37, and the class panel
// starts at 37 + 1 - 1 = 37.
constexpr int kPanelOverlap = 1;    // 15 twips
constexpr int kTextPadding = 12;
// Two insets less two overlaps, 2 * 3 - 2 * 1 = 4, so the right margin comes out as wide as the
// left; it must change with either of them.
constexpr int kOuterExtra = 4;      // 60 twips
// Where the tip goes from the cursor, in pixels.
constexpr int kLeftOfCursor = 5;
constexpr int kBelowCursor = 40;
constexpr int kLeftmost = 3;        // 45 twips
constexpr int kRightGap = 2;        // 30 twips
constexpr int kBottomGap = 12;

int32_t previewBackground() { return Program().ColorSchemes[shell::kScreenScheme].colors[shell::kSchemeBackground]; }

QString currentLibraryPath() {
    const shell::RecentFile& slot = Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles];
    return shell::CombinePath(slot.folder, slot.name);
}

// The upper bound is itself a valid index. A class type outside the range gives a default record,
// so a bad number in a library entry does not read past the table.
shell::ClassTypeRecord classTypeRecord(int32_t classType) {
    if (classType < 0 || classType > shell::ClassTypeUpperBound) return {};
    return Program().tables.ClassTypeTable[static_cast<size_t>(classType)];
}

// The fixed size stands in when Qt reports no primary screen, so that placeToolTip still has
// limits to work with.
QRect screenRect() {
    const QScreen* screen = QApplication::primaryScreen();
    return screen != nullptr ? screen->geometry() : QRect(0, 0, 800, 600);
}

} // namespace

bool frmSymbolLibrary::ShowsSymbolTips() const { return isVisible() && isEnabled(); }

bool frmSymbolLibrary::IsSymbolTipArea(const QWidget* control) const {
    return control == Picture1 || control == picSelection;
}

// Both timers are left stopped, and Timer1 has to be started again elsewhere for the next tip. The
// interval is set after the stop because QTimer restarts a running timer when its interval
// changes.
void frmSymbolLibrary::ResetToolTip() {
    if (shell::SymbolToolTip* tip = Program().windows.ToolTipWindow) tip->HideTip();
    Timer1->stop();
    Timer2->stop();
    Timer1->setInterval(kHoverInterval);
}

// Shows the tip for the cell under the cursor: layout and texts first, then the symbol's frames
// are loaded, frame 1 is drawn, and Timer2 takes over if there is more to animate.
void frmSymbolLibrary::Timer1_Timer() {
    const int32_t position = cellUnderCursor();
    // Positions count from 1 and must lie within both counts, as the position indexes the display
    // list next. Off the symbols, the tip is put away.
    if (position < 1 || position > LibrarySymbolCount || position > LibraryDisplayCount) {
        ResetToolTip();
        return;
    }
    shell::SymbolToolTip* tip = Program().windows.ToolTipWindow;
    // A tick that finds the tip already up changes nothing, so a running animation is not started
    // over.
    if (tip == nullptr || tip->TipShown()) return;
    // The display list turns the place on the page into the entry's number in the library index;
    // the two need not be equal.
    const int32_t entry = LibraryDisplayList[static_cast<size_t>(position)];
    const shell::LibraryIndexEntry& record = LibraryIndexEntries[static_cast<size_t>(entry)];
    const QString classText = " " + classTypeRecord(record.classType).name + " ";
    const QString nameText = " " + shell::LibraryEntryName(record).trimmed() + " ";
    placeToolTip(*tip, classText, nameText, record.classType);
    shell::ProcessPendingEvents();
    // The stepping state starts afresh, or Timer2 would go on from where the previous symbol's
    // animation stopped.
    Animation = symbols::PreviewAnimation{};
    tip->ClearPicture(previewBackground());
    if (const std::optional<shell::ShownSymbol> shown = ShownLibrarySymbol(entry)) {
        symbols::LoadSymbolFramesInAnimationArray(currentLibraryPath(), *shown, Preview);
    }
    drawPreviewFrame(1);
    // Frame 1 is already drawn, so a class with a single frame needs no timer.
    if (GETCLASSMAXFRAMES(record.symbolClass) > 1) Timer2->start();
}

// Beside the picture the class type's panel, then the name's; below the
// cursor, kept on the screen, above the cursor near the bottom.
void frmSymbolLibrary::placeToolTip(shell::SymbolToolTip& tip, const QString& classText, const QString& nameText,
                                    int32_t classType) {
    shell::SymbolTipLayout layout;
    layout.picture = QRect(kPictureInset, kPictureInset, kPictureSide, kPictureSide);
    // The widths are measured in this window's font, so they fit the texts as long as the tip
    // draws them in a font of the same width.
    const QFontMetrics metrics(font());
    layout.classPanel = QRect(layout.picture.right() + 1 - kPanelOverlap, kPictureInset,
                              metrics.horizontalAdvance(classText) + kTextPadding, kPictureSide);
    layout.namePanel = QRect(layout.classPanel.right() + 1 - kPanelOverlap, kPictureInset,
                             metrics.horizontalAdvance(nameText) + kTextPadding, kPictureSide);
    // With text advances of 40 and 60 the panels are 52 and 72 wide, and the name panel ends at
    // column 159. The width is 35 + 52 + 72 + 4 = 163, which leaves 3 pixels on the right; the
    // height is 2 * 3 + 35 = 41.
    layout.size = QSize(kPictureSide + layout.classPanel.width() + layout.namePanel.width() + kOuterExtra,
                        2 * kPictureInset + kPictureSide);
    const shell::ClassTypeRecord record = classTypeRecord(classType);
    // The mask keeps the number within 0 to 15, the range of QBColor.
    layout.classBackColor = shell::QBColor(record.backgroundColor & 15);
    layout.classTextColor = shell::QBColor(record.textColor & 15);
    tip.LayOutTip(layout);
    tip.SetPanelTexts(classText, nameText);
    const platform::user::ScreenPoint cursor = platform::user::cursorPosition();
    const QRect screen = screenRect();
    int x = cursor.x - kLeftOfCursor;
    int y = cursor.y + kBelowCursor;
    // On a screen 1920 wide with a tip of 163, a cursor at 1900 gives x = 1895, which would run
    // over the edge, so x becomes 1920 - 163 - 2 = 1755.
    if (x < kLeftmost) {
        x = kLeftmost;
    } else if (x + layout.size.width() > screen.width()) {
        x = screen.width() - layout.size.width() - kRightGap;
    }
    // Two heights up leaves one tip height free above the cursor. With a height of 41 on a screen
    // 1080 high, a cursor at 1000 gives 1040 + 41 = 1081, past 1068, so y becomes 1000 - 82 = 918.
    if (y + layout.size.height() > screen.height() - kBottomGap) y = cursor.y - 2 * layout.size.height();
    tip.ShowTip(QRect(QPoint(x, y), layout.size));
}

void frmSymbolLibrary::Timer2_Timer() {
    // Frames are numbered from 1 and entry 0 of the ranges is not a frame, hence the size less
    // one.
    const int32_t frames = static_cast<int32_t>(Preview.PreviewFrameRanges.size()) - 1;
    const int32_t frame = symbols::NextPreviewFrame(Animation, std::max(frames, 2));
    // The old frame is wiped first. If the next number has no range, drawPreviewFrame returns at
    // once and the picture stays blank for that step.
    if (shell::SymbolToolTip* tip = Program().windows.ToolTipWindow) tip->ClearPicture(previewBackground());
    drawPreviewFrame(frame);
}

void frmSymbolLibrary::drawPreviewFrame(int32_t frame) {
    shell::SymbolToolTip* tip = Program().windows.ToolTipWindow;
    // The size is one more than the last frame number, so a frame equal to it is already out of
    // range. An empty list refuses every frame.
    if (tip == nullptr || frame < 1 || frame >= static_cast<int32_t>(Preview.PreviewFrameRanges.size())) return;
    const symbols::PreviewFrames::Range range = Preview.PreviewFrameRanges[static_cast<size_t>(frame)];
    // The call takes the index of the last command and not the count.
    const auto upperBound = static_cast<int32_t>(Preview.PreviewDrawCommands.size()) - 1;
    DRAWSYMBOLFROMDATALONG(static_cast<int32_t>(tip->PictureDc()), 1, Preview.PreviewDrawCommands.data(), upperBound,
                           range.first, range.last, 1, 1, 0, 1, -1, 0, 1.0f);
}
