// The "Wire Label Page Options" dialog: its controls and layout, the page
// styles in the paper-type list, the field checks, the orientation swap, the
// preview and the results it leaves.

#include "app/forms/output/frmWireLabelPageOptions.h"

#include "app/base/dialog_keys.h"
#include "app/base/events.h"
#include "app/base/program_state.h"
#include "app/base/single_byte_box.h"
#include "app/base/skins.h"
#include "app/base/twips.h"
#include "app/output/label_page_preview.h"
#include "app/output/label_page_units.h"
#include "app/output/label_template_save.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace wire_label_page_dialog {

// The values are indexes into Command1 and must match the caption order in buildButtons.
enum EndButton : size_t { kOk = 0, kCancel = 1, kSaveAs = 2 };

// Twips.
constexpr int32_t kWidth = 10800;
constexpr int32_t kHeight = 5820;
constexpr int32_t kMargin = 120;
constexpr int32_t kGroupWidth = 3300;
// The columns follow from the margin and the group width: the second starts at 120 + 3300 + 120 =
// 3540 and the preview at 6960, which leaves the preview 10800 - 6960 - 120 = 3720 wide.
constexpr int32_t kSecondColumn = kMargin + kGroupWidth + kMargin;
constexpr int32_t kRowStep = 330;
constexpr int32_t kFirstRow = 270;
constexpr int32_t kCaptionWidth = 900;
constexpr int32_t kFieldLeft = 1020;
constexpr int32_t kFieldWidth = 1140;
constexpr int32_t kFieldHeight = 285;
constexpr int32_t kUnitLeft = kFieldLeft + kFieldWidth + 60;
constexpr int32_t kPreviewLeft = kSecondColumn + kGroupWidth + kMargin;
constexpr int32_t kPreviewTop = 780;
constexpr int32_t kPreviewWidth = kWidth - kPreviewLeft - kMargin;
constexpr int32_t kPreviewHeight = 3960;
constexpr int32_t kButtonWidth = 1215;
constexpr int32_t kButtonHeight = 375;
constexpr int32_t kButtonsAboveBottom = 300;
constexpr int32_t kButtonGap = 450;
// The wait between picking a style and redrawing the preview.
constexpr int32_t kPreviewTimerMs = 100;
constexpr int32_t kShadowGrey = 0x808080;

// One framed group of fields with a row each.
struct FieldGroup {
    const char* caption;
    int32_t left;
    int32_t top;
    // An initializer_list does not own its elements. It works here because the table is static, so
    // the arrays behind it last as long as the table does.
    std::initializer_list<std::pair<output::LabelField, const char*>> rows;
};

// The tops are fixed numbers that fit groupHeight with a gap of 120: the two-row group at 780 ends
// at 1800, and the next starts at 1920. A row added to a group means moving the groups below it.
const FieldGroup kFieldGroups[] = {
    {"Paper Size:", kMargin, 780, {{output::kPageWidthField, "Width:"}, {output::kPageHeightField, "Height:"}}},
    {"Paper Margins:",
     kMargin,
     1920,
     {{output::kLeftMarginField, "Left:"},
      {output::kRightMarginField, "Right:"},
      {output::kTopMarginField, "Top:"},
      {output::kBottomMarginField, "Bottom:"}}},
    {"Label Size:", kMargin, 3720, {{output::kLabelWidthField, "Width:"}, {output::kLabelHeightField, "Height:"}}},
    {"Label Spacing:",
     kSecondColumn,
     1920,
     {{output::kColumnSpaceField, "Column:"}, {output::kRowSpaceField, "Row:"}}},
    {"Tape Size:",
     kSecondColumn,
     3060,
     {{output::kTopTapeField, "Top:"},
      {output::kBottomTapeField, "Bottom:"},
      {output::kLeftTapeField, "Left:"},
      {output::kRightTapeField, "Right:"}}},
};

// Two rows give 270 + 660 + 90 = 1020 twips, four rows 1680.
int32_t groupHeight(size_t rows) { return kFirstRow + static_cast<int32_t>(rows) * kRowStep + 90; }

// Each PRV_ length and the page length it holds.
struct ResultField {
    int32_t frmWireLabelPageOptions::*prv;
    int32_t LabelDocument::*length;
};
// okClicked copies through this table from page to results and PRV_Page copies back, so a length
// must be listed here to make either trip.
constexpr ResultField kResultFields[] = {
    {&frmWireLabelPageOptions::PRV_PageWidth, &LabelDocument::pageWidth},
    {&frmWireLabelPageOptions::PRV_PageHeight, &LabelDocument::pageHeight},
    {&frmWireLabelPageOptions::PRV_PageOrientation, &LabelDocument::orientation},
    {&frmWireLabelPageOptions::PRV_LeftMargin, &LabelDocument::leftMargin},
    {&frmWireLabelPageOptions::PRV_RightMargin, &LabelDocument::rightMargin},
    {&frmWireLabelPageOptions::PRV_TopMargin, &LabelDocument::topMargin},
    {&frmWireLabelPageOptions::PRV_BottomMargin, &LabelDocument::bottomMargin},
    {&frmWireLabelPageOptions::PRV_LabelWidth, &LabelDocument::labelWidth},
    {&frmWireLabelPageOptions::PRV_LabelHeight, &LabelDocument::labelHeight},
    {&frmWireLabelPageOptions::PRV_ColumnSpace, &LabelDocument::columnSpace},
    {&frmWireLabelPageOptions::PRV_RowSpace, &LabelDocument::rowSpace},
    {&frmWireLabelPageOptions::PRV_TopTapeHeight, &LabelDocument::topTape},
    {&frmWireLabelPageOptions::PRV_BottomTapeHeight, &LabelDocument::bottomTape},
    {&frmWireLabelPageOptions::PRV_LeftTapeWidth, &LabelDocument::leftTape},
    {&frmWireLabelPageOptions::PRV_RightTapeWidth, &LabelDocument::rightTape},
};

// A label or tape shape of the preview: a white label with its outline, or
// a tape strip hatched across.
class PreviewShape final : public QWidget {
public:
    PreviewShape(bool tape, QWidget* parent) : QWidget(parent), m_tape(tape) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // A one-pixel pen draws the right and bottom lines one pixel outside the rectangle's size,
        // so without this cut they would fall outside the widget.
        const QRect area = rect().adjusted(0, 0, -1, -1);
        // The hatch brush leaves its gaps unpainted, so white goes down first for the tape too.
        painter.fillRect(rect(), Qt::white);
        if (m_tape) painter.fillRect(rect(), QBrush(Qt::darkGray, Qt::BDiagPattern));
        painter.setPen(Qt::black);
        painter.drawRect(area);
    }

private:
    bool m_tape;
};

void colour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // A child widget does not paint its palette's window colour unless this is on.
    widget->setAutoFillBackground(true);
}

} // namespace wire_label_page_dialog

namespace label_page_form = wire_label_page_dialog;

// The controls are all built before connectEvents, which walks the arrays they fill and needs each
// pointer to be set. The fields hold no page until Setup is called.
frmWireLabelPageOptions::frmWireLabelPageOptions()
    : FormDialog("frmWireLabelPageOptions", "Wire Label Page Options", label_page_form::kWidth, label_page_form::kHeight) {
    picMainPanel = new QWidget(this);
    picMainPanel->setObjectName("picMainPanel");
    MakeLabel("lblPaperType", "Paper Type:", TwipsRect(label_page_form::kMargin, 150, 1200, 240), picMainPanel);
    comboPaperStyles = new QComboBox(picMainPanel);
    comboPaperStyles->setObjectName("comboPaperStyles");
    comboPaperStyles->setGeometry(TwipsRect(label_page_form::kMargin + 1260, 120, 2 * label_page_form::kGroupWidth - 1260, 315));
    comboPaperStyles->installEventFilter(this);
    buildFields();
    buildOrientation();
    buildPreview();
    buildButtons();
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setSingleShot(true);
    Timer1->setInterval(label_page_form::kPreviewTimerMs);
    connectEvents();
    FinishLoad();
}

void frmWireLabelPageOptions::buildFields() {
    for (const label_page_form::FieldGroup& group : label_page_form::kFieldGroups) {
        auto* frame = new QGroupBox(group.caption, picMainPanel);
        frame->setGeometry(TwipsRect(group.left, group.top, label_page_form::kGroupWidth, label_page_form::groupHeight(group.rows.size())));
        int32_t top = label_page_form::kFirstRow;
        for (const auto& row : group.rows) {
            MakeLabel(QString(), row.second, TwipsRect(label_page_form::kMargin, top + 30, label_page_form::kCaptionWidth, 240), frame);
            QDoubleSpinBox* field = output::MakeLabelField(row.first, frame);
            field->setGeometry(TwipsRect(label_page_form::kFieldLeft, top, label_page_form::kFieldWidth, label_page_form::kFieldHeight));
            field->installEventFilter(this);
            // The slot is the field's own LabelField value and not its place in the layout, so
            // groups can be rearranged without upsetting the code that reads the array.
            fields[row.first] = field;
            // The caption stays blank until Setup knows the unit.
            lblScale[row.first] = MakeLabel(QStringLiteral("lblScale(%1)").arg(row.first), QString(),
                                            TwipsRect(label_page_form::kUnitLeft, top + 30, 1020, 240), frame);
            top += label_page_form::kRowStep;
        }
    }
}

void frmWireLabelPageOptions::buildOrientation() {
    auto* frame = new QGroupBox("Paper Orientation:", picMainPanel);
    frame->setGeometry(TwipsRect(label_page_form::kSecondColumn, 780, label_page_form::kGroupWidth, label_page_form::groupHeight(2)));
    const char* captions[] = {"Portrait", "Landscape"};
    for (size_t i = 0; i < ssoptOrientation.size(); ++i) {
        // Both buttons share one parent, so Qt lets only one be checked at a time. The index is
        // also the orientation value: 0 portrait, 1 landscape.
        ssoptOrientation[i] = new QRadioButton(captions[i], frame);
        ssoptOrientation[i]->setObjectName(QStringLiteral("ssoptOrientation(%1)").arg(i));
        ssoptOrientation[i]->setGeometry(
            TwipsRect(label_page_form::kMargin, label_page_form::kFirstRow + static_cast<int32_t>(i) * label_page_form::kRowStep, 1800, 285));
        ssoptOrientation[i]->installEventFilter(this);
    }
}

void frmWireLabelPageOptions::buildPreview() {
    picPageArea = new QWidget(picMainPanel);
    picPageArea->setObjectName("picPageArea");
    picPageArea->setGeometry(TwipsRect(label_page_form::kPreviewLeft, label_page_form::kPreviewTop, label_page_form::kPreviewWidth, label_page_form::kPreviewHeight));
    // The shadow first, so that the page lies over it.
    for (const size_t i : {size_t{1}, size_t{0}}) {
        picPageOutline[i] = new QWidget(picPageArea);
        picPageOutline[i]->setObjectName(QStringLiteral("picPageOutline(%1)").arg(i));
    }
    label_page_form::colour(picPageOutline[0], Qt::white);
    label_page_form::colour(picPageOutline[1], shell::QtColour(label_page_form::kShadowGrey));
    shapeLabel0 = new label_page_form::PreviewShape(false, picPageOutline[0]);
    shapeLabel0->setObjectName("shapeLabel(0)");
    shapeLabelTape0 = new label_page_form::PreviewShape(true, picPageOutline[0]);
    shapeLabelTape0->setObjectName("shapeLabelTape(0)");
    shapeLabel0->hide();
    shapeLabelTape0->hide();
}

void frmWireLabelPageOptions::buildButtons() {
    const char* captions[] = {"Ok", "Cancel", "Save As..."};
    for (size_t i = 0; i < Command1.size(); ++i) {
        // The position is a placeholder; resizeEvent lays out the row of buttons.
        Command1[i] = MakeButton(QStringLiteral("Command1(%1)").arg(i), captions[i], 0, 0, label_page_form::kButtonWidth,
                                 label_page_form::kButtonHeight, picMainPanel);
    }
    shell::SetDialogKeyButtons(this, Command1[label_page_form::kOk], Command1[label_page_form::kCancel]);
}

void frmWireLabelPageOptions::connectEvents() {
    // This signal also comes when code changes the selection, so each such change is made with
    // m_busy set.
    connect(comboPaperStyles, &QComboBox::currentIndexChanged, this, [this] { styleClicked(); });
    connect(Timer1, &QTimer::timeout, this, [this] {
        // The index is read when the timer fires, so the style drawn is the one selected then. It
        // is -1 while nothing is selected.
        const int32_t index = comboPaperStyles->currentIndex();
        if (index >= 0) DrawPagePreview(m_styles.pages[static_cast<size_t>(index)]);
    });
    for (QDoubleSpinBox* field : fields) {
        connect(field, &QDoubleSpinBox::valueChanged, this, [this] { fieldChanged(); });
    }
    for (size_t i = 0; i < ssoptOrientation.size(); ++i) {
        connect(ssoptOrientation[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // One choice toggles both buttons, one off and one on. Acting only on the one switched
            // on makes the page turn once and not twice.
            if (on) orientationClicked(static_cast<int32_t>(i));
        });
    }
    connect(Command1[label_page_form::kOk], &QPushButton::clicked, this, [this] { okClicked(); });
    connect(Command1[label_page_form::kCancel], &QPushButton::clicked, this, [this] { cancelClicked(); });
    connect(Command1[label_page_form::kSaveAs], &QPushButton::clicked, this, [this] { saveAsClicked(); });
}

// Fills the window for one page. The scale must be set before LoadPageStyles, which uses it, and
// the styles must be loaded before the page can be matched against them. m_busy stays set
// throughout, so filling the controls does not count as the user's editing.
void frmWireLabelPageOptions::Setup(int32_t measurement_scale, const QString& doc_name, int32_t page_width,
                                    int32_t page_height, int32_t page_orientation, int32_t left_margin,
                                    int32_t right_margin, int32_t top_margin, int32_t bottom_margin, int32_t label_width,
                                    int32_t label_height, int32_t col_space, int32_t row_space, int32_t top_tapeheight,
                                    int32_t bottom_tapeheight, int32_t left_tapewidth, int32_t right_tapewidth,
                                    int32_t /*view_mode*/) {
    m_scale = measurement_scale;
    m_busy = true;
    LoadPageStyles();
    for (QLabel* unit : lblScale) unit->setText(output::LabelUnitCaption(m_scale));
    output::SetLabelFieldUnits(fields, m_scale);
    LabelDocument page{};
    output::SetLabelPageName(page, doc_name.trimmed());
    page.pageWidth = page_width;
    page.pageHeight = page_height;
    // The window knows two orientations; any other is portrait.
    page.orientation = page_orientation == 1 ? 1 : 0;
    page.leftMargin = left_margin;
    page.rightMargin = right_margin;
    page.topMargin = top_margin;
    page.bottomMargin = bottom_margin;
    page.labelWidth = label_width;
    page.labelHeight = label_height;
    page.columnSpace = col_space;
    page.rowSpace = row_space;
    page.topTape = top_tapeheight;
    page.bottomTape = bottom_tapeheight;
    page.leftTape = left_tapewidth;
    page.rightTape = right_tapewidth;
    const int32_t index = output::FindMatchingPageStyle(m_styles, page);
    selectStyle(index);
    // A page that resolves to the last entry becomes the custom page itself, so picking that entry
    // later brings these values back.
    if (index == customIndex()) {
        output::SaveCustomSettings(page);
        m_styles.pages.back() = page;
    }
    ShowPageFields(page);
    DrawPagePreview(page);
    m_busy = false;
}

void frmWireLabelPageOptions::ApplySkin() {
    shell::LeaveUnskinned(picPageArea);
    shell::SkinWindow(this);
    for (QWidget* widget : {picMainPanel, picPageArea, static_cast<QWidget*>(ssoptOrientation[0]),
                            static_cast<QWidget*>(ssoptOrientation[1])}) {
        label_page_form::colour(widget, shell::SkinColour(0));
    }
}

void frmWireLabelPageOptions::LoadPageStyles() {
    // The old flag is put back and not simply cleared, because Setup calls this while already busy
    // and saveAsClicked while not. Refilling the list changes its selection, which would otherwise
    // run styleClicked.
    const bool busy = std::exchange(m_busy, true);
    m_styles = output::LoadPageStyles(shell::Program().ApplicationFolders.WireLabelTemplatesFolder, m_scale);
    comboPaperStyles->clear();
    // A row of the list is used directly as an index into m_styles.pages, so names and pages must
    // stay in the same order.
    comboPaperStyles->addItems(m_styles.names);
    m_busy = busy;
}

void frmWireLabelPageOptions::ShowPageFields(const LabelDocument& page) {
    // The fields change one after another. Without the flag each change would run fieldChanged on
    // a half-filled page, and checking an orientation button would swap width and height.
    const bool busy = std::exchange(m_busy, true);
    output::ShowLabelFields(fields, m_scale, page);
    ssoptOrientation[page.orientation == 1 ? 1 : 0]->setChecked(true);
    m_busy = busy;
}

LabelDocument frmWireLabelPageOptions::ReadPageFields() const {
    return output::ReadLabelFields(fields, m_scale, GetOrientation());
}

// Returns 0 when no check was made and page is untouched, otherwise the check's own code, of which
// 1 means passed. After a check m_checkRunning is still set, and the caller must clear it once it
// has dealt with the result.
int32_t frmWireLabelPageOptions::ValidateFields(LabelDocument& page) {
    const QWidget* focus = QApplication::focusWidget();
    // When a field loses focus, Qt already reports the widget that gained it. Going to Cancel
    // therefore skips the check, so a bad value cannot hold the user in the window.
    if (m_checkRunning || PRV_Cancel || focus == Command1[label_page_form::kCancel]) return 0;
    // Picking a style replaces the typed values, so they are not checked on the way to the list.
    if (focus != nullptr && (focus == comboPaperStyles || comboPaperStyles->isAncestorOf(focus))) return 0;
    // The check can show a message box, which moves the focus and would otherwise start a second
    // check inside the first.
    m_checkRunning = true;
    page = ReadPageFields();
    return output::CheckTypedLabelPage(m_scale, page);
}

void frmWireLabelPageOptions::DrawPagePreview(const LabelDocument& page) {
    // The shapes of the last drawing are deleted here, and the list is emptied at once so that it
    // keeps no dead pointers.
    for (QWidget* shape : m_shapes) delete shape;
    m_shapes.clear();
    const QRect inside = picPageArea->contentsRect();
    const output::LabelPagePreview preview = output::LabelPagePreviewLayout(page, inside.width(), inside.height());
    // The layout is worked out from 0, 0, so it is shifted to the corner of the area inside the
    // frame.
    picPageOutline[0]->setGeometry(preview.page.translated(inside.topLeft()));
    picPageOutline[1]->setGeometry(preview.shadow.translated(inside.topLeft()));
    const auto addShape = [this](const QRect& place, bool tape) {
        // Shapes are children of the page widget, so their positions count from the page's corner
        // and anything beyond its edge is clipped.
        QWidget* shape = new label_page_form::PreviewShape(tape, picPageOutline[0]);
        shape->setObjectName(tape ? "shapeLabelTape" : "shapeLabel");
        shape->setGeometry(place);
        // A child added to a window already on screen stays hidden until it is shown explicitly.
        shape->show();
        m_shapes.push_back(shape);
        return shape;
    };
    for (const QRect& tape : preview.tapes) addShape(tape, true);
    // Labels are made after the tapes and raised, so a label covers a tape where they overlap.
    for (const QRect& label : preview.labels) addShape(label, false)->raise();
}

// Rebuilds the page from the results okClicked stored, not from the controls, so edits made since
// do not appear in it.
LabelDocument frmWireLabelPageOptions::PRV_Page() const {
    LabelDocument page{};
    output::SetLabelPageName(page, PRV_DocumentName.trimmed());
    for (const label_page_form::ResultField& result : label_page_form::kResultFields) page.*result.length = this->*result.prv;
    return page;
}

int32_t frmWireLabelPageOptions::GetOrientation() const { return ssoptOrientation[1]->isChecked() ? 1 : 0; }

// Selects without running styleClicked, which would write the style's values over what the user is
// typing.
void frmWireLabelPageOptions::selectStyle(int32_t index) {
    const bool busy = std::exchange(m_busy, true);
    comboPaperStyles->setCurrentIndex(index);
    m_busy = busy;
}

// The custom page is the last entry by convention; with no pages loaded this gives -1.
int32_t frmWireLabelPageOptions::customIndex() const { return static_cast<int32_t>(m_styles.pages.size()) - 1; }

// Only the first activation: a field check's message box gives the
// activation back when it closes, and the focus must stay in the field.
void frmWireLabelPageOptions::Activated() {
    if (std::exchange(m_activated, true)) return;
    if (comboPaperStyles->isEnabled()) comboPaperStyles->setFocus();
}

void frmWireLabelPageOptions::styleClicked() {
    if (m_busy) return;
    const int32_t index = comboPaperStyles->currentIndex();
    if (index < 0) return;
    ShowPageFields(m_styles.pages[static_cast<size_t>(index)]);
    // Starting a running timer restarts it, so stepping quickly through the list draws only the
    // style it stops on.
    Timer1->start();
    m_checkRunning = false;
}

// The style the fields now match is selected; typed values make the custom page.
void frmWireLabelPageOptions::fieldChanged() {
    // Writes made by code arrive here too, since the spin box signals every change of value; they
    // are ignored while m_busy is set.
    if (m_busy) return;
    const LabelDocument page = ReadPageFields();
    const int32_t index = output::FindMatchingPageStyle(m_styles, page);
    selectStyle(index);
    // When a named style matches, the custom page keeps its earlier values.
    if (index == customIndex()) m_styles.pages.back() = page;
}

void frmWireLabelPageOptions::fieldLeft(QDoubleSpinBox* field) {
    if (m_busy) return;
    LabelDocument page{};
    // Three outcomes: 0 leaves everything alone, including a check already under way; 1 redraws
    // the preview; any other code sends the user back to the field.
    const int32_t code = ValidateFields(page);
    if (code == 0) return;
    if (code == 1) {
        DrawPagePreview(page);
    } else {
        // This takes the focus from the field just entered, which then reports its own loss.
        // m_checkRunning is still set, so that second call returns 0; it must be cleared only
        // afterwards.
        field->setFocus();
    }
    m_checkRunning = false;
}

// The page turns by swapping its width and height; a turned page that fails
// its check turns back.
void frmWireLabelPageOptions::orientationClicked(int32_t orientation) {
    if (m_busy) return;
    // Covers the swap, the button reset and the new selection below, all of which send signals
    // that would come back into these handlers.
    m_busy = true;
    QDoubleSpinBox* width = fields[output::kPageWidthField];
    QDoubleSpinBox* height = fields[output::kPageHeightField];
    const auto swapSize = [width, height] {
        // The old width is saved before it is overwritten: 210 by 297 becomes 297 by 210, and a
        // second call turns it back.
        const double was = width->value();
        width->setValue(height->value());
        height->setValue(was);
    };
    swapSize();
    LabelDocument page = ReadPageFields();
    if (output::CheckTypedLabelPage(m_scale, page) != 1) {
        swapSize();
        // Checks the other button, so a refused turn to landscape (1) returns to portrait (0). The
        // page is then read again, so the match below uses the restored size.
        ssoptOrientation[orientation == 1 ? 0 : 1]->setChecked(true);
        page = ReadPageFields();
    } else {
        DrawPagePreview(page);
    }
    const int32_t index = output::FindMatchingPageStyle(m_styles, page);
    comboPaperStyles->setCurrentIndex(index);
    if (index == customIndex()) m_styles.pages.back() = page;
    m_busy = false;
}

// The page keeps its style's name as Windows-1252: a template file named
// with a letter that encoding cannot hold is refused with a message.
void frmWireLabelPageOptions::okClicked() {
    if (m_busy) return;
    const LabelDocument& custom = m_styles.pages.back();
    QString name = comboPaperStyles->currentText();
    const QString customName = output::LabelPageName(custom);
    if (comboPaperStyles->currentIndex() == customIndex() && !customName.isEmpty()) {
        // A custom page with a name of its own shows it in brackets after the custom style's
        // caption.
        name = QStringLiteral("%1 (%2)").arg(QString::fromLatin1(output::kCustomPageStyle), customName);
    }
    // A refusal returns before anything is stored, so the window stays open and the earlier
    // results stand.
    if (shell::RefusesSingleByteChoice(name, QStringLiteral("The labels' page cannot be named '") + name + "'.")) return;
    output::SaveCustomSettings(custom);
    const LabelDocument page = ReadPageFields();
    // The results come from the fields as they stand, whichever style is selected.
    for (const label_page_form::ResultField& result : label_page_form::kResultFields) this->*result.prv = page.*result.length;
    PRV_DocumentName = name;
    accept();
}

void frmWireLabelPageOptions::cancelClicked() {
    // Both flags are set before closing, because the focus moves as the window goes away and the
    // field losing it must not be checked.
    PRV_Cancel = true;
    m_busy = true;
    reject();
}

void frmWireLabelPageOptions::saveAsClicked() {
    if (m_busy) return;
    LabelDocument page{};
    // Only a page that passed goes on to be saved; 0, meaning no check was made, saves nothing
    // either.
    if (ValidateFields(page) == 1) {
        const QString folder = shell::Program().ApplicationFolders.WireLabelTemplatesFolder;
        if (!output::SaveLabelTemplateAs(folder, QString(), page).isEmpty()) {
            // The list is read again to take in the new template. That drops the selection, so the
            // style matching the fields is looked up afresh.
            LoadPageStyles();
            selectStyle(output::FindMatchingPageStyle(m_styles, ReadPageFields()));
        }
    }
    // Cleared on every path, since ValidateFields leaves it set whether the page passed or not.
    m_checkRunning = false;
}

QWidget* frmWireLabelPageOptions::nextOnEnter(QWidget* from) const {
    // The checked button stands for the pair, so Enter visits the orientation once, on the current
    // choice.
    QWidget* orientation = ssoptOrientation[static_cast<size_t>(GetOrientation())];
    const std::vector<QWidget*> order = {
        comboPaperStyles,           fields[output::kPageWidthField],  fields[output::kPageHeightField],
        orientation,                fields[output::kLeftMarginField], fields[output::kRightMarginField],
        fields[output::kTopMarginField], fields[output::kBottomMarginField], fields[output::kLabelWidthField],
        fields[output::kLabelHeightField], fields[output::kColumnSpaceField], fields[output::kRowSpaceField],
        fields[output::kTopTapeField], fields[output::kBottomTapeField], fields[output::kLeftTapeField],
        fields[output::kRightTapeField], Command1[label_page_form::kOk]};
    const auto at = std::find(order.begin(), order.end(), from);
    // A widget not in the list, or the last one in it, has no successor, and eventFilter then lets
    // the key take its normal course.
    if (at == order.end() || at + 1 == order.end()) return nullptr;
    return *(at + 1);
}

bool frmWireLabelPageOptions::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::KeyPress && widget != nullptr) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        QWidget* next = key == Qt::Key_Return || key == Qt::Key_Enter ? nextOnEnter(widget) : nullptr;
        if (next != nullptr) {
            // Moving the focus also makes the field being left report its loss, so Enter checks
            // its value just as Tab does.
            next->setFocus();
            // The key is used up here; passed on, it could press the dialog's default button.
            return true;
        }
    }
    auto* field = qobject_cast<QDoubleSpinBox*>(watched);
    // The event still goes on to the base class below, since the spin box needs it for its own
    // handling.
    if (field != nullptr && event->type() == QEvent::FocusOut) fieldLeft(field);
    return FormDialog::eventFilter(watched, event);
}

void frmWireLabelPageOptions::resizeEvent(QResizeEvent* event) {
    FormDialog::resizeEvent(event);
    picMainPanel->setGeometry(rect());
    const int width = shell::TwipsToPixels(label_page_form::kButtonWidth);
    const int top = height() - shell::TwipsToPixels(label_page_form::kButtonsAboveBottom + label_page_form::kButtonHeight);
    const int gap = shell::TwipsToPixels(label_page_form::kButtonGap);
    // Cancel is centred, with Ok to its left and Save As to its right. In a window 720 pixels wide
    // with buttons of 81 and gaps of 30, they start at 319, 208 and 430.
    const int left = (this->width() - width) / 2;
    Command1[label_page_form::kCancel]->move(left, top);
    Command1[label_page_form::kOk]->move(left - gap - width, top);
    Command1[label_page_form::kSaveAs]->move(left + width + gap, top);
}

// Unloading hides the window and lets pending events run before the skin goes.
void frmWireLabelPageOptions::done(int result) {
    hide();
    shell::ProcessPendingEvents();
    FormDialog::done(result);
}
