// The header and footer window's controls: the distance boxes take numbers
// and keep to four inches, Ok gives inches, the close box cancels.

#include "app/forms/documents/frmHeaderFooter.h"

#include "app/base/dialog_keys.h"
#include "app/base/form_helpers.h"
#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/base/twips.h"
#include "app/documents/text_control/document_parts.h"
#include "app/documents/text_control/header_footer_margins.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace header_footer_form {

// Sizes in this block are in twips, 1440 to the inch, so the window is 4.5 inches wide. They
// depend on each other: the inner frame ends at 180 + 1380 = 1560, the check box caption in
// makeCheckBox runs from 1740 to 2520, and the buttons start at 3300 - 300 - 375 = 2625 when the
// full height is available.
constexpr int32_t kWidthTwips = 6480;
constexpr int32_t kHeightTwips = 3300;
constexpr int32_t kInnerFrameWidth = 6000;
constexpr int32_t kInnerFrameHeight = 1380;
constexpr int32_t kInnerFrameTop = 180;
constexpr int32_t kButtonWidth = 1215;
constexpr int32_t kButtonHeight = 375;
constexpr int32_t kButtonGap = 450;
constexpr int32_t kButtonsAboveBottom = 300;

// These values index Command1 and are also what Command1_Click receives, so the loop in
// makeButtons needs them to stay consecutive.
enum Button : int32_t { kOk = 0, kCancel = 1 };

constexpr char kCheckCaption[] = "Create a special header and footer on the first page that can be different from the "
                                 "pages following it on a multiple page document.";

} // namespace header_footer_form

frmHeaderFooter::frmHeaderFooter(QWidget* parent)
    : FormDialog("frmHeaderFooter", "Header And Footer", header_footer_form::kWidthTwips,
                 header_footer_form::kHeightTwips) {
    // The base class gets no parent, so it is set here. The flags are passed along because
    // setParent with a parent alone clears the window flags and would embed the dialog in its
    // parent.
    setParent(parent, windowFlags());
    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setFrameShape(QFrame::StyledPanel);
    makeDistanceBoxes();
    makeCheckBox();
    makeButtons();
    // Comes last because resizeEvent and showEvent use the frames, buttons and boxes without a
    // null check.
    FinishLoad();
}

// "Distance From Edges" with a caption, a box and a unit for the header and for the footer.
void frmHeaderFooter::makeDistanceBoxes() {
    using namespace header_footer_form;
    Frame2 = new QGroupBox("Distance From Edges", Frame1);
    Frame2->setObjectName("Frame2");
    Frame2->resize(shell::TwipsToPixels(kInnerFrameWidth), shell::TwipsToPixels(kInnerFrameHeight));
    const std::array<const char*, 2> captions{"Header Distance From The Top:", "Footer Distance From The Bottom:"};
    for (size_t row = 0; row < txtMargin.size(); ++row) {
        // Row 0 starts at 420 and row 1 at 900. The box sits 45 twips higher than its label, so
        // the last one ends at 855 + 315 = 1170, inside the frame's 1380.
        const auto top = static_cast<int32_t>(420 + 480 * row);
        const QString index = QString::number(row);
        lblMargin[row] = MakeLabel("lblMargin_" + index, captions[row], TwipsRect(240, top, 3000, 255), Frame2);
        // The unit is asked for at each check, not captured, because Setup can change it after the
        // boxes are made.
        const auto fits = [this](const QString& text) { return documents::MarginTextFits(text, millimetres()); };
        // Return moves on, from the header to the footer, from the footer to Ok.
        const auto next = [this, row] {
            (row == 0 ? static_cast<QWidget*>(txtMargin[1]) : Command1[header_footer_form::kOk])->setFocus();
        };
        // The length for inches is only a starting value; setBoxText adjusts it once the unit and
        // the text are known.
        txtMargin[row] = MakeNumberBox("txtMargin_" + index, documents::MarginBoxLength(false),
                                       TwipsRect(3360, top - 45, 840, 315), Frame2,
                                       {QString(documents::kDecimalPoint), fits}, next);
        lblScale[row] = MakeLabel("lblScale_" + index, "Inches", TwipsRect(4320, top, 1440, 255), Frame2);
        txtMargin[row]->installEventFilter(this);
        // textEdited reports the user's edits but not setText, so setBoxText can change the box
        // without calling itself again.
        connect(txtMargin[row], &QLineEdit::textEdited, this,
                [this, row](const QString& text) { setBoxText(txtMargin[row], text); });
    }
}

// The caption is a label of its own, so that it wraps.
void frmHeaderFooter::makeCheckBox() {
    using namespace header_footer_form;
    Check1 = new QCheckBox(Frame1);
    Check1->setObjectName("Check1");
    // The check box has no text of its own, so screen readers get the caption from here.
    Check1->setAccessibleName(kCheckCaption);
    Check1->setGeometry(TwipsRect(300, 1770, 255, 255));
    lblCheck1 = MakeLabel("lblCheck1", kCheckCaption, TwipsRect(600, 1740, 5580, 780), Frame1);
    lblCheck1->setWordWrap(true);
    lblCheck1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblCheck1->installEventFilter(this);
}

// Placed by resizeEvent; Return clicks the one with the focus, Escape Cancel.
void frmHeaderFooter::makeButtons() {
    using namespace header_footer_form;
    Command1[kOk] = MakeButton("Command1_0", "Ok", 0, 0, kButtonWidth, kButtonHeight, Frame1);
    Command1[kCancel] = MakeButton("Command1_1", "Cancel", 0, 0, kButtonWidth, kButtonHeight, Frame1);
    shell::SetDialogKeyButtons(this, nullptr, Command1[kCancel]);
    for (int32_t index = kOk; index <= kCancel; ++index) {
        QPushButton* button = Command1[static_cast<size_t>(index)];
        // With no default button named above, this is what lets Return press the focused button.
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
    }
}

void frmHeaderFooter::Setup(int32_t measurementUnit, int32_t headerTwips, int32_t footerTwips,
                            int32_t headerFooterSet) {
    // The unit is stored first: millimetres() reads it, and both the texts and the box lengths
    // below depend on it.
    PRV_MeasurementScale = measurementUnit;
    const bool inMillimetres = millimetres();
    const std::array<int32_t, 2> distances{headerTwips, footerTwips};
    for (size_t row = 0; row < txtMargin.size(); ++row) {
        lblScale[row]->setText(inMillimetres ? "Millimeters" : "Inches");
        setBoxText(txtMargin[row], documents::MarginText(distances[row], inMillimetres));
    }
    // Only the first page bit counts; other bits in the set are ignored.
    Check1->setChecked((headerFooterSet & documents::kFirstPageHeaderPart) != 0);
}

void frmHeaderFooter::ApplySkin() {
    shell::LeaveUnskinned(Check1);
    shell::SkinWindow(this);
    for (QWidget* part : std::initializer_list<QWidget*>{Frame1, Frame2, Check1, lblCheck1}) {
        PaintBackground(part, shell::Program().skin.SkinColors[0]);
    }
}

// Any unit other than the millimetre one is treated as inches.
bool frmHeaderFooter::millimetres() const { return PRV_MeasurementScale == documents::kMillimetreUnit; }

// A box shows a longer text than it takes by typing ("101.6" in millimetres);
// typing then only shortens it. A new length sets the text anew, which ends
// the box's undo: it is set only when it changes.
void frmHeaderFooter::setBoxText(QLineEdit* box, const QString& text) {
    // The limit never falls below the text's own size, since QLineEdit cuts text that exceeds it.
    // "101.6" therefore keeps room for five characters, and deleting one lets the limit drop
    // towards the usual length. The limit must be set before the text, or the old one could cut
    // the new text.
    const int length = std::max(documents::MarginBoxLength(millimetres()), static_cast<int32_t>(text.size()));
    if (box->maxLength() != length) box->setMaxLength(length);
    if (box->text() != text) box->setText(text);
}

void frmHeaderFooter::resizeEvent(QResizeEvent*) {
    using namespace header_footer_form;
    Frame1->setGeometry(rect());
    Frame2->move((Frame1->width() - Frame2->width()) / 2, shell::TwipsToPixels(kInnerFrameTop));
    const int width = shell::TwipsToPixels(kButtonWidth);
    const int height = shell::TwipsToPixels(kButtonHeight);
    const int gap = shell::TwipsToPixels(kButtonGap);
    // Centres the pair of buttons with their gap: in a width of 6480 twips, (6480 - 2 * 1215 -
    // 450) / 2 leaves 1800 on each side.
    const int left = (Frame1->width() - 2 * width - gap) / 2;
    const int top = Frame1->height() - height - shell::TwipsToPixels(kButtonsAboveBottom);
    Command1[kOk]->setGeometry(left, top, width, height);
    Command1[kCancel]->setGeometry(left + width + gap, top, width, height);
}

void frmHeaderFooter::showEvent(QShowEvent* event) {
    shell::CenterFormOnScreen(this);
    FormDialog::showEvent(event);
    txtMargin[0]->setFocus();
}

// Handles two things: a click on the caption label toggles the check box, as its own text would,
// and a distance box losing the focus gets its text limited. The click is consumed, while the
// focus event is passed on so that the box still handles it.
bool frmHeaderFooter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblCheck1 && event->type() == QEvent::MouseButtonRelease && Check1->isEnabled()) {
        Check1->toggle();
        Check1->setFocus();
        return true;
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    // For an object that is not a line edit the cast gives null, which matches neither box.
    if ((box == txtMargin[0] || box == txtMargin[1]) && event->type() == QEvent::FocusOut) limitBox(box);
    return FormDialog::eventFilter(watched, event);
}

// Limiting waits until the box is left, so half-typed numbers are not changed. Going through
// setBoxText lets a limited text be longer than typing allows.
void frmHeaderFooter::limitBox(QLineEdit* box) {
    setBoxText(box, documents::LimitedMarginText(box->text(), millimetres()));
}

// Cancel leaves the result values untouched and only sets the flag. Ok stores all results before
// accept() closes the dialog, so the caller finds them ready. Distances enter Setup in twips but
// leave in inches: 1440 going in corresponds to 1 coming out, whichever unit is shown.
void frmHeaderFooter::Command1_Click(int32_t index) {
    if (index == header_footer_form::kCancel) {
        PRV_Cancel = true;
        reject();
        return;
    }
    PRV_HeaderValue = documents::MarginInches(txtMargin[0]->text(), millimetres());
    PRV_FooterValue = documents::MarginInches(txtMargin[1]->text(), millimetres());
    PRV_FirstPageDifferent = Check1->isChecked() ? 1 : 0;
    accept();
}
