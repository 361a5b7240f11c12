// The multi-position contact logic window: its controls, the contact rows
// with their position ticks, Set All, Clear All, Ok and Cancel; and the
// simulation windows' way of showing it for a control head.

#include "app/forms/simulation/frmMPContactLogic.h"

#include "app/base/dialog_keys.h"
#include "app/forms/simulation/simulation_windows.h"
#include "app/simulation/multi_position_contacts.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace mp_contact_logic {

using simulation::kMostSelectorPositions;

// Position numbers start at 1 but columns and bits count from 0: position 1 is bit 0 in column 2,
// position 3 is bit 2 in column 4.
enum Column : int { kDescriptionColumn = 0, kPlaceColumn = 1, kFirstPositionColumn = 2 };
enum EndButton : int32_t { kOk = 0, kCancel = 1 };

// Twips.
constexpr int32_t kWidth = 8520;
constexpr int32_t kHeight = 5295;
constexpr int32_t kMargin = 180;
constexpr int32_t kPanelHeight = 330;
constexpr int32_t kHeadCaptionWidth = 1350;
constexpr int32_t kHeadWidth = 4110;
// The head's description panel ends at 180 + 1350 + 4110 = 5640, which leaves 120 twips before the
// count.
constexpr int32_t kCountLeft = 5760;
constexpr int32_t kHeaderTop = 675;
// The list starts at 1005, directly under the header panels, so that they read as its upper
// header.
constexpr int32_t kListTop = kHeaderTop + kPanelHeight;
constexpr int32_t kListHeight = 3165;
constexpr int32_t kDescriptionWidth = 2760;
constexpr int32_t kPlaceWidth = 1740;
// Eight positions take 3360 twips; with the 4500 of the two text columns that makes 7860 of the
// list's 8160, so the full set of columns fits in the width.
constexpr int32_t kPositionWidth = 420;
constexpr int32_t kButtonWidth = 1215;
constexpr int32_t kButtonHeight = 375;
constexpr int32_t kButtonGap = 150;
constexpr int32_t kButtonTop = kListTop + kListHeight + 240;

QString contactCountText(int32_t count) {
    if (count <= 0) return QStringLiteral("No Contacts Assigned");
    if (count == 1) return QStringLiteral("1 Contact Assigned");
    return QString::number(count) + QStringLiteral(" Contacts Assigned");
}

QLabel* makePanel(const QString& name, const QString& caption, const QRect& place, QWidget* parent) {
    auto* panel = new QLabel(caption, parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAlignment(Qt::AlignCenter);
    panel->setGeometry(place);
    return panel;
}

QTableWidgetItem* textItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // Leaves out the editable and checkable flags, so these cells can be selected but not changed.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

QTableWidgetItem* positionItem(bool ticked) {
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    // The state is set for an unticked position too: a table cell shows a check box only once it
    // has a check state.
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    return item;
}

// Goes through TwipsRect so that column widths are converted just as the controls' places are.
int pixels(int32_t twips) { return TwipsRect(0, 0, twips, 0).width(); }

} // namespace mp_contact_logic

frmMPContactLogic::frmMPContactLogic()
    : FormDialog("frmMPContactLogic", "Multi-Position Switch Contact Configuration",
                 mp_contact_logic::kWidth, mp_contact_logic::kHeight) {
    buildPanels();
    // The panels and the list must exist before Setup, which fills them. buildButtons comes after
    // buildList because it ends with SetItemButtons, which asks the list for its selection.
    buildList();
    buildButtons();
    FinishLoad();
    PRV_FormLoaded = 1;
}

void frmMPContactLogic::buildPanels() {
    using namespace mp_contact_logic;
    const int32_t listWidth = kWidth - 2 * kMargin;
    const int32_t contactsWidth = kDescriptionWidth + kPlaceWidth;
    // The places and the captions below are matched to SSPanel1 by index, so both arrays need an
    // entry for each of its five panels. The empty captions belong to the panels that Setup fills.
    const QRect places[] = {
        TwipsRect(kMargin, kMargin, kHeadCaptionWidth, kPanelHeight),
        TwipsRect(kMargin + kHeadCaptionWidth, kMargin, kHeadWidth, kPanelHeight),
        TwipsRect(kCountLeft, kMargin, kWidth - kMargin - kCountLeft, kPanelHeight),
        TwipsRect(kMargin, kHeaderTop, contactsWidth, kPanelHeight),
        TwipsRect(kMargin + contactsWidth, kHeaderTop, listWidth - contactsWidth, kPanelHeight),
    };
    const QString captions[] = {"Control Head:", "", "", "Contacts", ""};
    for (size_t i = 0; i < SSPanel1.size(); ++i) {
        SSPanel1[i] = makePanel(QStringLiteral("SSPanel1(%1)").arg(i), captions[i], places[i], this);
    }
    SSPanel1[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SSPanel1[0]->setIndent(4);
}

void frmMPContactLogic::buildList() {
    using namespace mp_contact_logic;
    // Columns for the highest number of positions are made once; Setup hides those the head does
    // not have instead of changing the count.
    ctList1 = new QTableWidget(0, kFirstPositionColumn + kMostSelectorPositions, this);
    ctList1->setObjectName("ctList1");
    ctList1->setGeometry(TwipsRect(kMargin, kListTop, kWidth - 2 * kMargin, kListHeight));
    // Whole-row, single selection is what lets tickSelectedRow take the row from the first
    // selected item.
    ctList1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ctList1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Stops text editing only; the position cells can still be ticked because their items are
    // user-checkable.
    ctList1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ctList1->setWordWrap(false);
    ctList1->verticalHeader()->hide();
    QStringList headers{"Description", "Rung,Col,Position"};
    for (int32_t position = 1; position <= kMostSelectorPositions; ++position) headers << QString::number(position);
    ctList1->setHorizontalHeaderLabels(headers);
    QHeaderView* header = ctList1->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setHighlightSections(false);
    header->resizeSection(kDescriptionColumn, pixels(kDescriptionWidth));
    header->resizeSection(kPlaceColumn, pixels(kPlaceWidth));
    for (int32_t position = 0; position < kMostSelectorPositions; ++position) {
        header->resizeSection(kFirstPositionColumn + position, pixels(kPositionWidth));
    }
    // The handler goes over Command2, whose buttons do not exist yet at this point. No selection
    // can change before then, as the list has no rows until Setup.
    connect(ctList1, &QTableWidget::itemSelectionChanged, this, [this] { SetItemButtons(); });
}

void frmMPContactLogic::buildButtons() {
    using namespace mp_contact_logic;
    const char* setCaptions[] = {"Set All", "Clear All"};
    for (size_t i = 0; i < Command2.size(); ++i) {
        const auto left = kMargin + static_cast<int32_t>(i) * (kButtonWidth + kButtonGap);
        Command2[i] = MakeButton(QStringLiteral("Command2(%1)").arg(i), setCaptions[i], left, kButtonTop,
                                 kButtonWidth, kButtonHeight, this);
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { tickSelectedRow(i == 0); });
    }
    const char* endCaptions[] = {"Ok", "Cancel"};
    for (size_t i = 0; i < Command1.size(); ++i) {
        // Counts back from the right margin: Ok starts at 5760 and Cancel at 7125, one button and
        // one gap further on.
        const auto left = kWidth - kMargin - (2 - static_cast<int32_t>(i)) * kButtonWidth -
                          (1 - static_cast<int32_t>(i)) * kButtonGap;
        Command1[i] = MakeButton(QStringLiteral("Command1(%1)").arg(i), endCaptions[i], left, kButtonTop,
                                 kButtonWidth, kButtonHeight, this);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(static_cast<int32_t>(i)); });
    }
    shell::SetDialogKeyButtons(this, nullptr, Command1[kCancel]);
    SetItemButtons();
}

void frmMPContactLogic::Setup(int32_t rung, int32_t side, int32_t column) {
    using namespace mp_contact_logic;
    const simulation::SelectorHead head = simulation::ReadSelectorHead(rung, side, column);
    // Kept for Ok, which stores the ticks under this number and not under the cell's rung, side
    // and column.
    m_parent = head.parent;
    SSPanel1[1]->setText(head.description);
    SSPanel1[2]->setText(contactCountText(head.contactCount));
    SSPanel1[4]->setText(QStringLiteral("Selector Positions (%1 total)").arg(head.positions));
    // Drops the rows of an earlier call, so that a second Setup replaces the list and does not add
    // to it.
    ctList1->setRowCount(0);
    // The rows keep the order of the head's contacts. tickedPositions returns its bytes in row
    // order with nothing else to tell the contacts apart, so the list must not be sorted.
    for (const simulation::SelectorContact& contact : head.contacts) {
        const int row = ctList1->rowCount();
        ctList1->insertRow(row);
        ctList1->setItem(row, kDescriptionColumn, textItem(contact.description));
        ctList1->setItem(row, kPlaceColumn, textItem(contact.place));
        for (int32_t k = 0; k < kMostSelectorPositions; ++k) {
            // Bit k stands for position k + 1: a value of 5, binary 101, ticks positions 1 and 3.
            // Hidden columns get an item as well, since tickedPositions reads every position
            // column without a null check.
            ctList1->setItem(row, kFirstPositionColumn + k, positionItem(((contact.positions >> k) & 1) != 0));
        }
    }
    for (int32_t k = 0; k < kMostSelectorPositions; ++k) {
        // With 4 positions, k from 4 to 7 is hidden, which leaves columns 1 to 4. The hidden
        // columns are thus always the last ones, as tickSelectedRow expects.
        ctList1->setColumnHidden(kFirstPositionColumn + k, k >= head.positions);
    }
    SetItemButtons();
}

void frmMPContactLogic::SetItemButtons() {
    const bool selected = !ctList1->selectedItems().isEmpty();
    for (QPushButton* button : Command2) button->setEnabled(selected);
}

// The selected row's positions up to the first hidden column.
void frmMPContactLogic::tickSelectedRow(bool ticked) {
    using namespace mp_contact_logic;
    const QList<QTableWidgetItem*> selected = ctList1->selectedItems();
    // Also guards the call to front, which must not be made on an empty list.
    if (selected.isEmpty()) return;
    const int row = selected.front()->row();
    for (int column = kFirstPositionColumn; column < ctList1->columnCount(); ++column) {
        // Ending at the first hidden column is enough because no visible position follows it.
        if (ctList1->isColumnHidden(column)) break;
        ctList1->item(row, column)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
}

// Each row's ticks as position bits; a hidden column counts as not ticked.
std::vector<uint8_t> frmMPContactLogic::tickedPositions() const {
    using namespace mp_contact_logic;
    // One byte for each contact, in row order; a list without rows gives an empty vector.
    std::vector<uint8_t> positions;
    for (int row = 0; row < ctList1->rowCount(); ++row) {
        uint8_t bits = 0;
        for (int32_t k = 0; k < kMostSelectorPositions; ++k) {
            const int column = kFirstPositionColumn + k;
            const bool ticked = ctList1->item(row, column)->checkState() == Qt::Checked;
            // Ticks at positions 1 and 3 give 1 | 4 = 5. A bit above the head's number of
            // positions shows as a tick in a hidden column and is dropped here, so Ok does not
            // hand it back to the store.
            if (ticked && !ctList1->isColumnHidden(column)) bits |= static_cast<uint8_t>(1u << k);
        }
        positions.push_back(bits);
    }
    return positions;
}

void frmMPContactLogic::Command1_Click(int32_t index) {
    using namespace mp_contact_logic;
    if (index == kOk) {
        // The ticks are read and stored while the window is still open. Cancel goes past this, so
        // ticks changed in the list have no effect outside it.
        simulation::StoreContactPositions(m_parent, tickedPositions());
        accept();
    } else {
        reject();
    }
}

void frmMPContactLogic::ApplySkin() { shell::SkinWindow(this); }

void frmMPContactLogic::done(int result) {
    // Runs for Ok and Cancel alike, since accept and reject both come through done.
    PRV_FormLoaded = 0;
    FormDialog::done(result);
}

namespace simulation {

void SimulationWindows::ShowMPContactLogicWindow(int32_t rung, int32_t side, int32_t column) {
    frmMPContactLogic window;
    // The window is filled before exec, which returns only once it is closed; each showing uses a
    // new window.
    window.Setup(rung, side, column);
    window.exec();
}

} // namespace simulation
