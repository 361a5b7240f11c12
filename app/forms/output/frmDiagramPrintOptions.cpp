// The "Print Options" dialog: its frames and controls, the enabling rules,
// the border samples and the results it leaves.

#include "app/forms/output/frmDiagramPrintOptions.h"

#include "app/base/dialog_keys.h"
#include "app/base/picture_box.h"
#include "app/base/print_options.h"
#include "app/output/print_borders.h"
#include "tr10.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <initializer_list>

namespace print_options_dialog {

// The values index Command1, so the captions in buildButtons must keep this order.
enum EndButton : int32_t { kOk = 0, kCancel = 1 };
// The values index fraOptions and match the number in each frame's object name.
enum Frame : size_t { kPageUsageFrame = 0, kLegendFrame = 1, kBorderFrame = 2 };

// Twips.
constexpr int32_t kWidth = 9000;
constexpr int32_t kMargin = 120;
// A frame keeps one margin on either side: 9000 - 2 * 120 = 8760 twips.
constexpr int32_t kFrameWidth = kWidth - 2 * kMargin;
constexpr int32_t kOptionIndent = 240;
constexpr int32_t kTextIndent = 480;
constexpr int32_t kRowHeight = 285;
// Measured inside a frame, from the text indent to one margin before its right edge: 8760 - 480 -
// 120 = 8160.
constexpr int32_t kTextWidth = kFrameWidth - kTextIndent - kMargin;
constexpr int32_t kPageUsageTop = kMargin;
constexpr int32_t kPageUsageHeight = 2250;
// Each top is derived from the frame above, so a changed height moves all that follows: the frames
// start at 120, 2490 and 4860, the buttons at 8010, and the dialog is 8535 high. The rows inside
// the frames are fixed numbers and do not follow.
constexpr int32_t kLegendTop = kPageUsageTop + kPageUsageHeight + kMargin;
constexpr int32_t kLegendHeight = 2250;
constexpr int32_t kBorderTop = kLegendTop + kLegendHeight + kMargin;
constexpr int32_t kBorderHeight = 3000;
// Narrower than in the other frames to leave room for the styles: an option from 240 ends at 4740,
// before kStylesLeft.
constexpr int32_t kBorderTextWidth = 4500;
constexpr int32_t kStylesLeft = 5400;
constexpr int32_t kButtonWidth = 1215;
constexpr int32_t kButtonHeight = 375;
constexpr int32_t kButtonTop = kBorderTop + kBorderHeight + 150;
constexpr int32_t kHeight = kButtonTop + kButtonHeight + 150;

// The sample picture, in pixels: two columns of four 30-pixel squares.
constexpr int32_t kSampleSize = 30;
// The space left of each column holds its radio buttons. The second column's squares cover 154 to
// 184 of the 200 pixels.
constexpr int32_t kSampleColumns[] = {42, 154};
constexpr int32_t kFirstSampleTop = 2;
constexpr int32_t kSampleStep = 37;
constexpr int32_t kSamplesPerColumn = 4;
constexpr int32_t kPictureWidth = 200;
// 2 + 4 * 37 = 150 pixels; the lowest square covers 113 to 143.
constexpr int32_t kPictureHeight = kFirstSampleTop + kSamplesPerColumn * kSampleStep;
constexpr int32_t kSampleOptionSize = 16;
// The border types in the samples' reading order, column by column.
constexpr int32_t kSampleTypes[] = {0, 1, 2, 6, 3, 4, 5, 7};

constexpr char kLegendCaption[] = "Legend";
constexpr char kNoLegendNotice[] = "  [No legend has been selected for this drawing]";

struct SamplePlace {
    int32_t left;
    int32_t top;
};

// Where the sample of the n-th place in reading order stands.
SamplePlace samplePlace(size_t n) {
    // Places run down a column before the next one starts: n = 5 gives column 1 and row 1, so left
    // 154 and top 2 + 37 = 39. n must stay below 8, or the column index passes the end of
    // kSampleColumns.
    const auto column = static_cast<size_t>(n) / kSamplesPerColumn;
    const auto row = static_cast<int32_t>(n % kSamplesPerColumn);
    return {kSampleColumns[column], kFirstSampleTop + row * kSampleStep};
}

// One option of a frame with its description under it (none for "None").
struct OptionRow {
    // Used as the index into the frame's arrays, so it must be below their size and unique within
    // the frame.
    size_t value;
    const char* caption;
    int32_t top;
    const char* description = nullptr;
    // The description must end above the next option: a row at 300 has its text from 585 to 1005,
    // and the next option stands at 1050.
    int32_t descriptionHeight = 420;
};

// Places a frame's options and descriptions, named by the array and value.
template <size_t N>
void addOptions(const char* name, const std::initializer_list<OptionRow>& rows, int32_t width, QWidget* frame,
                std::array<QRadioButton*, N>& options, std::array<QLabel*, N>& descriptions) {
    for (const OptionRow& row : rows) {
        auto* option = new QRadioButton(row.caption, frame);
        option->setObjectName(QStringLiteral("opt%1(%2)").arg(name).arg(row.value));
        option->setGeometry(TwipsRect(kOptionIndent, row.top, width, kRowHeight));
        options[row.value] = option;
        // The label's array entry stays null here, so the enabling rules must not touch the
        // description of a "None" option.
        if (row.description == nullptr) continue;
        auto* label = new QLabel(row.description, frame);
        label->setObjectName(QStringLiteral("lbl%1(%2)").arg(name).arg(row.value));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The width counts from the frame's left edge, so the indent is taken off: with 8640 the
        // label is 8160 wide and ends at 8640.
        label->setGeometry(TwipsRect(kTextIndent, row.top + kRowHeight, width - kTextIndent, row.descriptionHeight));
        descriptions[row.value] = label;
    }
}

QGroupBox* makeFrame(const QString& name, const QString& caption, int32_t top, int32_t height, QWidget* parent) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setGeometry(TwipsRect(kMargin, top, kFrameWidth, height));
    return frame;
}

// Checks the option of the value; a value without one leaves all unchecked.
template <size_t N>
void selectOption(const std::array<QRadioButton*, N>& options, int32_t value) {
    for (size_t i = 0; i < N; ++i) {
        // Checking a radio button unchecks its siblings under the same parent. A value outside 0
        // to N - 1 matches nothing and changes nothing, so an option checked earlier stays
        // checked.
        if (static_cast<int32_t>(i) == value) options[i]->setChecked(true);
    }
}

// Whether the diagram has any legend objects.
bool diagramHasLegend() { return GETUBLEGENDOBJECTS() >= 1; }

} // namespace print_options_dialog

namespace form = print_options_dialog;

// The build methods must come before connectChoices, which dereferences every option. No option is
// selected here: Setup does that from the caller's values, and the clicks then keep the PRV_
// results current.
frmDiagramPrintOptions::frmDiagramPrintOptions()
    : FormDialog("frmDiagramPrintOptions", "Print Options", form::kWidth,
                 form::kHeight) {
    buildPageUsage();
    buildLegend();
    buildBorder();
    buildButtons();
    connectChoices();
    FinishLoad();
    PRV_FormLoaded = 1;
}

void frmDiagramPrintOptions::buildPageUsage() {
    QGroupBox* frame =
        form::makeFrame("fraOptions(0)", "Page Usage", form::kPageUsageTop, form::kPageUsageHeight, this);
    fraOptions[form::kPageUsageFrame] = frame;
    form::addOptions("PageUsage",
                     {{shell::kCombinedPages, "Combined Pages", 300,
                       "The pages are printed so that they can be combined to create one large diagram."},
                      {shell::kIndividualPages, "Individual Pages", 1050,
                       "The pages are printed so that every column and rung will appear unclipped on at least one "
                       "of the pages."}},
                     form::kFrameWidth - form::kMargin, frame, optPageUsage, lblPageUsage);
    // Stands under the "Individual Pages" description, which ends at 1050 + 285 + 420 = 1755, and
    // lines up with that text because it is enabled for that choice alone.
    chkClipDrawing = new QCheckBox("Clip the printing on each page to rung/column area", frame);
    chkClipDrawing->setObjectName("chkClipDrawing");
    chkClipDrawing->setGeometry(TwipsRect(form::kTextIndent, 1845, form::kTextWidth, form::kRowHeight));
}

void frmDiagramPrintOptions::buildLegend() {
    QGroupBox* frame =
        form::makeFrame("fraOptions(1)", form::kLegendCaption, form::kLegendTop, form::kLegendHeight, this);
    fraOptions[form::kLegendFrame] = frame;
    form::addOptions("Legend",
                     {{shell::kNoLegend, "None", 300},
                      {shell::kLegendBottomOfDiagram, "Bottom Of Diagram", 645,
                       "The legend will appear on the bottom right side of the diagram. On a multiple page diagram "
                       "this will be on the bottom right page."},
                      {shell::kLegendEachPage, "Each Page", 1410,
                       "The legend will appear on the bottom right side of each page."}},
                     form::kFrameWidth - form::kMargin, frame, optLegend, lblLegend);
}

void frmDiagramPrintOptions::buildBorder() {
    QGroupBox* frame = form::makeFrame("fraOptions(2)", "Border", form::kBorderTop, form::kBorderHeight, this);
    fraOptions[form::kBorderFrame] = frame;
    // The second row asks for 900 twips of text height because its long description wraps in the
    // narrow column: 645 + 285 + 900 = 1830, just above the next option at 1890.
    form::addOptions("Border",
                     {{shell::kNoBorder, "None", 300},
                      {shell::kBorderEntireDiagram, "Border Entire Diagram", 645,
                       "A border will be placed around the entire diagram. This option will only be available when "
                       "COMBINED is selected in the PAGE USAGE section.",
                       900},
                      {shell::kBorderEachPage, "Border Each Page", 1890,
                       "A border will be placed around each page in the diagram."}},
                     form::kBorderTextWidth, frame, optBorder, lblBorder);
    buildBorderStyles(frame);
}

void frmDiagramPrintOptions::buildBorderStyles(QGroupBox* frame) {
    lblBorderStyles = new QLabel("Border Styles:", frame);
    lblBorderStyles->setObjectName("lblBorderStyles");
    lblBorderStyles->setGeometry(TwipsRect(form::kStylesLeft, 300, 1800, 240));
    picBorderStyles = new PictureBox(0, frame);
    picBorderStyles->setObjectName("picBorderStyles");
    // Only the corner is converted from twips; the picture's size and the samples in it are
    // already in pixels.
    const QRect corner = TwipsRect(form::kStylesLeft, 600, 0, 0);
    picBorderStyles->setGeometry(corner.x(), corner.y(), form::kPictureWidth, form::kPictureHeight);
    // The surface takes the box's size now, not when the hidden box is first shown.
    picBorderStyles->Surface();
    shell::LeaveUnskinned(picBorderStyles);
    // kSampleTypes holds each of 0 to 7 once, so every entry of optBorderType gets a button. n
    // decides the place and the type decides the index: n = 3 is the lowest place of the first
    // column and belongs to type 6.
    for (size_t n = 0; n < std::size(form::kSampleTypes); ++n) {
        const auto type = static_cast<size_t>(form::kSampleTypes[n]);
        const form::SamplePlace place = form::samplePlace(n);
        // With the picture as parent, these buttons form an exclusive group apart from the border
        // placement options in the frame.
        optBorderType[type] = new QRadioButton(picBorderStyles);
        optBorderType[type]->setObjectName(QStringLiteral("optBorderType(%1)").arg(type));
        // The button ends 6 pixels before its square and is centred on its height: the first
        // stands at 42 - 16 - 6 = 20 and 2 + (30 - 16) / 2 = 9.
        optBorderType[type]->setGeometry(place.left - form::kSampleOptionSize - 6,
                                         place.top + (form::kSampleSize - form::kSampleOptionSize) / 2, form::kSampleOptionSize,
                                         form::kSampleOptionSize);
    }
}

void frmDiagramPrintOptions::buildButtons() {
    const char* captions[] = {"Ok", "Cancel"};
    for (size_t i = 0; i < Command1.size(); ++i) {
        // Counted back from the right margin: Ok starts at 9000 - 120 - 2430 - 120 = 6330, Cancel
        // at 9000 - 120 - 1215 = 7665.
        const auto left = form::kWidth - form::kMargin - (2 - static_cast<int32_t>(i)) * form::kButtonWidth -
                          (1 - static_cast<int32_t>(i)) * form::kMargin;
        Command1[i] = MakeButton(QStringLiteral("Command1(%1)").arg(i), captions[i], left, form::kButtonTop, form::kButtonWidth,
                                 form::kButtonHeight, this);
    }
    connect(Command1[form::kOk], &QPushButton::clicked, this, [this] { accept(); });
    connect(Command1[form::kCancel], &QPushButton::clicked, this, [this] {
        // Clicks have already changed the results and Cancel does not restore them, so the caller
        // must look at this flag before using them.
        PRV_OptionsCanceled = 1;
        reject();
    });
    shell::SetDialogKeyButtons(this, nullptr, Command1[form::kCancel]);
}

// Each click stores its index at once; a page usage click enables anew.
void frmDiagramPrintOptions::connectChoices() {
    // The arrays differ in size, hence the generic parameter.
    const auto store = [this](auto& options, int32_t* result, bool enableAgain) {
        for (size_t i = 0; i < options.size(); ++i) {
            // The captures are copies because the slots outlive this call; result points to a
            // member of the dialog and so stays valid. clicked comes from the user and not from
            // setChecked, so SetControls does not set off these handlers.
            connect(options[i], &QRadioButton::clicked, this, [this, result, i, enableAgain] {
                *result = static_cast<int32_t>(i);
                // Runs after the store, since the rules read PRV_OptionsPageUsage and not the
                // buttons.
                if (enableAgain) applyEnablingRules();
            });
        }
    };
    store(optPageUsage, &PRV_OptionsPageUsage, true);
    store(optLegend, &PRV_OptionsLegend, false);
    store(optBorder, &PRV_OptionsBorder, false);
    store(optBorderType, &PRV_OptionsBorderType, false);
    connect(chkClipDrawing, &QCheckBox::clicked, this,
            [this](bool checked) { PRV_OptionsClipDrawing = checked ? 1 : 0; });
}

void frmDiagramPrintOptions::Setup(int32_t pageUsage, int32_t clipDrawing, int32_t printLegend, int32_t printBorder,
                                   int32_t borderType) {
    PRV_OptionsPageUsage = pageUsage;
    PRV_OptionsClipDrawing = clipDrawing;
    PRV_OptionsLegend = printLegend;
    PRV_OptionsBorder = printBorder;
    PRV_OptionsBorderType = borderType;
    // The results must be set by now, because the controls are selected and enabled from them.
    SetControls();
    drawBorderSamples();
}

void frmDiagramPrintOptions::SetControls() {
    form::selectOption(optPageUsage, PRV_OptionsPageUsage);
    chkClipDrawing->setChecked(PRV_OptionsClipDrawing != 0);
    form::selectOption(optLegend, PRV_OptionsLegend);
    form::selectOption(optBorder, PRV_OptionsBorder);
    form::selectOption(optBorderType, PRV_OptionsBorderType);
    applyEnablingRules();
}

// Enables by page usage and legend; a selected option stays selected when
// it is disabled.
void frmDiagramPrintOptions::applyEnablingRules() {
    const bool combined = PRV_OptionsPageUsage == shell::kCombinedPages;
    // Compared on its own and not as the opposite of combined: a value that is neither disables
    // both the clipping and the options for combined pages.
    chkClipDrawing->setEnabled(PRV_OptionsPageUsage == shell::kIndividualPages);
    optBorder[shell::kBorderEntireDiagram]->setEnabled(combined);
    lblBorder[shell::kBorderEntireDiagram]->setEnabled(combined);
    const bool legend = form::diagramHasLegend();
    // Built from the bare caption each time, so the notice is not added twice when the rules run
    // again.
    fraOptions[form::kLegendFrame]->setTitle(legend ? QString(form::kLegendCaption)
                                              : QString(form::kLegendCaption) + QString(form::kNoLegendNotice));
    optLegend[shell::kNoLegend]->setEnabled(legend);
    optLegend[shell::kLegendEachPage]->setEnabled(legend);
    lblLegend[shell::kLegendEachPage]->setEnabled(legend);
    // Needs both conditions: with a legend but individual pages, "None" and "Each Page" are
    // enabled and this one is not. PRV_OptionsLegend is left as it was either way.
    optLegend[shell::kLegendBottomOfDiagram]->setEnabled(legend && combined);
    lblLegend[shell::kLegendBottomOfDiagram]->setEnabled(legend && combined);
}

void frmDiagramPrintOptions::drawBorderSamples() {
    picBorderStyles->Cls();
    for (size_t n = 0; n < std::size(form::kSampleTypes); ++n) {
        const form::SamplePlace place = form::samplePlace(n);
        // Uses the same places as the radio buttons, which keeps each sample beside its option.
        // The first square spans 42, 2 to 72, 32.
        output::PrintBorder(picBorderStyles->hDC(), output::GetPRVBorderCode(form::kSampleTypes[n]), place.left, place.top,
                            place.left + form::kSampleSize, place.top + form::kSampleSize, 0, true);
    }
}

void frmDiagramPrintOptions::ApplySkin() { shell::SkinWindow(this); }

// Both accept() and reject() end here, so the loaded flag is cleared however the dialog is closed
// by its buttons.
void frmDiagramPrintOptions::done(int result) {
    PRV_FormLoaded = 0;
    FormDialog::done(result);
}
