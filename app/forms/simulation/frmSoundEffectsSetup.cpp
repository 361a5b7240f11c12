// The sound-effect channel setup window: its grid of channels, choosing a
// sound through the library browser, removing one, and the simulation
// windows' way of showing it.

#include "app/forms/simulation/frmSoundEffectsSetup.h"

#include "app/base/dialog_keys.h"
#include "app/base/events.h"
#include "app/base/form_helpers.h"
#include "app/base/twips.h"
#include "app/base/wait_pointer.h"
#include "app/forms/simulation/frmSoundEffectLibraryBrowser.h"
#include "app/forms/simulation/simulation_windows.h"
#include "app/simulation/sound_channel_setup.h"
#include "app/simulation/sound_effects.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace channel_setup {

// Shows one grid row per sound channel and writes each change straight to the channel set that
// m_setupType names, so there is no later step that saves or discards the edits. Setup must run
// before the window is shown: it stores that type and fills the cells, which the button handlers
// and SetButtonStates use without a null check. Both handlers start from the selected row, change
// the channel through the simulation functions and then rewrite that row's two cells themselves
// instead of reading the channel again. While a chosen sound is applied, m_applying keeps the
// buttons disabled.
enum Column : int { kChannelColumn = 0, kLibraryColumn = 1, kSoundColumn = 2 };

// Twips.
constexpr int32_t kWidth = 8520;
constexpr int32_t kHeight = 5295;
constexpr int32_t kMargin = 180;
constexpr int32_t kGridHeight = 4215;
constexpr int32_t kChannelWidth = 2400;
constexpr int32_t kLibraryWidth = 2400;
constexpr int32_t kRowHeight = 270;
// 180 + 4215 + 180 = 4575 twips; with the button height of 375 the row of buttons ends at 4950,
// inside the form height of 5295.
constexpr int32_t kButtonTop = kMargin + kGridHeight + 180;
constexpr int32_t kButtonHeight = 375;
constexpr int32_t kChooseWidth = 2055;
constexpr int32_t kCloseWidth = 1215;
constexpr int32_t kButtonGap = 150;

// Leaving out Qt::ItemIsEditable keeps the cell read-only. The item has no owner until setItem
// hands it to the table.
QTableWidgetItem* textItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// The grid's colours from the skin's list entries.
void paintGrid(QTableWidget* grid) {
    // Starts from the grid's present palette, so roles not set below keep their colours.
    QPalette colours = grid->palette();
    colours.setColor(QPalette::Base, shell::SkinColour(7));
    colours.setColor(QPalette::Highlight, shell::SkinColour(8));
    colours.setColor(QPalette::AlternateBase, shell::SkinColour(9));
    colours.setColor(QPalette::Text, shell::SkinColour(10));
    colours.setColor(QPalette::HighlightedText, shell::SkinColour(11));
    colours.setColor(QPalette::Mid, shell::SkinColour(12));
    colours.setColor(QPalette::Button, shell::SkinColour(1));
    colours.setColor(QPalette::Window, shell::SkinColour(1));
    colours.setColor(QPalette::ButtonText, shell::SkinColour(10));
    grid->setPalette(colours);
    grid->horizontalHeader()->setPalette(colours);
}

} // namespace channel_setup

frmSoundEffectsSetup::frmSoundEffectsSetup()
    : FormDialog("frmSoundEffectsSetup", " Sound Effects Setup", channel_setup::kWidth, channel_setup::kHeight) {
    // The grid must come first: buildButtons ends in SetButtonStates, which asks ctList1 for its
    // selection.
    buildGrid();
    buildButtons();
    FinishLoad();
}

// Creates the rows without items; showRow supplies them later. The grid is 8520 - 2 * 180 = 8160
// twips wide, so after the two 2400 columns about 3360 remain for the sound name, less the frame
// and any scroll bar.
void frmSoundEffectsSetup::buildGrid() {
    using namespace channel_setup;
    ctList1 = new QTableWidget(simulation::kSoundChannelCount, 3, this);
    ctList1->setObjectName("ctList1");
    ctList1->setGeometry(TwipsRect(kMargin, kMargin, kWidth - 2 * kMargin, kGridHeight));
    ctList1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ctList1->setSelectionMode(QAbstractItemView::SingleSelection);
    ctList1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ctList1->setWordWrap(false);
    ctList1->verticalHeader()->hide();
    ctList1->verticalHeader()->setDefaultSectionSize(shell::TwipsToPixels(kRowHeight));
    ctList1->setHorizontalHeaderLabels({"Channel Description", "Library Name", "Sound Effect Name"});
    QHeaderView* header = ctList1->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setHighlightSections(false);
    // Stretching overrides the fixed mode for the last section, so the sound column needs no width
    // of its own.
    header->setStretchLastSection(true);
    header->resizeSection(kChannelColumn, shell::TwipsToPixels(kChannelWidth));
    header->resizeSection(kLibraryColumn, shell::TwipsToPixels(kLibraryWidth));
    // No row may be selected between this connection and buildButtons, because SetButtonStates
    // uses the button pointers, which are still null here.
    connect(ctList1, &QTableWidget::itemSelectionChanged, this, [this] { SetButtonStates(); });
    connect(ctList1, &QTableWidget::cellDoubleClicked, this, [this] { cmdSelect_Click(); });
}

void frmSoundEffectsSetup::buildButtons() {
    using namespace channel_setup;
    cmdSelect = MakeButton("cmdSelect", "Select Sound Effect...", kMargin, kButtonTop, kChooseWidth, kButtonHeight,
                           this);
    // The left edge is 180 + 2055 + 150 = 2385 twips, one gap to the right of cmdSelect.
    cmdRemove = MakeButton("cmdRemove", "Remove Sound Effect", kMargin + kChooseWidth + kButtonGap, kButtonTop,
                           kChooseWidth, kButtonHeight, this);
    cmdClose = MakeButton("cmdClose", "Close", kWidth - kMargin - kCloseWidth, kButtonTop, kCloseWidth,
                          kButtonHeight, this);
    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { accept(); });
    shell::SetDialogKeyButtons(this, nullptr, cmdClose);
    SetButtonStates();
}

// The type is stored before the rows are filled because showRow reads the channels through
// m_setupType.
void frmSoundEffectsSetup::Setup(int32_t setupType) {
    m_setupType = setupType;
    setWindowTitle(setupType == simulation::kTemplateChannels ? " New Diagram Sound Effects Setup"
                                                              : " Sound Effects Setup");
    for (int32_t channel = 1; channel <= simulation::kSoundChannelCount; ++channel) showRow(channel);
    // New texts under an unchanged selection send no selection signal, so the Remove button's
    // state is worked out again here.
    SetButtonStates();
    shell::CenterFormOnScreen(this);
}

void frmSoundEffectsSetup::showRow(int32_t channel) {
    using namespace channel_setup;
    const simulation::SoundChannelRow row = simulation::ReadSoundChannelRow(m_setupType, channel);
    // The table deletes the item it held in this cell, so an item pointer kept from before a
    // refill is no longer valid.
    ctList1->setItem(channel - 1, kChannelColumn, textItem(row.channelName));
    ctList1->setItem(channel - 1, kLibraryColumn, textItem(row.libraryName));
    ctList1->setItem(channel - 1, kSoundColumn, textItem(row.soundName));
}

// 0 while no row is selected.
int32_t frmSoundEffectsSetup::selectedChannel() const {
    // A selected row yields one item per filled cell, all with the same row number, so the first
    // is enough: grid row 4 gives channel 5.
    const QList<QTableWidgetItem*> selected = ctList1->selectedItems();
    return selected.isEmpty() ? 0 : selected.front()->row() + 1;
}

void frmSoundEffectsSetup::SetButtonStates() {
    using namespace channel_setup;
    // Treating the applying state as "no channel" disables Select and Remove together. It also
    // keeps the test for cmdRemove from looking up a cell, since channel > 0 fails first.
    const int32_t channel = m_applying ? 0 : selectedChannel();
    cmdSelect->setEnabled(channel > 0);
    cmdRemove->setEnabled(channel > 0 && ctList1->item(channel - 1, kSoundColumn)->text() != simulation::kNoSound);
    cmdClose->setEnabled(!m_applying);
}

void frmSoundEffectsSetup::cmdSelect_Click() {
    const int32_t channel = selectedChannel();
    // A double click on the grid calls this method directly, so the button's enabled state has to
    // be tested here as well.
    if (!cmdSelect->isEnabled() || channel == 0) return;
    frmSoundEffectLibraryBrowser browser;
    // The browser is given the class types of this channel's role before it opens.
    browser.Setup(simulation::ChannelRole(channel).classTypes);
    browser.exec();
    if (browser.PRV_Canceled != 0) return;
    // Must be set before SetButtonStates, which reads it to disable the three buttons.
    m_applying = true;
    setEnabled(false);
    SetButtonStates();
    {
        const shell::WaitPointer hourglass;
        const simulation::ChosenSound chosen{browser.PRV_LibraryName, browser.PRV_SoundEffectIndex};
        // The cells change only when the sound was accepted; on failure the row keeps showing its
        // former library and sound.
        if (simulation::ChooseChannelSound(m_setupType, channel, chosen)) {
            using namespace channel_setup;
            ctList1->item(channel - 1, kLibraryColumn)->setText(browser.PRV_LibraryName);
            ctList1->item(channel - 1, kSoundColumn)->setText(browser.PRV_SoundEffectName);
        }
    }
    // Runs while the window is still disabled, so input delivered here finds nothing that reacts
    // to it. Enabling the window first would let a click made during the wait start another
    // action.
    shell::ProcessPendingEvents();
    m_applying = false;
    setEnabled(true);
    SetButtonStates();
}

// Needs no confirmation and takes effect at once. Writing kNoSound into the sound cell is also
// what makes the closing SetButtonStates disable Remove, since that text is its test for an empty
// channel.
void frmSoundEffectsSetup::cmdRemove_Click() {
    using namespace channel_setup;
    const int32_t channel = selectedChannel();
    if (!cmdRemove->isEnabled() || channel == 0) return;
    simulation::RemoveChannelSound(m_setupType, channel);
    ctList1->item(channel - 1, kLibraryColumn)->setText(simulation::kNoSound);
    ctList1->item(channel - 1, kSoundColumn)->setText(simulation::kNoSound);
    SetButtonStates();
}

void frmSoundEffectsSetup::ApplySkin() {
    shell::SkinWindow(this);
    // The grid is left out of the window's skin and coloured through its palette instead; painting
    // it last keeps the earlier calls from replacing those colours.
    shell::LeaveUnskinned(ctList1);
    channel_setup::paintGrid(ctList1);
}

namespace simulation {

// Blocks until the window closes. No result is read, because the changes were applied while it was
// open.
void SimulationWindows::ShowSoundEffectsSetup(int32_t setupType) {
    frmSoundEffectsSetup window;
    window.Setup(setupType);
    window.exec();
}

} // namespace simulation
