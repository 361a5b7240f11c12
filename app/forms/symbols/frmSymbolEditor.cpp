// The symbol editor's controls: the menus, the top band of names and
// readouts, the tool column, the ruler surface with the grid, the frame and
// picture boxes and the status line, each named and placed as designed.

#include "app/forms/symbols/frmSymbolEditor.h"

#include "app/base/drawn_icons.h"
#include "app/base/picture_box.h"
#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/base/twips.h"
#include "app/forms/symbols/symbols_windows.h"
#include "app/symbols/symbol_editor_limits.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace symbol_editor_controls {

// The window's client in twips; every place below is in pixels, measured
// from the top of the area under the menu bar.
constexpr int32_t kWindowWidth = 9705;
// At 15 twips to the pixel the client is 647 by 512 pixels; the status line ends at 488 and the
// right column at 639.
constexpr int32_t kWindowHeight = 7680;
// The menu bar is placed by hand as a plain child of the window, so each control placed directly
// on the window adds this height to its top.
constexpr int32_t kMenuHeight = 22;
constexpr int32_t kToolButtonSide = 26;
constexpr int32_t kToolBarButtonSide = 24;
// The tool column, the palette and the ruler surface start here, and the right column takes its
// places from it; the band above ends at 86.
constexpr int32_t kColumnTop = 94;
// The ruler surface keeps 15 pixels round the grid frame for the ticks and the markers.
constexpr int32_t kRulerMargin = 15;
constexpr int32_t kGridFrameSide = 311;
// 311 + 2 * 15 = 341 pixels. Placed at 72, the surface ends at 413, 8 pixels short of the right
// column.
constexpr int32_t kRulerSide = kGridFrameSide + 2 * kRulerMargin;
constexpr int32_t kScrollBarThickness = 12;
constexpr int32_t kMarkerSide = 12;
constexpr int32_t kSmallFrameSide = 33;
constexpr int32_t kRightColumnLeft = 421;
constexpr int32_t kRightColumnWidth = 218;

// One entry of the Edit menu. An empty shortcut means none, and separatorAfter closes a group with
// a line below the entry.
struct EditItem {
    const char* name;
    const char* caption;
    const char* shortcut;
    bool separatorAfter;
};
// A row's position becomes its index in mnuEditItem, for example 2 for Paste and 10 for Select
// All. A row put in between shifts the indexes of those after it, so code that uses the numbers
// must change too.
constexpr std::array<EditItem, frmSymbolEditor::kEditItems> kEditMenu = {{
    {"mnuEditCutObject", "Cu&t", "Ctrl+X", false},
    {"mnuEditCopyObject", "&Copy", "Ctrl+C", false},
    {"mnuEditPaste", "&Paste", "Ctrl+V", false},
    {"mnuEditDeleteObject", "&Delete", "Del", true},
    {"mnuEditMoveForward", "Move Object &Forward", "", false},
    {"mnuEditMoveBackward", "Move Object &Backward", "", true},
    {"mnuEditObjectCW", "Rotate &+90 Degrees", "", false},
    {"mnuEditObjectCCW", "Rotate &-90 Degrees", "", false},
    {"mnuEditFrameCW", "R&otate Frame +90 Degrees", "", false},
    {"mnuEditFrameCCW", "Ro&tate Frame -90 Degrees", "", true},
    {"mnuEditSelectAll", "Select &All", "Ctrl+A", true},
    {"mnuEditClearFrame", "Cl&ear Frame", "", true},
    {"mnuEditProperties", "Display P&roperties", "", false},
}};

// The toolbar's tips and theme icons by button; button 1 is the gap after
// Save. The frame's turns take other arrows than the object's.
struct ToolBarLook {
    // A null tip marks a gap: buildTopBand then makes no button and leaves a space.
    const char* tip;
    const char* icon;
};
constexpr std::array<ToolBarLook, frmSymbolEditor::kToolBarButtons> kToolBarLooks = {{
    {"Save Current Symbol", "document-save"},
    {nullptr, nullptr},
    {"Cut", "edit-cut"},
    {"Copy", "edit-copy"},
    {"Paste", "edit-paste"},
    {"Rotate Screen Clockwise 90 Degrees", "image-rotate-right-symbolic"},
    {"Rotate Screen Counterclockwise 90 Degrees", "image-rotate-left-symbolic"},
    {"Rotate Object Clockwise 90 Degrees", "object-rotate-right"},
    {"Rotate Object Counterclockwise 90 Degrees", "object-rotate-left"},
}};

// The tool buttons' tips by tool, and the tools top to bottom in the column.
constexpr std::array<const char*, frmSymbolEditor::kTools> kToolTips = {
    "Pointer", "Dot", "Line", "Rectangle", "Filled Rectangle", "Circle", "Filled Circle", "Arc",
    "Rounded Rectangle", "Filled Rounded Rectangle", "Text Box"};
// The order differs from the tool numbers, as the rounded rectangles 8 and 9 follow the plain
// ones. Each tool must occur once, or its SSRibbon1 slot gets no button.
constexpr std::array<int32_t, frmSymbolEditor::kTools> kToolColumnOrder = {0, 1, 2, 3, 4, 8, 9, 5, 6, 7, 10};

// The pointer takes the theme's selection arrow; each drawing tool, whose
// number is the kind of object it makes, that object as the engine draws it.
QIcon toolIcon(int32_t tool) { return tool == 0 ? ThemeIcon("edit-select") : DrawingToolIcon(tool); }

// A connection point's marker: a red disc with a black rim and a white centre.
QPixmap connectionPointMarker() {
    QPixmap marker(kMarkerSide, kMarkerSide);
    // A new pixmap has undefined contents, so it is cleared before the disc is drawn.
    marker.fill(Qt::transparent);
    QPainter painter(&marker);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(255, 0, 0));
    // With its outline the disc covers pixels 1 to 10 of the 12, which leaves one clear pixel on
    // each side. The white square then takes pixels 5 and 6, the exact middle.
    painter.drawEllipse(1, 1, kMarkerSide - 3, kMarkerSide - 3);
    painter.fillRect(kMarkerSide / 2 - 1, kMarkerSide / 2 - 1, 2, 2, Qt::white);
    return marker;
}

// Builds the object name of one member of a control array: "SSRibbon1" and 3 give "SSRibbon1(3)".
QString indexed(const char* name, int32_t index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

// Names and places a new widget and returns it with its own type, so creation and placing fit in
// one expression. The geometry is in pixels and relative to the widget's parent.
template <class Widget>
Widget* placed(Widget* widget, const QString& name, const QRect& geometry) {
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

QLabel* sunkenLabel(const QString& name, const QRect& geometry, QWidget* parent) {
    auto* label = placed(new QLabel(parent), name, geometry);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

} // namespace symbol_editor_controls

using namespace symbol_editor_controls;

frmSymbolEditor::frmSymbolEditor()
    : FormDialog("frmSymbolEditor", "The Trellisande Symbol Editor ", kWindowWidth, kWindowHeight) {
    // The result is not used. The call must stay ahead of the next line, so that m_state takes the
    // program's editor state as it stands afterwards.
    symbols::EditorState();
    m_state = shell::Program().symbolEditor;
    // The controls come first because the wiring steps and the load work on a window whose control
    // pointers are already filled.
    buildControls();
    wireScreens();
    wireGridEvents();
    wireTools();
    wirePointer();
    wireEditCommands();
    loadWindow();
}

frmSymbolEditor::~frmSymbolEditor() = default;

void frmSymbolEditor::buildControls() {
    buildMenus();
    buildTopBand();
    buildToolColumn();
    buildGridArea();
    buildRightColumn();
    buildStatusLine();
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    // The interval is in milliseconds; the timer is set up but not started at this point.
    Timer2->setInterval(10);
}

void frmSymbolEditor::buildMenus() {
    // The bar takes the window's width as it is now; no layout stretches it later.
    menuBar = placed(new QMenuBar(this), "menuBar", QRect(0, 0, width(), kMenuHeight));
    mnuFile = menuBar->addMenu("&File");
    mnuFile->setObjectName("mnuFile");
    const auto fileItem = [this](const char* name, const char* caption) {
        QAction* item = mnuFile->addAction(QString::fromLatin1(caption));
        item->setObjectName(name);
        return item;
    };
    mnuFileSaveas = fileItem("mnuFileSaveas", "Save &As...");
    mnuFileSave = fileItem("mnuFileSave", "&Save");
    mnuFileClear = fileItem("mnuFileClear", "&Clear All Frames");
    mnuFileExit = fileItem("mnuFileExit", "E&xit Symbol Editor");
    mnuEdit = menuBar->addMenu("&Edit");
    mnuEdit->setObjectName("mnuEdit");
    for (size_t index = 0; index < kEditMenu.size(); ++index) {
        const EditItem& entry = kEditMenu[index];
        QAction* item = mnuEdit->addAction(QString::fromLatin1(entry.caption));
        item->setObjectName(entry.name);
        // An empty text gives an empty key sequence, which leaves the entry without a shortcut.
        item->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
        mnuEditItem[index] = item;
        if (entry.separatorAfter) mnuEdit->addSeparator();
    }
}

// Makes a raised caption panel on the window. Callers give the place as measured from under the
// menu bar, and the menu height is added here, so they must not add it themselves. The panel also
// joins m_skinnedControls, through which ApplySkin colours it.
QLabel* frmSymbolEditor::makePanel(const QString& name, const QString& caption, const QRect& place) {
    auto* panel = placed(new QLabel(caption, this), name, place.translated(0, kMenuHeight));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_skinnedControls.push_back(panel);
    return panel;
}

// Builds three rows, at 4, 30 and 58 pixels. The sunken readouts are children of their panels, so
// their places count from the panel's corner and they move and hide with it.
void frmSymbolEditor::buildTopBand() {
    QLabel* library = makePanel("pnlLibrary", " Library:", QRect(8, 4, 260, 22));
    lblLibraryName = sunkenLabel("lblLibraryName", QRect(58, 2, 200, 18), library);
    QLabel* name = makePanel("pnlSymbolName", " Symbol Name:", QRect(276, 4, 363, 22));
    lblSymbolName = sunkenLabel("lblSymbolName", QRect(86, 2, 275, 18), name);
    QLabel* symbolClass = makePanel("pnlClass", " Class:", QRect(8, 30, 631, 22));
    lblClassName = sunkenLabel("lblClassName", QRect(58, 2, 571, 18), symbolClass);

    // The bar does not go through makePanel, so the menu height and the entry in the skin list are
    // added by hand.
    ribToolBar = placed(new QFrame(this), "ribToolBar", QRect(8, 58 + kMenuHeight, 230, 28));
    m_skinnedControls.push_back(ribToolBar);
    int32_t left = 2;
    for (int32_t index = 0; index < kToolBarButtons; ++index) {
        const ToolBarLook& look = kToolBarLooks[static_cast<size_t>(index)];
        // The index still counts on over a gap, so slot 1 of ribToolBarButton gets no button.
        // Button 0 stands at 2; the step of 25 and the gap of 8 put button 2 at 35, and button 8
        // ends at 209 of the bar's 230 pixels.
        if (look.tip == nullptr) {
            left += 8;
            continue;
        }
        auto* button = placed(new QToolButton(ribToolBar), indexed("ribToolBar", index),
                              QRect(left, 2, kToolBarButtonSide, kToolBarButtonSide));
        button->setToolTip(QString::fromLatin1(look.tip));
        button->setIcon(ThemeIcon(look.icon));
        button->setIconSize(QSize(kIconSide, kIconSide));
        button->setAutoRaise(true);
        ribToolBarButton[static_cast<size_t>(index)] = button;
        left += kToolBarButtonSide + 1;
    }

    SSPanel8[0] = makePanel(indexed("SSPanel8", 0), " Point", QRect(244, 58, 128, 28));
    lblColorUsageDisplay[0] = sunkenLabel(indexed("lblColorUsageDisplay", 0),
                                          QRect(44, 4, shell::TwipsToPixels(1215), 20), SSPanel8[0]);
    SSPanel8[1] = makePanel(indexed("SSPanel8", 1), " Fill", QRect(376, 58, 84, 28));
    lblColorUsageDisplay[1] = sunkenLabel(indexed("lblColorUsageDisplay", 1),
                                          QRect(36, 4, shell::TwipsToPixels(600), 20), SSPanel8[1]);
    // A label does not fill its own background by default, so without this the colour set in its
    // palette would not show.
    for (QLabel* swatch : lblColorUsageDisplay) swatch->setAutoFillBackground(true);
    // The Fill panel starts hidden, and its swatch with it; the places of its neighbours do not
    // depend on it.
    SSPanel8[1]->hide();
    QLabel* colRow = makePanel("pnlColRow", " Col/Row", QRect(466, 58, 88, 28));
    Label2 = sunkenLabel("Label2", QRect(50, 4, 34, 20), colRow);
    QLabel* objects = makePanel("pnlObjects", "  Objects", QRect(558, 58, 81, 28));
    Label3 = sunkenLabel("Label3", QRect(50, 4, 27, 20), objects);
    for (QLabel* readout : {Label2, Label3}) readout->setAlignment(Qt::AlignCenter);
}

void frmSymbolEditor::buildToolColumn() {
    for (size_t row = 0; row < kToolColumnOrder.size(); ++row) {
        // The row gives the place and the tool number gives the name, tip, icon and slot. Row 5
        // holds tool 8, at 94 + 22 + 5 * 27 = 251 pixels from the top.
        const auto tool = static_cast<size_t>(kToolColumnOrder[row]);
        const int32_t top = kColumnTop + kMenuHeight + static_cast<int32_t>(row) * (kToolButtonSide + 1);
        auto* button = placed(new QToolButton(this), indexed("SSRibbon1", static_cast<int32_t>(tool)),
                              QRect(8, top, kToolButtonSide, kToolButtonSide));
        button->setToolTip(QString::fromLatin1(kToolTips[tool]));
        button->setIcon(toolIcon(static_cast<int32_t>(tool)));
        button->setIconSize(QSize(kIconSide, kIconSide));
        // Lets the chosen tool's button stay down; being checkable does not by itself release the
        // others.
        button->setCheckable(true);
        SSRibbon1[tool] = button;
        m_skinnedControls.push_back(button);
    }
    // 16 cells of 20 pixels, 1 pixel apart, with 3-pixel margins.
    picPaletteFrame = placed(new PictureBox(0, this), "picPaletteFrame", QRect(38, kColumnTop + kMenuHeight, 27, 343));
}

// Nests the drawing surface: the ruler surface holds the frame, and the frame holds the grid. A
// child is clipped to its parent, so a grid larger than the frame shows just the part that lies
// inside it.
void frmSymbolEditor::buildGridArea() {
    PicRungPointers = placed(new PictureBox(0, this), "PicRungPointers",
                             QRect(72, kColumnTop + kMenuHeight, kRulerSide, kRulerSide));
    // The value is written blue, green, red; read the other way round it would be olive.
    PicRungPointers->setBackColor(0x808000);  // dark cyan
    picGridFrame = placed(new QFrame(PicRungPointers), "picGridFrame",
                          QRect(kRulerMargin, kRulerMargin, kGridFrameSide, kGridFrameSide));
    PicDrawingGrid = placed(new PictureBox(0, picGridFrame), "PicDrawingGrid", QRect(0, 0, kGridFrameSide, kGridFrameSide));
    PicDrawingGrid->setCursor(Qt::CrossCursor);
    // The bars lie in the ruler margin, not over the grid: the frame ends at 326 and the
    // horizontal bar starts at 341 - 12 = 329.
    HScroll1 = placed(new QScrollBar(Qt::Horizontal, PicRungPointers), "HScroll1",
                      QRect(kRulerMargin, kRulerSide - kScrollBarThickness, kGridFrameSide, kScrollBarThickness));
    VScroll1 = placed(new QScrollBar(Qt::Vertical, PicRungPointers), "VScroll1",
                      QRect(kRulerSide - kScrollBarThickness, kRulerMargin, kScrollBarThickness, kGridFrameSide));
    for (QScrollBar* bar : {HScroll1, VScroll1}) {
        bar->setPageStep(10);
        bar->hide();
    }
    for (int32_t point = 1; point <= kConnectionPoints; ++point) {
        // The markers belong to the ruler surface, not to the grid, so they can stand in the
        // margin, where 12 pixels fit into 15. They are numbered from 1 and wait hidden in the
        // corner until they are given a place.
        auto* marker = placed(new QLabel(PicRungPointers), indexed("Image2", point), QRect(0, 0, kMarkerSide, kMarkerSide));
        marker->setToolTip("Connection Point");
        marker->setPixmap(connectionPointMarker());
        marker->hide();
        Image2[static_cast<size_t>(point)] = marker;
    }
}

void frmSymbolEditor::buildRightColumn() {
    fraFrame = placed(new QGroupBox("1 Frame", this), "fraFrame",
                      QRect(kRightColumnLeft, kColumnTop - 4 + kMenuHeight, kRightColumnWidth, 78));
    cmdPictureScroll[0] = placed(new QPushButton("<<", fraFrame), indexed("cmdPictureScroll", 0), QRect(8, 20, 40, 24));
    // Mirrors the left button: 218 - 48 = 170, and 40 pixels of width leave the same 8 pixels at
    // the edge.
    cmdPictureScroll[1] =
        placed(new QPushButton(">>", fraFrame), indexed("cmdPictureScroll", 1), QRect(kRightColumnWidth - 48, 20, 40, 24));
    lblCurrentFrame = placed(new QLabel(fraFrame), indexed("lblCurrentFrame", 1), QRect(8, 48, kRightColumnWidth - 16, 22));
    lblCurrentFrame->setAlignment(Qt::AlignCenter);

    fraPicture = placed(new QGroupBox("Picture", this), "fraPicture",
                        QRect(kRightColumnLeft, kColumnTop + 82 + kMenuHeight, kRightColumnWidth, 92));
    // Builds a bordered picture with its caption below, returns the border frame and hands the
    // picture back through the reference. The picture sits one pixel in, so the frame's own colour
    // shows as its border. The label reaches 20 pixels past the frame on both sides to keep the
    // caption centred under it.
    const auto smallPicture = [this](const char* frameName, const char* pictureName, const char* caption, int32_t left,
                                     int32_t borderColour, PictureBox*& picture) {
        auto* frame = placed(new QFrame(fraPicture), frameName, QRect(left, 24, kSmallFrameSide, kSmallFrameSide));
        PaintBackground(frame, borderColour);
        picture = placed(new PictureBox(0, frame), indexed(pictureName, 0), QRect(1, 1, symbols::SymbolGridSize, symbols::SymbolGridSize));
        auto* label = placed(new QLabel(QString::fromLatin1(caption), fraPicture), QString::fromLatin1(caption),
                             QRect(left - 20, 60, kSmallFrameSide + 40, 18));
        label->setAlignment(Qt::AlignCenter);
        return frame;
    };
    OrgRungPointers = smallPicture("OrgRungPointers", "picOriginal", "Original", 40, 0x808080, picOriginal);
    // 218 - 40 - 33 = 145 puts this frame as far from the right edge as the first is from the
    // left.
    ModRungPointers = smallPicture("ModRungPointers", "picModified", "Modified", kRightColumnWidth - 40 - kSmallFrameSide,
                                   0x0000FF, picModified);
    // The group boxes follow the skin; the two small frames are not listed, so ApplySkin's loop
    // does not paint over their border colours.
    m_skinnedControls.push_back(fraFrame);
    m_skinnedControls.push_back(fraPicture);

    // MakeButton takes twips, so the pixel places are converted first; the top is 94 + 184 + 22 =
    // 300 pixels.
    Command1 = MakeButton(indexed("Command1", 2), "Properties...", shell::PixelsToTwips(kRightColumnLeft),
                          shell::PixelsToTwips(kColumnTop + 184 + kMenuHeight), shell::PixelsToTwips(kRightColumnWidth),
                          shell::PixelsToTwips(28), this);
}

void frmSymbolEditor::buildStatusLine() {
    // The line starts at 446 + 22 = 468 pixels, below the ruler surface, which ends at 457, and
    // the palette, which ends at 459.
    auto* caption = placed(new QLabel("Status:", this), "lblStatusCaption", QRect(8, 446 + kMenuHeight, 48, 20));
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblStatus = sunkenLabel("lblStatus", QRect(60, 446 + kMenuHeight, 579, 20), this);
}

void frmSymbolEditor::ApplySkin() {
    shell::SkinWindow(this);
    const int32_t background = shell::Program().skin.SkinColors[0];
    // The build steps fill this list, so a new control that should take the skin's colour 0 must
    // be added to it there. The readouts, the palette and the grid are not in it.
    for (QWidget* control : m_skinnedControls) PaintBackground(control, background);
}

namespace symbols {

void SymbolsWindows::ShowSymbolEditor() {
    frmSymbolEditor window;
    // Runs modally and returns when the editor closes; the window is destroyed then, so nothing
    // may keep pointers to its controls.
    window.exec();
}

} // namespace symbols
