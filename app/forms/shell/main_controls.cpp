// Makes the main window's controls under their names: the command bars, the
// toolbar band, the status bar, the document bars, the diagram area's
// divider, second-pane toolbar and zoom groups, and the symbol menu icon.
// The layout routines give them their places.

#include "app/forms/shell/frmMain.h"

#include "app/base/command_bar.h"
#include "app/base/number_box.h"
#include "app/documents/document_controls.h"
#include "app/documents/document_files.h"
#include "app/forms/shell/band_controls.h"
#include "app/forms/shell/made_controls.h"
#include "app/forms/shell/main_buttons.h"
#include "app/forms/shell/picture_box.h"
#include "app/forms/shell/toolbar_icons.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

using shell::TwipsToPixels;

// Creates the main window's controls with their parents, names, first sizes, icons and tips, and
// stores them in frmMain's members. Each create method takes the client widget that holds its
// outermost controls, and makes a container before the controls inside it. Some widgets come
// ready-made from Documents and are moved into frames made here, so Documents must exist before
// the document bars and the diagram area are made. Sizes are in twips unless marked as pixels, and
// pass through TwipsToPixels when applied.
constexpr int32_t kMainButtonSide = 375;
constexpr int32_t kMenuIconSide = 15;  // pixels
constexpr int32_t kMainButtonTop = 30;

// Design sizes of the band's panels in twips: index, width, height.
struct PanelSize {
    int32_t index;
    int32_t width;
    int32_t height;
};
// Parents must come before children: panels 3 and 5 stand last because they are placed inside
// panels 0 and 2. Panel 11 is missing because it is the band itself, made before the loop. Keep
// the count equal to the rows; a count too high would leave a zeroed row that makes panel 0 again
// with no size.
constexpr std::array<PanelSize, 14> kBandPanels = {{
    {0, 9000, 285},
    {2, 1395, 285},
    {6, 1155, 1155},
    {7, 615, 870},
    {8, 780, 870},
    {12, 6495, 435},
    {13, 2955, 435},
    {14, 4920, 435},
    {15, 5880, 435},
    {16, 120, 435},
    {17, 1575, 435},
    {18, 120, 435},
    {3, 8000, 255},
    {5, 1395, 255},
}};

// The second pane's buttons left to right, each showing one view in the pane.
struct SecondPaneButton {
    const char* tip;
    ButtonPicture picture;
};
// The position in this table is the index in ribToolbarSecondWindow, and createDiagramArea reads
// exactly five rows.
constexpr std::array<SecondPaneButton, 5> kSecondPaneButtons = {{
    {"Display The Diagram", {ButtonPicture::Kind::Symbol, "Control Relay Coil"}},
    {"Display The Active Help", {ButtonPicture::Kind::Theme, "help-contents"}},
    {"Display The Simulation Log", {ButtonPicture::Kind::Theme, "view-list-text"}},
    {"Display The Workbook", {ButtonPicture::Kind::Theme, "x-office-document"}},
    {"Display The Notes", {ButtonPicture::Kind::Theme, "view-pim-notes"}},
}};
constexpr int32_t kZoomButtonSide = 255;
constexpr int32_t kSymbolPictureSide = 35;  // pixels
constexpr int32_t kSymbolPictureTop = 165;  // twips
// This width and the height below are pixels too: picSymbol[1] is resized with them unconverted.
constexpr int32_t kScratchSymbolWidth = 33;
constexpr int32_t kScratchSymbolHeight = 32;
constexpr int32_t kZoomComboWidth = 870;

} // namespace

void frmMain::createCommandBars(QWidget* client) {
    MenuBar = named(new QMenuBar(client), "Menu");
    // Keeps the menu a widget inside the client even on platforms such as macOS, where Qt would
    // otherwise move it to the system's menu bar.
    MenuBar->setNativeMenuBar(false);
    TabToolbar = named(new QTabBar(client), "TabToolbar");
    TabToolbar->setDrawBase(false);
    TabToolbar->setExpanding(false);
    // Made last, since it takes both bars in its constructor.
    commandbarMainMenu = new CommandBar(MenuBar, TabToolbar, this);
    commandbarMainMenu->setObjectName("commandbarMainMenu");
}

void frmMain::createBand(QWidget* client) {
    // Made first, outside the table, because the other panels hang from it, panels 3 and 5 through
    // panels 0 and 2.
    pnlToolBar[11] = named(new QFrame(client), "pnlToolBar(11)");
    for (const PanelSize& size : kBandPanels) {
        QWidget* parent = pnlToolBar[11];
        if (size.index == 3) parent = pnlToolBar[0];
        if (size.index == 5) parent = pnlToolBar[2];
        // Panel 3 shows the diagram's name and panel 5 its size as their captions.
        const auto make = size.index == 3 || size.index == 5 ? makeCaptionPanel : makePanel;
        pnlToolBar[size.index] = make(parent, QStringLiteral("pnlToolBar(%1)").arg(size.index), size.width,
                                      size.height);
    }
    // Both makers give raised frames, so the two caption panels are sunk afterwards.
    for (const int32_t index : {3, 5}) pnlToolBar[index]->setFrameShadow(QFrame::Sunken);
    for (const int32_t index : {6, 8}) pnlToolBar[index]->setToolTip("Currently Selected Symbol");
    for (const MainToolbarButton& button : MainToolbarButtons()) {
        // A negative index stands for the reference-box toggle, which is a RibbonButton kept in
        // its own member. Any other index goes into ribToolBar unchecked, so the command table
        // must stay within that array.
        const QString name = button.index < 0 ? QStringLiteral("ribReferenceBoxes")
                                              : QStringLiteral("ribToolBar(%1)").arg(button.index);
        QToolButton* made = button.index < 0 ? new RibbonButton(0, pnlToolBar[12]) : new QToolButton(pnlToolBar[12]);
        made->setObjectName(name);
        made->setToolTip(button.tip);
        made->setIcon(PictureIcon(button.picture));
        made->setAutoRaise(true);
        // Each waits for the handler that connects and enables it.
        made->setEnabled(false);
        // At 15 twips to the pixel, a button is 25 pixels square and sits 2 pixels down.
        made->setGeometry(TwipsToPixels(button.left), TwipsToPixels(kMainButtonTop), TwipsToPixels(kMainButtonSide),
                          TwipsToPixels(kMainButtonSide));
        // The cast holds because the same test on the index made a RibbonButton above.
        if (button.index < 0) ribReferenceBoxes = static_cast<RibbonButton*>(made);
        else ribToolBar[button.index] = made;
    }
    // The current symbol's picture, 35 pixels square, 165 twips down and centred in its panel.
    for (int32_t n = 0; n < static_cast<int32_t>(picSymbol.size()); ++n) {
        picSymbol[n] = named(new PictureBox(n, pnlToolBar[8]), QStringLiteral("picSymbol(%1)").arg(n));
    }
    // At 15 twips to the pixel the panel is 52 wide, which leaves 17 spare pixels: 17 / 2 + 1 puts
    // the picture at 9, with 8 to its right.
    picSymbol[0]->setGeometry((pnlToolBar[8]->width() - kSymbolPictureSide) / 2 + 1, TwipsToPixels(kSymbolPictureTop),
                              kSymbolPictureSide, kSymbolPictureSide);
    picSymbol[1]->resize(kScratchSymbolWidth, kScratchSymbolHeight);
    // Hidden explicitly, since a child widget otherwise appears together with its parent.
    picSymbol[1]->hide();
    lblColor = named(new QLabel(pnlToolBar[7]), "lblColor(0)");
    // The 615 repeats panel 7's width from kBandPanels, so change both together. At 15 twips to
    // the pixel the panel is 41 wide and the label 33, with 4 pixels free on each side.
    lblColor->setGeometry(4, 4, TwipsToPixels(615) - 8, 14);
    PowerSwitchImage = named(new QLabel(pnlToolBar[7]), "PowerSwitchImage(0)");
}

void frmMain::createStatusBar(QWidget* client) {
    pnlstatus[0] = makePanel(client, "pnlstatus(0)", 3300, 315);
    // Panel 1 carries the status text.
    auto* statusText = named(new QLabel(pnlstatus[0]), "pnlstatus(1)");
    statusText->setFrameShape(QFrame::Panel);
    statusText->resize(TwipsToPixels(2490), TwipsToPixels(255));
    statusText->setIndent(2);
    // The indent belongs to QLabel while the array holds plain frames, so it is set before the
    // label is stored.
    pnlstatus[1] = statusText;
    pnlstatus[1]->setFrameShadow(QFrame::Sunken);
    pnlstatus[2] = makePanel(client, "pnlstatus(2)", 9000, 315);
    // The small panels left to right, each with a text (the hover status
    // shows in 6, 7 and 8); each pair's second starts 2 px after the first.
    int32_t left = TwipsToPixels(30);
    for (const int32_t index : {3, 6, 4, 7, 5, 8}) {
        auto* panel = named(new QLabel(pnlstatus[2]), QStringLiteral("pnlstatus(%1)").arg(index));
        panel->setFrameShape(QFrame::Panel);
        panel->resize(TwipsToPixels(600), TwipsToPixels(255));
        panel->setIndent(2);
        pnlstatus[index] = panel;
        pnlstatus[index]->setFrameShadow(QFrame::Sunken);
        pnlstatus[index]->move(left, TwipsToPixels(30));
        // Uses the width just set. At 15 twips to the pixel the panels are 40 wide and start at 2,
        // 44, 86, 128, 170 and 212.
        left += pnlstatus[index]->width() + 2;
    }
}

void frmMain::createDocumentBars(QWidget* client) {
    ssDocumentToolbar = makePanel(client, "ssDocumentToolbar", 9000, 450);
    ssLabelToolbar = makePanel(client, "ssLabelToolbar", 9000, 450);
    picDocumentButtonBar = named(new QFrame(client), "picDocumentButtonBar");
    // The frame becomes the bar's Qt parent and so deletes it with itself. Qt also hides a widget
    // when its parent changes, so the bar needs showing again if the frame is already visible.
    Documents->TXButtonBar1->setParent(picDocumentButtonBar);
    const std::array<const char*, 2> swatchTips = {"Text Color (Click To Change)",
                                                   "Background Color (Click To Change)"};
    const std::array<const char*, 2> labels = {"Text Color", "Background Color"};
    // The index ties the parts together: 0 is the divider, swatch and label of the text colour, 1
    // those of the background colour. Their places are not set here.
    for (int32_t n = 0; n < 2; ++n) {
        lineMainDocumentButtonBarDivider[n] =
            named(new QFrame(picDocumentButtonBar), QStringLiteral("lineMainDocumentButtonBarDivider(%1)").arg(n));
        lineMainDocumentButtonBarDivider[n]->setStyleSheet("background-color: rgb(202, 198, 175)");
        picMainDocumentButtonBarColor[n] =
            named(new QFrame(picDocumentButtonBar), QStringLiteral("picMainDocumentButtonBarColor(%1)").arg(n));
        picMainDocumentButtonBarColor[n]->setToolTip(swatchTips[n]);
        picMainDocumentButtonBarColor[n]->setFrameShape(QFrame::Box);
        lblMainDocumentButtonBarColor[n] = named(new QLabel(labels[n], picDocumentButtonBar),
                                                 QStringLiteral("lblMainDocumentButtonBarColor(%1)").arg(n));
    }
    picWireLabels = named(new QFrame(client), "picWireLabels");
    // Of the sheets in txMainDocument, only this one is moved here.
    Documents->txMainDocument[documents::kWireLabelSheet]->setParent(picWireLabels);
    // The template's name stands right of the four label buttons.
    Documents->lblDocumentName->setParent(ssLabelToolbar);
    // Must follow setParent, which puts the widget at (0, 0) of its new parent.
    Documents->lblDocumentName->setGeometry(TwipsToPixels(1700), TwipsToPixels(90), TwipsToPixels(6000),
                                            TwipsToPixels(285));
}

void frmMain::createDiagramArea(QWidget* client) {
    WindowDivider = makePanel(client, "WindowDivider", 135, 135);
    pnlToolBarSecondWindow = makePanel(client, "pnlToolBarSecondWindow", 6000, 450);
    for (int32_t n = 0; n < 5; ++n) {
        const QString name = QStringLiteral("ribToolbarSecondWindow(%1)").arg(n);
        const SecondPaneButton& button = kSecondPaneButtons[static_cast<size_t>(n)];
        ribToolbarSecondWindow[n] =
            makeToolButton(pnlToolBarSecondWindow, name, button.tip, PictureIcon(button.picture));
        // No exclusive group is set here, so checking one button leaves the other four as they
        // are.
        ribToolbarSecondWindow[n]->setCheckable(true);
        // The last button, n = 4, runs from 1575 to 1950 twips and so ends before the divider at
        // 2130.
        ribToolbarSecondWindow[n]->setGeometry(TwipsToPixels(75 + 375 * n), TwipsToPixels(45), TwipsToPixels(375),
                                               TwipsToPixels(360));
    }
    // A sunken divider: a dark line and a light one beside it.
    const std::array<std::pair<int32_t, const char*>, 2> lines = {{{2130, "#808080"}, {2145, "#FFFFFF"}}};
    for (int32_t n = 0; n < 2; ++n) {
        lineSecondWindow[n] = named(new QFrame(pnlToolBarSecondWindow), QStringLiteral("lineSecondWindow(%1)").arg(n));
        lineSecondWindow[n]->setStyleSheet(QStringLiteral("background-color: %1").arg(lines[n].second));
        // At 15 twips to the pixel the lines lie at 142 and 143, directly side by side. They are
        // 26 pixels high, which leaves 2 free at the top and bottom of the 30-pixel bar.
        lineSecondWindow[n]->setGeometry(TwipsToPixels(lines[n].first), 2, 1, TwipsToPixels(450) - 4);
    }
    lblToolbarSecondWindow = named(new QLabel(pnlToolBarSecondWindow), "lblToolbarSecondWindow");
    lblToolbarSecondWindow->setGeometry(TwipsToPixels(2445), TwipsToPixels(90), TwipsToPixels(3300),
                                        TwipsToPixels(285));
    // The style sheet below selects the pane by this object name, so the two have to change
    // together.
    picSimulationLog = named(new QFrame(client), "picSimulationLog");
    // Only the pane itself: its list and the list's scroll bars keep their own look.
    picSimulationLog->setStyleSheet("#picSimulationLog { background-color: #FFC080 }");
    // The engine writes the log's lines and its status through their window handles.
    ctToolBarSimulationLog = named(new QToolBar(picSimulationLog), "ctToolBarSimulationLog");
    ctToolBarSimulationLog->setToolButtonStyle(Qt::ToolButtonTextOnly);
    pnlSimulationLogStatus = named(new QLabel(ctToolBarSimulationLog), "pnlSimulationLogStatus");
    pnlSimulationLogStatus->setFrameShape(QFrame::Panel);
    pnlSimulationLogStatus->setFrameShadow(QFrame::Sunken);
    listSimulationLog = named(new QListWidget(picSimulationLog), "listSimulationLog");
    // This wrapper and the next take the widgets themselves, so the list and the label must be
    // made first and must outlive any use of the wrappers.
    m_simulationLogWindow = std::make_unique<shell::ListBoxWindow>(*listSimulationLog);
    m_simulationLogStatusWindow = std::make_unique<shell::LabelWindow>(*pnlSimulationLogStatus);
    // With no selector, this colour reaches the child widgets as well, unlike the log pane's
    // above.
    Documents->picActiveHelp->setStyleSheet("background-color: #C0FFC0");
    for (int32_t n = 0; n < 2; ++n) {
        cmdZoomOut[n] = named(new QToolButton(client), QStringLiteral("cmdZoomOut(%1)").arg(n));
        cmdZoomIn[n] = named(new QToolButton(client), QStringLiteral("cmdZoomIn(%1)").arg(n));
        cmdZoomOut[n]->setIcon(ThemeIcon("zoom-out"));
        cmdZoomIn[n]->setIcon(ThemeIcon("zoom-in"));
        for (QToolButton* button : {cmdZoomOut[n], cmdZoomIn[n]}) {
            button->resize(TwipsToPixels(kZoomButtonSide), TwipsToPixels(kZoomButtonSide));
            // Keeps the keyboard focus where it was when a zoom button is clicked.
            button->setFocusPolicy(Qt::NoFocus);
        }
        picZoomPercent[n] = named(new QWidget(client), QStringLiteral("picZoomPercent(%1)").arg(n));
        ZoomPercentComboBox[n] =
            named(new QComboBox(picZoomPercent[n]), QStringLiteral("ZoomPercentComboBox(%1)").arg(n));
        // A percentage: digits, and "%" after them.
        const auto percentAfterDigits = [](const QString& text) { return !text.startsWith(u'%'); };
        // Setting a line edit makes the combo box editable and hands it ownership of the box. It
        // has to come before the completer is cleared, which Qt accepts only on an editable combo
        // box. The predicate refuses only text that starts with "%"; "50%" and empty text pass it.
        ZoomPercentComboBox[n]->setLineEdit(
            new shell::NumberBox(ZoomPercentComboBox[n], {QStringLiteral("%"), percentAfterDigits}));
        // Otherwise pressing Enter would add the typed percentage to the list.
        ZoomPercentComboBox[n]->setInsertPolicy(QComboBox::NoInsert);
        // What is typed stays as typed: no list entry completes it.
        ZoomPercentComboBox[n]->setCompleter(nullptr);
        ZoomPercentComboBox[n]->setToolTip("Zoom Level");
        // Gives ten entries from 100% down to 10%. Qt makes the first item added to an empty combo
        // box current, so the box starts at 100%.
        for (int32_t percent = 100; percent >= 10; percent -= 10) {
            ZoomPercentComboBox[n]->addItem(QString("%1%").arg(percent));
        }
        // The combo box is 2 pixels taller than its holder and starts 1 above it, so the holder
        // cuts off its top and bottom pixel rows. At 15 twips to the pixel that is 19 against 17.
        ZoomPercentComboBox[n]->setGeometry(0, -1, TwipsToPixels(kZoomComboWidth), TwipsToPixels(kZoomButtonSide) + 2);
        picZoomPercent[n]->resize(TwipsToPixels(kZoomComboWidth), TwipsToPixels(kZoomButtonSide));
    }
}

// A small menu glyph on a light face, and the black shadow behind it; the timers start stopped.
void frmMain::createSymbolMenuIcon(QWidget* client) {
    QPixmap glyph(kMenuIconSide, kMenuIconSide);
    glyph.fill(QColor(255, 255, 225));
    QPainter painter(&glyph);
    painter.setPen(Qt::black);
    // A one-pixel outline covers one pixel more than the size given, so 14 fills pixels 0 to 14 of
    // the 15. The three bars below run from x = 3 to 11, leaving 3 pixels free on each side.
    painter.drawRect(0, 0, kMenuIconSide - 1, kMenuIconSide - 1);
    for (const int32_t y : {4, 7, 10}) painter.drawLine(3, y, kMenuIconSide - 4, y);
    // Painting has to end before the pixmap is handed to the label, as a pixmap should not be
    // shared while a painter is active on it.
    painter.end();
    picSymbolPopupIcons[0] = named(new QLabel(client), "picSymbolPopupIcons(0)");
    picSymbolPopupIcons[0]->setPixmap(glyph);
    picSymbolPopupIcons[0]->adjustSize();
    picSymbolPopupIcons[0]->setToolTip("Display The Symbol's Menu...");
    picSymbolPopupIcons[1] = named(new QLabel(client), "picSymbolPopupIcons(1)");
    picSymbolPopupIcons[1]->setStyleSheet("background-color: black");
    // Relies on adjustSize above having fitted the first label to its glyph, so that the shadow
    // gets the same size.
    picSymbolPopupIcons[1]->resize(picSymbolPopupIcons[0]->size());
    const std::array<int32_t, 3> intervals = {2000, 500, 750};
    for (int32_t n = 0; n < 3; ++n) {
        timerSymbolPopupIcons[n] = named(new QTimer(this), QStringLiteral("timerSymbolPopupIcons(%1)").arg(n));
        // In milliseconds. None is made single-shot here, so once started a timer keeps firing
        // until it is stopped.
        timerSymbolPopupIcons[n]->setInterval(intervals[n]);
    }
}
