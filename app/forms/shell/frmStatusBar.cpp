// The progress window: its layout in twips, the bar's drawing and its steps
// on the engine's clock.

#include "app/forms/shell/frmStatusBar.h"

#include "app/base/events.h"
#include "app/base/fonts.h"
#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/base/symbol_tool_tip.h"
#include "app/forms/shell/picture_box.h"
#include "app/forms/shell/twips_geometry.h"
#include "platform/gdi/basics.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

using namespace twips_geometry;
using platform::gdi::rgb;

constexpr int32_t kDesignWidth = 6000;
constexpr int32_t kStyleOneHeight = 1245;
constexpr int32_t kStatusPictureMargin = 210;
constexpr int32_t kStatusPictureHeight = 345;
// The bar's own colours, kept while no caller sets the skin's.
constexpr int32_t kDesignTextColor = rgb(0, 0, 0);
constexpr int32_t kDesignFillColor = rgb(100, 149, 237);
constexpr int32_t kDesignBackColor = rgb(255, 255, 255);

// 0..100; a value that is not a number counts as 0.
float limitedPercent(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 100.0f); }

} // namespace

frmStatusBar::frmStatusBar(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Picture1(new PictureBox(0, this)),
      m_textColor(kDesignTextColor),
      m_fillColor(kDesignFillColor),
      m_backColor(kDesignBackColor) {
    setObjectName("frmStatusBar");
    Picture1->setObjectName("Picture1(0)");
    Picture1->setBackColor(m_backColor);
    QFont designFont(QStringLiteral("MS Sans Serif"));
    designFont.setPointSizeF(8.25);
    setFont(designFont);
    resize(TwipsToPixels(kDesignWidth), TwipsToPixels(kStyleOneHeight));
    placePicture();
    shell::ReplaceFormFont(this, QStringLiteral("MS Sans Serif"), shell::Program().fonts.InterfaceFont);
    if (shell::Program().skin.SkinLoaded) ApplySkin();
}

frmStatusBar::~frmStatusBar() {
    hide();
    shell::ProcessPendingEvents();
    shell::UnskinWindow(this);
}

void frmStatusBar::SetStyle(int32_t styleType) {
    if (styleType != 1) return;
    twips_geometry::SetHeight(this, kStyleOneHeight);
    placePicture();
}

void frmStatusBar::SetWidth(int32_t widthValue) {
    twips_geometry::SetWidth(this, widthValue);
    placePicture();
}

void frmStatusBar::SetCaption(const QString& caption) { setWindowTitle(caption); }

void frmStatusBar::SetTextColor(int32_t fontColor) { m_textColor = fontColor; }

void frmStatusBar::SetFillColor(int32_t fillColor) { m_fillColor = fillColor; }

void frmStatusBar::SetBackColor(int32_t backColor) { m_backColor = backColor; }

// The bar is drawn only when the whole percent changes.
void frmStatusBar::SetCurrentValue(float currentValue, float delaySeconds) {
    const float value = limitedPercent(currentValue);
    const float previous = m_currentValue;
    m_currentValue = value;
    const auto percent = static_cast<int32_t>(value);
    if (percent == m_lastDrawnPercent) return;
    if (delaySeconds > 0) stepTowards(previous, value, delaySeconds);
    drawBar(percent);
    m_lastDrawnPercent = percent;
}

// One step per whole percent between the two values, each after its share of
// the delay; a value below the previous one takes no step. Each shown value is
// worked out from the start, so no rounding adds up and the last is the value.
void frmStatusBar::stepTowards(float previous, float value, float delaySeconds) {
    const auto steps = static_cast<int32_t>(value - previous);
    const double span = static_cast<double>(value) - previous;
    for (int32_t step = 1; step <= steps; ++step) {
        shell::WaitProcessingEvents(delaySeconds / static_cast<float>(steps));
        drawBar(static_cast<int32_t>(previous + span * step / steps));
    }
}

// Columns 0 to percent x width / 100 - 1 take the fill colour, the rest the
// back colour; the percentage is centred over the whole picture.
void frmStatusBar::drawBar(int32_t percent) {
    QImage& surface = Picture1->Surface();
    const int filled = percent * Picture1->ScaleWidth() / 100;
    QPainter painter(&surface);
    painter.fillRect(0, 0, filled, surface.height(), shell::QtColour(m_fillColor));
    painter.fillRect(filled, 0, surface.width() - filled, surface.height(), shell::QtColour(m_backColor));
    QFont font = Picture1->font();
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(shell::QtColour(m_textColor));
    painter.drawText(surface.rect(), Qt::AlignCenter, QString::number(percent) + '%');
    painter.end();
    Picture1->repaint();
}

void frmStatusBar::CenterForm(QWidget* frm) {
    QRect area;
    if (frm != nullptr) {
        area = frm->frameGeometry();
    } else {
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        if (screen == nullptr) return;
        area = screen->geometry();
    }
    const QSize own = frameGeometry().size();
    move(area.left() + area.width() / 2 - own.width() / 2, area.top() + area.height() / 2 - own.height() / 2);
}

void frmStatusBar::SetFormVisible(bool visibleValue, int32_t modalStyle, QWidget* ownerForm) {
    if (!visibleValue) {
        hide();
    } else {
        if (ownerForm != nullptr && ownerForm != parentWidget()) setParent(ownerForm, windowFlags());
        const Qt::WindowModality modality = modalStyle == 1 ? Qt::ApplicationModal : Qt::NonModal;
        if (modality != windowModality()) {
            hide();  // a shown window takes a new modality only when shown again
            setWindowModality(modality);
        }
        setAttribute(Qt::WA_ShowWithoutActivating, false);
        show();
    }
    repaint();
}

void frmStatusBar::ShowWithoutActivation() {
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
    raise();
}

void frmStatusBar::ApplySkin() {
    shell::SkinWindow(this);
    QPalette skinned = palette();
    skinned.setColor(QPalette::Window, shell::QtColour(shell::Program().skin.SkinColors[0]));
    setPalette(skinned);
    setAutoFillBackground(true);
}

// A hidden window hears of its new size only when it shows, so the setters place the picture at once too.
void frmStatusBar::placePicture() {
    Place(Picture1, kStatusPictureMargin, kStatusPictureMargin, Width(this) - 2 * kStatusPictureMargin, kStatusPictureHeight);
}

void frmStatusBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placePicture();
}

void frmStatusBar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) shell::ResetSymbolToolTip();
}

namespace {

// Each progress window the program asks for is a new frmStatusBar.
class StatusBarLoader : public shell::ProgressWindowLoader {
public:
    std::unique_ptr<shell::ProgressWindow> LoadProgressWindow() override { return std::make_unique<frmStatusBar>(); }
};

} // namespace

namespace shell {

void RegisterProgressWindows() {
    Program().windows.ProgressWindows = std::make_shared<StatusBarLoader>();
}

} // namespace shell
