// The symbol properties dialog: its common controls, the options of the
// symbol's class, their layout, the key filters and what Ok stores.

#include "app/forms/symbols/frmClassProperties.h"

#include "app/base/app_message_box.h"
#include "app/base/dialog_keys.h"
#include "app/base/export_file_names.h"
#include "app/base/form_helpers.h"
#include "app/base/key_state.h"
#include "app/base/program_state.h"
#include "app/base/twips.h"
#include "app/forms/symbols/style_pictures.h"
#include "app/forms/symbols/symbols_windows.h"
#include "app/symbols/symbol_editor_symbol.h"
#include "app/symbols/symbol_properties.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cstdlib>
#include <limits>

namespace class_properties {

// Builds a modal dialog for one symbol's properties in two stages: the constructor makes the
// controls that all classes share, then Setup fills them and adds those of the given class.
// Controls that decide the height are gathered in m_layoutControls, and LayoutControls places the
// export row, the buttons and the window's bottom below the lowest of them. Ok writes the controls
// into PRV_Properties and sets PRV_Stored, and ShowSymbolProperties copies the result back only
// when that flag is set. Setup adds controls without removing earlier ones, so a dialog takes one
// Setup call. The measures here are in twips.
constexpr int32_t kClientWidth = 6900;
constexpr int32_t kLeft = 120;
constexpr int32_t kPanelHeight = 285;
constexpr int32_t kBoxHeight = 315;
constexpr int32_t kTextWidth = 6615;
// Each row takes 735: the box starts 300 below its panel's top, is 315 high and is followed by a
// gap of 120, so 120 + 735 = 855 and 855 + 735 = 1590.
constexpr std::array<int32_t, 3> kPanelTops = {120, 855, 1590};
constexpr std::array<int32_t, 3> kPanelWidths = {2415, 2415, 1695};
constexpr int32_t kBoxBelowPanel = 300;
constexpr int32_t kCostWidth = 1695;
constexpr int32_t kPartNumberLength = 40;
constexpr int32_t kCostLength = 15;
// Boxes without a limit of their own take what a text box holds.
constexpr int32_t kUnlimitedLength = 32767;

// The class rows, below the cost box's top.
constexpr int32_t kStylesBelowCost = 540;
constexpr int32_t kOptionBelowPicture = 120;
constexpr int32_t kOptionRightOfPicture = 120;
constexpr int32_t kPictureSize = 480;
constexpr int32_t kOptionHeight = 255;
// A style takes 480 for the picture, 120 for the gap and then its option's width. Two of 2400 end
// at 120 + 2 x 3000 = 6120 and three of 1320 at 120 + 3 x 1920 = 5880, both inside the client
// width of 6900.
constexpr int32_t kStyleWidth = 2400;
constexpr int32_t kThreeStyleWidth = 1320;
constexpr std::array<int32_t, 2> kContactStyleWidths = {2250, 2850};

constexpr int32_t kWholePanelTop = 2535;
constexpr int32_t kWholePanelWidth = 3990;
constexpr int32_t kWholeBoxTop = 2835;
constexpr int32_t kWholeBoxWidth = 885;
constexpr int32_t kMaintainedLeft = 4440;
constexpr int32_t kMaintainedWidth = 1500;

constexpr int32_t kCounterFrameHeight = 1250;
constexpr int32_t kResetFrameGap = 210;
constexpr int32_t kResetFrameWidth = 3000;
constexpr int32_t kResetOptionWidth = 2600;
// Counted from the cost box's right edge at 1815: the reset frame runs from 2025 to 5025 and the
// direction frame from 5130 to 6730, so widening either one soon brings an overlap or passes the
// client width.
constexpr int32_t kDirectionFrameOffset = 3315;
constexpr int32_t kDirectionFrameWidth = 1600;
constexpr int32_t kDirectionOptionWidth = 1200;
constexpr int32_t kCounterOptionLeft = 150;
constexpr int32_t kCounterOptionTop = 330;
constexpr int32_t kCounterOptionStep = 450;

// The export row and the buttons under the lowest class control.
constexpr int32_t kExportRowGap = 180;
constexpr int32_t kExportPanelWidth = 2415;
constexpr int32_t kExportBoxWidth = 4935;
constexpr int32_t kBrowseGap = 150;
constexpr int32_t kBrowseWidth = 1215;
constexpr int32_t kBrowseHeight = 345;
constexpr int32_t kButtonHeight = 375;
constexpr int32_t kButtonWidth = 1215;
// The second button ends at 5520 + 1215 = 6735, flush with the right edge of the part number boxes
// (120 + 6615).
constexpr std::array<int32_t, 2> kButtonLefts = {4035, 5520};
constexpr int32_t kHeightBelowControls = 1800;
constexpr int32_t kButtonsAboveBottom = 180;
// The window's height counts its caption and borders besides the client area.
constexpr int32_t kNonClientHeight = 405;

const char kCostTooHigh[] = "Part costs cannot exceed $999,999,999.";

// The top of the cost box, 1590 + 300 = 1890, from which the style rows are measured.
int32_t costTop() { return kPanelTops[2] + kBoxBelowPanel; }
int32_t costRight() { return kLeft + kCostWidth; }

QLabel* makePanel(const QString& name, const QString& caption, const QRect& place, QWidget* parent) {
    QLabel* panel = MakeLabel(name, caption, place, parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAlignment(Qt::AlignCenter);
    return panel;
}

// Radio buttons exclude each other among those with the same parent. The styles therefore share
// Picture1, while each counter pair gets a group box of its own and can be chosen independently.
QRadioButton* makeOption(const QString& name, const QString& caption, const QRect& place, QWidget* parent) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    option->setGeometry(place);
    return option;
}

// For class 60 the index is held at 1, so that a third or later style would take the second width
// instead of reading past the array.
int32_t styleWidth(int32_t symbolClass, size_t index) {
    if (symbolClass == 60) return kContactStyleWidths[std::min<size_t>(index, 1)];
    return symbolClass == 28 ? kThreeStyleWidth : kStyleWidth;
}

// The style to set: |option 2| for the switch styles, the second for any
// other option 2 of class 60.
size_t chosenStyle(int32_t classType, int16_t option2) {
    // This class type knows just two styles, so any value but 0 means the second.
    if (classType == 10) return option2 != 0 ? 1 : 0;
    // The absolute value makes -1 choose the second style, as 1 does. A result beyond the last
    // style matches no index in buildStyles and leaves every option unchecked.
    return static_cast<size_t>(std::abs(static_cast<int32_t>(option2)));
}

// The position in the vector is the style number that gets stored; with nothing checked it is 0.
int16_t checkedIndex(const std::vector<QRadioButton*>& options) {
    const auto found =
        std::find_if(options.begin(), options.end(), [](const QRadioButton* option) { return option->isChecked(); });
    return found == options.end() ? int16_t{0} : static_cast<int16_t>(found - options.begin());
}

// The value is clamped while still a double, because converting one outside the range of int16_t
// is undefined. 40000 becomes 32767, and a fraction is cut off towards zero.
int16_t wholeValue(const QString& text) {
    const double value = shell::TextValue(text);
    return static_cast<int16_t>(
        std::clamp<double>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// QRect's bottom() is the last row inside the rectangle, so 1 is added to get the first row below
// it: top 10 and height 21 give 31.
int32_t bottomOf(const QWidget* widget) { return widget->geometry().bottom() + 1; }

} // namespace class_properties

frmClassProperties::frmClassProperties()
    : FormDialog("frmClassProperties", "Symbol Properties", class_properties::kClientWidth, 4000) {
    // Picture1 is the parent of the controls made below, so it has to exist before
    // buildCommonControls runs. The height of 4000 passed above is provisional, as LayoutControls
    // sets the final one.
    Picture1 = new QWidget(this);
    Picture1->setObjectName("Picture1");
    buildCommonControls();
    // Needs both buttons, which buildCommonControls has just created.
    shell::SetDialogKeyButtons(this, Command1[0], Command1[1]);
    FinishLoad();
    // Stays 1 until done() sets it back to 0.
    PRV_FormLoaded = 1;
}

// Makes the controls that do not depend on the class. The export row and the buttons are created
// at top 0, because their real place is known only after Setup has added the class's controls.
void frmClassProperties::buildCommonControls() {
    using namespace class_properties;
    const char* const captions[] = {"OEM Part Number", "Company Part Number", "Part Cost"};
    for (size_t index = 0; index < 3; ++index) {
        // Index 3 is passed over here and below: buildMaximumAuxiliaryContacts makes that panel,
        // for push buttons only.
        SSPanel1[index] = makePanel(QString("SSPanel1(%1)").arg(index), captions[index],
                                    TwipsRect(kLeft, kPanelTops[index], kPanelWidths[index], kPanelHeight), Picture1);
    }
    for (size_t index = 0; index < 2; ++index) {
        txtAll[index] =
            MakeSingleByteTextBox(QString("txtAll(%1)").arg(index), kPartNumberLength,
                        TwipsRect(kLeft, kPanelTops[index] + kBoxBelowPanel, kTextWidth, kBoxHeight), Picture1);
    }
    // A cost takes one decimal point.
    const auto onePoint = [](const QString& text) { return text.count(u'.') <= 1; };
    txtCurrency[0] = MakeNumberBox("txtCurrency(0)", kCostLength, TwipsRect(kLeft, costTop(), kCostWidth, kBoxHeight),
                                   Picture1, {QStringLiteral("."), onePoint});
    SSPanel1[4] =
        makePanel("SSPanel1(4)", "Export File Name", TwipsRect(kLeft, 0, kExportPanelWidth, kPanelHeight), Picture1);
    txtExportFile =
        MakeTextBox("txtExportFile", kUnlimitedLength, TwipsRect(kLeft, 0, kExportBoxWidth, kBoxHeight), Picture1);
    // The text changes only through code, in Setup and after Browse. It is also the only place
    // where the dialog keeps the picture's number, which is parsed back out of it for browsing and
    // storing.
    txtExportFile->setReadOnly(true);
    cmdBrowse = MakeButton("cmdBrowse", "Browse...", 0, 0, kBrowseWidth, kBrowseHeight, Picture1);
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
    const char* const buttons[] = {"Ok", "Cancel"};
    for (int32_t index = 0; index < 2; ++index) {
        QPushButton* button =
            MakeButton(QString("Command1(%1)").arg(index), buttons[index], kButtonLefts[static_cast<size_t>(index)], 0,
                       kButtonWidth, kButtonHeight, Picture1);
        // The index is captured by value, since the loop variable is gone by the time of a click.
        connect(button, &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
        Command1[static_cast<size_t>(index)] = button;
    }
    // The export row and the buttons are left out on purpose: they are placed below the lowest
    // control of this list, and counting them would make their own position push them further
    // down.
    m_layoutControls = {SSPanel1[0], SSPanel1[1], SSPanel1[2], txtAll[0], txtAll[1], txtCurrency[0]};
}

// The class members are set first because the builders read them. LayoutControls must follow the
// builders, which add to the list it measures; centring needs the final size; and the colours come
// last so that the controls just added are painted too.
void frmClassProperties::Setup(const SymbolProperties& properties, int32_t classType, int32_t symbolClass,
                               const QString& className) {
    m_classType = classType;
    m_class = symbolClass;
    // The dialog works on this copy. Whatever StoreSymbolProperties does not write keeps the value
    // it came with.
    PRV_Properties = properties;
    setWindowTitle("Symbol Properties (" + className.trimmed() + ")");
    txtAll[0]->setText(symbols::PartNumberText(properties.propertyText1));
    txtAll[1]->setText(symbols::PartNumberText(properties.propertyText2));
    txtCurrency[0]->setText(symbols::PartCostText(symbols::PartCost(properties)));
    txtExportFile->setText(shell::GetExportFileName(properties.propertyWords[symbols::kOption5]));
    buildStyles(static_cast<int32_t>(class_properties::chosenStyle(classType, properties.propertyWords[1])));
    if (classType == symbols::kPushButtonClassType) buildMaximumAuxiliaryContacts(properties);
    if (classType == symbols::kCounterClassType) buildCounterFrames(properties);
    LayoutControls();
    shell::CenterFormOnScreen(this);
    ApplyDialogColours();
}

// Lays the styles out from left to right in one row. With class 28 the first picture stands at
// 120, its option at 720 and the next picture at 720 + 1320 = 2040. A class without styles gets no
// options, and optStyle stays empty.
void frmClassProperties::buildStyles(int32_t chosen) {
    using namespace class_properties;
    const std::vector<symbols::SymbolStyle> styles = symbols::SymbolStyles(m_classType, m_class);
    const int32_t pictureTop = costTop() + kStylesBelowCost;
    int32_t left = kLeft;
    for (size_t index = 0; index < styles.size(); ++index) {
        // A style without a bitmap gets no picture, but its option still leaves the picture's
        // space free, so the spacing does not change.
        if (styles[index].bitmap != 0) {
            QLabel* picture = MakeLabel(QString("picStyle(%1)").arg(index), QString(),
                                        TwipsRect(left, pictureTop, kPictureSize, kPictureSize), Picture1);
            picture->setPixmap(StylePicture(styles[index].bitmap));
            picStyle.push_back(picture);
            m_layoutControls.push_back(picture);
        }
        const int32_t optionLeft = left + kPictureSize + kOptionRightOfPicture;
        const int32_t width = styleWidth(m_class, index);
        QRadioButton* option =
            makeOption(QString("optStyle(%1)").arg(index), styles[index].caption,
                       TwipsRect(optionLeft, pictureTop + kOptionBelowPicture, width, kOptionHeight), Picture1);
        option->setChecked(static_cast<int32_t>(index) == chosen);
        // The order of this vector must stay that of the styles, as checkedIndex turns positions
        // back into stored numbers.
        optStyle.push_back(option);
        m_layoutControls.push_back(option);
        left = optionLeft + width;
    }
}

// Shows the push button's first option as a number and its second as a check box.
// StoreSymbolProperties reads both controls for this class type without testing the pointers, so
// the condition in Setup and the one there must stay the same.
void frmClassProperties::buildMaximumAuxiliaryContacts(const SymbolProperties& properties) {
    using namespace class_properties;
    const int32_t left = kLeft;
    SSPanel1[3] = makePanel("SSPanel1(3)", "Maximum Auxiliary Contacts (0=Unlimited)",
                            TwipsRect(left, kWholePanelTop, kWholePanelWidth, kPanelHeight), Picture1);
    txtWhole[0] = MakeNumberBox("txtWhole(0)", kUnlimitedLength,
                                TwipsRect(left, kWholeBoxTop, kWholeBoxWidth, kBoxHeight), Picture1);
    txtWhole[0]->setText(QString::number(properties.propertyWords[symbols::kOption1]));
    chkMaintained = new QCheckBox("Maintained", Picture1);
    chkMaintained->setObjectName("chkMaintained");
    chkMaintained->setGeometry(TwipsRect(kMaintainedLeft, kWholeBoxTop, kMaintainedWidth, kBoxHeight));
    chkMaintained->setChecked(properties.propertyWords[symbols::kOption2] != 0);
    m_layoutControls.insert(m_layoutControls.end(), {SSPanel1[3], txtWhole[0], chkMaintained});
}

void frmClassProperties::buildCounterFrames(const SymbolProperties& properties) {
    using namespace class_properties;
    fraResetType = buildCounterFrame("fraResetType", "optResetType", "Counter Reset Type", kResetFrameGap,
                                     kResetFrameWidth, {"Resets when power is removed", "Resets when power is applied"},
                                     kResetOptionWidth, properties.propertyWords[symbols::kCounterResetOption], optResetType);
    // For other counter classes fraDirection is not made, which is why StoreSymbolProperties tests
    // it before it reads the direction options.
    if (m_class != symbols::kUpDownCounterClass) return;
    fraDirection = buildCounterFrame("fraDirection", "optDirection", "Count Direction", kDirectionFrameOffset,
                                     kDirectionFrameWidth, {"Up", "Down"}, kDirectionOptionWidth,
                                     properties.propertyWords[symbols::kCounterDirectionOption], optDirection);
}

// Makes a group box with two options and hands the options back through the last parameter. The
// left position counts from the cost box's right edge, while the options' places count from the
// frame's own corner.
QGroupBox* frmClassProperties::buildCounterFrame(const QString& name, const QString& optionName, const QString& caption,
                                                 int32_t left, int32_t width,
                                                 const std::array<const char*, 2>& captions, int32_t optionWidth,
                                                 int32_t chosen, std::array<QRadioButton*, 2>& options) {
    using namespace class_properties;
    auto* frame = new QGroupBox(caption, Picture1);
    frame->setObjectName(name);
    frame->setGeometry(TwipsRect(costRight() + left, kPanelTops[2] - 15, width, kCounterFrameHeight));
    for (size_t index = 0; index < 2; ++index) {
        options[index] = makeOption(QString("%1(%2)").arg(optionName).arg(index), captions[index],
                                    TwipsRect(kCounterOptionLeft,
                                              kCounterOptionTop + static_cast<int32_t>(index) * kCounterOptionStep,
                                              optionWidth, kOptionHeight),
                                    frame);
    }
    // Any value but 0 checks the second option; one of the two is checked from the start.
    options[chosen != 0 ? 1 : 0]->setChecked(true);
    // Only the frame is listed. The options' geometry is relative to the frame and would be wrong
    // beside controls measured in Picture1.
    m_layoutControls.push_back(frame);
    return frame;
}

// Places everything that depends on how far down the class's controls reach. If the cost box is
// the lowest, ending at 2205, the export panel goes to 2385 and its box to 2205 + 180 + 285 + 15 =
// 2685. The client height becomes 2205 + 375 + 1800 - 405 = 3975 and the buttons go to 3975 - 180
// - 375 = 3420, before rounding to pixels.
void frmClassProperties::LayoutControls() {
    using namespace class_properties;
    int32_t lowest = 0;
    for (const QWidget* control : m_layoutControls) lowest = std::max(lowest, bottomOf(control));
    // Widgets keep their geometry in pixels, so the edge is turned back into twips before the twip
    // distances are added.
    const int32_t b = shell::PixelsToTwips(lowest);
    SSPanel1[4]->move(SSPanel1[0]->x(), shell::TwipsToPixels(b + kExportRowGap));
    const int32_t boxTop = b + kExportRowGap + kPanelHeight + 15;
    txtExportFile->move(txtAll[0]->x(), shell::TwipsToPixels(boxTop));
    cmdBrowse->move(shell::TwipsToPixels(kLeft + kExportBoxWidth + kBrowseGap), shell::TwipsToPixels(boxTop - 15));
    const int32_t clientHeight = b + kButtonHeight + kHeightBelowControls - kNonClientHeight;
    SetClientTwips(kClientWidth, clientHeight);
    // Has to follow SetClientTwips, as rect() gives the new size only then; otherwise Picture1
    // would cut off the lower controls.
    Picture1->setGeometry(rect());
    const int32_t buttonsTop = shell::TwipsToPixels(clientHeight - kButtonsAboveBottom - kButtonHeight);
    for (QPushButton* button : Command1) button->move(button->x(), buttonsTop);
}

void frmClassProperties::ApplySkin() {
    shell::SkinWindow(this);
    // Comes after SkinWindow so that the dialog's own backgrounds are the last ones set.
    ApplyDialogColours();
}

// Gives the labels, frames, options and check boxes the skin's first colour. The read-only export
// box takes it as well, while the boxes that can be edited and the push buttons are left as they
// are.
void frmClassProperties::ApplyDialogColours() {
    const int32_t background = shell::Program().skin.SkinColors[0];
    PaintBackground(Picture1, background);
    PaintBackground(txtExportFile, background);
    // The search goes through all levels, so it also reaches the options inside the counter
    // frames.
    for (QWidget* widget : Picture1->findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(widget) || qobject_cast<QGroupBox*>(widget) || qobject_cast<QRadioButton*>(widget) ||
            qobject_cast<QCheckBox*>(widget)) {
            PaintBackground(widget, background);
        }
    }
}

void frmClassProperties::cmdBrowse_Click() {
    // Disabled while the selection runs, so that another click cannot start a second one.
    cmdBrowse->setEnabled(false);
    const symbols::ExportPictureChoice choice =
        symbols::SelectExportPicture(m_classType, shell::ParseExportFileNumber(txtExportFile->text()));
    cmdBrowse->setEnabled(true);
    // After a cancel the old name stays, and with it the number that Ok will store.
    if (!choice.canceled) txtExportFile->setText(shell::GetExportFileName(choice.id));
}

void frmClassProperties::Command1_Click(int32_t index) {
    // The cost is checked before anything is stored, so a refused Ok leaves PRV_Properties
    // untouched and the dialog open with the cost selected for retyping. A cost equal to the limit
    // is accepted.
    if (index == 0 && symbols::PartCostFromText(txtCurrency[0]->text()) > symbols::kMaxPartCost) {
        shell::AppMsgBox(class_properties::kCostTooHigh, platform::user::MB_ICONASTERISK);
        txtCurrency[0]->setFocus();
        txtCurrency[0]->selectAll();
        return;
    }
    if (index == 0) {
        StoreSymbolProperties(PRV_Properties);
        // ShowSymbolProperties goes by this flag, not by the result of exec().
        PRV_Stored = true;
    }
    shell::WaitMouseRelease();
    if (index == 0) {
        accept();
    } else {
        reject();
    }
}

// Writes the controls into the given record and touches only the fields the dialog shows, apart
// from the indicator lights' first option. The class's own controls are read only under the
// conditions that created them.
void frmClassProperties::StoreSymbolProperties(SymbolProperties& properties) const {
    using namespace symbols;
    SetPartNumber(properties.propertyText1, txtAll[0]->text());
    SetPartNumber(properties.propertyText2, txtAll[1]->text());
    SetPartCost(properties, PartCostFromText(txtCurrency[0]->text()));
    properties.propertyWords[kOption5] = static_cast<int16_t>(shell::ParseExportFileNumber(txtExportFile->text()));
    // Without style options the second option is left alone here. This step stands before the push
    // button's, whose check box has the last word on the same word of the record.
    if (!optStyle.empty()) properties.propertyWords[kOption2] = class_properties::checkedIndex(optStyle);
    if (m_classType == kPushButtonClassType) {
        properties.propertyWords[kOption1] = class_properties::wholeValue(txtWhole[0]->text());
        // Stores 1 for a checked box, whatever value other than 0 had checked it in the first
        // place.
        properties.propertyWords[kOption2] = chkMaintained->isChecked() ? 1 : 0;
    }
    if (m_classType == kCounterClassType) {
        properties.propertyWords[kCounterResetOption] = optResetType[1]->isChecked() ? 1 : 0;
        if (fraDirection != nullptr) properties.propertyWords[kCounterDirectionOption] = optDirection[1]->isChecked() ? 1 : 0;
    }
    // Indicator lights keep no first option: the box the form never shows reads
    // 0.
    if (m_classType == kIndicatorClassType) properties.propertyWords[kOption1] = 0;
}

void frmClassProperties::QueryUnloadByCloseBox() { shell::WaitMouseRelease(); }

// QDialog's accept() and reject() both end here, so the loaded flag is cleared however the dialog
// closes.
void frmClassProperties::done(int result) {
    PRV_FormLoaded = 0;
    FormDialog::done(result);
}

namespace symbols {

void SymbolsWindows::ShowSymbolProperties() {
    shell::SymbolHandover& handover = shell::Program().symbols;
    // A new dialog for each call, which keeps Setup to one run per dialog.
    frmClassProperties dialog;
    dialog.Setup(handover.CurrentSymbolProperties, handover.CurrentSymbolClassType, handover.CurrentSymbolClass,
                 SymbolClassLabel(handover.CurrentSymbolClassType, handover.CurrentSymbolClass));
    dialog.exec();
    // The dialog changed only its own copy, so without a stored Ok the handover record stays as it
    // was.
    if (dialog.PRV_Stored) handover.CurrentSymbolProperties = dialog.PRV_Properties;
}

} // namespace symbols
