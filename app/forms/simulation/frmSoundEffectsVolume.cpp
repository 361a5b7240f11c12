// The sound-effect volume window: its rows, layout, size limits, placement and
// skin, and the simulation windows' way of showing and refreshing it.

#include "app/forms/simulation/frmSoundEffectsVolume.h"

#include "app/base/fonts.h"
#include "app/base/form_helpers.h"
#include "app/base/form_dialog.h"
#include "app/base/program_state.h"
#include "app/base/symbol_tool_tip.h"
#include "app/base/tool_windows.h"
#include "app/base/twips.h"
#include "app/forms/simulation/simulation_windows.h"
#include "app/forms/simulation/volume_slider.h"
#include "app/simulation/channel_sounds.h"
#include "app/simulation/sound_volumes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

namespace sound_effects_volume {

using shell::TwipsToPixels;

// Twips.
constexpr int32_t kRowHeight = 435;
// The percent and slider columns together take 510 + 2310 = 2820 twips, which is where the
// description column starts; at 15 twips to a pixel that is 188 pixels.
constexpr int32_t kPercentWidth = 510;
constexpr int32_t kSliderWidth = 2310;
constexpr int32_t kScrollBarWidth = 255;
constexpr int32_t kCloseWidth = 1215;
constexpr int32_t kCloseHeight = 375;
constexpr int32_t kCloseGap = 180;
constexpr int32_t kScreenMargin = 150;
// Pixels.
constexpr int kSmallestWidth = 213;
constexpr int kLargestWidth = 550;
constexpr int kSmallestHeight = 84;
// Must hold the gap and the Close button below the view: 180 + 375 = 555 twips, or 37 pixels at 15
// twips to a pixel, which leaves 13 of the 50.
constexpr int kTemplateBottomRoom = 50;
constexpr int kScreenBottomMargin = 20;

constexpr const char* kDesignFont = "MS Sans Serif";

int rowHeight() { return TwipsToPixels(kRowHeight); }
// Multiplies the height already rounded to pixels, as buildRow does for each row's top, so the
// total ends exactly at the last row's lower edge. Converting the total in twips could differ by
// the rounding of every row.
int rowsHeight() { return rowHeight() * static_cast<int>(frmSoundEffectsVolume::kRows); }
int32_t channelOf(size_t row) { return static_cast<int32_t>(row) + 1; }

QLabel* makePanel(const QString& name, QWidget* parent) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    return panel;
}

QString percentText(int value) { return QString::number(value) + "%"; }

// Returns a reference into the program's table, so what notePlacement assigns through it is stored
// there directly.
shell::ToolWindowPlace& placement() { return shell::Program().tables.ToolWindowPlacement[shell::kVolumeWindow]; }

// This is the full screen, not just the area left free by task bars; a window without a screen is
// measured against 1024 by 768.
QRect screenArea(const QWidget* window) {
    const QScreen* screen = window->screen();
    return screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
}

} // namespace sound_effects_volume

// Builds every control but leaves the type-dependent parts open: Setup must follow to set the
// caption, the size and the channel values, and the description panels get their geometry only in
// layOut.
frmSoundEffectsVolume::frmSoundEffectsVolume(QWidget* owner) : QDialog(owner, Qt::Tool) {
    using namespace sound_effects_volume;
    setObjectName("frmSoundEffectsVolume");
    QFont designFont{QString(kDesignFont)};
    designFont.setPointSizeF(8.25);
    setFont(designFont);
    picView = new QWidget(this);
    picView->setObjectName("picView");
    picRows = new QWidget(picView);
    picRows->setObjectName("picRows");
    for (size_t row = 0; row < kRows; ++row) buildRow(row);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    VScroll1->setSingleStep(1);
    // A page is one row, while a single step is one pixel, because the scroll value is a pixel
    // offset.
    VScroll1->setPageStep(rowHeight());
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int value) { picRows->move(0, -value); });
    linSeparator = new QFrame(this);
    linSeparator->setObjectName("linSeparator");
    linSeparator->setFrameShape(QFrame::HLine);
    linSeparator->setFrameShadow(QFrame::Sunken);
    cmdClose = new QPushButton("Close", this);
    cmdClose->setObjectName("cmdClose");
    QFont bold = designFont;
    bold.setBold(true);
    cmdClose->setFont(bold);
    // In a dialog a push button is otherwise an auto-default button, and Enter pressed on a slider
    // could close the window.
    cmdClose->setAutoDefault(false);
    connect(cmdClose, &QPushButton::clicked, this, [this] { close(); });
    // Comes after all children are built. The fonts above carry the design font's name, which is
    // the name replaced here by the interface font.
    shell::ReplaceFormFont(this, kDesignFont, shell::Program().fonts.InterfaceFont);
    if (shell::Program().skin.SkinLoaded) {
        shell::SkinWindow(this);
        ApplySkin();
    }
}

frmSoundEffectsVolume::~frmSoundEffectsVolume() {
    // Pairs with the SkinWindow call in the constructor.
    if (shell::Program().skin.SkinLoaded) shell::UnskinWindow(this);
}

// The percent panel and the slider get their final place here, since their widths never change.
// The description panel gets only its text settings, because its width follows the window's.
void frmSoundEffectsVolume::buildRow(size_t row) {
    using namespace sound_effects_volume;
    const int32_t channel = channelOf(row);
    const int top = static_cast<int>(row) * rowHeight();
    lblPercent[row] = makePanel(QStringLiteral("lblPercent(%1)").arg(channel), picRows);
    lblPercent[row]->setGeometry(0, top, TwipsToPixels(kPercentWidth), rowHeight());
    sldVolume[row] = new VolumeSlider(picRows);
    sldVolume[row]->setObjectName(QStringLiteral("sldVolume(%1)").arg(channel));
    sldVolume[row]->setRange(0, 100);
    sldVolume[row]->setGeometry(TwipsToPixels(kPercentWidth), top, TwipsToPixels(kSliderWidth), rowHeight());
    lblDescription[row] = makePanel(QStringLiteral("lblDescription(%1)").arg(channel), picRows);
    lblDescription[row]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblDescription[row]->setIndent(4);
    sldVolume[row]->TakeFocusFromClicksOn(lblPercent[row]);
    sldVolume[row]->TakeFocusFromClicksOn(lblDescription[row]);
    // Connected after setRange, so building the row cannot count as a slider movement.
    connect(sldVolume[row], &QSlider::valueChanged, this, [this, row] { sliderMoved(row); });
}

// The order matters. bottomRoom depends on m_setupType, the limits must be in force before the
// window is sized because resize is held within them, and layOut is called outright because a
// hidden window gets no immediate resize event.
void frmSoundEffectsVolume::Setup(int32_t setupType) {
    using namespace sound_effects_volume;
    m_setupType = setupType;
    const bool diagram = setupType == simulation::kDiagramChannels;
    setWindowTitle(diagram ? " Sound Effects Volume" : " New Diagram Sound Effects Volume");
    cmdClose->setVisible(!diagram);
    linSeparator->setVisible(!diagram);
    setSizeLimits();
    if (diagram) placeToolWindow();
    else fillTemplateSize();
    layOut();
    UpdateVolumeControlSettings();
}

// The frame counts in the limits: the client's limits are the window's less it.
void frmSoundEffectsVolume::setSizeLimits() {
    using namespace sound_effects_volume;
    // Before the first showing the frame measures 0, so this first calculation is provisional and
    // showEvent repeats it.
    const int frameWidth = frameGeometry().width() - width();
    const int frameHeight = frameGeometry().height() - height();
    const int screenHeight = screenArea(this).height();
    // The lowest of three bounds wins. With a screen 768 high, no frame, 20 rows of 29 pixels and
    // the Close button's room, they are 758, 630 and 748, so all rows fit at 630. On a screen 600
    // high they are 590, 630 and 580, so the view has to scroll.
    const int tallest = std::min({screenHeight - TwipsToPixels(kScreenMargin) - frameHeight,
                                  rowsHeight() + bottomRoom(), screenHeight - kScreenBottomMargin - frameHeight});
    setMinimumSize(kSmallestWidth - frameWidth, kSmallestHeight + bottomRoom());
    // On a very low screen the computed height could fall below the minimum; the larger value
    // keeps the maximum from being less than the minimum.
    setMaximumSize(kLargestWidth - frameWidth, std::max(tallest, kSmallestHeight + bottomRoom()));
}

void frmSoundEffectsVolume::fillTemplateSize() {
    // Sized before centring, since the centre is worked out from the frame's present size.
    resize(maximumSize());
    centreOnScreen();
}

void frmSoundEffectsVolume::placeToolWindow() {
    // A copy, not a reference: moving a visible window runs notePlacement, which would overwrite
    // the stored width and height before resize uses them.
    const shell::ToolWindowPlace place = sound_effects_volume::placement();
    move(shell::TwipsToPixels(place.left), shell::TwipsToPixels(place.top));
    resize(shell::TwipsToPixels(place.width), shell::TwipsToPixels(place.height));
}

void frmSoundEffectsVolume::centreOnScreen() {
    const QRect screen = sound_effects_volume::screenArea(this);
    move(screen.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

int frmSoundEffectsVolume::bottomRoom() const {
    return m_setupType == simulation::kDiagramChannels ? 0 : sound_effects_volume::kTemplateBottomRoom;
}

void frmSoundEffectsVolume::UpdateVolumeControlSettings() {
    for (size_t row = 0; row < kRows; ++row) {
        const simulation::ChannelVolume channel =
            simulation::ReadChannelVolume(m_setupType, sound_effects_volume::channelOf(row));
        // An empty description marks a channel without a sound; its row is disabled and shows 0 on
        // the slider and no percentage.
        const bool used = !channel.description.isEmpty();
        // Without the blocker, setValue would run sliderMoved and the value just read would be
        // written back to the channel. It covers this row's slider until the end of the pass.
        const QSignalBlocker quiet(sldVolume[row]);
        sldVolume[row]->setValue(used ? channel.volume : 0);
        sldVolume[row]->setEnabled(used);
        lblDescription[row]->setText(used ? channel.description : QStringLiteral("<Not Used>"));
        lblDescription[row]->setEnabled(used);
        lblPercent[row]->setText(used ? sound_effects_volume::percentText(channel.volume) : QString());
        lblPercent[row]->setEnabled(used);
    }
}

void frmSoundEffectsVolume::sliderMoved(size_t row) {
    // Further movements while a take is queued are absorbed, because takeSliderValue reads the
    // slider when it runs. Moves to 40, 41 and 45 before that end in one write of 45.
    if (std::exchange(m_valuePending[row], true)) return;
    // With the window as context, the queued call is dropped if the window is destroyed first.
    QMetaObject::invokeMethod(this, [this, row] { takeSliderValue(row); }, Qt::QueuedConnection);
}

// The channel keeps, and the panel shows, the value the slider has now.
void frmSoundEffectsVolume::takeSliderValue(size_t row) {
    // The flag is cleared before the value is taken, so a movement arriving during
    // SetChannelVolume queues a new take. A queued call whose value takePendingSliderValues has
    // already taken finds the flag false and does nothing.
    if (!std::exchange(m_valuePending[row], false)) return;
    const int value = sldVolume[row]->value();
    lblPercent[row]->setText(sound_effects_volume::percentText(value));
    // Kept as the last step: events run during this call may release the window, so no member may
    // be used after it.
    simulation::SetChannelVolume(m_setupType, sound_effects_volume::channelOf(row), value);
}

// Taking a value lets events run, among them one that may release the window.
void frmSoundEffectsVolume::takePendingSliderValues() {
    const QPointer<frmSoundEffectsVolume> alive(this);
    // The pointer is tested before each row, so the loop stops once the window is gone.
    for (size_t row = 0; row < kRows && alive; ++row) takeSliderValue(row);
}

void frmSoundEffectsVolume::ApplySkin() {
    const int32_t colour = shell::Program().skin.SkinColors[0];
    PaintBackground(picView, colour);
    PaintBackground(picRows, colour);
    for (size_t row = 0; row < kRows; ++row) {
        PaintBackground(lblPercent[row], colour);
        PaintBackground(sldVolume[row], colour);
        PaintBackground(lblDescription[row], colour);
    }
}

void frmSoundEffectsVolume::layOut() {
    using namespace sound_effects_volume;
    // The lower bound of 1 keeps the view from getting an empty or negative size. At a width of
    // 213 and 15 twips to a pixel the scroll bar takes 17, the view 196, and the description panel
    // 196 - 188 = 8.
    const int viewWidth = std::max(width() - TwipsToPixels(kScrollBarWidth), 1);
    const int viewHeight = std::max(height() - bottomRoom(), 1);
    picView->setGeometry(0, 0, viewWidth, viewHeight);
    picRows->resize(viewWidth, rowsHeight());
    const int descriptionLeft = TwipsToPixels(kPercentWidth + kSliderWidth);
    for (size_t row = 0; row < kRows; ++row) {
        lblDescription[row]->setGeometry(descriptionLeft, static_cast<int>(row) * rowHeight(),
                                         std::max(viewWidth - descriptionLeft, 1), rowHeight());
    }
    VScroll1->setGeometry(viewWidth, 0, TwipsToPixels(kScrollBarWidth), viewHeight);
    layOutScrollBar(viewHeight);
    linSeparator->setGeometry(0, viewHeight, width(), 2);
    cmdClose->setGeometry((width() - TwipsToPixels(kCloseWidth)) / 2, viewHeight + TwipsToPixels(kCloseGap),
                          TwipsToPixels(kCloseWidth), TwipsToPixels(kCloseHeight));
}

// Enabling the scroll bar must not take the keyboard focus from a slider.
void frmSoundEffectsVolume::layOutScrollBar(int viewHeight) {
    // The pixels of rows that do not fit: with 580 of rows and a view of 300, the scroll range is
    // 0 to 280, and at 280 the last row ends at the view's lower edge.
    const int hidden = sound_effects_volume::rowsHeight() - viewHeight;
    if (hidden <= 0) {
        // Going back to 0 sends valueChanged, which moves picRows to the top again after the
        // window has grown.
        VScroll1->setValue(0);
        VScroll1->setRange(0, 0);
        VScroll1->setEnabled(false);
        return;
    }
    QWidget* focused = focusWidget();
    // A smaller range pulls the value down with it, so no gap opens below the rows. Scrolled to
    // 280 in a view of 300, growing the view to 400 gives a range and value of 180, and the last
    // row ends at 580 - 180 = 400.
    VScroll1->setRange(0, hidden);
    VScroll1->setEnabled(true);
    if (focused != nullptr) focused->setFocus();
}

void frmSoundEffectsVolume::notePlacement() {
    // The hidden window is moved and sized while it is being set up; noting that would replace the
    // stored place with intermediate values. The modal window has no stored place.
    if (m_setupType != simulation::kDiagramChannels || !isVisible()) return;
    // A minimized or maximized geometry is not the normal size to return to, so the last normal
    // one stays stored.
    if (isMinimized() || isMaximized()) return;
    shell::ToolWindowPlace& place = sound_effects_volume::placement();
    place.left = shell::PixelsToTwips(frameGeometry().left());
    place.top = shell::PixelsToTwips(frameGeometry().top());
    // The window's own size, which placing it gives back; its frame's corner is kept on moves.
    place.width = shell::PixelsToTwips(width());
    place.height = shell::PixelsToTwips(height());
}

bool frmSoundEffectsVolume::event(QEvent* event) {
    // The event still goes on to QDialog, so activation is handled as usual.
    if (event->type() == QEvent::WindowActivate) shell::ResetSymbolToolTip();
    return QDialog::event(event);
}

// The frame is known once the window is shown; the limits count it.
void frmSoundEffectsVolume::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    setSizeLimits();
    // The maximum now allows for the real frame, so the modal window is sized and centred anew.
    // The tool window keeps its restored place, held within the new limits.
    if (m_setupType == simulation::kTemplateChannels) fillTemplateSize();
}

// A window hidden, to be released or at the end of its modal use, keeps
// what its sliders were moved to.
void frmSoundEffectsVolume::hideEvent(QHideEvent* event) {
    // Changes still waiting in the event queue are taken now, because their queued calls are
    // dropped if the window is destroyed after hiding.
    takePendingSliderValues();
    QDialog::hideEvent(event);
}

void frmSoundEffectsVolume::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Child positions depend on the window's size, so each resize arranges them again, whether it
    // comes from the user or from new size limits.
    layOut();
    notePlacement();
}

void frmSoundEffectsVolume::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    notePlacement();
}

// The tool window is hidden and released as the View menu's command does,
// once its own event is over.
void frmSoundEffectsVolume::closeEvent(QCloseEvent* event) {
    if (m_setupType != simulation::kDiagramChannels) {
        QDialog::closeEvent(event);
        return;
    }
    // Ignoring the event keeps the window in place until ShowVolumeControls(false) runs. That call
    // is queued on the application object, so it does not depend on this window's lifetime and
    // does not run inside its close handling.
    event->ignore();
    QMetaObject::invokeMethod(qApp, [] { shell::ShowVolumeControls(false); }, Qt::QueuedConnection);
}

void frmSoundEffectsVolume::reject() {
    // QDialog::reject would hide the tool window without a close event, bypassing closeEvent.
    // There is no loop: closeEvent does not pass the tool window's event to QDialog, whose own
    // handling calls reject.
    if (m_setupType == simulation::kDiagramChannels) close();
    else QDialog::reject();
}

namespace simulation {

void SimulationWindows::ShowSoundEffectsVolumeSetup(int32_t setupType) {
    // Lives on the stack without an owner. When exec ends the window is hidden first, and
    // hideEvent stores slider values still pending before it is destroyed.
    frmSoundEffectsVolume window(nullptr);
    window.Setup(setupType);
    window.exec();
}

void SimulationWindows::UpdateVolumeControlSettings() {
    // Looks the window up by the object name set in its constructor; when it is not loaded,
    // nothing happens.
    if (auto* window = qobject_cast<frmSoundEffectsVolume*>(shell::LoadedForm("frmSoundEffectsVolume"))) {
        window->UpdateVolumeControlSettings();
    }
}

shell::LoadedToolWindow SimulationWindows::LoadVolumeControlsWindow(QWidget* owner) {
    // The window has no handle of its own; its marker says it is loaded.
    constexpr int32_t kVolumeWindowLoaded = 1;
    // Allocated on the heap because it outlives this call. It is returned set up and filled but
    // not yet shown, and an owner, if given, deletes it as its Qt parent.
    auto* window = new frmSoundEffectsVolume(owner);
    window->Setup(kDiagramChannels);
    return {window, kVolumeWindowLoaded};
}

} // namespace simulation
