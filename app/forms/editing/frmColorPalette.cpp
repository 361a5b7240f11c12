// The power-point colour window and its opener.

#include "app/forms/editing/frmColorPalette.h"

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
#include "tr10.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Red is in the lowest byte: 0xFF red, 0xE0 green, 0xC0 blue.
constexpr int32_t kLightOrange = 0xC0E0FF;  // RGB(255, 224, 192)
constexpr int32_t kPowerPointCellPixels = 24;
// Twips between the panels and the swatches to their right.
constexpr int32_t kSwatchGap = 75;

} // namespace

// Builds the controls as children of Picture2, which resizeEvent stretches over the client area.
// The "New Color:" panel and its swatch start disabled and are enabled by the first pick in
// Picture1_MouseDown.
frmColorPalette::frmColorPalette() : PlacedSymbolDialog("frmColorPalette", "Color Palette", 3600, 2895) {
    Picture2 = new QWidget(this);
    Picture2->setObjectName("Picture2");
    PaintBackground(Picture2, kLightOrange);
    SSPanel1[0] = MakePanel("SSPanel1(0)", "Power Point:", 240, 135, 3105, 210, Picture2);
    SSPanel1[1] = MakePanel("SSPanel1(1)", "Current Color:", 240, 465, 1005, 210, Picture2);
    SSPanel1[2] = MakePanel("SSPanel1(2)", "New Color:", 240, 795, 885, 210, Picture2);
    SSPanel1[2]->setEnabled(false);
    Label1[0] = MakeSwatch("Label1(0)", 1320, 480, 870, 195, Picture2);
    Label1[1] = MakeSwatch("Label1(1)", 1320, 810, 870, 195, Picture2);
    Label1[1]->setEnabled(false);
    // Both swatches stand in one column right of the wider "Current Color:" panel.
    for (QLabel* swatch : Label1) PlaceBeside(swatch, SSPanel1[1], kSwatchGap);
    Picture1 = new DrawingBox("Picture1", Picture2);
    Picture1->setGeometry(TwipsRect(225, 1155, 3135, 885));
    Command1[0] = MakeButton("Command1(0)", "Ok", 225, 2280, 1350, 375, Picture2);
    Command1[1] = MakeButton("Command1(1)", "Cancel", 2010, 2280, 1350, 375, Picture2);
    for (int32_t i = 0; i < 2; ++i) {
        // The index is captured by value, because i is gone by the time a button is clicked.
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    shell::SetDialogKeyButtons(this, Command1[0], Command1[1]);
    connect(Picture1, &DrawingBox::MouseDown, this, &frmColorPalette::Picture1_MouseDown);
    // Releasing the mouse redraws the whole grid from m_layout, so Setup must have stored the
    // layout before the window is used.
    connect(Picture1, &DrawingBox::MouseUp, this, [this] { SetPalette(); });
    FinishLoad();
    shell::CenterFormOnScreen(this);
    Form_Loaded = 1;
    New_Color_Index = -1;
}

// Must run before SetPalette, which draws from the layout stored here. The swatch uses only the
// low four bits of the index, so 17 shows as colour 1, while Current_Color_Index keeps the full
// value for the opener's comparison.
void frmColorPalette::Setup(const QString& caption, const QString& label, const shell::PaletteLayout& layout,
                            int32_t colorIndex) {
    setWindowTitle(caption);
    SSPanel1[0]->setText(label);
    Current_Color_Index = colorIndex;
    PaintBackground(Label1[0], shell::QBColor(colorIndex & 15));
    m_layout = layout;
}

void frmColorPalette::SetPalette() { DrawPalette(*Picture1, m_layout); }

void frmColorPalette::ApplySkin() {
    shell::SkinWindow(this, "Form2");
    const int32_t colour = shell::Program().skin.SkinColors[0];
    PaintBackground(Picture2, colour);
    for (QLabel* panel : SSPanel1) PaintBackground(panel, colour);
}

// Marks the window as cancelled, so that SelectPowerPointColor drops a colour picked before the
// close box was used.
void frmColorPalette::QueryUnloadByCloseBox() {
    Form_Canceled = 1;
    Form_Loaded = 0;
}

void frmColorPalette::resizeEvent(QResizeEvent*) { Picture2->setGeometry(rect()); }

void frmColorPalette::Picture1_MouseDown(int32_t x, int32_t y) {
    const int32_t n = PressPaletteCell(*Picture1, m_layout, x, y);
    // A press that hits no cell leaves an earlier pick as it is.
    if (n < 0) return;
    New_Color_Index = n;
    SSPanel1[2]->setEnabled(true);
    Label1[1]->setEnabled(true);
    PaintBackground(Label1[1], shell::QBColor(n));
}

namespace editing {

// Finds the power point at the given place, lets the user pick a colour and stores it as one edit
// step. An entry number of 0 or less means there is nothing to colour, and no window opens.
void EditingWindows::SelectPowerPointColor(int32_t rung, int32_t side, int32_t column) {
    int32_t entry = 0, set = 0, terminal = 0;
    GETPOWERPOINTNUMBER(rung, side, column, &entry, &set, &terminal);
    if (entry <= 0) return;
    PowerPoint point{};
    GETPOWERPOINTSTRUCTURE(entry, &point);
    // Position 1 gives A, 2 gives B and any other value C, so set 12 with position 2 is labelled
    // "Power Point: 12B".
    const QString letter = point.position == 1 ? "A" : point.position == 2 ? "B" : "C";
    frmColorPalette window;
    const double twips = shell::TwipsPerPixel;
    window.Setup("Power Flow Color Selection", "Power Point: " + QString::number(point.setNumber) + letter,
                 PowerFlowPaletteLayout(twips, twips, kPowerPointCellPixels), point.colorIndex);
    window.SetPalette();
    // Blocks until the window is closed. The window is a local object, so its result fields can
    // still be read afterwards.
    window.exec();
    const int32_t chosen = window.New_Color_Index;
    // Without a pick (-1), with the colour the terminal already has, or after a cancel, no edit
    // step is begun and the diagram is not redrawn.
    if (chosen < 0 || chosen == window.Current_Color_Index || window.Form_Canceled != 0) return;
    EditStep step;
    // The step is marked as changed only if the store reports a change; the redraw follows in
    // either case.
    if (StorePowerFlowColours(entry, {chosen})) step.Changed();
    shell::RedrawDiagram();
}

} // namespace editing
