// The apply dialog's layout on every resize, its row controls laid out in
// the row panel with the scroll bar, and its place and size kept in the main
// INI file's "Apply Wire Labels" section (StoredFormPlacement) and on the screen.

#include "app/base/form_dialog.h"
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "app/base/twips.h"
#include "app/forms/output/apply_labels_fields.h"
#include "app/forms/output/frmApplyWireNumberLabels.h"
#include "app/output/sample_label.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

namespace apply_layout {

// Twips.
constexpr int32_t kInset = 300;
constexpr int32_t kTotalsHeight = 375;
constexpr int32_t kRowPanelBelowTotals = 450;
// What the window's height loses besides the preview: 2625 for the fixed parts and gaps from the
// top edge to the end of the starting-position panel, and 1275 below it, where the buttons stand.
// A change to a height or gap in that stack has to be matched here.
constexpr int32_t kRowPanelShorter = 3900;
constexpr int32_t kPreviewBelowRows = 495;
constexpr int32_t kPreviewLeast = 1500;
constexpr int32_t kPreviewTaller = 750;
constexpr int32_t kTitleAbove = 285;
constexpr int32_t kTitleHeight = 240;
constexpr int32_t kScrollWidth = 270;
constexpr int32_t kToolbarRight = 15;
constexpr int32_t kToolbarBelow = 90;
constexpr int32_t kToolbarHeight = 360;
constexpr int32_t kSampleCaptionRight = 75;
constexpr int32_t kSampleCaptionDown = 120;
constexpr int32_t kSampleCaptionWidth = 1050;
constexpr int32_t kSampleBoxRight = 60;
constexpr int32_t kSampleBoxDown = 75;
constexpr int32_t kSampleBoxWidth = 3240;
constexpr int32_t kFieldHeight = 285;
constexpr int32_t kStartBelowToolbar = 90;
constexpr int32_t kStartHeight = 465;
constexpr int32_t kSampleLower = 90;
constexpr int32_t kSizeCaptionTop = 120;
constexpr int32_t kButtonsAbove = 300;
constexpr int32_t kOkLeftOfMiddle = 150;
constexpr int32_t kCancelRightOfOk = 300;

void place(QWidget* widget, int32_t left, int32_t top, int32_t width, int32_t height) {
    widget->setGeometry(TwipsRect(left, top, width, height));
}

} // namespace apply_layout

void frmApplyWireNumberLabels::resizeEvent(QResizeEvent* event) {
    FormDialog::resizeEvent(event);
    rememberPlacement();
    layOut();
    // The layout above moves the standing controls but does not rebuild the rows. Starting a
    // running timer begins its interval anew, so a quick run of resize events keeps pushing the
    // timeout back.
    if (m_loaded) HiTime1->start();
}

void frmApplyWireNumberLabels::moveEvent(QMoveEvent* event) {
    FormDialog::moveEvent(event);
    rememberPlacement();
}

void frmApplyWireNumberLabels::layOut() {
    using shell::PixelsToTwips;
    // All sums are done in twips, because the constants are twips; only the sample label below is
    // placed in pixels.
    const int32_t width = PixelsToTwips(this->width());
    const int32_t height = PixelsToTwips(this->height());
    const int32_t panelWidth = width - 2 * apply_layout::kInset;
    Picture1[0]->setGeometry(rect());
    apply_layout::place(picTotals, apply_layout::kInset, apply_layout::kInset, panelWidth, apply_layout::kTotalsHeight);
    lblTotals->setGeometry(picTotals->rect());
    const int32_t previewHeight =
        std::max(m_page.labelHeight + apply_layout::kPreviewTaller, apply_layout::kPreviewLeast);
    const int32_t rowsTop = apply_layout::kInset + apply_layout::kTotalsHeight + apply_layout::kRowPanelBelowTotals;
    // The rows take whatever height is left: 8625 with a preview of 1500 leaves 3225. In a lower
    // window the result could go negative, so it stops at 0, and the parts below then no longer
    // move up with the window's edge.
    const int32_t rowsHeight = std::max(0, height - apply_layout::kRowPanelShorter - previewHeight);
    apply_layout::place(Picture1[1], apply_layout::kInset, rowsTop, panelWidth, rowsHeight);
    apply_layout::place(VScroll1, panelWidth - apply_layout::kScrollWidth, 0, apply_layout::kScrollWidth, rowsHeight);
    const int32_t previewTop = rowsTop + rowsHeight + apply_layout::kPreviewBelowRows;
    apply_layout::place(Picture1[2], apply_layout::kInset, previewTop, panelWidth, previewHeight);
    for (size_t i = 0; i < lblTitle.size(); ++i) {
        // Title 0 stands above the rows and any other above the preview.
        const int32_t top = (i == 0 ? rowsTop : previewTop) - apply_layout::kTitleAbove;
        apply_layout::place(lblTitle[i], apply_layout::kInset, top, panelWidth, apply_layout::kTitleHeight);
    }
    const int32_t toolbarLeft = apply_layout::kInset + apply_layout::kToolbarRight;
    const int32_t toolbarTop = previewTop + previewHeight + apply_layout::kToolbarBelow;
    const int32_t toolbarWidth = 5 * output::kApplyToolButtonSide;
    apply_layout::place(ctToolBar1, toolbarLeft, toolbarTop, toolbarWidth, apply_layout::kToolbarHeight);
    const int32_t captionLeft = toolbarLeft + toolbarWidth + apply_layout::kSampleCaptionRight;
    apply_layout::place(lblSampleText, captionLeft, toolbarTop + apply_layout::kSampleCaptionDown,
                        apply_layout::kSampleCaptionWidth, apply_layout::kFieldHeight);
    apply_layout::place(txtSample, captionLeft + apply_layout::kSampleCaptionWidth + apply_layout::kSampleBoxRight,
                        toolbarTop + apply_layout::kSampleBoxDown, apply_layout::kSampleBoxWidth, apply_layout::kFieldHeight);
    apply_layout::place(picStartingPosition, apply_layout::kInset,
                        toolbarTop + apply_layout::kToolbarHeight + apply_layout::kStartBelowToolbar, panelWidth,
                        apply_layout::kStartHeight);
    apply_layout::place(lblLabelSize, 0, apply_layout::kSizeCaptionTop, panelWidth, apply_layout::kFieldHeight);
    const QSize sample = picSample->size();
    // This reads the preview panel's new size, so it must follow the placing of that panel. The
    // sample is centred in it and then lowered to leave room for the size caption.
    picSample->move((Picture1[2]->width() - sample.width()) / 2,
                    (Picture1[2]->height() - sample.height()) / 2 + shell::TwipsToPixels(apply_layout::kSampleLower));
    output::PlaceSampleLabel(txSample);
    const int32_t buttonTop = height - apply_layout::kButtonsAbove - output::kApplyButtonHeight;
    // The gap between the buttons is centred: at a width of 7365, OK runs from 2317 to 3532 and
    // Cancel starts at 3832, each about 150 from the middle.
    const int32_t okLeft = width / 2 - apply_layout::kOkLeftOfMiddle - output::kApplyButtonWidth;
    apply_layout::place(Command1[0], okLeft, buttonTop, output::kApplyButtonWidth, output::kApplyButtonHeight);
    apply_layout::place(Command1[1], okLeft + output::kApplyButtonWidth + apply_layout::kCancelRightOfOk, buttonTop,
                  output::kApplyButtonWidth, output::kApplyButtonHeight);
}

void frmApplyWireNumberLabels::CountVisibleRows(int32_t& rowsPerLine, int32_t& lines) const {
    // The counts come from the panel's present size, not from the controls that exist, so after a
    // resize they can differ from what was last laid out.
    const output::VisibleRows visible =
        output::CountVisibleRows(shell::PixelsToTwips(Picture1[1]->width()),
                                 shell::PixelsToTwips(Picture1[1]->height()), static_cast<int32_t>(m_rows.size()));
    rowsPerLine = visible.perLine;
    lines = visible.lines;
}

void frmApplyWireNumberLabels::LayoutWireNumberRows(int32_t first) {
    // The old controls are deleted at once, not later through the event loop, so this must not be
    // called from a signal of one of them. The lists are cleared straight after, before anything
    // can use the dead pointers.
    for (QWidget* control : lblWireNumber) delete control;
    for (QWidget* control : txtWireNumber) delete control;
    for (QWidget* control : ctNEdit1) delete control;
    lblWireNumber.clear();
    txtWireNumber.clear();
    ctNEdit1.clear();
    // Rows are numbered from 1; a smaller start is raised to 1.
    m_shownFirst = std::max(1, first);
    const auto rowCount = static_cast<int32_t>(m_rows.size());
    const std::vector<output::RowPlace> places =
        output::PlaceWireNumberRows(m_shownFirst, shell::PixelsToTwips(Picture1[1]->width()),
                                    shell::PixelsToTwips(Picture1[1]->height()), rowCount);
    m_busy = true;
    for (const output::RowPlace& shown : places) addRowControls(shown);
    m_busy = false;
    output::VisibleRows visible{};
    CountVisibleRows(visible.perLine, visible.lines);
    // Rows remain below the last one placed. A panel too small for any row counts as having more,
    // so the scroll bar stays.
    const bool more = places.empty() || places.back().row < rowCount;
    // Changing the maximum or the value would emit valueChanged, and a slot that lays out the rows
    // would enter this method again while it runs.
    const QSignalBlocker quiet(VScroll1);
    if (m_shownFirst > 1 || more) {
        VScroll1->setMaximum(output::CountRowLines(visible, rowCount) - visible.lines + 1);
        // The position is a line, not a row: with three rows per line, first row 13 gives 12 / 3 +
        // 1 = 5. A first row inside a line, such as 14, gives the same 5.
        VScroll1->setValue((m_shownFirst - 1) / visible.perLine + 1);
        VScroll1->show();
    } else {
        VScroll1->setValue(1);
        VScroll1->hide();
    }
    // The new row controls are stacked above older siblings, so the scroll bar is brought back to
    // the front.
    VScroll1->raise();
    // These three values are what relayoutRows compares. The scroll value is read back from the
    // bar, so a clamped one is stored as it really stands.
    m_laidOutScroll = VScroll1->value();
    m_laidOutPerLine = visible.perLine;
    m_laidOutLines = visible.lines;
    // The tab chain lost the deleted controls and does not yet know the new ones in their order.
    setTabOrder();
}

// The captions' room: their set width, or what the widest of them ("Custom
// #10") needs in the panel's font, taken from the text box so that a group
// keeps its width.
int32_t frmApplyWireNumberLabels::rowCaptionWidth() const {
    const QString widest = QStringLiteral("Custom #%1").arg(output::kCustomWireLabelRows);
    const int needed = QFontMetrics(Picture1[1]->font()).horizontalAdvance(widest) + 1;
    return std::max(output::kRowCaptionWidth, shell::PixelsToTwips(needed));
}

// Caption, text box and count field of one row; custom rows are typed in on
// yellow, the diagram's are read-only and grey while not labelled.
void frmApplyWireNumberLabels::addRowControls(const output::RowPlace& shown) {
    const output::WireLabelRow& row = m_rows[static_cast<size_t>(shown.row - 1)];
    // The custom rows are the last ones of the list: with 35 rows of which 10 are custom, row 26
    // is Custom #1 and row 35 is Custom #10. For other rows the number is not used.
    const int32_t customNumber = shown.row - (static_cast<int32_t>(m_rows.size()) - output::kCustomWireLabelRows);
    const QString caption =
        row.customFlag != 0 ? QStringLiteral("Custom #%1").arg(customNumber) : QStringLiteral("#%1").arg(shown.row);
    int32_t left = shown.left;
    const int32_t captionWidth = rowCaptionWidth();
    QLabel* label = MakeLabel(QStringLiteral("lblWireNumber(%1)").arg(shown.row), caption,
                              TwipsRect(left, shown.top + output::kRowCaptionDrop, captionWidth, output::kRowHeight),
                              Picture1[1]);
    left += captionWidth + output::kRowPartGap;
    // The text box gives up exactly what the caption gained, so the count field stays at the same
    // place whatever the font.
    const int32_t textWidth = output::kRowTextWidth - (captionWidth - output::kRowCaptionWidth);
    QLineEdit* box = MakeSingleByteTextBox(QStringLiteral("txtWireNumber(%1)").arg(shown.row), output::kWireLabelTextLength,
                                 TwipsRect(left, shown.top, textWidth, output::kRowHeight), Picture1[1]);
    box->setAlignment(Qt::AlignCenter);
    box->setText(row.text.trimmed());
    box->setReadOnly(row.customFlag == 0);
    // The custom flag is tested first, so a custom row keeps its colour even with a count of 0.
    output::PaintTextBox(box, row.customFlag != 0 ? output::kCustomRowColour
                              : row.count > 0     ? shell::kWhiteRgb
                                                  : output::kUnusedNumberColour);
    box->installEventFilter(this);
    left += textWidth + output::kRowPartGap;
    QSpinBox* field = output::MakeStepField(QStringLiteral("ctNEdit1(%1)").arg(shown.row), 0, 99, Picture1[1]);
    field->setGeometry(TwipsRect(left, shown.top, output::kRowCountWidth, output::kRowHeight));
    field->setValue(row.count);
    // A row without text cannot be given a count. The text was trimmed above, so one of blanks
    // alone counts as empty.
    field->setEnabled(!box->text().isEmpty());
    field->installEventFilter(this);
    const int32_t number = shown.row;
    // Connected only after the text and count are filled in, so filling them does not call the
    // handlers. They get the row's number, because the control lists start at the first shown row
    // and their index differs once scrolled.
    connect(box, &QLineEdit::textChanged, this, [this, number] { rowTextChanged(number); });
    connect(field, &QSpinBox::valueChanged, this, [this, number] { rowCountChanged(number); });
    for (QWidget* control : {static_cast<QWidget*>(label), static_cast<QWidget*>(box), static_cast<QWidget*>(field)}) {
        // Qt leaves a child hidden when it is created in a parent that is already visible, so each
        // one is shown explicitly.
        control->show();
    }
    // The three lists grow together: one index means the same row in all of them, and setTabOrder
    // relies on that.
    lblWireNumber.push_back(label);
    txtWireNumber.push_back(box);
    ctNEdit1.push_back(field);
}

void frmApplyWireNumberLabels::setTabOrder() {
    std::vector<QWidget*> order;
    for (size_t i = 0; i < txtWireNumber.size(); ++i) {
        order.push_back(txtWireNumber[i]);
        order.push_back(ctNEdit1[i]);
    }
    for (QWidget* widget :
         {static_cast<QWidget*>(VScroll1), static_cast<QWidget*>(txtSample),
          static_cast<QWidget*>(ctnStartingPosition[0]), static_cast<QWidget*>(ctnStartingPosition[1]),
          static_cast<QWidget*>(Command1[0]), static_cast<QWidget*>(Command1[1])}) {
        order.push_back(widget);
    }
    // Each call links one pair, so they must run from the front of the chain to its end. The class
    // name is needed because the method of the same name here hides Qt's.
    for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

// Lays the rows out again when the scroll position or the groups shown changed.
void frmApplyWireNumberLabels::relayoutRows() {
    int32_t perLine = 0;
    int32_t lines = 0;
    CountVisibleRows(perLine, lines);
    const int32_t scroll = VScroll1->value();
    // A resize that leaves the same rows visible stops here and keeps the existing controls, with
    // their focus and cursor.
    if (scroll == m_laidOutScroll && perLine == m_laidOutPerLine && lines == m_laidOutLines) return;
    LayoutWireNumberRows((scroll - 1) * perLine + 1);
}

// The place is kept within its limits and remembered once the window is loaded.
void frmApplyWireNumberLabels::rememberPlacement() {
    // Resize and move events also arrive while the window is being set up; remembering those would
    // replace the stored place with a passing one.
    if (!m_loaded) return;
    // The limits are applied first, so the place remembered is the corrected one.
    m_placement.keepOnScreen(*this, output::kApplyLeastWidth, output::kApplyLeastHeight);
    m_placement.remember(*this);
}

// Unloading writes the place and size.
void frmApplyWireNumberLabels::done(int result) {
    // QDialog's accept and reject both end in done, so the place is written whichever way the
    // dialog closes. The loaded flag is cleared before the base class announces the end.
    m_placement.write();
    PRV_FormLoaded = false;
    FormDialog::done(result);
}
