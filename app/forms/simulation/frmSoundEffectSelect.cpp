// The sound choice window: its list over the explanatory text, its buttons,
// the sample with its status line, and the simulation windows' way of
// showing it for a symbol.

#include "app/forms/simulation/frmSoundEffectSelect.h"

#include "app/base/dialog_keys.h"
#include "app/base/events.h"
#include "app/base/wait_pointer.h"
#include "app/forms/simulation/sample_status.h"
#include "app/forms/simulation/simulation_windows.h"
#include "app/simulation/channel_sounds.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace sound_effect_select {

// Twips.
constexpr int32_t kWidth = 4935;
constexpr int32_t kHeight = 3300;
constexpr int32_t kMargin = 120;
constexpr int32_t kListHeight = 2190;
constexpr int32_t kStatusTop = kMargin + kListHeight + 60;
constexpr int32_t kStatusHeight = 285;
// The status line is at 120 + 2190 + 60 = 2370 and the buttons at 2370 + 285 + 120 = 2775, so they
// end at 3150 of the 3300 twips.
constexpr int32_t kButtonTop = kStatusTop + kStatusHeight + 120;
constexpr int32_t kButtonWidth = 1455;
constexpr int32_t kButtonHeight = 375;
constexpr int32_t kButtonGap = 165;

// Stored as the channel of the "<No Sound Effect>" item, so choosing that item returns 0.
constexpr int32_t kNoSound = 0;

QString explanation() {
    return QStringLiteral("You currently do not have any sound effect channels that are setup with sound effects "
                   "compatible with this symbol class.\n\nIf you wish to use sound effects with this symbol you "
                   "will need to go to the Sound Effects Setup window and select a sound effect on at least one "
                   "of the channels that is compatible with this symbol.");
}

// Made without a parent; the list takes ownership when Setup adds the item.
QListWidgetItem* channelItem(const QString& caption, int32_t channel) {
    auto* item = new QListWidgetItem(caption);
    item->setData(Qt::UserRole, channel);
    return item;
}

// Buttons 0, 1 and 2 start at 120, 1740 and 3360 twips. The last ends at 4815, which leaves the
// same margin of 120 on the right.
int32_t buttonLeft(int32_t n) { return kMargin + n * (kButtonWidth + kButtonGap); }

} // namespace sound_effect_select

frmSoundEffectSelect::frmSoundEffectSelect()
    : FormDialog("frmSoundEffectSelect", "Select Sound Effect", sound_effect_select::kWidth,
                 sound_effect_select::kHeight) {
    using namespace sound_effect_select;
    // The explanation and the list share this place. The list is created later and so lies on top,
    // covering the text as soon as Setup shows it.
    const QRect listPlace = TwipsRect(kMargin, kMargin, kWidth - 2 * kMargin, kListHeight);
    lblExplanation = MakeLabel("lblExplanation", explanation(), listPlace, this);
    lblExplanation->setWordWrap(true);
    lblExplanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->setGeometry(listPlace);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->hide();
    lblStatus = MakeLabel("lblStatus", "", TwipsRect(kMargin, kStatusTop, kWidth - 2 * kMargin, kStatusHeight), this);
    lblStatus->setAutoFillBackground(true);
    lblStatus->hide();
    cmdSelect = MakeButton("cmdSelect", "Select", buttonLeft(0), kButtonTop, kButtonWidth, kButtonHeight, this);
    cmdPlaySample =
        MakeButton("cmdPlaySample", "Play Sample", buttonLeft(1), kButtonTop, kButtonWidth, kButtonHeight, this);
    cmdCancel = MakeButton("cmdCancel", "Cancel", buttonLeft(2), kButtonTop, kButtonWidth, kButtonHeight, this);
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] { SetButtonStates(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { SelectClick(); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { SelectClick(); });
    connect(cmdPlaySample, &QPushButton::clicked, this, [this] { PlaySampleClick(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { CancelClick(); });
    shell::SetDialogKeyButtons(this, nullptr, cmdCancel);
    // The list is still hidden, so Select and Play Sample start disabled.
    SetButtonStates();
    FinishLoad();
}

void frmSoundEffectSelect::Setup(int32_t classType, int32_t currentChannel) {
    using namespace sound_effect_select;
    List1->clear();
    // This item is added in any case, so a count of 1 below means that no channel suits the symbol
    // class.
    List1->addItem(channelItem("<No Sound Effect>", kNoSound));
    for (const simulation::SoundChannelOffer& offer : simulation::ChannelsSuitingClassType(classType)) {
        List1->addItem(channelItem(offer.caption, offer.channel));
    }
    // With no suitable channel the list stays hidden, the explanation shows through and only
    // Cancel can be used.
    if (List1->count() > 1) {
        List1->show();
        for (int row = 0; row < List1->count(); ++row) {
            // A currentChannel of 0 selects "<No Sound Effect>". A channel that is no longer
            // offered matches no row, so nothing is selected here and Select stays disabled until
            // the user picks a row.
            if (List1->item(row)->data(Qt::UserRole).toInt() == currentChannel) List1->setCurrentRow(row);
        }
    }
    SetButtonStates();
}

// Play is for a channel's sound, not for the first item's none.
void frmSoundEffectSelect::SetButtonStates() {
    const QList<QListWidgetItem*> chosen = List1->selectedItems();
    // isHidden() tells whether the list itself was hidden. isVisible() would still be false when
    // Setup runs, because the window is not on screen until exec().
    const bool selected = !List1->isHidden() && !chosen.isEmpty();
    cmdSelect->setEnabled(selected);
    // The first test must come first: it keeps front() from being called on an empty selection.
    cmdPlaySample->setEnabled(selected && List1->row(chosen.front()) > 0);
}

// Needs a selected row, since front() on an empty list is undefined. The callers make sure of it
// by checking that their button is enabled.
int32_t frmSoundEffectSelect::selectedChannel() const {
    return List1->selectedItems().front()->data(Qt::UserRole).toInt();
}

// A disabled Select does nothing, also when reached by a double click.
void frmSoundEffectSelect::SelectClick() {
    if (!cmdSelect->isEnabled()) return;
    // 0 is a valid result here, the choice of no sound, so a cancel has to be told apart by
    // PRV_Canceled and not by the channel.
    PRV_RetChannelIndex = selectedChannel();
    accept();
}

void frmSoundEffectSelect::CancelClick() {
    PRV_Canceled = -1;
    reject();
}

void frmSoundEffectSelect::PlaySampleClick() {
    // The enabled state also rules out the first row, so the channel played is one that Setup was
    // offered.
    if (!cmdPlaySample->isEnabled()) return;
    const int32_t channel = selectedChannel();
    // The channel is captured by value, so the callable does not depend on this method's locals.
    PlaySampleShowingStatus(
        [channel](const std::function<void()>& playing) { return simulation::PlayChannelSample(channel, playing); },
        lblStatus, {List1, cmdCancel, cmdSelect, cmdPlaySample});
    // Works the buttons out from the selection again after the sample.
    SetButtonStates();
}

void frmSoundEffectSelect::ApplySkin() { shell::SkinWindow(this); }

namespace simulation {

editing::SoundEffectChoice SimulationWindows::SelectSoundEffect(int32_t classType, int32_t currentChannel) {
    frmSoundEffectSelect window;
    // Setup has to come before exec(), which blocks until the dialog ends; it fills the list and
    // marks the present channel.
    window.Setup(classType, currentChannel);
    window.exec();
    // The results are copied out while the local window still exists. The channel means something
    // only when the first value is false.
    return {window.PRV_Canceled != 0, window.PRV_RetChannelIndex};
}

} // namespace simulation
