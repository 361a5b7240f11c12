// The action editor's layout on every resize, its place and size kept in the
// main INI file's "Action Assignment" section and on the screen, and its skin.

#include "app/base/form_dialog.h"
#include "app/base/program_state.h"
#include "app/base/settings_keys.h"
#include "app/base/skins.h"
#include "app/base/twips.h"
#include "app/base/window_position_rule.h"
#include "app/forms/simulation/frmPanelButtonAssignment.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

using shell::PixelsToTwips;

namespace {

// Shared by readPlacement and writePlacement: a changed name leaves placements stored earlier
// unread.
constexpr char kPlacementSection[] = "Action Assignment";
// The stored size's least width and height, in pixels.
constexpr int32_t kStoredLeastWidth = 718;
constexpr int32_t kStoredLeastHeight = 530;
// The stored left and top keep this much of the screen to the right and below.
constexpr int32_t kStoredScreenLess = 600;

// Twips.
constexpr int32_t kMargin = 240;
constexpr int32_t kLabelTop = 300;
constexpr int32_t kTextTop = 255;
constexpr int32_t kTextHeight = 315;
constexpr int32_t kTextGap = 150;
constexpr int32_t kSymbolFrameTop = 750;
constexpr int32_t kFrameGap = 240;
// The height outside both frames: 750 above the symbol frame, 240 between the two, and 1065 below
// the action frame. The end buttons use 675 of that last part (300 + 375), which leaves 390 clear
// above them.
constexpr int32_t kBothFramesLess = 2055;
constexpr int32_t kActionFrameLess = 2100;
constexpr int32_t kActionFrameMost = 3900;
constexpr int32_t kListLeft = 260;
constexpr int32_t kListTop = 390;
// Twice kListLeft, so a list keeps the same margin on both sides of its frame.
constexpr int32_t kListNarrower = 520;
constexpr int32_t kSymbolListShorter = 1200;
constexpr int32_t kActionListShorter = 900;
constexpr int32_t kActionsLabelLeft = 270;
constexpr int32_t kActionsLabelAbove = 525;
constexpr int32_t kComboLeft = 1110;
constexpr int32_t kComboWidth = 2475;
constexpr int32_t kAddLeft = 3675;
constexpr int32_t kAddWidth = 2580;
constexpr int32_t kChoiceRowAbove = 555;
constexpr int32_t kListButtonsAbove = 435;
constexpr int32_t kListButtonIndent = 45;
constexpr int32_t kListButtonWidth = 1575;
constexpr int32_t kButtonGap = 300;
constexpr int32_t kButtonHeight = 375;
constexpr int32_t kEndButtonWidth = 1215;
constexpr int32_t kEndButtonsAbove = 300;

// The layout gets sizes by subtraction, which can go below zero in a small window; such a size
// becomes 0.
void placeTwips(QWidget* control, int32_t left, int32_t top, int32_t width, int32_t height) {
    control->setGeometry(TwipsRect(left, top, std::max(width, 0), std::max(height, 0)));
}

void paintList(QListWidget* list) {
    shell::LeaveUnskinned(list);
    QPalette palette = list->palette();
    const std::pair<QPalette::ColorRole, size_t> roles[] = {
        {QPalette::Base, 7},      {QPalette::Highlight, 8}, {QPalette::HighlightedText, 9},
        {QPalette::Text, 10},     {QPalette::AlternateBase, 11}, {QPalette::Mid, 12},
    };
    // Without a colour group, setColor changes the active, inactive and disabled colours alike, so
    // a list keeps its skin when the window loses focus.
    for (const auto& [role, entry] : roles) palette.setColor(role, shell::SkinColour(entry));
    list->setPalette(palette);
}

} // namespace

void frmPanelButtonAssignment::resizeEvent(QResizeEvent* event) {
    FormDialog::resizeEvent(event);
    // Remembering comes before the rule: if the rule then moves or resizes the window, the events
    // this raises remember the corrected place. The layout runs last and so works from the
    // corrected size.
    rememberPlacement();
    enforcePositionRule();
    layOut();
}

// No layout here: the controls' places are relative to the window, so a move leaves them right.
void frmPanelButtonAssignment::moveEvent(QMoveEvent* event) {
    FormDialog::moveEvent(event);
    rememberPlacement();
    enforcePositionRule();
}

void frmPanelButtonAssignment::changeEvent(QEvent* event) {
    FormDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) rememberPlacement();
}

// The frames share the height the label row and the end buttons leave; the
// action frame takes half of it, up to its most.
void frmPanelButtonAssignment::layOut() {
    // Resize events can come before the controls exist, and the lines below use them.
    if (!m_built) return;
    const int32_t width = PixelsToTwips(this->width());
    const int32_t height = PixelsToTwips(this->height());
    labelButtonText->move(TwipsRect(kMargin, kLabelTop, 0, 0).topLeft());
    // Measured from the label's present width, so a wider label pushes the text box right and
    // narrows it; the box's right edge stays kMargin from the window's.
    const int32_t textLeft = kMargin + PixelsToTwips(labelButtonText->width()) + kTextGap;
    placeTwips(Text1, textLeft, kTextTop, width - kMargin - textLeft, kTextHeight);
    const int32_t frameWidth = width - 2 * kMargin;
    // At height 9000 the action frame gets (9000 - 2100) / 2 = 3450 and the symbol frame 9000 -
    // 2055 - 3450 = 3495. From height 9900 on the action frame stays at 3900 and the symbol frame
    // takes all further growth.
    const int32_t actionHeight = std::min((height - kActionFrameLess) / 2, kActionFrameMost);
    const int32_t symbolHeight = height - kBothFramesLess - actionHeight;
    layOutFrame(0, kSymbolFrameTop, symbolHeight, frameWidth);
    layOutFrame(1, kSymbolFrameTop + symbolHeight + kFrameGap, actionHeight, frameWidth);
    std::vector<QPushButton*> ends = {Command1[0], Command1[1]};
    // isHidden tells only of the button's own hiding. isVisible would also be false while the
    // window is not yet shown, and a layout made then would leave the button out.
    if (!Command1[2]->isHidden()) ends.push_back(Command1[2]);
    const auto count = static_cast<int32_t>(ends.size());
    // Centres the row: at width 10000 three buttons take 3 * 1215 + 2 * 300 = 4245 and start at
    // 2877, two take 2730 and start at 3635.
    int32_t left = (width - (count * kEndButtonWidth + (count - 1) * kButtonGap)) / 2;
    for (QPushButton* button : ends) {
        placeTwips(button, left, height - kEndButtonsAbove - kButtonHeight, kEndButtonWidth, kButtonHeight);
        left += kEndButtonWidth + kButtonGap;
    }
}

// A frame with its list, and below the list the action choice (symbol
// frame) or the list buttons (action frame).
void frmPanelButtonAssignment::layOutFrame(int32_t frame, int32_t top, int32_t height, int32_t width) {
    placeTwips(Frame1[static_cast<size_t>(frame)], kMargin, top, width, height);
    const int32_t listWidth = width - kListNarrower;
    if (frame == 0) {
        // Places from here on count from the frame's own corner. In a frame 3495 high the list is
        // 2295 high and ends at 2685, above the choice row at 2940.
        placeTwips(ctList1[0], kListLeft, kListTop, listWidth, height - kSymbolListShorter);
        placeTwips(labelActions, kActionsLabelLeft, height - kActionsLabelAbove, kComboLeft - kActionsLabelLeft,
                   kTextHeight);
        placeTwips(ctcomboActions, kComboLeft, height - kChoiceRowAbove, kComboWidth, kTextHeight);
        placeTwips(cmdAddActions, kAddLeft, height - kChoiceRowAbove, kAddWidth, kButtonHeight);
        return;
    }
    placeTwips(ctList1[1], kListLeft, kListTop, listWidth, height - kActionListShorter);
    int32_t left = kListLeft + kListButtonIndent;
    for (QPushButton* button : Command3) {
        placeTwips(button, left, height - kListButtonsAbove, kListButtonWidth, kButtonHeight);
        left += kListButtonWidth + kButtonGap;
    }
}

// The stored place and size within their limits; a window stored minimised opens normal.
void frmPanelButtonAssignment::readPlacement() {
    using namespace shell::settings;
    const shell::ScreenTwips screen = shell::CurrentScreenTwips();
    const QString file = shell::Program().ApplicationFolders.MainIniFile;
    readKey(file, kPlacementSection, {"Form State", KeyForm::Number, 0, 0, 2}, &m_state, screen);
    // 1 is the minimised state, as rememberPlacement numbers it.
    if (m_state == 1) m_state = 0;
    // Width and height are read before left and top, whose defaults centre the window by them. On
    // a screen 28800 wide with nothing stored, the width is 21600 and the left (28800 - 21600) / 2
    // = 3600.
    readKey(file, kPlacementSection,
            {"Form Width", KeyForm::Number, screen.width * 3 / 4, PixelsToTwips(kStoredLeastWidth), screen.width},
            &m_width, screen);
    readKey(file, kPlacementSection,
            {"Form Height", KeyForm::Number, screen.height * 3 / 4, PixelsToTwips(kStoredLeastHeight), screen.height},
            &m_height, screen);
    readKey(file, kPlacementSection,
            {"Form Left", KeyForm::Number, (screen.width - m_width) / 2, 0, screen.width - kStoredScreenLess},
            &m_left, screen);
    readKey(file, kPlacementSection,
            {"Form Top", KeyForm::Number, (screen.height - m_height) / 2, 0, screen.height - kStoredScreenLess},
            &m_top, screen);
    const QRect placed = TwipsRect(m_left, m_top, m_width, m_height);
    move(placed.topLeft());
    resize(placed.size());
    // Set after the normal place and size, so that the window has them to return to when it leaves
    // the maximised state.
    if (m_state == 2) setWindowState(Qt::WindowMaximized);
}

// Writes the remembered members, not the window's present geometry: closed while maximised, it
// stores state 2 with the last normal place and size.
void frmPanelButtonAssignment::writePlacement() {
    using shell::settings::writeKey;
    const QString file = shell::Program().ApplicationFolders.MainIniFile;
    writeKey(file, kPlacementSection, "Form State", &m_state);
    writeKey(file, kPlacementSection, "Form Width", &m_width);
    writeKey(file, kPlacementSection, "Form Height", &m_height);
    writeKey(file, kPlacementSection, "Form Left", &m_left);
    writeKey(file, kPlacementSection, "Form Top", &m_top);
}

// Place and size are kept from the normal state only; the state always.
void frmPanelButtonAssignment::rememberPlacement() {
    // Events of a hidden or half-built window must not overwrite the placement read from the file.
    if (!m_built || !isVisible()) return;
    // Minimised is tested first, since a window minimised from maximised can carry both states.
    m_state = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    if (m_state != 0) return;
    m_left = PixelsToTwips(x());
    m_top = PixelsToTwips(y());
    m_width = PixelsToTwips(width());
    m_height = PixelsToTwips(height());
}

// At least its least size, at most 8 pixels wider than the screen, and on
// the screen. The window system places a maximised window itself.
void frmPanelButtonAssignment::enforcePositionRule() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (m_enforcingRule || screen == nullptr || !isVisible() || isMaximized() || isMinimized()) return;
    shell::WindowPlacement proposal{x(), y(), width(), height()};
    shell::ApplyWindowPositionRule(proposal, false, screen->size().width(), screen->size().height(), kLeastWidth,
                                   kLeastHeight);
    // A placement that already meets the rule is left alone, so an ordinary move or resize causes
    // no further one.
    if (QRect(proposal.x, proposal.y, proposal.cx, proposal.cy) == QRect(x(), y(), width(), height())) return;
    // The move and resize below can raise moveEvent and resizeEvent, which call this method again;
    // the flag ends that inner call at once. Between the two calls the window may still break the
    // rule.
    m_enforcingRule = true;
    move(proposal.x, proposal.y);
    resize(proposal.cx, proposal.cy);
    m_enforcingRule = false;
}

void frmPanelButtonAssignment::ApplySkin() {
    shell::SkinWindow(this);
    for (QFrame* frame : Frame1) PaintBackground(frame, shell::Program().skin.SkinColors[0]);
    for (QListWidget* list : ctList1) paintList(list);
}
