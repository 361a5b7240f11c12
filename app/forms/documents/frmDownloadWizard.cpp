// The download wizard's window: its controls and layout, opening with the
// index step, the tree's checks, Start, Stop and Close, and unloading.

#include "app/forms/documents/frmDownloadWizard.h"

#include "app/base/app_message_box.h"
#include "app/base/dialog_keys.h"
#include "app/base/events.h"
#include "app/base/paste_guard.h"
#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/base/twips.h"
#include "app/forms/documents/download_wizard_state.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

using platform::user::IDYES;
using platform::user::MB_ICONASTERISK;
using platform::user::MB_ICONEXCLAMATION;
using platform::user::MB_ICONQUESTION;
using platform::user::MB_YESNO;

namespace download_wizard_form {

// Runs the download wizard's window and shares the state of a run with the download steps through
// m_run. The constructor builds the controls and opens on the log; the first activation starts a
// one-shot timer, whose handler reads the index, fills the tree and turns to the files page.
// Checking files there decides whether Start is enabled. Because events are processed while a step
// waits, the buttons can act in the middle of it: they record the user's wish in closeState, which
// timerFired reads after each wait. Closing goes through done, which unloads at once only when
// m_run->busy is 0.
constexpr int32_t kWidthTwips = 7200;
constexpr int32_t kHeightTwips = 6300;
constexpr int32_t kEdge = 150;
constexpr int32_t kStripHeight = 420;
constexpr int32_t kOptionWidth = 855;
constexpr int32_t kButtonWidth = 1215;
constexpr int32_t kButtonHeight = 375;
constexpr int32_t kButtonBottom = 195;
constexpr int32_t kButtonGap = 300;
constexpr int32_t kStripRightGap = 105;
constexpr int kTimerMs = 100;
constexpr float kListWaitSeconds = 1.0F;

constexpr char kTitle[] = "Download Wizard";
constexpr char kNothingOffered[] = "No files were found that needed to be downloaded.";
constexpr char kNothingSelected[] =
    "Files are available for download but you currently do not have any files selected in the list.";
constexpr char kHowToSelect[] =
    "Please select the files by 'Checking' the boxes to the left of the files(s) that you would like to have "
    "downloaded.";
constexpr char kIndexFailed[] =
    "The Download Wizard could not download information from the Trellisande web site because of the following "
    "error:";
constexpr char kStopQuestion[] = "Are you sure that you want to stop the download?";

// The tree's selection colour: RGB(49, 106, 197).
constexpr QRgb kSelectionBack = 0xFF316AC5;

// The parent owns the button. Radio buttons with the same parent exclude each other, so the two
// options of picStrip form one group.
QRadioButton* makeOption(const QString& name, const QString& caption, const QRect& place, QWidget* parent) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    option->setGeometry(place);
    return option;
}

} // namespace download_wizard_form

frmDownloadWizard::frmDownloadWizard(QWidget* parent)
    : FormDialog("frmDownloadWizard", download_wizard_form::kTitle, download_wizard_form::kWidthTwips,
                 download_wizard_form::kHeightTwips),
      m_run(std::make_unique<RunState>()) {
    using namespace download_wizard_form;
    // The base class is not given the parent, so it is set here. The flags are passed along
    // because setParent without them would clear the window flags and turn the dialog into a child
    // inside its parent.
    setParent(parent, windowFlags());
    picStrip = new QWidget(this);
    picStrip->setObjectName("picStrip");
    optFiles = makeOption("optFiles", "Files", TwipsRect(105, 60, kOptionWidth, 300), picStrip);
    optLog = makeOption("optLog", "Log", TwipsRect(105 + kOptionWidth, 60, kOptionWidth, 300), picStrip);
    lblSelection = new QLabel(picStrip);
    lblSelection->setObjectName("lblSelection");
    Meter = new QProgressBar(picStrip);
    Meter->setObjectName("Meter");
    Meter->hide();
    tvwFiles = new documents::DownloadTreeWidget(this);
    tvwFiles->setObjectName("tvwFiles");
    txtLog = new shell::PasteGuarded<QPlainTextEdit>(this);
    txtLog->setObjectName("txtLog");
    txtLog->setReadOnly(true);
    // Long lines (an error with its reason) wrap at the box's width: only a vertical scroll bar.
    txtLog->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The three buttons are made at 0, 0 and get their real places in placeControls.
    cmdStart = MakeButton("cmdStart", "Start", 0, 0, kButtonWidth, kButtonHeight, this);
    cmdStop = MakeButton("cmdStop", "Stop", 0, 0, kButtonWidth, kButtonHeight, this);
    cmdClose = MakeButton("cmdClose", "Close", 0, 0, kButtonWidth, kButtonHeight, this);
    // Nothing can be chosen yet; a click on a check box in the tree enables Start once the
    // selected size is above 0.
    cmdStart->setEnabled(false);
    cmdStop->hide();
    placeControls();

    m_run->transfer.OnProgress = [this](const QString& name, int64_t size, int64_t bytes) {
        progressReported(name, size, bytes);
    };
    m_timer.setSingleShot(true);
    m_timer.setInterval(kTimerMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { timerFired(); });
    // clicked is sent for the user's click but not for setChecked, so showPage can set both
    // buttons without being called again.
    connect(optFiles, &QRadioButton::clicked, this, [this] { showPage(true); });
    connect(optLog, &QRadioButton::clicked, this, [this] { showPage(false); });
    connect(tvwFiles, &documents::DownloadTreeWidget::checkClicked, this,
            [this](QTreeWidgetItem* node) { treeCheckClicked(node); });
    connect(tvwFiles, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* node) {
        documents::DownloadNodeStates(shell::Program().ApplicationFolders.DownloadWizardIniFile).NodeExpanded(node);
    });
    connect(tvwFiles, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* node) {
        documents::DownloadNodeStates(shell::Program().ApplicationFolders.DownloadWizardIniFile)
            .SaveExpanded(node, false);
    });
    connect(cmdStart, &QPushButton::clicked, this, [this] { startClicked(); });
    connect(cmdStop, &QPushButton::clicked, this, [this] { stopClicked(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { closeClicked(); });
    // Return starts the download once files are chosen; Escape closes as "Close" does.
    shell::SetDialogKeyButtons(this, cmdStart, cmdClose);

    shell::LeaveUnskinned(optFiles);
    shell::LeaveUnskinned(optLog);
    m_log.Read(documents::DownloadWizardLogPath());
    // The empty text is passed so that AddLogText puts the log just read into the box.
    AddLogText(QString(), false);
    // The log is shown first; timerFired turns to the files page once the tree is filled.
    showPage(false);
    colourTree();
    FinishLoad();
}

// Deleting m_run needs the whole of RunState, so the destructor is defined here, where that type
// is included.
frmDownloadWizard::~frmDownloadWizard() = default;

void frmDownloadWizard::placeControls() {
    using namespace download_wizard_form;
    const int32_t width = kWidthTwips - 2 * kEdge;
    picStrip->setGeometry(TwipsRect(kEdge, kEdge, width, kStripHeight));
    // In twips from the strip's left: 105 + 2 * 855 + 150 = 1965, which leaves 6900 - 1965 - 105 =
    // 4830 for the label.
    const int32_t labelLeft = 105 + 2 * kOptionWidth + kEdge;
    // The label and the progress bar take the same place, so only one of them should be visible at
    // a time; the constructor hides the bar.
    const QRect besideOptions = TwipsRect(labelLeft, 60, width - labelLeft - kStripRightGap, 300);
    lblSelection->setGeometry(besideOptions);
    Meter->setGeometry(besideOptions);
    const int32_t pageTop = kEdge + kStripHeight + kEdge;
    const int32_t buttonTop = kHeightTwips - kButtonBottom - kButtonHeight;
    // The page fills what is left between strip and buttons: it starts at 150 + 420 + 150 = 720,
    // the buttons at 6300 - 195 - 375 = 5730, so its height is 5730 - 150 - 720 = 4860 twips. The
    // tree and the log share it, and showPage shows one of them.
    const QRect page = TwipsRect(kEdge, pageTop, width, buttonTop - kEdge - pageTop);
    tvwFiles->setGeometry(page);
    txtLog->setGeometry(page);
    // Centres two buttons and their gap: (7200 - 2430 - 300) / 2 = 2235, so Close starts at 3750
    // and ends 2235 before the right edge.
    const int32_t startLeft = (kWidthTwips - 2 * kButtonWidth - kButtonGap) / 2;
    cmdStart->setGeometry(TwipsRect(startLeft, buttonTop, kButtonWidth, kButtonHeight));
    // Stop lies exactly on Start, so showing one and hiding the other swaps them in place.
    cmdStop->setGeometry(cmdStart->geometry());
    cmdClose->setGeometry(TwipsRect(startLeft + kButtonWidth + kButtonGap, buttonTop, kButtonWidth, kButtonHeight));
}

// The strip and the option buttons take the skin's first colour; FinishLoad calls this only while a skin is loaded.
void frmDownloadWizard::ApplySkin() {
    for (QWidget* control : {picStrip, static_cast<QWidget*>(optFiles), static_cast<QWidget*>(optLog)}) {
        PaintBackground(control, shell::Program().skin.SkinColors[0]);
    }
}

// The tree is white with black text and blue selections, skin or not.
void frmDownloadWizard::colourTree() {
    QPalette palette = tvwFiles->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Highlight, QColor::fromRgb(download_wizard_form::kSelectionBack));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    tvwFiles->setPalette(palette);
}

void frmDownloadWizard::showPage(bool files) {
    optFiles->setChecked(files);
    optLog->setChecked(!files);
    tvwFiles->setVisible(files);
    txtLog->setVisible(!files);
}

void frmDownloadWizard::AddLogText(const QString& text, bool finish) {
    m_log.AddLogText(text, finish);
    // The whole text is replaced on each call, and the view then goes back to the top of the log.
    txtLog->setPlainText(m_log.Text());
    txtLog->moveCursor(QTextCursor::Start);
}

int32_t frmDownloadWizard::CountSelectedItems() const { return documents::CountSelectedItems(*tvwFiles); }

int64_t frmDownloadWizard::SelectedDownloadSize(int64_t& total) const {
    const auto& entries = m_run->entries;
    return documents::SelectedDownloadSize(
        *tvwFiles,
        [&entries](int32_t number) {
            // The numbers count from 1: number 1 reads entries[0]. With three entries, 0 or 4 adds
            // no bytes instead of reading outside the list.
            return number >= 1 && static_cast<size_t>(number) <= entries.size() ? int64_t{entries[number - 1].FileSize}
                                                                                : int64_t{0};
        },
        total);
}

void frmDownloadWizard::ShowSelectionCount() { lblSelection->setText(documents::SelectionCountText(CountSelectedItems())); }

void frmDownloadWizard::RestoreNodeStates() {
    documents::DownloadNodeStates(shell::Program().ApplicationFolders.DownloadWizardIniFile).RestoreNodeStates(*tvwFiles);
}

const documents::FileTransfer& frmDownloadWizard::Transfer() const { return m_run->transfer; }

void frmDownloadWizard::Activated() {
    // A window is activated again each time the user comes back to it; the flag keeps the index
    // step from starting a second time.
    if (m_activatedOnce) return;
    m_activatedOnce = true;
    m_timer.start();
}

void frmDownloadWizard::timerFired() {
    using namespace download_wizard_form;
    optFiles->setEnabled(false);
    cmdStart->setEnabled(false);
    cmdStart->show();
    cmdStop->hide();
    // Lets the window paint and the button changes show before the index is read.
    shell::ProcessPendingEvents();
    const IndexResult index = ConnectAndReadDownloadIndex();
    // A close asked for while the index was read ends the handler here, before it shows a message
    // or touches the tree.
    if (m_run->closeState != documents::kNoClose) return;
    // After a failure the files option stays disabled, so the user remains on the log page and can
    // still close the window.
    if (index.number != 0) {
        warnIndexFailed(index.text);
        return;
    }
    cmdClose->setEnabled(false);
    shell::WaitProcessingEvents(kListWaitSeconds);
    // Events run during the wait as well, so closeState is read again even though the Close button
    // was disabled.
    if (m_run->closeState != documents::kNoClose) return;
    rebuildList();
    cmdClose->setEnabled(true);
    optFiles->setEnabled(true);
    showPage(true);
    // The message comes last, when the filled list is visible and Close works again.
    offerList();
}

void frmDownloadWizard::warnIndexFailed(const QString& text) {
    using namespace download_wizard_form;
    // "Timed out" becomes "Timed out.", while a text that already ends in a full stop is left
    // alone.
    const QString sentence = text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
    shell::AppMsgBox(QString(kIndexFailed) + shell::CrLf2 + sentence, MB_ICONEXCLAMATION, kTitle);
}

// Tells the user why Start is disabled, when it is.
void frmDownloadWizard::offerList() {
    using namespace download_wizard_form;
    // An enabled Start means that there is something to download, so there is nothing to explain.
    if (m_run->closeState != documents::kNoClose || cmdStart->isEnabled()) return;
    const bool nothingOffered = tvwFiles->topLevelItemCount() == 0;
    // An empty tree means that nothing was offered; otherwise files are listed but none is
    // selected, and the message adds how to select them.
    shell::AppMsgBox(nothingOffered ? QString(kNothingOffered)
                                    : QString(kNothingSelected) + shell::CrLf2 + kHowToSelect,
                     MB_ICONASTERISK, kTitle);
}

void frmDownloadWizard::treeCheckClicked(QTreeWidgetItem* node) {
    // Clicks are ignored while a step runs, so the selection stays as that step found it.
    if (m_run->busy != 0) return;
    documents::DownloadNodeStates(shell::Program().ApplicationFolders.DownloadWizardIniFile).ToggleNodeCheck(node);
    int64_t total = 0;
    // Start depends on the selected bytes, not on the number of checked files. The total has to be
    // passed but is not used here.
    cmdStart->setEnabled(SelectedDownloadSize(total) > 0);
    ShowSelectionCount();
}

void frmDownloadWizard::stopClicked() {
    m_run->closeState = documents::kNoClose;
    if (!askToStop()) return;
    cmdStop->setEnabled(false);
    // Set before the transfer is aborted, so that code which resumes because of the abort already
    // finds the reason in closeState.
    m_run->closeState = documents::kStopAsked;
    abortTransfer();
}

bool frmDownloadWizard::askToStop() {
    using namespace download_wizard_form;
    return shell::AppMsgBox(kStopQuestion, MB_YESNO | MB_ICONQUESTION, kTitle) == IDYES;
}

void frmDownloadWizard::closeClicked() {
    // When idle there is no question to ask, but timerFired may be waiting further up the call
    // stack; this value tells it to stop. While busy, done sets the state after the user has
    // agreed.
    if (m_run->busy == 0) m_run->closeState = documents::kStopAsked;
    done(QDialog::Rejected);
}

// While busy the window stays: on Yes to the stop question it closes when the
// running step ends. Ending on the system's word, it asks nothing and stops
// the transfer under way, so that the step ends at once.
void frmDownloadWizard::done(int result) {
    if (m_run->busy == 0) {
        unload(result);
        return;
    }
    const bool ending = shell::Program().flags.EndingWithoutAsking;
    // On No nothing has been changed yet, so the step goes on as before.
    if (!ending && !askToStop()) return;
    m_run->closeState = documents::kCloseAfterStep;
    // With Close disabled after one Yes, the button cannot bring up the question again while the
    // step ends.
    cmdClose->setEnabled(false);
    if (ending) abortTransfer();
}

void frmDownloadWizard::unload(int result) {
    // Closing within 100 ms of the first activation would otherwise let the timer start the index
    // step for a window that is already gone.
    m_timer.stop();
    documents::AbortAndDisconnect(m_run->transfer);
    hide();
    PRV_UpgradeEXEPath = PRV_UpgradeEXEPath.trimmed();
    // A log that gained no line is left as it was read.
    if (m_log.Changed()) m_log.Write(documents::DownloadWizardLogPath());
    // Calls the base class's done by name: this class's own done would find busy still 0 and call
    // unload again without end. It comes last, after the transfer has been stopped and the log
    // written.
    FormDialog::done(result);
}
