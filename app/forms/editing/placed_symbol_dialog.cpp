// The shared frame of the placed-symbol dialogs.

#include "app/forms/editing/placed_symbol_dialog.h"

#include "app/base/fonts.h"
#include "app/base/program_state.h"
#include "app/base/symbol_tool_tip.h"
#include "app/base/twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using shell::TwipsToPixels;

namespace {

constexpr const char* kFormFace = "MS Sans Serif";
constexpr double kFormPoints = 8.25;

} // namespace

QRect TwipsRect(int32_t left, int32_t top, int32_t width, int32_t height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

int32_t ScreenSchemeColour(int32_t entry) { return shell::Program().ColorSchemes[0].colors[entry]; }

void PaintBackground(QWidget* widget, int32_t colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, shell::QtColour(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

PlacedSymbolDialog::PlacedSymbolDialog(const QString& name, const QString& caption, int32_t widthTwips,
                                       int32_t heightTwips) {
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QFont face(kFormFace);
    face.setPointSizeF(kFormPoints);
    setFont(face);
    SetClientTwips(widthTwips, heightTwips);
}

void PlacedSymbolDialog::SetClientTwips(int32_t widthTwips, int32_t heightTwips) {
    setFixedSize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
}

void PlacedSymbolDialog::FinishLoad() {
    shell::ReplaceFormFont(this, kFormFace, shell::Program().fonts.InterfaceFont);
    if (shell::Program().skin.SkinLoaded) ApplySkin();
}

QPushButton* PlacedSymbolDialog::MakeButton(const QString& name, const QString& caption, int32_t left, int32_t top,
                                            int32_t width, int32_t height, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    QFont bold(kFormFace);
    bold.setPointSizeF(kFormPoints);
    bold.setBold(true);
    button->setFont(bold);
    button->setGeometry(TwipsRect(left, top, width, height));
    button->setAutoDefault(false);
    return button;
}

QLabel* PlacedSymbolDialog::MakePanel(const QString& name, const QString& caption, int32_t left, int32_t top,
                                      int32_t width, int32_t height, QWidget* parent) {
    auto* panel = new QLabel(caption, parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel->setIndent(2);
    panel->setGeometry(TwipsRect(left, top, width, height));
    return panel;
}

QLabel* PlacedSymbolDialog::MakeSwatch(const QString& name, int32_t left, int32_t top, int32_t width, int32_t height,
                                       QWidget* parent) {
    auto* swatch = new QLabel(parent);
    swatch->setObjectName(name);
    swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    swatch->setGeometry(TwipsRect(left, top, width, height));
    return swatch;
}

void PlacedSymbolDialog::done(int result) {
    if (shell::Program().skin.SkinLoaded) shell::UnskinWindow(this);
    QDialog::done(result);
}

bool PlacedSymbolDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        shell::ResetSymbolToolTip();
        Activated();
    }
    return QDialog::event(event);
}

void PlacedSymbolDialog::closeEvent(QCloseEvent* event) {
    if (isVisible()) QueryUnloadByCloseBox();
    QDialog::closeEvent(event);
}

// Escape does not close these windows: only Ok, Cancel and the close box do.
void PlacedSymbolDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
