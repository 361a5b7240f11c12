// The shared frame of the small grid windows.

#include "app/forms/projects/grid_dialog.h"

#include "app/base/fonts.h"
#include "app/base/form_helpers.h"
#include "app/base/program_state.h"
#include "app/base/symbol_tool_tip.h"
#include "app/base/twips.h"

#include <QCloseEvent>
#include <QPushButton>
#include <cmath>

namespace {

// Gives small windows a fixed frame in two stages: the constructor sets name, flags, font and
// size, and FinishLoad adds font, skin and position once the controls exist. Closing releases the
// skin in done.
constexpr const char* kGridFormFace = "MS Sans Serif";
constexpr double kGridFormPoints = 8.25;

} // namespace

// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int32_t RoundHalfEven(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

GridDialog::GridDialog(const QString& name, const QString& caption, int32_t widthTwips, int32_t heightTwips) {
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QFont face(kGridFormFace);
    face.setPointSizeF(kGridFormPoints);
    setFont(face);
    setFixedSize(shell::TwipsToPixels(widthTwips), shell::TwipsToPixels(heightTwips));
}

// Runs from the derived constructor, where the virtual ApplySkin reaches that class's override and
// finds its controls built.
void GridDialog::FinishLoad() {
    shell::ReplaceFormFont(this, kGridFormFace, shell::Program().fonts.InterfaceFont);
    if (shell::Program().skin.SkinLoaded) ApplySkin();
    shell::CenterFormOnScreen(this);
}

QPushButton* GridDialog::MakeButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    QFont bold(kGridFormFace);
    bold.setPointSizeF(kGridFormPoints);
    bold.setBold(true);
    button->setFont(bold);
    // Otherwise a dialog's push button could take Enter merely by having the focus.
    button->setAutoDefault(false);
    return button;
}

void GridDialog::done(int result) {
    if (shell::Program().skin.SkinLoaded) shell::UnskinWindow(this);
    QDialog::done(result);
}

bool GridDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) shell::ResetSymbolToolTip();
    return QDialog::event(event);
}

void GridDialog::closeEvent(QCloseEvent* event) {
    // A close event that arrives when the window is already hidden does not count as a press of
    // the close box.
    if (isVisible()) QueryUnloadByCloseBox();
    QDialog::closeEvent(event);
}
