// Makes the band's toggle buttons and lists (the layer buttons, the
// drawing-tool buttons, the wire toolbar) and the document and label
// toolbars, each at its place in its panel. Their handlers come with the
// toolbars; the document and label toolbars hand their clicks to the documents.

#include "app/forms/shell/frmMain.h"

#include "app/base/twips.h"
#include "app/documents/documents_pending.h"
#include "app/forms/shell/made_controls.h"

#include <QComboBox>
#include <QFrame>
#include <QToolButton>

namespace {

using shell::TwipsToPixels;

constexpr int32_t kButtonTop = 30;       // twips, in every toolbar panel
constexpr int32_t kButtonSide = 360;     // twips
constexpr int32_t kToolbarStep = 375;    // twips from one document or label button to the next
constexpr int32_t kToolbarLeft = 45;     // twips
constexpr int32_t kWireListTop = 45;     // twips
constexpr int32_t kWireListWidth = 2385; // twips

// A two-state button at its left edge (twips) in the panel.
QToolButton* placedButton(QWidget* panel, const QString& name, int32_t left, const char* tip, const char* mark) {
    QToolButton* button = makeToolButton(panel, name, tip, mark);
    button->setCheckable(true);
    button->setGeometry(TwipsToPixels(left), TwipsToPixels(kButtonTop), TwipsToPixels(kButtonSide),
                        TwipsToPixels(kButtonSide));
    return button;
}

struct PlacedButton {
    int32_t index;
    int32_t left;
    const char* tip;
    const char* mark;
};

constexpr PlacedButton kDrawingTools[] = {
    {1, 30, "Line", "/"},
    {2, 390, "Circle", "O"},
    {3, 750, "Ellipse", "()"},
    {4, 1110, "Square Box", "Sq"},
    {5, 1470, "Rectangle", "Re"},
    {6, 1830, "Rounded Square Box", "RS"},
    {7, 2190, "Rounded Rectangle", "RR"},
    {8, 2550, "Text Box", "T"},
};

constexpr PlacedButton kWireButtons[] = {
    {3, 3765, "Clear All UNLOCKED Wire Numbers", "C"},
    {0, 4140, "Clear All LOCKED and UNLOCKED Wire Numbers", "CL"},
    {1, 4515, "Generate Wire Numbers", "#"},
};

// The document toolbar's buttons left to right; indexes 5, 9 and 10 do not exist.
constexpr PlacedButton kDocumentButtons[] = {
    {6, 0, "Undo", "U"},
    {7, 0, "Redo", "R"},
    {1, 0, "Cut", "X"},
    {3, 0, "Copy", "C"},
    {4, 0, "Paste", "V"},
    {8, 0, "Print", "P"},
    {2, 0, "Find/Replace", "F"},
    {11, 0, "Insert A Hyperlink", "H"},
    {12, 0, "Insert An Image", "I"},
    {13, 0, "Insert A Text Frame", "TF"},
    {14, 0, "Insert A Text File", "TX"},
    {19, 0, "Display The Header And Footer Areas", "HF"},
    {15, 0, "Set The Header And Footer Properties", "HP"},
    {16, 0, "Switch Between The Header And Footer On This Page", "HS"},
    {17, 0, "Goto The First Page Header Or Footer", "H1"},
    {18, 0, "Goto The Second Page Header Or Footer", "H2"},
};

// The label toolbar's buttons left to right.
constexpr PlacedButton kLabelButtons[] = {
    {0, 0, "Print The Labels", "P"},
    {3, 0, "Apply Wire Numbers To Labels", "A"},
    {1, 0, "Wire Label Template Setup", "S"},
    {2, 0, "Remove The Wire Label Template", "R"},
};

} // namespace

void frmMain::createToolbarButtons() {
    QFrame* layers = pnlToolBar[17];
    ribGridLayerVisible = placedButton(layers, "ribGridLayerVisible", 30, "Grid Layer Visibility", "G");
    ribGridLayerLock = placedButton(layers, "ribGridLayerLock", 405, "Grid Layer Lock", "GL");
    ribDrawingLayerVisible = placedButton(layers, "ribDrawingLayerVisible", 765, "Drawing Layer Visibility", "D");
    ribDrawingLayerLock = placedButton(layers, "ribDrawingLayerLock", 1140, "Drawing Layer Lock", "DL");
    // Both layers show in a new diagram; start-up releases the button of a layer an opened diagram hides.
    ribGridLayerVisible->setChecked(true);
    ribDrawingLayerVisible->setChecked(true);
    for (const PlacedButton& tool : kDrawingTools) {
        ribDrawingTool[tool.index] = placedButton(pnlToolBar[13], QStringLiteral("ribDrawingTool(%1)").arg(tool.index),
                                                  tool.left, tool.tip, tool.mark);
    }
    QFrame* wires = pnlToolBar[14];
    ribLineStyle[0] = placedButton(wires, "ribLineStyle(0)", 30, "Draw Solid Connecting Wires", "-");
    ribLineStyle[1] = placedButton(wires, "ribLineStyle(1)", 420, "Draw Dashed Connecting Wires", "--");
    ribWireColors = placedButton(wires, "ribWireColors", 900, "Select Between Wire Colors or Scheme Colors", "WC");
    comboWireStyles = named(new QComboBox(wires), "comboWireStyles");
    comboWireStyles->setToolTip("The Current Wire Type Being Used");
    comboWireStyles->setGeometry(TwipsToPixels(1335), TwipsToPixels(kWireListTop), TwipsToPixels(kWireListWidth),
                                 comboWireStyles->sizeHint().height());
    for (const PlacedButton& button : kWireButtons) {
        ribWires[button.index] = placedButton(wires, QStringLiteral("ribWires(%1)").arg(button.index), button.left,
                                              button.tip, button.mark);
    }
}

void frmMain::createDocumentToolbars() {
    int32_t left = kToolbarLeft;
    for (const PlacedButton& button : kDocumentButtons) {
        QToolButton* made = placedButton(ssDocumentToolbar, QStringLiteral("ribDocumentToolbar(%1)").arg(button.index),
                                         left, button.tip, button.mark);
        connect(made, &QToolButton::clicked, this,
                [index = button.index](bool pressed) { documents::ribDocumentToolbar_Click(index, pressed); });
        ribDocumentToolbar[button.index] = made;
        left += kToolbarStep;
    }
    left = kToolbarLeft;
    for (const PlacedButton& button : kLabelButtons) {
        QToolButton* made = placedButton(ssLabelToolbar, QStringLiteral("ribLabelToolbar(%1)").arg(button.index), left,
                                         button.tip, button.mark);
        made->setCheckable(false);
        connect(made, &QToolButton::clicked, this,
                [index = button.index] { documents::ribLabelToolbar_Click(index, true); });
        ribLabelToolbar[button.index] = made;
        left += kToolbarStep;
    }
}
