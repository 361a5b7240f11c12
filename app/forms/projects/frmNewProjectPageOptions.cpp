// The document page dialog: showing a page in the chosen unit and turn,
// choosing a paper style, reading the fields back and checking them.

#include "app/forms/projects/frmNewProjectPageOptions.h"

#include "app/base/app_message_box.h"
#include "app/base/arrays.h"
#include "app/base/dialog_keys.h"
#include "app/base/fonts.h"
#include "app/base/form_helpers.h"
#include "app/base/number_box.h"
#include "app/base/program_state.h"
#include "app/base/twips.h"
#include "app/forms/projects/twips_rect.h"
#include "platform/user/message_box.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

using namespace projects;
using project_forms::twips;
using shell::TwipsToPixels;

namespace {

constexpr float kTwipsPerInch = 1440.0f;
// Any other scale value is treated as inches, since the code compares only against this one.
constexpr int32_t kMillimetres = 1;
// The layout is written in twips and turned into pixels when applied; 6300 twips are 4.375 inches.
constexpr int32_t kDialogWidth = 6300;
constexpr int32_t kDialogHeight = 4740;
// A list starts at x 1980 and stops 300 twips short of the right edge, which leaves 6300 - 1980 -
// 300 = 4020.
constexpr int32_t kListWidth = kDialogWidth - 1980 - 300;

// Gives whole twips under the current rounding mode, by default to the nearest and halves to the
// even neighbour, so 2.5 becomes 2.
int32_t roundTwips(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// One decimal is kept even when it is zero, to match what the millimetre fields show; 22 inches
// become "558.8".
QString millimetresText(float inches) {
    return QString::number(static_cast<double>(RoundHalfEven(shell::InchesToMillimeters(inches), 1)), 'f', 1);
}

} // namespace

// Builds the controls but leaves them empty and disabled. Setup has to run before the dialog is of
// use: it sets the unit, fills the fields and enables them.
frmNewProjectPageOptions::frmNewProjectPageOptions(QWidget* owner) : QDialog(owner) {
    setObjectName("frmNewProjectPageOptions");
    setWindowTitle("Document Options");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QFont face("MS Sans Serif");
    face.setPointSizeF(8.25);
    setFont(face);
    setFixedSize(TwipsToPixels(kDialogWidth), TwipsToPixels(kDialogHeight));
    const auto label = [this](const QString& caption, QRect place) {
        auto* text = new QLabel(caption, this);
        text->setGeometry(place);
        return text;
    };
    label("Paper Type:", twips(240, 240, 1700, 300));
    comboPaperStyles = new QComboBox(this);
    comboPaperStyles->setObjectName("comboPaperStyles");
    for (const PaperStyle& style : kPaperStyles) comboPaperStyles->addItem(style.name);
    comboPaperStyles->addItem(kCustomPaperName);
    comboPaperStyles->setGeometry(twips(1980, 210, kListWidth, 330));
    label("Paper Orientation:", twips(240, 720, 1700, 300));
    // The index is also the orientation value: 0 portrait, 1 landscape. The click handler, Setup
    // and orientationShown rely on this.
    for (int32_t i = 0; i < 2; ++i) {
        ssoptOrientation[i] = new QRadioButton(i == 0 ? "Portrait" : "Landscape", this);
        ssoptOrientation[i]->setObjectName(QString("ssoptOrientation(%1)").arg(i));
        ssoptOrientation[i]->setGeometry(twips(1980 + i * 1500, 700, 1400, 330));
        connect(ssoptOrientation[i], &QRadioButton::clicked, this, [this, i] { orientationClicked(i); });
    }
    const char* names[] = {"ctnPageWidth", "ctnPageHeight", "ctnLeftMargin", "ctnRightMargin", "ctnTopMargin",
                           "ctnBottomMargin"};
    const char* captions[] = {"Width:", "Height:", "Left:", "Right:", "Top:", "Bottom:"};
    // The order here is the one used throughout: width, height, left, right, top, bottom. The
    // field index also selects the entry in m_edited, m_shownTwips and lblScale.
    std::array<QDoubleSpinBox*, 6> edits{};
    for (size_t i = 0; i < edits.size(); ++i) {
        edits[i] = new QDoubleSpinBox(this);
        edits[i]->setObjectName(names[i]);
        edits[i]->setButtonSymbols(QAbstractSpinBox::NoButtons);
        // The range is only wide enough to hold millimetres, since the default maximum of 99.99
        // would cut off a width of 215.9. The real paper limits are checked in ValidatePageFields.
        edits[i]->setRange(0.0, 9999.9);
        shell::MakeNumberBox(edits[i]);
        // The two sizes stack in the left column and the four margins form a two by two grid. For
        // the bottom margin, i = 5 gives row 1 and column 1, so y = 2640 + 420 = 3060 and x = 900
        // + 2900 = 3800.
        const int32_t row = i < 2 ? static_cast<int32_t>(i) : static_cast<int32_t>((i - 2) / 2);
        const int32_t column = i < 2 ? 0 : static_cast<int32_t>((i - 2) % 2);
        const int32_t y = (i < 2 ? 1500 : 2640) + row * 420;
        const int32_t x = 900 + column * 2900;
        label(captions[i], twips(x - 660, y + 30, 640, 300));
        edits[i]->setGeometry(twips(x, y, 900, 330));
        lblScale[i] = label("Inches", twips(x + 960, y + 30, 1050, 300));
        lblScale[i]->setObjectName(QString("lblScale(%1)").arg(i));
        // The signal also comes when ShowPageFields sets a value, and m_showing keeps that from
        // counting as an edit. Only the width and height lead to a new search for the paper style;
        // a margin has no bearing on it.
        connect(edits[i], &QDoubleSpinBox::valueChanged, this, [this, i] {
            if (m_showing) return;
            m_edited[i] = true;
            if (i < 2) sizeTyped();
        });
    }
    ctnPageWidth = edits[0];
    ctnPageHeight = edits[1];
    ctnLeftMargin = edits[2];
    ctnRightMargin = edits[3];
    ctnTopMargin = edits[4];
    ctnBottomMargin = edits[5];
    label("Paper Size:", twips(240, 1200, 1700, 300));
    label("Paper Margins:", twips(240, 2340, 1700, 300));
    label("Paper Display Mode:", twips(240, 3560, 1700, 300));
    comboPageView = new QComboBox(this);
    comboPageView->setObjectName("comboPageView");
    comboPageView->addItems({"Normal", "Page Layout", "Floating Text"});
    comboPageView->setGeometry(twips(1980, 3530, kListWidth, 330));
    // Centres two buttons of 1200 with a gap of 450: (6300 - 2850) / 2 = 1725.
    const int32_t buttonsLeft = (kDialogWidth - 1200 - 1200 - 450) / 2;
    for (int32_t i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(i == 0 ? "Ok" : "Cancel", this);
        Command1[i]->setObjectName(QString("Command1(%1)").arg(i));
        Command1[i]->setAutoDefault(i == 0);
        Command1[i]->setGeometry(twips(buttonsLeft + i * (1200 + 450), kDialogHeight - 300 - 375, 1200, 375));
    }
    connect(Command1[0], &QPushButton::clicked, this, [this] { ok(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { reject(); });
    shell::SetDialogKeyButtons(this, Command1[0], Command1[1]);
    // The activated signal comes only from a choice by the user, so the setCurrentIndex calls in
    // Setup and sizeTyped do not overwrite the fields with a style's size.
    connect(comboPaperStyles, &QComboBox::activated, this, [this](int index) { paperStyleChosen(index); });
    enableControls(false);
    shell::ReplaceFormFont(this, "MS Sans Serif", shell::Program().fonts.InterfaceFont);
    shell::CenterFormOnScreen(this);
}

// The order must stay that of PageLengths, because callers use one index for both.
std::array<QDoubleSpinBox*, 6> frmNewProjectPageOptions::fields() const {
    return {ctnPageWidth, ctnPageHeight, ctnLeftMargin, ctnRightMargin, ctnTopMargin, ctnBottomMargin};
}

// The enabled state is also a guard: paperStyleChosen, orientationClicked and sizeTyped return at
// once while their control is disabled.
void frmNewProjectPageOptions::enableControls(bool enabled) {
    comboPaperStyles->setEnabled(enabled);
    comboPageView->setEnabled(enabled);
    for (QRadioButton* option : ssoptOrientation) option->setEnabled(enabled);
    for (QDoubleSpinBox* field : fields()) field->setEnabled(enabled);
}

void frmNewProjectPageOptions::Setup(int32_t measurementScale, int32_t pageWidth, int32_t pageHeight,
                                     int32_t orientation, int32_t leftMargin, int32_t rightMargin, int32_t topMargin,
                                     int32_t bottomMargin, int32_t viewMode) {
    if (shell::Program().skin.SkinLoaded) ApplySkin();
    m_scale = measurementScale;
    // A value other than 1 counts as portrait, which keeps the index into ssoptOrientation within
    // its two entries.
    m_orientation = orientation == 1 ? 1 : 0;
    // Checking the button in code emits no clicked signal, so orientationClicked does not run and
    // turn the page.
    ssoptOrientation[static_cast<size_t>(m_orientation)]->setChecked(true);
    const float width = static_cast<float>(pageWidth) / kTwipsPerInch;
    const float height = static_cast<float>(pageHeight) / kTwipsPerInch;
    // The search takes the size as it is displayed, so a landscape page passes its upright height
    // first. An upright 12240 by 15840 twips is looked up as 11 by 8.5 inches.
    comboPaperStyles->setCurrentIndex(m_orientation == 1 ? FindPaperStyle(height, width, m_orientation)
                                                         : FindPaperStyle(width, height, m_orientation));
    const int decimals = m_scale == kMillimetres ? 1 : 2;
    for (size_t i = 0; i < 6; ++i) {
        lblScale[i]->setText(m_scale == kMillimetres ? "Millimeters" : "Inches");
        // The decimals have to be set before the values, because a spin box rounds a value to the
        // decimals it has at that moment.
        fields()[i]->setDecimals(decimals);
    }
    ShowPageFields({pageWidth, pageHeight, leftMargin, rightMargin, topMargin, bottomMargin}, m_orientation);
    comboPageView->setCurrentIndex(ViewModeListIndex(viewMode));
    enableControls(true);
    comboPaperStyles->setFocus();
}

// Turns the upright lengths, remembers the result in twips and shows it rounded in the current
// unit. Afterwards no field counts as edited.
void frmNewProjectPageOptions::ShowPageFields(const PageLengths& upright, int32_t orientation) {
    m_showing = true;
    // The exact twips are kept because the display loses precision: 1000 twips show as 0.69
    // inches, and reading that back would give 994.
    m_shownTwips = TurnedForDisplay(upright, orientation);
    const int32_t decimals = m_scale == kMillimetres ? 1 : 2;
    for (size_t i = 0; i < 6; ++i) {
        const float inches = static_cast<float>(m_shownTwips[i]) / kTwipsPerInch;
        const float shown = m_scale == kMillimetres ? shell::InchesToMillimeters(inches) : inches;
        fields()[i]->setValue(RoundHalfEven(shown, decimals));
        m_edited[i] = false;
    }
    m_showing = false;
}

// The orientation must be the one the fields were last shown in, since the result is turned back
// by it. A wrong one would mix up width and height.
PageLengths frmNewProjectPageOptions::ReadPageFields(int32_t orientation) const {
    PageLengths shown{};
    for (size_t i = 0; i < 6; ++i) {
        const float value = static_cast<float>(fields()[i]->value());
        if (!m_edited[i]) {
            shown[i] = m_shownTwips[i];
        } else if (m_scale == kMillimetres) {
            // A typed millimetre value is first rounded to a hundredth of an inch: 210.0 mm are
            // 8.2677 inches, taken as 8.27, which gives 11909 twips.
            shown[i] = roundTwips(kTwipsPerInch * RoundHalfEven(shell::MillimetersToInches(value), 2));
        } else {
            shown[i] = roundTwips(value * kTwipsPerInch);
        }
    }
    return TurnedUpright(shown, orientation);
}

int32_t frmNewProjectPageOptions::orientationShown() const { return ssoptOrientation[1]->isChecked() ? 1 : 0; }

// Used for the checks only. Millimetres are rounded to a tenth of an inch here, coarser than in
// ReadPageFields, so 25.0 mm count as 1.0 inch and meet the minimum.
float frmNewProjectPageOptions::shownInches(size_t field) const {
    const float value = static_cast<float>(fields()[field]->value());
    return m_scale == kMillimetres ? RoundHalfEven(shell::MillimetersToInches(value), 1) : value;
}

// Replaces the width and height and keeps the margins, read back first so that typed ones survive.
// Showing the result marks the fields as unedited, so a later read returns the style's own twips,
// such as 12240 for 8.5 inches.
void frmNewProjectPageOptions::paperStyleChosen(int index) {
    if (!comboPaperStyles->isEnabled()) return;
    PageLengths lengths = ReadPageFields(m_orientation);
    // The custom entry has no row in kPaperStyles; its size comes from the upright one that
    // sizeTyped stores.
    const bool custom = index == kCustomPaperStyle;
    const float width = custom ? m_customWidth : kPaperStyles[static_cast<size_t>(index)].width;
    const float height = custom ? m_customHeight : kPaperStyles[static_cast<size_t>(index)].height;
    lengths[kWidth] = roundTwips(width * kTwipsPerInch);
    lengths[kHeight] = roundTwips(height * kTwipsPerInch);
    ShowPageFields(lengths, m_orientation);
}

void frmNewProjectPageOptions::orientationClicked(int32_t orientation) {
    if (!ssoptOrientation[static_cast<size_t>(orientation)]->isEnabled() || orientation == m_orientation) return;
    // This must come before m_orientation changes, as the fields still show the page in the old
    // turn. Going through upright twips also lets unedited lengths survive repeated turning
    // without rounding.
    const PageLengths upright = ReadPageFields(m_orientation);
    m_orientation = orientation;
    ShowPageFields(upright, orientation);
}

// Matches a typed size to a paper style and selects it in the list. If none fits, the list shows
// the custom entry and the size is remembered, so that it can be chosen again after another style.
void frmNewProjectPageOptions::sizeTyped() {
    if (!ctnPageWidth->isEnabled()) return;
    // While the list is disabled, paperStyleChosen ignores it, so selecting the style here cannot
    // change the fields being typed into.
    comboPaperStyles->setEnabled(false);
    const auto inches = [this](const QDoubleSpinBox* field) {
        const float value = static_cast<float>(field->value());
        return m_scale == kMillimetres ? shell::MillimetersToInches(value) : value;
    };
    const float width = inches(ctnPageWidth);
    const float height = inches(ctnPageHeight);
    const int32_t style = FindPaperStyle(width, height, m_orientation);
    comboPaperStyles->setCurrentIndex(style);
    if (style == kCustomPaperStyle) {
        // The custom size is stored upright, in inches to two decimals. A landscape page typed as
        // 11.5 by 8 is kept as width 8 and height 11.5.
        m_customWidth = RoundHalfEven(m_orientation == 1 ? height : width, 2);
        m_customHeight = RoundHalfEven(m_orientation == 1 ? width : height, 2);
    }
    comboPaperStyles->setEnabled(true);
}

// Always returns false, so that a check can report, move the focus and fail in a single return
// statement.
bool frmNewProjectPageOptions::refuse(const QString& message, const QString& title, QDoubleSpinBox* focus) {
    shell::AppMsgBox(message, platform::user::MB_OK | platform::user::MB_ICONASTERISK, title);
    focus->setFocus();
    return false;
}

// Checks the sizes as shown, not upright, and stops at the first failure. The margin checks come
// last, after both paper sizes are known to be within their limits.
bool frmNewProjectPageOptions::ValidatePageFields() {
    const bool mm = m_scale == kMillimetres;
    // Picks the wording for the unit. The inch text is complete as given, while the millimetre
    // text is put together around the converted limit.
    const auto limit = [mm](const char* inches, const char* before, float value, const char* after) {
        return mm ? QString(before) + millimetresText(value) + after : QString(inches);
    };
    const float width = shownInches(0);
    const float height = shownInches(1);
    const QString widthTitle = "Invalid Width Setting";
    const QString heightTitle = "Invalid Height Setting";
    if (width < 1.0f) {
        return refuse(limit("The width of the paper must be a minimum of 1 inch.",
                            "The width of the paper must be a minimum of ", 1.0f, " millimeters."),
                      widthTitle, ctnPageWidth);
    }
    if (width > 22.0f) {
        return refuse(limit("The width of the paper cannot exceed 22 inches.",
                            "The width of the paper cannot exceed than ", 22.0f, " millimeters."),
                      widthTitle, ctnPageWidth);
    }
    if (height < 1.0f) {
        return refuse(limit("The height of the paper must be a minimum of 1 inch.",
                            "The height of the paper must be a minimum of ", 1.0f, " millimeters."),
                      heightTitle, ctnPageHeight);
    }
    // A landscape page's shown height is its upright width, which a template holds to 22 inches.
    const float highest = orientationShown() == 1 ? 22.0f : 48.0f;
    if (height > highest) {
        return refuse(highest < 48.0f ? limit("The height of the paper cannot exceed 22 inches.",
                                              "The height of the paper cannot exceed ", 22.0f, " millimeters.")
                                      : limit("The height of the paper cannot exceed 48 inches.",
                                              "The height of the paper cannot exceed ", 48.0f, " millimeters."),
                      heightTitle, ctnPageHeight);
    }
    // At least a quarter inch must remain between the margins. A width of 8.5 with margins of 4
    // and 4.25 leaves exactly 0.25 and passes; two margins of 4.2 leave 0.1 and are refused.
    if (width - shownInches(2) - shownInches(3) < 0.25f) {
        return refuse("The combined total of the left and right margins is too large for the current width of the "
                      "paper. You must increase the width of the paper or reduce one or both margin values.",
                      "Invalid Margin Setting", ctnPageWidth);
    }
    if (height - shownInches(4) - shownInches(5) < 0.25f) {
        return refuse("The combined total of the top and bottom margins is too large for the current height of the "
                      "paper. You must increase the height of the paper or reduce one or both margin values.",
                      "Invalid Margin Setting", ctnPageHeight);
    }
    return true;
}

// The PRV_ results are written only after the checks pass, so a refused entry leaves them as they
// were and the dialog open.
void frmNewProjectPageOptions::ok() {
    if (!ValidatePageFields()) return;
    PRV_PageOrientation = orientationShown();
    // The results are upright lengths whatever the orientation, the same form that Setup takes.
    const PageLengths lengths = ReadPageFields(PRV_PageOrientation);
    PRV_PageWidth = lengths[kWidth];
    PRV_PageHeight = lengths[kHeight];
    PRV_LeftMargin = lengths[kLeft];
    PRV_RightMargin = lengths[kRight];
    PRV_TopMargin = lengths[kTop];
    PRV_BottomMargin = lengths[kBottom];
    PRV_ViewMode = ViewModeOfListIndex(comboPageView->currentIndex());
    accept();
}

void frmNewProjectPageOptions::closeEvent(QCloseEvent* event) {
    PRV_Cancel = true;
    QDialog::closeEvent(event);
}

// The Cancel button and the Escape key both end here, while ok goes through accept and leaves
// PRV_Cancel alone.
void frmNewProjectPageOptions::reject() {
    PRV_Cancel = true;
    QDialog::reject();
}

void frmNewProjectPageOptions::ApplySkin() {
    shell::SkinWindow(this);
    // The radio buttons are left out of the skinning and get the skin's background colour through
    // their palette below.
    for (QRadioButton* option : ssoptOrientation) shell::LeaveUnskinned(option);
    for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(ssoptOrientation[0]),
                            static_cast<QWidget*>(ssoptOrientation[1])}) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, shell::SkinColour(0));
        widget->setPalette(palette);
        // Without this a child widget does not paint its own background, and the palette colour
        // set above would not show.
        widget->setAutoFillBackground(true);
    }
}
