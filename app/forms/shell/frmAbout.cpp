// The About window's layout in twips, its texts and its colours.

#include "app/forms/shell/frmAbout.h"

#include "app/base/app_message_box.h"
#include "app/base/dialog_keys.h"
#include "app/base/fonts.h"
#include "app/base/form_helpers.h"
#include "app/base/program_state.h"
#include "app/base/program_version.h"
#include "app/base/skins.h"
#include "app/base/twips.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {

using shell::PixelsToTwips;
using shell::TwipsToPixels;

constexpr int32_t kFormWidth = 5625;
constexpr int32_t kFormHeight = 4020;
// Distance in twips from the button's lower edge to the window's; Setup gives it up when the
// button would come too near the frame.
constexpr int32_t kButtonBottomMargin = 780;
// The Ok button never rises into the frame: it keeps this gap below it.
constexpr int32_t kButtonBelowFrame = 120;

constexpr char kMakerLine[] = "Made by VEK Software. All rights reserved.";
constexpr char kTermsNotice[] =
    "This program is licensed to you, not sold. You may use it under the terms of the licence agreement that came "
    "with it; copying or passing it on beyond those terms is not allowed.";

// Each value is converted by itself, so after rounding a right or bottom edge can differ slightly
// from the converted sum of position and size.
QRect twipsRect(int32_t left, int32_t top, int32_t width, int32_t height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

// Starts from the widget's current palette so that its other roles survive. The automatic fill is
// needed because a plain child widget does not paint its Window colour by default.
void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

// Working on the decimal text keeps a leading zero: 1005 gives "05" and "DLL Version 10.05", while
// 1000 gives "00" and the short "10.0". A single digit is used alone, so 7 gives "10.7".
QString EngineVersionText(int32_t engineVersion) {
    const QString digits = QString::number(engineVersion).right(2);
    return digits == "00" ? QStringLiteral("DLL Version 10.0") : "DLL Version 10." + digits;
}

// Members are initialised in the header's order, so Picture1 must stay declared before SSFrame1,
// and SSFrame1 before Line1, as each is the next one's parent.
frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      Picture1(new QWidget(this)),
      SSFrame1(new QFrame(Picture1)),
      Line1(new QFrame(SSFrame1)),
      Command1(new QPushButton(QStringLiteral("Ok"), Picture1)) {
    setObjectName("frmAbout");
    QFont designFont(QStringLiteral("MS Sans Serif"));
    designFont.setPointSizeF(8.25);
    setFont(designFont);
    setBackground(this, QColor(255, 192, 192));
    setFixedSize(TwipsToPixels(kFormWidth), TwipsToPixels(kFormHeight));
    Picture1->setObjectName("Picture1");
    // Taken after the fixed size is set, so rect() is already the final area.
    Picture1->setGeometry(rect());
    SSFrame1->setObjectName("SSFrame1");
    SSFrame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    SSFrame1->setGeometry(twipsRect(255, 270, 5160, 2670));
    makePanel(0, 120, 225, 4905, 315);
    makePanel(4, 120, 540, 4905, 315);
    makePanel(1, 120, 840, 4905, 315)->setText(kMakerLine);
    makePanel(2, 255, 1740, 4710, 825)->setText(kTermsNotice);
    QFont boldFont = designFont;
    boldFont.setBold(true);
    SSPanel1[0]->setFont(boldFont);
    SSPanel1[2]->setWordWrap(true);
    // The maker and terms panels stay hidden until Setup is called with kind 0; panels 0 and 4 are
    // visible but empty until then.
    SSPanel1[1]->hide();
    SSPanel1[2]->hide();
    Line1->setObjectName("Line1");
    Line1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // Two pixels high and raised by one, so the sunken line straddles its design position.
    Line1->setGeometry(TwipsToPixels(165), TwipsToPixels(1635) - 1, TwipsToPixels(4965 - 165), 2);
    Command1->setObjectName("Command1");
    Command1->setGeometry(twipsRect(1995, 3285, 1635, 480));
    Command1->setFont(boldFont);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    // Ok is the window's only way out: Return and Escape both press it.
    shell::SetDialogKeyButtons(this, Command1, Command1);
    shell::CenterFormOnScreen(this);
    // The window's load.
    shell::ReplaceFormFont(this, QStringLiteral("MS Sans Serif"), shell::Program().fonts.InterfaceFont);
    // Needs the panels made above, since it recolours those found in SSPanel1.
    if (shell::Program().skin.SkinLoaded) ApplySkin();
    PRV_FormLoaded = 1;
}

// The frame owns the label. The index must be 0 to 4, as the array access is unchecked.
QLabel* frmAbout::makePanel(int index, int32_t left, int32_t top, int32_t width, int32_t height) {
    auto* panel = new QLabel(SSFrame1);
    panel->setObjectName(QStringLiteral("SSPanel1(%1)").arg(index));
    panel->setGeometry(twipsRect(left, top, width, height));
    panel->setAlignment(Qt::AlignCenter);
    panel->setAutoFillBackground(true);
    SSPanel1[static_cast<size_t>(index)] = panel;
    return panel;
}

void frmAbout::Setup(int32_t kind) {
    if (kind != 0) return;
    SSPanel1[1]->show();
    SSPanel1[2]->show();
    // QRect's bottom() is the last row inside, hence the added 1. Before pixel rounding the frame
    // ends at 270 + 2670 = 2940, giving 3060; the bottom rule gives 4020 - 480 - 780 = 2760, so
    // the larger, 3060, wins.
    const int32_t belowFrame = PixelsToTwips(SSFrame1->geometry().bottom() + 1) + kButtonBelowFrame;
    const int32_t fromBottom = PixelsToTwips(height() - Command1->height()) - kButtonBottomMargin;
    Command1->move(Command1->x(), TwipsToPixels(std::max(fromBottom, belowFrame)));
    setWindowTitle(QString("About ") + shell::kDefaultMessageTitle);
    SSPanel1[0]->setText(QString(shell::kDefaultMessageTitle) + ", Version " + shell::ProgramVersionText());
    SSPanel1[4]->setText(EngineVersionText(shell::Program().startUp.EngineVersion));
}

void frmAbout::ApplySkin() {
    shell::SkinWindow(this, QStringLiteral("Form2"));
    setBackground(Picture1, shell::SkinColour(1));
    // Colours are read back from the parent, so the picture's colour passes to the frame and then
    // to the panels.
    setBackground(SSFrame1, Picture1->palette().color(QPalette::Window));
    for (QLabel* panel : SSPanel1) {
        // Slot 3 is never filled and stays null.
        if (panel != nullptr) setBackground(panel, SSFrame1->palette().color(QPalette::Window));
    }
}

// The base call hides the window, and the pending events are handled before the skin is released.
// The dialog is still used after that, so nothing reacting to its closing may delete it directly.
void frmAbout::done(int result) {
    PRV_FormLoaded = 0;
    QDialog::done(result);
    QApplication::processEvents();
    shell::UnskinWindow(this);
}

void frmAbout::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Picture1->setGeometry(rect());
}
