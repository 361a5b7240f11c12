// The simulation log pane's toolbar items by id, and its list under the toolbar.

#include "app/forms/shell/simulation_log_pane.h"

#include "app/base/program_state.h"
#include "app/forms/shell/frmMain.h"
#include "app/projects/grid_windows.h"
#include "app/projects/simulation_log_files.h"
#include "app/simulation/simulation_log.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <iterator>

namespace {

using shell::Program;

// A heading opens a drop-down that holds the commands, checks and separators
// after it; a bar separator and the buttons stand on the toolbar itself.
enum class ItemKind { Heading, Command, Check, Separator, BarSeparator, Button };

// One row of the toolbar table. The action is a plain function pointer without an object, so a
// member function can stand here only if it is static, as AskLogMaxLines is.
struct LogToolbarItem {
    const char* caption;
    int32_t id;  // 0 for headings and separators
    ItemKind kind;
    void (*run)();
};

// These three ids are named because ShowLogSettings looks their items up again; it relies on the
// table having a row for each.
constexpr int32_t kStartId = 6;
constexpr int32_t kStopId = 7;
constexpr int32_t kClearAtPowerOnId = 8;
constexpr int32_t kLogSizeSetup = 3;

// The captions keep their blanks.
constexpr LogToolbarItem kItems[] = {
    {"&File", 0, ItemKind::Heading, nullptr},
    {"Open Log File...", 1, ItemKind::Command, projects::LoadSimulationLog},
    {"", 0, ItemKind::Separator, nullptr},
    {"Save Log File...", 2, ItemKind::Command, projects::SaveSimulationLog},
    {"", 0, ItemKind::Separator, nullptr},
    {"Clear Log File...", 3, ItemKind::Command, simulation::ClearSimulationLog},
    {"&Options", 0, ItemKind::Heading, nullptr},
    {"Set Log Size...", 5, ItemKind::Command, SimulationLogPane::AskLogMaxLines},
    {"", 0, ItemKind::Separator, nullptr},
    {" Clear Log When Simulation Starts", kClearAtPowerOnId, ItemKind::Check, simulation::ToggleClearLogAtPowerOn},
    {"", 0, ItemKind::BarSeparator, nullptr},
    {"Start ", kStartId, ItemKind::Button, simulation::StartSimulationLog},
    {"Stop ", kStopId, ItemKind::Button, simulation::StopSimulationLog},
};

QMenu* addDropDown(QToolBar& bar, const char* caption) {
    auto* dropDown = new QMenu(QString::fromLatin1(caption), &bar);
    bar.addAction(dropDown->menuAction());
    // The toolbar makes a button for the menu's action. Instant popup opens the menu on a plain
    // click, with no separate arrow to hit.
    if (auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(dropDown->menuAction()))) {
        button->setPopupMode(QToolButton::InstantPopup);
    }
    return dropDown;
}

} // namespace

SimulationLogPane::SimulationLogPane(frmMain& window) : m_window(window) {
    // The items must exist before ShowLogSettings runs, since its at() throws for an id that is
    // not in the map. The status panel is added after them and so stands at the end of the
    // toolbar.
    buildItems();
    window.ctToolBarSimulationLog->addWidget(window.pnlSimulationLogStatus);
    window.picSimulationLog->installEventFilter(this);
    ShowLogSettings();
}

void SimulationLogPane::buildItems() {
    QToolBar& bar = *m_window.ctToolBarSimulationLog;
    // An action group is exclusive by default, so Start and Stop behave as a pair of which one is
    // down.
    auto* buttons = new QActionGroup(&bar);
    // Null until the first heading, so a heading has to come before any command, check or
    // separator in the table.
    QMenu* dropDown = nullptr;
    for (const LogToolbarItem& row : kItems) {
        const QString caption = QString::fromLatin1(row.caption);
        QAction* item = nullptr;
        switch (row.kind) {
        case ItemKind::Heading: dropDown = addDropDown(bar, row.caption); break;
        case ItemKind::Separator: dropDown->addSeparator(); break;
        case ItemKind::BarSeparator: bar.addSeparator(); break;
        case ItemKind::Command:
        case ItemKind::Check: item = dropDown->addAction(caption); break;
        // The toolbar creates the action and the group returns that same action, so the button
        // belongs to both.
        case ItemKind::Button: item = buttons->addAction(bar.addAction(caption)); break;
        }
        // Headings and separators have no item of their own to connect or to look up later.
        if (item == nullptr) continue;
        item->setCheckable(row.kind == ItemKind::Check || row.kind == ItemKind::Button);
        // triggered comes from the user's choice and not from setChecked, so ShowLogSettings can
        // set the checks without running the commands again.
        connect(item, &QAction::triggered, this, [this, id = row.id] { ctToolBarSimulationLog_Click(id); });
        m_items[row.id] = item;
    }
}

void SimulationLogPane::ctToolBarSimulationLog_Click(int32_t id) {
    // Id 0 is shared by headings and separators, but they have no function, so it finds nothing;
    // an unknown id is ignored likewise.
    const auto row = std::find_if(std::begin(kItems), std::end(kItems),
                                  [id](const LogToolbarItem& item) { return item.id == id && item.run != nullptr; });
    if (row == std::end(kItems)) return;
    row->run();
    // Qt has already flipped the clicked item's check by now. Setting it again from the settings
    // keeps the display true even when the command left the setting unchanged.
    ShowLogSettings();
}

void SimulationLogPane::ShowLogSettings() {
    const shell::ProgramSettings& settings = Program().Settings;
    // Start and Stop are two views of one flag and are always set to opposite states.
    m_items.at(kStartId)->setChecked(settings.simulationLogEnabled != 0);
    m_items.at(kStopId)->setChecked(settings.simulationLogEnabled == 0);
    m_items.at(kClearAtPowerOnId)->setChecked(settings.simulationLogClear != 0);
}

QAction* SimulationLogPane::item(int32_t id) const {
    const auto found = m_items.find(id);
    // Ids that are not in the table, such as 4, give null, so callers have to check the result.
    return found != m_items.end() ? found->second : nullptr;
}

void SimulationLogPane::AskLogMaxLines() {
    const projects::EnteredValue entered = projects::AskForValue(0, 0, 0, kLogSizeSetup, 0);
    // Canceling leaves both the stored limit and the log as they were.
    if (entered.canceled) return;
    // The log keeps at least one line: an entry of 0 or -5 becomes 1.
    const int32_t lines = std::max(entered.value, 1);
    Program().Settings.logMaxLines = lines;
    // Storing the limit alone would not pass it to the log, so it is handed over here as well.
    simulation::ApplyLogMaxLines(lines);
}

void SimulationLogPane::picSimulationLog_Resize() {
    const QRect inner = m_window.picSimulationLog->contentsRect();
    QToolBar* bar = m_window.ctToolBarSimulationLog;
    // The toolbar takes its preferred height and the list gets the rest: 200 high with a toolbar
    // of 30 leaves 170 for the list. In a pane lower than the toolbar the list's height stops at 0
    // instead of going negative.
    const int barHeight = bar->sizeHint().height();
    bar->setGeometry(inner.left(), inner.top(), inner.width(), barHeight);
    m_window.listSimulationLog->setGeometry(inner.left(), inner.top() + barHeight, inner.width(),
                                            std::max(inner.height() - barHeight, 0));
}

bool SimulationLogPane::eventFilter(QObject* watched, QEvent* event) {
    // The toolbar and list are positioned by hand, so they follow the pane only through this
    // event. The event is then passed on, not consumed.
    if (watched == m_window.picSimulationLog && event->type() == QEvent::Resize) picSimulationLog_Resize();
    return QObject::eventFilter(watched, event);
}
