// The Rung Number Options window and its opener.

#include "app/forms/projects/frmSetRungNumber.h"

#include "app/base/app_message_box.h"
#include "app/base/dialog_keys.h"
#include "app/base/number_box.h"
#include "app/base/program_state.h"
#include "app/base/twips.h"
#include "app/forms/projects/projects_windows.h"
#include "app/projects/grid_windows.h"
#include "tr10.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using shell::TwipsToPixels;

namespace {

// Lets the user give one rung a fixed number or leave it automatic, and set the font size and
// justification of rung numbers. ShowSetRungNumber creates the window, which loads the font
// settings itself, and Setup then adds the rung's position and stored number, so Setup must run
// before exec. The number 0 stands for automatic in both directions. Whether Text1 is enabled
// carries that choice until Ok, where the range is checked and everything goes to
// StoreRungNumberOptions in one call.
constexpr double kLargestNumber = 98000;
// The automatic mark is longer than the five digits the box takes.
constexpr const char* kAutoText = " <Auto>";
// Five digits still allow entries up to 99999, so the length limit does not replace the check
// against 98000.
constexpr int kLongestNumber = 5;
constexpr int32_t kSmallestSize = 7;
constexpr int32_t kLargestSize = 12;

QRect twipsRect(int32_t left, int32_t top, int32_t width, int32_t height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

QRadioButton* makeOption(const QString& name, const QString& caption, const QRect& place, QWidget* parent,
                         QButtonGroup* group) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    option->setGeometry(place);
    group->addButton(option);
    return option;
}

} // namespace

frmSetRungNumber::frmSetRungNumber() : GridDialog("frmSetRungNumber", "Rung Number Options", 4440, 3150) {
    Picture1 = new QWidget(this);
    Picture1->setObjectName("Picture1");
    // Each pair of options gets its own group, which makes exactly its two buttons exclude each
    // other.
    auto* numbering = new QButtonGroup(this);
    SSOption1[0] = makeOption("SSOption1_0", " Auto  (Use Grid Number)", twipsRect(240, 180, 3900, 285), Picture1,
                              numbering);
    SSOption1[1] = makeOption("SSOption1_1", "Specific Number (Maximum 98000) ", twipsRect(240, 540, 3000, 285),
                              Picture1, numbering);
    // The callback handed to the box runs the same path as a click on Ok, range check included.
    Text1 = new shell::NumberBox(Picture1, {}, [this] { Command1_Click(0); });
    Text1->setText(kAutoText);
    Text1->setObjectName("Text1");
    Text1->setGeometry(twipsRect(3300, 525, 900, 315));
    // Disabled means automatic: Command1_Click reads this state and not the radio buttons.
    Text1->setEnabled(false);
    Text1->installEventFilter(this);
    SSOption1[0]->setChecked(true);

    SSFrame1 = new QGroupBox("Font", Picture1);
    SSFrame1->setObjectName("SSFrame1");
    SSFrame1->setGeometry(twipsRect(240, 1020, 3960, 1260));
    SSPanel1 = new QLabel("Size:", SSFrame1);
    SSPanel1->setObjectName("SSPanel1");
    SSPanel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SSPanel1->setGeometry(twipsRect(180, 330, 600, 315));
    cmbTextSize = new QComboBox(SSFrame1);
    cmbTextSize->setObjectName("cmbTextSize");
    cmbTextSize->setToolTip("Font Sizes");
    for (int32_t size = kSmallestSize; size <= kLargestSize; ++size) cmbTextSize->addItem(QString::number(size));
    cmbTextSize->setGeometry(twipsRect(840, 330, 840, 315));
    auto* justification = new QButtonGroup(this);
    SSOption2[0] = makeOption("SSOption2_0", "Left Justified", twipsRect(180, 780, 1700, 285), SSFrame1, justification);
    SSOption2[1] = makeOption("SSOption2_1", "Right Justified", twipsRect(2040, 780, 1800, 285), SSFrame1,
                              justification);

    Command1[0] = MakeButton("Command1_0", "Ok", Picture1);
    Command1[1] = MakeButton("Command1_1", "Cancel", Picture1);
    Command1[0]->setGeometry(twipsRect(900, 2460, 1215, 375));
    Command1[1]->setGeometry(twipsRect(2340, 2460, 1215, 375));
    for (int32_t i = 0; i < 2; ++i) {
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        connect(SSOption1[i], &QRadioButton::clicked, this, [this, i] { SSOption1_Click(i); });
    }

    // findText gives -1 for a size outside 7 to 12, which leaves the list without a selection. At
    // Ok that becomes an empty optional, so no size is passed on unless one is chosen.
    const int32_t size = cmbTextSize->findText(QString::number(GETRUNGNUMBERFONTSIZE()));
    cmbTextSize->setCurrentIndex(size);
    SSOption2[GETRUNGNUMBERJUSTIFICATION() != 0 ? 1 : 0]->setChecked(true);
    shell::SetDialogKeyButtons(this, Command1[0], Command1[1]);
    FinishLoad();
    PRV_FormLoaded = 1;
}

void frmSetRungNumber::Setup(int32_t rung, int32_t side, int32_t column) {
    m_rung = rung;
    m_side = side;
    m_column = column;
    float stored = 0;
    GETLADINDEXPROPERTY1(rung, side, column, &stored);
    const int32_t number = RoundHalfEven(stored);
    // A stored 0 keeps the automatic state that the constructor set up.
    if (number == 0) return;
    SSOption1[1]->setChecked(true);
    // The number replaces the automatic mark before the length limit is set, because setMaxLength
    // cuts text that is too long. The steps of SSOption1_Click are repeated here since setChecked
    // does not emit clicked.
    Text1->setText(QString::number(number));
    Text1->setMaxLength(kLongestNumber);
    Text1->setEnabled(true);
    Text1->selectAll();
}

void frmSetRungNumber::ApplySkin() {
    shell::SkinWindow(this);
    for (QWidget* widget : {Picture1, static_cast<QWidget*>(SSFrame1), static_cast<QWidget*>(SSPanel1),
                            static_cast<QWidget*>(SSOption1[0]), static_cast<QWidget*>(SSOption1[1]),
                            static_cast<QWidget*>(SSOption2[0]), static_cast<QWidget*>(SSOption2[1])}) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, shell::QtColour(shell::Program().skin.SkinColors[0]));
        widget->setPalette(palette);
        // A child widget does not fill its own background by default, so the palette colour would
        // not show without this.
        widget->setAutoFillBackground(true);
    }
}

void frmSetRungNumber::resizeEvent(QResizeEvent*) { Picture1->setGeometry(rect()); }

void frmSetRungNumber::done(int result) {
    PRV_FormLoaded = 0;
    GridDialog::done(result);
}

bool frmSetRungNumber::eventFilter(QObject* watched, QEvent* event) {
    // The message box takes the focus away and would set off the same check again while it is
    // open; m_telling blocks that. The visibility test leaves out focus lost while the window is
    // hidden.
    if (watched == Text1 && event->type() == QEvent::FocusOut && !m_telling && isVisible()) Text1_LostFocus();
    return GridDialog::eventFilter(watched, event);
}

void frmSetRungNumber::SSOption1_Click(int32_t index) {
    // The number stays in the disabled box, so going back to the specific option brings it up
    // again.
    if (index == 0) {
        Text1->setEnabled(false);
        return;
    }
    // Cleared before the limit of five is set, or the seven characters of the mark would be cut to
    // a fragment and left in the box.
    if (Text1->text() == kAutoText) Text1->clear();
    Text1->setMaxLength(kLongestNumber);
    Text1->setEnabled(true);
    Text1->selectAll();
    if (Text1->isVisible()) Text1->setFocus();
}

// Returns false after an entry over the limit, with the focus back in the box: 98000 passes and
// 98001 does not. The focus handler ignores the result, while Command1_Click stops on it.
bool frmSetRungNumber::Text1_LostFocus() {
    if (TextValue(Text1->text()) <= kLargestNumber) return true;
    m_telling = true;
    shell::AppMsgBox("The maximum number allowed is 98000.", platform::user::MB_ICONASTERISK);
    m_telling = false;
    Text1->selectAll();
    Text1->setFocus();
    return false;
}

void frmSetRungNumber::Command1_Click(int32_t index) {
    if (index == 1) {
        reject();
        return;
    }
    // Checked again here because Enter can trigger Ok while the focus stays in the box, so no
    // focus loss has tested the number yet.
    if (!Text1_LostFocus()) return;
    // A specific entry that comes to 0 is stored just like the automatic choice.
    const int32_t number = Text1->isEnabled() ? RoundHalfEven(TextValue(Text1->text())) : 0;
    const int32_t chosen = cmbTextSize->currentIndex();
    const std::optional<int32_t> size =
        chosen >= 0 ? std::optional<int32_t>(cmbTextSize->itemText(chosen).toInt()) : std::nullopt;
    projects::StoreRungNumberOptions(m_rung, m_side, m_column, number, size, SSOption2[1]->isChecked() ? 1 : 0);
    accept();
}

namespace projects {

void ProjectsWindows::ShowSetRungNumber(int32_t rung, int32_t side, int32_t column) {
    frmSetRungNumber window;
    window.Setup(rung, side, column);
    // The result of exec is not needed: Ok has stored the options by then, and Cancel leaves them
    // unchanged.
    window.exec();
}

} // namespace projects
