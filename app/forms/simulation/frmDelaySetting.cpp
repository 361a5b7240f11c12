// The delay settings window's controls, its setup from the relay cell and the
// setup type's row, Ok, Cancel, Clear and the choice of the starting cycle;
// and its opening for a symbol command.

#include "app/forms/simulation/frmDelaySetting.h"

#include "app/base/dialog_keys.h"
#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/forms/simulation/delay_setup_types.h"
#include "app/forms/simulation/simulation_windows.h"
#include "app/forms/simulation/time_entry_row.h"
#include "app/forms/simulation/timing_pictures.h"
#include "app/simulation/relay_delays.h"
#include "tr10.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace delay_setting {

// The window as it is laid out before a setup type is applied.
constexpr int32_t kDesignHeight = 5940;
constexpr int32_t kDesignPictureArea = 1425;
// The heights of the setup types are the window's outer heights: the
// caption and the borders take this much of them.
constexpr int32_t kCaptionAndBorders = 450;
constexpr int32_t kMargin = 120;
// Used twice: between the picture area and the first frame, and after each visible time frame.
constexpr int32_t kFrameGap = 225;
constexpr int32_t kFrameWidth = 3510;
constexpr int32_t kFrameHeight = 1335;
constexpr int32_t kExplanationLeft = 3840;
constexpr int32_t kExplanationDrop = 60;
constexpr int32_t kCycleFrameGap = 150;
constexpr int32_t kCycleFrameHeight = 570;
constexpr int32_t kButtonWidth = 1215;
constexpr int32_t kButtonHeight = 375;
// Measured from the setup type's outer height, not from the client area. With the design height of
// 5940 the buttons start at 4860 and end at 5235, which is 255 twips above the client bottom at
// 5490.
constexpr int32_t kButtonsAboveBottom = 1080;
// The symbol class that gets the latch-only picture and first-time texts, provided the setup
// type's row has such a picture.
constexpr int32_t kLatchOnlyClass = 13;

} // namespace delay_setting

frmDelaySetting::frmDelaySetting() : FormDialog("frmDelaySetting", "Delay Settings", kWidthTwips, 0) {
    buildControls();
    // The buttons are created at 0,0 and get their places here, so this must follow buildControls.
    // The layout also stands as it is when Setup finds no row for its type.
    layOut(delay_setting::kDesignHeight, delay_setting::kDesignPictureArea);
    FinishLoad();
    PRV_FormLoaded = 1;
}

frmDelaySetting::~frmDelaySetting() = default;

void frmDelaySetting::buildControls() {
    Picture2 = new QFrame(this);
    Picture2->setObjectName("Picture2");
    Picture2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PaintBackground(Picture2, 0xFFFFFF);
    Image1 = new QLabel(Picture2);
    Image1->setObjectName("Image1");
    m_times[0] = buildTimeFrame(kFirstFrame, 0, "Text1", "SSPanel2(0)", "Command1(3)");
    m_times[1] = buildTimeFrame(kSecondFrame, 1, "Text2", "SSPanel2(1)", "Command1(4)");
    // Text1, Text2 and two places of Command1 only repeat pointers that the time rows hold, so the
    // rows must be built first. Place 2 of Command1 stays null; a loop over the whole array has to
    // skip it.
    Text1 = m_times[0]->Boxes;
    Text2 = m_times[1]->Boxes;
    Command1[kClearFirst] = m_times[0]->ClearButton;
    Command1[kClearSecond] = m_times[1]->ClearButton;
    buildCycleOptions();
    buildButtons();
    m_times[0]->SetAfterLastBox([this] {
        // Decided each time the last box is left, because Setup may hide the second time. The row
        // lies inside its frame, so hiding the frame is enough to make isVisibleTo false, and the
        // focus then goes straight to Ok.
        QWidget* next = m_times[1]->isVisibleTo(this) ? static_cast<QWidget*>(Text2[0]) : Command1[kOk];
        next->setFocus();
    });
    m_times[1]->SetAfterLastBox([this] { Command1[kOk]->setFocus(); });
}

// The two indices run opposite ways: the first time has frame 1 but explanation 0, the second time
// frame 0 and explanation 1. Mixing them up would put the texts beside the wrong frame.
TimeEntryRow* frmDelaySetting::buildTimeFrame(size_t frame, size_t explanation, const QString& boxesName,
                                              const QString& headerName, const QString& clearName) {
    SSFrame1[frame] = new QGroupBox(this);
    SSFrame1[frame]->setObjectName(QStringLiteral("SSFrame1(%1)").arg(frame));
    auto* row = new TimeEntryRow(boxesName, headerName, clearName, 150, 405, SSFrame1[frame]);
    SSPanel1[explanation] = new QLabel(this);
    SSPanel1[explanation]->setObjectName(QStringLiteral("SSPanel1(%1)").arg(explanation));
    SSPanel1[explanation]->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SSPanel1[explanation]->setAlignment(Qt::AlignCenter);
    SSPanel1[explanation]->setWordWrap(true);
    SSPanel1[explanation]->setMargin(4);
    // Turns the explanation index into the number ClearDelayProcedure expects: 0 becomes 1 for the
    // first time, 1 becomes 2 for the second.
    const int32_t which = explanation == 0 ? 1 : 2;
    connect(row->ClearButton, &QPushButton::clicked, this, [this, which] { ClearDelayProcedure(which); });
    return row;
}

void frmDelaySetting::buildCycleOptions() {
    SSFrame1[kCycleFrame] = new QGroupBox(this);
    SSFrame1[kCycleFrame]->setObjectName("SSFrame1(2)");
    auto* cycles = new QButtonGroup(this);
    const char* captions[] = {"Begin with OFF cycle", "Begin with ON cycle"};
    for (size_t i = 0; i < SSOption1.size(); ++i) {
        SSOption1[i] = new QRadioButton(captions[i], SSFrame1[kCycleFrame]);
        SSOption1[i]->setObjectName(QStringLiteral("SSOption1(%1)").arg(i));
        SSOption1[i]->setGeometry(TwipsRect(i == kBeginOff ? 600 : 4200, 180, 2700, 285));
        cycles->addButton(SSOption1[i]);
        // The clicked signal does not come from setChecked, so checking an option in Setup changes
        // no picture; applySetupType picks the picture for that case itself.
        connect(SSOption1[i], &QRadioButton::clicked, this, [this, i] { SSOption1_Click(static_cast<int32_t>(i)); });
    }
    SSOption1[kBeginOff]->setChecked(true);
    // Stays hidden until a setup type with a picture for the ON cycle is applied.
    SSFrame1[kCycleFrame]->hide();
}

void frmDelaySetting::buildButtons() {
    using namespace delay_setting;
    Command1[kOk] = MakeButton("Command1(0)", "Ok", 0, 0, kButtonWidth, kButtonHeight, this);
    Command1[kCancel] = MakeButton("Command1(1)", "Cancel", 0, 0, kButtonWidth, kButtonHeight, this);
    for (const int32_t index : {kOk, kCancel}) {
        connect(Command1[index], &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
    }
    shell::SetDialogKeyButtons(this, Command1[kOk], Command1[kCancel]);
}

void frmDelaySetting::Setup(int32_t setupType, int32_t rung, int32_t side, int32_t column) {
    m_rung = rung;
    m_side = side;
    m_column = column;
    LadIndexCell cell{};
    GETLADINDEX(rung, side, column, &cell);
    // The sign of property1 carries the starting cycle and its size the time: -2.5 checks "Begin
    // with ON cycle" and shows 2.5 seconds, while 2.5 or 0 checks "Begin with OFF cycle". This has
    // to come before applySetupType, which reads the checked option to choose the picture.
    SSOption1[cell.property1 < 0 ? kBeginOn : kBeginOff]->setChecked(true);
    for (QRadioButton* option : SSOption1) option->setEnabled(true);
    m_times[0]->ShowSeconds(std::fabs(cell.property1));
    m_times[1]->ShowSeconds(cell.property2);
    const DelaySetupType* row = FindDelaySetupType(setupType);
    if (row == nullptr) return;
    // A cell without a symbol pointer above 0 gets class 0, which never matches the latch-only
    // class.
    const int32_t symbolClass = cell.symbolPointer > 0 ? GETLADSYMBOLCLASS(cell.symbolPointer) : 0;
    applySetupType(*row, symbolClass);
}

void frmDelaySetting::applySetupType(const DelaySetupType& row, int32_t symbolClass) {
    setWindowTitle(row.caption);
    const bool latchOnly = row.latchOnlyPicture != 0 && symbolClass == delay_setting::kLatchOnlyClass;
    // A row with a latch-only picture must also have latch-only texts, and each other row its
    // first texts, since the chosen pointer is followed unchecked.
    const DelayTimeText& first = *(latchOnly ? row.latchOnlyFirst : row.first);
    SSFrame1[kFirstFrame]->setTitle(first.frame);
    SSPanel1[0]->setText(first.explanation);
    const bool second = row.second != nullptr;
    SSFrame1[kSecondFrame]->setVisible(second);
    SSPanel1[1]->setVisible(second);
    if (second) {
        SSFrame1[kSecondFrame]->setTitle(row.second->frame);
        SSPanel1[1]->setText(row.second->explanation);
    }
    // Without a picture for the ON cycle both entries become 0, and SSOption1_Click then leaves
    // the picture alone.
    m_cyclePictures = {row.onCyclePicture != 0 ? row.picture : 0, row.onCyclePicture};
    SSFrame1[kCycleFrame]->setVisible(row.onCyclePicture != 0);
    // The frames must be shown or hidden before this call, because layOut gives a hidden frame no
    // room. The picture comes after it, as showPicture centres within the new size of the picture
    // area.
    layOut(row.heightTwips, row.pictureAreaTwips);
    const bool beginOn = row.onCyclePicture != 0 && SSOption1[kBeginOn]->isChecked();
    // The latch-only picture goes before the starting cycle's, and the row's plain picture is used
    // when neither applies.
    showPicture(latchOnly ? row.latchOnlyPicture : beginOn ? row.onCyclePicture : row.picture);
}

// The frames follow the picture area with a gap between each, each
// explanation beside its frame a little below the frame's top; Ok and Cancel
// keep to the window's bottom.
void frmDelaySetting::layOut(int32_t heightTwips, int32_t pictureAreaTwips) {
    using namespace delay_setting;
    const int32_t clientHeight = heightTwips - kCaptionAndBorders;
    SetClientTwips(kWidthTwips, clientHeight);
    const int32_t width = kWidthTwips - 2 * kMargin;
    Picture2->setGeometry(TwipsRect(kMargin, kMargin, width, pictureAreaTwips));
    int32_t top = kMargin + pictureAreaTwips + kFrameGap;
    // The first time comes first although its frame index is the higher one; the order of this
    // list sets the order from top to bottom.
    for (const size_t frame : {kFirstFrame, kSecondFrame}) {
        const size_t explanation = frame == kFirstFrame ? 0 : 1;
        SSFrame1[frame]->setGeometry(TwipsRect(kMargin, top, kFrameWidth, kFrameHeight));
        SSPanel1[explanation]->setGeometry(TwipsRect(kExplanationLeft, top + kExplanationDrop,
                                                     kWidthTwips - kMargin - kExplanationLeft,
                                                     kFrameHeight - kExplanationDrop));
        // A visible frame moves the next one down by 1335 + 225 = 1560 twips. With the design
        // sizes the first frame starts at 1770 and a visible second one at 3330, leaving top at
        // 4890. Visibility is asked relative to the window, so the answer is right before the
        // window itself is shown.
        if (SSFrame1[frame]->isVisibleTo(this)) top += kFrameHeight + kFrameGap;
    }
    // The loop leaves top a full frame gap below the last visible frame; this swaps that gap of
    // 225 for the smaller one of 150, so 4890 becomes 4815.
    SSFrame1[kCycleFrame]->setGeometry(TwipsRect(kMargin, top - kFrameGap + kCycleFrameGap, width, kCycleFrameHeight));
    const int32_t buttonsTop = heightTwips - kButtonsAboveBottom;
    // Ok ends one margin left of the window's middle and Cancel starts one margin right of it:
    // 2820 to 4035 and from 4275, a gap of 240 twips.
    Command1[kOk]->setGeometry(
        TwipsRect(kWidthTwips / 2 - kMargin - kButtonWidth, buttonsTop, kButtonWidth, kButtonHeight));
    Command1[kCancel]->setGeometry(TwipsRect(kWidthTwips / 2 + kMargin, buttonsTop, kButtonWidth, kButtonHeight));
}

void frmDelaySetting::showPicture(int32_t pictureId) {
    Image1->setPixmap(TimingPicture(pictureId));
    // The label must take the pixmap's size before the move, which centres by that size. A picture
    // larger than the area gets a negative offset and is cut on both sides.
    Image1->adjustSize();
    Image1->move((Picture2->width() - Image1->width()) / 2, (Picture2->height() - Image1->height()) / 2);
}

void frmDelaySetting::SSOption1_Click(int32_t index) {
    const int32_t picture = m_cyclePictures[static_cast<size_t>(index)];
    if (SSOption1[static_cast<size_t>(index)]->isEnabled() && picture != 0) showPicture(picture);
}

void frmDelaySetting::SetDelayProcedure(int32_t rung, int32_t side, int32_t column) {
    const float first = m_times[0]->Seconds();
    // A first time of 2.5 is handed on as -2.5 for the ON cycle. The option counts even while its
    // frame is hidden, so a negative time read by Setup keeps its sign under a setup type that
    // offers no choice of cycle.
    simulation::StoreRelayDelays(rung, side, column, SSOption1[kBeginOn]->isChecked() ? -first : first,
                                 m_times[1]->Seconds());
}

// The leading :: is needed to reach the free function; the bare name would find this member, which
// takes one argument.
void frmDelaySetting::ClearDelayProcedure(int32_t which) { ::ClearDelayProcedure(which, *m_times[0], *m_times[1]); }

// Ok stores into the cell of Setup, whatever cell the mouse has gone over
// since; an entry above its limit that still has the focus is refused first.
void frmDelaySetting::Command1_Click(int32_t index) {
    if (index == kCancel) {
        reject();
        return;
    }
    // The second time is checked only if the first passes. A refusal leaves the window open and
    // the cell untouched.
    if (!m_times[0]->CheckFocusedBox() || !m_times[1]->CheckFocusedBox()) return;
    SetDelayProcedure(m_rung, m_side, m_column);
    accept();
}

void frmDelaySetting::ApplySkin() {
    shell::SkinWindow(this);
    // The frames and explanations get the skin's colour 0 as a background of their own; the
    // picture area is left out of the list.
    const int32_t background = shell::Program().skin.SkinColors[0];
    for (QWidget* control : {static_cast<QWidget*>(SSFrame1[0]), static_cast<QWidget*>(SSFrame1[1]),
                             static_cast<QWidget*>(SSFrame1[2]), static_cast<QWidget*>(SSPanel1[0]),
                             static_cast<QWidget*>(SSPanel1[1])}) {
        PaintBackground(control, background);
    }
}

void frmDelaySetting::done(int result) {
    // Ok and Cancel both end here through accept and reject, so the flag is cleared on either way
    // out.
    PRV_FormLoaded = 0;
    FormDialog::done(result);
}

namespace simulation {

void SimulationWindows::ShowDelaySettingWindow(int32_t setupType, int32_t rung, int32_t side, int32_t column) {
    frmDelaySetting window;
    window.Setup(setupType, rung, side, column);
    // The result is not needed: Ok has already stored the times by the time the modal window
    // returns.
    window.exec();
}

} // namespace simulation
