// The "Apply Wire Numbers To Labels" dialog: its controls, Setup, the row,
// sample and starting-position events, the font toolbar and "Ok".

#include "app/forms/output/frmApplyWireNumberLabels.h"

#include "app/base/app_message_box.h"
#include "app/base/dialog_keys.h"
#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/base/standard_colors.h"
#include "app/base/twips.h"
#include "app/forms/output/apply_labels_fields.h"
#include "app/output/sample_label.h"
#include "app/output/wire_label_setup.h"
#include "app/output/wire_label_totals.h"
#include "platform/text/cp1252.h"

#include <QColorDialog>
#include <QEvent>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstring>
#include <utility>

namespace apply_dialog {

// Twips.
constexpr int32_t kWidth = 14460;
constexpr int32_t kHeight = 9000;
// Milliseconds between the last move of the scroll bar and the relayout of the rows.
constexpr int32_t kRelayoutMs = 100;
constexpr char kFirstSampleText[] = "-Sample Wire Number-";
// Colours here are 0x00BBGGRR, with red in the lowest byte, so 0x0000FF is pure red;
// shell::QtColour turns them into a QColor.
constexpr int32_t kRed = 0x0000FF;
// The button numbers double as indexes into ctToolBarButton, kButtonIcons and kButtonTips, which
// is why entry 0 of those arrays is a filler. The alignment buttons must stay consecutive, since
// loops and kButtonAlignment count from kLeftButton.
constexpr int32_t kFontButton = 1;
constexpr int32_t kColourButton = 2;
constexpr int32_t kLeftButton = 3;
constexpr int32_t kCentreButton = 4;
constexpr int32_t kRightButton = 5;
// The record's alignment of each alignment button (3, 4, 5).
constexpr std::array<int32_t, 3> kButtonAlignment = {0, 2, 1};
const char* const kButtonIcons[] = {"", "preferences-desktop-font", "format-text-color", "format-justify-left",
                                    "format-justify-center", "format-justify-right"};
const char* const kButtonTips[] = {"", "Font", "Text Color", "Align Left", "Center", "Align Right"};

// The font record keeps its switches as -1 for on and 0 for off; sampleQFont takes any nonzero
// value as on.
int32_t flag(bool on) { return on ? -1 : 0; }

// The name field has a fixed width and is padded with blanks, so its full size is passed instead
// of relying on a terminator, and the padding is trimmed off.
QString fontName(const LabelDocumentFontInfo& font) {
    return platform::text::fromCp1252(std::string_view(font.fontName, sizeof font.fontName)).trimmed();
}

// Blanks go in first, so a short name leaves no remains of an older one: "Arial" fills five bytes
// and the rest stay blank. A name longer than the field is cut at its end, and no terminator is
// written.
void setFontName(LabelDocumentFontInfo& font, const QString& name) {
    std::memset(font.fontName, ' ', sizeof font.fontName);
    const std::string bytes = platform::text::toCp1252(name);
    std::memcpy(font.fontName, bytes.data(), std::min(bytes.size(), sizeof font.fontName));
}

} // namespace apply_dialog

// The order matters: the controls must exist before connectEvents, and Setup must have read the
// page grid before showStartingPosition clamps to it. m_loaded turns true only near the end, so
// scroll bar changes during loading do not start the relayout timer.
frmApplyWireNumberLabels::frmApplyWireNumberLabels()
    : FormDialog("frmApplyWireNumberLabels", "Apply Wire Numbers To Labels", apply_dialog::kWidth,
                 apply_dialog::kHeight) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(output::kApplyLeastWidth, output::kApplyLeastHeight);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    buildPanels();
    buildPreview();
    buildToolbar();
    buildStartingPosition();
    HiTime1 = new QTimer(this);
    HiTime1->setObjectName("HiTime1");
    // Starting a running timer begins its interval again, so dragging the scroll bar leads to one
    // relayout after it comes to rest and not to one for each step.
    HiTime1->setSingleShot(true);
    HiTime1->setInterval(apply_dialog::kRelayoutMs);
    FontDialog = [this](const QFont& preset) -> std::optional<QFont> {
        bool chosen = false;
        const QFont font = QFontDialog::getFont(&chosen, preset, this, "Select Text Font");
        return chosen ? std::optional<QFont>(font) : std::nullopt;
    };
    ColorDialog = [this](int32_t start) {
        const QColor colour = QColorDialog::getColor(shell::QtColour(start), this, "Select Text Color");
        // Packs the colour as 0x00BBGGRR: red 255, green 128, blue 0 gives 255 + 128 * 256 =
        // 33023. A packed colour is never negative, so -1 is free to mean cancelled.
        return colour.isValid() ? static_cast<int32_t>(colour.red() | colour.green() << 8 | colour.blue() << 16) : -1;
    };
    connectEvents();
    FinishLoad();
    m_placement.readAndApply(*this);
    Setup();
    showStartingPosition();
    m_loaded = true;
    PRV_FormLoaded = true;
    layOut();
}

// Has to run before the other build methods, as Picture1[0] and Picture1[2] are the parents of
// what they create. The empty rectangles are placeholders until the layout gives the controls
// their places.
void frmApplyWireNumberLabels::buildPanels() {
    const char* names[] = {"Picture1(0)", "Picture1(1)", "Picture1(2)"};
    Picture1[0] = new QWidget(this);
    Picture1[0]->setObjectName(names[0]);
    for (size_t i = 1; i < Picture1.size(); ++i) {
        Picture1[i] = new QWidget(Picture1[0]);
        Picture1[i]->setObjectName(names[i]);
    }
    picTotals = new QWidget(Picture1[0]);
    picTotals->setObjectName("picTotals");
    lblTotals = MakeLabel("lblTotals", QString(), QRect(), picTotals);
    lblTotals->setAlignment(Qt::AlignCenter);
    VScroll1 = new QScrollBar(Qt::Vertical, Picture1[1]);
    VScroll1->setObjectName("VScroll1");
    VScroll1->setMinimum(1);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    const char* titles[] = {"Wire Numbers", "Label Preview"};
    for (size_t i = 0; i < lblTitle.size(); ++i) {
        lblTitle[i] = MakeLabel(QStringLiteral("lblTitle(%1)").arg(i), titles[i], QRect(), Picture1[0]);
        lblTitle[i]->setAlignment(Qt::AlignCenter);
    }
    const char* captions[] = {"Ok", "Cancel"};
    for (size_t i = 0; i < Command1.size(); ++i) {
        Command1[i] = MakeButton(QStringLiteral("Command1(%1)").arg(i), captions[i], 0, 0, output::kApplyButtonWidth,
                                 output::kApplyButtonHeight, Picture1[0]);
    }
    shell::SetDialogKeyButtons(this, Command1[0], Command1[1]);
}

void frmApplyWireNumberLabels::buildPreview() {
    lblLabelSize = MakeLabel("Label1(3)", QString(), QRect(), Picture1[2]);
    lblLabelSize->setAlignment(Qt::AlignCenter);
    picSample = new QWidget(Picture1[2]);
    picSample->setObjectName("picSample");
    PaintBackground(picSample, shell::kWhiteRgb);
    txSample = output::MakeSampleLabel(picSample);
}

void frmApplyWireNumberLabels::buildToolbar() {
    ctToolBar1 = new QWidget(Picture1[0]);
    ctToolBar1->setObjectName("ctToolBar1");
    for (int32_t i = apply_dialog::kFontButton; i <= apply_dialog::kRightButton; ++i) {
        auto* button = new QToolButton(ctToolBar1);
        button->setObjectName(QStringLiteral("ctToolBar1(%1)").arg(i));
        button->setIcon(QIcon::fromTheme(QLatin1String(apply_dialog::kButtonIcons[i])));
        button->setToolTip(apply_dialog::kButtonTips[i]);
        button->setAutoRaise(true);
        // Only the alignment buttons hold a pressed state; the font and colour buttons just open a
        // dialog.
        button->setCheckable(i >= apply_dialog::kLeftButton);
        // Button numbers start at 1, so button 1 sits at the left edge and button 3 two button
        // widths further on.
        button->setGeometry(TwipsRect((i - 1) * output::kApplyToolButtonSide, 0, output::kApplyToolButtonSide,
                                      output::kApplyToolButtonSide));
        ctToolBarButton[static_cast<size_t>(i)] = button;
    }
    lblSampleText = MakeLabel("lblSampleText", "Sample Text:", QRect(), Picture1[0]);
    txtSample = MakeSingleByteTextBox("txtSample", output::kWireLabelTextLength, QRect(), Picture1[0]);
    txtSample->setToolTip("Enter the text in here to be displayed on the sample label");
    // Stays disabled until Setup has finished, which also keeps sampleTextChanged from acting on
    // the text Setup puts in.
    txtSample->setEnabled(false);
    txtSample->installEventFilter(this);
}

void frmApplyWireNumberLabels::buildStartingPosition() {
    picStartingPosition = new QWidget(Picture1[0]);
    picStartingPosition->setObjectName("picStartingPosition");
    MakeLabel("lblStartingPosition", "First Page Starting Label Position:",
              TwipsRect(120, 90, output::kStartCaptionWidth, 285), picStartingPosition);
    const char* captions[] = {"Column", "Row"};
    // Each pair takes 1650 twips: the field starts 645 after its caption's left edge and is 765
    // wide, so it ends at 1410 and leaves 240 before the next caption.
    int32_t left = 120 + output::kStartCaptionWidth;
    for (size_t i = 0; i < ctnStartingPosition.size(); ++i) {
        MakeLabel(QString(), captions[i], TwipsRect(left, 90, 600, 285), picStartingPosition);
        ctnStartingPosition[i] = output::MakeStepField(QStringLiteral("ctnStartingPosition(%1)").arg(i), 1, 1,
                                                       picStartingPosition);
        ctnStartingPosition[i]->setGeometry(TwipsRect(left + 645, 60, 765, 315));
        ctnStartingPosition[i]->installEventFilter(this);
        left += 1650;
    }
}

void frmApplyWireNumberLabels::connectEvents() {
    connect(HiTime1, &QTimer::timeout, this, [this] { relayoutRows(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] {
        if (m_loaded) HiTime1->start();
    });
    connect(txtSample, &QLineEdit::textChanged, this, [this] { sampleTextChanged(); });
    for (QSpinBox* field : ctnStartingPosition) {
        connect(field, &QSpinBox::valueChanged, this, [this] {
            // m_busy marks values set by the code itself; totals are then brought up to date once
            // by whoever set them.
            if (!m_busy) UpdateTotals();
        });
    }
    for (int32_t i = apply_dialog::kFontButton; i <= apply_dialog::kRightButton; ++i) {
        connect(ctToolBarButton[static_cast<size_t>(i)], &QToolButton::clicked, this, [this, i] { toolbarClicked(i); });
    }
    connect(Command1[0], &QPushButton::clicked, this, [this] { okClicked(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { cancelClicked(); });
}

// Reads the page, the font and the rows first, because the sample label, the row layout and the
// totals are all worked out from those members.
void frmApplyWireNumberLabels::Setup() {
    m_busy = true;
    m_scale = shell::Program().Settings.measurementScale;
    const output::WireLabelPageSetup setup = output::ReadWireLabelPageSetup(m_scale);
    m_page = setup.page;
    m_font = setup.font;
    m_labelsPerRow = setup.labelsPerRow;
    m_rowsPerPage = setup.rowsPerPage;
    m_rows = output::ReadWireLabelRows();
    m_sampleText = QString::fromLatin1(apply_dialog::kFirstSampleText);
    lblLabelSize->setText(output::LabelSizeCaption(m_page, m_scale));
    picSample->resize(shell::TwipsToPixels(m_page.labelWidth) + 1, shell::TwipsToPixels(m_page.labelHeight) + 1);
    const auto& alignments = apply_dialog::kButtonAlignment;
    // The unary plus makes a plain value of the field, so std::find refers to a temporary and not
    // to the record's member. The position found gives the button: alignment 2 is at index 1, so
    // button 4 (centre) goes down.
    const auto shown = std::find(alignments.begin(), alignments.end(), +m_font.alignment) - alignments.begin();
    ctToolBarButton[static_cast<size_t>(apply_dialog::kLeftButton + shown)]->setChecked(true);
    txtSample->setText(m_sampleText);
    ShowSampleLabel(m_font);
    m_busy = false;
    layOut();
    LayoutWireNumberRows(1);
    UpdateTotals();
    txtSample->setEnabled(true);
}

// The last accepted position, held to the page's grid.
void frmApplyWireNumberLabels::showStartingPosition() {
    const auto start = shell::Program().session.LastLabelStartPosition;
    const int32_t most[] = {m_labelsPerRow, m_rowsPerPage};
    const int32_t stored[] = {start.column, start.row};
    // Changing limits or values can emit valueChanged; with m_busy set, the totals are not worked
    // out while only one of the two fields is right.
    m_busy = true;
    for (size_t i = 0; i < ctnStartingPosition.size(); ++i) {
        output::SetStepLimits(ctnStartingPosition[i], 1, most[i]);
        // A position accepted for a larger sheet is pulled in: a stored column 5 on a page with 3
        // labels per row shows as 3.
        ctnStartingPosition[i]->setValue(std::clamp(stored[i], 1, most[i]));
    }
    m_busy = false;
    UpdateTotals();
}

void frmApplyWireNumberLabels::ApplySkin() {
    shell::SkinWindow(this);
    const auto& colours = shell::Program().skin.SkinColors;
    for (QWidget* panel : {Picture1[0], picStartingPosition, ctToolBar1}) PaintBackground(panel, colours[1]);
    for (QWidget* panel : {Picture1[1], Picture1[2], picTotals}) PaintBackground(panel, colours[0]);
    // Painted after the skin so that the label's background stays white whatever colours the skin
    // brings.
    PaintBackground(picSample, shell::kWhiteRgb);
}

int32_t frmApplyWireNumberLabels::TotalLabelCount() const { return output::TotalLabelCount(m_rows); }

int32_t frmApplyWireNumberLabels::CountPagesNeeded(int32_t labels, int32_t column, int32_t row) const {
    return output::CountPagesNeeded(labels, column, row, m_labelsPerRow, m_rowsPerPage);
}

// Counts from m_rows and not from the controls, so rows scrolled out of view are included. A
// handler must therefore write its count into m_rows before calling this.
void frmApplyWireNumberLabels::UpdateTotals() {
    const int32_t labels = TotalLabelCount();
    const int32_t pages = CountPagesNeeded(labels, ctnStartingPosition[0]->value(), ctnStartingPosition[1]->value());
    const output::WireLabelTotals totals = output::WireLabelTotalsLine(labels, pages);
    lblTotals->setText(totals.text);
    QPalette palette = lblTotals->palette();
    // Black is set explicitly because the palette is taken from the label itself and would
    // otherwise stay red after the limit was once exceeded.
    palette.setColor(QPalette::WindowText, totals.overLimit ? shell::QtColour(apply_dialog::kRed) : QColor(Qt::black));
    lblTotals->setPalette(palette);
}

// Rows are numbered from 1, and 0 means that no row holds the text.
int32_t frmApplyWireNumberLabels::FindWireNumberRow(const QString& text) const {
    return output::FindWireNumberRow(m_rows, text);
}

int32_t frmApplyWireNumberLabels::CountCustomRows() const { return output::CountCustomRows(m_rows); }

bool frmApplyWireNumberLabels::ShowSampleLabel(const LabelDocumentFontInfo& font) {
    // Noted even when the font turns out to be unusable, so a caller that tries out a font must
    // show m_font again after a failure.
    m_sampleFont = font;
    return output::ShowSampleLabel(txSample, m_page, font, m_sampleText);
}

int32_t frmApplyWireNumberLabels::GetToolbarAlignment() const {
    if (ctToolBarButton[apply_dialog::kRightButton]->isChecked()) return 1;
    if (ctToolBarButton[apply_dialog::kCentreButton]->isChecked()) return 2;
    return 0;
}

void frmApplyWireNumberLabels::rowTextChanged(int32_t row) {
    // A row above the first one shown gives a negative difference, which wraps to a huge size_t:
    // row 10 with m_shownFirst 11 becomes the largest value. The single test against size() thus
    // catches rows on both sides of the visible ones.
    const auto at = static_cast<size_t>(row - m_shownFirst);
    if (m_busy || at >= txtWireNumber.size()) return;
    QSpinBox* field = ctNEdit1[at];
    const bool used = !txtWireNumber[at]->text().trimmed().isEmpty();
    m_busy = true;
    // The first text in an empty row enables its count and raises it from 0 to 1; clearing the
    // text disables the count and sets it to 0. m_busy keeps rowCountChanged out meanwhile.
    if (used && !field->isEnabled()) {
        field->setEnabled(true);
        if (field->value() == 0) field->setValue(1);
    } else if (!used) {
        field->setEnabled(false);
        field->setValue(0);
    }
    m_busy = false;
    // Only the count is kept while typing. The text goes into m_rows when the box loses the focus,
    // after the check for duplicates in rowTextLeft.
    m_rows[static_cast<size_t>(row - 1)].count = field->value();
    UpdateTotals();
}

// A text another row holds already is refused: the row shows again the text
// and count it kept, so the totals count what Ok stores, and the box keeps the focus.
void frmApplyWireNumberLabels::rowTextLeft(int32_t row) {
    const auto at = static_cast<size_t>(row - m_shownFirst);
    // A control that belongs to no row arrives here as row 0 and drops out through the same
    // wrapped index. Read-only boxes cannot be edited, so there is nothing to check.
    if (m_checkingRow || at >= txtWireNumber.size() || txtWireNumber[at]->isReadOnly()) return;
    QLineEdit* box = txtWireNumber[at];
    const QString text = box->text().trimmed();
    const int32_t holder = FindWireNumberRow(text);
    // The row itself may be the holder, when its text was left as it was or typed again; only a
    // different row makes it a duplicate.
    if (!text.isEmpty() && holder != 0 && holder != row) {
        // The message box takes the focus and can raise further FocusOut events; the flag keeps
        // them from starting this check again before the focus is back in the box.
        m_checkingRow = true;
        restoreRow(row);
        shell::AppMsgBox(QStringLiteral("The wire number '%1' has already been used.").arg(text),
                         platform::user::MB_ICONASTERISK, "Wire Number");
        box->setFocus();
        m_checkingRow = false;
        return;
    }
    m_rows[static_cast<size_t>(row - 1)].text = text;
}

// The row's kept text, and the count it had when its box took the focus
// (typing there moved the count with the text).
void frmApplyWireNumberLabels::restoreRow(int32_t row) {
    const auto at = static_cast<size_t>(row - m_shownFirst);
    output::WireLabelRow& kept = m_rows[static_cast<size_t>(row - 1)];
    kept.count = m_countOnEntry;
    // Without m_busy, setText would run rowTextChanged, which could change the count that is just
    // being put back.
    m_busy = true;
    txtWireNumber[at]->setText(kept.text.trimmed());
    ctNEdit1[at]->setValue(kept.count);
    ctNEdit1[at]->setEnabled(!txtWireNumber[at]->text().isEmpty());
    m_busy = false;
    UpdateTotals();
}

void frmApplyWireNumberLabels::rowCountChanged(int32_t row) {
    const auto at = static_cast<size_t>(row - m_shownFirst);
    if (m_busy || at >= ctNEdit1.size()) return;
    output::WireLabelRow& shown = m_rows[static_cast<size_t>(row - 1)];
    shown.count = ctNEdit1[at]->value();
    // Only rows with customFlag 0 show by their background whether they get labels; the others
    // keep their colour.
    if (shown.customFlag == 0) {
        output::PaintTextBox(txtWireNumber[at], shown.count > 0 ? shell::kWhiteRgb : output::kZeroCountColour);
    }
    UpdateTotals();
}

void frmApplyWireNumberLabels::startingFieldLeft(size_t field) {
    QSpinBox* box = ctnStartingPosition[field];
    // If clamping changes the value, valueChanged follows and brings the totals up to date, so no
    // call is needed here.
    box->setValue(std::clamp(box->value(), 1, field == 0 ? m_labelsPerRow : m_rowsPerPage));
}

void frmApplyWireNumberLabels::sampleTextChanged() {
    if (!txtSample->isEnabled()) return;
    m_sampleText = txtSample->text();
    // Drawn with the accepted font, m_font, and not with whichever font the sample showed last.
    ShowSampleLabel(m_font);
}

void frmApplyWireNumberLabels::toolbarClicked(int32_t button) {
    // Buttons 1 and 2 pop up by themselves; of 3, 4 and 5 only the one clicked stays down.
    for (int32_t i = apply_dialog::kLeftButton; i <= apply_dialog::kRightButton; ++i) {
        // A checkable button toggles on a click, so clicking the one already down would release
        // it; setting it to i == button presses it again. setChecked does not emit clicked, so
        // this handler is not entered anew.
        if (button >= apply_dialog::kLeftButton) ctToolBarButton[static_cast<size_t>(i)]->setChecked(i == button);
    }
    if (button == apply_dialog::kFontButton) fontClicked();
    if (button == apply_dialog::kColourButton) colourClicked();
    if (button >= apply_dialog::kLeftButton) alignmentClicked(button);
}

// Built from the font the sample shows, so the font dialog opens with what the user sees.
QFont frmApplyWireNumberLabels::sampleQFont() const {
    QFont font(apply_dialog::fontName(m_sampleFont), m_sampleFont.size);
    font.setBold(m_sampleFont.bold != 0);
    font.setItalic(m_sampleFont.italic != 0);
    font.setUnderline(m_sampleFont.underline != 0);
    font.setStrikeOut(m_sampleFont.strikethrough != 0);
    return font;
}

void frmApplyWireNumberLabels::fontClicked() {
    const std::optional<QFont> chosen = FontDialog ? FontDialog(sampleQFont()) : std::nullopt;
    // pointSize() is -1 for a font whose size was set in pixels; such a font is turned down like a
    // cancelled dialog, as the record stores points.
    if (!chosen || chosen->pointSize() < 1 || chosen->family().trimmed().isEmpty()) return;
    LabelDocumentFontInfo font{};
    apply_dialog::setFontName(font, chosen->family());
    font.size = chosen->pointSize();
    font.bold = apply_dialog::flag(chosen->bold());
    font.italic = apply_dialog::flag(chosen->italic());
    font.underline = apply_dialog::flag(chosen->underline());
    font.strikethrough = apply_dialog::flag(chosen->strikeOut());
    // A QFont carries neither the label's alignment nor the record's line spacing, so these come
    // from the toolbar and from the font in use; the fresh record would otherwise hold zeros.
    font.alignment = GetToolbarAlignment();
    font.lineSpacing = m_font.lineSpacing;
    // The text colour chosen with button 2 stays with the font: the labels are built in it.
    font.color = m_font.color;
    // The new font is tried on the sample first and replaces m_font only if it works there, so Ok
    // cannot store a font refused here.
    if (ShowSampleLabel(font)) {
        shell::AppMsgBox("The font settings you have selected for the current text and label size will not work. The "
                         "settings will be reset.",
                         platform::user::MB_ICONASTERISK, "Font Setting Error");
        ShowSampleLabel(m_font);
        return;
    }
    m_font = font;
}

// The chosen colour colours the sample and goes into the font record.
void frmApplyWireNumberLabels::colourClicked() {
    const int32_t colour = ColorDialog ? ColorDialog(m_font.color) : -1;
    if (colour < 0) return;
    m_font.color = colour;
    ShowSampleLabel(m_font);
}

void frmApplyWireNumberLabels::alignmentClicked(int32_t button) {
    // Button 4 gives index 1 and so 2 for centred; button 5 gives index 2 and so 1 for right.
    m_font.alignment = apply_dialog::kButtonAlignment[static_cast<size_t>(button - apply_dialog::kLeftButton)];
    ShowSampleLabel(m_font);
}

void frmApplyWireNumberLabels::okClicked() {
    const int32_t labels = TotalLabelCount();
    const int32_t pages = CountPagesNeeded(labels, ctnStartingPosition[0]->value(), ctnStartingPosition[1]->value());
    // The limits are checked before anything is stored, so a refusal leaves the engine and the
    // session as they were and the window open.
    if (const std::optional<QString> refusal = output::WireLabelLimitMessage(labels, pages)) {
        shell::AppMsgBox(*refusal, platform::user::MB_ICONASTERISK, "Maximum Label Count");
        return;
    }
    ACCESSLABELDOCUMENTFONTINFO(1, &m_font);
    output::StoreWireLabelRows(m_rows);
    // The position goes to two places: the PRV_ members hold it for the caller, the session keeps
    // it for the next time the dialog opens.
    PRV_RetStartingColumn = ctnStartingPosition[0]->value();
    PRV_RetStartingRow = ctnStartingPosition[1]->value();
    shell::Program().session.LastLabelStartPosition = {PRV_RetStartingColumn, PRV_RetStartingRow};
    accept();
}

void frmApplyWireNumberLabels::cancelClicked() {
    // Closing by the window's close box sets the same flag in QueryUnloadByCloseBox, so both ways
    // out look alike to the caller.
    PRV_Cancel = true;
    reject();
}

int32_t frmApplyWireNumberLabels::rowOfControl(QObject* control) const {
    for (size_t i = 0; i < txtWireNumber.size(); ++i) {
        // Turns a place on the panel into a row number: with m_shownFirst 11, the third text box
        // or count field belongs to row 13.
        if (control == txtWireNumber[i] || control == ctNEdit1[i]) return m_shownFirst + static_cast<int32_t>(i);
    }
    return 0;
}

bool frmApplyWireNumberLabels::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched); box != nullptr && !box->isReadOnly()) {
            // Put off to the next turn of the event loop, because the mouse press that brought the
            // focus would then set the cursor and clear the selection. With the box as context,
            // nothing runs if it has been deleted by then.
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        }
        if (const int32_t row = rowOfControl(watched); row > 0 && qobject_cast<QLineEdit*>(watched) != nullptr) {
            // Typing changes the row's count along with its text, so the count is noted before the
            // first key; restoreRow puts it back if the text is refused.
            m_countOnEntry = m_rows[static_cast<size_t>(row - 1)].count;
        }
    }
    if (type == QEvent::FocusOut) {
        if (watched == ctnStartingPosition[0] || watched == ctnStartingPosition[1]) {
            startingFieldLeft(watched == ctnStartingPosition[0] ? 0 : 1);
        } else if (qobject_cast<QLineEdit*>(watched) != nullptr && watched != txtSample) {
            rowTextLeft(rowOfControl(watched));
        }
    }
    // The filter only looks on: after its own work the event goes to the base class, whose answer
    // decides whether it is passed on.
    return FormDialog::eventFilter(watched, event);
}
