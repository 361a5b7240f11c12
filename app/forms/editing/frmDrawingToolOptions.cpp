// The Drawing Tool Options window: its controls, the scrolling stack of
// sections, its start-up set-up, its skin and its window events.

#include "app/forms/editing/frmDrawingToolOptions.h"

#include "app/base/app_message_box.h"
#include "app/base/fonts.h"
#include "app/base/program_state.h"
#include "app/base/single_byte_box.h"
#include "app/base/twips.h"
#include "app/forms/editing/drawing_box.h"
#include "app/forms/editing/drawing_option_pictures.h"
#include "app/forms/editing/font_list_item.h"
#include "app/forms/editing/line_shape.h"
#include "platform/user/windows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <exception>

namespace {

using shell::Program;

// Sizes in pixels; the window's client is 2610 twips wide, the stack 2355.
constexpr int kClientWidth = 2610 / shell::TwipsPerPixel;
// At 15 twips a pixel the stack is 157 wide and the client 174, which leaves 17 pixels for the
// scroll bar. The fixed pixel positions in the sections below count on this width.
constexpr int kStackWidth = 2355 / shell::TwipsPerPixel;
constexpr int kStackDesignHeight = 600 / shell::TwipsPerPixel;
constexpr int kScrollBarTop = 30 / shell::TwipsPerPixel;
constexpr int kSmallestClientHeight = 750 / shell::TwipsPerPixel;
constexpr int kRowHeight = 18;
constexpr int kRowButtonSide = 18;
constexpr int kArrowButtonSide = 17;
constexpr int kSizePictureSide = 32;
constexpr int kHoverInterval = 100;
// In milliseconds, as is the hover interval above.
constexpr int kTextEnterDelay = 500;

// Captions and icons are matched by position, so a change of order must be made in both arrays.
const char* const kMenuCaptions[] = {"Cu&t", "Copy", "Paste", "Delete", "Save as Template..."};
const char* const kMenuIcons[] = {"edit-cut", "edit-copy", "edit-paste", "edit-delete", "document-save-as"};
const char* const kMoveCaptions[] = {"Move Object Up", "Move Object Down", "Move Object To The Left",
                                     "Move Object To The Right"};
// Same order as kMoveCaptions; buildSelectionSection reads both with one index.
const drawing_options::ArrowDirection kMoveArrows[] = {
    drawing_options::ArrowDirection::Up, drawing_options::ArrowDirection::Down, drawing_options::ArrowDirection::Left,
    drawing_options::ArrowDirection::Right};

// Gives names in the form of a control array element, such as "ribMenu(3)".
QString indexed(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

// Returns the widget with its own type, so that creating, naming and placing fit in one
// assignment. The geometry is relative to the widget's parent.
template <class Widget>
Widget* placed(Widget* widget, const QString& name, const QRect& geometry) {
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

QLabel* caption(QWidget* parent, const QString& text, int left, int top, int width = 150) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(left, top, width, 15);
    return label;
}

QToolButton* captionButton(QWidget* parent, const QString& name, const QString& text, const QRect& geometry) {
    auto* button = placed(new QToolButton(parent), name, geometry);
    button->setText(text);
    button->setAutoRaise(true);
    return button;
}

// The button is put at the parent's corner; the caller has to move it to its real place.
QToolButton* arrowButton(QWidget* parent, const QString& name, const QString& tip) {
    auto* button = placed(new QToolButton(parent), name, QRect(0, 0, kArrowButtonSide, kArrowButtonSide));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

// Sections are created at the top left of their parent, all as wide as the stack; their vertical
// places come from stacking them later.
QFrame* sectionPanel(QWidget* parent, int32_t index, int height) {
    return placed(new QFrame(parent), indexed("Picture2", index), QRect(0, 0, kStackWidth, height));
}

// The wheel over the window (but over a control that takes it itself) or
// over its scroll bar scrolls the sections three rows a notch.
class SectionWheel : public QObject {
public:
    SectionWheel(QScrollBar* bar, QObject* parent) : QObject(parent), m_bar(bar) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Wheel) return false;
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        // One notch of 120 gives 120 * 3 * 18 / 120 = 54 pixels, and turning away from the user
        // lowers the value. Multiplying before dividing keeps the small steps of fine wheels: 40
        // gives 18. setValue holds the result within the bar's range, so no check is needed at
        // either end.
        m_bar->setValue(m_bar->value() - delta * kWheelRows * kRowHeight / kWheelNotch);
        // Marks the event as handled, so that the scroll bar does not scroll a second time by its
        // own rule.
        return true;
    }

private:
    static constexpr int kWheelRows = 3;
    static constexpr int kWheelNotch = 120;
    QScrollBar* m_bar;
};

// Returns a reference into the program's table, so assigning to its fields changes the stored
// placement directly.
shell::ToolWindowPlace& placement() { return Program().tables.ToolWindowPlacement[shell::kDrawingOptionsWindow]; }

// Runs one step of the start-up set-up; a failure is reported and the set-up goes on.
void initializeStep(const std::function<void()>& step) {
    // Only exceptions derived from std::exception are caught; anything else leaves the set-up.
    try {
        step();
    } catch (const std::exception& error) {
        shell::AppMsgBox("The error " + QString::fromUtf8(error.what()) +
                             " occured while initializing the drawing options window",
                         platform::user::MB_ICONASTERISK);
    }
}

} // namespace

// The controls must exist before they are connected and before a resize event arrives, since the
// layout uses Picture2[0] and VScroll1 without a check. The font is replaced once the children are
// there. The window enters the program's slot last, so others find it only when it is complete.
frmDrawingToolOptions::frmDrawingToolOptions(QWidget* owner) : QWidget(owner, Qt::Tool) {
    setObjectName("frmDrawingToolOptions");
    setWindowTitle("Drawing Tool Options");
    // Shown as the tool or the selection changes, it leaves the pane active.
    setAttribute(Qt::WA_ShowWithoutActivating);
    QFont designFont(QStringLiteral("MS Sans Serif"));
    designFont.setPointSizeF(8.25);
    setFont(designFont);
    m_handle = platform::user::registerWindow(
        std::make_unique<platform::user::Window>(platform::user::WindowKind::TopLevel));
    buildControls();
    connectControls();
    auto* wheel = new SectionWheel(VScroll1, this);
    installEventFilter(wheel);
    VScroll1->installEventFilter(wheel);
    keepFixedWidth();
    shell::ReplaceFormFont(this, QStringLiteral("MS Sans Serif"), Program().fonts.InterfaceFont);
    hide();
    Program().windows.DrawingOptionsWindow = this;
}

// Ends both registrations made by the constructor, the slot in the program's windows and the
// platform handle.
frmDrawingToolOptions::~frmDrawingToolOptions() {
    shell::LeaveSlot(Program().windows.DrawingOptionsWindow, this);
    platform::user::unregisterWindow(m_handle);
}

// The user cannot drag the width: the client keeps its 2610 twips.
void frmDrawingToolOptions::keepFixedWidth() {
    setFixedWidth(kClientWidth);
    // The height stays free above this minimum.
    setMinimumHeight(kSmallestClientHeight);
}

// Picture2[0] comes first because the sections are created as its children. Scrolling moves this
// one frame and carries the sections along, while the scroll bar and ssframe1 belong to the window
// and stay in place.
void frmDrawingToolOptions::buildControls() {
    Picture2[0] = placed(new QFrame(this), indexed("Picture2", 0), QRect(0, 0, kStackWidth, kStackDesignHeight));
    VScroll1 = placed(new QScrollBar(Qt::Vertical, this), "VScroll1",
                      QRect(kStackWidth, kScrollBarTop, kClientWidth - kStackWidth, kSmallestClientHeight));
    buildSelectionSection();
    buildGridSection();
    buildColourSection();
    buildFillSection();
    buildLineSection();
    buildTextSection();
    ssframe1 = placed(new QFrame(this), "ssframe1", QRect(0, 0, kStackWidth, 40));
    caption(ssframe1, "No Object(s) Selected", 4, 12);
    ssframe1->hide();
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // This timer repeats once started, whereas tmrTextEnter fires once per start. Neither is
    // started here.
    Timer1->setInterval(kHoverInterval);
    tmrTextEnter = new QTimer(this);
    tmrTextEnter->setObjectName("tmrTextEnter");
    tmrTextEnter->setInterval(kTextEnterDelay);
    tmrTextEnter->setSingleShot(true);
}

// Lays out five rows, each an icon button beside a caption panel, and moves the caller's top past
// them: from 2 to 2 + 5 * 18 = 92.
void frmDrawingToolOptions::buildCommandRows(QFrame* section, int& top) {
    for (int i = 0; i < 5; ++i) {
        pnlMenuBackground[i] = placed(new QFrame(section), indexed("pnlMenuBackground", i),
                                      QRect(2, top, kRowButtonSide + 3, kRowHeight));
        ribMenu[i] = placed(new QToolButton(pnlMenuBackground[i]), indexed("ribMenu", i),
                            QRect(0, 0, kRowButtonSide, kRowButtonSide));
        ribMenu[i]->setIcon(QIcon::fromTheme(QLatin1String(kMenuIcons[i])));
        ribMenu[i]->setAutoRaise(true);
        pnlMenu[i] = placed(new QFrame(section), indexed("pnlMenu", i),
                            QRect(kRowButtonSide + 5, top, kStackWidth - kRowButtonSide - 7, kRowHeight));
        pnlMenu[i]->setAutoFillBackground(true);
        // The ampersand is taken out because a label without a buddy would show it as a character:
        // "Cu&t" becomes "Cut".
        lblMenu[i] = new QLabel(QString(kMenuCaptions[i]).remove('&'), pnlMenu[i]);
        lblMenu[i]->setGeometry(4, 1, pnlMenu[i]->width() - 6, kRowHeight - 2);
        top += kRowHeight;
    }
}

// Reserves room for two pictures with a 17 pixel arrow on each side. The pictures start at 6 + 17
// = 23 and 84 + 17 = 101. The eight arrows are only created here, still at the section's corner
// and without icon or tip.
void frmDrawingToolOptions::buildSizeButtons(QFrame* section, int& top) {
    caption(section, "Size", 4, top);
    top += 16;
    for (int i = 0; i < 2; ++i) {
        const int left = 6 + i * 78 + kArrowButtonSide;
        imgMainResize[i] = placed(new QLabel(section), indexed("imgMainResize", i),
                                  QRect(left, top + kArrowButtonSide, kSizePictureSide, kSizePictureSide));
    }
    for (int i = 0; i < 8; ++i) ribSize[i] = arrowButton(section, indexed("ribSize", i), QString());
    // The picture, an arrow above and below it and a gap of 4: 32 + 34 + 4 = 70.
    top += kSizePictureSide + 2 * kArrowButtonSide + 4;
}

// Here top is a running position that each group moves down by its own height, so a new group
// shifts those after it without further changes. The section starts with height 0 because its real
// height is known only at the end.
void frmDrawingToolOptions::buildSelectionSection() {
    QFrame* section = Picture2[kSelectionSection] = sectionPanel(Picture2[0], kSelectionSection, 0);
    int top = 2;
    buildCommandRows(section, top);
    top += 4;
    ribNextObject[0] = captionButton(section, indexed("ribNextObject", 0), "Move To Next Object",
                                     QRect(2, top, kStackWidth - 4, 20));
    ribNextObject[1] = captionButton(section, indexed("ribNextObject", 1), "Move To Previous Object",
                                     QRect(2, top + 21, kStackWidth - 4, 20));
    top += 43;
    chkVisible = placed(new QCheckBox("Visible", section), "chkVisible", QRect(4, top, 70, 17));
    chkTextboxes = placed(new QCheckBox("Text Boxes", section), "chkTextboxes", QRect(76, top, 80, 17));
    top += 20;
    caption(section, "Order", 4, top);
    ribZorder[0] = captionButton(section, indexed("ribZorder", 0), "Move To Top", QRect(2, top + 16, kStackWidth - 4, 20));
    ribZorder[1] =
        captionButton(section, indexed("ribZorder", 1), "Move To Bottom", QRect(2, top + 37, kStackWidth - 4, 20));
    top += 61;
    buildSizeButtons(section, top);
    caption(section, "Position", 4, top);
    for (int i = 0; i < 4; ++i) {
        ribMove[i] = arrowButton(section, indexed("ribMove", i), kMoveCaptions[i]);
        ribMove[i]->setGeometry(8 + i * 36, top + 16, 32, 20);
        QIcon arrow(drawing_options::SizeArrowPicture(kMoveArrows[i], true));
        // The second picture is used while the button is disabled; without it Qt would derive a
        // greyed one from the first.
        arrow.addPixmap(drawing_options::SizeArrowPicture(kMoveArrows[i], false), QIcon::Disabled);
        ribMove[i]->setIcon(arrow);
    }
    top += 40;
    chkGroup = placed(new QCheckBox("Grouped", section), "chkGroup", QRect(4, top, 76, 17));
    chkLocked = placed(new QCheckBox("Locked", section), "chkLocked", QRect(82, top, 70, 17));
    // With the present groups top ends at 346, which makes the section 366 pixels high.
    section->resize(kStackWidth, top + 20);
}

void frmDrawingToolOptions::buildGridSection() {
    QFrame* section = Picture2[kGridSection] = sectionPanel(Picture2[0], kGridSection, 40);
    chkLockToGrid[0] = placed(new QCheckBox("Anchor To The Grid", section), indexed("chkLockToGrid", 0),
                              QRect(4, 2, 150, 17));
    chkLockToGrid[1] = placed(new QCheckBox("Auto Adjust The Size", section), indexed("chkLockToGrid", 1),
                              QRect(4, 20, 150, 17));
}

void frmDrawingToolOptions::buildColourSection() {
    QFrame* section = Picture2[kColourSection] = sectionPanel(Picture2[0], kColourSection, 74);
    Picture1 = new DrawingBox(indexed("Picture1", 0), section);
    Picture1->setGeometry(4, 2, 142, 40);
    // The first caption is a filler, because the panels count from 1. The swatches count from 0,
    // so panel 1, the border, holds picColor[0] and panel 2, the fill, holds picColor[1].
    const char* const captions[] = {"", "Border:", "Fill:"};
    for (int i = 1; i <= 2; ++i) {
        SSPanel1[i] = placed(new QFrame(section), indexed("SSPanel1", i), QRect(4 + (i - 1) * 76, 46, 72, 22));
        SSPanel1[i]->setFrameShape(QFrame::Panel);
        SSPanel1[i]->setFrameShadow(QFrame::Sunken);
        lblPanelCaption[i] = caption(SSPanel1[i], captions[i], 3, 3, 42);
        picColor[i - 1] = placed(new QLabel(SSPanel1[i]), indexed("picColor", i - 1), QRect(48, 3, 20, 16));
        picColor[i - 1]->setAutoFillBackground(true);
        picColor[i - 1]->setFrameShape(QFrame::Box);
    }
}

void frmDrawingToolOptions::buildFillSection() {
    QFrame* section = Picture2[kFillSection] = sectionPanel(Picture2[0], kFillSection, 38);
    caption(section, "Background", 4, 2);
    optFillType[0] = placed(new QRadioButton("Transparent", section), indexed("optFillType", 0), QRect(8, 18, 80, 17));
    optFillType[1] = placed(new QRadioButton("Solid", section), indexed("optFillType", 1), QRect(92, 18, 60, 17));
    // Radio buttons with one parent normally exclude each other. With this off, both can be
    // unchecked at once, but checking one no longer clears the other, so the code that sets them
    // must do that.
    for (QRadioButton* option : optFillType) option->setAutoExclusive(false);
}

void frmDrawingToolOptions::buildLineSection() {
    // The caption's 18 pixels, five rows of 18 and a margin of 4 give 112.
    QFrame* section = Picture2[kLineSection] = sectionPanel(Picture2[0], kLineSection, 18 + 5 * 18 + 4);
    caption(section, "Line Style", 4, 2);
    for (int i = 0; i < 5; ++i) {
        const QRect option(8, 18 + i * 18, 18, 17);
        optLine[i] = placed(new QRadioButton(section), indexed("optLine", i), option);
        optLine[i]->setAutoExclusive(false);
        Line1[i] = new LineShape(indexed("Line1", i), section);
        // Relies on the line styles being numbered without gaps from kSolid, in the order of the
        // options.
        Line1[i]->SetBorderStyle(LineShape::kSolid + i);
        // Centres the sample line on its option: the first one has top 18 and height 17, so the
        // line lies at 18 + 8 = 26. It runs from 31, just right of the button, to 8 pixels before
        // the section's edge.
        const int middle = option.top() + option.height() / 2;
        Line1[i]->SetEnds(QPoint(option.left() + 23, middle), QPoint(kStackWidth - 8, middle));
    }
}

void frmDrawingToolOptions::buildTextSection() {
    QFrame* section = Picture2[kTextSection] = sectionPanel(Picture2[0], kTextSection, 240);
    caption(section, "Text", 4, 2);
    Text1 = placed(new shell::SingleByteTextEdit(section), "Text1", QRect(4, 18, kStackWidth - 8, 50));
    caption(section, "Font", 4, 72);
    // Both lists take the same place, so only one may be visible. The second is the one shown, and
    // it alone gets the delegate that draws the TrueType mark.
    for (int i = 0; i < 2; ++i) {
        cmbTextFont[i] = placed(new QComboBox(section), indexed("cmbTextFont", i), QRect(4, 88, kStackWidth - 8, 22));
    }
    cmbTextFont[1]->setItemDelegate(new FontListItemDelegate(cmbTextFont[1]));
    cmbTextFont[0]->hide();
    lblTextSize = caption(section, "Size", 4, 114, 50);
    cmbTextSize = placed(new QComboBox(section), indexed("cmbTextSize", 0), QRect(4, 130, 60, 22));
    caption(section, "Options", 72, 114, 70);
    // Holds the addresses of the member pointers, so that the loop can assign the members
    // themselves. The word serves both as tip and as the end of the object name, as in
    // "ribTextBold".
    const std::pair<QToolButton**, const char*> styles[] = {
        {&ribTextBold, "Bold"}, {&ribTextItalic, "Italic"}, {&ribTextUnderline, "Underline"}};
    int left = 72;
    for (const auto& [button, name] : styles) {
        *button = placed(new QToolButton(section), QStringLiteral("ribText%1").arg(QLatin1String(name)),
                         QRect(left, 130, 22, 22));
        (*button)->setToolTip(QLatin1String(name));
        (*button)->setCheckable(true);
        left += 24;
    }
    ribTextBold->setIcon(QIcon(drawing_options::TextStylePicture(drawing_options::TextStyle::Bold, false)));
    ribTextItalic->setIcon(QIcon(drawing_options::TextStylePicture(drawing_options::TextStyle::Italic, false)));
    ribTextUnderline->setIcon(QIcon(drawing_options::TextStylePicture(drawing_options::TextStyle::Underline, false)));
    caption(section, "Horizontal Alignment", 4, 158);
    const char* const alignments[][3] = {{"Left", "Center", "Right"}, {"Top", "Center", "Bottom"}};
    // Left, middle and right option, each wide enough for its caption.
    const int lefts[] = {2, 48, 103}, widths[] = {46, 55, 54};
    for (int i = 0; i < 3; ++i) {
        optHAlign[i] = placed(new QRadioButton(alignments[0][i], section), indexed("optHAlign", i),
                              QRect(lefts[i], 174, widths[i], 17));
    }
    caption(section, "Vertical Alignment", 4, 196);
    // The vertical options need a parent of their own. Radio buttons sharing a parent exclude each
    // other, so in the section itself picking "Top" would clear the horizontal choice.
    picVerticalAlign = placed(new QFrame(section), "picVerticalAlign", QRect(0, 212, kStackWidth, 20));
    for (int i = 0; i < 3; ++i) {
        optVAlign[i] = placed(new QRadioButton(alignments[1][i], picVerticalAlign), indexed("optVAlign", i),
                              QRect(lefts[i], 1, widths[i], 17));
    }
}

// Each step runs on its own, so if filling the font list fails, for example, the sections are
// still stacked and laid out. The last step comes after the others because it measures the
// finished stack.
void frmDrawingToolOptions::InitializeFormAndControls() {
    initializeStep([this] {
        Picture2[0]->setGeometry(0, 0, kStackWidth, kStackDesignHeight);
        Picture2[0]->show();
        Picture2[kSelectionSection]->move(0, 0);
    });
    initializeStep([this] {
        // The layout is kept in a member, so that later code can use the same grid that is drawn
        // here.
        m_palette = shell::PaletteLayout{3, 3, 0, 16, 8, 2, 16, 1, 16, 1};
        shell::DrawColorPaletteGrid(Picture1->hDC(), m_palette);
        Picture1->Refresh();
    });
    initializeStep([this] {
        VScroll1->move(Picture2[0]->width(), kScrollBarTop);
        Text1->clear();
    });
    initializeStep([this] {
        // Emptied first, so that a repeated set-up does not list the fonts twice.
        cmbTextFont[1]->clear();
        shell::FillFontList(cmbTextFont[1]);
        cmbTextFont[1]->show();
        cmbTextFont[0]->hide();
    });
    initializeStep([this] {
        const bool several = GETTOTALDORESIZEFLAGSSET() > 1;
        const QString toolFont = Program().designInput.DrawingTool.FontName.trimmed();
        // With at most one object flagged the value is taken as 1, so the size list is usable even
        // without a font name. With several, -1 disables it, 1 enables it, and any other value
        // enables it only if the drawing tool names a font.
        const int32_t trueType = several ? GetTextBoxFontsTrueType() : 1;
        const bool sizeUsable = trueType != -1 && (!toolFont.isEmpty() || trueType == 1);
        lblTextSize->setEnabled(sizeUsable);
        cmbTextSize->setEnabled(sizeUsable);
        if (sizeUsable) FillFontSizeList(toolFont);
    });
    initializeStep([this] {
        // The grid and colour sections are not in this first stack.
        stackSections({kSelectionSection, kFillSection, kLineSection, kTextSection});
        LayoutOptionsScrollArea(1);
    });
}

// The window grows to show the whole stack of its page, as far as the
// screen's work area reaches, moving up where its bottom would leave it; on
// a screen too small the scroll bar and the wheel reach the rest. It never
// shrinks: a window the user made taller stays so.
void frmDrawingToolOptions::showWholeStack() {
    const QRect room = screen()->availableGeometry();
    const int frame = frameGeometry().height() - height();
    // The title bar and borders need room too. With a work area 600 high and a frame of 30, a
    // stack of 700 gets a client of 570; with 1040 it gets its full 700.
    const int grown = std::min(Picture2[0]->height(), room.height() - frame);
    if (grown <= height()) return;
    resize(width(), grown);
    const int beyond = frameGeometry().bottom() - room.bottom();
    // Moves up by just the part that sticks out, but not above the top of the work area, so the
    // title bar stays within reach.
    if (beyond > 0) move(x(), std::max(room.top(), frameGeometry().top() - beyond));
}

// Fits the scroll bar to the window and the stack and records the window's size. It must run after
// either height changes, or the bar's range no longer matches what is hidden.
void frmDrawingToolOptions::LayoutOptionsScrollArea(int32_t initial) {
    // A resize can bring resizeEvent back into this method; that ends there, since the height is
    // then no longer below the minimum.
    if (height() < kSmallestClientHeight) resize(width(), kSmallestClientHeight);
    VScroll1->setGeometry(Picture2[0]->width(), 0, kClientWidth - Picture2[0]->width(), height());
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(25);
    // The part of the stack that does not fit is exactly the scroll range: a stack of 500 in a
    // window of 300 gives values from 0 to 200.
    const int overflow = Picture2[0]->height() - height();
    if (overflow <= 0) {
        // With initial at 0, a bar that is still scrolled is not disabled here. The new maximum of
        // 0 pulls its value back to 0, and scrollSections disables the bar when it gets that
        // value.
        if (initial != 0 || VScroll1->value() == 0) VScroll1->setEnabled(false);
        VScroll1->setMaximum(0);
    } else {
        VScroll1->setMaximum(overflow);
        VScroll1->setEnabled(true);
    }
    // The window's own size, which placing it gives back; its frame's corner is kept on moves.
    placement().width = shell::PixelsToTwips(width());
    // Every layout overwrites the stored size. PlaceDrawingOptionsWindow therefore works on a copy
    // of the entry, so that its own moving and resizing cannot change the values it is still
    // reading.
    placement().height = shell::PixelsToTwips(height());
}

void frmDrawingToolOptions::scrollSections(int value) {
    // A value of 54 puts the stack's top 54 pixels above the window's, which brings the lower
    // sections into view.
    Picture2[0]->move(0, -value);
    Picture2[0]->update();
    if (value == 0 && Picture2[0]->height() <= height()) VScroll1->setEnabled(false);
}

void frmDrawingToolOptions::ApplySkin() {
    // Without a loaded skin the colours stay as they are, and the menu lines are not reset either.
    if (!Program().skin.SkinLoaded) return;
    const QColor background = shell::SkinColour(0);
    std::vector<QWidget*> painted = {ssframe1, picVerticalAlign};
    // The sections are named one by one because the loop below leaves out the direct children of
    // Picture2[0]. Entries that are null are skipped when painting.
    for (int32_t section : {1, 2, 3, 4, 5, 7}) painted.push_back(Picture2[section]);
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (widget != VScroll1 && widget != Text1 && widget->parentWidget() != Picture2[0]) painted.push_back(widget);
    }
    for (QWidget* widget : painted) {
        // The palette grid and the two swatches show drawing colours, which the skin must not
        // cover.
        if (widget == nullptr || widget == Picture1 || widget == picColor[0] || widget == picColor[1]) continue;
        // Changing a copy of the widget's own palette keeps its other roles, such as the text
        // colour.
        QPalette colours = widget->palette();
        colours.setColor(QPalette::Window, background);
        colours.setColor(QPalette::Button, background);
        widget->setPalette(colours);
        widget->setAutoFillBackground(true);
    }
    ResetAllMenuLines();
}

// Ignoring the event keeps the window alive, so the pointer in the program's slot stays valid and
// the window can be shown again. The stored state ends up the same as after
// DrawingOptionsAction::Hide.
void frmDrawingToolOptions::closeEvent(QCloseEvent* event) {
    event->ignore();
    hide();
    placement().visible = 0;
}

// Stores the corner of the frame, not of the client area, because move() places a top-level window
// by its frame. With the client's corner the window would slip by the height of its title bar each
// time it was placed again.
void frmDrawingToolOptions::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    placement().left = shell::PixelsToTwips(frameGeometry().left());
    placement().top = shell::PixelsToTwips(frameGeometry().top());
}

void frmDrawingToolOptions::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutOptionsScrollArea(1);
}

void frmDrawingToolOptions::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The event comes both when the window gains and when it loses the activation; the second test
    // leaves only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        if (shell::SymbolLibraryTool* library = Program().windows.SymbolLibrary) library->ResetToolTip();
    }
}
