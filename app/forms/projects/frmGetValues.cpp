// The value entry window and its opener.

#include "app/forms/projects/frmGetValues.h"

#include "app/base/dialog_keys.h"
#include "app/base/number_box.h"
#include "app/base/program_state.h"
#include "app/base/twips.h"
#include "app/forms/projects/projects_windows.h"
#include "app/projects/grid_windows.h"
#include "tr10.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using shell::PixelsToTwips;
using shell::TwipsToPixels;

namespace {

// Asks for one number in a modal window and gives it back together with a cancel flag. AskForValue
// constructs the form, Setup picks a row of kSetups and preloads the box, and exec runs until
// Command1_Click accepts or rejects; done then turns the text into PRV_TextBoxValue. A cancel has
// to be recorded in PRV_FormCanceled before done runs, because done goes by that flag and not by
// its result argument. The layout is computed in twips, and the height of the explanation decides
// where the box and its label land.
constexpr int32_t kWindowWidth = 6000;
constexpr int32_t kWindowHeight = 3675;
constexpr int32_t kBoxWidth = 1215;
constexpr int32_t kBoxHeight = 315;
constexpr int32_t kButtonWidth = 1215;
constexpr int32_t kButtonHeight = 375;
constexpr int32_t kButtonGap = 450;
constexpr int32_t kLabelGap = 45;

// Caption, field label, explanation and its height of setup types 1..3.
struct ValueSetup {
    const char* caption;
    const char* field;
    const char* explanation;
    int32_t explanationHeight;
};
// The order is fixed by Setup, which takes the row at setupType - 1.
constexpr std::array<ValueSetup, 3> kSetups{{
    {"Counter Value", "Number:", "Enter the number where the counter will begin counting down from.", 900},
    {"Counter Value", "Number:", "Enter the number that the counter will count up to.", 900},
    {"Log Size", "Maximum Lines:", "Enter the number for the maximum number of lines allowed in the log.", 600},
}};
constexpr int32_t kLogSetup = 3;

// Converts each measure on its own. At 15 twips per pixel a box of 1215 by 315 twips becomes 81 by
// 21 pixels.
void placeTwips(QWidget* widget, int32_t left, int32_t top, int32_t width, int32_t height) {
    widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}
// These four read back from whole pixels, so a result can differ slightly from the twips that were
// placed.
int32_t leftOf(const QWidget* widget) { return PixelsToTwips(widget->x()); }
int32_t topOf(const QWidget* widget) { return PixelsToTwips(widget->y()); }
int32_t widthOf(const QWidget* widget) { return PixelsToTwips(widget->width()); }
int32_t heightOf(const QWidget* widget) { return PixelsToTwips(widget->height()); }

// Seven significant digits suit a value that was a float: 0.1f prints as 0.1 without the digits
// that widening to double brings out.
QString numberText(double value) { return QString::number(value, 'g', 7); }

} // namespace

frmGetValues::frmGetValues() : GridDialog("frmGetValues", QString(), kWindowWidth, kWindowHeight) {
    Picture1 = new QWidget(this);
    Picture1->setObjectName("Picture1");
    // The box and labels are laid out when Picture1 itself changes size, which the form learns of
    // through this filter.
    Picture1->installEventFilter(this);
    for (int32_t i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(Picture1);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->setWordWrap(true);
    }
    Label1[0]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label1[1]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Entry type 1 also takes "-".
    const auto minusAllowed = [this](const QString& text) { return m_entryType == 1 || !text.contains(u'-'); };
    Text1 = new shell::NumberBox(Picture1, {QStringLiteral("-"), minusAllowed}, [this] { Command1_Click(0); });
    Text1->setObjectName("Text1_0");
    placeTwips(Text1, 0, 0, kBoxWidth, kBoxHeight);
    Command1[0] = MakeButton("Command1_0", "Ok", Picture1);
    Command1[1] = MakeButton("Command1_1", "Cancel", Picture1);
    for (int32_t i = 0; i < 2; ++i) {
        placeTwips(Command1[i], 0, 0, kButtonWidth, kButtonHeight);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    shell::SetDialogKeyButtons(this, Command1[0], Command1[1]);
    FinishLoad();
    PRV_FormLoaded = 1;
}

// Stores the entry type first, because the minus rule of Text1 depends on it when the value is put
// into the box.
void frmGetValues::Setup(int32_t rung, int32_t side, int32_t column, int32_t setupType, int32_t entryType) {
    m_setupType = setupType;
    m_entryType = entryType;
    if (setupType < 1 || setupType > static_cast<int32_t>(kSetups.size())) return;
    const ValueSetup& setup = kSetups[static_cast<size_t>(setupType - 1)];
    setWindowTitle(setup.caption);
    Label1[0]->setText(setup.field);
    Label1[1]->setText(setup.explanation);
    // Changes just the height; the rest is read back from the label. Picture1_Resize then places
    // the box below it, so the log setup with 600 has its box 300 twips higher than the counters
    // with 900.
    placeTwips(Label1[1], leftOf(Label1[1]), topOf(Label1[1]), widthOf(Label1[1]), setup.explanationHeight);
    if (setupType == kLogSetup) {
        Text1->setText(QString::number(GETLOGMAXLINES()));
    } else {
        // Starts at 0, which is what the box shows if the engine call leaves the variable
        // untouched.
        float value = 0;
        GETLADINDEXPROPERTY1(rung, side, column, &value);
        Text1->setText(numberText(value));
    }
    // A minus sign counts as a character, so the range is -9999 to 99999. QLineEdit also cuts a
    // longer text that is already in the box.
    Text1->setMaxLength(5);
    // Called directly because a new label height does not resize Picture1, so no event would
    // trigger the layout.
    Picture1_Resize();
}

void frmGetValues::ApplySkin() {
    shell::SkinWindow(this);
    QPalette palette = Picture1->palette();
    palette.setColor(QPalette::Window, shell::QtColour(shell::Program().skin.SkinColors[0]));
    Picture1->setPalette(palette);
    Picture1->setAutoFillBackground(true);
}

void frmGetValues::resizeEvent(QResizeEvent*) {
    Picture1->setGeometry(rect());
    const int32_t width = PixelsToTwips(Picture1->width());
    const int32_t height = PixelsToTwips(Picture1->height());
    // Centres the pair of buttons with their gap. A width of 6000 gives (6000 - 2430 - 450) / 2 =
    // 1560 for Ok and 3225 for Cancel, which ends at 4440 and leaves 1560 on the right too.
    const int32_t left = static_cast<int32_t>(std::lround((width - 2.0 * kButtonWidth - kButtonGap) / 2));
    const int32_t top = height - kButtonHeight - 300;
    placeTwips(Command1[0], left, top, kButtonWidth, kButtonHeight);
    placeTwips(Command1[1], left + kButtonWidth + kButtonGap, top, kButtonWidth, kButtonHeight);
}

bool frmGetValues::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Picture1 && event->type() == QEvent::Resize) Picture1_Resize();
    return GridDialog::eventFilter(watched, event);
}

// The explanation across the top, the box under it in the middle, its label at its left.
void frmGetValues::Picture1_Resize() {
    const int32_t width = PixelsToTwips(Picture1->width());
    placeTwips(Label1[1], 300, 240, width - 600, heightOf(Label1[1]));
    // With a width of 6000 this is 2392.5, rounded to 2393. The field label then runs from 240 for
    // 2033 twips and ends at 2273, 120 short of the box.
    const int32_t boxLeft = static_cast<int32_t>(std::lround((width - kBoxWidth) / 2.0));
    const int32_t boxTop = topOf(Label1[1]) + heightOf(Label1[1]);
    placeTwips(Text1, boxLeft, boxTop, kBoxWidth, kBoxHeight);
    placeTwips(Label1[0], 240, boxTop + kLabelGap, boxLeft - 360, kBoxHeight);
}

// The flag is set before reject, since reject leads into done, which reads it. Once set, it also
// turns a later Ok into a reject.
void frmGetValues::Command1_Click(int32_t index) {
    if (index == 1) PRV_FormCanceled = true;
    if (PRV_FormCanceled) reject();
    else accept();
}

// QDialog's accept and reject both end here, so the text is read in one place, before the base
// class closes the dialog.
void frmGetValues::done(int result) {
    PRV_TextBoxValue = PRV_FormCanceled ? 0 : RoundHalfEven(TextValue(Text1->text()));
    PRV_FormLoaded = 0;
    GridDialog::done(result);
}

namespace projects {

EnteredValue ProjectsWindows::AskForValue(int32_t rung, int32_t side, int32_t column, int32_t setupType,
                                          int32_t entryType) {
    frmGetValues window;
    window.Setup(rung, side, column, setupType, entryType);
    window.exec();
    // The fields are read while the window still exists. A value of 0 can be typed as well as come
    // from a cancel, so the flag is what tells the two apart.
    return {window.PRV_FormCanceled, window.PRV_TextBoxValue};
}

} // namespace projects
