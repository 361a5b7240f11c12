// The assignment window's controls and what they do: the tabs and their
// rows, the reaction-type and delay frames, Ok and Cancel; and the window
// opened for a symbol command.

#include "app/forms/simulation/frmAssignment.h"

#include "app/base/dialog_keys.h"
#include "app/base/form_helpers.h"
#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/base/twips.h"
#include "app/forms/simulation/assignment_row_delegate.h"
#include "app/forms/simulation/simulation_windows.h"
#include "app/forms/simulation/tab_rows.h"
#include "app/forms/simulation/time_entry_row.h"
#include "app/simulation/assignment_procedure.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

using shell::Program;
using simulation::AssignmentRow;
using simulation::AssignmentTab;
using simulation::ReactionFrame;
using simulation::kAssignmentTabsPerRow;
using simulation::kAssignmentWindowWidth;

// Named, not anonymous: the forms are compiled in batches.
namespace assignment_window {

// Twips. The tab sets give the window's outer height; the client area is
// the outer size less the borders and the caption.
constexpr int32_t kBorderWidth = 120;
constexpr int32_t kBorderHeight = 405;
constexpr int32_t kMargin = 90;
// The panels along the top end at kPanelTop + kPanelHeight = 90 + 300 = 390, so 480 keeps one
// kMargin free above the tab control. Lower or taller panels need this moved too.
constexpr int32_t kTabControlTop = 480;
constexpr int32_t kTabControlNarrower = 300;
constexpr int32_t kTabPageTop = 60;
constexpr int32_t kPanelTop = 90;
constexpr int32_t kPanelHeight = 300;
constexpr int32_t kCaptionPanelWidth = 1700;
constexpr int32_t kCurrentPanelWidth = 4800;
constexpr int32_t kListAreaInset = 105;
constexpr int32_t kHeaderHeight = 270;
constexpr int32_t kListShorter = 45;
constexpr int32_t kTypeColumnWidth = 2700;
constexpr int32_t kDescriptionColumnWidth = 3900;
constexpr int32_t kFrameBelowList = 30;
// Must hold the option buttons, which end at kOptionTop + kOptionHeight = 300 + 285 = 585 inside
// the frame.
constexpr int32_t kReactionFrameHeight = 690;
constexpr int32_t kOptionTop = 300;
constexpr int32_t kOptionHeight = 285;
constexpr int32_t kDelayFramesBelowTabs = 90;
// Must hold "Manual Reset", which ends at 1050 + 285 = 1335 inside the deactivation frame; the
// activation frame takes the same height so that the two line up.
constexpr int32_t kDelayFrameHeight = 1440;
constexpr int32_t kDelayRowLeft = 240;
constexpr int32_t kDelayRowTop = 300;
constexpr int32_t kManualResetTop = 1050;
constexpr int32_t kManualResetWidth = 2000;
constexpr int32_t kButtonWidth = 1215;
constexpr int32_t kButtonHeight = 375;
constexpr int32_t kButtonGap = 240;
// Counted from the window's outer height, not the client area's. The buttons end 975 - 375 = 600
// above the outer bottom; less kBorderHeight, 405, that leaves 195 twips under them in the client
// area.
constexpr int32_t kButtonsAboveBottom = 975;

// Compared with a row's parentClass in showReactionFrameFor: on the "Relay Cycle" tabs only rows
// of this class let the option be changed.
constexpr int32_t kAlternatingRelayClass = 12;

// The values index Command1 and are the argument of Command1_Click, so their order is that of the
// captions in buildButtons.
enum Button : int32_t { kOk = 0, kCancel = 1 };
// The values index SSFrame1. The deactivation frame comes first in the array although it stands to
// the right of the activation frame in the window.
enum DelayFrame : size_t { kDeactivationFrame = 0, kActivationFrame = 1, kReactionTypeFrame = 2 };

// Takes twips relative to the control's parent. Several callers get a width or height by
// subtraction, so a negative result is laid out as 0 instead of reaching setGeometry.
void place(QWidget* control, int32_t left, int32_t top, int32_t width, int32_t height) {
    control->setGeometry(TwipsRect(left, top, std::max(width, 0), std::max(height, 0)));
}

QLabel* makePanel(const QString& name, const QString& caption, QWidget* parent) {
    auto* panel = new QLabel(caption, parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    return panel;
}

// The number of rows as the window tells it.
QString countText(size_t rows) {
    if (rows == 0) return QStringLiteral("No Items Available");
    if (rows == 1) return QStringLiteral("1 Item Available");
    return QStringLiteral("%1 Items Available").arg(rows);
}

// The reaction-type frame's captions of kinds 1 and 2.
struct ReactionCaptions {
    const char* frame;
    const char* options[2];
};
// Indexed by kind - 1 in SetReactionTypeFrameVisibleStatus, so the order of the rows is part of
// the meaning of the kind numbers. The "&" makes the next letter the button's Alt shortcut.
constexpr ReactionCaptions kReactionCaptions[] = {
    {"Reaction Type", {"&Instantaneous", "&Delayed (Determined by delay setting.)"}},
    {"Relay Cycle", {"Cycle #1", "Cycle #2"}},
};

} // namespace assignment_window

namespace aw = assignment_window;

// The window starts without a caption and with height 0; both come from the tab set in SetTabRow.
// The controls are built before FinishLoad because skinning the window, in ApplySkin, needs
// List1[1] to exist.
frmAssignment::frmAssignment(QWidget* owner)
    : FormDialog("frmAssignment", QString(), kAssignmentWindowWidth - aw::kBorderWidth, 0) {
    // Qt's setParent with a parent alone would turn the dialog into a child widget inside its
    // owner; passing the present flags again keeps it a window of its own.
    setParent(owner, windowFlags());
    buildControls();
    FinishLoad();
    PRV_FormLoaded = 1;
    Program().windows.AssignmentWindow = this;
}

frmAssignment::~frmAssignment() {
    // Needed besides done(): a window that is never run, as when ShowAssignmentWindow finds no
    // tabs, is destroyed without passing through done() and would leave its pointer published.
    shell::LeaveSlot(Program().windows.AssignmentWindow, this);
}

void frmAssignment::buildControls() {
    const char* captions[] = {"Current Assignment:", "", ""};
    for (size_t n = 0; n < SSPanel1.size(); ++n) {
        SSPanel1[n] = aw::makePanel(QStringLiteral("SSPanel1(%1)").arg(n), captions[n], this);
    }
    // Made before the list area for two reasons: Qt's default tab order follows creation, and a
    // sibling made later is stacked above an earlier one, which lets Picture1 cover the tab
    // control's page.
    SSTab1 = new TabRows(this);
    SSTab1->setObjectName("SSTab1");
    connect(SSTab1, &TabRows::Clicked, this, [this](int32_t tab) { SSTab1_Click(tab); });
    buildListArea();
    buildReactionFrame();
    buildDelayFrames();
    buildButtons();
}

void frmAssignment::buildListArea() {
    Picture1 = new QWidget(this);
    Picture1->setObjectName("Picture1");
    // The list area covers the tab control's page: nothing of the tabs may show through its headers.
    Picture1->setAutoFillBackground(true);
    const char* headers[] = {"Type", "Description", "Rung/Col/Position"};
    for (size_t n = 0; n < SSPanel2.size(); ++n) {
        SSPanel2[n] = aw::makePanel(QStringLiteral("SSPanel2(%1)").arg(n), headers[n], Picture1);
        SSPanel2[n]->setFrameShadow(QFrame::Raised);
    }
    for (size_t n = 0; n < List1.size(); ++n) {
        List1[n] = new QListWidget(Picture1);
        List1[n]->setObjectName(QStringLiteral("List1(%1)").arg(n));
        List1[n]->setSelectionMode(QAbstractItemView::SingleSelection);
        List1[n]->setUniformItemSizes(true);
    }
    // Still created and laid out with the other list, so that the index 1 of the row list holds;
    // no rows are put into it.
    List1[0]->hide();
    // The delegate is given the header labels and the list, and LoadListBox asks it for the column
    // widths to which the row texts are cut.
    m_rowDelegate = new AssignmentRowDelegate({SSPanel2[0], SSPanel2[1], SSPanel2[2]}, List1[1]);
    List1[1]->setItemDelegate(m_rowDelegate);
    List1[1]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The signal also comes when code changes the selection, not only the user; m_loading keeps
    // List1_RowChosen quiet while LoadListBox fills the list.
    connect(List1[1], &QListWidget::itemSelectionChanged, this, [this] { List1_RowChosen(); });
    // A double click or Enter on a row is Ok.
    connect(List1[1], &QListWidget::itemActivated, this, [this] { Command1_Click(aw::kOk); });
}

void frmAssignment::buildReactionFrame() {
    SSFrame1[aw::kReactionTypeFrame] = new QGroupBox(this);
    SSFrame1[aw::kReactionTypeFrame]->setObjectName("SSFrame1(2)");
    for (size_t n = 0; n < SSOption1.size(); ++n) {
        SSOption1[n] = new QRadioButton(SSFrame1[aw::kReactionTypeFrame]);
        SSOption1[n]->setObjectName(QStringLiteral("SSOption1(%1)").arg(n));
        // toggled also fires when code checks a button, so showing a row's option runs
        // SSOption1_Chosen too. A change of choice toggles both buttons; the one being unchecked
        // is ignored, so clearing both leaves the row's stored option alone.
        connect(SSOption1[n], &QRadioButton::toggled, this, [this, n](bool checked) {
            if (checked) SSOption1_Chosen(static_cast<int32_t>(n));
        });
    }
    SetReactionTypeFrameVisibleStatus(false, static_cast<int32_t>(ReactionFrame::kReactionType));
}

void frmAssignment::buildDelayFrames() {
    const char* captions[] = {"Delay Before Switch Deactivation", "Delay Before Switch Activation"};
    for (size_t n : {aw::kDeactivationFrame, aw::kActivationFrame}) {
        SSFrame1[n] = new QGroupBox(captions[n], this);
        SSFrame1[n]->setObjectName(QStringLiteral("SSFrame1(%1)").arg(n));
        SSFrame1[n]->hide();
    }
    ActivationDelay = new TimeEntryRow("Text1", "SSPanel1(4)", "Command1(3)", aw::kDelayRowLeft, aw::kDelayRowTop,
                                       SSFrame1[aw::kActivationFrame]);
    DeactivationDelay = new TimeEntryRow("Text2", "SSPanel1(3)", "Command1(4)", aw::kDelayRowLeft,
                                         aw::kDelayRowTop, SSFrame1[aw::kDeactivationFrame]);
    SSCheck1 = new QCheckBox(QStringLiteral("Manual Reset"), SSFrame1[aw::kDeactivationFrame]);
    SSCheck1->setObjectName("SSCheck1");
    aw::place(SSCheck1, aw::kDelayRowLeft, aw::kManualResetTop, aw::kManualResetWidth, aw::kOptionHeight);
    // clicked, unlike toggled, does not fire for setChecked, so Setup can show the stored value
    // without SSCheck1_Click moving the focus.
    connect(SSCheck1, &QCheckBox::clicked, this, [this] { SSCheck1_Click(); });
    connect(ActivationDelay->ClearButton, &QPushButton::clicked, this, [this] { ClearDelayProcedure(1); });
    connect(DeactivationDelay->ClearButton, &QPushButton::clicked, this, [this] { ClearDelayProcedure(2); });
    // Enter walks from the activation boxes to the deactivation boxes, then
    // to Ok, or to the list while Ok waits for a row.
    ActivationDelay->SetAfterLastBox([this] { DeactivationDelay->Boxes[0]->setFocus(); });
    DeactivationDelay->SetAfterLastBox([this] {
        // Asked at the moment Enter is pressed, since Ok is enabled and disabled as rows are
        // selected and tabs change. The cast gives the two branches a common pointer type.
        QWidget* next = Command1[aw::kOk]->isEnabled() ? static_cast<QWidget*>(Command1[aw::kOk]) : List1[1];
        next->setFocus();
    });
}

void frmAssignment::buildButtons() {
    const char* captions[] = {"Ok", "Cancel"};
    for (size_t n = 0; n < Command1.size(); ++n) {
        Command1[n] = MakeButton(QStringLiteral("Command1(%1)").arg(n), captions[n], 0, 0, aw::kButtonWidth,
                                 aw::kButtonHeight, this);
        connect(Command1[n], &QPushButton::clicked, this, [this, n] { Command1_Click(static_cast<int32_t>(n)); });
    }
    shell::SetDialogKeyButtons(this, nullptr, Command1[aw::kCancel]);
}

// Has to run before SetTabRow, which reads m_child and m_relation to find the current assignment,
// the opening tab and the row to select. The delays are filled in once here, so entries typed by
// the user survive a change of tab.
void frmAssignment::Setup(int32_t rung, int32_t side, int32_t column, int32_t classType, int32_t symbolClass,
                          int32_t setType) {
    m_child = {rung, side, column, classType, symbolClass, setType};
    m_relation = simulation::ReadChildRelation(m_child);
    ActivationDelay->ShowSeconds(m_relation.delays.activation);
    DeactivationDelay->ShowSeconds(m_relation.delays.deactivation);
    SSCheck1->setChecked(m_relation.delays.manualReset);
}

const AssignmentTab& frmAssignment::tabAt(int32_t tab) const {
    // An index outside the set is drawn to its nearest end: with three tabs, -1 gives tab 0 and 5
    // gives tab 2. m_tabSet must be set and hold at least one tab, or clamp's upper bound would
    // fall below its lower one.
    return m_tabSet->tabs[static_cast<size_t>(std::clamp(tab, 0, static_cast<int32_t>(m_tabSet->tabs.size()) - 1))];
}

// Hands out a reference into the program's state, so that SSTab1_Click can assign through it and
// the value outlives this window. Each tab set has an entry of its own; m_tabSet must not be null.
int32_t& frmAssignment::lastTabClicked() const {
    return Program().assignmentWindows.LastTabClicked[simulation::AssignmentTabSetIndex(*m_tabSet)];
}

// The tab whose classes hold the parent's class; else the tab last clicked
// in an assignment window of this kind (the kinds' tabs differ), or the first.
int32_t frmAssignment::openingTab(int32_t parentClass) const {
    const auto tabs = m_tabSet->tabs;
    const auto holding = std::find_if(tabs.begin(), tabs.end(), [parentClass](const AssignmentTab& tab) {
        return simulation::ClassListHolds(tab.classes, parentClass);
    });
    // A parent class of 0 or less means there is no parent to look for, and the search result is
    // then ignored.
    if (parentClass > 0 && holding != tabs.end()) return static_cast<int32_t>(holding - tabs.begin());
    const int32_t last = lastTabClicked();
    // The remembered index is checked against this set: with three tabs, 2 is reopened, while -1
    // or 3 falls back to the first tab.
    return last >= 0 && last < static_cast<int32_t>(tabs.size()) ? last : 0;
}

// The order of the steps counts. The tab control is laid out first because the delay frames and
// the list area take their left edge and width from it; the panels are placed before the current
// assignment is cut to its panel's width; and the list area is laid out before LoadListBox fits
// the rows to its columns.
void frmAssignment::SetTabRow(int32_t classType, int32_t setType) {
    m_tabSet = simulation::AssignmentTabSetFor(classType, setType);
    // Returns before any tab is made, so SSTab1 keeps no tabs; ShowAssignmentWindow takes that as
    // the sign not to open the window.
    if (m_tabSet == nullptr) return;
    setWindowTitle(m_tabSet->caption);
    SetClientTwips(clientWidth(), m_tabSet->windowHeight - aw::kBorderHeight);
    layOutTabControl();
    layOutPanelsAndButtons();
    layOutDelayFrames();
    const simulation::CurrentAssignment current = simulation::ReadCurrentAssignment(m_child, m_relation);
    SSPanel2[0]->setText(current.header);
    // Set before the tab control is told, so that a click reported for this same tab would be
    // dropped by SSTab1_Click as already shown.
    m_shownTab = openingTab(current.parentClass);
    SSTab1->SetTab(m_shownTab);
    showReactionFrameOf(m_shownTab);
    layOutListArea(m_shownTab);
    SSTab1->setEnabled(true);
    LoadListBox(m_shownTab, setType);
    QLabel* shown = SSPanel1[2];
    // The frame is drawn on both sides inside the label, so twice its width is not available to
    // the text.
    shown->setText(shell::FitTextToWidth(shown, current.text, shown->width() - 2 * shown->frameWidth()));
}

int32_t frmAssignment::clientWidth() { return kAssignmentWindowWidth - aw::kBorderWidth; }

// The tabs of the set, the rows of tabs as high as the list area's top leaves them.
void frmAssignment::layOutTabControl() {
    QStringList captions;
    for (const AssignmentTab& tab : m_tabSet->tabs) captions << tab.caption;
    SSTab1->SetTabs(captions, kAssignmentTabsPerRow);
    const int32_t width = kAssignmentWindowWidth - aw::kTabControlNarrower;
    // Centred in the client area: the client is 120 narrower than the window and the tab control
    // 300 narrower, so (300 - 120) / 2 = 90 twips, one kMargin, stay free on each side whatever
    // the window's width.
    aw::place(SSTab1, (clientWidth() - width) / 2, aw::kTabControlTop, width, m_tabSet->tabControlHeight);
    // What lies between the control's top and the list, less kTabPageTop, is shared among the rows
    // of tabs. With listTop at 1200 that is 1200 - 480 - 60 = 660 twips, or 330 for each of two
    // rows. Rows() is the divisor, so SetTabs must have been called with at least one tab.
    const int32_t tabsHeight = m_tabSet->listTop - aw::kTabControlTop - aw::kTabPageTop;
    SSTab1->SetTabHeight(shell::TwipsToPixels(tabsHeight / SSTab1->Rows()));
}

// The current assignment across the top; Ok and Cancel a fixed height above the bottom.
void frmAssignment::layOutPanelsAndButtons() {
    using namespace assignment_window;
    const int32_t width = clientWidth();
    place(SSPanel1[0], kMargin, kPanelTop, kCaptionPanelWidth, kPanelHeight);
    place(SSPanel1[2], kMargin * 2 + kCaptionPanelWidth, kPanelTop, kCurrentPanelWidth, kPanelHeight);
    // The first two panels have fixed widths and this one takes the rest: it starts at 3 * 90 +
    // 1700 + 4800 = 6770 and ends one margin before the client's right edge.
    const int32_t countLeft = kMargin * 3 + kCaptionPanelWidth + kCurrentPanelWidth;
    place(SSPanel1[1], countLeft, kPanelTop, width - countLeft - kMargin, kPanelHeight);
    const int32_t buttonsTop = m_tabSet->windowHeight - kButtonsAboveBottom;
    // Half the gap lies on each side of the centre line: Ok ends 120 twips left of it and Cancel
    // starts 120 right of it.
    place(Command1[kOk], width / 2 - kButtonWidth - kButtonGap / 2, buttonsTop, kButtonWidth, kButtonHeight);
    place(Command1[kCancel], width / 2 + kButtonGap / 2, buttonsTop, kButtonWidth, kButtonHeight);
}

// The two delay frames side by side under the tab control, where the set shows them.
void frmAssignment::layOutDelayFrames() {
    using namespace assignment_window;
    const int32_t top = kTabControlTop + m_tabSet->tabControlHeight + kDelayFramesBelowTabs;
    // Read back from the control's pixels instead of being worked out again, so that the frames
    // follow the edges where the tab control really is after rounding.
    const int32_t left = shell::PixelsToTwips(SSTab1->x());
    // One margin is taken out before halving: a tab control 9090 wide gives two frames of 4500,
    // the second starting 4590 to the right of the first.
    const int32_t width = (shell::PixelsToTwips(SSTab1->width()) - kMargin) / 2;
    place(SSFrame1[kActivationFrame], left, top, width, kDelayFrameHeight);
    place(SSFrame1[kDeactivationFrame], left + width + kMargin, top, width, kDelayFrameHeight);
    for (size_t n : {kDeactivationFrame, kActivationFrame}) SSFrame1[n]->setVisible(m_tabSet->delayFramesShown);
}

// The reaction-type frame of the tab's kind, hidden on tabs without one.
void frmAssignment::showReactionFrameOf(int32_t tab) {
    const ReactionFrame kind = tabAt(tab).reactionFrame;
    SetReactionTypeFrameVisibleStatus(kind != ReactionFrame::kHidden, static_cast<int32_t>(kind));
}

// The row list's area for the tab, with the reaction-type frame under it
// where the tab shows one.
void frmAssignment::layOutListArea(int32_t tab) {
    using namespace assignment_window;
    const bool withFrame = tabAt(tab).reactionFrame != ReactionFrame::kHidden;
    // The tab set holds both heights, as the list has to be shorter where the reaction-type frame
    // needs the room under it.
    const int32_t height = withFrame ? m_tabSet->listHeightAboveFrame : m_tabSet->listHeight;
    const int32_t left = shell::PixelsToTwips(SSTab1->x()) + kListAreaInset;
    const int32_t width = shell::PixelsToTwips(SSTab1->width()) - 2 * kListAreaInset;
    place(Picture1, left, m_tabSet->listTop, width, height);
    place(SSPanel2[0], 0, 0, kTypeColumnWidth, kHeaderHeight);
    place(SSPanel2[1], kTypeColumnWidth, 0, kDescriptionColumnWidth, kHeaderHeight);
    place(SSPanel2[2], kTypeColumnWidth + kDescriptionColumnWidth, 0,
          width - kTypeColumnWidth - kDescriptionColumnWidth, kHeaderHeight);
    // The lists get what the header and a small rest leave: of an area 3000 high, 3000 - 270 - 45
    // = 2685.
    for (QListWidget* list : List1) place(list, 0, kHeaderHeight, width, height - kHeaderHeight - kListShorter);
    const int32_t frameTop = m_tabSet->listTop + height + kFrameBelowList;
    place(SSFrame1[kReactionTypeFrame], left, frameTop, width, kReactionFrameHeight);
    // The first button starts 180 from the left and ends at the middle, where the second starts;
    // the second ends 180 before the right edge.
    const int32_t optionWidth = width / 2 - kMargin * 2;
    place(SSOption1[0], kMargin * 2, kOptionTop, optionWidth, kOptionHeight);
    place(SSOption1[1], width / 2, kOptionTop, optionWidth, kOptionHeight);
}

void frmAssignment::LoadListBox(int32_t tab, int32_t setType) {
    if (m_tabSet == nullptr) return;
    // Until the end of the function selection changes are ignored by List1_RowChosen;
    // showRowStates sets the controls instead, with the child's stored mode in place of the row's
    // own option.
    m_loading = true;
    m_child.setType = setType;
    // The mode is read again at each load; without an assignment, index 0 or less, the one read in
    // Setup stays.
    if (m_relation.assignmentIndex > 0) m_relation.mode = GETLADASSIGNMENTMODE(m_relation.assignmentIndex);
    List1[1]->clear();
    // From here on row n of List1[1] is m_rows[n]. The other methods index m_rows with the
    // selected list row, so the two must be filled in the same order and never sorted or filtered
    // apart.
    m_rows = simulation::ListAssignmentRows(m_child, tabAt(tab).classes);
    // The rows are counted before they are fitted: many narrow the last column.
    for (size_t n = 0; n < m_rows.size(); ++n) List1[1]->addItem(QString());
    const std::array<int32_t, 3> widths = m_rowDelegate->ColumnWidths();
    for (size_t n = 0; n < m_rows.size(); ++n) List1[1]->item(static_cast<int>(n))->setText(rowText(m_rows[n], widths));
    const int32_t current = simulation::CurrentRelationRow(m_rows, m_child, m_relation);
    // A negative result means that the child's relation is not among this tab's rows: nothing is
    // selected, and showRowStates then disables Ok and the delay frames.
    if (current >= 0) List1[1]->setCurrentRow(current);
    showRowStates(tab, current);
    showCount();
    m_loading = false;
}

// The three columns fitted to their widths and joined by "|"; each is on one
// line without double blanks already.
QString frmAssignment::rowText(const AssignmentRow& row, const std::array<int32_t, 3>& widths) const {
    const QListWidget* list = List1[1];
    const auto fit = [list](const QString& text, int32_t width) {
        return text.isEmpty() ? text : shell::FitTextToWidth(list, text, width);
    };
    // The tail is measured first and its width kept free, so only the description before it is
    // cut: in a column 260 pixels wide, a tail of 60 leaves 200 for the description.
    const int32_t tailWidth = list->fontMetrics().horizontalAdvance(row.descriptionTail);
    // The mark of the current row is added after the fitting, so shortening a long type cannot cut
    // it off.
    const QString type = fit(row.type, widths[0]) + (row.current ? "* " : "");
    const QString description = fit(row.description, widths[1] - tailWidth) + row.descriptionTail;
    return type + "|" + description + "|" + fit(row.position, widths[2]);
}

int32_t frmAssignment::selectedRow() const {
    // Asks for the selection and not for the current row, because a Qt list can have a current row
    // that is not selected. The -1 for none is what the callers test before they index m_rows.
    const QList<QListWidgetItem*> selected = List1[1]->selectedItems();
    return selected.isEmpty() ? -1 : List1[1]->row(selected.front());
}

void frmAssignment::showRowStates(int32_t tab, int32_t row) {
    const AssignmentTab& shown = tabAt(tab);
    if (row < 0) {
        Command1[aw::kOk]->setEnabled(false);
        SetDelayOnFrameEnableStatus(false);
        SetDelayOffFrameEnableStatus(false);
        SetReactionTypeFrameEnableStatus(false, -1);
        // Has to follow the disabling above, which clears both options. No row is selected here,
        // so SSOption1_Chosen stores nothing.
        if (shown.firstOptionWhenUnselected) SSOption1[0]->setChecked(true);
        return;
    }
    Command1[aw::kOk]->setEnabled(true);
    SetDelayOnFrameEnableStatus(true);
    showReactionFrameFor(tab, row, m_relation.mode);
    enableDeactivationByManualReset();
}

// Shown and enabled on the tabs of relays with contacts of two kinds, on
// alternating relays only for the two-wire one; the option is the row's.
void frmAssignment::showReactionFrameFor(int32_t tab, int32_t row, int32_t option) {
    const ReactionFrame kind = tabAt(tab).reactionFrame;
    // Leaves before m_rows is looked at; the row must be a valid index only for tabs with the
    // frame.
    if (kind == ReactionFrame::kHidden) {
        SetReactionTypeFrameVisibleStatus(false, 0);
        return;
    }
    SetReactionTypeFrameVisibleStatus(true, static_cast<int32_t>(kind));
    // A "Reaction Type" tab enables the options for each row; a "Relay Cycle" tab does so for a
    // row of parent class 12 and not, say, for one of class 11.
    const bool enabled = kind == ReactionFrame::kReactionType ||
                         m_rows[static_cast<size_t>(row)].parentClass == aw::kAlternatingRelayClass;
    SetReactionTypeFrameEnableStatus(enabled, option);
    // Repeats the choice after the call above because disabling clears both buttons: a row whose
    // option cannot be changed still shows it. Any option other than 1 shows as the first.
    SSOption1[static_cast<size_t>(option == 1 ? 1 : 0)]->setChecked(true);
}

// The deactivation delay is entered unless "Manual Reset" is checked: then
// only its boxes, header and Clear wait.
void frmAssignment::enableDeactivationByManualReset() {
    // Enables the whole frame with its entry row, which the next line disables again if the box is
    // checked. In the other order the check would have no effect.
    SetDelayOffFrameEnableStatus(true);
    DeactivationDelay->setEnabled(!SSCheck1->isChecked());
}

void frmAssignment::showCount() { SSPanel1[1]->setText(aw::countText(m_rows.size())); }

void frmAssignment::SetReactionTypeFrameVisibleStatus(bool visible, int32_t kind) {
    // Guards the index into kReactionCaptions; a hidden kind passes through here without touching
    // the captions.
    if (kind == 1 || kind == 2) {
        const aw::ReactionCaptions& captions = aw::kReactionCaptions[kind - 1];
        SSFrame1[aw::kReactionTypeFrame]->setTitle(captions.frame);
        for (size_t n = 0; n < SSOption1.size(); ++n) SSOption1[n]->setText(captions.options[n]);
    }
    SSFrame1[aw::kReactionTypeFrame]->setVisible(visible);
}

void frmAssignment::SetReactionTypeFrameEnableStatus(bool enabled, int32_t option) {
    SSFrame1[aw::kReactionTypeFrame]->setEnabled(enabled);
    for (QRadioButton* each : SSOption1) each->setEnabled(enabled);
    if (enabled && (option == 0 || option == 1)) SSOption1[static_cast<size_t>(option)]->setChecked(true);
    if (enabled) return;
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
    // lifted while each button is cleared and then restored for the user's next choice.
    for (QRadioButton* each : SSOption1) {
        each->setAutoExclusive(false);
        each->setChecked(false);
        each->setAutoExclusive(true);
    }
}

void frmAssignment::SetDelayOnFrameEnableStatus(bool enabled) {
    SSFrame1[aw::kActivationFrame]->setEnabled(enabled);
    // A widget that was disabled by its own call stays disabled when its parent is enabled again,
    // so the row is switched along with its frame. The deactivation side does the same with its
    // check box.
    ActivationDelay->setEnabled(enabled);
}

void frmAssignment::SetDelayOffFrameEnableStatus(bool enabled) {
    SSFrame1[aw::kDeactivationFrame]->setEnabled(enabled);
    DeactivationDelay->setEnabled(enabled);
    SSCheck1->setEnabled(enabled);
}

void frmAssignment::ClearDelayProcedure(int32_t which) {
    ::ClearDelayProcedure(which, *ActivationDelay, *DeactivationDelay);
}

void frmAssignment::SSTab1_Click(int32_t tab) {
    // The null test also protects lastTabClicked and tabAt, which use m_tabSet unchecked.
    if (!SSTab1->isEnabled() || tab == m_shownTab || m_tabSet == nullptr) return;
    m_shownTab = tab;
    // Recorded for clicks only: a tab opened because it holds the parent's class does not replace
    // the user's last choice.
    lastTabClicked() = tab;
    // With the list empty no row is selected, so option changes made while the new tab is set up
    // cannot be written into the old tab's m_rows.
    List1[1]->clear();
    showReactionFrameOf(tab);
    layOutListArea(tab);
    LoadListBox(tab, simulation::kAssignmentSet);
}

void frmAssignment::List1_RowChosen() {
    const int32_t row = selectedRow();
    if (m_loading || row < 0) return;
    Command1[aw::kOk]->setEnabled(true);
    SetDelayOnFrameEnableStatus(true);
    enableDeactivationByManualReset();
    const AssignmentTab& shown = tabAt(m_shownTab);
    if (shown.reactionFrame == ReactionFrame::kHidden) {
        SetReactionTypeFrameEnableStatus(false, -1);
        return;
    }
    // Unlike LoadListBox, which shows the child's mode, this shows the option kept in the chosen
    // row.
    showReactionFrameFor(m_shownTab, row, m_rows[static_cast<size_t>(row)].option);
}

void frmAssignment::SSOption1_Chosen(int32_t index) {
    const int32_t row = selectedRow();
    // Kept in the row, so moving to another row and back brings the choice out again, and
    // AssignmentProcedure stores it with the row. Loading a tab builds the rows anew and drops
    // such choices.
    if (row >= 0) m_rows[static_cast<size_t>(row)].option = index;
}

// Checked, the deactivation delay waits (its frame and the check box stay)
// and the focus goes on to Ok; unchecked, its first box takes the focus.
void frmAssignment::SSCheck1_Click() {
    const bool manualReset = SSCheck1->isChecked();
    // Comes before setFocus, since a disabled box cannot take the focus.
    DeactivationDelay->setEnabled(!manualReset);
    if (!manualReset) {
        DeactivationDelay->Boxes[0]->setFocus();
    } else if (Command1[aw::kOk]->isEnabled() && Command1[aw::kOk]->isVisible()) {
        Command1[aw::kOk]->setFocus();
    }
}

void frmAssignment::AssignmentProcedure() {
    const int32_t row = selectedRow();
    if (row < 0) return;
    const AssignmentRow& chosen = m_rows[static_cast<size_t>(row)];
    // Both times are handed over whatever the state of their controls, also the deactivation time
    // that waits while "Manual Reset" is checked; the flag goes with them.
    const simulation::ReactionDelays delays{ActivationDelay->Seconds(), DeactivationDelay->Seconds(),
                                            SSCheck1->isChecked()};
    simulation::AssignmentProcedure(m_child, {chosen.cell, chosen.parentClass, chosen.option}, delays);
}

// Ok with no row selected is Cancel.
void frmAssignment::Command1_Click(int32_t index) {
    // Double click and Enter on a row arrive here as kOk too. The choice is stored before accept()
    // closes the window.
    if (index == aw::kOk && selectedRow() >= 0) {
        AssignmentProcedure();
        accept();
        return;
    }
    reject();
}

void frmAssignment::ApplySkin() {
    shell::SkinWindow(this);
    // Follows SkinWindow so that the list, whose rows the delegate draws, is taken out again after
    // the whole window was skinned.
    shell::LeaveUnskinned(List1[1]);
}

int32_t frmAssignment::HelpContextID() const { return m_tabSet != nullptr ? m_tabSet->helpTopic : 0; }

int32_t frmAssignment::CurrentTab() const { return SSTab1->Tab(); }

// accept() and reject() both end here in Qt. The window is withdrawn from the program's state and
// hidden before the base class finishes the dialog, so nothing finds a closing window through the
// slot.
void frmAssignment::done(int result) {
    PRV_FormLoaded = 0;
    Program().windows.AssignmentWindow = nullptr;
    hide();
    FormDialog::done(result);
}

namespace simulation {

void SimulationWindows::ShowAssignmentWindow(int32_t rung, int32_t side, int32_t column, int32_t classType,
                                             int32_t symbolClass, int32_t setType) {
    frmAssignment window;
    window.Setup(rung, side, column, classType, symbolClass, setType);
    window.SetTabRow(classType, setType);
    // Leaving here destroys the window unshown. Otherwise exec() blocks until Ok or Cancel; its
    // result is not needed, because Command1_Click has already stored the choice by then.
    if (window.SSTab1->Tabs() == 0) return;
    window.exec();
}

} // namespace simulation
