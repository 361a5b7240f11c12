// The transformer power-flow colour window and its opener.

#include "app/forms/editing/frmXfmrColorPalette.h"

#include "app/base/dialog_keys.h"
#include "app/base/form_helpers.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "app/base/twips.h"
#include "app/editing/edit_step.h"
#include "app/editing/placed_symbol_edits.h"
#include "app/forms/editing/drawing_box.h"
#include "app/forms/editing/editing_windows.h"
#include "app/forms/editing/palette_box.h"
#include "app/forms/editing/transformer_pictures.h"
#include "tr10.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int32_t kPaletteGrey = 0xC0C0C0;
constexpr int32_t kTransformerCellPixels = 12;
// The secondary picture's number that brings the middle terminal's frame into view.
constexpr int32_t kThreeTerminalSecondary = 6;
// Twips between the panels and the swatches to their right.
constexpr int32_t kTerminalSwatchGap = 105;

} // namespace

frmXfmrColorPalette::frmXfmrColorPalette()
    : PlacedSymbolDialog("frmXfmrColorPalette", "Transformer Power Flow Colors", 7320, 5700) {
    PaintBackground(this, kDialogPink);
    Picture2 = new QWidget(this);
    Picture2->setObjectName("Picture2");
    SSFrame1 = new QFrame(Picture2);
    SSFrame1->setObjectName("SSFrame1");
    SSFrame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    SSFrame1->setGeometry(TwipsRect(255, 240, 6840, 4545));
    for (int32_t k = 0; k < 2; ++k) {
        picLoadPicture[k] = new DrawingBox(QString("picLoadPicture(%1)").arg(k), SSFrame1);
        // Only the corner of this empty rectangle is used, to turn twips into pixels. loadPictures
        // later moves both boxes to places that depend on the pictures.
        picLoadPicture[k]->move(TwipsRect(1800, k == 0 ? 120 : 615, 0, 0).topLeft());
        picLoadPicture[k]->hide();
    }
    for (int32_t i = 0; i < 3; ++i) makeTerminalFrame(i);
    Command1[0] = MakeButton("Command1(0)", "Ok", 1815, 5085, 1350, 405, this);
    Command1[1] = MakeButton("Command1(1)", "Cancel", 4155, 5085, 1350, 405, this);
    for (int32_t i = 0; i < 2; ++i) {
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    shell::SetDialogKeyButtons(this, Command1[0], Command1[1]);
    FinishLoad();
    shell::CenterFormOnScreen(this);
}

// Terminal i's frame: its two panels, its two swatches and its palette.
void frmXfmrColorPalette::makeTerminalFrame(int32_t i) {
    const QString index = QString("(%1)").arg(i);
    Picture3[i] = new QFrame(SSFrame1);
    Picture3[i]->setObjectName("Picture3" + index);
    Picture3[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The frames stand 2055 twips apart and are 1950 wide, which leaves 105 between them: they
    // start at 390, 2445 and 4500.
    Picture3[i]->setGeometry(TwipsRect(390 + 2055 * i, 2760, 1950, 1440));
    SSPanel1[i] = MakePanel("SSPanel1" + index, "Current Color:", 120, 105, 1005, 240, Picture3[i]);
    SSPanel2[i] = MakePanel("SSPanel2" + index, "New Color:", 120, 435, 885, 240, Picture3[i]);
    SSPanel2[i]->setEnabled(false);
    Label1[i] = MakeSwatch("Label1" + index, 1230, 120, 570, 195, Picture3[i]);
    Label2[i] = MakeSwatch("Label2" + index, 1230, 450, 570, 195, Picture3[i]);
    // The new colour's panel and swatch stay disabled until the first pick in this terminal's
    // palette, so an enabled pair tells the user that a colour was chosen.
    Label2[i]->setEnabled(false);
    // Both swatches stand in one column right of the wider "Current Color:" panel.
    for (QLabel* swatch : {Label1[i], Label2[i]}) PlaceBeside(swatch, SSPanel1[i], kTerminalSwatchGap);
    Picture1[i] = new DrawingBox("Picture1" + index, Picture3[i]);
    Picture1[i]->SetBackColor(kPaletteGrey);
    Picture1[i]->setGeometry(TwipsRect(120, 750, 1680, 510));
    connect(Picture1[i], &DrawingBox::MouseDown, this,
            [this, i](int32_t x, int32_t y) { Picture1_MouseDown(i, x, y); });
    // Releasing the button draws the whole palette again from m_layout.
    connect(Picture1[i], &DrawingBox::MouseUp, this, [this, i] { SetPalette(i); });
}

void frmXfmrColorPalette::Setup(const QString& caption, const shell::PaletteLayout& layout,
                                const std::array<int32_t, 3>& colours, int32_t xfmrStyle,
                                int32_t primaryWindingType) {
    setWindowTitle(caption);
    m_layout = layout;
    // The starting colours double as the result: a terminal whose palette isn't touched hands back
    // the index it came with.
    m_colours = colours;
    // The mask keeps the index within QBColor's 0 to 15 for display only. An index of 18 would
    // show as colour 2, while m_colours still holds 18.
    for (size_t i = 0; i < colours.size(); ++i) PaintBackground(Label1[i], shell::QBColor(colours[i] & 15));
    loadPictures(xfmrStyle, primaryWindingType);
}

// The primary centred at the top, the secondary 4 pixels further left just
// below it, both in the screen scheme's colours; without a three-terminal
// secondary the middle terminal's frame is hidden.
void frmXfmrColorPalette::loadPictures(int32_t xfmrStyle, int32_t primaryWindingType) {
    const int32_t secondary = SecondaryPictureOf(xfmrStyle);
    // With no secondary picture (0) the middle frame's visibility is left as it was.
    if (secondary != 0) Picture3[1]->setVisible(secondary == kThreeTerminalSecondary);
    const std::array<int32_t, 2> bitmaps = {PrimaryPictureOf(xfmrStyle, primaryWindingType), secondary};
    for (size_t k = 0; k < bitmaps.size(); ++k) {
        QImage picture = TransformerPicture(bitmaps[k]);
        // The picture's background gets the same scheme colour that ApplySkin gives SSFrame1, so
        // the windings appear to stand directly on the frame.
        RecolourPicture(picture, ScreenSchemeColour(kSchemeBackground), ScreenSchemeColour(kSchemeWire));
        picLoadPicture[k]->SetPicture(picture);
    }
    DrawingBox& primary = *picLoadPicture[0];
    // Worked out after SetPicture, because the places use the boxes' sizes, and the primary goes
    // first because the secondary hangs from it. In a frame 456 pixels wide a primary of 256 by 40
    // lands at 100, 25 and the secondary at 96, 66.
    primary.move((SSFrame1->width() - primary.width()) / 2, 25);
    picLoadPicture[1]->move(primary.x() - 4, primary.y() + primary.height() + 1);
    for (size_t k = 0; k < bitmaps.size(); ++k) picLoadPicture[k]->setVisible(bitmaps[k] != 0);
}

// Needs the layout stored by Setup, so the opener calls it only afterwards, once for each
// terminal.
void frmXfmrColorPalette::SetPalette(int32_t index) { DrawPalette(*Picture1[index], m_layout); }

void frmXfmrColorPalette::ApplySkin() {
    shell::SkinWindow(this);
    const int32_t colour = shell::Program().skin.SkinColors[0];
    PaintBackground(Picture2, colour);
    for (size_t i = 0; i < Picture3.size(); ++i) {
        for (QWidget* control : {static_cast<QWidget*>(SSPanel1[i]), static_cast<QWidget*>(SSPanel2[i]),
                                 static_cast<QWidget*>(Picture3[i])}) {
            PaintBackground(control, colour);
        }
    }
    PaintBackground(SSFrame1, ScreenSchemeColour(kSchemeBackground));
}

// Picture2 covers the whole client area, so its skin colour is what shows behind the frame.
void frmXfmrColorPalette::resizeEvent(QResizeEvent*) { Picture2->setGeometry(rect()); }

// Ok and Cancel both end here, since QDialog's accept and reject call done. The indexes are
// therefore filled in either case, and the caller must look at Form_Canceled before using them.
// They are copied before the base class ends the dialog.
void frmXfmrColorPalette::done(int result) {
    Ret_ColorIndex1 = m_colours[0];
    Ret_ColorIndex2 = m_colours[1];
    Ret_ColorIndex3 = m_colours[2];
    Form_Loaded = 0;
    PlacedSymbolDialog::done(result);
}

void frmXfmrColorPalette::Picture1_MouseDown(int32_t i, int32_t x, int32_t y) {
    const int32_t n = PressPaletteCell(*Picture1[i], m_layout, x, y);
    // A negative result means the press met no cell, and the earlier choice stands.
    if (n < 0) return;
    m_colours[i] = n;
    SSPanel2[i]->setEnabled(true);
    Label2[i]->setEnabled(true);
    // Only the new swatch changes; Label1 goes on showing the colour the terminal had when the
    // window opened.
    PaintBackground(Label2[i], shell::QBColor(n));
}

namespace editing {

void EditingWindows::SelectTransformerColor(int32_t rung, int32_t side, int32_t column) {
    const std::optional<PlacedTransformer> placed = TransformerOfCell({rung, side, column});
    if (!placed) return;
    const Xfmr& transformer = placed->record;
    const int32_t first = transformer.firstSecondary;
    // Without a first secondary power point there is nothing to colour, and no window opens.
    if (first <= 0) return;
    frmXfmrColorPalette window;
    const double twips = shell::TwipsPerPixel;
    window.Setup("Transformer Power Flow Color Selection", PowerFlowPaletteLayout(twips, twips, kTransformerCellPixels),
                 {GETPOWERPOINTCOLORINDEX(first), GETPOWERPOINTCOLORINDEX(first + 1), GETPOWERPOINTCOLORINDEX(first + 2)},
                 transformer.type, transformer.labelled);
    for (int32_t i = 0; i < 3; ++i) window.SetPalette(i);
    window.exec();
    if (window.Form_Canceled != 0) return;
    EditStep step;
    // All three indexes are handed over, including that of a hidden middle terminal, which can't
    // be picked and so keeps its loaded value. Cancel has already returned above, without a step
    // or a redraw.
    if (StorePowerFlowColours(first, {window.Ret_ColorIndex1, window.Ret_ColorIndex2, window.Ret_ColorIndex3})) {
        step.Changed();
    }
    shell::RedrawDiagram();
}

} // namespace editing
