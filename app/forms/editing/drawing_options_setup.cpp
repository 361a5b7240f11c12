// Filling the Drawing Tool Options window: the values of the active tool or
// of the selection, which controls are usable, the caption and the sections
// shown, the colour swatches and the size buttons' layout.

#include "app/base/fonts.h"
#include "app/base/form_helpers.h"
#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/forms/editing/drawing_box.h"
#include "app/forms/editing/drawing_option_pictures.h"
#include "app/forms/editing/frmDrawingToolOptions.h"
#include "app/forms/editing/selected_drawing_objects.h"
#include "tr10.h"
#include "outside/convert/tr10convert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace {

using drawing_options::ArrowDirection;
using drawing_options::LayerObjectCount;
using drawing_options::LayerObjectTable;
using shell::Program;

// Brings the whole window in line with the active tool or, with no tool, with the highlighted
// objects. Setup runs in a fixed order: one of two readers fills m_shown and enables controls, the
// show and Set methods carry the values into the widgets, and setCaptionAndSections picks the
// title and the panels to stack. A negative colour, style or grid value in m_shown is shown as
// mixed. m_updating stays set meanwhile, so the handlers that these changes set off return without
// writing anything back.
constexpr int32_t kTextHelp = 8070;
constexpr int32_t kObjectHelp = 8000;
constexpr int32_t kMixedKinds = -1;
// These layout numbers are what the parameters named objectProportional and setType take below: 1
// or 2, not a yes or no.
constexpr int32_t kBoxLayout = 1;
constexpr int32_t kCornerLayout = 2;
// How far a size button is set back from the left or top edge of its picture; a larger button
// would overlap the picture.
constexpr int kArrowSide = 17;

struct SelectionFacts {
    int32_t count = 0;
    int32_t kind = 0;
    int32_t othersDiffer = 0;
    bool container = false;
    int32_t proportional = 0;
    // Tested for exactly 0 and exactly 1: with any other value the Locked box is unchecked and the
    // style controls are off.
    int32_t locked = -1;
};

SelectionFacts readSelectionFacts() {
    SelectionFacts facts;
    int32_t textBoxes = 0, unused1 = 0, unused2 = 0, others = 0;
    facts.kind = GETDOHIGHLIGHTEDOBJECTSTYPE(&facts.count, &textBoxes, &unused1, &unused2, &others,
                                             &facts.othersDiffer);
    // Only whether one was found is kept, not the number returned.
    facts.container = FINDOBJECTWITHSTATUS(LayerObjectTable(), LayerObjectCount(), 0, tr10::kObjectGroupContainer, 0) > 0;
    facts.proportional = GETTOTALHIGHLIGHTEDPROPORTIONALDRAWINGOBJECTS();
    facts.locked = GETDOHIGHLIGHTEDOBJECTSLOCKED();
    return facts;
}

// Maps -1 to partly checked, 0 to unchecked and 1 to checked.
Qt::CheckState checkStateOf(int32_t value) {
    if (value < 0) return Qt::PartiallyChecked;
    return value > 0 ? Qt::Checked : Qt::Unchecked;
}

void setOptionChecked(QRadioButton* option, bool checked) {
    // Qt does not let the checked button of an exclusive group be unchecked, and a mixed value
    // needs all of them clear. The setting stays off, so the click handlers uncheck the other
    // options themselves.
    option->setAutoExclusive(false);
    option->setChecked(checked);
}

QString kindName(int32_t kind) {
    const auto& names = Program().tables.DrawingObjectTypeNames;
    // A kind outside the table, such as -1, gives an empty name instead of reading past the end.
    return kind >= 0 && kind < static_cast<int32_t>(names.size()) ? names[static_cast<size_t>(kind)].trimmed()
                                                                   : QString();
}

// The size buttons' places around the two pictures: for boxes and lines at
// the sides, for proportional kinds at the corners.
QPoint sizeButtonPlace(const QRect& picture, int32_t button, int32_t layout) {
    // Buttons 0 to 3 and 4 to 7 use the same four places, each set around its own picture. For a
    // 32 x 32 picture at 20, 20 the left place is at x 20 - 17 = 3 and y 35 - 8 + 1 = 28; the
    // right one is at x 52, because QRect::right() is 51.
    const int32_t around = button % 4;
    const int left = picture.left() - kArrowSide, right = picture.right() + 1;
    const int top = picture.top() - kArrowSide, bottom = picture.bottom() + 1;
    const int middleX = picture.center().x() - kArrowSide / 2 + 1, middleY = picture.center().y() - kArrowSide / 2 + 1;
    if (layout == kCornerLayout) {
        const QPoint corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        return corners[around];
    }
    const QPoint sides[] = {{middleX, top}, {middleX, bottom}, {left, middleY}, {right, middleY}};
    return sides[around];
}

// Buttons 0 to 3 point away from their picture and 4 to 7 into theirs. The order has to match
// sizeButtonPlace: button 4 sits at the top, or top left, and points down, or down right.
ArrowDirection sizeArrow(int32_t button, int32_t layout) {
    if (layout == kCornerLayout) {
        const ArrowDirection corners[] = {ArrowDirection::UpLeft,    ArrowDirection::UpRight,  ArrowDirection::DownRight,
                                          ArrowDirection::DownLeft,  ArrowDirection::DownRight, ArrowDirection::DownLeft,
                                          ArrowDirection::UpLeft,    ArrowDirection::UpRight};
        return corners[button];
    }
    const ArrowDirection sides[] = {ArrowDirection::Up,   ArrowDirection::Down, ArrowDirection::Left,
                                    ArrowDirection::Right, ArrowDirection::Down, ArrowDirection::Up,
                                    ArrowDirection::Right, ArrowDirection::Left};
    return sides[button];
}

// In the order of ribSize, for the side layout; the corner layout has no tips.
const char* const kSideTips[] = {"Move top up",   "Move bottom down", "Move left side out", "Move right side out",
                                 "Move top down", "Move bottom up",   "Move left side in",  "Move right side in"};

} // namespace

// Either argument as -1 means that the value is read from the selection; another value is shown in
// its place. With a tool active both are ignored.
void frmDrawingToolOptions::Setup(int32_t lockToGrid, int32_t autoAdjustSize) {
    // Has to be cleared again on every way out, or the control handlers would go on ignoring the
    // user.
    m_updating = true;
    // A write still waiting would put the old text into whatever boxes are highlighted now.
    tmrTextEnter->stop();
    VScroll1->show();
    const bool scrollFocused = VScroll1->hasFocus();
    // The readers do not fill each field for each kind, so starting from the defaults keeps values
    // of the last object from showing.
    m_shown = ShownValues{};
    if (toolActive()) readToolValues();
    else readSelectionValues(lockToGrid, autoAdjustSize);
    showGridValues();
    showFillType();
    SetColorLabels(m_shown.foreColor, m_shown.fillColor, m_shown.hasFilledTwin);
    // Has to follow the readers: enableSelectionControls has just enabled all the rows, paste
    // among them.
    SetPasteMenuEnable();
    // Reads the anchor box, so it comes after showGridValues.
    enableAutoAdjust();
    const int32_t layout = m_shown.proportional != 0 ? kCornerLayout : kBoxLayout;
    // The button's own state is asked, after the reader has set it, so pictures and buttons agree.
    const int32_t sizeEnabled = ribSize[0]->isEnabled() ? 1 : 0;
    SetSizeButtonMainImages(m_shown.kind, sizeEnabled, layout);
    SetSizeButtonPositions(sizeEnabled, layout, m_firstSetup);
    SetSizeButtonImages(layout, m_firstSetup);
    // The first run forces positions and arrows to be set; later runs do so only when their state
    // has changed.
    m_firstSetup = false;
    setCaptionAndSections();
    ssframe1->hide();
    showWholeStack();
    LayoutOptionsScrollArea(0);
    m_updating = false;
    if (scrollFocused) VScroll1->setFocus();
}

void frmDrawingToolOptions::readToolValues() {
    const shell::DrawingToolSettings& tool = Program().designInput.DrawingTool;
    const int32_t kind = Program().designInput.DrawingToolKind;
    m_shown.kind = kind;
    // The text-box tool keeps its colour apart from the line colour of the other tools.
    m_shown.foreColor = kind == tr10::kObjectTextBox ? tool.TextColor : tool.LineColor;
    m_shown.fillColor = tool.FillColor;
    m_shown.lineStyle = tool.LineStyleIndex;
    m_shown.fontName = tool.FontName;
    m_shown.fontSize = tool.FontSize;
    // Bits 4 to 6 are the styles and the low four the alignment: flags of 37 (32 + 4 + 1) give
    // italic alone and alignment 5.
    m_shown.bold = (tool.FontFlags >> 4) & 1;
    m_shown.italic = (tool.FontFlags >> 5) & 1;
    m_shown.underline = (tool.FontFlags >> 6) & 1;
    m_shown.alignment = tool.FontFlags & 15;
    m_shown.hasFilledTwin = ISDRAWINGOBJECTACONVERTABLEFILLEDTYPE(kind) != 0 ? 1 : 0;
    m_shown.fillProperty = tool.FillOption;
    m_shown.proportional = ISDRAWINGOBJECTAPROPORTIONALTYPE(kind) != 0 ? 1 : 0;
    m_shown.anchor = tool.AnchorToGrid;
    // Proportional kinds show no auto adjust, whatever the tool has stored; the stored setting is
    // not changed.
    m_shown.autoSize = m_shown.proportional != 0 ? 0 : tool.AutoAdjustSize;
    m_shown.text = tool.Text;
    m_shown.count = 1;
    // With a tool active there is no selection to act on, so the Order, Size and Position buttons
    // go off too, and enableStyleControls does not turn them back on.
    enableSelectionControls(false);
    chkGroup->setChecked(false);
    chkLocked->setChecked(false);
    chkGroup->setEnabled(false);
    chkLocked->setEnabled(false);
    enableStyleControls(true);
    chkLockToGrid[0]->setEnabled(true);
    showTextValues();
}

void frmDrawingToolOptions::readSelectionValues(int32_t lockToGrid, int32_t autoAdjustSize) {
    const SelectionFacts facts = readSelectionFacts();
    m_shown.kind = facts.kind;
    m_shown.count = facts.count;
    m_shown.othersDiffer = facts.othersDiffer;
    m_shown.proportional = facts.proportional > 0 ? 1 : 0;
    const bool unlocked = facts.locked == 0;
    chkLocked->setChecked(facts.locked == 1);
    chkLocked->setEnabled(true);
    enableSelectionControls(true);
    enableStyleControls(unlocked);
    // The size buttons have a stricter rule than the other style controls: a group container in
    // the selection turns them off.
    for (QToolButton* button : ribSize) button->setEnabled(unlocked && !facts.container);
    // Set after enableStyleControls, which has just enabled the box without regard to groups.
    chkLockToGrid[0]->setEnabled(unlocked && GETTOTALGROUPSHIGHLIGHTED() == 0);
    const bool oneGroup = ISONLYONEGROUPHIGHLIGHTED() != 0;
    chkGroup->setChecked(oneGroup);
    // Usable with one group highlighted, which can be taken apart, or with a container found while
    // no highlight area is set.
    chkGroup->setEnabled(unlocked && (oneGroup || (facts.container && Program().CurrentHighlightArea.set == 0)));
    m_shown.foreColor = GETHIGHLIGHTEDOBJECTSFORECOLOR(LayerObjectTable(), LayerObjectCount());
    m_shown.fillColor = GETHIGHLIGHTEDOBJECTSFILLCOLOR(LayerObjectTable(), LayerObjectCount());
    m_shown.hasFilledTwin = GETDOHIGHLIGHTEDOBJECTSISCONVERTABLEFILLEDTYPE();
    m_shown.fillProperty = GETHIGHLIGHTEDOBJECTSFILLCOLORPROPERTY(LayerObjectTable(), LayerObjectCount());
    m_shown.lineStyle = GETDOHIGHLIGHTEDOBJECTSLINESTYLE();
    m_shown.anchor = lockToGrid != -1 ? lockToGrid : GETDOHIGHLIGHTEDOBJECTSLOCKTOGRID();
    m_shown.autoSize = facts.proportional > 0      ? 0
                       : autoAdjustSize != -1 ? autoAdjustSize
                                              : GETDOHIGHLIGHTEDOBJECTSLOCKTOGRIDAUTOSIZE();
    if (facts.kind == tr10::kObjectTextBox) {
        // The odd operations read what the next even one writes: 1 the font, 3 bold, 5 italic, 7
        // underline, 9 the alignment.
        m_shown.fontName = drawing_options::FontTableName(ACCESSDOHIGHLIGHTEDOBJECTSFONT(1, 0));
        m_shown.fontSize = GETHIGHLIGHTEDOBJECTSFONTSIZE(LayerObjectTable(), LayerObjectCount());
        m_shown.bold = ACCESSDOHIGHLIGHTEDOBJECTSFONT(3, 0);
        m_shown.italic = ACCESSDOHIGHLIGHTEDOBJECTSFONT(5, 0);
        m_shown.underline = ACCESSDOHIGHLIGHTEDOBJECTSFONT(7, 0);
        m_shown.alignment = ACCESSDOHIGHLIGHTEDOBJECTSFONT(9, 0);
        m_shown.text = drawing_options::LayerText(GETHIGHLIGHTEDTEXTBOXESTEXTARRAYINDEX(LayerObjectTable(), LayerObjectCount()));
        showTextValues();
    }
}

// The command rows, the next/previous buttons and their filters; the Order,
// Size and Position buttons follow the style controls.
void frmDrawingToolOptions::enableSelectionControls(bool enabled) {
    for (QFrame* row : pnlMenu) row->setEnabled(enabled);
    for (QToolButton* button : ribMenu) button->setEnabled(enabled);
    for (QFrame* background : pnlMenuBackground) background->setEnabled(enabled);
    for (QToolButton* button : ribNextObject) button->setEnabled(enabled);
    chkVisible->setEnabled(enabled);
    chkTextboxes->setEnabled(enabled);
    // Switching on stops here, since those three groups also depend on locking, which the caller
    // looks at next.
    if (enabled) return;
    for (QToolButton* button : ribZorder) button->setEnabled(false);
    for (QToolButton* button : ribSize) button->setEnabled(false);
    for (QToolButton* button : ribMove) button->setEnabled(false);
}

void frmDrawingToolOptions::enableStyleControls(bool enabled) {
    for (QRadioButton* option : optFillType) option->setEnabled(enabled);
    Picture1->setEnabled(enabled);
    for (int i = 1; i <= 2; ++i) SSPanel1[static_cast<size_t>(i)]->setEnabled(enabled);
    SetAllLineStyleOptionsEnable(enabled ? 1 : 0);
    Text1->setEnabled(enabled);
    cmbTextFont[1]->setEnabled(enabled);
    cmbTextSize->setEnabled(enabled);
    lblTextSize->setEnabled(enabled);
    for (QToolButton* button : {ribTextBold, ribTextItalic, ribTextUnderline}) button->setEnabled(enabled);
    for (QRadioButton* option : optHAlign) option->setEnabled(enabled);
    for (QRadioButton* option : optVAlign) option->setEnabled(enabled);
    // With a tool active these stay as enableSelectionControls(false) left them.
    if (!toolActive()) {
        for (QToolButton* button : ribZorder) button->setEnabled(enabled);
        for (QToolButton* button : ribMove) button->setEnabled(enabled);
    }
    chkLockToGrid[0]->setEnabled(enabled);
    // Provisional: enableAutoAdjust decides later in Setup whether this box is really usable.
    chkLockToGrid[1]->setEnabled(enabled);
}

void frmDrawingToolOptions::showGridValues() {
    // The third state is on only for a mixed value, so otherwise a click goes between checked and
    // unchecked.
    chkLockToGrid[0]->setTristate(m_shown.anchor < 0);
    chkLockToGrid[0]->setCheckState(checkStateOf(m_shown.anchor));
    chkLockToGrid[1]->setTristate(m_shown.autoSize < 0);
    chkLockToGrid[1]->setCheckState(checkStateOf(m_shown.autoSize));
}

void frmDrawingToolOptions::showFillType() {
    // Without a filled twin the options are left alone, as their section is not shown. A property
    // other than 0 or 1 leaves both options clear.
    if (m_shown.hasFilledTwin != 1) return;
    setOptionChecked(optFillType[1], m_shown.fillProperty == 1);
    setOptionChecked(optFillType[0], m_shown.fillProperty == 0);
}

// "Auto Adjust The Size" only under a checked, usable "Anchor To The Grid",
// outside groups and for kinds that are not proportional.
void frmDrawingToolOptions::enableAutoAdjust() {
    // With a tool active the groups of a selection do not count, so the engine is not asked.
    const bool inGroups = chkGroup->isChecked() || (!toolActive() && GETTOTALGROUPSHIGHLIGHTED() != 0);
    chkLockToGrid[1]->setEnabled(chkLockToGrid[0]->isEnabled() && chkLockToGrid[0]->checkState() == Qt::Checked &&
                                 !inGroups && m_shown.proportional == 0);
}

void frmDrawingToolOptions::showTextValues() {
    QFont shown(m_shown.fontName.isEmpty() ? QStringLiteral("Arial") : m_shown.fontName);
    // Qt needs a point size above 0, so an unset or mixed size is drawn at 8.
    shown.setPointSize(m_shown.fontSize < 1 ? 8 : m_shown.fontSize);
    Text1->setFont(shown);
    showTextStyle();
    // Emits textChanged, which does nothing here because Setup has m_updating set. A call from
    // outside Setup would treat the text as typed.
    Text1->setPlainText(m_shown.text);
}

void frmDrawingToolOptions::showStyleButton(QToolButton* button, int32_t value) {
    const auto style = button == ribTextBold     ? drawing_options::TextStyle::Bold
                       : button == ribTextItalic ? drawing_options::TextStyle::Italic
                                                 : drawing_options::TextStyle::Underline;
    button->setIcon(QIcon(drawing_options::TextStylePicture(style, value < 0)));
    // A mixed value gets the grey picture and an unpressed button, so the next click turns the
    // style on for all the boxes.
    button->setChecked(value == 1);
}

void frmDrawingToolOptions::showLineStyle() {
    // Clearing first means that a mixed or unknown style leaves no option checked.
    ClearAllLineStyleOptions();
    if (m_shown.lineStyle >= 0 && m_shown.lineStyle < static_cast<int32_t>(optLine.size())) {
        optLine[static_cast<size_t>(m_shown.lineStyle)]->setChecked(true);
    }
}

void frmDrawingToolOptions::setCaptionAndSections() {
    const bool several = m_shown.count > 1 && !toolActive();
    if (m_shown.kind == tr10::kObjectTextBox) {
        setWindowTitle(several ? "Multiple Text Boxes" : "Text Box");
        m_helpContext = kTextHelp;
        lblPanelCaption[1]->setText("Color:");
        const int32_t fontIndex = shell::FindListItem(cmbTextFont[1], m_shown.fontName);
        // The change of index reaches fontClicked, which returns because of m_updating, so showing
        // a font does not apply it. A blank name clears the choice.
        cmbTextFont[1]->setCurrentIndex(m_shown.fontName.trimmed().isEmpty() ? -1 : fontIndex);
        cmbTextSize->setCurrentIndex(
            m_shown.fontSize < 0 ? -1 : shell::FindListItem(cmbTextSize, QString::number(m_shown.fontSize)));
        showStyleButton(ribTextBold, m_shown.bold);
        showStyleButton(ribTextItalic, m_shown.italic);
        showStyleButton(ribTextUnderline, m_shown.underline);
        if (m_shown.alignment >= 0) {
            // The reverse of alignmentClicked: 9 is 8 + 1, which gives option 1 across and option
            // 2 down. A mixed alignment does not get here.
            const int32_t across = (m_shown.alignment & 2) != 0 ? 2 : (m_shown.alignment & 1) != 0 ? 1 : 0;
            const int32_t down = (m_shown.alignment & 8) != 0 ? 2 : (m_shown.alignment & 4) != 0 ? 1 : 0;
            optHAlign[static_cast<size_t>(across)]->setChecked(true);
            optVAlign[static_cast<size_t>(down)]->setChecked(true);
        }
        stackSections({kSelectionSection, kGridSection, kColourSection, kTextSection});
        return;
    }
    m_helpContext = kObjectHelp;
    // Mixed kinds get no line or fill section. Kind 0, or others that differ, is also called mixed
    // below but still gets the line section.
    if (m_shown.kind == kMixedKinds) {
        setWindowTitle("Mixed Objects");
        stackSections({kSelectionSection, kGridSection, kColourSection});
        return;
    }
    const QString name = kindName(m_shown.kind);
    if (m_shown.kind == 0 || m_shown.othersDiffer != 0) setWindowTitle("Mixed Drawing Objects");
    else setWindowTitle(several ? "Multiple " + name + "s" : name);
    lblPanelCaption[1]->setText("Border:");
    showLineStyle();
    std::vector<int32_t> sections = {kSelectionSection, kGridSection, kColourSection};
    // The fill section goes between colour and line, and only when the answer is exactly 1.
    if (m_shown.hasFilledTwin == 1) sections.push_back(kFillSection);
    sections.push_back(kLineSection);
    stackSections(sections);
}

// Shows the sections one under the other from the top, hides the rest and
// gives Picture2(0) the stack's height.
void frmDrawingToolOptions::stackSections(const std::vector<int32_t>& sections) {
    // Starts at 1 because Picture2[0] is the panel whose height is set below, not a section;
    // entries may be null.
    for (size_t i = 1; i < Picture2.size(); ++i) {
        if (Picture2[i] != nullptr) Picture2[i]->hide();
    }
    int top = 0;
    for (int32_t section : sections) {
        QFrame* panel = Picture2[static_cast<size_t>(section)];
        panel->move(0, top);
        panel->show();
        // Heights of 100 and 60 put the second section at 100 and give a total of 160.
        top += panel->height();
    }
    m_stack = sections;
    Picture2[0]->resize(Picture2[0]->width(), top);
}

void frmDrawingToolOptions::SetColorLabels(int32_t foreColor, int32_t fillColor, int32_t fillColorProperty) {
    SetForeColorLabel(foreColor);
    SetFillColorLabel(fillColor, fillColorProperty);
}

namespace {

// A swatch in the colour, or in the button face for a mixed value (-1).
void showSwatch(QLabel* swatch, int32_t colour) {
    QPalette colours = swatch->palette();
    // QColor is built from the number only when it is not negative; a mixed value takes the
    // style's button colour.
    colours.setColor(QPalette::Window, colour < 0 ? swatch->style()->standardPalette().color(QPalette::Button)
                                                  : shell::QtColour(colour));
    swatch->setPalette(colours);
}

} // namespace

void frmDrawingToolOptions::SetForeColorLabel(int32_t foreColor) { showSwatch(picColor[0], foreColor); }

void frmDrawingToolOptions::SetFillColorLabel(int32_t fillColor, int32_t fillColorProperty) {
    // Any value but 1 hides the fill colour's panel and blanks its swatch. The click handlers pass
    // 1, having tested the kind already.
    SSPanel1[2]->setVisible(fillColorProperty == 1);
    showSwatch(picColor[1], fillColorProperty == 1 ? fillColor : -1);
}

void frmDrawingToolOptions::SetAllLineStyleOptionsEnable(int32_t setType) {
    for (QRadioButton* option : optLine) option->setEnabled(setType != 0);
}

void frmDrawingToolOptions::ClearAllLineStyleOptions() {
    // Goes through setOptionChecked because a plain setChecked(false) could not clear the last
    // option of an exclusive group.
    for (QRadioButton* option : optLine) setOptionChecked(option, false);
}

void frmDrawingToolOptions::SetPasteMenuEnable() {
    // Pasting needs copied data and no active tool. Row 2 is the paste row, as in kRowCommands.
    const bool usable = Program().session.CopyDataKind > 0 && !toolActive();
    ribMenu[2]->setEnabled(usable);
    pnlMenu[2]->setEnabled(usable);
    pnlMenuBackground[2]->setEnabled(usable);
}

void frmDrawingToolOptions::SetSizeButtonMainImages(int32_t objectType, int32_t enableType, int32_t objectProportional) {
    int32_t picture = drawing_options::kBoxPicture;
    // The order decides: disabled comes before proportional, and proportional before line.
    if (enableType == 0) picture = drawing_options::kDisabledPicture;
    else if (objectProportional == kCornerLayout) picture = drawing_options::kProportionalPicture;
    else if (objectType == tr10::kObjectLine) picture = drawing_options::kLineFirstPointPicture;
    imgMainResize[0]->setPixmap(drawing_options::SizeMainPicture(picture, true));
    // For a line each picture stands for one end, so the second one switches to the other point;
    // other kinds use the same picture in both places, large and then small.
    if (picture == drawing_options::kLineFirstPointPicture) picture = drawing_options::kLineSecondPointPicture;
    imgMainResize[1]->setPixmap(drawing_options::SizeMainPicture(picture, false));
}

void frmDrawingToolOptions::SetSizeButtonPositions(int32_t objectEnabled, int32_t objectProportional,
                                                   bool forceUpdate) {
    // Nothing is moved unless the enabled state or the layout differs from the last run.
    if (!forceUpdate && objectEnabled == m_sizeEnabled && objectProportional == m_sizeProportional) return;
    m_sizeEnabled = objectEnabled;
    m_sizeProportional = objectProportional;
    for (int32_t i = 0; i < 8; ++i) {
        QToolButton* button = ribSize[static_cast<size_t>(i)];
        // The picture's geometry is used as the button's position, so both must have the same
        // parent, and the picture must already be in its place.
        button->move(sizeButtonPlace(imgMainResize[i < 4 ? 0 : 1]->geometry(), i, objectProportional));
        button->setToolTip(objectProportional == kCornerLayout ? QString() : QString(kSideTips[i]));
    }
}

void frmDrawingToolOptions::SetSizeButtonImages(int32_t setType, bool forceUpdates) {
    if (!forceUpdates && setType == m_sizeImagesType) return;
    m_sizeImagesType = setType;
    for (int32_t i = 0; i < 8; ++i) {
        QIcon icon;
        // Both looks go into one icon, so enabling or disabling a button later needs no new
        // picture.
        icon.addPixmap(drawing_options::SizeArrowPicture(sizeArrow(i, setType), true), QIcon::Normal);
        icon.addPixmap(drawing_options::SizeArrowPicture(sizeArrow(i, setType), false), QIcon::Disabled);
        ribSize[static_cast<size_t>(i)]->setIcon(icon);
    }
}
