// The shared frame of the program's dialogs.

#include "app/base/form_dialog.h"

#include "app/base/fonts.h"
#include "app/base/program_state.h"
#include "app/base/single_byte_box.h"
#include "app/base/symbol_tool_tip.h"
#include "app/base/twips.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using shell::TwipsToPixels;

namespace {

// Gives dialogs a common frame: a fixed size stated in twips, the design font, makers for their
// controls, and putting the skin on and taking it off. The constructor sets up the empty window.
// FinishLoad belongs after the controls have been made, since it replaces the design font only on
// widgets that exist by then. Closing ends in done, which removes the skin.
constexpr const char* kFormFace = "MS Sans Serif";
constexpr double kFormPoints = 8.25;

// Returns the box with its own type, so a NumberBox does not come back as a plain QLineEdit.
template <class Box>
Box* placedBox(Box* box, const QString& name, int32_t maxLength, const QRect& place) {
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    box->setGeometry(place);
    return box;
}

} // namespace

QRect TwipsRect(int32_t left, int32_t top, int32_t width, int32_t height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

// The result can be wider than asked by less than one blank: 90 pixels of text padded to 100 with
// blanks of 4 ends at 102. Text already wide enough comes back unchanged.
QString PaddedToWidth(QString text, const QFontMetrics& metrics, int width) {
    while (metrics.horizontalAdvance(text) < width) text += u' ';
    return text;
}

QLabel* MakeLabel(const QString& name, const QString& text, const QRect& place, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    return label;
}

QLineEdit* MakeTextBox(const QString& name, int32_t maxLength, const QRect& place, QWidget* parent) {
    return placedBox(new QLineEdit(parent), name, maxLength, place);
}

QLineEdit* MakeSingleByteTextBox(const QString& name, int32_t maxLength, const QRect& place, QWidget* parent) {
    QLineEdit* box = MakeTextBox(name, maxLength, place, parent);
    shell::MakeSingleByteBox(*box);
    return box;
}

shell::NumberBox* MakeNumberBox(const QString& name, int32_t maxLength, const QRect& place, QWidget* parent,
                                shell::NumberBoxRule rule, std::function<void()> enter) {
    return placedBox(new shell::NumberBox(parent, std::move(rule), std::move(enter)), name, maxLength, place);
}

void PaintBackground(QWidget* widget, int32_t colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, shell::QtColour(colour));
    widget->setPalette(palette);
    // Without this a child widget would go on showing its parent's background and not the colour.
    widget->setAutoFillBackground(true);
}

FormDialog::FormDialog(const QString& name, const QString& caption, int32_t widthTwips, int32_t heightTwips) {
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QFont face(kFormFace);
    face.setPointSizeF(kFormPoints);
    setFont(face);
    SetClientTwips(widthTwips, heightTwips);
}

void FormDialog::SetClientTwips(int32_t widthTwips, int32_t heightTwips) {
    // Fixing the size sets the smallest and the largest size together, so the user cannot resize
    // the dialog.
    setFixedSize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
}

void FormDialog::FinishLoad() {
    // While no interface font has been chosen the name is empty and this changes nothing.
    shell::ReplaceFormFont(this, kFormFace, shell::Program().fonts.InterfaceFont);
    if (shell::Program().skin.SkinLoaded) ApplySkin();
}

QPushButton* FormDialog::MakeButton(const QString& name, const QString& caption, int32_t left, int32_t top,
                                    int32_t width, int32_t height, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    QFont bold(kFormFace);
    bold.setPointSizeF(kFormPoints);
    bold.setBold(true);
    // The button carries the design face itself, so FinishLoad finds it by name and swaps the
    // family while the bold stays.
    button->setFont(bold);
    button->setGeometry(TwipsRect(left, top, width, height));
    // Qt makes buttons in a dialog auto-default, and Enter could then press one that was not
    // meant.
    button->setAutoDefault(false);
    return button;
}

void FormDialog::done(int result) {
    // accept and reject also come through done, so the skin is taken off on those ways out too,
    // before the dialog is hidden.
    if (shell::Program().skin.SkinLoaded) shell::UnskinWindow(this);
    QDialog::done(result);
}

bool FormDialog::event(QEvent* event) {
    // This event comes each time the dialog becomes the active window, so Activated can run more
    // than once.
    if (event->type() == QEvent::WindowActivate) {
        shell::ResetSymbolToolTip();
        Activated();
    }
    return QDialog::event(event);
}

void FormDialog::closeEvent(QCloseEvent* event) {
    // QDialog::closeEvent rejects a visible dialog, so the call comes before it, while the dialog
    // still shows; a close event for a hidden dialog does not make the call.
    if (isVisible()) QueryUnloadByCloseBox();
    QDialog::closeEvent(event);
}
