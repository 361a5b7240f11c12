// The "Diagram Print" window's controls: the frames of the information
// column, the buttons, the printing status panel, the menus and the layout.

#include "app/forms/output/frmDiagramPrintPreview.h"

#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/base/twips.h"
#include "app/base/wheel_windows.h"
#include "app/forms/output/page_overview.h"
#include "app/forms/output/preview_placement.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QToolButton>

namespace preview_layout {

// Twips.
constexpr int32_t kColumnWidth = 3600;
// Shared by the frames and the page overview, so their top edges line up.
constexpr int32_t kColumnTop = 90;
constexpr int32_t kColumnMargin = 60;
constexpr int32_t kFrameGap = 60;
constexpr int32_t kButtonWidth = 1455;
constexpr int32_t kButtonHeight = 375;
constexpr int32_t kButtonGap = 225;
// Measured from the background's bottom to the buttons' top edge; with a height of 375 this leaves
// 150 twips below them.
constexpr int32_t kButtonsFromBottom = 525;
constexpr int32_t kOverviewLeft = 60;
constexpr int32_t kOverviewAboveButtons = 150;
constexpr int32_t kStatusWidth = 4800;
constexpr int32_t kStatusHeight = 1200;
// The skin's colour entries of messages: background, text.
constexpr size_t kMessageBackColour = 2;
constexpr size_t kMessageTextColour = 3;
// The frames' heights, top to bottom.
constexpr std::array<int32_t, 5> kFrameHeights = {1050, 1050, 960, 1140, 1560};
// The names, captions and heights share one index with fraInfo, and the build methods pick their
// frame by that number, so a reordering must change them all together.
constexpr std::array<const char*, 5> kFrameNames = {"fraPrintScale", "fraZoom", "fraPagesSelected",
                                                   "fraPrinterSettings", "fraPrintRange"};
constexpr std::array<const char*, 5> kFrameCaptions = {"Print Scale", "Zoom", "Pages Selected", "Printer Settings",
                                                      "Print Range"};

// The two picture buttons of the scale and zoom frames.
std::array<QToolButton*, 2> makeStepButtons(const QString& name, QWidget* parent) {
    std::array<QToolButton*, 2> buttons{};
    const std::array<const char*, 2> tips = {"Increase Printing Scale", "Decrease Printing Scale"};
    const std::array<Qt::ArrowType, 2> arrows = {Qt::UpArrow, Qt::DownArrow};
    for (size_t n = 0; n < 2; ++n) {
        buttons[n] = new QToolButton(parent);
        buttons[n]->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(n));
        buttons[n]->setArrowType(arrows[n]);
        buttons[n]->setToolTip(tips[n]);
        // The buttons stand at 120 and 480 and the second ends at 810, short of the number box at
        // 900 in both frames.
        buttons[n]->setGeometry(TwipsRect(120 + 360 * static_cast<int32_t>(n), 270, 330, 330));
    }
    return buttons;
}

// A menu's items by caption; an empty caption is a separator.
QMenu* addMenu(QMenuBar* bar, const QString& name, const QString& caption, const QStringList& items) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    // Counts real items only: in the print scale menu "Auto Fit To Page" is 0, "100%" is 1 and "5%
    // +" is 6, although separators stand between them.
    int32_t index = 0;
    for (const QString& item : items) {
        if (item.isEmpty()) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(item);
        action->setObjectName(QStringLiteral("%1Item(%2)").arg(name).arg(index++));
    }
    return menu;
}

} // namespace preview_layout

namespace layout = preview_layout;

// The order of construction matters: the menu bar and background come first as parents, all
// controls exist before they are connected, and the loaded flag is set last. The base class takes
// the size in twips, while the minimum size below is in pixels.
frmDiagramPrintPreview::frmDiagramPrintPreview()
    : FormDialog("frmDiagramPrintPreview", "Diagram Print", PreviewMinimumWidth * shell::TwipsPerPixel,
                 PreviewMinimumHeight * shell::TwipsPerPixel) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setMinimumSize(PreviewMinimumWidth, PreviewMinimumHeight);
    // QWIDGETSIZE_MAX is Qt's value for no upper limit, so the window can be enlarged and
    // maximized.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setSizeGripEnabled(true);
    menuBar = new QMenuBar(this);
    menuBar->setObjectName("menuBar");
    picBackground = new QWidget(this);
    picBackground->setObjectName("picBackground");
    overview = new PageOverview(m_pages, picBackground);
    buildFrames();
    buildButtons();
    buildStatusPanel();
    buildMenus();
    connectOverview();
    connectPrinting();
    connectScale();
    connectRange();
    connectButtons();
    FinishLoad();
    // The captions are measured in the labels' font of this moment; a font set later would need
    // them placed again.
    placeRangeCaptions();
    placeFromOptions();
    // The main wheel object may be absent, in which case the window goes unregistered.
    if (shell::WheelWindows* wheel = shell::Program().windows.MainWheel) wheel->AddWheelWindow(this);
    warnOfWhitePowerFlow();
    PRV_FormLoaded = 1;
}

frmDiagramPrintPreview::~frmDiagramPrintPreview() {
    // Undoes the constructor's registration. The pointer is looked up and tested again, not kept
    // from then.
    if (shell::WheelWindows* wheel = shell::Program().windows.MainWheel) wheel->RemoveWheelWindow(this);
}

void frmDiagramPrintPreview::buildFrames() {
    int32_t top = layout::kColumnTop;
    // Stacks the frames from 90 downwards with 60 twips between them: their tops are 90, 1200,
    // 2310, 3330 and 4530, and the last ends at 6090.
    for (size_t n = 0; n < fraInfo.size(); ++n) {
        fraInfo[n] = new QGroupBox(layout::kFrameCaptions[n], picBackground);
        fraInfo[n]->setObjectName(layout::kFrameNames[n]);
        // The left edge of 0 is provisional; layOutControls moves the column to the right side and
        // keeps the sizes given here.
        fraInfo[n]->setGeometry(TwipsRect(0, top, layout::kColumnWidth, layout::kFrameHeights[n]));
        top += layout::kFrameHeights[n] + layout::kFrameGap;
    }
    buildScaleFrame();
    buildZoomFrame();
    buildPagesFrame();
    buildPrinterFrame();
    buildRangeFrame();
}

void frmDiagramPrintPreview::buildScaleFrame() {
    QGroupBox* frame = fraInfo[0];
    cmdScale = layout::makeStepButtons("cmdScale", frame);
    txtScale = MakeNumberBox("txtScale", 3, TwipsRect(900, 300, 495, 285), frame);
    lblMaxScale = MakeLabel("lblMaxScale", "", TwipsRect(1440, 330, 2100, 255), frame);
    cmdFitToPage = MakeButton("cmdFitToPage", "Fit To Page", 120, 660, layout::kButtonWidth, 315, frame);
}

void frmDiagramPrintPreview::buildZoomFrame() {
    QGroupBox* frame = fraInfo[1];
    cmdZoom = layout::makeStepButtons("cmdZoom", frame);
    txtZoom = MakeNumberBox("txtZoom", 3, TwipsRect(900, 300, 495, 285), frame);
    lblZoomPercent = MakeLabel("lblZoomPercent", "%", TwipsRect(1440, 330, 300, 255), frame);
    cmdAutoFitZoom = MakeButton("cmdAutoFitZoom", "Auto Fit Zoom", 120, 660, layout::kButtonWidth, 315, frame);
}

void frmDiagramPrintPreview::buildPagesFrame() {
    QGroupBox* frame = fraInfo[2];
    lblPagesSelected = MakeLabel("lblPagesSelected", "", TwipsRect(120, 270, 3360, 240), frame);
    lblSelectHint = MakeLabel("lblSelectHint", "Click on a page to select or unselect a page for printing",
                                      TwipsRect(120, 510, 3360, 420), frame);
    lblSelectHint->setWordWrap(true);
}

void frmDiagramPrintPreview::buildPrinterFrame() {
    QGroupBox* frame = fraInfo[3];
    const std::array<const char*, 3> titles = {"Printer:", "Paper:", "Orientation:"};
    for (size_t n = 0; n < titles.size(); ++n) {
        const int32_t top = 270 + 270 * static_cast<int32_t>(n);
        // Title and value share a row 270 twips below the last one; the value panel starts at
        // 1140, just past the title's end at 1120.
        lblPrinterTitle[n] = MakeLabel(QStringLiteral("lblPrinterTitle(%1)").arg(n), titles[n],
                                               TwipsRect(120, top, 1000, 240), frame);
        lblPrinterInfo[n] = MakeLabel(QStringLiteral("lblPrinterInfo(%1)").arg(n), "",
                                              TwipsRect(1140, top, 2340, 240), frame);
        lblPrinterInfo[n]->setFrameShape(QFrame::Panel);
        lblPrinterInfo[n]->setFrameShadow(QFrame::Sunken);
    }
}

void frmDiagramPrintPreview::buildRangeFrame() {
    QGroupBox* frame = fraInfo[4];
    const std::array<const char*, 2> options = {"All Rungs And Columns", "Specific"};
    for (size_t n = 0; n < options.size(); ++n) {
        // Both buttons have the frame as parent, so checking one unchecks the other.
        optRange[n] = new QRadioButton(options[n], frame);
        optRange[n]->setObjectName(QStringLiteral("optRange(%1)").arg(n));
        optRange[n]->setGeometry(TwipsRect(120, 270 + 270 * static_cast<int32_t>(n), 3360, 255));
    }
    for (size_t row = 0; row < lblRange.size(); ++row) {
        const int32_t top = 840 + 345 * static_cast<int32_t>(row);
        // Left empty because placeRangeCaptions writes the text once it can measure it against the
        // first box.
        lblRange[row] = MakeLabel(QStringLiteral("lblRange(%1)").arg(row), QString(),
                                  TwipsRect(120, top + 30, 3360, 240), frame);
        for (size_t n = 0; n < 2; ++n) {
            // Numbers the boxes row by row: 0 and 1 are the first and last rung, 2 and 3 the first
            // and last column. Box 2 stands at 1560, 1185 and box 3 at 2760, 1185.
            const size_t box = row * 2 + n;
            txtRange[box] = MakeNumberBox(QStringLiteral("txtRange(%1)").arg(box), 5,
                                          TwipsRect(1560 + 1200 * static_cast<int32_t>(n), top, 600, 285), frame);
        }
        // The label runs from 120 to 3480, under both boxes of its row. Lowering it keeps the
        // boxes on top, so they are drawn over it and receive the clicks.
        lblRange[row]->lower();
    }
}

// The captions "Rungs:     From             To" and "Columns:  From             To"
// in the window's font, with "To" clear of the first box: in a font wider than
// the blanks were counted for, more blanks move it past that box.
void frmDiagramPrintPreview::placeRangeCaptions() {
    constexpr int kGapAfterBox = 6;
    const std::array<const char*, 2> froms = {"Rungs:     From             ", "Columns:  From             "};
    for (size_t row = 0; row < lblRange.size(); ++row) {
        QLabel* label = lblRange[row];
        // QRect::right() is the last pixel inside the box, hence the + 1; subtracting the label's
        // x gives a distance from the label's own edge. For instance, a box at 104 that is 40 wide
        // has right() 143, so with the label at 8 the result is 136 and "To" is meant to start
        // from 142 on.
        const int firstBoxEnd = txtRange[row * 2]->geometry().right() + 1 - label->x();
        const QString from = PaddedToWidth(froms[row], QFontMetrics(label->font()), firstBoxEnd + kGapAfterBox);
        label->setText(from + QStringLiteral("To"));
    }
}

void frmDiagramPrintPreview::buildButtons() {
    const std::array<const char*, 4> names = {"cmdPrint", "cmdClose", "cmdPrinterSetup", "cmdPageOptions"};
    const std::array<const char*, 4> captions = {"Print", "Close", "Printer Setup...", "Page Options..."};
    for (size_t n = 0; n < names.size(); ++n) {
        // Created at 0, 0 because the row depends on the window's height; layOutControls positions
        // it.
        cmdButton[n] = MakeButton(names[n], captions[n], 0, 0, layout::kButtonWidth, layout::kButtonHeight,
                                  picBackground);
    }
}

void frmDiagramPrintPreview::buildStatusPanel() {
    // Created after the overview, frames and buttons under the same parent, so it is stacked above
    // them when shown.
    picPrintStatus = new QFrame(picBackground);
    picPrintStatus->setObjectName("picPrintStatus");
    // The member is declared as a QWidget; the cast holds because the object was created as a
    // QFrame just above.
    static_cast<QFrame*>(picPrintStatus)->setFrameShape(QFrame::Panel);
    // Makes the panel paint its background in the palette's Window colour, which ApplySkin sets;
    // otherwise the controls behind would show through.
    picPrintStatus->setAutoFillBackground(true);
    picPrintStatus->resize(TwipsRect(0, 0, layout::kStatusWidth, layout::kStatusHeight).size());
    lblPrintStatus = MakeLabel("lblPrintStatus", "", TwipsRect(120, 150, layout::kStatusWidth - 240, 255),
                                       picPrintStatus);
    lblPrintStatus->setAlignment(Qt::AlignCenter);
    // Centred in the panel: (4800 - 1455) / 2 = 1672 twips after integer division.
    cmdCancel = MakeButton("cmdCancel", "Cancel", (layout::kStatusWidth - layout::kButtonWidth) / 2, 600,
                           layout::kButtonWidth, layout::kButtonHeight, picPrintStatus);
    // An explicit hide also keeps the panel from appearing together with its parent when the
    // window is shown.
    picPrintStatus->hide();
}

void frmDiagramPrintPreview::buildMenus() {
    mnuTop[0] = layout::addMenu(menuBar, "mnuPrinter", "&Printer", {"Print &Setup", "&Print"});
    // The items are told apart by their number without separators, so inserting one shifts the
    // numbers of those after it.
    mnuTop[1] = layout::addMenu(menuBar, "mnuPrintScale", "&Print Scale",
                                {"Auto Fit To Page", "", "100%", "75%", "50%", "25%", "10%", "", "5% +", "5% -"});
    mnuTop[2] = layout::addMenu(menuBar, "mnuZoom", "&Zoom",
                                {"Auto Fit To Display", "", "100%", "75%", "50%", "25%", "10%", "", "10% +", "10% -"});
    mnuTop[3] = layout::addMenu(menuBar, "mnuPages", "P&ages", {"Select &All Pages", "&Clear All Selections"});
    mnuTop[4] = layout::addMenu(menuBar, "mnuView", "&View", {"Page &Information..."});
}

// Needs every control to exist, since it moves them all. The menu bar takes the top strip and the
// background the rest; the positions inside are then worked out in twips from the background's
// size and converted back to pixels.
void frmDiagramPrintPreview::layOutControls() {
    const int32_t menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), menuHeight);
    picBackground->setGeometry(0, menuHeight, width(), height() - menuHeight);
    const int32_t inner = shell::PixelsToTwips(picBackground->height());
    const int32_t innerWidth = shell::PixelsToTwips(picBackground->width());
    const int32_t buttonsTop = inner - layout::kButtonsFromBottom;
    int32_t left = layout::kButtonGap;
    // Each step is 1455 + 225 = 1680 twips, so the buttons start at 225, 1905, 3585 and 5265
    // whatever the window's width.
    for (QPushButton* button : cmdButton) {
        button->move(TwipsRect(left, buttonsTop, 0, 0).topLeft());
        left += layout::kButtonWidth + layout::kButtonGap;
    }
    // The column keeps 60 twips from the right edge: an inner width of 12000 puts it at 12000 -
    // 3600 - 60 = 8340.
    const int32_t columnLeft = innerWidth - layout::kColumnWidth - layout::kColumnMargin;
    int32_t top = layout::kColumnTop;
    for (size_t n = 0; n < fraInfo.size(); ++n) {
        // Repeats the stacking of buildFrames from the same heights; only the left edge depends on
        // the window.
        fraInfo[n]->move(TwipsRect(columnLeft, top, 0, 0).topLeft());
        top += layout::kFrameHeights[n] + layout::kFrameGap;
    }
    // The overview takes what the column and buttons leave. With an inner size of 12000 by 9000 it
    // is 8340 - 60 - 60 = 8220 wide and 8475 - 150 - 90 = 8235 high, ending 150 above the buttons.
    overview->setGeometry(TwipsRect(layout::kOverviewLeft, layout::kColumnTop,
                                        columnLeft - layout::kOverviewLeft - layout::kColumnMargin,
                                        buttonsTop - layout::kOverviewAboveButtons - layout::kColumnTop));
    // Both sizes are pixels already, so nothing is converted. The panel is centred in the
    // background, not in the window with its menu bar.
    picPrintStatus->move((picBackground->width() - picPrintStatus->width()) / 2,
                         (picBackground->height() - picPrintStatus->height()) / 2);
}

void frmDiagramPrintPreview::resizeEvent(QResizeEvent* event) {
    FormDialog::resizeEvent(event);
    layOutControls();
    rememberPlacement();
    // Comes after the layout, so that the overview already has its new geometry.
    redrawOverview();
}

void frmDiagramPrintPreview::moveEvent(QMoveEvent* event) {
    FormDialog::moveEvent(event);
    rememberPlacement();
}

// The printing status panel wears the skin's message colours.
void frmDiagramPrintPreview::ApplySkin() {
    // Runs before the loop so that the message colours have the last word on the two widgets. The
    // status panel must have been built by then.
    shell::SkinWindow(this);
    for (QWidget* panel : std::initializer_list<QWidget*>{picPrintStatus, lblPrintStatus}) {
        // Starting from the widget's current palette changes two roles and keeps the others. The
        // label gets the colours too, because a palette of its own would not follow the panel's.
        QPalette colours = panel->palette();
        colours.setColor(QPalette::Window, shell::SkinColour(layout::kMessageBackColour));
        colours.setColor(QPalette::WindowText, shell::SkinColour(layout::kMessageTextColour));
        panel->setPalette(colours);
    }
}
