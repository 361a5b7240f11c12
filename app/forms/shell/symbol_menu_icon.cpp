// The symbol menu icon's timers and press.

#include "app/forms/shell/symbol_menu_icon.h"

#include "app/base/cell_sides.h"
#include "app/base/command_ids.h"
#include "app/base/poll_pause.h"
#include "app/base/program_state.h"
#include "app/base/record_packers.h"
#include "app/base/twips.h"
#include "app/editing/context_menus.h"
#include "app/editing/rung_numbers.h"
#include "app/editing/symbol_commands.h"
#include "app/forms/shell/frmMain.h"
#include "outside/convert/tr10convert.h"
#include "tr10.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>

namespace {

using shell::PixelsToTwips;
using shell::Program;
using shell::TwipsToPixels;

// Shows a small icon with a shadow over the diagram and opens the menu that fits its cell when it
// is pressed. Placing the icon starts the show timer; when that fires the pictures appear and the
// hide timer starts, and either the hide or the leave timer takes them away again. A press works
// from the program's hover record, which must already describe the icon's cell, and picks the menu
// with SymbolIconMenuKind.
constexpr int32_t kHideTimer = 0;
constexpr int32_t kLeaveTimer = 1;
constexpr int32_t kShowTimer = 2;
constexpr int32_t kIcon = 0;
constexpr int32_t kShadow = 1;
constexpr int32_t kWireCell = -1;
constexpr int32_t kPowerPoint = 1;
constexpr int32_t kContactLocationClassType = 13;
constexpr int32_t kLeftTopLineArea = -5;
constexpr int32_t kRightBottomLineArea = -6;
constexpr int32_t kDescriptionArea = -7;

} // namespace

// The order of the tests is the precedence, and 0 means no menu. Symbol -1 in area -7 gets the
// wire number menu, as the wire test comes before the description test, while symbol 5 there gets
// the description menu. Symbol -1 in area -5 gets a line menu, since the line areas are tested
// earlier still.
int32_t SymbolIconMenuKind(int32_t classType, int32_t symbolNumber, int32_t areaCode, int32_t side,
                           bool partOfTransformer) {
    const bool onRung = side == shell::kRungSide;
    using namespace context_commands;
    if (classType == editing::kRungNumberClassType) return kRungNumberMenu;
    if (partOfTransformer) return kTransformerMenu;
    if (classType == kContactLocationClassType) return kContactLocationMenu;
    if (areaCode == kLeftTopLineArea) return onRung ? kRungLeftLineMenu : kColumnTopLineMenu;
    if (areaCode == kRightBottomLineArea) return onRung ? kRungRightLineMenu : kColumnBottomLineMenu;
    if (symbolNumber == kWireCell) return kWireNumberMenu;
    if (areaCode == kDescriptionArea) return kDescriptionMenu;
    if (symbolNumber == kPowerPoint) return kPowerPointMenu;
    // Symbol numbers from 2 up arrive here; 0 and numbers below -1 fall through to no menu.
    if (symbolNumber > kPowerPoint) return kSymbolMenu;
    return 0;
}

SymbolMenuIcon::SymbolMenuIcon(frmMain& window) : m_window(window) {
    for (int32_t n = 0; n < static_cast<int32_t>(window.timerSymbolPopupIcons.size()); ++n) {
        connect(window.timerSymbolPopupIcons[n], &QTimer::timeout, this, [this, n] { timerSymbolPopupIcons_Timer(n); });
    }
    // The shadow gets no filter, so a press on it does not open the menu.
    window.picSymbolPopupIcons[kIcon]->installEventFilter(this);
    Program().windows.MainSymbolMenuIcon = this;
}

SymbolMenuIcon::~SymbolMenuIcon() {
    if (Program().windows.MainSymbolMenuIcon == this) Program().windows.MainSymbolMenuIcon = nullptr;
}

bool SymbolMenuIcon::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched == m_window.picSymbolPopupIcons[kIcon]) {
        picSymbolPopupIcons_MouseDown(kIcon, static_cast<QMouseEvent*>(event)->button());
        // Presses of every button are consumed, although the handler acts on the left one alone.
        return true;
    }
    return false;
}

void SymbolMenuIcon::timerSymbolPopupIcons_Timer(int32_t index) {
    // The hide and leave timers differ in when they are started; both end by hiding the icon.
    if (index != kShowTimer) {
        HideSymbolMenuIcon();
        return;
    }
    // Stopped by hand, so the icon is shown once per placing even if the timer is set to repeat.
    m_window.timerSymbolPopupIcons[kShowTimer]->stop();
    QLabel* icon = m_window.picSymbolPopupIcons[kIcon];
    QLabel* shadow = m_window.picSymbolPopupIcons[kShadow];
    shadow->show();
    icon->show();
    // The icon is raised last and so lies over its shadow.
    shadow->raise();
    icon->raise();
    m_window.timerSymbolPopupIcons[kHideTimer]->start();
}

void SymbolMenuIcon::HideSymbolMenuIcon() {
    // Stops the show timer too, so an icon still waiting to appear does not come up afterwards.
    for (QTimer* timer : m_window.timerSymbolPopupIcons) timer->stop();
    for (QLabel* picture : m_window.picSymbolPopupIcons) picture->hide();
}

void SymbolMenuIcon::picSymbolPopupIcons_MouseDown(int32_t, Qt::MouseButton button) {
    if (button != Qt::LeftButton) return;
    // Lives to the end of the handler and so spans the menu and the command chosen from it.
    const shell::PollPause pollAway(m_window.Timer2[0]);
    // Copied, so the menu and command keep to the pressed cell even if the hover record moves on
    // while events are processed below.
    const shell::HoverCell cell = Program().hover.SymbolIconCell;
    LadIndexCell whole{};
    GETLADINDEX(cell.rung, cell.side, cell.column, &whole);
    const std::optional<LadIndexCellShort> packed = shell::PackLadderCell(whole);
    HideSymbolMenuIcon();
    // Lets the hidden pictures be painted away before the menu opens.
    QCoreApplication::processEvents();
    // A cell that could not be packed, or whose symbol pointer is 0, opens nothing.
    if (packed && packed->symbolPointer != 0) openMenu(cell, *packed);
}

// The symbol menu only records the chosen command; it is carried out here
// once the menu has closed, as after a right click on the cell.
void SymbolMenuIcon::openMenu(const shell::HoverCell& cell, const LadIndexCellShort& packed) {
    const shell::CellInfo& info = Program().hover.SymbolIconInfo;
    const int32_t kind = SymbolIconMenuKind(info.classType, packed.symbolPointer, Program().hover.SymbolIconKind,
                                            cell.side, ISCELLPARTOFXFMR(packed.symbolPointer) != 0);
    if (kind == 0) return;
    editing::ShowDiagramContextMenu(kind, info, cell.pane, cell.rung, cell.side, cell.column);
    if (kind != context_commands::kSymbolMenu) return;
    editing::ExecuteSymbolCommand(Program().menus.ContextCommandParameter, cell.pane, cell.rung, cell.side, cell.column,
                                  packed, info.frame, info.classType, info.symbolClass);
}

// Cancels a pending show as well, so an icon left before it appeared stays hidden.
void SymbolMenuIcon::StartSymbolMenuIconHideDelay() {
    m_window.timerSymbolPopupIcons[kHideTimer]->stop();
    m_window.timerSymbolPopupIcons[kShowTimer]->stop();
    m_window.timerSymbolPopupIcons[kLeaveTimer]->start();
}

// The show timer keeps running, so a pending icon still appears and then starts the hide timer
// afresh.
void SymbolMenuIcon::StopSymbolMenuIconHideTimers() {
    m_window.timerSymbolPopupIcons[kHideTimer]->stop();
    m_window.timerSymbolPopupIcons[kLeaveTimer]->stop();
}

// The position is in twips. Placing again while the show timer runs restarts its wait.
void SymbolMenuIcon::PlaceSymbolMenuIcon(int32_t x, int32_t y) {
    QLabel* icon = m_window.picSymbolPopupIcons[kIcon];
    // Sized first, because the shadow copies the icon's size.
    icon->adjustSize();
    icon->move(TwipsToPixels(x), TwipsToPixels(y));
    // The shadow sits 2 pixels right and down: an icon at 100, 40 has its shadow at 102, 42.
    m_window.picSymbolPopupIcons[kShadow]->setGeometry(QRect(icon->pos() + QPoint(2, 2), icon->size()));
    m_window.timerSymbolPopupIcons[kShowTimer]->start();
}

// True for the shadow as well as the icon; null is neither.
bool SymbolMenuIcon::IsSymbolMenuIcon(const QWidget* window) const {
    const auto& pictures = m_window.picSymbolPopupIcons;
    return window != nullptr && std::find(pictures.begin(), pictures.end(), window) != pictures.end();
}

int32_t SymbolMenuIcon::SymbolMenuIconHeight() const {
    return PixelsToTwips(m_window.picSymbolPopupIcons[kIcon]->height());
}
