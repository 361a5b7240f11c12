// The sound-effect library browser: its controls, the library and sound
// lists, Select, Cancel and the sample played from the selected record.

#include "app/forms/simulation/frmSoundEffectLibraryBrowser.h"

#include "app/base/app_message_box.h"
#include "app/base/dialog_keys.h"
#include "app/base/form_helpers.h"
#include "app/base/settings.h"
#include "app/forms/simulation/sample_status.h"
#include "app/simulation/sound_channel_setup.h"
#include "app/simulation/sound_library_files.h"
#include "app/simulation/sound_library_list.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace library_browser {

// Twips.
constexpr int32_t kWidth = 7800;
constexpr int32_t kHeight = 4650;
constexpr int32_t kMargin = 120;
constexpr int32_t kHeadingHeight = 300;
// The lists start right under their headings, at 120 + 300 = 420 twips.
constexpr int32_t kListTop = kMargin + kHeadingHeight;
constexpr int32_t kListHeight = 2940;
constexpr int32_t kLibraryWidth = 3600;
// The sound list takes what the library list leaves: it starts at 120 + 3600 + 120 = 3840 and is
// 7800 - 120 - 3840 = 3840 twips wide.
constexpr int32_t kSoundLeft = kMargin + kLibraryWidth + kMargin;
constexpr int32_t kSoundWidth = kWidth - kMargin - kSoundLeft;
constexpr int32_t kStatusTop = kListTop + kListHeight + 90;
// The rows build on each other: the status line is at 420 + 2940 + 90 = 3450 and the buttons at
// 3450 + 300 + 150 = 3900, so the buttons end at 4275 of the 4650 twips.
constexpr int32_t kButtonTop = kStatusTop + kHeadingHeight + 150;
constexpr int32_t kButtonHeight = 375;
constexpr int32_t kPlayWidth = 1920;
constexpr int32_t kButtonWidth = 1335;

constexpr int32_t kCanceled = -1;

QLabel* makeHeading(const QString& name, const QString& caption, const QRect& place, QWidget* parent) {
    QLabel* heading = MakeLabel(name, caption, place, parent);
    heading->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return heading;
}

QListWidget* makeList(const QString& name, const QRect& place, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setGeometry(place);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

void reportUnreadable(const QString& library, const QString& error) {
    shell::AppMsgBox("The following error occurred while trying to access the sound effect library '" + library +
                     "';" + shell::CrLf2 + error);
}

} // namespace library_browser

frmSoundEffectLibraryBrowser::frmSoundEffectLibraryBrowser()
    : FormDialog("frmSoundEffectLibraryBrowser", " Sound Effect Browser", library_browser::kWidth,
                 library_browser::kHeight) {
    // The lists come first because buildButtons ends with SetButtonStates, which reads the sound
    // list.
    buildLists();
    buildButtons();
    FinishLoad();
}

void frmSoundEffectLibraryBrowser::buildLists() {
    using namespace library_browser;
    lblLibraries = makeHeading("lblLibraries", " Available Sound Effect Libraries",
                               TwipsRect(kMargin, kMargin, kLibraryWidth, kHeadingHeight), this);
    lstLibraries = makeList("lstLibraries", TwipsRect(kMargin, kListTop, kLibraryWidth, kListHeight), this);
    lblSoundEffects = makeHeading("lblSoundEffects", "Sound Effects",
                                  TwipsRect(kSoundLeft, kMargin, kSoundWidth, kHeadingHeight), this);
    lblSoundEffects->setAlignment(Qt::AlignCenter);
    lstSoundEffects = makeList("lstSoundEffects", TwipsRect(kSoundLeft, kListTop, kSoundWidth, kListHeight), this);
    lblStatus = MakeLabel("lblStatus", QString(), TwipsRect(kMargin, kStatusTop, kWidth - 2 * kMargin, kHeadingHeight),
                          this);
    lblStatus->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblStatus->hide();
    // Following the current row rather than a mouse click also covers the keyboard and the
    // setCurrentRow call in Setup, which is how the first library's sounds get listed.
    connect(lstLibraries, &QListWidget::currentRowChanged, this, [this] { lstLibraries_Click(); });
    connect(lstSoundEffects, &QListWidget::itemSelectionChanged, this, [this] { SetButtonStates(); });
    connect(lstSoundEffects, &QListWidget::itemDoubleClicked, this, [this] { cmdSelect_Click(); });
}

void frmSoundEffectLibraryBrowser::buildButtons() {
    using namespace library_browser;
    cmdPlay = MakeButton("cmdPlay", "Play Sound Effect", kMargin, kButtonTop, kPlayWidth, kButtonHeight, this);
    const int32_t cancelLeft = kWidth - kMargin - kButtonWidth;
    cmdCancel = MakeButton("cmdCancel", "Cancel", cancelLeft, kButtonTop, kButtonWidth, kButtonHeight, this);
    cmdSelect = MakeButton("cmdSelect", "Select", cancelLeft - kMargin - kButtonWidth, kButtonTop, kButtonWidth,
                           kButtonHeight, this);
    connect(cmdPlay, &QPushButton::clicked, this, [this] { cmdPlay_Click(); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    shell::SetDialogKeyButtons(this, nullptr, cmdCancel);
    // All the controls it reads exist by now. No sound is selected yet, so Select and Play start
    // disabled.
    SetButtonStates();
}

void frmSoundEffectLibraryBrowser::Setup(const QString& classTypes) {
    // Must be stored before setCurrentRow below, because the row change runs lstLibraries_Click,
    // which filters the records by it.
    m_classTypes = classTypes;
    lblStatus->hide();
    const QString saved = shell::ReadSoundLibraryName().trimmed();
    const QStringList libraries = simulation::ListSoundLibraries();
    lstLibraries->addItems(libraries);
    // With no libraries the row stays -1, which means no current row. Otherwise the first library
    // is the fallback when the saved name is empty or no longer listed.
    int row = libraries.isEmpty() ? -1 : 0;
    for (int i = 0; i < libraries.size(); ++i) {
        // Case and outer blanks are ignored, so a saved "bells" finds a library listed as "Bells".
        if (libraries[i].trimmed().compare(saved, Qt::CaseInsensitive) == 0) row = i;
    }
    lstLibraries->setCurrentRow(row);
    SetButtonStates();
    shell::CenterFormOnScreen(this);
}

// The sounds of the library that suit the class types, by record number; a
// library whose name a channel cannot hold offers none.
void frmSoundEffectLibraryBrowser::lstLibraries_Click() {
    // Cleared before the tests, so that with no library, or a refused one, no sounds of the
    // previous library stay on show.
    lstSoundEffects->clear();
    const QString library = selectedLibrary();
    if (!library.isEmpty() && !simulation::RefusesChannelLibraryName(library)) {
        const simulation::SoundLibraryListing listing =
            simulation::ReadSoundLibraryHeaders(simulation::SoundLibraryFile(library), m_classTypes);
        for (const simulation::SoundLibraryEntry& entry : listing.entries) {
            auto* item = new QListWidgetItem(entry.soundName, lstSoundEffects);
            // The row cannot stand in for the record number, because records that do not suit are
            // left out: if only records 2 and 5 suit, they are in rows 0 and 1.
            item->setData(Qt::UserRole, entry.record);
        }
        // Reported after the rows are added, so entries that came back together with an error stay
        // listed and can be chosen.
        if (!listing.error.isEmpty()) library_browser::reportUnreadable(library, listing.error);
    }
    SetButtonStates();
}

void frmSoundEffectLibraryBrowser::SetButtonStates() {
    // Qt keeps the current item and the selection apart, so an item can be current without being
    // selected. Both are tested because the click handlers read currentItem() without a null test
    // of their own.
    const bool selected = lstSoundEffects->currentItem() != nullptr && lstSoundEffects->currentItem()->isSelected();
    cmdSelect->setEnabled(selected);
    cmdPlay->setEnabled(selected);
}

void frmSoundEffectLibraryBrowser::cmdSelect_Click() {
    // A double click also comes here without passing through the button. The enabled state stands
    // for a selected current item, which the lines below rely on.
    if (!cmdSelect->isEnabled()) return;
    PRV_LibraryName = selectedLibrary();
    PRV_SoundEffectName = lstSoundEffects->currentItem()->text();
    PRV_SoundEffectIndex = lstSoundEffects->currentItem()->data(Qt::UserRole).toInt();
    accept();
}

void frmSoundEffectLibraryBrowser::cmdCancel_Click() {
    // Set before reject(), so the caller finds it once the dialog has ended. It starts at 0, which
    // stands for a choice made.
    PRV_Canceled = library_browser::kCanceled;
    reject();
}

// Makes the close box count as a cancel; otherwise PRV_Canceled would stay 0 and read as a choice.
void frmSoundEffectLibraryBrowser::QueryUnloadByCloseBox() { PRV_Canceled = library_browser::kCanceled; }

void frmSoundEffectLibraryBrowser::cmdPlay_Click() {
    if (!cmdPlay->isEnabled()) return;
    const int32_t record = lstSoundEffects->currentItem()->data(Qt::UserRole).toInt();
    // The same name-to-file step as in lstLibraries_Click, so the record number refers to the file
    // it was listed from.
    const QString library = simulation::SoundLibraryFile(selectedLibrary());
    // The callable holds the local library by reference, so it may be used only until this method
    // returns.
    PlaySampleShowingStatus(
        [&library, record](const std::function<void()>& playing) {
            return simulation::PlaySoundSample(library, record, playing);
        },
        lblStatus, {cmdSelect, cmdCancel, cmdPlay, lstLibraries, lstSoundEffects});
    // Sets Select and Play from the selection again once the sample call has returned.
    SetButtonStates();
}

QString frmSoundEffectLibraryBrowser::selectedLibrary() const {
    // An empty text means that no library is current; lstLibraries_Click and done both test for
    // it.
    const QListWidgetItem* item = lstLibraries->currentItem();
    return item != nullptr ? item->text() : QString();
}

void frmSoundEffectLibraryBrowser::ApplySkin() {
    shell::SkinWindow(this);
    shell::LeaveUnskinned(lblStatus);
}

void frmSoundEffectLibraryBrowser::done(int result) {
    // accept() and reject() both end here, so a cancelled dialog also remembers its library.
    // Without a current library the stored name is left as it was.
    const QString library = selectedLibrary();
    if (!library.isEmpty()) shell::WriteSoundLibraryName(library.trimmed());
    FormDialog::done(result);
}
