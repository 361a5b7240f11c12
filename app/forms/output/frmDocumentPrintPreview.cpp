// The document print preview's controls, their layout on resizing, and the
// window's stored place and size with the limits it is kept within.

#include "app/forms/output/frmDocumentPrintPreview.h"

#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/base/twips.h"
#include "app/output/document_print_preview.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace document_preview_layout {

// Twips.
constexpr int32_t kInfoWidth = 3000;
// Twips kept free under the information column, besides the button height. Button tops stand 240
// above the bottom plus their height, so the column ends 480 - 240 = 240 twips above them.
constexpr int32_t kInfoBelow = 480;
constexpr int32_t kButtonWidth = 1455;
constexpr int32_t kButtonHeight = 375;
constexpr int32_t kButtonGap = 240;
constexpr int32_t kButtonsFromBottom = 240;
constexpr int32_t kFirstButtonLeft = 300;
// Measured from the last button's right edge, so it replaces kButtonGap there and is not added to
// it.
constexpr int32_t kPageLabelAfter = 300;
constexpr int32_t kPageLabelLower = 105;
constexpr int32_t kScrollBarThickness = 255;
constexpr int32_t kPageAreaColour = 0x00EBEBEB;
// Pixels: the least size the window is kept at.
constexpr int32_t kLeastWidth = 665;
constexpr int32_t kLeastHeight = 375;
// The page boxes' width, and the least room between the first and "To:".
constexpr int kPageBoxWidth = 38;
constexpr int kPageBoxGap = 6;

QLabel* makePanel(const QString& name, const QRect& place, QWidget* parent) {
    QLabel* panel = MakeLabel(name, QString(), place, parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return panel;
}

} // namespace document_preview_layout

PreviewPagePicture::PreviewPagePicture(frmDocumentPrintPreview& preview, QWidget* parent)
    : QWidget(parent), m_preview(preview) {}

// The painter lives only for this call, so PaintPage must finish with it before returning.
void PreviewPagePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_preview.PaintPage(painter);
}

// All controls are built before the stored placement is applied, because resizeEvent and the
// layout use them without null checks. picBackground comes first, since the page area and the
// buttons are made as its children.
frmDocumentPrintPreview::frmDocumentPrintPreview()
    : FormDialog("frmDocumentPrintPreview", "Document Print Preview", 14460, 9000) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    // rememberPlacement passes the same two constants to keepOnScreen, so the window's own minimum
    // and the stored placement's limits agree.
    setMinimumSize(document_preview_layout::kLeastWidth, document_preview_layout::kLeastHeight);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setSizeGripEnabled(true);
    picBackground = new QWidget(this);
    picBackground->setObjectName("picBackground");
    buildPageArea();
    buildButtons();
    buildInfo();
    buildRange();
    connectControls();
    FinishLoad();
    placeRangeBoxes();
    // The page picture stays disabled until layOutBackground has given it a place for the first
    // time.
    picPage1->setEnabled(false);
    m_placement.readAndApply(*this);
    // Set last: until then rememberPlacement returns at once, so size and move events raised
    // during construction cannot replace the remembered placement.
    m_loaded = true;
}

void frmDocumentPrintPreview::buildPageArea() {
    picMain = new QWidget(picBackground);
    picMain->setObjectName("picMain");
    // As a child of picMain the picture is clipped to the page area, and its position counts from
    // that area's corner.
    picPage1 = new PreviewPagePicture(*this, picMain);
    picPage1->setObjectName("picPage1");
    // Both bars are made after the page picture, their sibling, so they stack above it when shown.
    scrollH = new QScrollBar(Qt::Horizontal, picMain);
    scrollH->setObjectName("scrollH");
    scrollV = new QScrollBar(Qt::Vertical, picMain);
    scrollV->setObjectName("scrollV");
    scrollH->hide();
    scrollV->hide();
}

void frmDocumentPrintPreview::buildButtons() {
    // Every button starts at 0, 0, as layOutBackground sets the real positions on each resize. The
    // height given here is read back later from btnPrint.
    const auto button = [this](const char* name, const char* caption) {
        return MakeButton(name, caption, 0, 0, document_preview_layout::kButtonWidth, document_preview_layout::kButtonHeight, picBackground);
    };
    btnPrint = button("btnPrint", "&Print");
    btnPrinterSetup = button("btnPrinterSetup", "Printer Setup...");
    btnPrevious = button("btnPrevious", "&Previous");
    btnNext = button("btnNext", "&Next");
    btnClose = button("btnClose", "&Close");
    lblPage = MakeLabel("lblPage", QString(), TwipsRect(0, 0, 2400, 255), picBackground);
}

void frmDocumentPrintPreview::buildInfo() {
    // The column is a child of the window, not of picBackground, which covers the whole window. It
    // must be created after picBackground to lie on top of it.
    picInfo = new QWidget(this);
    picInfo->setObjectName("picInfo");
    ssframePrinterInfo = new QGroupBox("Printer Settings", picInfo);
    ssframePrinterInfo->setObjectName("ssframePrinterInfo");
    ssframePrinterInfo->setGeometry(TwipsRect(60, 90, document_preview_layout::kInfoWidth - 120, 1890));
    const std::array<const char*, 3> titles = {"Printer:", "Paper:", "Orientation:"};
    for (size_t n = 0; n < titles.size(); ++n) {
        // Each row takes 540 twips: a title of 210 with its panel directly below. Titles start at
        // 300, 840 and 1380; the last panel runs from 1590 to 1875, just inside the frame's 1890.
        const auto top = static_cast<int32_t>(300 + 540 * n);
        lblPrinterTitle[n] = MakeLabel(QStringLiteral("lblPrinterTitle(%1)").arg(n), titles[n],
                                       TwipsRect(120, top, 2600, 210), ssframePrinterInfo);
        sspanelPrinterInfo[n] = document_preview_layout::makePanel(QStringLiteral("sspanelPrinterInfo(%1)").arg(n),
                                                  TwipsRect(120, top + 210, document_preview_layout::kInfoWidth - 360, 285),
                                                  ssframePrinterInfo);
    }
}

void frmDocumentPrintPreview::buildRange() {
    ssframePrintRange = new QGroupBox("Pages", picInfo);
    ssframePrintRange->setObjectName("ssframePrintRange");
    // The printer frame ends at 90 + 1890 = 1980, so this one starts 90 twips below it, with the
    // same side margins.
    ssframePrintRange->setGeometry(TwipsRect(60, 2070, document_preview_layout::kInfoWidth - 120, 1500));
    const std::array<const char*, 2> captions = {"All ", "Range"};
    for (size_t n = 0; n < captions.size(); ++n) {
        // Sharing the group box as parent makes the two buttons exclusive: checking one clears the
        // other.
        optRange[n] = new QRadioButton(captions[n], ssframePrintRange);
        optRange[n]->setObjectName(QStringLiteral("optRange(%1)").arg(n));
        optRange[n]->setGeometry(TwipsRect(180, static_cast<int32_t>(300 + 330 * n), 1500, 285));
    }
    sspanelRange = MakeLabel("sspanelRange", QString(),
                             TwipsRect(120, 990, document_preview_layout::kInfoWidth - 360, 375), ssframePrintRange);
    for (size_t n = 0; n < ctnPages.size(); ++n) {
        // The boxes are children of the caption label, so their positions count from its corner.
        // The left of 0 is provisional; placeRangeBoxes sets it and keeps the top of 2.
        ctnPages[n] = MakeNumberBox(QStringLiteral("ctnPages(%1)").arg(n), 4,
                                    QRect(0, 2, document_preview_layout::kPageBoxWidth, 21), sspanelRange);
    }
}

// The caption "From:             To:" with each box just after its title; in a
// font wider than the blanks were counted for, more blanks keep "To:" clear
// of the first box.
void frmDocumentPrintPreview::placeRangeBoxes() {
    using namespace document_preview_layout;
    const QFontMetrics metrics(sspanelRange->font());
    const int fromBoxLeft = metrics.horizontalAdvance(QStringLiteral("From: "));
    // The padded text must reach past the first box and the gap. If "From: " measures 34 pixels,
    // that is 34 + 38 + 6 = 78 pixels before "To:" may begin.
    const QString caption =
        PaddedToWidth(QStringLiteral("From:             "), metrics, fromBoxLeft + kPageBoxWidth + kPageBoxGap);
    ctnPages[0]->move(fromBoxLeft, ctnPages[0]->y());
    // Measured with a blank after "To:", which the displayed text leaves out, so the second box
    // stands one blank clear of the colon.
    ctnPages[1]->move(metrics.horizontalAdvance(caption + QStringLiteral("To: ")), ctnPages[1]->y());
    sspanelRange->setText(caption + QStringLiteral("To:"));
}

void frmDocumentPrintPreview::ApplySkin() {
    shell::SkinWindow(this);
    const int32_t ground = shell::Program().skin.SkinColors[0];
    for (QWidget* control : std::initializer_list<QWidget*>{picBackground, picInfo, ssframePrinterInfo,
                                                            ssframePrintRange, sspanelRange, optRange[0],
                                                            optRange[1], sspanelPrinterInfo[0],
                                                            sspanelPrinterInfo[1], sspanelPrinterInfo[2]}) {
        PaintBackground(control, ground);
    }
    // The area around the page keeps its own fixed colour whatever the skin, so it is left out of
    // the list above.
    PaintBackground(picMain, document_preview_layout::kPageAreaColour);
}

// The background fills the window and the information column stands at its
// right edge, down to the space the buttons take.
void frmDocumentPrintPreview::resizeEvent(QResizeEvent* event) {
    FormDialog::resizeEvent(event);
    // Done before the layout, which reads the window's size afresh and so uses whatever size the
    // limits leave.
    rememberPlacement();
    picBackground->setGeometry(rect());
    const int32_t buttonHeight = shell::PixelsToTwips(btnPrint->height());
    // For a window of 14460 by 9000 twips and buttons 375 high, the column starts at 11460 and is
    // 9000 - 480 - 375 = 8145 high. A very low window gives height 0, not a negative one.
    picInfo->setGeometry(TwipsRect(shell::PixelsToTwips(width()) - document_preview_layout::kInfoWidth, 0, document_preview_layout::kInfoWidth,
                                   std::max(0, shell::PixelsToTwips(height()) - document_preview_layout::kInfoBelow - buttonHeight)));
    // Must follow the setting of picBackground's geometry, since the page area and the button row
    // are computed from its size.
    layOutBackground();
    repaintPage();
}

void frmDocumentPrintPreview::moveEvent(QMoveEvent* event) {
    // Moving changes no sizes, so the placement is remembered without a new layout.
    FormDialog::moveEvent(event);
    rememberPlacement();
}

// The page area at the top left, the buttons in one row above the bottom.
void frmDocumentPrintPreview::layOutBackground() {
    picMain->move(0, 0);
    LayoutPreviewPage();
    const int32_t top = shell::PixelsToTwips(picBackground->height()) - document_preview_layout::kButtonsFromBottom -
                        shell::PixelsToTwips(btnPrint->height());
    int32_t left = document_preview_layout::kFirstButtonLeft;
    for (QPushButton* button : {btnPrint, btnPrinterSetup, btnPrevious, btnNext, btnClose}) {
        button->move(shell::TwipsToPixels(left), shell::TwipsToPixels(top));
        // With buttons 1455 twips wide the lefts are 300, 1995, 3690, 5385 and 7080.
        left += shell::PixelsToTwips(button->width()) + document_preview_layout::kButtonGap;
    }
    // The loop has already added a gap after the last button; this swaps it for the label's
    // distance. From 8775 it gives 8835, which is 300 past the Close button's right edge at 8535.
    left += document_preview_layout::kPageLabelAfter - document_preview_layout::kButtonGap;
    lblPage->move(shell::TwipsToPixels(left), shell::TwipsToPixels(top + document_preview_layout::kPageLabelLower));
    picPage1->setEnabled(true);
}

void frmDocumentPrintPreview::LayoutPreviewPage() {
    // The output:: qualifier is needed, as the bare name would find this method itself. Sizes go
    // in and come back in twips and are turned into pixels only when applied to the widgets.
    const output::PreviewPagePlace place = output::LayoutPreviewPage(
        QSize(shell::PixelsToTwips(picBackground->width()), shell::PixelsToTwips(picBackground->height())),
        document_preview_layout::kInfoWidth, shell::PixelsToTwips(btnPrint->height()), printerPage());
    picMain->resize(shell::TwipsToPixels(place.area.width()), shell::TwipsToPixels(place.area.height()));
    const int32_t bar = shell::TwipsToPixels(document_preview_layout::kScrollBarThickness);
    // Each bar stops one thickness short, leaving the corner where they meet free. In an area of
    // 600 by 400 pixels with bars of 17, the vertical one is 383 long and the horizontal one 583.
    // Only their places are set here; they are not shown.
    scrollV->setGeometry(picMain->width() - bar, 0, bar, std::max(0, picMain->height() - bar));
    scrollH->setGeometry(0, picMain->height() - bar, std::max(0, picMain->width() - bar), bar);
    picPage1->move(shell::TwipsToPixels(place.pageTopLeft.x()), shell::TwipsToPixels(place.pageTopLeft.y()));
    // Without a page size the picture is still moved but keeps the size it had. With one, each
    // side is at least 1 pixel, even if the conversion rounds to 0.
    if (place.pageSize) {
        picPage1->resize(std::max(1, shell::TwipsToPixels(place.pageSize->width())),
                         std::max(1, shell::TwipsToPixels(place.pageSize->height())));
    }
}

// The place is kept within its limits and remembered once the window is loaded.
void frmDocumentPrintPreview::rememberPlacement() {
    if (!m_loaded) return;
    // The limits come first, so the place remembered is the one they leave. Both the move and the
    // resize handler arrive here.
    m_placement.keepOnScreen(*this, document_preview_layout::kLeastWidth, document_preview_layout::kLeastHeight);
    m_placement.remember(*this);
}
