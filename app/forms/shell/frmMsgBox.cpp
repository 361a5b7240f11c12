// The message window's layout: every size is in pixels and follows from the
// text, the icon and the number of buttons.

#include "app/forms/shell/frmMsgBox.h"

#include "app/base/fonts.h"
#include "app/base/paste_guard.h"
#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "platform/user/message_box.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QColor>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QStyle>
#include <QTextBlock>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

namespace {

using namespace platform::user;

// Turns a message, a style word and an optional check box text into a fixed-size window, and
// records how it was closed. Setup works in a set order: the icon gives the text's left edge, the
// buttons give the row width that bounds the text, the text gives the panel's size, and the panel
// gives the window's. m_command1 and m_buttonCodes run in parallel, so one index names both a
// button and its answer. Clicks and Escape end in accept, the close box in reject, and the result
// stays in the PRV_ fields.
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;
constexpr int kButtonRowFromBottom = 33;
constexpr int kIconSize = 32;
constexpr QPoint kIconPlace{12, 11};
constexpr int kIconToText = 25;
constexpr int kTextLeftWithoutIcon = 10;
constexpr int kTextRightMargin = 12;
constexpr int kNarrowestRow = 250;
constexpr int kWidestRow = 400;
constexpr int kPictureMargin = 15;
constexpr int kTextTop = 15;
constexpr int kPictureBelowText = 20;
constexpr int kLowestPicture = 75;
constexpr int kCheckBoxLeft = 20;
constexpr int kCheckBoxAboveButtons = 12;
// Inside the frame, the panel keeps its margin on the left and right, and
// the button row (and the check box) take this much below it.
constexpr int kBelowPanel = 70;
constexpr int kBelowPanelWithCheckBox = 90;

// The & marks the Alt key letter. A lone Ok has none, and the two "To All" captions use their
// second letters, E and O, so that they do not clash with Yes and No. A code without a case of its
// own gets the last caption.
QString captionOf(int32_t code, uint32_t style) {
    switch (code) {
    case IDOK: return (style & kButtonsMask) == MB_OK ? QStringLiteral("Ok") : QStringLiteral("&Ok");
    case IDCANCEL: return QStringLiteral("&Cancel");
    case IDABORT: return QStringLiteral("&Abort");
    case IDRETRY: return QStringLiteral("&Retry");
    case IDIGNORE: return QStringLiteral("&Ignore");
    case IDYES: return QStringLiteral("&Yes");
    case IDNO: return QStringLiteral("&No");
    case IDYESTOALL: return QStringLiteral("Y&es To All");
    default: return QStringLiteral("N&o To All");
    }
}

QStyle::StandardPixmap standardIconOf(uint32_t style) {
    switch (style & kIconMask) {
    case MB_ICONHAND: return QStyle::SP_MessageBoxCritical;
    case MB_ICONQUESTION: return QStyle::SP_MessageBoxQuestion;
    case MB_ICONEXCLAMATION: return QStyle::SP_MessageBoxWarning;
    // MB_ICONASTERISK lands here; placeIcon asks hasIcon first, so a style without an icon does
    // not get this far.
    default: return QStyle::SP_MessageBoxInformation;
    }
}

bool hasIcon(uint32_t style) {
    // The icon field is one number, not a set of flags: in the Windows values exclamation (0x30)
    // has the bits of both hand (0x10) and question (0x20), so the masked field is compared whole.
    const uint32_t icon = style & kIconMask;
    return icon == MB_ICONHAND || icon == MB_ICONQUESTION || icon == MB_ICONEXCLAMATION || icon == MB_ICONASTERISK;
}

int indexOf(const std::vector<int32_t>& codes, int32_t code) {
    return static_cast<int>(std::find(codes.begin(), codes.end(), code) - codes.begin());
}

} // namespace

frmMsgBox::frmMsgBox(QWidget* parent)
    : QDialog(parent),
      m_check1(new QCheckBox(this)),
      m_picture1(new QWidget(this)),
      m_text1(new shell::PasteGuarded<QTextEdit>(m_picture1)),
      m_image1(new QLabel(m_picture1)) {
    setObjectName("frmMsgBox");
    QFont designFont(QStringLiteral("MS Sans Serif"));
    designFont.setPointSizeF(8.25);
    setFont(designFont);
    m_check1->setObjectName("Check1");
    m_picture1->setObjectName("Picture1");
    m_text1->setObjectName("Text1");
    m_image1->setObjectName("Image1");
    m_picture1->setAutoFillBackground(true);
    m_text1->setReadOnly(true);
    m_text1->setFrameShape(QFrame::NoFrame);
    m_text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text1->setLineWrapMode(QTextEdit::FixedPixelWidth);
    m_text1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // With no document margin, the width and height worked out in layOutText belong to the text
    // alone; a margin would narrow the lines and wrap the widest one.
    m_text1->document()->setDocumentMargin(0);
    m_image1->hide();
    // createButtons reuses button 0 through front(), so it has to exist before the first Setup.
    addButton(IDOK, QStringLiteral("Ok"));
    // The clicked signal comes from a click and not from setChecked, so the value Setup stores
    // stays as passed until the user changes it.
    connect(m_check1, &QCheckBox::clicked, this, [this](bool checked) { PRV_CheckValue = checked ? 1 : 0; });
    // The window's load: the interface font replaces the design font and the window wears the skin.
    shell::ReplaceFormFont(this, QStringLiteral("MS Sans Serif"), shell::Program().fonts.InterfaceFont);
    shell::SkinWindow(this);
}

frmMsgBox::~frmMsgBox() { shell::UnskinWindow(this); }

void frmMsgBox::Setup(const QString& msgText, uint32_t buttons, const QString& msgTitle, const QString& chkText,
                      int32_t chkValue) {
    PRV_Canceled = false;
    // No close-box answer is known until createButtons sets this again; reject leaves
    // PRV_ButtonClicked alone while it is negative.
    m_cancelButtonIndex = -1;
    const int textLeft = placeIcon(buttons);
    // Without a skin, the panel takes the plain look's colours for text. A sheet of the panel's own keeps
    // them over the sheets the window and its owner wear, which put their style's backs over a palette.
    const bool skinned = shell::Program().skin.SkinLoaded;
    const QColor back = skinned ? shell::SkinColour(2) : palette().color(QPalette::Base);
    const QColor text = skinned ? shell::SkinColour(3) : palette().color(QPalette::Text);
    // The sheet finds its widgets by the object names given in the constructor, so renaming either
    // one there would lose its colours.
    m_picture1->setStyleSheet(QStringLiteral("#Picture1, #Text1 { background-color: %1; color: %2; }")
                                  .arg(back.name(), text.name()));
    setUpCheckBox(chkText, chkValue);
    // Comes before the text, whose width limits depend on how many buttons there are.
    createButtons(buttons);
    layOutText(msgText, textLeft);
    setWindowTitle(msgTitle.trimmed());
    sizeWindowAndPlaceControls();
}

void frmMsgBox::Command1_Click(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_buttonCodes.size()) return;
    // The button closes the window through accept whatever it means, No and Cancel included, so
    // the answer is in PRV_ButtonClicked and not in the dialog's result.
    PRV_ButtonClicked = m_buttonCodes[static_cast<size_t>(index)];
    accept();
}

void frmMsgBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Both the index, 0 at first, and button 0 exist from construction, so this also holds for a
    // window shown without Setup.
    m_command1[static_cast<size_t>(m_defaultButtonIndex)]->setFocus();
}

void frmMsgBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Escape is taken before QDialog sees it, because QDialog would call reject and mark the
        // window as canceled. Clicking the button instead gives its code as an ordinary answer.
        m_command1[static_cast<size_t>(m_escapeButtonIndex)]->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmMsgBox::reject() {
    PRV_Canceled = true;
    if (m_cancelButtonIndex >= 0) PRV_ButtonClicked = m_buttonCodes[static_cast<size_t>(m_cancelButtonIndex)];
    QDialog::reject();
}

// Returns where the text starts: right of the icon, or near the panel's edge.
int frmMsgBox::placeIcon(uint32_t messageStyle) {
    if (!hasIcon(messageStyle)) {
        m_image1->hide();
        return kTextLeftWithoutIcon;
    }
    m_image1->setPixmap(style()->standardIcon(standardIconOf(messageStyle), nullptr, this).pixmap(kIconSize, kIconSize));
    m_image1->setGeometry(QRect(kIconPlace, QSize(kIconSize, kIconSize)));
    m_image1->show();
    // The icon covers x from 12 to 44 and the text starts at 32 + 25 = 57, which leaves 13 pixels
    // between them.
    return kIconSize + kIconToText;
}

void frmMsgBox::setUpCheckBox(const QString& text, int32_t value) {
    // Stored before the text is looked at, so a window without a check box still hands back the
    // value it was given.
    PRV_CheckValue = value;
    if (text.trimmed().isEmpty()) {
        m_check1->hide();
        m_check1->setText({});
        return;
    }
    m_check1->setText(text);
    m_check1->setChecked(value != 0);
    // sizeWindowAndPlaceControls places the box by its height, so it must have its final size
    // first.
    m_check1->adjustSize();
    m_check1->show();
}

void frmMsgBox::addButton(int32_t code, const QString& caption) {
    const int index = static_cast<int>(m_command1.size());
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QStringLiteral("Command1(%1)").arg(index));
    button->resize(kButtonWidth, kButtonHeight);
    // The index is captured by value and stays right because createButtons removes buttons only
    // from the end.
    connect(button, &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
    shell::SkinWindow(button);
    m_command1.push_back(button);
    m_buttonCodes.push_back(code);
}

// Button 0 is always there; the others are made as the set needs them.
void frmMsgBox::createButtons(uint32_t style) {
    const ButtonSet set = buttonSetOf(style);
    // Back to button 0 alone, so that a second Setup does not add to the first one's row. Both
    // vectors shrink together to keep their indexes matched.
    while (m_command1.size() > 1) {
        delete m_command1.back();
        m_command1.pop_back();
        m_buttonCodes.pop_back();
    }
    m_command1.front()->setText(captionOf(set.buttons.front(), style));
    // Button 0 outlives each Setup and may still be the default from the last one.
    m_command1.front()->setDefault(false);
    m_buttonCodes.front() = set.buttons.front();
    for (size_t i = 1; i < set.buttons.size(); ++i) addButton(set.buttons[i], captionOf(set.buttons[i], style));
    m_escapeButtonIndex = indexOf(set.buttons, set.escapeButton);
    m_cancelButtonIndex = indexOf(set.buttons, set.closeButton);
    // Enter answers with the style's default button, never one it does not name.
    m_defaultButtonIndex = static_cast<int>(defaultButtonIndexOf(style));
    m_command1[static_cast<size_t>(m_defaultButtonIndex)]->setDefault(true);
}

int frmMsgBox::buttonRowWidth() const {
    const int count = static_cast<int>(m_command1.size());
    // Gaps lie only between buttons: three take 3 * 75 + 2 * 6 = 237 pixels.
    return count * kButtonWidth + (count - 1) * kButtonGap;
}

// The widest line's own width, kept between the narrowest and widest the
// button row allows; a longer text wraps at the widest.
int frmMsgBox::textWidthFor(const QString& text, int textLeft) const {
    const QFontMetricsF metrics(m_text1->font());
    qreal widest = 0;
    for (const QString& line : text.split('\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
    // Both limits are for the whole panel, less the space beside the text. With an icon and up to
    // three buttons the text gets 250 - 57 - 12 = 181 to 400 - 57 - 12 = 331 pixels; four buttons
    // (318) raise the lower limit to 249. Both use the same row width, so the lower never passes
    // the upper, as std::clamp requires.
    const int narrowest = std::max(buttonRowWidth(), kNarrowestRow) - textLeft - kTextRightMargin;
    const int widestAllowed = std::max(buttonRowWidth(), kWidestRow) - textLeft - kTextRightMargin;
    // Rounded up, since a width cut down to whole pixels could wrap the widest line.
    return std::clamp(static_cast<int>(std::ceil(widest)), narrowest, widestAllowed);
}

int frmMsgBox::lineCount() const {
    const QTextDocument* document = m_text1->document();
    int lines = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // A block is one paragraph of the message and may wrap into several lines, so counting
        // blocks would not do.
        lines += block.layout()->lineCount();
    }
    return lines;
}

void frmMsgBox::layOutText(const QString& text, int textLeft) {
    QString shown = text;
    // Pairs go first; otherwise each "\r\n" would become two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    const int width = textWidthFor(shown, textLeft);
    m_text1->setLineWrapColumnOrWidth(width);
    m_text1->setPlainText(shown);
    // The box is as high as its lines, laid out the way it shows them.
    const int height = static_cast<int>(std::ceil(m_text1->document()->documentLayout()->documentSize().height()));
    QTextOption option = m_text1->document()->defaultTextOption();
    // A message of one line is centred, a longer one is left-aligned. The lines are counted after
    // the size was asked for, which completes the layout at the new width.
    option.setAlignment(lineCount() == 1 ? Qt::AlignHCenter : Qt::AlignLeft);
    m_text1->document()->setDefaultTextOption(option);
    const int pictureHeight = std::max(kTextTop + height + kPictureBelowText, kLowestPicture);
    m_picture1->setGeometry(kPictureMargin, kPictureMargin, textLeft + width + kTextRightMargin, pictureHeight);
    m_text1->setGeometry(textLeft, (pictureHeight - height) / 2, width, height);
}

void frmMsgBox::sizeWindowAndPlaceControls() {
    const QRect picture = m_picture1->geometry();
    const int width = 2 * picture.left() + picture.width();
    // QRect::bottom() is top + height - 1, hence the + 1: a 75-pixel panel ends at 90 and the
    // window is 160 high, or 180 with the check box. isHidden is used because isVisible is false
    // for any child while the window itself is not shown.
    const int height = picture.bottom() + 1 + (m_check1->isHidden() ? kBelowPanel : kBelowPanelWithCheckBox);
    setFixedSize(width, height);
    const int buttonTop = height - kButtonRowFromBottom;
    int left = (width - buttonRowWidth()) / 2;
    for (QPushButton* button : m_command1) {
        button->move(left, buttonTop);
        left += kButtonWidth + kButtonGap;
    }
    m_check1->move(kCheckBoxLeft, buttonTop - kCheckBoxAboveButtons - m_check1->height());
}
