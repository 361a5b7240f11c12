// The display properties dialog: its controls, their setup from the selected
// objects, the palette presses, and the results that Ok and Cancel leave.

#include "app/forms/symbols/frmSymbolObjectProperties.h"

#include "app/base/dialog_keys.h"
#include "app/base/form_helpers.h"
#include "app/base/key_state.h"
#include "app/base/picture_box.h"
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "app/base/twips.h"
#include "app/symbols/symbol_editor_display_flags.h"
#include "tr10.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace object_properties {

// The client area in twips, with the Text and Font Size frames shown; without
// both the window is a row shorter.
constexpr int32_t kClientWidth = 5700;
constexpr int32_t kClientHeight = 4080;
// Dropping the Text and Font Size row takes 4080 to 3255 twips, which moves the buttons from 3330
// to 2505, still 135 below the Colors frame that ends at 2370.
constexpr int32_t kTextRowHeight = 825;
// The buttons stand this far above the window's outer height, which has the
// caption and the borders besides the client area.
constexpr int32_t kButtonsAboveBottom = 1155;
constexpr int32_t kNonClientHeight = 405;

// The left column: four option frames, then Font Size.
constexpr int32_t kLeftColumn = 120;
constexpr int32_t kLeftWidth = 2655;
constexpr int32_t kFirstOptionTop = 120;
constexpr int32_t kOptionFrameHeight = 525;
// A frame height of 525 plus a gap of 30. The fourth frame starts at 120 + 3 * 555 = 1785 and ends
// at 2310, clear of the Font Size row at 2445.
constexpr int32_t kOptionFrameStep = 555;
// The right column: Colors, then Text.
constexpr int32_t kRightColumn = 2895;
constexpr int32_t kRightWidth = 2685;
constexpr int32_t kColorsHeight = 2250;
constexpr int32_t kTextRowTop = 2445;
constexpr int32_t kTextFrameHeight = 750;

// The caption panels and their swatches, in the Colors frame: with two
// colours side by side, with one centred.
constexpr int32_t kPanelTop = 1665;
constexpr int32_t kPanelHeight = 240;
constexpr int32_t kSwatchTop = 1920;
constexpr int32_t kPanelWidth = 615;
constexpr int32_t kSwatchWidth = 885;
// Each panel shares its centre with its swatch: 375 + 615 / 2 and 240 + 885 / 2 are both 682.5.
// Changing a left or a width here means changing its partner too.
constexpr std::array<int32_t, 2> kPanelLefts = {375, 1695};
constexpr std::array<int32_t, 2> kSwatchLefts = {240, 1560};
// Centres the panel in the frame: 1035 + 615 / 2 = 1342.5, half of the frame width of 2685. The
// swatch at 900 has the same centre.
constexpr int32_t kLonePanelLeft = 1035;
constexpr int32_t kLoneSwatchLeft = 900;

constexpr int32_t kSolidPen = 0;
constexpr int32_t kTextLength = 4;
constexpr double kDesignTwipsPerPixel = 15.0;

const char kTwoColours[] =
    "Use the left mouse button to select the BORDER color and the right mouse button to select the FILL Color.";
const char kOneColour[] = "Use the left mouse button to select the color.";
// Setup looks a size up by its decimal text and Ok turns the chosen text back into a number, so
// entries must be plain numbers.
const char* const kFontSizes[] = {"4", "5", "6", "7", "8", "10", "12", "14", "16", "18", "22", "24", "26", "28"};

QGroupBox* makeFrame(const QString& name, const QString& caption, const QRect& place, QWidget* parent) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setGeometry(place);
    return frame;
}

// A "Yes" (0) and "No" (1) pair in an option frame; a click stores its index.
std::array<QRadioButton*, 2> makeYesNo(const QString& name, QGroupBox* frame, int32_t* result) {
    std::array<QRadioButton*, 2> options{};
    const char* const captions[] = {"Yes", "No"};
    for (int32_t index = 0; index < 2; ++index) {
        auto* option = new QRadioButton(captions[index], frame);
        option->setObjectName(QString("%1(%2)").arg(name).arg(index));
        // The index places the buttons side by side, with left edges at 240 and 1200 twips.
        option->setGeometry(TwipsRect(240 + index * 960, 195, 735, 255));
        // The lambda keeps the pointer, so the result must live as long as the frame can be
        // clicked. It listens to clicked, which setChecked does not emit, so showing a value never
        // overwrites the stored one.
        QObject::connect(option, &QRadioButton::clicked, frame, [result, index] { *result = index; });
        options[static_cast<size_t>(index)] = option;
    }
    return options;
}

// 0 checks "Yes", 1 "No"; any other value checks neither.
void showYesNo(const std::array<QRadioButton*, 2>& options, int32_t value) {
    // The two buttons share a parent and are therefore exclusive, so checking one unchecks the
    // other. A value such as -1 touches neither button.
    if (value == 0 || value == 1) options[static_cast<size_t>(value)]->setChecked(true);
}

QLabel* makePanel(const QString& name, const QString& caption, int32_t left, QWidget* parent) {
    QLabel* panel = MakeLabel(name, caption, TwipsRect(left, kPanelTop, kPanelWidth, kPanelHeight), parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAlignment(Qt::AlignCenter);
    return panel;
}

QLabel* makeSwatch(const QString& name, int32_t left, QWidget* parent) {
    QLabel* swatch = MakeLabel(name, QString(), TwipsRect(left, kSwatchTop, kSwatchWidth, 255), parent);
    swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    return swatch;
}

// A design size in pixels at 15 twips to the pixel, on this screen.
uint8_t scaled(int32_t pixels) {
    // With 12 twips to the pixel, 10 design pixels become 10 * 15 / 12 = 12.5, and the cast drops
    // the fraction to give 12. The scaled value must fit 0 to 255.
    return static_cast<uint8_t>(pixels * kDesignTwipsPerPixel / shell::TwipsPerPixel);
}

// Keeps the low eight bits, so only 0 to 255 come through unchanged; -1 would become 255.
uint8_t byteOf(int32_t value) { return static_cast<uint8_t>(value); }

} // namespace object_properties

frmSymbolObjectProperties::frmSymbolObjectProperties()
    : FormDialog("frmSymbolObjectProperties", "Display Properties", object_properties::kClientWidth,
                 object_properties::kClientHeight) {
    // Parent of the frames and the buttons, so it has to exist before the build methods run.
    Picture2 = new QWidget(this);
    Picture2->setObjectName("Picture2");
    Picture2->setGeometry(rect());
    buildOptionFrames();
    buildColorsFrame();
    buildTextFrames();
    const char* const captions[] = {"Ok", "Cancel"};
    for (int32_t index = 0; index < 2; ++index) {
        // The top of 0 is provisional, as Setup sets the real one once the height is known. The
        // lefts of 1515 and 2970 leave 1515 twips free on both sides of the pair.
        QPushButton* button = MakeButton(QString("Command1(%1)").arg(index), captions[index], 1515 + index * 1455, 0,
                                         1215, 375, Picture2);
        connect(button, &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
        Command1[static_cast<size_t>(index)] = button;
    }
    shell::SetDialogKeyButtons(this, Command1[0], Command1[1]);
    FinishLoad();
    shell::CenterFormOnScreen(this);
    // Set last, when all the controls exist; done() clears it again.
    PRV_FormLoaded = 1;
}

void frmSymbolObjectProperties::buildOptionFrames() {
    using namespace object_properties;
    const auto frameAt = [this](const char* name, const char* caption, int32_t row) {
        return makeFrame(name, caption,
                         TwipsRect(kLeftColumn, kFirstOptionTop + row * kOptionFrameStep, kLeftWidth,
                                   kOptionFrameHeight),
                         Picture2);
    };
    fraEditing = frameAt("fraEditing", "Visible During Editing", 0);
    fraRunning = frameAt("fraRunning", "Visible When Circuit Is Running", 1);
    fraPrinting = frameAt("fraPrinting", "Visible When Printing", 2);
    fraRotate = frameAt("fraRotate", "Rotate/Flip", 3);
    // The options write straight into the PRV_Ret members, so these hold the current answer at any
    // time and Ok has nothing to collect from the buttons.
    optEditing = makeYesNo("optEditing", fraEditing, &PRV_RetEdit);
    optRunning = makeYesNo("optRunning", fraRunning, &PRV_RetRun);
    optPrinting = makeYesNo("optPrinting", fraPrinting, &PRV_RetPrint);
    optRotate = makeYesNo("optRotate", fraRotate, &PRV_RetRotate);
}

void frmSymbolObjectProperties::buildColorsFrame() {
    using namespace object_properties;
    fraColors = makeFrame("fraColors", "Colors", TwipsRect(kRightColumn, 120, kRightWidth, kColorsHeight), Picture2);
    Picture1[0] = new PictureBox(0, fraColors);
    Picture1[0]->setObjectName("Picture1(0)");
    Picture1[0]->setGeometry(TwipsRect(255, 255, 2175, 600));
    // Mouse presses and releases on the palette reach this dialog through eventFilter.
    Picture1[0]->installEventFilter(this);
    // The surface takes the box's size now: a hidden box would renew it when
    // shown and lose the palette drawn before.
    Picture1[0]->Surface();
    lblInstructions = MakeLabel("lblInstructions", kTwoColours, TwipsRect(135, 870, 2415, 780), fraColors);
    lblInstructions->setWordWrap(true);
    lblInstructions->setAlignment(Qt::AlignCenter);
    const char* const captions[] = {"Border", "Fill"};
    for (size_t index = 0; index < 2; ++index) {
        SSPanel1[index] =
            makePanel(QString("SSPanel1(%1)").arg(index), captions[index], kPanelLefts[index], fraColors);
        Label1[index] = makeSwatch(QString("Label1(%1)").arg(index), kSwatchLefts[index], fraColors);
    }
}

void frmSymbolObjectProperties::buildTextFrames() {
    using namespace object_properties;
    fraText = makeFrame("fraText", "Text", TwipsRect(kRightColumn, kTextRowTop, kRightWidth, kTextFrameHeight),
                        Picture2);
    Text1 = MakeSingleByteTextBox("Text1", kTextLength, TwipsRect(240, 300, 900, 315), fraText);
    // Fires for typing and for the setText in Setup alike, so the result follows whatever the box
    // really holds.
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& text) { PRV_TextboxText = text; });
    fraFontSize = makeFrame("fraFontSize", "Font Size",
                            TwipsRect(kLeftColumn, kTextRowTop, kLeftWidth, kTextFrameHeight), Picture2);
    cmbFontSize = new QComboBox(fraFontSize);
    cmbFontSize->setObjectName("cmbFontSize");
    cmbFontSize->setGeometry(TwipsRect(240, 300, 1095, 315));
    for (const char* size : kFontSizes) cmbFontSize->addItem(size);
    // Qt selects the first item added to an empty combo box. Undoing that leaves the current text
    // empty, which Command1_Click reads as no size chosen.
    cmbFontSize->setCurrentIndex(-1);
}

// Seeds the results with the incoming values, so an option the user leaves alone comes back from
// Ok as it was passed in. Call it before SetPalette, which draws from the layout stored here.
void frmSymbolObjectProperties::Setup(int32_t edit, int32_t run, int32_t print, int32_t rotate, int32_t paletteLeft,
                                      int32_t paletteTop, int32_t borderColor, int32_t colors, int32_t cellsPerRow,
                                      int32_t rows, int32_t cellWidth, int32_t gapX, int32_t cellHeight, int32_t gapY,
                                      int32_t showText, const QString& text, bool showFontSize, int32_t fontSize) {
    using namespace object_properties;
    PRV_RetEdit = edit;
    PRV_RetRun = run;
    PRV_RetPrint = print;
    PRV_RetRotate = rotate;
    PRV_FontSize = fontSize;
    PRV_TextboxText = text;
    showYesNo(optEditing, edit);
    showYesNo(optRunning, run);
    showYesNo(optPrinting, print);
    showYesNo(optRotate, rotate);
    // Only the palette's position and cell size are scaled to the screen; the gaps, the counts and
    // the border colour go in as given.
    m_layout = shell::PaletteLayout{scaled(paletteLeft), scaled(paletteTop), byteOf(borderColor), byteOf(colors),
                                    byteOf(cellsPerRow), byteOf(rows),    scaled(cellWidth),  byteOf(gapX),
                                    scaled(cellHeight),  byteOf(gapY)};
    fraText->setVisible(showText != 0);
    // For the unchanged marker the box stays empty and no textChanged fires, so PRV_TextboxText
    // keeps the marker until the user types.
    if (showText != 0 && text != symbols::kUnchangedText) Text1->setText(text);
    fraFontSize->setVisible(showFontSize);
    if (showFontSize && fontSize > 0) {
        // A size of zero or less skips this, and the combo box stays without a selection.
        cmbFontSize->setCurrentIndex(shell::FindListItem(cmbFontSize, QString::number(fontSize)));
    }
    // Both frames stand in the same row, so the window shrinks only when neither is shown.
    const int32_t height = showText == 0 && !showFontSize ? kClientHeight - kTextRowHeight : kClientHeight;
    SetClientTwips(kClientWidth, height);
    // Must follow SetClientTwips, because rect() is the new client area only from then on.
    Picture2->setGeometry(rect());
    // At full height this is 4080 + 405 - 1155 = 3330 twips, and without the text row 2505.
    const int32_t buttonsTop = shell::TwipsToPixels(height + kNonClientHeight - kButtonsAboveBottom);
    for (QPushButton* button : Command1) button->move(button->x(), buttonsTop);
}

// A fill kind of 1 offers both colours; any other kind leaves only the border colour. The flag
// stored here also decides whether the palette answers the right mouse button.
void frmSymbolObjectProperties::SetColorLabels(int32_t foreColor, int32_t fillColor, int32_t fillKind) {
    using namespace object_properties;
    PRV_ForeColor = foreColor;
    PRV_FillColor = fillColor;
    m_fillShown = fillKind == 1;
    lblInstructions->setText(m_fillShown ? kTwoColours : kOneColour);
    SSPanel1[1]->setVisible(m_fillShown);
    Label1[1]->setVisible(m_fillShown);
    // The places from buildColorsFrame already suit two colours, so only the single colour case
    // moves anything.
    if (!m_fillShown) {
        SSPanel1[0]->move(shell::TwipsToPixels(kLonePanelLeft), SSPanel1[0]->y());
        Label1[0]->move(shell::TwipsToPixels(kLoneSwatchLeft), Label1[0]->y());
    }
    ShowChosenColours();
}

void frmSymbolObjectProperties::ShowChosenColours() {
    const std::array<int32_t, 2> colours = {PRV_ForeColor, PRV_FillColor};
    for (size_t index = 0; index < 2; ++index) {
        // A negative value means that no colour is set, and the swatch then keeps the look it has.
        if (colours[index] >= 0) PaintBackground(Label1[index], colours[index]);
    }
}

// Also repaints over the white outline that a press leaves on the cell.
void frmSymbolObjectProperties::SetPalette() { shell::DrawColorPaletteGrid(Picture1[0]->hDC(), m_layout); }

void frmSymbolObjectProperties::ApplySkin() {
    shell::SkinWindow(this);
    ApplyDialogColours();
}

void frmSymbolObjectProperties::ApplyDialogColours() {
    const int32_t background = shell::Program().skin.SkinColors[0];
    // The element type is spelled out because the list mixes QWidget and QGroupBox pointers, from
    // which no common type is deduced. The swatches are not listed, as their background shows the
    // chosen colours.
    for (QWidget* widget : std::initializer_list<QWidget*>{Picture2, fraEditing, fraRunning, fraPrinting, fraRotate,
                                                           fraColors, fraText, fraFontSize}) {
        PaintBackground(widget, background);
    }
}

bool frmSymbolObjectProperties::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Picture1[0] && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        Picture1_MouseDown(press->button(), press->position().toPoint());
    } else if (watched == Picture1[0] && event->type() == QEvent::MouseButtonRelease) {
        Picture1_MouseUp(static_cast<QMouseEvent*>(event)->button());
    }
    // The palette's mouse events are passed on as well, so handling them here does not consume
    // them.
    return FormDialog::eventFilter(watched, event);
}

void frmSymbolObjectProperties::Picture1_MouseDown(Qt::MouseButton button, const QPoint& point) {
    // With the fill colour hidden, a right click would change a result the user cannot see.
    if (button == Qt::RightButton && !m_fillShown) return;
    if (button != Qt::LeftButton && button != Qt::RightButton) return;
    QRect cell;
    const int32_t n = shell::GetPaletteCellAtPoint(point.x(), point.y(), m_layout, cell);
    // A negative index means the point hit no cell; the chosen colours and the drawing then stay
    // as they are.
    if (n < 0) return;
    // Outlines the pressed cell on the palette surface itself, where it stays until the release
    // draws the grid anew.
    RECTANGLEABS(static_cast<int32_t>(Picture1[0]->hDC()), cell.left(), cell.top(), cell.right(), cell.bottom(),
                 shell::kWhiteRgb, object_properties::kSolidPen, 1);
    (button == Qt::LeftButton ? PRV_ForeColor : PRV_FillColor) = shell::QBColor(n);
    ShowChosenColours();
}

void frmSymbolObjectProperties::Picture1_MouseUp(Qt::MouseButton button) {
    // The press drew nothing in this case, so there is no outline to remove.
    if (button == Qt::RightButton && !m_fillShown) return;
    SetPalette();
}

void frmSymbolObjectProperties::Command1_Click(int32_t index) {
    if (index == 0) {
        const QString size = cmbFontSize->currentText();
        // No selection gives -1, the same value Cancel leaves. With the Font Size frame hidden, Ok
        // therefore returns -1 even if Setup was given a size of 10.
        PRV_FontSize = size.isEmpty() ? -1 : static_cast<int32_t>(shell::TextValue(size));
    } else {
        clearResults();
    }
    shell::WaitMouseRelease();
    if (index == 0) {
        accept();
    } else {
        reject();
    }
}

// Puts every result at its "no change" value, -1 for the numbers and the marker for the text, so
// edits made before cancelling do not reach the caller.
void frmSymbolObjectProperties::clearResults() {
    for (int32_t* result : {&PRV_RetEdit, &PRV_RetRun, &PRV_RetPrint, &PRV_RetRotate, &PRV_ForeColor,
                            &PRV_FillColor, &PRV_FontSize}) {
        *result = -1;
    }
    PRV_TextboxText = symbols::kUnchangedText;
}

// Leaves the same results as Cancel, but does not call reject() itself.
void frmSymbolObjectProperties::QueryUnloadByCloseBox() {
    clearResults();
    shell::WaitMouseRelease();
}

void frmSymbolObjectProperties::done(int result) {
    // Cleared ahead of the base call, so whatever runs as the dialog finishes already sees it as
    // not loaded. Qt's accept() and reject() both end in done(), which covers Ok and Cancel.
    PRV_FormLoaded = 0;
    FormDialog::done(result);
}
