// The Ladder Diagram Options window's controls: the page strip, the three
// text-style frames of the "Fonts" page and the buttons' wiring.

#include "app/base/picture_box.h"
#include "app/forms/projects/font_item_delegate.h"
#include "app/forms/projects/frmDiagramOptions.h"
#include "app/forms/projects/option_page_strip.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

namespace diagramoptionsui {

// Creates the window's pages and the controls of the three text styles, and connects them to the
// handlers that store and show a style. The steps depend on each other: the page strip comes first
// because the frames are children of Picture3[1], and the font lists come last because they are
// children of those frames and copy the template's font. One kind number, 0 to 2, picks the frame,
// its controls and the style they edit. The flag m_busy, shared with the code that fills the
// controls, keeps changes made by the program from counting as edits.
constexpr int kStripLeft = 8;
constexpr int kStripTop = 8;
constexpr int kStripWidth = 560;
constexpr int kStripHeight = 28;
constexpr int kPageGap = 7;
constexpr int kPageHeight = 429;
// Three frames with 4 pixels before each take 3 * 186 = 558 of the page's 560 pixels, so a wider
// frame needs a wider strip.
constexpr int kFrameWidth = 182;
constexpr int kFontListLeft = 10;  // 150 twips
constexpr int kFontListTop = 53;   // 795 twips
constexpr int kFontListWidth = 158;  // 2370 twips

// The labels share one object name on purpose: ApplySkin finds them by "pnlSetup" to paint their
// backgrounds, and a label with another name would be missed.
QLabel* frameLabel(const QString& text, QWidget* parent, int left, int top, int width = 150) {
    auto* label = new QLabel(text, parent);
    label->setObjectName("pnlSetup");
    label->setGeometry(left, top, width, 16);
    return label;
}

QToolButton* styleButton(const QString& name, const QString& text, QWidget* parent, const QRect& place) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setCheckable(true);
    button->setGeometry(place);
    return button;
}

} // namespace diagramoptionsui

void frmDiagramOptions::buildPageStrip() {
    namespace ui = diagramoptionsui;
    // The page area starts below the strip at 8 + 28 + 7 = 43 and ends at 43 + 429 = 472.
    projects_forms::BuildOptionPageStrip(
        this, {ui::kStripLeft, ui::kStripTop, ui::kStripWidth, ui::kStripHeight},
        {ui::kStripLeft, ui::kStripTop + ui::kStripHeight + ui::kPageGap, ui::kStripWidth, ui::kPageHeight},
        {"Fonts", "Legend"}, "Option1(%1)", "Picture3(%1)", [this](int32_t page) { Option1_Click(page); }, Picture4,
        Option1, Picture3);
}

void frmDiagramOptions::buildFontsPage() {
    // The hidden template the three font lists are made from.
    cmbTextFont[3] = new QComboBox(Picture3[1]);
    cmbTextFont[3]->setObjectName("cmbTextFont(3)");
    cmbTextFont[3]->hide();
    // Slots 0 to 2 of cmbTextFont stay unfilled here; createFontLists sets them later.
    for (int32_t kind = 0; kind < 3; ++kind) buildStyleFrame(kind);
}

// Leaves room under "Font Name" for the list that createFontLists adds at kFontListTop. The
// lambdas capture kind by value, so each control reports its own style.
void frmDiagramOptions::buildStyleFrame(int32_t kind) {
    const auto k = static_cast<size_t>(kind);
    const QStringList titles = {" Symbol Description Text", "Wire Number Text", "Terminal ID Text"};
    auto* frame = new QGroupBox(titles[kind], Picture3[1]);
    frame->setObjectName(QStringLiteral("SSFrame3(%1)").arg(kind));
    frame->setGeometry(4 + kind * (diagramoptionsui::kFrameWidth + 4), 4, diagramoptionsui::kFrameWidth, diagramoptionsui::kPageHeight - 8);
    SSFrame3[k] = frame;
    diagramoptionsui::frameLabel("Font Name", frame, 10, 34);
    diagramoptionsui::frameLabel("Size", frame, 10, 84);
    cmbTextSize[k] = new QComboBox(frame);
    cmbTextSize[k]->setObjectName(QStringLiteral("cmbTextSize(%1)").arg(kind));
    cmbTextSize[k]->setToolTip("Font Sizes");
    cmbTextSize[k]->setGeometry(10, 100, 64, 22);
    diagramoptionsui::frameLabel("Options", frame, 10, 132);
    ribTextBold[k] = diagramoptionsui::styleButton(QStringLiteral("ribTextBold(%1)").arg(kind), "Bold", frame, {10, 148, 48, 24});
    ribTextItalic[k] = diagramoptionsui::styleButton(QStringLiteral("ribTextItalic(%1)").arg(kind), "Italic", frame, {60, 148, 48, 24});
    ribTextUnderline[k] =
        diagramoptionsui::styleButton(QStringLiteral("ribTextUnderline(%1)").arg(kind), "Underline", frame, {110, 148, 62, 24});
    diagramoptionsui::frameLabel("Text Color", frame, 10, 182);
    const shell::PaletteLayout& layout = m_paletteLayout;
    Picture2[k] = new PictureBox(kind, frame);
    Picture2[k]->setObjectName(QStringLiteral("Picture2(%1)").arg(kind));
    Picture2[k]->setToolTip("Available Text Colors");
    // Room for two rows of cells with equal margins on both sides and one gap fewer than there are
    // cells. With margins of 2, eight cells of 18 and gaps of 1 the width is 4 + 144 + 7 = 155.
    // m_paletteLayout must therefore be set before the frames are built.
    Picture2[k]->resize(layout.left * 2 + layout.cellsPerRow * layout.cellWidth + (layout.cellsPerRow - 1) * layout.gapAcross,
                        layout.top * 2 + 2 * layout.cellHeight + layout.gapDown);
    Picture2[k]->move(10, 198);
    Picture2[k]->setBackColor(0xC0C0C0);
    // The window's eventFilter receives the palette's mouse events and finds the kind from the
    // position in Picture2.
    Picture2[k]->installEventFilter(this);
    diagramoptionsui::frameLabel("Selected Text Color", frame, 10, 250, 110);
    lblDiagramTextColorBox[k] = new QLabel(frame);
    lblDiagramTextColorBox[k]->setObjectName(QStringLiteral("lblDiagramTextColorBox(%1)").arg(kind));
    lblDiagramTextColorBox[k]->setToolTip("Selected Text Color");
    lblDiagramTextColorBox[k]->setFrameShape(QFrame::Box);
    lblDiagramTextColorBox[k]->setGeometry(124, 248, 44, 20);
    diagramoptionsui::frameLabel("Preview", frame, 10, 280);
    picSample[k] = new QWidget(frame);
    picSample[k]->setObjectName(QStringLiteral("picSample(%1)").arg(kind));
    // The height is 429 - 8 - 306 = 115, so the sample ends at 411, 10 pixels above the frame's
    // lower edge.
    picSample[k]->setGeometry(10, 296, diagramoptionsui::kFrameWidth - 20, diagramoptionsui::kPageHeight - 8 - 306);
    PaintBackground(picSample[k], 0xFFFFFF);
    SSPanel3[k] = new QLabel(picSample[k]);
    SSPanel3[k]->setObjectName(QStringLiteral("SSPanel3(%1)").arg(kind));
    SSPanel3[k]->setToolTip("Sample Text Using The Current Font Settings");
    SSPanel3[k]->setAlignment(Qt::AlignCenter);
    SSPanel3[k]->setGeometry(picSample[k]->rect());
    // Refilling or preselecting the list raises this signal too. Without the test of m_busy, a
    // half-filled list would be stored as the user's choice.
    connect(cmbTextSize[k], &QComboBox::currentIndexChanged, this, [this, kind] {
        if (!m_busy && isVisible()) styleChanged(kind);
    });
    for (QToolButton* button : {ribTextBold[k], ribTextItalic[k], ribTextUnderline[k]}) {
        connect(button, &QToolButton::toggled, this, [this, kind] {
            if (!m_busy) styleChanged(kind);
        });
    }
}

// The three lists are made from the template and draw their own items.
void frmDiagramOptions::createFontLists() {
    for (int32_t kind = 0; kind < 3; ++kind) {
        const auto k = static_cast<size_t>(kind);
        auto* list = new QComboBox(SSFrame3[k]);
        list->setObjectName(QStringLiteral("cmbTextFont(%1)").arg(kind));
        list->setFont(cmbTextFont[3]->font());
        // A combo box does not take ownership of its delegate, so the list is made its parent and
        // deletes it.
        list->setItemDelegate(new TextFontItemDelegate(list));
        list->setGeometry(diagramoptionsui::kFontListLeft, diagramoptionsui::kFontListTop, diagramoptionsui::kFontListWidth, 24);
        list->show();
        cmbTextFont[k] = list;
        // Connected before the constructor fills the list; cmbTextFont_Click ignores the signals
        // of that filling because the window is not visible yet.
        connect(list, &QComboBox::currentIndexChanged, this, [this, kind] { cmbTextFont_Click(kind); });
    }
}
